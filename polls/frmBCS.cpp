/*
 * Shows BCS standings in a list whose columns depend on the chosen entry. One integer steers it:
 * the data of the chosen combo entry, which is a week number for this season or a year for a final
 * ranking. isFinalSeasonKey tells the two apart, and the key picks both the column layout and the
 * query. Load_Window writes the key notes and fills the combo with its signals blocked, so the
 * standings come later, when cboRanking_Click runs. That handler sets the columns before the rows,
 * because the fill reads m_Layout to learn which field belongs in which cell.
 */
#include "polls/frmBCS.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/NumberFormat.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"
#include "polls/BcsHeaderBand.h"
#include "polls/FieldTexts.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace vtx::polls {

namespace c = vtx::core;

namespace {

// An empty string in the list becomes a blank line, which is how the notes part their groups.
QString noteText(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// The indent sets an entry under its group heading, which is passed to noteText without it.
QString keyEntry(const QString &text)
{
    return QStringLiteral("        ") + text;
}

// Text that does not fit the pattern gives an invalid date and no error, so a caller has to test
// isValid() before it compares.
QDate datafileDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("M/d/yyyy"));
}

QString monthDay(const QDate &date)
{
    // The locale is fixed to English so that the month does not follow the user's system; an
    // invalid date gives an empty string.
    return QLocale(QLocale::English).toString(date, QStringLiteral("MMMM d"));
}

} // namespace

frmBCS::frmBCS() : ReferenceWindow(QStringLiteral("frmBCS"))
{
    m_IconID = 206;
    m_WallpaperButton = true;
    // The first selection builds the columns of its layout.
    m_ShownLayout = -1;
    // The callback asks for the key when it runs, not now, so a refill uses the entry selected at
    // that moment. The list starts without columns because they depend on that entry.
    lsvMain = addList(QStringLiteral("lsvMain"), frames::Columns{}, 1, [this] { Fill_BCS_Rankings(selectedKey()); },
                      frames::TeamIcons::None, QStringLiteral("Landscape"));
    // Teams with equal values in the sorted column are ordered by name.
    setTieBreaks(lsvMain, {{QStringLiteral("Team"), frames::TieBreak::Direction::Asc}});
    // A row is its team, whichever week's ranking it shows.
    setRowKeyFields(lsvMain, {QStringLiteral("ID")});
    // Fifteen rows and more: the window with its key stays within a 1024 x 768 screen.
    lsvMain->setMinimumSize(platform::twipsToPixelsX(13400), platform::twipsToPixelsY(4700));

    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("picListContainer"));
    auto *inner = new QVBoxLayout(container);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    picHeader = new BcsHeaderBand(container);
    picHeader->setObjectName(QStringLiteral("picHeader"));
    inner->addWidget(picHeader);
    inner->addWidget(lsvMain, 1);
    // The band follows the columns whenever their widths change, the stretched TOTAL column among them.
    connect(lsvMain->header(), &QHeaderView::sectionResized, picHeader,
            [this] { picHeader->place(m_Layout.groups, lsvMain); });

    cboRanking = new QComboBox(this);
    cboRanking->setObjectName(QStringLiteral("cboRanking"));
    cboRanking->setToolTip(QStringLiteral("Select Ranking Date"));
    auto *lblRanking = new QLabel(QStringLiteral("&Ranking:"), this);
    lblRanking->setBuddy(cboRanking);
    topRow()->addWidget(lblRanking);
    topRow()->addWidget(cboRanking);
    connectCombo(cboRanking, [this] { cboRanking_Click(); }, true);

    fraKey = new QGroupBox(QStringLiteral("Key"), this);
    fraKey->setObjectName(QStringLiteral("fraKey"));
    // The key takes the list's width; its wrapped notes do not widen the window.
    fraKey->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *keyRow = new QHBoxLayout(fraKey);
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSizeF(6.75);
    for (size_t i = 0; i < lblNote.size(); ++i) {
        // The notes wrap to share the list's width; long, so laid out once per width.
        lblNote[i] = new platform::WrappedLabel(fraKey);
        lblNote[i]->setObjectName(QStringLiteral("lblNote%1").arg(i));
        lblNote[i]->setFont(small);
        keyRow->addWidget(lblNote[i], 1);
    }
    lblURL = new QLabel(QStringLiteral("Click for detailed BCS info"), this);
    lblURL->setObjectName(QStringLiteral("lblURL"));
    lblURL->setToolTip(QStringLiteral("View Detailed BCS Info on the Internet"));
    QFont link = lblURL->font();
    link.setBold(true);
    link.setUnderline(true);
    lblURL->setFont(link);
    // Without mouse tracking a widget gets move events only while a button is held. The link and
    // the key box both need it: eventFilter colours the link on the one and restores it on the
    // other.
    lblURL->setMouseTracking(true);
    lblURL->installEventFilter(this);
    fraKey->setMouseTracking(true);
    fraKey->installEventFilter(this);
    setMouseTracking(true);

    QFont bold = lblFootnote->font();
    bold.setBold(true);
    lblFootnote->setFont(bold);
    lblFootnote->setAlignment(Qt::AlignHCenter);
    platform::setTextColour(lblFootnote, QColor(0, 128, 0)); // green

    body()->addWidget(container, 1);
    body()->addWidget(fraKey);
    body()->addWidget(lblURL, 0, Qt::AlignRight);
}

void frmBCS::Load_Window()
{
    // The colours have to be read first, since the palette below takes g_LinkColor from them.
    c::Read_Link_Colors();
    QPalette p = lblURL->palette();
    p.setColor(QPalette::WindowText, platform::colorFromValue(c::g_LinkColor));
    lblURL->setPalette(p);
    // Kept for the click in eventFilter; an empty address makes that click do nothing.
    m_URL = core::Read_Datafile_Registry(QStringLiteral("BCSDETAILSURL"));
    Fill_Key_Notes();
    c::Show_Progress(50);
    Fill_Entries();
}

void frmBCS::Fill_Key_Notes()
{
    // Completes the datafile key with the name given: "NYT" reads BCSCOMPONENTDESCRIPTION_NYT and
    // returns it indented as an entry.
    const auto component = [](const char *name) {
        return keyEntry(core::Read_Datafile_Registry(QStringLiteral("BCSCOMPONENTDESCRIPTION_") + QString::fromLatin1(name)));
    };
    lblNote[0]->setText(noteText(
        {QStringLiteral("POLLS"), keyEntry(QStringLiteral("HI = Harris Interactive Poll Rank")),
         keyEntry(QStringLiteral("HI Pts = HI Poll Voting Points  (1st = 25 pts . . . 25th = 1 pt)")),
         keyEntry(QStringLiteral("HI % = HI Poll Voting Points % of Total Possible Points")),
         keyEntry(QStringLiteral("USA = USA Today Coaches' Poll Rank  (with ESPN, 1998-2004)")),
         keyEntry(QStringLiteral("USA Pts = USA Today Poll Voting Points  (1st = 25 pts . . . 25th = 1 pt)")),
         keyEntry(QStringLiteral("USA % = USA Today Poll Voting Points % of Total Possible Points")),
         keyEntry(QStringLiteral("AP = Associated Press Writers' Poll Rank")),
         keyEntry(QStringLiteral("AP Pts = AP Poll Voting Points  (1st = 25 pts . . . 25th = 1 pt)")),
         keyEntry(QStringLiteral("AP % = AP Poll Voting Points % of Total Possible Points")), QString(),
         QStringLiteral("COMPUTER RANKINGS"), component("FENWICKRAMSDELL"), component("QUILLBY"),
         component("PRENTISS")}));
    // The computer rankings run over from the first label into this one, so a component moved
    // between the two must stay under its heading.
    lblNote[1]->setText(noteText({QStringLiteral("COMPUTER RANKINGS  (continued)"), component("KETTER"),
                                  component("TREADWAY"), component("HOLLINS"), component("NYT"),
                                  component("ASHGROVE"), component("MORROW"), component("ELWOOD"),
                                  keyEntry(QStringLiteral("C Avg = Average Computer Ranking")),
                                  keyEntry(QStringLiteral("Comp % = Computer Ranking Points % of Total Possible Points")),
                                  QString(), QStringLiteral("SCHEDULE"), keyEntry(QStringLiteral("Sch = Schedule Ranking")),
                                  keyEntry(QStringLiteral("Q-Rank = Schedule Quartile Value"))}));
    lblNote[2]->setText(noteText({QStringLiteral("LOSSES"), keyEntry(QStringLiteral("Losses = Number of Losses")),
                                  QString(), core::Read_Datafile_Registry(QStringLiteral("BCSQWDESCRIPTIONHEADER")),
                                  keyEntry(core::Read_Datafile_Registry(QStringLiteral("BCSQWDESCRIPTION"))), QString(),
                                  QStringLiteral("TOTAL"), keyEntry(QStringLiteral("BCS Average or Total"))}));
}

void frmBCS::Fill_Entries()
{
    // Clearing the combo, adding its first entry and setting the index all change the selection.
    // Unblocked, they would run cboRanking_Click on a combo that is still being built.
    const QSignalBlocker quiet(cboRanking);
    cboRanking->clear();
    const QString season = QString::number(c::g_SeasonYear);
    const QDate last = datafileDate(core::Read_Datafile_Registry(QStringLiteral("DATEBCSRANKINGSLAST")));
    try {
        // A failed read keeps the weeks added so far and goes on, so the past seasons below are
        // offered even without the weekly datafile's list.
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_BCS_COMPLETED_WEEKS_LIST"));
        platform::db::Recordset rs = q.openRecordset();
        for (; !rs.eof(); rs.moveNext()) {
            const QDate date = rs.value(QStringLiteral("Date")).toDate();
            // With season 2007 and a ranking of October 14 the entry reads "2007  (October 14)";
            // if that date equals DATEBCSRANKINGSLAST it reads "2007  (FINAL)". The isValid test
            // keeps two unreadable dates from counting as equal.
            const QString text = date.isValid() && date == last ? season + QStringLiteral("  (FINAL)")
                                                                : season + QStringLiteral("  (") + monthDay(date) +
                                                                      QLatin1Char(')');
            // The data here is the week number, while the past seasons below store their year.
            cboRanking->addItem(text, rs.value(QStringLiteral("Week")).toInt());
        }
    } catch (const platform::db::DbError &) {
    }
    // This test must stay ahead of the loop below, which adds nine seasons and so would leave the
    // count above zero.
    if (cboRanking->count() == 0)
        setFootnote(QStringLiteral("NOTE:  First BCS Rankings for ") + season + QStringLiteral(" are due ") +
                    monthDay(datafileDate(core::Read_Datafile_Registry(QStringLiteral("DATEBCSRANKINGSFIRST")))));
    for (int year = 2006; year >= 1998; --year)
        cboRanking->addItem(QString::number(year) + QStringLiteral("  (FINAL)"), year);

    // Without a match the first entry is chosen: the first week the query returned, or 2006 when
    // there is none. A g_BCSYear of 2003 picks "2003  (FINAL)"; the isFinalSeasonKey test keeps
    // other values from matching a week number.
    int chosen = 0;
    for (int i = 0; i < cboRanking->count(); ++i)
        if (cboRanking->itemData(i).toInt() == c::g_BCSYear && isFinalSeasonKey(c::g_BCSYear))
            chosen = i;
    cboRanking->setCurrentIndex(chosen);
}

// With no current entry the data is an invalid variant, which converts to 0.
int frmBCS::selectedKey() const
{
    return cboRanking->currentData().toInt();
}

void frmBCS::cboRanking_Click()
{
    const int key = selectedKey();
    Set_BCS_Columns(key);
    Fill_BCS_Rankings(key);
    // Stored as well as shown, because caption() hands out m_Caption. It needs the entry's text,
    // for example "... Rankings - 2003  (FINAL)".
    m_Caption = QStringLiteral("BCS (Bowl Championship Series) Rankings - ") + cboRanking->currentText();
    platform::setWindowTitleText(this, m_Caption);
}

void frmBCS::Set_BCS_Columns(int key)
{
    // The sort goes back to column 1 because the column sorted before may hold something else in
    // the new layout, or not exist there.
    setSortIndex(lsvMain, 1);
    // Hidden while rows and columns are exchanged, so that no half-built list is drawn.
    lsvMain->hide();
    lsvMain->listItems().clear();
    // Choosing the same key again keeps the columns; the rows have been cleared either way. Two
    // weeks of one season have different keys, so moving between them does rebuild.
    if (key != m_ShownLayout) {
        m_Layout = bcsLayout(key, core::Read_Datafile_Registry(QStringLiteral("BCSQWCOLUMNHEADERBABEL")),
                             core::Read_Datafile_Registry(QStringLiteral("BCSQWTEXTFORMAT")));
        // The list takes just the column definitions; the field, format and null text of each
        // BcsColumn stay in m_Layout for the fill.
        frames::Columns columns;
        for (const BcsColumn &col : m_Layout.columns)
            columns.push_back(col.column);
        replaceColumns(lsvMain, columns);
    }
    lsvMain->show();
    m_ShownLayout = key;
}

void frmBCS::Fill_BCS_Rankings(int key)
{
    beginFill();
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(
        isFinalSeasonKey(key) ? QStringLiteral("GET_HISTORIC_BCS_RANKINGS_BY_YEAR") : QStringLiteral("GET_BCS_DATA"));
    // The parameter's name has to go with the query chosen above: "year" for the historic one,
    // "weeknum" for the weekly one.
    q.setParameter(isFinalSeasonKey(key) ? QStringLiteral("year") : QStringLiteral("weeknum"), key);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        // Counting starts at 1 because index 0 is the item's own text and not a sub-item.
        for (size_t k = 1; k < m_Layout.columns.size(); ++k) {
            const BcsColumn &col = m_Layout.columns[k];
            QVariant v;
            // A field that cannot be read leaves v null, so its cell gets the column's null text
            // and the rest of the row is still filled.
            try {
                v = rs.value(col.field);
            } catch (const platform::db::DbError &) {
            }
            // Null is tested first, so it does not reach Format_Number; a column without a format
            // shows its value as plain text.
            const QString cell = v.isNull() ? col.nullText
                                 : col.format.isEmpty() ? v.toString()
                                                        : c::Format_Number(v, col.format);
            item.setSubItem(int(k), cell);
        }
        const QString rank = rs.value(QStringLiteral("Rank")).toString();
        // The first two ranks stand out in bold, which is set on the item and on its sub-items one
        // by one.
        if (rank == QLatin1String("1") || rank == QLatin1String("2")) {
            item.setBold(true);
            const platform::ListSubItems cells = item.listSubItems();
            for (int k = 1; k <= cells.count(); ++k)
                cells.item(k).setBold(true);
        }
        markFirstFavorite(item, rs.value(QStringLiteral("ID")).toInt());
    });

    // The last column is stretched before the band is placed, so the band is laid out over the
    // final widths.
    stretchColumn(lsvMain, int(m_Layout.columns.size()), 25);
    picHeader->place(m_Layout.groups, lsvMain);
    showSortArrow(lsvMain);
}

void frmBCS::Clear_Module_Variables()
{
    // Forgets the requested season, so a later Fill_Entries falls back to the first entry.
    c::g_BCSYear = 0;
}

bool frmBCS::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // The release is consumed here whether or not there is an address to open.
        if (watched == lblURL && event->type() == QEvent::MouseButtonRelease) {
            if (!m_URL.isEmpty())
                c::openInBrowser(m_URL);
            return true;
        }
        // The key box serves as the outside of the link: moving onto it puts the normal colour and
        // cursor back. These events are not consumed and go on to the base class.
        if ((watched == lblURL || watched == fraKey) &&
            (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
            const bool over = watched == lblURL;
            c::Set_Hand_Cursor(this, over ? -1 : 0);
            QPalette p = lblURL->palette();
            p.setColor(QPalette::WindowText, platform::colorFromValue(over ? c::g_LinkHoverColor : c::g_LinkColor));
            lblURL->setPalette(p);
        }
        return ReferenceWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::polls
