/*
 * Lists the leading players of one statistical category, for the current season or, in historic
 * mode, for a chosen past year. Load_Window fixes the mode in m_Historic and fills the category
 * box. A new category runs Build_Category_Columns, which reads the category's descriptor, replaces
 * the list's columns and ends in Fill_Player_Stats; a new sort order needs only the fill. The fill
 * relies on m_Columns matching the columns just built, and leaves behind the caption and the title
 * that Before_Toolbar_Action later adapts for printing or export.
 */
#include "schedules/frmStatMonsterIndividual.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/globals.h"
#include "frames/RichTextPane.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"
#include "schedules/StatFormats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vtx::schedules {

namespace db = platform::db;
using frames::ListColumn;
using platform::ColumnAlignment;
using platform::twipsToPixelsX;
using platform::twipsToPixelsY;

namespace {

// Number of columns personalColumns returns, counting the first one of zero width. It is also the
// index of the first statistic field in a current-season leaders query.
constexpr int kFixedColumns = 7;
// This and the sizes below are in twips and are converted to pixels where they are used.
constexpr int kKeyTop = 4165;
constexpr int kListHeightKeyHidden = 7670;
constexpr int kListWidth = 11655;

// The columns before the category's statistics; the sort fields name what the leaders query returns.
frames::Columns personalColumns(const QString &rankMarker, const PersonalColumnWidths &w)
{
    using namespace frames::align;
    // The fill adds its cells in exactly this order, so a column added or moved here needs the
    // same change there and in kFixedColumns.
    return {{"", 0, L, "ASC", "Rank"},
            {"Rank" + rankMarker, 640, R, "ASC", "Rank"},
            {"Player", 2000, L, "ASC", "Full Name"},
            {"School", 1800, L, "ASC", "Varsitex Full Name"},
            {"Pos", w.pos, L, "ASC", "POS"},
            {"Cl", w.cl, L, "ASC", "CL"},
            {"G", w.games, R, "DESC", "GM"}};
}

QString textOrBlank(const QVariant &v)
{
    // Null becomes a single space, so the cell is still added and later cells stay under their own
    // headers.
    return v.isNull() ? QStringLiteral(" ") : v.toString();
}

} // namespace

frmStatMonsterIndividual::frmStatMonsterIndividual() : ListWindow(QStringLiteral("frmStatMonsterIndividual"))
{
    m_IconID = 207;
    // The zero widths are placeholders; Build_Category_Columns replaces all the columns once a
    // category is known.
    lsvMain =
        addList(QStringLiteral("lsvMain"), personalColumns(QString(), {0, 0, 0}), 1, [this] { Fill_Player_Stats(); });
    // A row is its player among the chosen statistic's leaders, whichever season's figures and rank it shows.
    setRowKeyFields(lsvMain, {QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Varsitex Full Name")},
                    [this] { return QString::number(categoryId()); });

    lblCategory = new QLabel(QStringLiteral("Ca&tegory:"), this);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setToolTip(QStringLiteral("Select Statistical Category"));
    lblCategory->setBuddy(cboCategory);
    rtfKey = new frames::RichTextPane(this); // hidden until its switch shows it
    rtfKey->setObjectName(QStringLiteral("rtfKey"));
    chkKey = rtfKey->addShowSwitch(QStringLiteral("&Show key"), QStringLiteral("Click ON to Show Key to Abbreviations"),
                                   this, [this] { return m_Ready == 1; });
    setTabOrder(chkKey, rtfKey->rtbText);
    lblStatement = new QLabel(QStringLiteral("All statistics are for regular season only"), this);
    // The minimum's text comes from the datafile: cut short with "..." where the window ends.
    lblFootnote = new platform::PlainLabel(this);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));

    connectCombo(cboCategory, [this] {
        platform::setMousePointer(platform::MousePointer::Hourglass);
        Build_Category_Columns();
        platform::setMousePointer(platform::MousePointer::Default);
    });
    connect(rtfKey, &frames::RichTextPane::shownChanged, this, [this] { Show_Stat_Key(); });

    body()->addWidget(lsvMain);
    body()->addWidget(rtfKey);
    body()->addWidget(lblStatement);
    body()->addStretch(1);
    // The window takes its size from its controls, so the list needs a fixed size of its own.
    // Show_Stat_Key changes only the height.
    lsvMain->setFixedSize(twipsToPixelsX(kListWidth), twipsToPixelsY(kListHeightKeyHidden));
    auto *footRow = new QHBoxLayout;
    footRow->addWidget(lblFootnote);
    footRow->addStretch(1);
    body()->addLayout(footRow);
    topRow()->addWidget(lblCategory);
    topRow()->addWidget(cboCategory);
    topRow()->addSpacing(12);
    topRow()->addWidget(chkKey);
    topRow()->addSpacing(12);
    // A fixed dialog: as large as its controls need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

db::Database &frmStatMonsterIndividual::database() const
{
    // Only the leaders query runs against this database. Categories, column descriptors and query
    // names come from the weekly datafile in both modes.
    return m_Historic == 1 ? core::g_HistoricDatafile : core::g_WeeklyDatafile;
}

int frmStatMonsterIndividual::categoryId() const
{
    // With nothing selected the item data is invalid and converts to 0.
    return cboCategory->currentData().toInt();
}

void frmStatMonsterIndividual::Load_Window()
{
    // Copied once and reduced to 0 or 1, so a later change of the global does not switch an open
    // window. It has to be set before columns are built or leaders are read, since both depend on
    // it.
    m_Historic = core::g_StatMonsterHistoric == 1 ? 1 : 0;
    core::Show_Progress(40);
    core::Show_Progress(60);
    try {
        db::Recordset rs = core::g_WeeklyDatafile.openRecordset(
            QStringLiteral("NCAA:_GET_INDIVIDUAL_STATISTICS_CATEGORIES"), db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            cboCategory->addItem(rs.value(QStringLiteral("Category Label")).toString(),
                                 rs.value(QStringLiteral("ID")).toInt());
    } catch (const db::DbError &) {
    }
    core::Show_Progress(80);
    if (cboCategory->count() > 0)
        cboCategory->setCurrentIndex(0);
    // The year picker is set up in both modes, because Build_Category_Columns asks for
    // currentYear() either way. For the current season it is merely hidden.
    setupYearPicker(1995, QStringLiteral("NEWYEARITERATESTATMONSTER"), core::g_SeasonYear);
    topRow()->addWidget(lblYear);
    topRow()->addWidget(picCont);
    if (m_Historic == 0) {
        lblYear->hide();
        picCont->hide();
    }
}

void frmStatMonsterIndividual::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    addWallpaperButton(toolbar);
}

void frmStatMonsterIndividual::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(toolbar);
    // The prefix test catches every key that starts with "print", not just one button.
    if (key.startsWith(QLatin1String("print"))) {
        // Prints take a finished title: this season's carries its as-of line already.
        m_DocumentTitle = m_Historic == 1 ? m_Title : core::Add_As_Of_Date(m_Title);
        m_RawTitle = -1;
    } else {
        // Other actions take the title as the fill left it, and set m_RawTitle back to 0 so that
        // the value from an earlier print does not linger.
        m_DocumentTitle = m_Title;
        m_RawTitle = 0;
    }
}

// Rebuilds the list for the chosen category. A sort on index 4 or higher falls back to Rank,
// because the same index may hold a different statistic, or no column at all, in the next
// category.
void frmStatMonsterIndividual::Build_Category_Columns()
{
    // Only Rank, Player and School mean the same in every category.
    if (sortIndex(lsvMain) > 3)
        setSortIndex(lsvMain, 1);
    const int year = currentYear();
    // The list stays hidden while its columns change, and Fill_Player_Stats shows it again. Any
    // new way out of this method must still reach that call or the list remains invisible.
    lsvMain->hide();
    lsvMain->listItems().clear();

    QString rankMarker;
    QString minimum;
    std::vector<ListColumn> statistics;
    try {
        db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("BUILD_INDIVIDUAL_STAT_MONSTER"));
        q.setParameter(QStringLiteral("ID"), categoryId());
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof()) {
            // Field 0 is followed by pairs of caption and width, so statistic i has its caption in
            // field 2i - 1 and its width in field 2i. The clamp keeps the reads inside the record:
            // with 21 fields at most 10 pairs fit, even if Columns says 12, and the last field
            // read is 20.
            const int n = std::clamp(rs.value(QStringLiteral("Columns")).toInt(), 0, (rs.fieldCount() - 1) / 2);
            for (int i = 1; i <= n; ++i) {
                const QString width = rs.value(2 * i).toString();
                statistics.push_back({rs.value(2 * i - 1).toString(), statisticColumnWidth(width, year),
                                      ColumnAlignment::Right, QStringLiteral("DESC"), QStringLiteral("stat%1").arg(i)});
            }
            // A category with a minimum gets a star on its Rank header, explained by the footnote.
            // Without one both stay empty, which also clears the previous category's footnote.
            if (!rs.isNull(QStringLiteral("Minimum"))) {
                rankMarker = QStringLiteral("*");
                minimum = rs.value(QStringLiteral("Minimum")).toString();
            }
        }
    } catch (const db::DbError &) {
        // Without its descriptor the category shows the player columns only.
    }
    lblStatement->setText(m_Historic == 1
                              ? QStringLiteral("All statistics for seasons prior to 2002 are for the regular season only.")
                              : currentStatisticsNote());
    platform::setLineText(lblFootnote, rankMarker.isEmpty() ? QString() : QStringLiteral("* Minimum ") + minimum);

    bool suppressed = false;
    try {
        // If the setting cannot be read, suppressed stays false.
        suppressed =
            core::Read_Datafile_Registry(QStringLiteral("STATMONSTERINDIVIDUALSUPRESSPOSCLGM")) == QLatin1String("1");
    } catch (const db::DbError &) {
    }
    std::vector<ListColumn> columns = personalColumns(rankMarker, personalColumnWidths(year, suppressed, categoryId()));
    columns.insert(columns.end(), statistics.begin(), statistics.end());
    replaceColumns(lsvMain, columns);
    // Fill_Player_Stats adds this many statistic cells to each row, so it must be set after the
    // columns are replaced and before the fill.
    m_Columns = int(statistics.size());
    Fill_Player_Stats();
}

// Finds the name of the category's leaders query, runs that query in the database for the current
// mode, and sorts it by the list's chosen column. Captions and titles are then built even when no
// query was found or a read failed, so they match the selection over an empty list too.
void frmStatMonsterIndividual::Fill_Player_Stats()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    lsvMain->listItems().clear();
    const int sortColumn = sortIndex(lsvMain);
    // Sort indexes count from 0 and headers from 1, hence the + 1: sort index 1 is header 2, Rank.
    // The header's tag holds the direction, which is checked because it becomes part of the sort
    // text below.
    const QString direction = core::checkedSortDirection(lsvMain->columnHeaders().item(sortColumn + 1).tag());
    const QColor red(255, 0, 0);
    try {
        // The category names its leaders query; only a query of the program's own catalogue is run.
        db::QueryDef feed = core::g_WeeklyDatafile.queryDef(QStringLiteral("FEED_THE_MONSTER:_INDIVIDUAL"));
        feed.setParameter(QStringLiteral("ID"), categoryId());
        db::Recordset named = feed.openRecordset(db::RecordsetType::ForwardOnly);
        const QString queryName = named.eof() ? QString() : named.value(QStringLiteral("Query Name")).toString();
        if (!queryName.isEmpty() && database().hasQuery(queryName)) {
            db::QueryDef q = database().queryDef(queryName);
            // Only the historic queries are given a year.
            if (m_Historic == 1)
                q.setParameter(QStringLiteral("year"), currentYear());
            db::Recordset dynaset = q.openRecordset(db::RecordsetType::Dynaset);
            // The sort column is matched against the field names this query really returns, as
            // they can differ between categories.
            QStringList fields;
            for (int i = 0; i < dynaset.fieldCount(); ++i)
                fields << dynaset.fieldName(i);
            QString sortField = individualSortField(sortColumn, fields, m_Historic == 1);
            // A column with no matching field sorts by rank instead.
            if (sortField.isEmpty())
                sortField = QStringLiteral("[Rank]");
            // Ties are ordered by last name and then school, for example "[Rank] ASC, [Last],
            // [Varsitex Full Name]".
            dynaset.setSort(sortField + QLatin1Char(' ') + direction + QLatin1String(", [Last], [Varsitex Full Name]"));
            db::Recordset rs = dynaset.openRecordset();
            // Historic queries carry one more field ahead of the statistics, so the first
            // statistic is field 8 there and field 7 for the current season.
            const int first = m_Historic == 1 ? kFixedColumns + 1 : kFixedColumns;
            for (; !rs.eof(); rs.moveNext()) {
                platform::ListItem item = lsvMain->listItems().add(QString(), QStringLiteral(" "));
                item.setKey(recordKey(lsvMain, rs));
                auto cells = item.listSubItems();
                cells.add(textOrBlank(rs.value(QStringLiteral("Rank"))));
                cells.add(rs.value(QStringLiteral("First")).toString() + QLatin1Char(' ') +
                          rs.value(QStringLiteral("Last")).toString());
                const QVariant school = rs.value(QStringLiteral("Varsitex Full Name"));
                cells.add(school.isNull() ? QStringLiteral("Pacific") : school.toString());
                cells.add(textOrBlank(rs.value(QStringLiteral("pos"))));
                const QVariant cl = rs.value(QStringLiteral("cl"));
                cells.add(cl.isNull() ? QStringLiteral(" ") : classText(cl.toString()));
                cells.add(textOrBlank(rs.value(QStringLiteral("GM"))));
                for (int i = 0; i < m_Columns; ++i) {
                    const int f = first + i;
                    // If the query returns fewer fields than the descriptor promised, the
                    // remaining cells are blank and no field past the end is read.
                    const QString text = f < rs.fieldCount()
                                             ? statisticText(rs.value(f), rs.fieldType(f), rs.fieldName(f))
                                             : QStringLiteral(" ");
                    platform::ListSubItem cell = cells.add(text);
                    // The test looks at the formatted text, so the colour follows what the cell
                    // displays.
                    if (readsBelowZero(text))
                        cell.setForeColor(red);
                }
                markFavoriteTeam(item, rs.value(QStringLiteral("ID")).toInt(), false);
            }
        }
    } catch (const db::DbError &) {
        // A failed step is skipped; the list keeps what was read.
    }
    // Placed after the try block so that the list reappears even when a query failed.
    lsvMain->show();

    const QString dirName = core::Sort_Order_Name(direction);
    const QString columnCaption = lsvMain->columnHeaders().item(sortColumn + 1).text();
    // Historic titles begin with the year, as in "2005 Final ", while current ones carry the
    // statistics date in the window caption only. The print path adds that date to the title
    // itself.
    const QString f = m_Historic == 1 ? QString::number(currentYear()) + QLatin1String(" Final ") : QString();
    const QString a = m_Historic == 1 ? QString() : QStringLiteral(" (as of ") + core::g_StatsDate + QLatin1Char(')');
    const QString category = cboCategory->currentText();
    m_Caption = f + QLatin1String("Individual Stat Monster") + a + QLatin1String(" - ") + category +
                QLatin1String(", Sorted By ") + columnCaption + QLatin1String(" (") + dirName + QLatin1Char(')');
    // The star on a header refers to the footnote, which the title does not include, so it is
    // removed here.
    m_Title = f + category + QLatin1String(" Leaders") + QLatin1String(" - Sorted By ") +
              QString(columnCaption).remove(QLatin1Char('*')) + QLatin1String(" (") + dirName + QLatin1Char(')');
    // Gives the document title a value that fits the new rows before any toolbar button is
    // pressed.
    m_DocumentTitle = m_Title;
    platform::setWindowTitleText(this, m_Caption);
    if (txtYear && m_Historic == 1)
        core::Select_All_Text(txtYear);
    core::Column_Width_Fill(this, lsvMain, 3, 35, 2000);
    // Sub items do not count the first column, so sub item 2 is the player's name, the same column
    // as header 3 in the call above.
    for (const auto &item : lsvMain->listItems())
        core::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(2));
    showSortArrow(lsvMain);
    platform::setMousePointer(platform::MousePointer::Default);
}

void frmStatMonsterIndividual::Show_Stat_Key()
{
    // isHidden() tells whether the key itself was switched off; isVisible() would also be false
    // while the window has not been shown yet.
    if (!rtfKey->isHidden()) {
        rtfKey->showDatafileDocument(QStringLiteral("INDIVIDUALSTATMONSTER_KEY"));
        const int listTop = platform::pixelsToTwipsY(lsvMain->y());
        // The list is shortened to end 100 twips above the key. With its top at 1000 twips the
        // height is 4165 - 1000 - 100 = 3065, and it never drops below 600.
        lsvMain->setFixedHeight(twipsToPixelsY(std::max(600, kKeyTop - listTop - 100)));
    } else {
        lsvMain->setFixedHeight(twipsToPixelsY(kListHeightKeyHidden));
    }
}

} // namespace vtx::schedules
