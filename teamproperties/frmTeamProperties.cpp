#include "teamproperties/frmTeamProperties.h"

#include "frames/ReadScope.h"
#include "teamproperties/TeamDatafiles.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MeasuredCombo.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "teamproperties/PaneReads.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace vtx::teamproperties {

namespace c = core;
namespace db = platform::db;
using platform::MessageBox;
using platform::MousePointer;
using platform::setMousePointer;

namespace {

// Calls back on each resize of the part it watches.
class OnResize : public QObject {
public:
    OnResize(QWidget *part, std::function<void()> resized) : QObject(part), m_resized(std::move(resized))
    {
        part->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_resized();
        return false;
    }

private:
    std::function<void()> m_resized;
};

// Two leading and three trailing blanks, as the tabs have always shown them.
const char *const kTabCaptions[frmTeamProperties::kPaneCount] = {
    "  Schedule and Results   ", "  Team Info   ",          "  Roster   ",           "  Statistics   ", "  History   ",
    "  School Info   ",          "  Contacts and Radio   ", "  Future Schedules   ", "  User Notes   "};

constexpr int kIconTeam = 205;
constexpr int kIconOpponent = 211;
constexpr int kNoConference = 120;
constexpr int kHeaderWidthTwips = 13880;
constexpr int kWindowWidthTwips = 15240;
// The tabs whose panes keep their height, sheets of labels, frames and buttons with room kept for what
// their fill brings; the other tabs' lists give way to the window's room.
constexpr int kSheetTabs[] = {1, 4, 5, 6};

// The tallest sheet's height, measured by the first window of a run in the font it was measured in.
struct PaneRoom {
    QString font;
    int height = 0;
};
PaneRoom &measuredPaneRoom()
{
    static PaneRoom room;
    return room;
}

QColor teamColour(const db::Recordset &rs, const char *rgbField, const char *paletteField)
{
    if (c::g_ColorDepth < 16)
        return platform::colorFromValue(c::paletteColor(rs.value(QLatin1String(paletteField)).toInt()));
    return platform::colorFromValue(static_cast<qint32>(rs.value(QLatin1String(rgbField)).toLongLong()));
}

void setLabelColours(QLabel *label, const QColor &fore, const QColor &back)
{
    QPalette p = label->palette();
    if (fore.isValid())
        p.setColor(QPalette::WindowText, fore);
    if (back.isValid()) {
        p.setColor(QPalette::Window, back);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
}

} // namespace

frmTeamProperties::frmTeamProperties(QWidget *parent) : ListFrame(QStringLiteral("frmTeamProperties"), parent)
{
    // Every way of closing plays the Close button's sound, the close box too.
    m_CloseBoxSound = true;
    buildControls();
}

frmTeamProperties::~frmTeamProperties() = default;

void frmTeamProperties::buildControls()
{
    auto *main = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("picHeader"));
    header->setMinimumHeight(platform::twipsToPixelsY(700));
    header->setMinimumWidth(platform::twipsToPixelsX(kHeaderWidthTwips) / 2);
    for (int i = 0; i < 2; ++i) {
        // Name and nickname of any length: cut short with "..." where the header ends, whole in the tool tip.
        lblTeamName[i] = new platform::PlainLabel(header);
        lblTeamName[i]->setObjectName(QStringLiteral("lblTeamName%1").arg(i));
        lblTeamName[i]->setTextFormat(Qt::PlainText);
        QFont f = lblTeamName[i]->font();
        f.setPointSize(f.pointSize() + 6);
        f.setBold(i == 0);
        lblTeamName[i]->setFont(f);
    }
    lblTeamCurrentRecord = new QLabel(header);
    lblTeamCurrentRecord->setObjectName(QStringLiteral("lblTeamCurrentRecord"));
    QFont recordFont = lblTeamCurrentRecord->font();
    recordFont.setPointSize(recordFont.pointSize() + 2);
    recordFont.setBold(true);
    lblTeamCurrentRecord->setFont(recordFont);
    top->addWidget(header, 1);
    new OnResize(header, [this] { placeHeaderNames(); });

    // A switch of team closes the window and opens a new one with the same names: their size is measured
    // once a run.
    cbxReload = new platform::MeasuredCombo(this);
    cbxReload->setObjectName(QStringLiteral("cbxReload"));
    cbxReload->setMaxVisibleItems(20);
    top->addWidget(cbxReload, 0, Qt::AlignTop);
    tbrTeamClose = new platform::ToolBar(this);
    tbrTeamClose->setObjectName(QStringLiteral("tbrTeamClose"));
    top->addWidget(tbrTeamClose, 0, Qt::AlignTop);
    main->addLayout(top);

    tabProperties = new QTabBar(this);
    tabProperties->setObjectName(QStringLiteral("tabProperties"));
    tabProperties->setExpanding(false);
    // All nine tabs stay in sight; the window is as wide as they need.
    tabProperties->setUsesScrollButtons(false);
    tabProperties->setFocusPolicy(Qt::TabFocus);
    for (const char *caption : kTabCaptions)
        tabProperties->addTab(QLatin1String(caption));
    main->addWidget(tabProperties);

    auto *panes = new QGridLayout;
    for (int n = 0; n < kPaneCount; ++n) {
        picPane[n] = new QWidget(this);
        picPane[n]->setObjectName(QStringLiteral("picPane%1").arg(n));
        picPane[n]->hide();
        picPane[n]->setEnabled(false);
        panes->addWidget(picPane[n], 0, 0);
    }
    main->addLayout(panes, 1);
    // As wide as a 1024-pixel screen allows, so that the schedule's opponents with their notes fit.
    resize(std::max(platform::twipsToPixelsX(kWindowWidthTwips), main->sizeHint().width()),
           platform::twipsToPixelsY(9600));

    timFillRest = new QTimer(this);
    timFillRest->setInterval(100);
    timFillRest->setSingleShot(true);
    platform::connectHandler(timFillRest, &QTimer::timeout, this, [this] { timFillRest_Timer(); });

    platform::connectHandler(tabProperties, &QTabBar::currentChanged, this, [this] { tabProperties_Click(); });
    platform::connectHandler(cbxReload, &QComboBox::currentIndexChanged, this, [this] { cbxReload_Click(); });
    connect(tbrTeamClose, &platform::ToolBar::buttonClick, this, [this] {
        c::Play_Sound(9, 0);
        setMousePointer(MousePointer::Hourglass);
        closeWindow();
    });
    // The window previews keys: Ctrl+Tab steps through the tabs wherever the focus is.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    platform::connectHandler(next, &QShortcut::activated, this, [this] { c::Select_Next_Tab(tabProperties); });
    for (auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), this);
        platform::connectHandler(previous, &QShortcut::activated, this,
                                 [this] { c::Select_Previous_Tab(tabProperties); });
    }
}

void frmTeamProperties::Form_Load()
{
    // The header's and the first tab's failed reads are said once, when the load is over.
    frames::ReadScope reads(this);
    m_Ready = 0;
    TabsReady = 0;
    skipFailedRead(
        [&] { AllowBoxScores = c::settingNumber(c::Read_Datafile_Registry(QStringLiteral("ALLOWBOXSCORES"))); });
    c::Stop_Popup_Timer();

    const bool isCurrentTeam = c::g_PropertiesTeamID == c::g_CurrentTeamID;
    m_Word = isCurrentTeam ? QStringLiteral("Team") : QStringLiteral("Opponent");
    setWindowIcon(c::Load_Res_Icon(isCurrentTeam ? kIconTeam : kIconOpponent));

    Fill_Team_Combo();
    c::Read_Link_Colors();
    c::Show_Status_Text(QStringLiteral("Loading ") + m_Word + QStringLiteral(" Properties..."));
    c::Show_Progress(10);

    TeamID = c::g_PropertiesTeamID;
    c::Show_Progress(30);
    // The panes' lists: grid lines and sort arrows before any of them is filled.
    initLists();
    // The values the close writes back start as the user left them.
    m_RosterLastFirst =
        std::max(0, c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("RosterLastFirst"))));
    m_DataToolsTypeRoster = std::max(
        0, c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("DataToolsTypeRoster"))));
    m_DoubleClickAction =
        std::max(0, c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("DoubleClickAction"))));
    m_Typewriter = c::g_SoundType == 1 ? 1 : 0;

    Fill_Header();
    c::Show_Progress(40);
    keepTallestPaneRoom();

    int start = 1;
    if (c::Read_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs")) == QLatin1String("1")) {
        const int stored =
            c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab")));
        if (stored >= 1 && stored <= kPaneCount)
            start = stored;
    }
    selectTab(start);

    c::Show_Progress(80);
    c::Show_Progress(100);
    platform::setWindowTitleText(this, m_Word + QStringLiteral(" Properties"));
    c::Window_Position_Restore(this, false);

    if (c::g_LoadTabsOnDemand != 0) {
        setMousePointer(MousePointer::Default);
        TabsReady = 1;
    } else {
        timFillRest->start();
    }
    m_Ready = 1;
    if (c::g_ReloadPropertiesTeamID != 0) {
        // Opened by a team switch: the focus leaves the control that had it, and the browse sound plays.
        focusNextChild();
        c::Play_Sound(4, 0);
    } else {
        c::Play_Sound(10, 0);
    }
}

void frmTeamProperties::keepTallestPaneRoom()
{
    // Every tab has the room of the tallest sheet, so the window opens as tall as it stays whichever tabs
    // are shown. The sheets are the same height for every team: the first window of a run makes them to
    // measure them (and fills them when their tabs are shown); the others take the measure.
    PaneRoom &room = measuredPaneRoom();
    const QString font = this->font().key() + QLatin1Char('/') + QString::number(logicalDpiY());
    if (room.font != font) {
        room = {font, 0};
        // Wrapped texts (a footnote of two lines at the window's width) counted with the lines they take.
        const QMargins edges = layout()->contentsMargins();
        const int paneWidth = width() - edges.left() - edges.right();
        for (int n : kSheetTabs) {
            makePane(n);
            if (const frames::ListPane *pane = m_Panes[size_t(n)]) {
                const QLayout *sheet = pane->layout();
                room.height =
                    std::max({room.height, pane->minimumSizeHint().height(),
                              sheet && sheet->hasHeightForWidth() ? sheet->minimumHeightForWidth(paneWidth) : 0});
            }
        }
    }
    for (QWidget *pane : picPane)
        pane->setMinimumHeight(room.height);
    resize(width(), std::max(height(), minimumSizeHint().height()));
}

void frmTeamProperties::makePane(int n)
{
    if (!m_Panes[size_t(n)])
        if (const frames::PaneFactory make = frames::paneFactory(objectName(), n))
            m_Panes[size_t(n)] = make(this, picPane[size_t(n)]);
}

void frmTeamProperties::Fill_Team_Combo()
{
    QString allow;
    skipFailedRead([&] { allow = c::Read_Datafile_Registry(QStringLiteral("ALLOWTEAMCHANGEONTEAMPROPERTIESSCREEN")); });
    if (allow == QLatin1String("0")) {
        cbxReload->hide();
        return;
    }
    const platform::ImageList &icons = c::mainImageLists().imlTeamIconsTaskBar;
    skipFailedRead([&] { m_IconOf = c::Get_All_Icon_Numbers(); });
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ALL_TEAMS"));
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        int selected = -1, teams = 0;
        for (; !rs.eof(); rs.moveNext(), ++teams) {
            const int id = rs.value(QStringLiteral("ID")).toInt();
            cbxReload->addItem(icons.icon(m_IconOf.value(id, 120)),
                               rs.value(QStringLiteral("Varsitex Full Name")).toString(), id);
            if (selected < 0 && id == c::g_PropertiesTeamID)
                selected = cbxReload->count() - 1;
        }
        cbxReload->setCurrentIndex(selected);
        m_TeamCount = teams;
    });
}

void frmTeamProperties::Fill_Header()
{
    QString nickname;
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM_MAIN_NICKNAME"));
        q.setParameter(QStringLiteral("teamid"), TeamID);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof())
            nickname = rs.value(QStringLiteral("Official Nickname")).toString();
    });
    int conferenceId = 0;
    int ow = 0, ol = 0, cw = 0, cl = 0;
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM'S_NAME_AND_COLORS"));
        q.setParameter(QStringLiteral("ID"), TeamID);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (rs.eof())
            return;
        TeamFullName = rs.value(QStringLiteral("Varsitex Full Name")).toString();
        TeamAbbreviation = rs.value(QStringLiteral("Abbreviated Name")).toString();
        TeamForeColor = teamColour(rs, "Color 1", "8-Bit Color 1");
        TeamBackColor = teamColour(rs, "Color 2", "8-Bit Color 2");
        conferenceId = rs.value(QStringLiteral("Conference ID")).toInt();
        ow = rs.value(QStringLiteral("OW")).toInt();
        ol = rs.value(QStringLiteral("OL")).toInt();
        cw = rs.value(QStringLiteral("cw")).toInt();
        cl = rs.value(QStringLiteral("cl")).toInt();
    });
    for (QLabel *label : lblTeamName)
        setLabelColours(label, TeamForeColor, TeamBackColor);
    setLabelColours(lblTeamCurrentRecord, TeamForeColor, QColor());

    c::Set_ImageList(tbrTeamClose, &c::mainImageLists().imlTeamIcons, 0);
    tbrTeamClose->buttons().clear();
    int icon = 120;
    skipFailedRead([&] { icon = iconNumber(TeamID); });
    tbrTeamClose->buttons()
        .add(QString(), QString(), platform::ButtonStyle::Default, icon)
        .setToolTipText(QStringLiteral("Close Window"));

    // The labels show text as it is, so the name needs no doubled ampersands.
    const QString name =
        TeamFullName == QLatin1String("North Carolina St.") ? QStringLiteral("North Carolina State") : TeamFullName;
    platform::setLineText(lblTeamName[0], QLatin1Char(' ') + name);
    QString second = nickname;
    if (c::g_ShowTeamRankings == 1)
        skipFailedRead(
            [&] { second += c::Get_Team_Ranking(TeamFullName, QStringLiteral("Suffix_Brace_2_Space_Lead")); });
    platform::setLineText(lblTeamName[1], second);
    placeHeaderNames();
    const int height = lblTeamName[0]->height();

    TeamRecordText = QString::number(ow) + QLatin1Char('-') + QString::number(ol);
    if (conferenceId != kNoConference)
        TeamRecordText += QStringLiteral(", ") + QString::number(cw) + QLatin1Char('-') + QString::number(cl);
    lblTeamCurrentRecord->setText(TeamRecordText);
    lblTeamCurrentRecord->adjustSize();
    lblTeamCurrentRecord->move(platform::twipsToPixelsX(60), height + platform::twipsToPixelsY(30));
}

void frmTeamProperties::placeHeaderNames()
{
    const QWidget *header = lblTeamName[0]->parentWidget();
    const int room = std::min(header->width(), platform::twipsToPixelsX(kHeaderWidthTwips));
    const QSize name = lblTeamName[0]->sizeHint();
    // The name takes at most half the header, the nickname the rest.
    const int width0 = std::min(name.width(), room / 2) + platform::twipsToPixelsX(150);
    lblTeamName[0]->setGeometry(0, 0, width0, name.height());
    const int left1 = width0 + platform::twipsToPixelsX(680);
    lblTeamName[1]->setGeometry(left1, 0, std::max(0, room - left1), name.height());
}

int frmTeamProperties::iconNumber(int teamId) const
{
    // The whole team list was read for the combo; a team missing from it has no row, so the blank icon.
    if (teamId == 0 || m_IconOf.isEmpty())
        return c::Get_Icon_Number(teamId);
    return m_IconOf.value(teamId, 120);
}

int frmTeamProperties::teamCount()
{
    if (m_TeamCount < 0)
        m_TeamCount = rankedTeamCount();
    return m_TeamCount;
}

int frmTeamProperties::selectedTab() const
{
    return tabProperties->currentIndex() + 1;
}

void frmTeamProperties::selectTab(int tab)
{
    if (tab < 1 || tab > kPaneCount)
        return;
    if (tabProperties->currentIndex() == tab - 1)
        tabProperties_Click();
    else
        tabProperties->setCurrentIndex(tab - 1);
}

void frmTeamProperties::tabProperties_Click()
{
    const int n = tabProperties->currentIndex();
    if (n < 0 || n >= kPaneCount)
        return;
    if (TabsReady == 1)
        c::Play_Sound(3, TabFilled[n] == -1 ? -1 : 0);
    for (QWidget *pane : picPane) {
        pane->hide();
        pane->setEnabled(false);
    }
    if (TabsReady == 1)
        setMousePointer(MousePointer::Hourglass);
    Fill_Tab(n);
    if (TabsReady == 1)
        setMousePointer(MousePointer::Default);
    picPane[n]->setEnabled(true);
    picPane[n]->show();
    if (TabsReady == 1)
        c::Play_Sound(4, 0);
}

void frmTeamProperties::Fill_Tab(int n)
{
    if (n < 0 || n >= kPaneCount || TabFilled[n] == -1)
        return;
    if (n == 2)
        m_RosterLastFirst = std::max(
            0, c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("RosterLastFirst"))));
    // A pane is made when it is first filled (or measured): a window opened on one tab does not build the
    // other eight.
    makePane(n);
    if (m_Panes[size_t(n)])
        m_Panes[size_t(n)]->fill();
    TabFilled[n] = -1;
}

void frmTeamProperties::timFillRest_Timer()
{
    frames::ReadScope reads(this);
    setMousePointer(MousePointer::ArrowHourglass);
    for (int n = 1; n < kPaneCount; ++n)
        Fill_Tab(n);
    TabsReady = 1;
    timFillRest->stop();
    setMousePointer(MousePointer::Default);
}

void frmTeamProperties::cbxReload_Click()
{
    if (m_Ready != 1 || m_RestoringCombo || cbxReload->currentIndex() < 0)
        return;
    const int id = cbxReload->currentData().toInt();
    if (id == c::g_PropertiesTeamID) {
        c::Play_Sound(4, 0);
        return;
    }
    Reloading = 1;
    c::g_ReloadPropertiesTeamID = id;
    c::Play_Sound(9, 0);
    setMousePointer(MousePointer::Hourglass);
    closeWindow();
}

void frmTeamProperties::Open_Opponent(int opponentId)
{
    if (opponentId == 0) {
        MessageBox::show(QStringLiteral("The Team Properties screen is only available for NCAA Division I FBS teams."),
                         MessageBox::Information);
        return;
    }
    Reloading = 1;
    c::g_ReloadPropertiesTeamID = opponentId;
    setMousePointer(MousePointer::Hourglass);
    closeWindow();
}

void frmTeamProperties::closeWindow()
{
    done(Rejected);
}

bool frmTeamProperties::Form_QueryUnload()
{
    c::g_YearThatWasYear = 0;
    if (NotesChanged == -1) {
        selectTab(kPaneCount);
        const auto answer = MessageBox::show(QStringLiteral("Save changes to User Notes?"), MessageBox::Question,
                                             MessageBox::YesNoCancel);
        // A save that failed keeps the window open on the notes, as Cancel does: nothing is lost.
        const bool kept =
            answer == MessageBox::Cancel || (answer == MessageBox::Yes && m_SaveUserNotes && !m_SaveUserNotes());
        if (kept) {
            // Cancel keeps this team: a switch that started the close is withdrawn.
            if (Reloading == 1) {
                Reloading = 0;
                c::g_ReloadPropertiesTeamID = 0;
                m_RestoringCombo = true;
                const int index = cbxReload->findData(TeamID);
                if (index >= 0)
                    cbxReload->setCurrentIndex(index);
                m_RestoringCombo = false;
            }
            setMousePointer(MousePointer::Default);
            return false;
        }
    }
    hide();
    setMousePointer(MousePointer::Hourglass);

    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), selectedTab());
    // A pane never filled still holds its first values; writing them would replace the user's choices.
    if (TabFilled[2] == -1)
        c::Write_Setting(QStringLiteral("Options"), QStringLiteral("RosterLastFirst"), m_RosterLastFirst);
    if (TabFilled[2] == -1 || TabFilled[3] == -1)
        c::Write_Setting(QStringLiteral("Options"), QStringLiteral("DataToolsTypeRoster"), m_DataToolsTypeRoster);
    if (TabFilled[0] == -1)
        c::Write_Setting(QStringLiteral("Options"), QStringLiteral("DoubleClickAction"), m_DoubleClickAction);
    c::Window_Position_Save(this);
    return true;
}

void frmTeamProperties::Form_Unload()
{
    c::Play_Sound(Reloading == 1 ? 3 : 11, 0);
    unhookYearBox();
    for (int i = 0; i < 2; ++i)
        c::mainWindow().setMenuItemEnabled(QStringLiteral("mnuDataSubHallofFameSub"), i, true);
    if (TabFilled[8] == -1) {
        c::g_SoundType = m_Typewriter == 1 ? 1 : 0;
        c::Write_Setting(QStringLiteral("Sound"), QStringLiteral("Type"), c::g_SoundType);
    }
    timFillRest->stop();
    setMousePointer(MousePointer::Default);
    if (Reloading == 1) {
        c::mainWindow().setReloadTimerEnabled(true);
    } else {
        c::g_ReloadPropertiesTeamID = 0;
        c::mainWindow().setReloadTimerEnabled(false);
    }
}

} // namespace vtx::teamproperties
