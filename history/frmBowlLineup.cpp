/*
 * Lists the bowls of the season with date, broadcasters, matchup and payout, in a list whose
 * height follows the number of rows. Each row keeps its bowl ID in its tag, and the actions on a
 * chosen row start from that ID. Choosing a row looks up the bowl's web address, stores it in the
 * "www" button's tag and then updates the buttons. Bowl details open in frmBowls, which receives
 * its request through two globals set just before it is shown. Load_Window has to run before the
 * fill, which uses the time zone name for its tool tips.
 */
#include "history/frmBowlLineup.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/BowlFacts.h"
#include "output/SafeLinks.h"
#include "output/VCalendar.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// Keys ending in "Widen" give the printed width of their columns.
const frames::Columns kLineupColumns = {
    {"Bowl", 2200, L, "ASC", "Short Name", "2200Widen"},
    {"Date", 1900, L, "ASC", "Next Date/Time (UTC)"},
    {"Time", 1020, R, "ASC", "Time (ET)"},
    {"TV", 1800, L, "ASC", "TV Full Name"},
    {"Satellite Radio", 1700, L, "ASC", "RadioCombined"},
    {"Matchup", 4000, L, "ASC", "Participant 1"},
    {"Payout / Team", 1300, R, "DESC", "Payout", "1700Widen"},
};

// The list is drawn for this many bowls; each bowl more or fewer moves it by one row's height.
constexpr int kDesignedBowls = 32;
// With this row height, the minimum below takes over at nine bowls: ten give 7100 - 22 * 210 =
// 2480, nine would give 2270 and get 2400.
constexpr int kRowTwips = 210;
constexpr int kDesignedListTwips = 7100;
constexpr int kMinimumListTwips = 2400;

} // namespace

// Built on each call, so the caption follows the current season label.
QString frmBowlLineup::c_Caption()
{
    return c::g_SeasonLabel + QLatin1String(" Bowl Lineup");
}

frmBowlLineup::frmBowlLineup() : ReferenceWindow(QStringLiteral("frmBowlLineup"))
{
    m_IconID = 206;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kLineupColumns, 1, [this] { Fill_Bowl_Lineup(); }, frames::TeamIcons::None,
        QStringLiteral("Landscape"));
    setTieBreaks(lsvMain, {{QStringLiteral("Next Date/Time (UTC)"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("Short Name"), frames::TieBreak::Direction::Asc}});
    // The list's width is derived from the column table, and the note below copies the list's
    // width, so a wider column widens both.
    const int width = frames::columnsTwips(kLineupColumns);
    lsvMain->setFixedWidth(platform::twipsToPixelsX(width + 400));
    followChosenRow(lsvMain, [this](const platform::ListItem &item) { rowChosen(item); });
    connect(lsvMain, &platform::ListView::dblClick, this, [this] { openBowl(); });
    // Both the main Return key and the keypad's Enter do the same as a double-click.
    connect(lsvMain, &platform::ListView::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            openBowl();
    });

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    QFont small = lblNote->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblNote->setFont(small);
    // Plain text keeps the registry text in the note from being read as markup, and the line
    // breaks in it stay as written.
    lblNote->setTextFormat(Qt::PlainText);
    lblNote->setWordWrap(true);
    body()->addWidget(lsvMain);
    body()->addWidget(lblNote);
    lblNote->setFixedWidth(lsvMain->width());

    cmdBowlDetails[0] = new QPushButton(QStringLiteral("Current &Bowls..."), this);
    cmdBowlDetails[0]->setToolTip(QStringLiteral("View Details on Current Bowls"));
    cmdBowlDetails[1] = new QPushButton(QStringLiteral("&Defunct Bowls..."), this);
    cmdBowlDetails[1]->setToolTip(QStringLiteral("View Details on Defunct Bowls"));
    // The index doubles as the mode handed to frmBowls: 0 for current bowls, 1 for defunct ones.
    // The bowl ID is reset to 0 so that an earlier choice is not carried along, and n is captured
    // by value because the loop ends long before a click.
    for (int n = 0; n < 2; ++n) {
        bottomRow()->insertWidget(n, cmdBowlDetails[size_t(n)]);
        platform::connectHandler(cmdBowlDetails[size_t(n)], &QPushButton::clicked, this, [n] {
            c::Play_Sound(9);
            c::g_SelectedBowlID = 0;
            c::g_BowlsDefunctMode = n;
            c::Show_Window(QStringLiteral("frmBowls"));
        });
    }
}

// Reads the time zone name once and keeps it for the tool tips of the Time column, then builds the
// note with it and the payout range from the datafile.
void frmBowlLineup::Load_Window()
{
    m_TimeZoneName = c::Get_Time_Zone_Name(-1, -1, 0);
    lblNote->setText(QLatin1String("Dates and times are shown in ") + m_TimeZoneName +
                     QLatin1String(" and are subject to change.\r\nPayouts are listed at their minimum values and may "
                                   "increase.\r\nNon-Rose Bowl BCS bowls (Fiesta, Orange and Sugar) are listed at the "
                                   "average payout (actual range of payouts is ") +
                     c::Read_Datafile_Registry(QStringLiteral("BCSBOWLPAYOUTRANGE")) +
                     QLatin1String(").\r\nDouble-click on any bowl to view more details as well as historic results."));
}

// The keys given here are the ones ownButtonClick and enableRowButtons look for. No row is chosen
// at this point, so the buttons that need one start out disabled.
void frmBowlLineup::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    addToolbarButton(toolbar, QStringLiteral("properties"), 3, QStringLiteral("Bowl Properties"));
    addToolbarSeparator(toolbar);
    addWallpaperButton(toolbar);
    addToolbarSeparator(toolbar);
    addToolbarButton(toolbar, QStringLiteral("vcalendar"), 55,
                     QStringLiteral("Export and Open Single Game as vCalendar"));
    // This button exports the whole schedule and needs no chosen row, so enableRowButtons leaves
    // it alone.
    addToolbarButton(toolbar, QStringLiteral("vcalendars"), 56,
                     QStringLiteral("Export Entire Bowl Schedule as vCalendar"));
    addToolbarSeparator(toolbar);
    addToolbarButton(toolbar, QStringLiteral("www"), 11, QStringLiteral("Official Bowl WebLink"));
    enableRowButtons(false);
}

// Switches the three buttons that act on a chosen row. The "www" button also needs an address in
// its tag, so the tag must be set before this call.
void frmBowlLineup::enableRowButtons(bool on)
{
    if (!tbrExportCopy)
        return;
    for (const char *key : {"properties", "vcalendar", "www"}) {
        platform::ToolButton b = tbrExportCopy->buttons().item(QLatin1String(key));
        if (b.isNull())
            continue;
        // The web link only for a bowl that has a web address.
        b.setEnabled(on && (qstrcmp(key, "www") != 0 || !b.tag().isEmpty()));
    }
    // The tool tip names the chosen bowl only while the link can be used, and goes back to the
    // general text otherwise.
    platform::ToolButton www = tbrExportCopy->buttons().item(QStringLiteral("www"));
    if (!www.isNull()) {
        const platform::ListItem item = lsvMain->selectedItem();
        www.setToolTipText(www.enabled() && !item.isNull()
                               ? c::Escape_Ampersands(item.text()) + QLatin1String(" Bowl Official Weblink")
                               : QStringLiteral("Official Bowl WebLink"));
    }
}

// Looks up the web address of the chosen bowl and hands it to the button. The tag is set before
// enableRowButtons, which reads it; with no row chosen, an empty address replaces the previous
// bowl's.
void frmBowlLineup::rowChosen(const platform::ListItem &item)
{
    if (!tbrExportCopy)
        return;
    platform::ToolButton www = tbrExportCopy->buttons().item(QStringLiteral("www"));
    QString address;
    if (!item.isNull()) {
        try {
            platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("BOWL_QUERY"));
            q.setParameter(QStringLiteral("BowlIDNumber"), item.tag().toInt());
            platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
            if (!rs.eof() && !rs.value(QStringLiteral("url")).isNull())
                address = output::joinLink(QStringLiteral("http://"), rs.value(QStringLiteral("url")).toString());
        } catch (const platform::db::DbError &) {
            // A failed lookup costs only the web link: the address is empty, but the properties
            // and calendar buttons are still enabled for the row.
            address.clear();
        }
    }
    www.setTag(address);
    enableRowButtons(!item.isNull());
}

// Dispatches the window's own toolbar buttons by key. The web address comes from the button's tag,
// where rowChosen put it.
void frmBowlLineup::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("properties")) {
        openBowl();
    } else if (key == QLatin1String("vcalendar")) {
        exportBowlEvent();
    } else if (key == QLatin1String("vcalendars")) {
        exportAllBowlEvents();
    } else if (key == QLatin1String("www")) {
        const QString address = tbrExportCopy->buttons().item(QStringLiteral("www")).tag();
        if (!address.isEmpty())
            output::Launch_Browser(address);
    }
}

// Reached by double-click, Enter and the properties button. Both globals are set before frmBowls
// is shown, and mode 0 asks for the current bowls, as the "Current Bowls" button does.
void frmBowlLineup::openBowl()
{
    const platform::ListItem item = lsvMain->selectedItem();
    if (item.isNull())
        return;
    c::g_SelectedBowlID = item.tag().toInt();
    c::g_BowlsDefunctMode = 0;
    c::Show_Window(QStringLiteral("frmBowls"));
}

void frmBowlLineup::exportBowlEvent()
{
    const platform::ListItem item = lsvMain->selectedItem();
    if (item.isNull())
        return;
    try {
        const output::GameEvent event = bowlEvent(item.tag().toInt());
        // An empty FileTitle marks an event that could not be built, and nothing is exported. The
        // export of all bowls uses the same test.
        if (event.FileTitle.isEmpty())
            return;
        QList<output::GameEvent> events{event};
        output::Export_VCalendar(events, -1, event.FileTitle);
    } catch (const platform::db::DbError &) {
        // A bowl the datafile cannot give has no event.
    }
}

// Collects the events first and writes them in one export. A bowl without an event is skipped and
// the rest go on, while a database error ends the collecting but keeps what was gathered.
void frmBowlLineup::exportAllBowlEvents()
{
    c::Show_Status_Text(QStringLiteral("Processing Bowl Info..."));
    // One event per current bowl, in the bowls' calendar order; only bowls that were read are written.
    QList<output::GameEvent> events;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("BOWLS_COMBO_QUERY"));
        q.setParameter(QStringLiteral("Active"), -1);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            const output::GameEvent event = bowlEvent(rs.value(QStringLiteral("ID")).toInt());
            if (!event.FileTitle.isEmpty())
                events.append(event);
        }
    } catch (const platform::db::DbError &) {
        // The bowls read so far are written.
    }
    // Placed after the try block, so the progress is completed after an error and for an empty
    // schedule too.
    c::Show_Progress(100);
    if (!events.isEmpty())
        output::Export_VCalendar(events, 0, c::g_SeasonLabel + QLatin1String(" Bowls  (Multiple Events)"));
}

// Fills the list from the lineup query, one row per bowl, and then fits its height to the row
// count. The cell numbers follow kLineupColumns, with the bowl's name as the row's own text.
void frmBowlLineup::Fill_Bowl_Lineup()
{
    const int favorite = c::g_FavoriteTeamID;
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_BOWL_LINEUP"));
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        auto text = [&](const char *field) { return rs.value(QLatin1String(field)).toString(); };
        item.setText(text("Short Name"));
        item.setToolTipText(text("Full Name"));
        // The ID in the tag is what rowChosen, openBowl and exportBowlEvent read back.
        item.setTag(text("ID"));
        // Date, weekday and time all come from this one converted value, so they agree even when
        // the conversion moves a late game to another day. The US English locale keeps month names
        // and AM/PM the same on any system: 20:00 shows as "8:00 PM".
        const QDateTime shown = c::Get_Display_Time(rs.value(QStringLiteral("Next Date/Time (UTC)")).toDateTime(),
                                                    rs.value(QStringLiteral("Next Date/Time (ET)")).toDateTime());
        item.setSubItem(1, c::usEnglish().toString(shown.date(), QStringLiteral("MMMM d, yyyy")));
        item.listSubItems().item(1).setToolTipText(c::usEnglish().toString(shown.date(), QStringLiteral("dddd")));
        item.setSubItem(2, c::usEnglish().toString(shown.time(), QStringLiteral("h:mm AP")));
        item.listSubItems().item(2).setToolTipText(m_TimeZoneName);

        // A name of up to five characters is shown whole; from six on the abbreviation takes its
        // place. The tool tip gives the full name either way, and a null name reads "TBA".
        const QVariant tv = rs.value(QStringLiteral("TV Full Name"));
        item.setSubItem(3, tv.isNull()                ? QStringLiteral("TBA")
                           : tv.toString().size() < 6 ? tv.toString()
                                                      : text("TV Abbreviation"));
        if (!tv.isNull())
            item.listSubItems().item(3).setToolTipText(tv.toString());

        // Three cases: "ZZ" leaves the cell blank without a tool tip, "Z" for the second team
        // shows the first team's station alone, and otherwise both are joined, with the tool tip
        // naming the team of each.
        QString radio = QStringLiteral(" "), radioTip;
        if (text("RadioCombined") != QLatin1String("ZZ")) {
            if (text("Team2ShortRadio") == QLatin1String("Z")) {
                radio = text("Team1ShortRadio");
                radioTip = text("Radio Full Name");
            } else {
                radio = text("Team1ShortRadio") + QLatin1String(" & ") + text("Team2ShortRadio");
                radioTip = text("Radio Full Name") + QLatin1String(" (") + text("Team 1") + QLatin1String(")  &  ") +
                           text("Radio 2 Full Name") + QLatin1String(" (") + text("Team 2") + QLatin1Char(')');
            }
            // Runs on the joined text, so it covers either side: "000 & 123" becomes "TBA & 123".
            radio.replace(QLatin1String("000"), QLatin1String("TBA"));
        }
        item.setSubItem(4, radio);
        if (!radioTip.isEmpty())
            item.listSubItems().item(4).setToolTipText(radioTip);

        // One known team is enough to show the team names, as in "TBA vs. X". Only when both are
        // "TBA" do the participant descriptions stand in.
        const QString team1 = text("Team 1"), team2 = text("Team 2");
        const QString matchup = team1 != QLatin1String("TBA") || team2 != QLatin1String("TBA")
                                    ? team1 + QLatin1String(" vs. ") + team2
                                    : text("Participant 1") + QLatin1String(" vs. ") + text("Participant 2");
        item.setSubItem(5, matchup);
        item.listSubItems().item(5).setToolTipText(matchup);
        // A payout of 750000 shows as "$750,000"; a null one shows "TBA" and gets no tool tip.
        const QVariant payout = rs.value(QStringLiteral("Payout"));
        item.setSubItem(6, payout.isNull() ? QStringLiteral("TBA")
                                           : QLatin1Char('$') + c::Format_Number(payout, QStringLiteral("#,##0")));
        if (!payout.isNull())
            item.listSubItems().item(6).setToolTipText(QStringLiteral("Minimum Payout in US Dollars"));
        // The row has team names rather than IDs, so each is looked up. Testing the favorite first
        // skips these lookups when none is set.
        if (favorite != 0 && (c::Get_School_ID(team1) == favorite || c::Get_School_ID(team2) == favorite))
            c::Highlight_Favorite_Team(item);
    });

    // The list grows or shrinks with the bowls it holds, down to a minimum.
    const int rows = lsvMain->listItems().count();
    // Starting from 7100 twips for 32 bowls, 35 bowls give 7100 + 3 * 210 = 7730. Five bowls would
    // give 1430 and are raised to 2400.
    const int height = std::max(kMinimumListTwips, kDesignedListTwips + kRowTwips * (rows - kDesignedBowls));
    // The last height is remembered, so a refill with the same number of bowls does not resize the
    // list again.
    if (height != m_ListHeight) {
        m_ListHeight = height;
        lsvMain->setFixedHeight(platform::twipsToPixelsY(height));
    }
    // An empty list still counts as one row here.
    stretchColumn(lsvMain, 6, std::max(rows, 1));
}

} // namespace vtx::history
