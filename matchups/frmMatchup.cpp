/*
 * Fills the head-to-head window for a scheduled or an imagined game and serves its buttons.
 * Load_Window copies the request out of the globals and settles its kind; Fill_Lists then reads
 * the rows and runs the filling steps in an order they depend on. Place_Teams decides which team
 * stands left, Fill_Headers takes the two names from that, and Fill_TV_Radio places the coverage
 * buttons that Fill_Date_Time measures against. A missing row or failed lookup tends to leave its
 * part blank or disabled instead of stopping the load. Links and codes wait in toolbar or button
 * tags until a click needs them.
 */
#include "matchups/frmMatchup.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "matchups/MatchupData.h"
#include "output/Capture.h"
#include "output/OutsidePrograms.h"
#include "output/PrintJob.h"
#include "output/SafeLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

namespace vtx::matchups {

namespace c = vtx::core;
using platform::ToolBar;
using platform::ToolButton;

namespace {

// A link toolbar takes the width its buttons need, so none of them folds away into an overflow arrow.
void fitWidth(ToolBar *t)
{
    // Widens but does not shrink: a bar 100 wide with a hint of 80 stays at 100.
    t->resize(std::max(t->width(), t->sizeHint().width()), t->height());
}

// The shown toolbars of one row side by side from the first one's place, each as wide as it stands; a row
// that would pass `right` (pixels) moves left to end there. Toolbars that lie on one another take each
// other's clicks: a drop-down arrow under its neighbour opens the neighbour's page.
void lineUp(std::initializer_list<ToolBar *> row, int right)
{
    // The row must not be empty, and its first toolbar sets the starting place even when it is
    // hidden. isHidden is tested instead of isVisible because nothing counts as visible before the
    // window itself is shown.
    int x = (*row.begin())->x(), width = 0;
    for (ToolBar *t : row)
        if (!t->isHidden())
            width += t->width();
    // With a start at 700, shown widths of 100 and 80 and right at 800, the row would end at 880,
    // so it begins at 620 and the second bar stands at 720. A row wider than the room starts at 0.
    x = std::max(0, std::min(x, right - width));
    for (ToolBar *t : row) {
        if (t->isHidden())
            continue;
        t->move(x, t->y());
        x += t->width();
    }
}

// "&" in a caption is an access-key mark; a name shown literally has every "&" doubled.
QString shown(const QString &name)
{
    return c::Escape_Ampersands(name);
}

void setColour(QLabel *l, const QColor &colour)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

QString phoneLayout(const QString &number)
{
    // Laid out from the Dial_Digits result, the same form teamLineClick dials, so the tip and the
    // call agree.
    return output::telephoneLayout(output::Dial_Digits(number));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Load

void frmMatchup::Load_Window()
{
    c::Stop_Popup_Timer();
    c::Load_ImageList_Strip(&imlChecks, QStringLiteral("checks.dll"), 3);
    // Anything but "1", a missing setting included, means off; Save_Settings writes the value back
    // in the same form.
    m_AutoSpeak =
        c::Read_Setting(QStringLiteral("AutoSpeak"), QStringLiteral("Head-to-HeadMatchup")) == QLatin1String("1") ? 1
                                                                                                                  : 0;

    // The request is copied into members at once because the globals are shared with other
    // windows; frmHypotheticalMatchup, for one, drops its flag as soon as Show_Matchup returns.
    m_Team1 = c::g_MatchupTeamID;
    m_Team2 = c::g_MatchupOpponentID;
    m_GameDate = c::g_MatchupGameDate;
    m_HypotheticalSite = c::g_HypotheticalSite;
    // The flag with an empty date means there is no game row to read. The flag with a date means
    // the imagined pairing really is on the schedule, so it is read like a scheduled game but
    // titled differently.
    if (c::g_HypotheticalMatchup == 1)
        m_Kind = m_GameDate.isEmpty() ? Kind::HypotheticalNoDate : Kind::HypotheticalWithDate;
    else
        m_Kind = Kind::Scheduled;

    // Toolbars on the main window's pictures.
    auto &images = c::mainImageLists();
    for (ToolBar *t : {tbrTools, tbrInjuries, tbrOdds})
        c::Set_ImageList(t, &images.imlToolbarIcons, 0);
    // The coverage buttons draw from the team icon list, which is why Fill_TV_Radio adds 120 to
    // the icon ids it reads.
    for (ToolBar *t : {tbrTV, tbrRadio})
        c::Set_ImageList(t, &images.imlTeamIcons, 0);
    auto tools = tbrTools->buttons();
    // Returns the button so that the calendar and box score buttons can be enabled or disabled
    // further down.
    auto add = [&](const char *key, int image, const char *tip) {
        ToolButton b = tools.add(QLatin1String(key), QString(), platform::ButtonStyle::Default, image);
        b.setToolTipText(QLatin1String(tip));
        return b;
    };
    auto separator = [&] { tools.add(QString(), QString(), platform::ButtonStyle::Separator); };
    add("print", 4, "Print");
    add("printpreview", 45, "Print Preview");
    separator();
    add("wallpaper", 37, "Capture Screen as Wallpaper");
    separator();
    ToolButton vcal = add("vcalendar", 55, "Export and Open Game as vCalendar");
    separator();
    ToolButton box = add("boxscore", 89, "Box Score");
    // A failed lookup counts as no box score, so the button ends up disabled.
    bool hasBox = false;
    try {
        hasBox = c::Has_Box_Score();
    } catch (const platform::db::DbError &) {
    }
    box.setEnabled(hasBox);
    // Small pictures: the seven buttons must fit left of the first team's icon.
    tbrTools->setIconSize(QSize(16, 16));

    const bool odds = c::Read_Datafile_Registry(QStringLiteral("ALLOWODDSBUTTON")) == QLatin1String("1");
    // The button is added whatever the datafile allows; the visibility of the whole toolbar
    // decides whether it is seen.
    ToolButton oddsButton =
        tbrOdds->buttons().add(QStringLiteral("odds"), QString(), platform::ButtonStyle::Default, 80);
    oddsButton.setToolTipText(QStringLiteral("Latest Las Vegas Lines Online"));
    tbrOdds->setVisible(odds);
    auto injuries = tbrInjuries->buttons();
    injuries.add(QStringLiteral("injuries"), QString(), platform::ButtonStyle::Default, 79)
        .setToolTipText(QStringLiteral("Latest Injury Reports Online"));
    if (c::Read_Datafile_Registry(QStringLiteral("ALLOWINJURIESBUTTON")) == QLatin1String("1")) {
        tbrInjuries->show();
        lblInjuriesLbl->show();
    }
    const bool maps = c::Read_Datafile_Registry(QStringLiteral("ALLOWMAPS")) == QLatin1String("1");
    ToolButton mapSeparator = injuries.add(QString(), QString(), platform::ButtonStyle::Separator);
    // Added even when maps are off and then hidden, so that Fill_Lists can still look the button
    // up by its key.
    ToolButton map = injuries.add(QStringLiteral("map"), QString(), platform::ButtonStyle::DropDown, 84);
    mapSeparator.setVisible(maps);
    map.setVisible(maps);
    if (maps) {
        lblInjuriesLbl->setText(QStringLiteral("Injuries / Map:"));
    } else {
        // Without the map button the toolbar is shorter, so it moves 460 twips right. The lineUp
        // call in Fill_Links starts from this place.
        tbrInjuries->move(tbrInjuries->x() + platform::twipsToPixelsX(460), tbrInjuries->y());
        lblInjuriesLbl->setText(QStringLiteral("Injuries:"));
    }

    // Must come before the label is coloured, and also serves eventFilter, which switches between
    // the link and hover colours.
    c::Read_Link_Colors();
    setColour(lblRatingDescription, platform::colorFromValue(c::g_LinkColor));
    if (m_Kind != Kind::Scheduled) {
        m_Caption = QStringLiteral("Hypothetical Head-to-Head Matchup");
        // With no date there is no game to export to a calendar.
        if (m_Kind == Kind::HypotheticalNoDate)
            vcal.setEnabled(false);
    }
}

// The order matters. Place_Teams needs the rows, Fill_Headers needs the columns, and the banner,
// links and button tips need the names Fill_Headers stores. Fill_Date_Time follows Fill_TV_Radio
// because the coverage buttons take room from the banner. Progress must keep rising: Fill_Links
// reports 50 and 60 itself, between the 40 and 70 given here.
void frmMatchup::Fill_Lists()
{
    Read_Rows();
    c::Show_Progress(20);
    Place_Teams();
    c::Show_Progress(30);
    Fill_Headers();
    Fill_Banner();
    Fill_TV_Radio();
    Fill_Date_Time();
    c::Show_Progress(40);
    Fill_Links();

    Fill_Comparison();
    c::Show_Progress(70);
    Fill_Location_Records();
    c::Show_Progress(80);
    Fill_Vegas();
    Fill_Common_Opponents();
    c::Show_Progress(90);
    Fill_Favorite_Underdog();
    Fill_Prediction();

    Fill_Last_Meeting();
    c::Show_Progress(100);
    cmdButton[0]->setToolTip(QLatin1String("View Side-by-Side Comparative Statistics for ") + m_LeftTeamName +
                             QLatin1String(" vs. ") + m_RightTeamName);
    if (cmdButton[1]->isEnabled())
        cmdButton[1]->setToolTip(QLatin1String("View ") + m_LeftTeamName + QLatin1String(" vs. ") + m_RightTeamName +
                                 QLatin1String(" Historic Game Results"));
    picSurety->setToolTip(predictionText(m_Prediction, m_LeftTeamName, m_RightTeamName));

    Fill_Final_Score();
    Fill_Footnotes();
    if (m_Kind == Kind::HypotheticalWithDate)
        platform::setWindowTitleText(this, windowTitle() + QLatin1String(" - ACTUAL SCHEDULED GAME"));
    // At a neutral site the right column's team is not the host, so its home field says nothing
    // about where the game is played.
    if (m_SiteCode == QLatin1String("N"))
        tbrInjuries->buttons().item(QStringLiteral("map")).setEnabled(false);
}

void frmMatchup::Read_Rows()
{
    // Kept in the order of m_Team1 and m_Team2, not by column; Place_Teams makes the column copy
    // once the sides are known.
    m_Records[0] =
        firstRow(c::g_WeeklyDatafile, QStringLiteral("MATCHUP_GET_RECORDS"), {{QStringLiteral("teamid"), m_Team1}});
    m_Records[1] =
        firstRow(c::g_WeeklyDatafile, QStringLiteral("MATCHUP_GET_RECORDS"), {{QStringLiteral("teamid"), m_Team2}});
    // Emptied first, so an imagined game leaves no earlier row behind. Later steps test
    // m_Game.isEmpty() to tell that there is nothing to show.
    m_Game.clear();
    if (m_Kind == Kind::HypotheticalNoDate)
        return;
    // The names the game row is kept under; a team without a records row is looked up by id.
    auto nameOf = [](const QVariantMap &rec, int id) {
        // The game query matches on team names, not ids, so a name is needed even when the records
        // query found nothing. If the lookup by id fails too, the query runs with an empty name.
        const QString n = text(rec, "Team");
        if (!n.isEmpty())
            return n;
        try {
            return c::Get_School_Name(id);
        } catch (const platform::db::DbError &) {
            return QString();
        }
    };
    // m_GameDate has to be the Eastern text, the form frmHypotheticalMatchup passes on, or no row
    // will match.
    m_Game = firstRow(c::g_WeeklyDatafile, QStringLiteral("MATCHUP_GET_GAME_DETAILS_WITH_DATE_(ET)"),
                      {{QStringLiteral("team1"), nameOf(m_Records[0], m_Team1)},
                       {QStringLiteral("team2"), nameOf(m_Records[1], m_Team2)},
                       {QStringLiteral("dater"), m_GameDate}});
}

// Settles which team stands in which column. The visitors go left and the hosts right, and the
// later steps use m_ColumnId and m_ColumnRecords instead of m_Team1 and m_Team2. It also sets the
// word between the names and the site code that weather and map depend on.
void frmMatchup::Place_Teams()
{
    QString tipLeft = QStringLiteral("Visiting Team"), tipRight = QStringLiteral("Home Team");
    m_SiteWord = QStringLiteral("at");
    // The default has team 1 visiting. It also holds when the game row is missing, since an empty
    // "Where" matches neither H nor N.
    m_Team1Left = true;
    if (m_Kind == Kind::HypotheticalNoDate) {
        if (m_HypotheticalSite == 2) {
            m_SiteWord = QStringLiteral("vs.");
            m_SiteCode = QStringLiteral("N");
            tipLeft = QStringLiteral("Team 1");
            tipRight = QStringLiteral("Team 2");
        } else {
            // Sites 0 and 1 both become A because frmHypotheticalMatchup has already put the
            // visitors first: if list 0 hosts, list 1's team arrives as team 1.
            m_SiteCode = QStringLiteral("A");
        }
    } else {
        const QString where = text(m_Game, "Where").toUpper();
        m_SiteCode = where;
        // "Where" is told from team 1's side, so H means team 1 hosts and moves to the right.
        if (where == QLatin1String("H")) {
            m_Team1Left = false;
        } else if (where == QLatin1String("N")) {
            // At a neutral site team 1 also goes right. The tips "Team 1" and "Team 2" number the
            // columns here, not the members m_Team1 and m_Team2.
            m_Team1Left = false;
            m_SiteWord = QStringLiteral("vs.");
            tipLeft = QStringLiteral("Team 1");
            tipRight = QStringLiteral("Team 2");
        }
    }
    // For teams 12 and 40 with "Where" H, the column ids become 40 and 12, and the records swap
    // with them. The two must change together, or a header would show one team's name over the
    // other's icon.
    m_ColumnId = m_Team1Left ? std::array<int, 2>{m_Team1, m_Team2} : std::array<int, 2>{m_Team2, m_Team1};
    m_ColumnRecords = m_Team1Left ? m_Records : std::array<QVariantMap, 2>{m_Records[1], m_Records[0]};
    c::g_LeftColumnTeamID = m_ColumnId[0];
    c::g_RightColumnTeamID = m_ColumnId[1];
    lblHeader[0]->setToolTip(tipLeft);
    lblHeader[1]->setToolTip(tipRight);
}

void frmMatchup::Fill_Headers()
{
    auto &icons = c::mainImageLists().imlTeamIcons;
    for (int col = 0; col < 2; ++col) {
        const QVariantMap &rec = m_ColumnRecords[col];
        // The picture used when the icon lookup fails.
        int icon = 120;
        try {
            icon = c::Get_Icon_Number(m_ColumnId[col]);
        } catch (const platform::db::DbError &) {
        }
        picTeamIcon[col]->setPixmap(icons.picture(icon));
        if (!rec.isEmpty()) {
            QColor fore, back;
            // Below 16 bits of colour the row's 8-bit entries are looked up in the palette;
            // otherwise its full colour values are used directly.
            if (c::g_ColorDepth < 16) {
                fore = platform::colorFromValue(c::paletteColor(rec.value(QStringLiteral("8-Bit Color 1")).toInt()));
                back = platform::colorFromValue(c::paletteColor(rec.value(QStringLiteral("8-Bit Color 2")).toInt()));
            } else {
                fore = platform::colorFromValue(rec.value(QStringLiteral("Color 1")).toInt());
                back = platform::colorFromValue(rec.value(QStringLiteral("Color 2")).toInt());
            }
            // Both background values are also kept as properties, whichever of them was used for
            // drawing.
            lblHeaderBG[col]->setProperty("Tag", rec.value(QStringLiteral("8-Bit Color 2")).toInt());
            lblHeaderBG[col]->setProperty("BackColor", rec.value(QStringLiteral("Color 2")).toInt());
            QPalette p = lblHeaderBG[col]->palette();
            p.setColor(QPalette::Window, back);
            lblHeaderBG[col]->setPalette(p);
            setColour(lblHeader[col], fore);
            // The trailing space is for display; the name kept below is trimmed. Without a records
            // row this is skipped, and the name is taken from the text the label already holds.
            platform::setLineText(lblHeader[col], text(rec, "Team") + QLatin1Char(' '));
        }
        // The header shows the name on one line; the name as stored is kept for queries and messages.
        const QString name = rec.isEmpty() ? lblHeader[col]->text().trimmed() : text(rec, "Team").trimmed();
        (col == 0 ? m_LeftTeamName : m_RightTeamName) = name;
        picTeamIcon[col]->setToolTip(name);
    }
}

void frmMatchup::Fill_Banner()
{
    QString rank[2];
    bool ranked = c::g_ShowTeamRankings == 1;
    // Ranks are shown for a game still ahead of the data. A kickoff on the datafile's own day
    // counts and one the day before does not; if either date is missing, no rank is shown. An
    // imagined game has no date to compare, so the setting alone decides.
    if (ranked && m_Kind != Kind::HypotheticalNoDate) {
        const QDate datafileDate = longDate(c::g_DatafileDate);
        const QDateTime kickoff = m_Game.value(QStringLiteral("Date & Time (ET)")).toDateTime();
        ranked = kickoff.isValid() && datafileDate.isValid() && kickoff.date() >= datafileDate;
    }
    if (ranked) {
        try {
            rank[0] = c::Get_Team_Ranking(m_LeftTeamName, QStringLiteral("Suffix_Brace_1_Space_Lead"));
            rank[1] = c::Get_Team_Ranking(m_RightTeamName, QStringLiteral("Suffix_Brace_1_Space_Lead"));
        } catch (const platform::db::DbError &) {
        }
    }
    // Labels show their text as it is: "Texas A&M" needs no doubled ampersand here.
    platform::setLineText(lblSchoolNames, QLatin1Char(' ') + m_LeftTeamName + rank[0] + QLatin1String("  ") +
                                              m_SiteWord + QLatin1String("  ") + m_RightTeamName + rank[1]);
}

void frmMatchup::Fill_TV_Radio()
{
    // Both start hidden, and an early return leaves them so. Fill_Date_Time then gives the date
    // line the full banner width.
    tbrTV->hide();
    tbrRadio->hide();
    if (m_Kind == Kind::HypotheticalNoDate || m_Game.isEmpty())
        return;
    auto collapse = [](QString tip) {
        // One pass is not enough: five spaces become three, then two, then one.
        while (tip.contains(QLatin1String("  ")))
            tip.replace(QLatin1String("  "), QLatin1String(" "));
        return tip;
    };
    const QString tv = text(m_Game, "TV");
    const QString channel = text(m_Game, "ESPN GamePlan Channel");
    // A network of "Z" is treated like an empty one and gets no button. The radio names below
    // follow the same rule.
    if (!tv.isEmpty() && tv.toUpper() != QLatin1String("Z")) {
        const bool ppv = tv.contains(QLatin1String("PPV"), Qt::CaseInsensitive);
        ToolButton b;
        QString tip;
        // The GamePlan icon, link and name are used when the setting is 1 and the row has a
        // GamePlan icon id; in all other cases the ordinary ones are. If the ordinary icon id is
        // null as well, b stays null and the toolbar stays hidden.
        if (c::g_GamePlanChannels != 1 || m_Game.value(QStringLiteral("ESPN GP ICON ID")).isNull()) {
            if (!m_Game.value(QStringLiteral("TV Icon ID")).isNull()) {
                b = tbrTV->buttons().add(QStringLiteral("tv"), QString(), platform::ButtonStyle::Default,
                                         m_Game.value(QStringLiteral("TV Icon ID")).toInt() + 120);
                b.setTag(text(m_Game, "TV URL"));
                // The channel number joins the tip when the network text contains PPV, a channel
                // is stored and the network is not "OTHER". Otherwise the full name stands alone.
                tip = tv.toUpper() != QLatin1String("OTHER") && !channel.isEmpty() && ppv
                          ? text(m_Game, "TV Full Name") + QLatin1String(" (DirecTV Channel ") + channel +
                                QLatin1String(") [WebLink]")
                          : text(m_Game, "TV Full Name") + QLatin1String(" [WebLink]");
            }
        } else {
            b = tbrTV->buttons().add(QStringLiteral("tv"), QString(), platform::ButtonStyle::Default,
                                     m_Game.value(QStringLiteral("ESPN GP ICON ID")).toInt() + 120);
            b.setTag(text(m_Game, "ESPN GP TV URL"));
            tip = ppv && !channel.isEmpty()
                      ? text(m_Game, "ESPN GP TV FULL NAME") + QLatin1String(" (DirecTV Channel ") + channel +
                            QLatin1String(") [WebLink]")
                      : text(m_Game, "ESPN GP TV FULL NAME") + QLatin1String(" [WebLink]");
        }
        if (!b.isNull()) {
            b.setToolTipText(shown(collapse(tip)));
            tbrTV->show();
        }
    }

    const QString home = text(m_Game, "Radio Full Name"), away = text(m_Game, "Radio Away Full Name");
    const bool hasHome = !home.isEmpty() && home.toUpper() != QLatin1String("Z");
    const bool hasAway = !away.isEmpty() && away.toUpper() != QLatin1String("Z");
    QString radioText;
    int image = 0;
    if (hasHome && hasAway) {
        const QString t1 = home + QLatin1String(" (") + text(m_Game, "Team") + QLatin1Char(')');
        const QString t2 = away + QLatin1String(" (") + text(m_Game, "Opponent") + QLatin1Char(')');
        // The station of the team in the left column comes first, so the tip reads in the same
        // order as the banner.
        radioText = m_Team1Left ? t1 + QLatin1String("  &  ") + t2 : t2 + QLatin1String("  &  ") + t1;
        // The two letters stand in the row's own team order, and the split picture has to match
        // the columns. SX with team 1 on the right therefore takes the picture that XS has with
        // team 1 on the left. SS and XX look the same either way, so they need no test.
        const QString two = text(m_Game, "RadioTwoHead").toUpper();
        QString key;
        if (two == QLatin1String("SS"))
            key = QStringLiteral("SPLITRADIOICONID_SIRIUSX2");
        else if (two == QLatin1String("XX"))
            key = QStringLiteral("SPLITRADIOICONID_XMX2");
        else if (two == QLatin1String("SX"))
            key = !m_Team1Left ? QStringLiteral("SPLITRADIOICONID_XMSIRIUS")
                               : QStringLiteral("SPLITRADIOICONID_SIRIUSXM");
        else if (two == QLatin1String("XS"))
            key = !m_Team1Left ? QStringLiteral("SPLITRADIOICONID_SIRIUSXM")
                               : QStringLiteral("SPLITRADIOICONID_XMSIRIUS");
        // An unknown code leaves the key empty and image at 0, so no radio button appears although
        // both stations are named.
        if (!key.isEmpty())
            image = c::Read_Datafile_Registry(key).toInt() + 120;
    } else if (hasHome) {
        radioText = home;
        // An icon id of 7 gives picture 127. A null id converts to 0 and gives 120, which still
        // passes the test for a button below.
        image = m_Game.value(QStringLiteral("Radio Icon ID")).toInt() + 120;
    } else if (hasAway) {
        radioText = away;
        image = m_Game.value(QStringLiteral("Radio Away Icon ID")).toInt() + 120;
    }
    if (image > 0) {
        ToolButton b =
            tbrRadio->buttons().add(QStringLiteral("radio"), QString(), platform::ButtonStyle::Default, image);
        b.setToolTipText(shown(radioText) + QLatin1String(" [WebLink]"));
        b.setTag(text(m_Game, "radio URL"));
        tbrRadio->show();
    }

    // The coverage buttons end at the banner's right; the radio button is the rightmost.
    const int right = platform::twipsToPixelsX(10315 + 560);
    // Width comes before place, since both bars are set by their right edge. At 15 twips to the
    // pixel that edge is 725, so a bar 40 wide starts at 685.
    fitWidth(tbrTV);
    fitWidth(tbrRadio);
    tbrTV->move(right - tbrTV->width(), tbrTV->y());
    tbrRadio->move(right - tbrRadio->width(), tbrRadio->y());
    // One coverage button narrows the names line; two sit side by side.
    const bool tvShown = !tbrTV->isHidden(), radioShown = !tbrRadio->isHidden();
    // Exactly one of the two is shown. The names line is narrowed from its present width, so this
    // step counts on running once per window.
    if (tvShown != radioShown) {
        lblSchoolNames->resize(lblSchoolNames->width() - platform::twipsToPixelsX(600), lblSchoolNames->height());
    } else if (tvShown && radioShown) {
        // The separator widens the TV bar, so it is fitted again before its left edge is worked
        // out from the radio bar.
        tbrTV->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
        fitWidth(tbrTV);
        tbrTV->move(tbrRadio->x() - tbrTV->width(), tbrTV->y());
        lblSchoolNames->resize(lblSchoolNames->width() - platform::twipsToPixelsX(1335), lblSchoolNames->height());
    }
}

void frmMatchup::Fill_Date_Time()
{
    // The time and surface end 70 twips inside the banner, or before the coverage buttons that sit on it.
    int bannerRight = picBanner->width();
    for (ToolBar *t : {tbrTV, tbrRadio})
        if (!t->isHidden())
            bannerRight = std::min(bannerRight, t->x() - picBanner->x());
    auto alignRight = [&](QLabel *l) {
        l->adjustSize();
        l->move(bannerRight - l->width() - platform::twipsToPixelsX(70), l->y());
    };
    // An imagined game has no kickoff, surface or site text, so the date line names the kind of
    // matchup and the rest is skipped.
    if (m_Kind == Kind::HypotheticalNoDate) {
        lblDate->setText(QLatin1String("  Hypothetical Matchup") +
                         (m_HypotheticalSite == 2 ? QLatin1String("  (Neutral Site)") : QLatin1String("")));
        lblDate->adjustSize();
        return;
    }
    if (m_Game.isEmpty())
        return;
    const c::Kickoff kickoff = c::Get_Kickoff(m_Game.value(QStringLiteral("Date & Time (UTC)")).toDateTime(),
                                              m_Game.value(QStringLiteral("Date & Time (ET)")).toDateTime());
    const QDateTime &shownTime = kickoff.shown;
    const QLocale english(QLocale::English);
    const QString dateText = english.toString(shownTime.date(), QStringLiteral("dddd, MMMM d, yyyy"));
    lblTime->setText(c::kickoffTimeText(kickoff));
    alignRight(lblTime);
    // The playing surface keeps the room it was given; the date line has the banner left of it.
    const int surfaceRoom = lblSurface->width();
    int dateRight = bannerRight - platform::twipsToPixelsX(70);
    // The right column's team is the host only in an "at" game; at a neutral site no surface is
    // looked up and the date line keeps the full room.
    if (m_SiteWord == QLatin1String("at")) {
        try {
            platform::setLineText(lblSurface, c::Get_Playing_Surface(m_ColumnId[1]));
        } catch (const platform::db::DbError &) {
        }
        alignRight(lblSurface);
        // alignRight has just sized the label to its text, which is why the room was read
        // beforehand. With room for 200 and a text of 260, the label goes back to 200 and is moved
        // so that its right edge stays 70 twips inside.
        if (lblSurface->width() > surfaceRoom) {
            lblSurface->resize(surfaceRoom, lblSurface->height());
            lblSurface->move(bannerRight - surfaceRoom - platform::twipsToPixelsX(70), lblSurface->y());
        }
        // An empty surface label takes no room from the date line.
        if (!lblSurface->text().isEmpty())
            dateRight = lblSurface->x();
    }
    // The home team's words for the game, unless team 1 is the home (or first-named neutral) side.
    const QString description = text(m_Game, m_Team1Left ? "HomeTeamDescription" : "Description");
    // Site, homecoming mark and description follow in that order. Each brings its own leading
    // spaces, so a missing one leaves no gap.
    QString line = QLatin1String("  ") + dateText;
    if (!text(m_Game, "site").isEmpty())
        line += QLatin1String("  [") + text(m_Game, "site") + QLatin1Char(']');
    if (m_Game.value(QStringLiteral("Homecoming")).toInt() != 0)
        line += QLatin1String("  [Homecoming]");
    if (!description.isEmpty())
        line += QLatin1String("  -  ") + description;
    platform::setLineText(lblDate, line);
    lblDate->adjustSize();
    // A site or description from the datafile runs no further than the banner's room: cut, whole in the tip.
    if (lblDate->x() + lblDate->width() > dateRight)
        lblDate->resize(std::max(0, dateRight - lblDate->x()), lblDate->height());
}

void frmMatchup::Fill_Links()
{
    // Weather: the game site's telephone line and pages, for a home field only.
    c::Add_Dial_Button(this, 0);
    ToolButton dial = tbrDial[0]->buttons().item(1);
    // The right column's team is the host in any game that is not neutral, so its id finds the
    // weather for the game site.
    const QVariantMap weather =
        firstRow(c::g_WeeklyDatafile, QStringLiteral("GET_WEATHER_URLS"), {{QStringLiteral("ID"), m_ColumnId[1]}});
    const QString phone = output::Dial_Digits(text(weather, "Weather Phone"));
    // False for a neutral site and also for an empty code, when no game row was found.
    const bool homeField = m_SiteCode == QLatin1String("H") || m_SiteCode == QLatin1String("A");
    if (!phone.isEmpty() && homeField) {
        dial.setToolTipText(QLatin1String("Dial Game Site Weather [$]: ") + phoneLayout(phone));
        // The digits are kept on the toolbar itself, not on its button.
        tbrDial[0]->setTag(phone);
    } else if (!dial.isNull()) {
        dial.setEnabled(false);
    }
    tbrURL[0]->setTeamId(m_ColumnId[1]);
    tbrURL[0]->addLinkButton(true, QStringLiteral("Game Site Weather WebLink"));
    ToolButton weatherLink = tbrURL[0]->buttons().item(1);
    if (!weatherLink.isNull()) {
        // The web link follows the dial button: with no phone number or no home field, both are
        // disabled.
        weatherLink.setEnabled(!dial.isNull() && dial.enabled());
        weatherLink.setToolTipText(QStringLiteral("Game Site Weather WebLink"));
    }
    tbrURL[0]->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    c::g_WeatherTeamID = m_ColumnId[1];

    // The link toolbars name the current link source in their tips and show its menu under their arrow.
    tbrURL[1]->setTeamId(m_ColumnId[0]);
    // Toolbars 1 and 2 carry the team pages of the left and right columns, 3 and 4 their tickets
    // pages; 0 is the weather link above.
    tbrURL[1]->addLinkButton(true, shown(m_LeftTeamName) + QLatin1String(" Team WebLink"));
    tbrURL[1]->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    tbrURL[2]->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    tbrURL[2]->setTeamId(m_ColumnId[1]);
    tbrURL[2]->addLinkButton(true, shown(m_RightTeamName) + QLatin1String(" Team WebLink"));
    tbrURL[2]->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    tbrURL[3]->setTeamId(m_ColumnId[0]);
    tbrURL[3]->addLinkButton(true, shown(m_LeftTeamName) + QLatin1String(" Tickets WebLink"));
    tbrURL[3]->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    tbrURL[4]->setTeamId(m_ColumnId[1]);
    tbrURL[4]->addLinkButton(true, shown(m_RightTeamName) + QLatin1String(" Tickets WebLink"));
    c::Show_Progress(50);

    // These three are the same for both teams, so they are read once; the loop adds each team's
    // own address part and code.
    const QString prefix = c::Read_Datafile_Registry(QStringLiteral("VELLACASTURLPREFIX"));
    const QString suffix = c::Read_Datafile_Registry(QStringLiteral("VELLACASTURLSUFFIX"));
    const QString teamLine = c::Read_Datafile_Registry(QStringLiteral("TEAMLINEPHONENUMBER"));
    for (int col = 0; col < 2; ++col) {
        const QString &name = col == 0 ? m_LeftTeamName : m_RightTeamName;
        const QVariantMap row = firstRow(c::g_WeeklyDatafile, QStringLiteral("GET_VELLACAST_URL_AND_TEAM_LINE_CODE"),
                                         {{QStringLiteral("ID"), m_ColumnId[col]}});
        c::Add_Broadcast_Button(this, col, shown(name) + QLatin1String(" Yahoo! Broadcast (tm) WebLink"));
        ToolButton audio = tbrAudio[col]->buttons().item(1);
        if (!audio.isNull()) {
            // A team with no stored address keeps a disabled button. Otherwise the full link is
            // joined here and waits in the tag.
            if (row.value(QStringLiteral("Vellacast URL")).isNull())
                audio.setEnabled(false);
            else
                audio.setTag(output::joinLink(prefix, text(row, "Vellacast URL"), suffix));
        }
        c::Add_TeamLine_Button(tbrTeamLine[col]);
        ToolButton line = tbrTeamLine[col]->buttons().item(1);
        if (line.isNull())
            continue;
        // The tag stays empty here, and teamLineClick does nothing on an empty tag.
        if (row.value(QStringLiteral("Team Line Code")).isNull()) {
            line.setEnabled(false);
            line.setToolTipText(QLatin1String("No TEAMLINE (tm) Radio for ") + shown(name));
        } else {
            // One telephone number serves all teams and the code tells them apart, so the
            // formatted code is kept in the tag for the tip and for the message after dialling.
            line.setTag(c::Format_TeamLine_Code(row.value(QStringLiteral("Team Line Code")).toInt()));
            line.setToolTipText(QLatin1String("Dial TEAMLINE (tm): ") + phoneLayout(teamLine) +
                                QLatin1String("  (Code = ") + line.tag() + QLatin1Char(')'));
        }
        if (col == 0)
            c::Show_Progress(60);
    }
    // Has to come before the lineUp calls, which place each bar by the width of those before it.
    for (ToolBar *t :
         std::initializer_list<ToolBar *>{tbrURL[0], tbrURL[1], tbrURL[2], tbrURL[3], tbrURL[4], tbrDial[0],
                                          tbrAudio[0], tbrAudio[1], tbrTeamLine[0], tbrTeamLine[1], tbrInjuries})
        fitWidth(t);
    // The tools end where the first team's icon begins.
    tbrTools->resize(std::min(tbrTools->sizeHint().width(), platform::twipsToPixelsX(2340 - 180)), tbrTools->height());
    // Moves the first team's row 390 twips right when the value is exactly "0". It is done before
    // lineUp because tbrURL[1] leads that row and its place becomes the start of the row.
    if (c::Read_Datafile_Registry(QStringLiteral("ALLOWDEVIROREDISPLAY")) == QLatin1String("0"))
        for (QWidget *w : {static_cast<QWidget *>(tbrURL[1]), static_cast<QWidget *>(tbrAudio[0]),
                           static_cast<QWidget *>(tbrTeamLine[0])})
            w->move(w->x() + platform::twipsToPixelsX(390), w->y());
    // Each row's buttons as they are drawn: the right panel's rows end at its edge, the teams' rows before
    // the last meeting and the panel.
    const int panelRight = platform::twipsToPixelsX(8820 + 2065);
    lineUp({tbrURL[3], tbrURL[4]}, panelRight);
    lineUp({tbrURL[0], tbrDial[0]}, panelRight);
    lineUp({tbrInjuries}, panelRight);
    // This row must end at 3780 twips, 252 pixels at 15 twips each. If the shift above or wide
    // buttons would carry it further, the whole row moves left.
    lineUp({tbrURL[1], tbrAudio[0], tbrTeamLine[0]}, platform::twipsToPixelsX(3780));
    lineUp({tbrURL[2], tbrAudio[1], tbrTeamLine[1]}, platform::twipsToPixelsX(8820));
}

void frmMatchup::Fill_Footnotes()
{
    const QDate statsDate = longDate(c::g_StatsDate);
    // An invalid date gives empty text, so the closing sentence of the notes then ends without a
    // date.
    const QString statsText = statsDate.isValid() ? statsDate.toString(QStringLiteral("M/d/yyyy")) : QString();
    QString notes;
    // A game with a date gets the notes on time zone, television and betting lines. An imagined
    // one has none of these, so its notes keep to the statistics and the predictions.
    if (m_Kind != Kind::HypotheticalNoDate) {
        const QString tz = c::Get_Time_Zone_Name(-1, -1, 0);
        lblTime->setToolTip(QLatin1String("Kickoff Time") + QLatin1String("  (") + tz + QLatin1Char(')'));
        const QDateTime lines = linesDate();
        notes = QLatin1String("NOTES:  Winning percentages and NCAA Division I FBS rankings (out of ") +
                QLatin1String("119") +
                QLatin1String(" teams) shown in parentheses.  Negative statistical values shown in red; comparatively "
                              "higher statistical values shown in highlight text color.   * Rank shown is for Pass "
                              "Efficiency Defense.") +
                QLatin1String("   Game date and time are shown in ") + tz +
                QLatin1String(" and are, along with television coverage, subject to change.  Vegas line and "
                              "over/under are as of ") +
                (lines.isValid() ? lines.toString(QStringLiteral("M/d/yyyy")) : QString()) +
                QString::fromUtf8(" and are subject to change.   \xC2\xB9 All game predictions and predictive measures "
                                  "presented herein are intended for entertainment purposes only.") +
                QLatin1String("   A computer makes each prediction (straight up) based upon a proprietary, weighted "
                              "side-by-side comparison of both teams' year-to-date statistics.") +
                QLatin1String("   Historic Favorite and Underdog records are straight up (no spread).") +
                QString::fromUtf8("   \xC2\xB2 Effective scores have been rounded to nearest whole points and are only "
                                  "available when both a Line and an Over/Under are availalble.");
    } else {
        notes = QLatin1String("Winning percentages and NCAA Division I FBS rankings (out of ") + QLatin1String("119") +
                QLatin1String(" teams) shown in parentheses.  Negative statistical values shown in red; comparatively "
                              "higher statistical values shown in highlight text color.  *Rank shown is for Pass "
                              "Efficiency Defense.  ") +
                QString::fromUtf8("\xC2\xB9") +
                QLatin1String("All game predictions and predictive measures presented herein are intended for "
                              "entertainment purposes only.");
    }
    notes += QLatin1String("   All statistics are current as of ") + statsText + QLatin1Char('.');
    lblFootnote->setText(notes);
    // The label takes the height its text needs first, and the window then grows to its lower
    // edge. It is not made shorter when the notes are brief.
    platform::fitLabelHeight(lblFootnote);
    // Notes a line longer in a wide face (a long zone name among them) lengthen the window, below the last
    // meeting.
    setFixedHeight(std::max(height(), lblFootnote->y() + lblFootnote->height()));
}

// ---------------------------------------------------------------------------------------------------------
// Actions and closing

void frmMatchup::toolsClick(const ToolButton &button)
{
    // The keys compared below are those given to the buttons in Load_Window; one changed there
    // must be changed here too.
    c::Play_Sound(9);
    const QString key = button.key();
    if (key == QLatin1String("print"))
        Print_Window(0);
    else if (key == QLatin1String("printpreview"))
        Print_Window(-1);
    else if (key == QLatin1String("wallpaper"))
        output::Capture_Wallpaper(tbrTools, -1, 0);
    else if (key == QLatin1String("vcalendar"))
        calendarClick();
    else if (key == QLatin1String("boxscore")) {
        // Show_Box_Score is not told which game to open, so restoreGame has to run before it.
        restoreGame();
        c::Show_Box_Score();
    }
}

void frmMatchup::Print_Window(int preview)
{
    // A picture of the whole window, placed 0.44 inch from the left and 0.5 inch from the top of the page.
    const QImage picture = output::Capture_Window(this, 0, 0, 0, width(), height());
    // Print_Object prints a widget, so the picture goes onto picPrint, which is sized to match it
    // so that nothing is cut off.
    picPrint->setPixmap(QPixmap::fromImage(picture));
    picPrint->resize(picture.size());
    output::Print_Object(picPrint, QString(), preview, 0.44, 0.5, 0, 0);
}

void frmMatchup::openTag(const QString &address)
{
    // A button whose row had no link carries an empty tag, and a click on it does nothing.
    if (!address.isEmpty())
        output::Open_Web_Address(address);
}

// Dials the shared number first and then shows the code, which the user must enter when the call
// asks for it. The code comes from the tag Fill_Links set; a team without one returns before
// anything is dialled.
void frmMatchup::teamLineClick(int column)
{
    ToolButton line = tbrTeamLine[column]->buttons().item(1);
    if (line.isNull() || line.tag().isEmpty())
        return;
    output::Dial_Phone(output::Dial_Digits(c::Read_Datafile_Registry(QStringLiteral("TEAMLINEPHONENUMBER"))));
    const QString &name = column == 0 ? m_LeftTeamName : m_RightTeamName;
    platform::MessageBox::show(QLatin1String("NOTE:  When prompted for a Team Code for ") + name +
                                   QLatin1String(" enter:") + c::g_CrLf2 + QLatin1String("\t\t") + line.tag(),
                               platform::MessageBox::Information, platform::MessageBox::Ok,
                               QStringLiteral("Team Code"));
}

bool frmMatchup::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (event->type() == QEvent::MouseButtonRelease && watched == lblRatingDescription) {
            // Opened on release of the button; returning true keeps the label from handling the
            // same release. The hover cases below go on to the base class.
            c::Show_Ratings_Description();
            return true;
        }
        if (event->type() == QEvent::Enter && watched == tbrInjuries)
            refreshMapToolTip(); // the map type may have changed since the window opened
        if (event->type() == QEvent::Enter && watched == lblRatingDescription) {
            c::Set_Hand_Cursor(this, -1);
            setColour(lblRatingDescription, platform::colorFromValue(c::g_LinkHoverColor));
        } else if (event->type() == QEvent::Leave && watched == lblRatingDescription) {
            // Undoes both changes made on entering; without it the hand cursor and the hover
            // colour would remain after the mouse has left.
            c::Set_Hand_Cursor(this, 0);
            setColour(lblRatingDescription, platform::colorFromValue(c::g_LinkColor));
        }
        return ListWindow::eventFilter(watched, event);
    });
}

void frmMatchup::Save_Settings()
{
    c::Write_Setting(QStringLiteral("AutoSpeak"), QStringLiteral("Head-to-HeadMatchup"),
                     m_AutoSpeak == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    // Drops the pictures loaded from the strip in Load_Window.
    imlChecks.clear();
}

} // namespace vtx::matchups
