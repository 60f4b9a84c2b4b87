/*
 * Lists national team statistics in a dialog and rebuilds the list from a datafile query when the
 * year, the sort or the display mode changes. Load_Window settles the datafile and the saved mode
 * first, because the refill, the titles and the sort tags depend on both. Fill_Team_Stats reads
 * the rows, then sets the titles, column widths and group headings, which use the row count and
 * the final widths. The sort directions live in the tags of the column headers, and optShow_Click
 * turns some of them round when the mode changes.
 */
#include "schedules/frmStatMonsterTeam.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "frames/RichTextPane.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "schedules/StatFormats.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vtx::schedules {

namespace db = platform::db;
using platform::ColumnAlignment;
using platform::twipsToPixelsX;
using platform::twipsToPixelsY;

namespace {

constexpr int kTeamColumnExtra = 255; // the team column is widened at load, the headings move with it
constexpr int kListHeightKeyShown = 3020;
constexpr int kTeamListHeightKeyHidden = 7060;
constexpr int kTeamListWidth = 10620;

// Builds the list's columns from the shared statistics table. Entry 0 is the team column:
// left-aligned, widened by kTeamColumnExtra and bound to the full name field instead of the
// table's own field. The tags are those of mode 0, values, since the saved mode is not read until
// Load_Window, which sets the tags that differ.
std::vector<frames::ListColumn> teamColumns()
{
    std::vector<frames::ListColumn> out;
    const auto &cols = teamStatColumns();
    for (size_t i = 0; i < cols.size(); ++i) {
        const TeamStatColumn &c = cols[i];
        const QString field = i == 0 ? QStringLiteral("Varsitex Full Name") : QString::fromLatin1(c.field);
        out.push_back({QString::fromLatin1(c.caption), c.widthTwips + (i == 0 ? kTeamColumnExtra : 0),
                       i == 0 ? ColumnAlignment::Left : ColumnAlignment::Right, teamColumnDefaultTag(int(i), 0), field,
                       QString::fromLatin1(c.key)});
    }
    return out;
}

// The columns whose direction follows the display mode: offence and the mixed group.
bool followsMode(int column)
{
    // A high value is best in these columns, but so is a low rank, so their best-first direction
    // turns round with the mode. Where lower is better the best figure is the lowest in both
    // modes. Column 0, the team, is excluded before the table is looked up.
    return column > 0 && !teamStatColumns()[size_t(column)].lowerIsBetter;
}

} // namespace

frmStatMonsterTeam::frmStatMonsterTeam() : ListWindow(QStringLiteral("frmStatMonsterTeam"))
{
    m_IconID = 207;
    lsvMain = addList(
        QStringLiteral("lsvMain"), teamColumns(), 0, [this] { Fill_Team_Stats(); }, frames::TeamIcons::Small);

    lblShow = new QLabel(QStringLiteral("Show:"), this);
    optShow[0] = new QRadioButton(QStringLiteral("&Values"), this);
    optShow[0]->setToolTip(QStringLiteral("Show Statistical Values"));
    optShow[1] = new QRadioButton(QStringLiteral("&Rankings"), this);
    optShow[1]->setToolTip(QStringLiteral("Show Statistical National Rankings"));
    rtfKey = new frames::RichTextPane(this); // hidden until its switch shows it
    rtfKey->setObjectName(QStringLiteral("rtfKey"));
    chkKey = rtfKey->addShowSwitch(QStringLiteral("&Show key"), QStringLiteral("Click ON to Show Key to Abbreviations"),
                                   this, [this] { return m_Ready == 1; });
    setTabOrder(chkKey, rtfKey->rtbText);
    for (int i = 0; i < 2; ++i) {
        optShow[size_t(i)]->setObjectName(QStringLiteral("optShow%1").arg(i));
        // A click, also on the option already chosen, refills.
        platform::connectHandler(optShow[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            // Silent until the window is ready. optShow_Click repeats the check itself, so an
            // early click neither sounds nor refills.
            if (m_Ready == 1)
                core::Play_Sound(5, 0);
            optShow_Click(i);
        });
    }
    connect(rtfKey, &frames::RichTextPane::shownChanged, this, [this] { chkKey_Click(); });

    auto *headings = new QWidget(this);
    headings->setObjectName(QStringLiteral("picHeadings"));
    const char *const groups[] = {"Offensive Statistics", "Defensive Statistics", "Mixed"};
    for (size_t i = 0; i < lblGroup.size(); ++i) {
        lblGroup[i] = new QLabel(QString::fromLatin1(groups[i]), headings);
        lblGroup[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        lblGroup[i]->setFont(f);
        // The etched rule under each heading.
        linGroup[i] = new QFrame(headings);
        linGroup[i]->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    }
    // The six extra pixels leave room for the rule under the text. With a 16 pixel hint the strip
    // is 22 high, and placeGroupHeadings gives the label 18 of them and puts the two pixel rule at
    // 19.
    headings->setFixedHeight(lblGroup[0]->sizeHint().height() + 6);

    lblFootnote = new QLabel(QStringLiteral("All statistics are for regular season only"), this);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    // A season's longer note wraps in the width the list gives it rather than widening the window.
    lblFootnote->setWordWrap(true);
    lblFootnote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    body()->addWidget(headings);
    body()->addWidget(lsvMain);
    body()->addWidget(rtfKey);
    body()->addWidget(lblFootnote);
    body()->addStretch(1);
    lsvMain->setFixedSize(twipsToPixelsX(kTeamListWidth), twipsToPixelsY(kTeamListHeightKeyHidden));
    topRow()->addWidget(lblShow);
    topRow()->addWidget(optShow[0]);
    topRow()->addWidget(optShow[1]);
    topRow()->addSpacing(12);
    topRow()->addWidget(chkKey);
    topRow()->addSpacing(12);
    // A fixed dialog: as large as its controls need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Follows m_Historic, which is 0 until Load_Window sets it, so a query made before then would go
// to the weekly datafile.
db::Database &frmStatMonsterTeam::database() const
{
    return m_Historic == 1 ? core::g_HistoricDatafile : core::g_WeeklyDatafile;
}

void frmStatMonsterTeam::Load_Window()
{
    // Reduced to 0 or 1 and kept for the life of the window: a later change of the global does not
    // switch the datafile under an open list.
    m_Historic = core::g_StatMonsterHistoric == 1 ? 1 : 0;
    core::Show_Progress(30);
    m_DisplayMode = core::Read_Setting(QStringLiteral("Monster"), QStringLiteral("ShowRank")) == QLatin1String("1");
    // Checking the button in code does not emit clicked, so restoring the saved choice causes no
    // sound and no refill.
    optShow[size_t(m_DisplayMode)]->setChecked(true);
    core::Show_Progress(50);
    // The picker is set up for the current season too and then hidden, so the code after it needs
    // no separate layout.
    setupYearPicker(1995, QStringLiteral("NEWYEARITERATESTATMONSTER"), core::g_SeasonYear);
    topRow()->addWidget(lblYear);
    topRow()->addWidget(picCont);
    if (m_Historic == 0) {
        lblYear->hide();
        picCont->hide();
    }
    // Replaces the mode 0 tags given in the constructor. Columns count from 0 in the statistics
    // table but from 1 in the header collection, hence c + 1.
    for (int c = 0; c < lsvMain->columnHeaders().count(); ++c)
        if (followsMode(c))
            lsvMain->columnHeaders().item(c + 1).setTag(teamColumnDefaultTag(c, m_DisplayMode));
    core::Show_Progress(70);
}

void frmStatMonsterTeam::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    addWallpaperButton(toolbar);
}

// Chooses the title for this one action. Fill_Team_Stats puts the export title back at each
// refill.
void frmStatMonsterTeam::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(toolbar);
    // Exports name the column by its header, prints add their as-of line under the title.
    m_DocumentTitle = key.startsWith(QLatin1String("print")) ? m_PrintTitle : m_ExportTitle;
}

// Refills the list and everything worded after it. It serves the first fill, a year change, a sort
// and a mode change, so it reads year, sort and mode afresh instead of taking arguments. Database
// errors are caught inside, so the titles, widths and mouse pointer are still set after a failed
// read.
void frmStatMonsterTeam::Fill_Team_Stats()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    // Year 0 stands for the current season, here and in the titles. The query gets a year
    // parameter only in the historic case.
    const int year = m_Historic == 1 ? currentYear() : 0;
    lblFootnote->setText(year ? teamMonsterFootnote(year, core::g_SeasonYear) : currentStatisticsNote());
    const int sortColumn = sortIndex(lsvMain);
    const QString sortTag = lsvMain->columnHeaders().item(sortColumn + 1).tag();
    const QString direction = core::checkedSortDirection(sortTag);
    // Each statistic has a second field for its rank, named after the first: a field X is read as
    // XRank in rankings mode.
    const QString suffix = m_DisplayMode == 1 ? QStringLiteral("Rank") : QString();
    const auto &cols = teamStatColumns();
    const QColor red(255, 0, 0);
    const QColor green(0, 128, 0);

    lsvMain->listItems().clear();
    int rows = 0;
    try {
        db::QueryDef q = database().queryDef(QStringLiteral("FEED_THE_MONSTER:_TEAM"));
        if (m_Historic == 1)
            q.setParameter(QStringLiteral("year"), year);
        q.setParameter(QStringLiteral("LowerConfID"), 0);
        q.setParameter(QStringLiteral("UpperConfID"), 200);
        db::Recordset dynaset = q.openRecordset(db::RecordsetType::Dynaset);
        // The order is set on the first recordset and takes effect in the second one opened from
        // it, which is the one to read.
        dynaset.setSort(teamMonsterSort(sortColumn, m_DisplayMode, direction));
        db::Recordset rs = dynaset.openRecordset();
        // Field positions are looked up once, before the loop. The vector leaves out the team
        // column, so fields[k] belongs to column k + 1.
        std::vector<int> fields;
        for (size_t c = 1; c < cols.size(); ++c)
            fields.push_back(rs.fieldIndex(QString::fromLatin1(cols[c].field) + suffix));
        const int nameField = rs.fieldIndex(QStringLiteral("Varsitex Full Name"));
        const int idField = rs.fieldIndex(QStringLiteral("ID"));
        const int iconField = rs.fieldIndex(QStringLiteral("Icon ID"));
        const int marginField = rs.fieldIndex(QStringLiteral("TO"));
        core::PollRanks ranks;
        for (; !rs.eof(); rs.moveNext()) {
            ++rows;
            const QVariant name = rs.value(nameField);
            // A row without a name still gets a label. The poll lookup below is skipped for it, as
            // there is no name to look up.
            QString team = name.isNull() ? QStringLiteral("Pacific*") : name.toString();
            if (!name.isNull() && m_Historic == 0 && core::g_ShowTeamRankings == 1) {
                // A failed poll lookup costs this team its ranking suffix, not the rest of the
                // list, which the outer handler would cut short.
                try {
                    team += ranks.of(name.toString(), QStringLiteral("Suffix_Brace_2_Space_Lead"));
                } catch (const db::DbError &) {
                }
            }
            const int id = rs.value(idField).toInt();
            platform::ListItem item = lsvMain->listItems().add(QString(), team, rowTeamIcon(rs.value(iconField), id));
            // A row is its team, whichever figures or rankings it shows.
            item.setKey(QStringLiteral("T%1").arg(id));
            for (size_t k = 0; k < fields.size(); ++k) {
                // A field the recordset does not have gives a negative position and is treated
                // like a null value: the cell stays blank but is still added, so later cells keep
                // their columns.
                const QVariant v = fields[k] >= 0 ? rs.value(fields[k]) : QVariant();
                QString text;
                // The margin is the last column: with 13 columns it is index 12, reached at k =
                // 11.
                const bool margin = k + 1 == cols.size() - 1;
                if (v.isNull())
                    text = QString();
                else if (m_DisplayMode == 1)
                    text = v.toString();
                else if (margin)
                    text = turnoverMarginText(v.toDouble());
                else
                    text = formatNumber(v.toDouble(), QStringLiteral("0.0"));
                platform::ListSubItem cell = item.listSubItems().add(text);
                // The test is on the text as shown, after rounding. Green is limited to the margin
                // in values mode and looks at the number itself, since a rank is positive for
                // every team.
                if (readsBelowZero(text))
                    cell.setForeColor(red);
                else if (margin && m_DisplayMode == 0 && rs.value(marginField).toDouble() > 0)
                    cell.setForeColor(green);
            }
            markFavoriteTeam(item, id, false);
        }
    } catch (const db::DbError &) {
        // A failed step is skipped; the list keeps what was read.
    }

    // The clamp keeps a sort index outside the table from reading past its ends; such an index
    // takes its title from the first or last column.
    const TeamStatColumn &sorted = cols[size_t(std::clamp(sortColumn, 0, int(cols.size()) - 1))];
    const TeamMonsterTitles t =
        teamMonsterTitles(year, core::g_StatsDate, m_DisplayMode, rows, QString::fromLatin1(sorted.key),
                          QString::fromLatin1(sorted.caption), direction);
    m_Caption = t.caption;
    m_ExportTitle = t.exportTitle;
    m_PrintTitle = t.printTitle;
    m_DocumentTitle = m_ExportTitle;
    platform::setWindowTitleText(this, m_Caption);
    // The row count is the number of teams ranked against each other, so it is known only after
    // the loop. 117 rows read "Rankings  (out of 117)".
    optShow[1]->setText(QStringLiteral("&Rankings  (out of %1)").arg(rows));
    if (txtYear && m_Historic == 1)
        core::Select_All_Text(txtYear);
    core::Column_Width_Fill(this, lsvMain, int(cols.size()), chkKey->isChecked() ? 10 : 25, 700);
    showSortArrow(lsvMain);
    // Must follow Column_Width_Fill, since the headings take their places from the current column
    // positions.
    placeGroupHeadings();
    platform::setMousePointer(platform::MousePointer::Default);
}

// Lays the three headings over the list's header. The column numbers count from 1, with the team
// as column 1, so the groups take 2 to 7, 8 to 11 and 12 to 13; a change to the statistics table
// has to be matched here.
void frmStatMonsterTeam::placeGroupHeadings()
{
    // Each heading spans its group's columns, as far as the header shows them.
    const int firstColumn[] = {2, 8, 12};
    const int lastColumn[] = {7, 11, 13};
    auto headers = lsvMain->columnHeaders();
    const int offset = lsvMain->frameWidth();
    for (size_t g = 0; g < lblGroup.size(); ++g) {
        const int left = twipsToPixelsX(headers.item(firstColumn[g]).left());
        const auto last = headers.item(lastColumn[g]);
        const int right = twipsToPixelsX(last.left() + last.width());
        const int height = lblGroup[g]->parentWidget()->height();
        // Four pixels are kept free at either side, which separates neighbouring rules. Columns
        // from 100 to 220 with a frame of 1 give a heading at 105, 112 wide. The lower bound of 0
        // prevents a negative width when the columns are very narrow.
        lblGroup[g]->setGeometry(offset + left + 4, 0, std::max(0, right - left - 8), height - 4);
        linGroup[g]->setGeometry(offset + left + 4, height - 3, std::max(0, right - left - 8), 2);
    }
}

void frmStatMonsterTeam::optShow_Click(int index)
{
    if (m_Ready != 1)
        return;
    // Fill_Team_Stats restores the pointer at its end, so nothing here does.
    platform::setMousePointer(platform::MousePointer::Hourglass);
    // Tags turn round only on a real change. A second click on the chosen option refills but must
    // not reverse the order.
    if (index != m_DisplayMode) {
        for (int c = 0; c < lsvMain->columnHeaders().count(); ++c)
            if (followsMode(c)) {
                platform::ColumnHeader h = lsvMain->columnHeaders().item(c + 1);
                // Inverting the present tag, not resetting it to the default, keeps a direction
                // the user chose: worst first stays worst first in the other mode.
                h.setTag(core::Invert_Sort_Tag(h.tag()));
            }
    }
    m_DisplayMode = index;
    refillKeepingRows([this] { Fill_Team_Stats(); });
}

void frmStatMonsterTeam::chkKey_Click()
{
    if (chkKey->isChecked()) {
        rtfKey->show();
        rtfKey->showDatafileDocument(QStringLiteral("TEAMSTATMONSTER_KEY"));
        lsvMain->setFixedHeight(twipsToPixelsY(kListHeightKeyShown));
        // List and key share the height of the full list: 7060 - 3020 - 100 leaves 3940 twips for
        // the key, with 100 as the gap, so the dialog keeps about the same height.
        rtfKey->setFixedHeight(twipsToPixelsY(kTeamListHeightKeyHidden - kListHeightKeyShown - 100));
    } else {
        rtfKey->hide();
        lsvMain->setFixedHeight(twipsToPixelsY(kTeamListHeightKeyHidden));
    }
    if (m_Ready == 1)
        core::Column_Width_Fill(this, lsvMain, lsvMain->columnHeaders().count(), chkKey->isChecked() ? 10 : 25, 700);
}

// Load_Window compares the stored text with "1", so anything else, including a missing setting,
// opens in values mode.
void frmStatMonsterTeam::Save_Settings()
{
    core::Write_Setting(QStringLiteral("Monster"), QStringLiteral("ShowRank"), m_DisplayMode == 1 ? "1" : "0");
}

} // namespace vtx::schedules
