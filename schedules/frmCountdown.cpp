/*
 * Shows a small window that stays on top and counts down to the kick-off of one meeting between
 * two chosen teams, or says that they have none this season. The constructor builds the fixed
 * controls and timers, Load_Window reads the saved pair and meeting number, and Refresh_Countdown
 * looks the game up and fills both sides and the info lines. Load_Countdown_Game leaves its result
 * in members, chiefly m_HasGame, m_KickoffUTC and m_Team2Left, which the painting and the
 * one-second timer then read. The timer works the digits out afresh from the clock at each tick.
 * Save_Settings writes the pair back and clears the startup flag that Load_Window set.
 */
#include "schedules/frmCountdown.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"
#include "schedules/CountdownShared.h"
#include "schedules/ScheduleReads.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace vtx::schedules {

namespace c = core;
namespace db = platform::db;

namespace {

// Sizes are fractional points (8.25, 6.75, 12.75), so the size goes through setPointSizeF;
// setPointSize takes whole numbers only.
QFont makeFont(const char *family, double points, bool bold = false, bool italic = false)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The Window colour shows only because autoFillBackground is switched on; a plain child label
// otherwise lets its parent's background through.
void setColours(QWidget *w, const QColor &fore, const QColor &back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The game's three lines: location, date, and kick-off with its zone and network.
QFont infoFont(int line)
{
    return line == 0 ? makeFont("Arial", 9, true, true) : makeFont("Arial", 8.25, line == 1);
}

// A line longer than the window ("2:45 AM  (Coordinated Universal Time)  -  ABC") takes a smaller size of
// its font rather than lose both ends.
void fitInfoLine(QLabel *label, int line)
{
    // Starts from the line's full-size font, not the label's current one, so a short text that
    // follows a long one returns to normal size. The label must already hold its new text, since
    // that is what gets measured.
    QFont font = infoFont(line);
    const int room = label->contentsRect().width();
    // Shrinks by a quarter point until the text fits or the size reaches 5.5, the floor. An 8.25
    // line can therefore take at most 11 steps, and a text still too wide at 5.5 stays too wide.
    while (font.pointSizeF() > 5.5 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

// Digit places in the strip, in twips from its left.
constexpr int kDigitLeft[9] = {30, 250, 480, 1000, 1230, 1870, 2100, 2740, 2970};

} // namespace

frmCountdown::frmCountdown() : ListWindow(QStringLiteral("frmCountdown"), Kind::Modeless)
{
    m_PlaceAtCorner = true;
    // setWindowFlags replaces the whole set of flags. CustomizeWindowHint drops the default title
    // bar buttons, so the title and the close button have to be asked for by name.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const QRect size = countdownRect(0, 0, 3390, 2775);
    setFixedSize(size.size());
    buildControls();
    buildPanel();
    // Created here but left stopped: Load_Countdown_Game starts it once a game is found and stops
    // it before each new look-up.
    timTickTock = new QTimer(this);
    timTickTock->setInterval(1000);
    platform::connectHandler(timTickTock, &QTimer::timeout, this, [this] { timTickTock_Timer(); });
    timFlashWindow = new QTimer(this);
    platform::connectHandler(timFlashWindow, &QTimer::timeout, this, [this] { QApplication::alert(this); });
    timFlashWindow->start(); // until the window is first activated
}

frmCountdown::~frmCountdown() = default;

// Siblings created later are painted over earlier ones, so the order of creation is the stacking
// order: boxes, then scores, then icons, and the black panel before the digits and captions that
// lie on it.
void frmCountdown::buildControls()
{
    // The boxes round the teams, behind their icons and labels.
    for (int side = 0; side < 2; ++side) {
        auto *border = new QLabel(this);
        // showSide finds the box again by this object name to give it the team's colour, so the
        // two strings must stay the same.
        border->setObjectName(QStringLiteral("linIconBorder%1").arg(side));
        border->setGeometry(side == 0 ? countdownRect(45, 45, 1370, 570) : countdownRect(1980, 45, 1365, 570));
        border->setFrameShape(QFrame::Box);
    }
    // Indexes 2 and 3 are the scores of the left and right side, that is side + 2. Made before the
    // icons, each is partly covered by one: on the left the icon ends at 495 + 480 = 975 twips and
    // the score box at 1410, so the right-aligned score shows in the 435 twips beyond the icon.
    for (int i = 2; i < 4; ++i) {
        // The final score, cut short in its box.
        lblTeamName[i] = new platform::PlainLabel(this);
        lblTeamName[i]->setGeometry(i == 2 ? countdownRect(60, 60, 1350, 540) : countdownRect(1980, 60, 1350, 540));
        lblTeamName[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        lblTeamName[i]->setFont(makeFont("Arial", 12.75, true));
    }
    for (int i = 0; i < 2; ++i) {
        picTeamIcon[i] = new QLabel(this);
        picTeamIcon[i]->setObjectName(QStringLiteral("picTeamIcon%1").arg(i));
        picTeamIcon[i]->setGeometry(i == 0 ? countdownRect(495, 60, 480, 510) : countdownRect(2430, 60, 480, 510));
        setColours(picTeamIcon[i], Qt::black, Qt::white);
        picTeamIcon[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A name or nickname too long for the box is cut short with "...", whole in the tool tip.
        lblTeamName[i] = new platform::PlainLabel(this);
        lblTeamName[i]->setObjectName(QStringLiteral("lblTeamName%1").arg(i));
        lblTeamName[i]->setGeometry(i == 0 ? countdownRect(45, 615, 1365, 345) : countdownRect(1980, 615, 1365, 345));
        lblTeamName[i]->setAlignment(Qt::AlignCenter);
        lblTeamName[i]->setFont(makeFont("Small Fonts", 6.75));
        // Plain text keeps a name that contains markup characters from being laid out as rich
        // text.
        lblTeamName[i]->setTextFormat(Qt::PlainText);
        setColours(lblTeamName[i], Qt::white, Qt::black);
    }
    lblOperator = new QLabel(this);
    lblOperator->setObjectName(QStringLiteral("lblOperator"));
    lblOperator->setGeometry(countdownRect(1455, 300, 480, 360));
    lblOperator->setAlignment(Qt::AlignCenter);
    lblOperator->setFont(makeFont("Arial", 15.75, true));
    platform::fitLabelHeight(lblOperator);
    lblOperator->setToolTip(QStringLiteral("Game Location Indicator"));
    const int infoTop[3] = {1000, 1230, 1440};
    for (int i = 0; i < 3; ++i) {
        lblGameInfo[i] = new platform::PlainLabel(this);
        lblGameInfo[i]->setObjectName(QStringLiteral("lblGameInfo%1").arg(i));
        // Centred across the whole window, within it.
        lblGameInfo[i]->setGeometry(countdownRect(0, infoTop[i], 3390, 230));
        lblGameInfo[i]->setAlignment(Qt::AlignCenter);
        lblGameInfo[i]->setFont(infoFont(i));
        lblGameInfo[i]->setTextFormat(Qt::PlainText);
    }
    // The text labels hold a line of the face the desktop gives for their fonts; the team names hold their two
    // (the name and the nickname), which come later, with the game: a face of a taller line than the box was
    // measured for (Noto Sans) would otherwise cut them.
    for (int side = 0; side < 2; ++side)
        lblTeamName[side]->setText(QStringLiteral("\n"));
    for (QLabel *l : {lblTeamName[0], lblTeamName[1], lblTeamName[2], lblTeamName[3], lblOperator, lblGameInfo[0],
                      lblGameInfo[1], lblGameInfo[2]})
        platform::holdFontLine(l);
    for (int side = 0; side < 2; ++side)
        lblTeamName[side]->clear();
    // The black backing for the captions and the digit strip, created before both so that it stays
    // behind them.
    auto *lblBG = new QLabel(this);
    lblBG->setGeometry(countdownRect(45, 1710, 3300, 600));
    lblBG->setFrameShape(QFrame::Panel);
    lblBG->setFrameShadow(QFrame::Sunken);
    setColours(lblBG, Qt::white, Qt::black);
    const char *parts[4] = {"Days", "Hours", "Minutes", "Seconds"};
    const int partLeft[4] = {45, 915, 1800, 2640};
    for (int i = 0; i < 4; ++i) {
        lblDatePart[i] = new QLabel(QLatin1String(parts[i]), this);
        lblDatePart[i]->setGeometry(countdownRect(partLeft[i], 1745, 705, 220));
        lblDatePart[i]->setAlignment(Qt::AlignCenter);
        setColours(lblDatePart[i], Qt::white, Qt::black);
    }
    picDigits = new QLabel(this);
    picDigits->setObjectName(QStringLiteral("picDigits"));
    picDigits->setGeometry(countdownRect(45, 1965, 3300, 350));
    setColours(picDigits, Qt::white, Qt::black);
    cmdButton[0] = new QPushButton(QStringLiteral("Select &Game..."), this);
    cmdButton[0]->setGeometry(countdownRect(45, 2430, 1365, 315));
    cmdButton[0]->setToolTip(QStringLiteral("Select Game Kickoff to Be Monitored"));
    cmdButton[1] = new QPushButton(QStringLiteral("&Close"), this);
    cmdButton[1]->setGeometry(countdownRect(1980, 2430, 1365, 315));
    cmdButton[1]->setToolTip(QStringLiteral("Close Window"));
    // The index is captured by value because the handlers run long after the loop variable is
    // gone. Index 0 opens the game selection and 1 closes; eventFilter and reject pass the same
    // numbers.
    for (int i = 0; i < 2; ++i) {
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        platform::connectHandler(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    // A double-click on a team or the operator opens the selection.
    for (QLabel *l : {picTeamIcon[0], picTeamIcon[1], lblTeamName[0], lblTeamName[1], lblTeamName[2],
                      lblTeamName[3], lblOperator})
        l->installEventFilter(this);
}

// Takes double-clicks only from labels that are direct children of this window, and only while the
// selection panel is hidden. Those are consumed by returning true; everything else goes on to the
// base class.
bool frmCountdown::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QLabel *>(watched) &&
            watched->parent() == this && !picSelectTeams->isVisible()) {
            cmdButton_Click(0);
            return true;
        }
        return ListWindow::eventFilter(watched, event);
    });
}

void frmCountdown::Load_Window()
{
    // The flash rate follows the system's cursor blink. That time is zero or less where blinking
    // is turned off, and a zero interval would fire on every pass of the event loop, hence the
    // floor of 100 ms.
    timFlashWindow->setInterval(std::max(100, QApplication::cursorFlashTime()));
    imlDigits = std::make_unique<platform::ImageList>();
    // drawCells draws nothing unless the list holds at least these 39 pictures, so the two numbers
    // belong together.
    c::Load_ImageList_Strip(imlDigits.get(), QStringLiteral("countdwn.dll"), 39);
    // Team 1 is saved by id and its name looked up, while team 2 is saved by name and its id
    // looked up. The query in Load_Countdown_Game takes the same mix of id and name.
    skipFailedRead([&] {
        m_Team1ID = c::settingNumber(c::Read_Setting(kCountdownSection, QStringLiteral("CountdownTeam1ID")));
        m_Team1Name = c::Get_School_Name(m_Team1ID);
    });
    m_Team2Name = c::Read_Setting(kCountdownSection, QStringLiteral("CountdownTeam2Name"));
    // Depends on the name read just above, so it cannot move before it.
    skipFailedRead([&] { m_Team2ID = c::Get_School_ID(m_Team2Name); });
    // Meetings count from 1; a saved 0 or negative number becomes 1.
    m_MeetingNumber =
        std::max(1, c::settingNumber(c::Read_Setting(kCountdownSection, QStringLiteral("CountdownMatchupNumber"))));
    // Stays 1 until Save_Settings writes 0.
    c::Write_Setting(kCountdownSection, QStringLiteral("CountdownAtStartup"), 1);
}

void frmCountdown::Fill_Lists() { Refresh_Countdown(); }

// Begins by resetting to the state of no game, with the timer stopped. m_HasGame turns true only
// as the last field is in place, so leaving early at any point keeps the window in that state.
void frmCountdown::Load_Countdown_Game()
{
    m_HasGame = false;
    m_KickoffUTC = QDateTime();
    m_KickoffET = QDateTime();
    m_Location = QStringLiteral("No Scheduled Matchup This Season");
    m_TV.clear();
    timTickTock->stop();
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_KICKOFF_COUNTDOWN_DATA_CURRENT_YEAR"));
        q.setParameter(QStringLiteral("Team1ID"), m_Team1ID);
        q.setParameter(QStringLiteral("Team2Name"), m_Team2Name);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        // Returns from the lambda only; the members keep the values of no game set above.
        if (rs.eof())
            return;
        // A saved meeting past the pair's games means their last game.
        const int row = std::clamp(m_MeetingNumber, 1, std::max(1, rs.recordCount())) - 1;
        // For a saved meeting of 3 and a count of 2, row is clamp(3, 1, 2) - 1 = 1, so one step
        // forward lands on the second game. The inner max keeps the clamp's upper bound from
        // falling below its lower one when the count is 0.
        for (int i = 0; i < row && !rs.eof(); ++i)
            rs.moveNext();
        // The countdown runs on the UTC value alone; the ET value is used only when the date and
        // time are put into words.
        m_KickoffUTC = rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime();
        m_KickoffET = rs.value(QStringLiteral("Date & Time (ET)")).toDateTime();
        // H, A and N are seen from team 1: H means team 1 is at home. Upper-casing lets a
        // lower-case code match the comparisons below.
        m_Where = rs.value(QStringLiteral("Where")).toString().toUpper();
        // A named site wins over the home team's city. Without one, H gives team 1's city, A gives
        // team 2's, and any other code leaves the location empty.
        if (!rs.isNull(QStringLiteral("site")))
            m_Location = rs.value(QStringLiteral("site")).toString();
        else if (m_Where == QLatin1String("H"))
            m_Location = c::Get_School_City_State(m_Team1ID);
        else if (m_Where == QLatin1String("A"))
            m_Location = c::Get_School_City_State(c::Get_School_ID(m_Team2Name));
        else
            m_Location.clear();
        // A "Z" in either case counts as no network, so Refresh_Countdown leaves out the part
        // after the dash.
        const QString tv = rs.value(QStringLiteral("TV")).toString();
        m_TV = tv.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0 ? QString() : tv;

        const bool lowerLeft = m_Team1ID < m_Team2ID; // neutral site: the lower id on the left
        // A null here means there is no score, so both boxes are emptied of whatever the previous
        // game put there.
        if (rs.isNull(QStringLiteral("we"))) {
            lblTeamName[2]->clear();
            lblTeamName[3]->clear();
        } else {
            const QString we = platform::oneLine(rs.value(QStringLiteral("we")).toString());
            const QString they = platform::oneLine(rs.value(QStringLiteral("they")).toString());
            // Starts with team 1's score on the right, which suits H, and swaps for A or for N
            // with the lower id. This has to agree with m_Team2Left below, or scores would stand
            // over the wrong team. With ids 12 and 40 at a neutral site, lowerLeft is true, the
            // scores swap and m_Team2Left is false: team 1 is on the left in both.
            QString left = they, right = we;
            if (m_Where == QLatin1String("A") || (m_Where == QLatin1String("N") && lowerLeft))
                std::swap(left, right);
            right += QLatin1Char(' ');
            left += QLatin1Char(' ');
            // Overtimes go on a second line under the right-hand score only: 2 adds "2ot" and 0
            // adds nothing.
            const int ot = rs.value(QStringLiteral("ot")).toInt();
            if (ot != 0)
                right += QLatin1Char('\n') + QString::number(ot) + QStringLiteral("ot");
            lblTeamName[2]->setText(left);
            lblTeamName[3]->setText(right);
        }
        // The home team always stands on the right, so team 2 is on the left when team 1 is at
        // home. At a neutral site the lower id is on the left and the operator reads "vs.".
        if (m_Where == QLatin1String("H")) {
            lblOperator->setText(QStringLiteral("at"));
            m_Team2Left = true;
        } else if (m_Where == QLatin1String("N")) {
            lblOperator->setText(QStringLiteral("vs."));
            m_Team2Left = !lowerLeft;
        } else {
            lblOperator->setText(QStringLiteral("at"));
            m_Team2Left = false;
        }
        // Set after all the reads above, so the timer never starts on a half-read game.
        m_HasGame = true;
        timTickTock->start();
    });
}

// The look-up has to come first, since everything below reads the members it sets.
void frmCountdown::Refresh_Countdown()
{
    Load_Countdown_Game();
    // The idle face stands until the first tick, a second after the timer starts, replaces it.
    m_Cells.fill(m_HasGame ? kIdleFaceGame : kIdleFaceNoGame);
    drawCells(m_Cells);
    // Side 0 is the left. Both calls test the same flag with the teams reversed, so each team
    // appears exactly once.
    showSide(0, m_Team2Left ? m_Team2ID : m_Team1ID, m_Team2Left ? m_Team2Name : m_Team1Name);
    showSide(1, m_Team2Left ? m_Team1ID : m_Team2ID, m_Team2Left ? m_Team1Name : m_Team2Name);
    lblGameInfo[0]->setText(m_Location);
    fitInfoLine(lblGameInfo[0], 0);
    lblGameInfo[0]->setToolTip(m_Location.isEmpty() ? QString() : QStringLiteral("Game Location Info"));
    if (!m_HasGame) {
        lblGameInfo[1]->clear();
        lblGameInfo[2]->clear();
        for (QLabel *l : lblDatePart)
            l->setEnabled(false);
        return;
    }
    const c::Kickoff kickoff = c::Get_Kickoff(m_KickoffUTC, m_KickoffET);
    const QDateTime &shown = kickoff.shown;
    lblGameInfo[1]->setText(c::usEnglish().toString(shown, QStringLiteral("dddd, MMMM d, yyyy")));
    lblGameInfo[1]->setToolTip(QStringLiteral("Game Date Info"));
    // A kick-off still to be announced has no clock time, so its zone is left out too; a network
    // is still added after it.
    QString text = kickoff.tba ? QStringLiteral("Game Time TBA")
                               : c::kickoffTimeText(kickoff) + QStringLiteral("  (") +
                                     c::Get_Time_Zone_Name(-1, -1, 0) + QLatin1Char(')');
    if (!m_TV.isEmpty()) {
        text += QStringLiteral("  -  ") + m_TV;
        lblGameInfo[2]->setToolTip(QStringLiteral("Game Time & TV Broadcast Info"));
    } else {
        lblGameInfo[2]->setToolTip(QStringLiteral("Game Time Info"));
    }
    lblGameInfo[2]->setText(text);
    // Runs after both texts are set because fitInfoLine measures what the label holds.
    for (int i : {1, 2})
        fitInfoLine(lblGameInfo[i], i);
    for (QLabel *l : lblDatePart)
        l->setEnabled(true);
}

// Fills one side, 0 for left and 1 for right, with the icon, name, nickname, tool tips and colours
// of a team. It knows nothing of home or away; Refresh_Countdown has already decided who goes
// where.
void frmCountdown::showSide(int side, int teamId, const QString &name)
{
    QPixmap icon(picTeamIcon[side]->size());
    icon.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied while a painter is still active on it.
        QPainter p(&icon);
        // Picture 120 is what gets drawn if the look-up does not supply a number.
        int number = 120;
        skipFailedRead([&] { number = c::Get_Icon_Number(teamId); });
        c::mainImageLists().imlTeamIcons.draw(p, number, 0, 0);
    }
    picTeamIcon[side]->setPixmap(icon);
    QString nickname;
    // An id of 0 stands for no team here and gets an empty nickname without a look-up.
    skipFailedRead([&] { nickname = teamId != 0 ? c::Get_Nickname(teamId) : QString(); });
    // The name on one line and the nickname on the other.
    const QString text = platform::oneLine(name) + QLatin1Char('\n') + platform::oneLine(nickname);
    lblTeamName[side]->setText(text);
    QString tip = text;
    // Tool tips show their text as typed, ampersands and all.
    tip.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The score label of the same side is at side + 2, so 0 goes with 2 and 1 with 3.
    for (QLabel *l : {picTeamIcon[side], lblTeamName[side], lblTeamName[side + 2]})
        l->setToolTip(tip);

    // White on black remains when the team has no row in the query.
    QColor fore = Qt::white, back = Qt::black;
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM'S_NAME_AND_COLORS"));
        q.setParameter(QStringLiteral("ID"), teamId);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        if (rs.eof())
            return;
        // Below 16 bits of colour the row's palette numbers are used, turned into colours by
        // paletteColor; from 16 up the full colour values are taken directly.
        if (c::g_ColorDepth < 16) {
            fore = platform::colorFromValue(c::paletteColor(rs.value(QStringLiteral("8-Bit Color 1")).toInt()));
            back = platform::colorFromValue(c::paletteColor(rs.value(QStringLiteral("8-Bit Color 2")).toInt()));
        } else {
            fore = platform::colorFromValue(static_cast<qint32>(rs.value(QStringLiteral("Color 1")).toLongLong()));
            back = platform::colorFromValue(static_cast<qint32>(rs.value(QStringLiteral("Color 2")).toLongLong()));
        }
    });
    setColours(lblTeamName[side], fore, back);
    if (auto *border = findChild<QLabel *>(QStringLiteral("linIconBorder%1").arg(side))) {
        QPalette p = border->palette();
        // A plain box frame is drawn in the WindowText colour, so this is what colours the border,
        // matching the background of the name below it.
        p.setColor(QPalette::WindowText, back);
        border->setPalette(p);
    }
}

// Paints nine pictures side by side on a fresh strip, each cell being an index into imlDigits. The
// places in kDigitLeft fall into groups of three, two, two and two, under Days, Hours, Minutes and
// Seconds.
void frmCountdown::drawCells(const std::array<int, 9> &cells)
{
    QPixmap strip(picDigits->size());
    strip.fill(Qt::black);
    // Without a full set of pictures the strip simply stays black.
    if (imlDigits && imlDigits->count() >= 39) {
        QPainter p(&strip);
        for (int i = 0; i < 9; ++i)
            imlDigits->draw(p, cells[size_t(i)], platform::twipsToPixelsX(kDigitLeft[i]), 0);
    }
    picDigits->setPixmap(strip);
}

void frmCountdown::timTickTock_Timer()
{
    if (m_HasGame && m_KickoffUTC.isValid()) {
        // The stored UTC kick-off against the UTC clock: zero at the real kick-off in any zone.
        const qint64 toKickoff = c::presentInstant().secsTo(m_KickoffUTC);
        const CountdownFace face = countdownFace(toKickoff);
        platform::setWindowTitleText(this, countdownCaption(face.phase));
        if (face.phase == CountdownPhase::KickOff) {
            for (int i = 0; i < 3; ++i)
                c::Play_Sound(8, 0);
            // Starts the flashing again if the user is in another window; changeEvent stops it
            // once this one is activated.
            if (!isActiveWindow())
                timFlashWindow->start();
            // Same left and right order as on screen, so the spoken line fits the operator between
            // them: "at" is followed by the home team.
            const QString left = m_Team2Left ? m_Team2Name : m_Team1Name;
            const QString right = m_Team2Left ? m_Team1Name : m_Team2Name;
            c::Speak_Text(QStringLiteral("Now kicking off, ") + left + QLatin1Char(' ') + lblOperator->text() +
                          QLatin1Char(' ') + right);
        }
        m_Cells = face.cells;
        drawCells(m_Cells);
    }
    // Stands outside the test above, so it runs at every tick, even when the kick-off is not
    // valid.
    if (platform::mousePointer() == platform::MousePointer::Hourglass)
        platform::setMousePointer(platform::MousePointer::Default);
}

void frmCountdown::changeEvent(QEvent *event)
{
    // This event arrives both on gaining and on losing activation; the second test lets only the
    // gain stop the flashing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        timFlashWindow->stop();
    ListWindow::changeEvent(event);
}

void frmCountdown::reject()
{
    // Esc: Close, or Cancel on the selection panel.
    cmdButton_Click(1);
}

void frmCountdown::Save_Settings()
{
    c::g_CountdownAtStartup = 0;
    // The reminder appears only while its setting is "1", and writing 0 afterwards keeps it from
    // showing at the next close.
    if (c::Read_Setting(QStringLiteral("Alerts"), QStringLiteral("AccessReminderCountdown")) == QLatin1String("1")) {
        platform::MessageBox::show(QStringLiteral("To view the Kickoff Countdown screen again simply select View / "
                                                  "Kickoff Countdown from the main menu."),
                                   platform::MessageBox::Information);
        c::Write_Setting(QStringLiteral("Alerts"), QStringLiteral("AccessReminderCountdown"), 0);
    }
    c::Write_Setting(kCountdownSection, QStringLiteral("CountdownAtStartup"), 0);
    // Team 1 goes out by id and team 2 by name, the form in which Load_Window reads them back.
    c::Write_Setting(kCountdownSection, QStringLiteral("CountdownTeam1ID"), m_Team1ID);
    c::Write_Setting(kCountdownSection, QStringLiteral("CountdownTeam2Name"), m_Team2Name);
}

} // namespace vtx::schedules
