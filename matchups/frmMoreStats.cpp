/*
 * Shows two teams' statistics beside those of their opponents in two lists, with a third list for
 * the differences between the teams. The constructor builds the lists and their header bands,
 * Load_Window puts in names, colours and captions, and Fill_Lists loads the numbers. The third
 * list is worked out from the texts in the first two, so it has to be filled last. Rows are
 * matched by position throughout: row i must be the same statistic in all three lists.
 */
#include "matchups/frmMoreStats.h"

#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "matchups/SideBySide.h"
#include "output/Capture.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

namespace vtx::matchups {

namespace c = vtx::core;
namespace db = platform::db;

namespace {

using namespace frames::align;

// Gives all three lists the same layout, so their rows and columns read across. The widths are in
// twips, and the second column is the one Load_Window renames and may widen.
frames::Columns columns(const QString &value, const QString &opponents, const QString &difference)
{
    return {{"Statistic", 1500, L}, {value, 900, R}, {opponents, 900, R}, {difference, 1000, R}};
}

const QString kFootnote = QStringLiteral(
    "A positive (+) differential (DIFF) means that a team is better than its year-to-date opponents for a given "
    "statistic while a negative (-) differential (shown in red) means that it is worse.  Please note that numbers "
    "may not add or subtract exactly due to rounding.");

// Subitem k counts from 1, as the statistic's name is the item's own text. The colour is set only
// for red and never set back, which works because the lists are cleared before each filling.
void setCell(platform::ListItem item, int k, const StatCell &cell)
{
    item.setSubItem(k, cell.text);
    if (cell.red)
        item.listSubItems().item(k).setForeColor(Qt::red);
}

} // namespace

// Builds three equal columns, each a header band above its list: 0 for the left team, 1 for the
// right and 2 for the differences. Names, team colours and numbers come later, from Load_Window
// and Fill_Lists.
frmMoreStats::frmMoreStats() : ReferenceWindow(QStringLiteral("frmMoreStats"))
{
    m_WallpaperButton = true;
    auto *row = new QHBoxLayout;
    for (int n = 0; n < 3; ++n) {
        const QString value = n == 2 ? QStringLiteral("L - R") : QStringLiteral("TEAM");
        lsvMain[n] = addList(QStringLiteral("lsvMain(%1)").arg(n),
                             n == 2 ? columns(value, QStringLiteral("OPP DIFF"), QStringLiteral("DIFF DIFF"))
                                    : columns(value, QStringLiteral("OPP"), QStringLiteral("DIFF")),
                             0, nullptr, frames::TeamIcons::None, QStringLiteral("Flat"));
        lsvMain[n]->setMinimumHeight(platform::twipsToPixelsY(3700));
        // Each list shows all four columns: the differentials are what the window is for.
        lsvMain[n]->setMinimumWidth(frames::widthForColumns(lsvMain[n]));
        // The same statistic is chosen in all three lists, however it was chosen in one.
        followChosenRow(lsvMain[n], [this](const platform::ListItem &item) {
            // No row is chosen, so there is nothing to carry over to the other lists.
            if (item.isNull())
                return;
            // The row is found by its index and not by its text. The null check covers a list that
            // has fewer rows than the one clicked.
            for (platform::ListView *list : lsvMain) {
                platform::ListItem same = list->listItems().item(item.index());
                if (!same.isNull())
                    list->setSelectedItem(same);
            }
        });

        lblHeaderBG[n] = new QWidget(this);
        // Without this Qt wouldn't paint the band's own background, and the team colour set in its
        // palette would not show.
        lblHeaderBG[n]->setAutoFillBackground(true);
        auto *band = new QHBoxLayout(lblHeaderBG[n]);
        band->setContentsMargins(2, 2, 2, 2);
        // The differentials band belongs to no single team and gets no icon, which is why
        // fillBand, which sets one, is called for 0 and 1 only.
        if (n < 2) {
            picTeamIcon[n] = new QLabel(lblHeaderBG[n]);
            band->addWidget(picTeamIcon[n]);
        }
        // The team's name takes the band's room its list gives it, cut short there, whole in its tool tip.
        lblHeader[n] = new platform::PlainLabel(lblHeaderBG[n]);
        lblHeader[n]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QFont big(QStringLiteral("Arial"));
        big.setPointSizeF(12.75);
        big.setBold(true);
        lblHeader[n]->setFont(big);
        band->addWidget(lblHeader[n], 1);
        lblKey[n] = new platform::PlainLabel(lblHeaderBG[n]);
        QFont small = lblKey[n]->font();
        small.setPointSizeF(7);
        lblKey[n]->setFont(small);
        band->addWidget(lblKey[n]);

        auto *column = new QVBoxLayout;
        column->addWidget(lblHeaderBG[n]);
        column->addWidget(lsvMain[n], 1);
        row->addLayout(column);
    }
    // The differentials band is black with white text.
    QPalette black = lblHeaderBG[2]->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    lblHeaderBG[2]->setPalette(black);
    lblHeader[2]->setText(QStringLiteral(" Differentials"));
    body()->addLayout(row, 1);
    lblSignFootnote = new QLabel(this);
    lblSignFootnote->setWordWrap(true);
    QFont small = lblSignFootnote->font();
    small.setPointSizeF(7);
    lblSignFootnote->setFont(small);
    body()->addWidget(lblSignFootnote);
}

// The toolbar's actions work on the three lists separately, and the tips warn of it. A button the
// toolbar doesn't have is passed over.
void frmMoreStats::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    auto tip = [&](const char *key, const char *text) {
        platform::ToolButton b = toolbar->buttons().item(QLatin1String(key));
        if (!b.isNull())
            b.setToolTipText(QLatin1String(text));
    };
    tip("export", "Export  (3 Separate Files)");
    tip("print", "Print  (3 Separate Pages)");
    tip("printpreview", "Print Preview  (3 Separate Pages)");
}

// Puts a team's name, colours and icon on band n, which must be 0 or 1, and keeps the name and
// abbreviation for Load_Window's captions. If the team isn't found or the query fails, the name
// becomes empty while the abbreviation and the band's colours stay as they were.
void frmMoreStats::fillBand(int n, int teamId)
{
    QString name;
    // Both start out invalid, and the checks below use that to tell whether colours were read.
    QColor text, back;
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM'S_NAME_AND_COLORS"));
        q.setParameter(QStringLiteral("ID"), teamId);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        if (!rs.eof()) {
            name = rs.value(QStringLiteral("Varsitex Full Name")).toString();
            m_Abbr[size_t(n)] = rs.value(QStringLiteral("Abbreviated Name")).toString();
            // Displays with less than 16-bit colour take the team's entries from the program's
            // palette instead of its full colours.
            if (c::g_ColorDepth < 16) {
                text = platform::colorFromValue(c::paletteColor(rs.value(QStringLiteral("8-Bit Color 1")).toInt()));
                back = platform::colorFromValue(c::paletteColor(rs.value(QStringLiteral("8-Bit Color 2")).toInt()));
            } else {
                text = platform::colorFromValue(rs.value(QStringLiteral("Color 1")).toInt());
                back = platform::colorFromValue(rs.value(QStringLiteral("Color 2")).toInt());
            }
        }
    } catch (const db::DbError &) {
    }
    m_Name[size_t(n)] = name;
    // The space keeps the name off the band's edge; listTitle trims it away again.
    platform::setLineText(lblHeader[n], QLatin1Char(' ') + name);
    QPalette p = lblHeaderBG[n]->palette();
    if (back.isValid())
        p.setColor(QPalette::Window, back);
    if (text.isValid())
        p.setColor(QPalette::WindowText, text);
    lblHeaderBG[n]->setPalette(p);
    // The legend stays white on the band.
    QPalette white = lblKey[n]->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblKey[n]->setPalette(white);
    picTeamIcon[n]->setToolTip(name);
    // Tried apart from the query above, so a failed icon lookup doesn't cost the name and colours
    // already shown.
    try {
        picTeamIcon[n]->setPixmap(c::mainImageLists().imlTeamIcons.picture(c::Get_Icon_Number(teamId)));
    } catch (const db::DbError &) {
    }
}

// Both bands are filled first because everything after them is built from the names and
// abbreviations fillBand stores.
void frmMoreStats::Load_Window()
{
    fillBand(0, c::g_LeftColumnTeamID);
    fillBand(1, c::g_RightColumnTeamID);
    const QString L = platform::oneLine(m_Abbr[0]), R = platform::oneLine(m_Abbr[1]);
    // Column headers count from 1, so 2 is the team's own value, right after the statistic's name.
    lsvMain[0]->columnHeaders().item(2).setText(L);
    lsvMain[1]->columnHeaders().item(2).setText(R);
    lsvMain[2]->columnHeaders().item(2).setText(L + QLatin1String(" - ") + R);
    // Abbreviations run to five letters ("UCONN - TAMU"): the team columns widen to show their captions
    // whole, and each list stays wide enough for all its columns.
    for (platform::ListView *list : lsvMain) {
        platform::ColumnHeader team = list->columnHeaders().item(2);
        // No wider than two abbreviations of five capitals: a longer one from the datafile is cut short there.
        const int needs = platform::pixelsToTwipsX(
            std::min(frames::columnWidthForTexts(list, 2), list->fontMetrics().averageCharWidth() * 20));
        // The column only ever grows: a short abbreviation doesn't shrink it below the width it
        // was built with.
        if (needs > team.width())
            team.setWidth(needs);
        // The minimum set in the constructor was for the old column widths and would leave a
        // widened list too narrow.
        list->setMinimumWidth(frames::widthForColumns(list));
    }
    m_Caption = QLatin1String("Side-by-Side Stats - ") + m_Name[0] + QLatin1String(" vs. ") + m_Name[1];

    QString asOf;
    // The date is a text with an English month name, so it is read with the English locale
    // whatever the system's language. If it can't be read, the footnote goes without the sentence.
    const QDate stats = QLocale(QLocale::English).toDate(c::g_StatsDate, QStringLiteral("MMMM d, yyyy"));
    if (stats.isValid())
        asOf = QLatin1String("  All statistics are current as of ") + stats.toString(QStringLiteral("M/d/yyyy")) +
               QLatin1Char('.');
    lblSignFootnote->setText(kFootnote + asOf);

    for (int n = 0; n < 2; ++n) {
        const QString X = platform::oneLine(m_Abbr[size_t(n)]);
        lblKey[n]->setText(QLatin1String("+ ") + X + QLatin1String("\r\n  - OPP"));
        // The same explanation goes on the legend and on the list, so it appears over the numbers
        // as well.
        const QString tip = QLatin1String("+ favors ") + X + QLatin1String("  /  - favors ") + X +
                            QLatin1String(" opponents (Red)");
        lblKey[n]->setToolTip(tip);
        lsvMain[n]->setToolTip(tip);
    }
    // In this list the signs weigh one team against the other, so the right team takes the place
    // the opponents have in the first two legends.
    lblKey[2]->setText(QLatin1String("+ favors ") + L + QLatin1String("\r\n  - favors ") + R);
    const QString tip = QLatin1String("+ favors ") + L + QLatin1String(" or ") + L +
                        QLatin1String(" opponents  /  - favors ") + R + QLatin1String(" or ") + R +
                        QLatin1String(" opponents  (Red)");
    lblKey[2]->setToolTip(tip);
    lsvMain[2]->setToolTip(tip);
}

// The order matters: Fill_Differentials reads the rows the two calls before it have written.
void frmMoreStats::Fill_Lists()
{
    Fill_Team_Comparison(c::g_LeftColumnTeamID, 0);
    Fill_Team_Comparison(c::g_RightColumnTeamID, 1);
    Fill_Differentials();
    for (platform::ListView *list : lsvMain) {
        // Takes the selection off the first row so that the window doesn't open with a statistic
        // marked. The count is checked because an empty list has no item 1.
        if (list->listItems().count() > 0)
            list->listItems().item(1).setSelected(false);
    }
}

// Walks the table of statistics and, for each, runs the query it names for this team. Each record
// gets its row even when its query is absent, empty or fails, so both team lists keep the same
// statistics in the same places. An error in reading the table itself ends the list at the rows
// added so far.
void frmMoreStats::Fill_Team_Comparison(int teamId, int n)
{
    platform::ListView *list = lsvMain[size_t(n)];
    list->listItems().clear();
    try {
        db::Recordset stats = c::g_WeeklyDatafile.openRecordset(QStringLiteral("Other Statistics Queries"),
                                                                db::RecordsetType::Table);
        for (; !stats.eof(); stats.moveNext()) {
            // Added before anything can go wrong with the query; moving it below the checks would
            // drop rows and shift the statistics against the other lists.
            platform::ListItem item = list->listItems().add();
            item.setText(stats.value(QStringLiteral("Category Label Short")).toString());
            // The table names a query; only a query of the program's own catalogue runs.
            const QString name = stats.value(QStringLiteral("Query Name")).toString();
            if (!c::g_WeeklyDatafile.hasQuery(name))
                continue;
            // A try of its own for each statistic, so one failing query doesn't end the loop.
            try {
                db::QueryDef q = c::g_WeeklyDatafile.queryDef(name);
                q.setParameter(QStringLiteral("ID"), teamId);
                db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
                // The first two fields are the team's value and its opponents', so a result with
                // fewer has nothing to compare.
                if (rs.eof() || rs.fieldCount() < 2)
                    continue;
                const auto cells = comparisonCells(rs.value(0).toFloat(), rs.value(1).toFloat(),
                                                   stats.value(QStringLiteral("Sign If Pos")).toString(),
                                                   stats.value(QStringLiteral("Sign If Neg")).toString());
                // The cells count from 0 and the subitems from 1: cell 0, the team's value, goes
                // into subitem 1.
                for (int k = 0; k < 3; ++k)
                    setCell(item, k + 1, cells[size_t(k)]);
            } catch (const db::DbError &) {
                // The statistic keeps its label alone.
            }
        }
    } catch (const db::DbError &) {
    }
}

// Builds the third list from the first two, one row for each in the left team's list. A row that
// can't be worked out keeps its label alone, so the positions still agree.
void frmMoreStats::Fill_Differentials()
{
    lsvMain[2]->listItems().clear();
    const int rows = lsvMain[0]->listItems().count();
    for (int i = 1; i <= rows; ++i) {
        const platform::ListItem left = lsvMain[0]->listItems().item(i);
        const platform::ListItem right = lsvMain[1]->listItems().item(i);
        platform::ListItem item = lsvMain[2]->listItems().add();
        item.setText(left.text());
        if (right.isNull())
            continue;
        try {
            db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_COMPARATIVE_STATS_SIGN"));
            // The signs are looked up by the row's position, counted from 1. The query's IDs must
            // therefore follow the order in which Fill_Team_Comparison read the table, or a row
            // would get another statistic's signs.
            q.setParameter(QStringLiteral("ID"), i);
            db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
            if (rs.eof())
                continue;
            // The cells' displayed texts are passed on, not the values from the database, so any
            // rounding in the first two lists carries over into the differences.
            const auto cells = differentialCells({left.subItem(1), left.subItem(2), left.subItem(3)},
                                                 {right.subItem(1), right.subItem(2), right.subItem(3)},
                                                 rs.value(QStringLiteral("Sign If Pos")).toString(),
                                                 rs.value(QStringLiteral("Sign If Neg")).toString());
            for (int k = 0; k < 3; ++k)
                setCell(item, k + 1, cells[size_t(k)]);
        } catch (const db::DbError &) {
        }
    }
}

// The title of list n for output. For n = 1 it names the right team and its opponents, for n = 2
// both teams. A printed title gets a second line explaining the signs, since the legend in the
// band isn't part of the list.
QString frmMoreStats::listTitle(int n, bool printed) const
{
    const QString h0 = lblHeader[0]->text().trimmed(), h1 = lblHeader[1]->text().trimmed();
    const QString h = n == 1 ? h1 : h0;
    QString title = n == 2 ? QLatin1String("Statistical Comparison of ") + h0 + QLatin1String(" and ") + h1
                           : QLatin1String("Statistical Comparison of ") + h + QLatin1String(" and Its YTD Opponents");
    if (printed)
        title += n == 2 ? QLatin1String("\n[+ Favors ") + h0 + QLatin1String(", - Favors ") + h1 + QLatin1Char(']')
                        : QLatin1String("\n[+ Favors ") + h + QLatin1String(", - Favors Opponents]");
    return title;
}

// The widget passed in plays no part; the capture is always given this window's own toolbar.
void frmMoreStats::captureWallpaper(QWidget *)
{
    output::Capture_Wallpaper(tbrExportCopy, -1, 0);
}

} // namespace vtx::matchups
