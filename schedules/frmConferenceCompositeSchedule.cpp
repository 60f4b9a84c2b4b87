/*
 * Shows a season as a grid with a row for each week and a column for each team of one conference
 * or division. Fill_Grid rebuilds it in a fixed order, since later steps read what earlier ones
 * store: week bounds in the row data, team ids in the column data, and a tip with the game's teams
 * and date in the cell data. selectCell unpacks a cell into core's g_Matchup globals, on which the
 * game buttons and the double click rely. Load_Window has to set colours, flags and conference
 * before the first fill.
 */
#include "schedules/frmConferenceCompositeSchedule.h"

#include "schedules/CompositeCells.h"

#include "core/Datafiles.h"
#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PictureStrip.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

namespace vtx::schedules {

namespace c = core;
namespace db = platform::db;
using platform::MousePointer;
using platform::setMousePointer;

namespace {

// Doubles as the mark of an open date: selectCell and vsfMain_DblClick compare the cell's text
// with it.
const QString kDash = QStringLiteral("\u2014");
// Stored alone as an open date's cell data. With no '|' in it, the whole string is the tip and
// selectCell finds no opponent or date.
const QString kBye = QStringLiteral("No Game  (Bye)");

// Team column width and the week column's extra width by the number of teams (twips).
struct ColumnWidths {
    int team = 0;
    int weekExtra = 0;
};
std::optional<ColumnWidths> columnWidths(int teams)
{
    // The team columns together come to about 13,300 twips whatever the count: 4 x 3330 = 13320
    // and 12 x 1107 = 13284. From 13 teams on the width stays at 1027.
    switch (teams) {
    case 3:
        return ColumnWidths{4440, 0};
    case 4:
        return ColumnWidths{3330, 0};
    case 6:
        return ColumnWidths{2215, 0};
    case 7:
        return ColumnWidths{1897, 100};
    case 8:
        return ColumnWidths{1660, 0};
    case 9:
        return ColumnWidths{1477, 90};
    case 10:
        return ColumnWidths{1327, 120};
    case 11:
        return ColumnWidths{1207, 120};
    case 12:
        return ColumnWidths{1107, 0};
    default:
        break;
    }
    if (teams >= 13)
        return ColumnWidths{1027, 60};
    // For a count without an entry the caller sets no team width and keeps the m_WeekExtra it had.
    return std::nullopt;
}

// A colour of the settings (RGB or a desktop colour) as drawn.
QColor drawn(qint32 value)
{
    return platform::colorFromValue(value);
}

// The text colour on a shaded open date: the shade's inverse.
QColor inverse(qint32 value)
{
    const QColor shade = drawn(value);
    // A shade of 200, 220, 255 gives text of 55, 35, 0.
    return QColor(255 - shade.red(), 255 - shade.green(), 255 - shade.blue());
}

// The order is shared: m_Flags follows these keys, and a flag f above 0 governs colour box f - 1
// in picShadeColor, cmdProxy and m_Colors. The check box lists in the constructor and in
// Load_Window must keep it too.
const char *const kFlagKeys[4] = {"ShowWLT", "AlternateRowShading", "ShadeConferenceGames", "ShadeOpenDates"};
const char *const kColorKeys[3] = {"AlternateRowShadeColor", "ShadeConferenceGamesColor", "ShadeOpenDatesColor"};

// A time as the datafile compares it: its date and clock digits, whatever zone the value carries.
std::pair<QDate, QTime> compositeClock(const QDateTime &t)
{
    // QDateTime's own comparison goes by the instant, so equal digits in different zones would
    // differ. The pair compares the date first, then the clock.
    return {t.date(), t.time()};
}

} // namespace

frmConferenceCompositeSchedule::frmConferenceCompositeSchedule()
    : ListWindow(QStringLiteral("frmConferenceCompositeSchedule"))
{
    m_IconID = 217;
    vsfMain = addGrid(
        QStringLiteral("vsfMain"), [this] { Fill_Grid(); }, [this] { vsfMain_DblClick(); });
    vsfMain->setFixedRows(1);
    vsfMain->setFixedCols(1);
    vsfMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both are watched because mouse moves arrive at the viewport and the focus at the grid
    // itself.
    vsfMain->installEventFilter(this);
    vsfMain->viewport()->installEventFilter(this);
    // Keys act when let go, in the grid where they were pressed: Enter opens the game, any other takes the cell.
    connect(vsfMain, &platform::GridView::keyUp, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            activateGrid(vsfMain);
        else
            selectCell();
    });
    body()->addWidget(vsfMain);

    timTooltip = new QTimer(this);
    // Takes the tip away six seconds after the pointer last reached a new cell; mouseMoved
    // restarts the count.
    timTooltip->setInterval(6000);
    platform::connectHandler(timTooltip, &QTimer::timeout, this, [this] {
        vsfMain->setToolTip(QString());
        timTooltip->stop();
    });

    auto *picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    auto *grid = new QGridLayout(picContainer);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *lblConference = new QLabel(QStringLiteral("Con&ference:"), picContainer);
    chkShowWLT = new QCheckBox(
        QStringLiteral("Show &results (W-L-T) background icon and score tooltips for completed games"), picContainer);
    cbxConference = new frames::ConferencePicker(picContainer);
    cbxConference->setObjectName(QStringLiteral("cbxConference"));
    cbxConference->setToolTip(QStringLiteral("Select Conference"));
    lblConference->setBuddy(cbxConference);
    auto *conferenceRow = new QHBoxLayout;
    conferenceRow->addWidget(lblConference);
    conferenceRow->addWidget(cbxConference);
    conferenceRow->addSpacing(16);
    grid->addLayout(conferenceRow, 0, 0);

    chkRowShading = new QCheckBox(QStringLiteral("Shade &alternate rows:"), picContainer);
    chkRowShading->setToolTip(QStringLiteral("Shade Alternate Rows in Color at Right"));
    chkShadeConferenceGames = new QCheckBox(QStringLiteral("&Shade conference games:"), picContainer);
    chkShadeOpenDates = new QCheckBox(QStringLiteral("Shade &open dates:"), picContainer);
    chkShadeOpenDates->setToolTip(QStringLiteral("Shade Open Dates in Color at Right"));
    // Same order as the colour boxes and m_Colors: alternate rows, conference games, open dates.
    const std::array<QCheckBox *, 3> shadeChecks{chkRowShading, chkShadeConferenceGames, chkShadeOpenDates};
    // The middle tips stay blank here because Fill_Grid words them for a conference or a division.
    const char *const boxTips[3] = {"Alternate Row Shade Color", "", "Open Dates Shade Color"};
    const char *const proxyTips[3] = {"Change Alternate Row Shade Color", "", "Change Open Dates Shade Color"};
    auto *shadeRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto *box = new QLabel(picContainer);
        box->setObjectName(QStringLiteral("picShadeColor%1").arg(i));
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setFixedSize(platform::twipsToPixelsX(375), platform::twipsToPixelsY(255));
        box->setAutoFillBackground(true);
        box->setToolTip(QString::fromLatin1(boxTips[i]));
        // Lets eventFilter open the colour choice on a double click on the box.
        box->installEventFilter(this);
        picShadeColor[size_t(i)] = box;
        auto *proxy = new QPushButton(QStringLiteral("..."), picContainer);
        proxy->setObjectName(QStringLiteral("cmdProxy%1").arg(i));
        proxy->setFixedWidth(platform::twipsToPixelsX(330));
        proxy->setToolTip(QString::fromLatin1(proxyTips[i]));
        cmdProxy[size_t(i)] = proxy;
        platform::connectHandler(proxy, &QPushButton::clicked, this, [this, i] { chooseColor(i); });
        shadeRow->addWidget(shadeChecks[size_t(i)]);
        shadeRow->addWidget(box);
        shadeRow->addWidget(proxy);
        shadeRow->addSpacing(10);
    }
    // A sample of the open-date dash inside the third box; paintShadeBox gives it the inverse of
    // the shade, as fillCells does in the grid.
    lblDash = new QLabel(kDash, picShadeColor[2]);
    lblDash->setAlignment(Qt::AlignCenter);
    lblDash->setGeometry(picShadeColor[2]->rect());
    lblDash->setToolTip(QStringLiteral("Open Dates Shade Color"));
    shadeRow->addStretch(1);
    grid->addLayout(shadeRow, 1, 0);
    conferenceRow->addWidget(chkShowWLT);
    conferenceRow->addStretch(1);
    auto *notes = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto *note = new QLabel(picContainer);
        note->setObjectName(QStringLiteral("lblFootnote%1").arg(i));
        lblFootnote[size_t(i)] = note;
        notes->addWidget(note);
        notes->addSpacing(16);
    }
    notes->addStretch(1);
    grid->addLayout(notes, 2, 0);
    lblFootnote[1]->setText(QStringLiteral("* Some non-Saturday games this week"));
    body()->addWidget(picContainer);
    // The window takes its size from its contents, so the fixed width and height set on the grid
    // decide how large it is.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A check box set during the load only stores its flag and its enablement; afterwards it refills, the
    // chosen game staying the current cell.
    const std::array<QCheckBox *, 4> flagChecks{chkShowWLT, chkRowShading, chkShadeConferenceGames, chkShadeOpenDates};
    for (int f = 0; f < 4; ++f)
        connectCheck(flagChecks[size_t(f)], [this, f, box = flagChecks[size_t(f)]] {
            const bool on = box->isChecked();
            m_Flags[size_t(f)] = on ? 1 : 0;
            if (f > 0) {
                picShadeColor[size_t(f - 1)]->setEnabled(on);
                cmdProxy[size_t(f - 1)]->setEnabled(on);
            }
            // Alternate shading is a property of the grid and needs a repaint only. The other
            // flags change what fillCells writes into the cells, hence a refill, which waits until
            // the window is ready.
            if (f == 1)
                applyAlternateRows();
            else if (m_Ready == 1)
                Fill_Grid();
        });
    // A conference that lists the chosen game's team too (a division of it) keeps the game.
    connect(cbxConference, &frames::ConferencePicker::conferenceChosen, this, [this](int id) {
        m_ConferenceID = id;
        if (m_Ready == 1)
            refillKeepingRows([this] { Fill_Grid(); });
    });
    connect(vsfMain, &platform::GridView::currentCellChanged, this, [this] { selectCell(); });
}

void frmConferenceCompositeSchedule::Load_Window()
{
    c::Show_Progress(20);
    // The order win, loss, tie must match the picture number of compositeCell, which fillCells
    // uses as an index here. A strip that does not load leaves a null pixmap, and the cell then
    // gets no icon.
    for (int i = 0; i < 3; ++i) {
        const auto strip = platform::loadPictureStrip(
            QDir(c::g_SystemFilesDir)
                .filePath(platform::pictureStripFileName(QString::fromLatin1(i == 0   ? "win.dll"
                                                                             : i == 1 ? "loss.dll"
                                                                                      : "tie.dll"))),
            1);
        imgIcon[size_t(i)] = strip ? QPixmap::fromImage(strip->front()) : QPixmap();
    }
    const std::array<QCheckBox *, 4> flagChecks{chkShowWLT, chkRowShading, chkShadeConferenceGames, chkShadeOpenDates};
    // Colours are loaded before the flags, because checking the row-shading box runs
    // applyAlternateRows, which reads m_Colors[0].
    for (int i = 0; i < 3; ++i) {
        const qint32 colour =
            c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QLatin1String(kColorKeys[i])));
        m_Colors[size_t(i)] = colour;
        // The tag remembers the colour the grid was last drawn with; setShadeColor compares
        // against it to decide on a redraw.
        picShadeColor[size_t(i)]->setProperty("tag", QString::number(colour));
        paintShadeBox(i);
    }
    for (int f = 0; f < 4; ++f) {
        // A stored value other than "1" counts as off.
        const bool on = c::Read_Setting(QStringLiteral("Options"), QLatin1String(kFlagKeys[f])) == QLatin1String("1");
        flagChecks[size_t(f)]->setChecked(on);
        // Unchanged boxes raise no toggle: store the flag and the enablement here too.
        m_Flags[size_t(f)] = on ? 1 : 0;
        if (f > 0) {
            picShadeColor[size_t(f - 1)]->setEnabled(on);
            cmdProxy[size_t(f - 1)]->setEnabled(on);
        }
    }
    // Called outright because the toggle handler does not run for a box that already had its
    // stored state.
    applyAlternateRows();
    c::Show_Progress(30);
    m_ConferenceID = c::g_CurrentConferenceID;
    cbxConference->fill(m_ConferenceID, {.collapsed = false, .withExtras = false, .withCustom = false});
    m_Caption = QString::number(c::g_SeasonYear) + QLatin1Char(' ') +
                c::Get_Conference_Name(m_ConferenceID, -1, QString()) + QStringLiteral(" Composite Schedule");
}

void frmConferenceCompositeSchedule::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    addWallpaperButton(toolbar);
    addToolbarSeparator(toolbar);
    addGameButtons(toolbar, QStringLiteral("head-to-head"), 89, false);
    c::Show_Progress(40);
}

void frmConferenceCompositeSchedule::Fill_Lists()
{
    // General set-up belongs to the load; Fill_Grid is run again by the check boxes, the
    // conference picker and the colour choice.
    c::Init_FlexGrid(vsfMain);
    Fill_Grid();
    c::Show_Progress(80);
}

void frmConferenceCompositeSchedule::Save_Settings()
{
    // Saved from m_Flags and m_Colors, not from the widgets, under the keys that Load_Window
    // reads; a flag is written as "0" or "1".
    for (int f = 0; f < 4; ++f)
        c::Write_Setting(QStringLiteral("Options"), QLatin1String(kFlagKeys[f]), QString::number(m_Flags[size_t(f)]));
    for (int i = 0; i < 3; ++i)
        c::Write_Setting(QStringLiteral("Options"), QLatin1String(kColorKeys[i]), QString::number(m_Colors[size_t(i)]));
}

void frmConferenceCompositeSchedule::Fill_Grid()
{
    setMousePointer(MousePointer::Hourglass);
    m_Caption = QString::number(c::g_SeasonYear) + QLatin1Char(' ') +
                c::Get_Conference_Name(m_ConferenceID, -1, QString()) + QStringLiteral(" Composite Schedule");
    platform::setWindowTitleText(this, m_Caption);
    vsfMain->clear();
    // Hidden at the start of each fill; fillCells shows it again when a game falls off its week's
    // usual day.
    lblFootnote[1]->hide();
    // Columns come first, then rows, because fillCells loops over both and reads the team id and
    // week bounds stored in them. fitWeekColumn follows fillCells, since a '*' added there makes a
    // label wider.
    buildTeamColumns();
    buildWeekRows();
    fillCells();
    fitWeekColumn();
    selectCurrentWeek();

    // An id that is a multiple of 10 stands for a whole conference, the nine ids after it for its
    // divisions.
    const bool division = m_ConferenceID % 10 != 0;
    chkShadeConferenceGames->setText(division ? QStringLiteral("&Shade divisional games:")
                                              : QStringLiteral("&Shade conference games:"));
    chkShadeConferenceGames->setToolTip(division ? QStringLiteral("Shade divisional Games in Color at Right")
                                                 : QStringLiteral("Shade Conference Games in Color at Right"));
    picShadeColor[1]->setToolTip(division ? QStringLiteral("Divisional Game Shade Color")
                                          : QStringLiteral("Conference Game Shade Color"));
    // Built from the box's tip, so it has to come after that tip is set.
    cmdProxy[1]->setToolTip(QStringLiteral("Change ") + picShadeColor[1]->toolTip());
    setMousePointer(MousePointer::Default);
}

void frmConferenceCompositeSchedule::buildTeamColumns()
{
    const bool division = m_ConferenceID % 10 != 0;
    QFont bold = vsfMain->font();
    bold.setBold(true);
    // Icon numbers are read for all teams at once. If that fails the map stays empty and each team
    // falls back to icon 120.
    QHash<int, int> icons;
    try {
        icons = c::Get_All_Icon_Numbers();
    } catch (const db::DbError &) {
    }
    // Cut to the week column until the number of teams is known, so a query that fails to open
    // leaves no team columns and fillCells has nothing to do.
    vsfMain->setCols(1);
    // Cell data serves as the tip: the corner reads "Week" and names the conference when pointed
    // at.
    vsfMain->setCellData(0, 0, c::Get_Conference_Name(m_ConferenceID, -1, QString()));
    vsfMain->setTextMatrix(0, 0, QStringLiteral("Week"));
    vsfMain->setCellFontBold(0, 0, true);
    vsfMain->setCellAlignment(0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_CONFERENCE_TEAM_NAMES"));
        q.setParameter(QStringLiteral("IDbottomer"), m_ConferenceID);
        // Conference 40 asks for ids 40 to 49 and so takes in its divisions; division 42 asks for
        // 42 to 42.
        q.setParameter(QStringLiteral("IDTopper"), division ? m_ConferenceID : m_ConferenceID + 9);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof()) {
            // The corner icon comes from the first team's record, so it is read before the loop
            // moves on.
            const QPixmap icon =
                c::mainImageLists().imlToolbarIcons.picture(rs.value(QStringLiteral("Icon Number")).toInt() + 18);
            if (!icon.isNull())
                vsfMain->setCellPicture(0, 0, icon, Qt::AlignHCenter | Qt::AlignTop);
        }
        const int teams = rs.recordCount();
        const std::optional<ColumnWidths> widths = columnWidths(teams);
        if (widths)
            m_WeekExtra = widths->weekExtra;
        vsfMain->setCols(teams + 1);
        for (int col = 1; !rs.eof(); rs.moveNext(), ++col) {
            const int id = rs.value(QStringLiteral("ID")).toInt();
            if (widths)
                vsfMain->setColWidth(col, widths->team);
            const QPixmap teamIcon = c::mainImageLists().imlTeamIcons.picture(icons.value(id, 120));
            if (!teamIcon.isNull())
                vsfMain->setCellPicture(0, col, teamIcon, Qt::AlignHCenter | Qt::AlignTop);
            QString name = rs.value(QStringLiteral("Abbreviated Name")).toString();
            // A suffix is used only when a whole conference is listed. The heading shows it if
            // division indicators are on; the tip gives the longer name in either case.
            const bool suffix = !division && !rs.isNull(QStringLiteral("suffix"));
            if (suffix && c::g_DivisionIndicators == 1)
                name += QStringLiteral("  (") + rs.value(QStringLiteral("suffix")).toString() + QLatin1Char(')');
            vsfMain->setTextMatrix(0, col, name);
            vsfMain->setCellFontBold(0, col, true);
            vsfMain->setCellAlignment(0, col, Qt::AlignHCenter | Qt::AlignBottom);
            QString tip = rs.value(QStringLiteral("Varsitex Full Name")).toString();
            if (suffix)
                tip += QStringLiteral("  (") + rs.value(QStringLiteral("TreeView Name")).toString() + QLatin1Char(')');
            vsfMain->setCellData(0, col, tip);
            // fillCells takes the team's id from the first item of this list.
            vsfMain->setColData(col, QStringList{QString::number(id), QStringLiteral("DESC")});
            vsfMain->setColAlignment(col, Qt::AlignCenter);
        }
        const bool scroll = teams > 13;
        vsfMain->setHorizontalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // With more than 13 teams the height grows by the scroll bar's thickness, so the bar does
        // not take room from the weeks.
        vsfMain->setFixedHeight(platform::twipsToPixelsY(8210 + (scroll ? c::g_VScrollWidth : 0)));
    } catch (const db::DbError &) {
        // The grid shows what could be filled.
    }
    // Summed from the grid's own columns rather than from the team count, so the width also fits
    // when the read failed partway.
    int width = 0;
    for (int col = 1; col < vsfMain->cols(); ++col)
        width += vsfMain->colWidth(col);
    vsfMain->setColWidth(0, m_WeekExtra + 700);
    width += m_WeekExtra + 700;
    // The cap is thirteen columns of 1027 twips plus 760 for the week column (700 and the extra
    // 60), 14111 in all. The frame is added after the conversion, as it is already in pixels.
    vsfMain->setFixedWidth(std::min(platform::twipsToPixelsX(width), platform::twipsToPixelsX(13 * 1027 + 760)) +
                           2 * vsfMain->frameWidth());
}

void frmConferenceCompositeSchedule::fitWeekColumn()
{
    // A week's date ("Nov 10*") stays on one line: the column widens to the widest, and the grid with it. A
    // label of the datafile's own takes the room the dates take, cut short with "..." beyond it: a long one
    // would widen the grid past its teams.
    QFont bold = vsfMain->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (int row = 1; row < vsfMain->rows(); ++row) {
        QString label = vsfMain->textMatrix(row, 0);
        // The star is dropped for the comparison below but stays in the text that is measured.
        if (label.endsWith(QLatin1Char('*')))
            label.chop(1);
        // The row's first stamp, formatted the way buildWeekRows formats it, tells a date label
        // from one taken from Alt Text: only a label equal to it is measured.
        const QDate shown = fromWeekStamp(vsfMain->rowData(row).toString().section(QLatin1Char('|'), 0, 0)).date();
        if (label == c::usEnglish().toString(shown, QStringLiteral("MMM d")))
            widest = std::max(widest, metrics.horizontalAdvance(vsfMain->textMatrix(row, 0)));
    }
    const int needs = platform::pixelsToTwipsX(widest + 8); // the cell's text margins and grid line
    // If the column has 700 twips and the widest date needs 820, column and grid both grow by 120.
    // The column is never narrowed, and with no date labels nothing changes.
    const int extra = needs - vsfMain->colWidth(0);
    if (extra <= 0)
        return;
    vsfMain->setColWidth(0, needs);
    // The grid grows no wider than thirteen teams' columns: past that its columns scroll.
    const int widestGrid = platform::twipsToPixelsX(13 * 1027 + 760) + 2 * vsfMain->frameWidth();
    const int wanted = vsfMain->width() + platform::twipsToPixelsX(extra);
    // The wider week column can push a grid of thirteen or fewer teams past the cap, where
    // buildTeamColumns had left the scroll bar off. The bar and the height it needs are then added
    // here.
    if (wanted > widestGrid && vsfMain->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) {
        vsfMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        vsfMain->setFixedHeight(platform::twipsToPixelsY(8210 + c::g_VScrollWidth));
    }
    vsfMain->setFixedWidth(std::min(wanted, widestGrid));
}

void frmConferenceCompositeSchedule::buildWeekRows()
{
    const int bowlWeek = c::Read_Datafile_Registry(QStringLiteral("BOWLWEEKNUMBER")).toInt();
    vsfMain->setRowHeight(0, 720);
    vsfMain->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_CURRENT_SEASON_STANDARD_GAME_DATES"));
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        vsfMain->setRows(rs.recordCount() + 1);
        for (int row = 1; !rs.eof(); rs.moveNext(), ++row) {
            const QDateTime utc = rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime();
            // The display time serves labels and tips, while the UTC time is kept for the week's
            // bounds, so a change of display zone does not move games between weeks.
            const QDateTime shown = c::Get_Display_Time(utc, rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
            const QString label = rs.isNull(QStringLiteral("Alt Text"))
                                      ? c::usEnglish().toString(shown.date(), QStringLiteral("MMM d"))
                                      : rs.value(QStringLiteral("Alt Text")).toString();
            vsfMain->setTextMatrix(row, 0, label);
            vsfMain->setCellFontBold(row, 0, true);
            // Four stamps joined by '|': display time, UTC time, lower bound, upper bound.
            // fillCells, fitWeekColumn and selectCurrentWeek pick them by position, so the order
            // must stay. The day ranges are minutes from the UTC time: a start of -2880 puts the
            // lower bound two days earlier.
            vsfMain->setRowData(
                row, QStringList{weekStamp(shown), weekStamp(utc),
                                 weekStamp(utc.addSecs(60 * rs.value(QStringLiteral("Day Range Start")).toLongLong())),
                                 weekStamp(utc.addSecs(60 * rs.value(QStringLiteral("Day Range End")).toLongLong()))}
                         .join(QLatin1Char('|')));
            vsfMain->setCellData(row, 0,
                                 rs.value(QStringLiteral("ID")).toInt() == bowlWeek
                                     ? QStringLiteral("Bowl Games")
                                     : QStringLiteral("Games the Week of ") +
                                           c::usEnglish().toString(shown.date(), QStringLiteral("dddd, MMMM d, yyyy")));
            vsfMain->setRowHeight(row, 495);
        }
    } catch (const db::DbError &) {
        // Drops weeks already written too, so that the later steps see a grid with its heading
        // alone and pass over it.
        vsfMain->setRows(1);
    }
    lblFootnote[0]->setText(QStringLiteral("Dates and times are shown in ") + c::Get_Time_Zone_Name(-1, -1, 0) +
                            QStringLiteral(" and are subject to change."));
}

void frmConferenceCompositeSchedule::fillCells()
{
    const bool division = m_ConferenceID % 10 != 0;
    // Column 1 stands for all team columns, since buildTeamColumns sets them to the same width.
    const int width = vsfMain->cols() > 1 ? vsfMain->colWidth(1) : 0;
    const QFont font = vsfMain->font();
    // Held outside the try block so that one query serves all teams, with new parameters for each.
    std::optional<db::QueryDef> q;
    try {
        q.emplace(c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM'S_SCHEDULE_BETWEEN_TWO_DATES")));
    } catch (const db::DbError &) {
        return;
    }
    // Each week's bounds read once, not once per team.
    struct WeekBounds {
        QDateTime lower, upper;
        QDate shown;
    };
    // Indexed by grid row; slot 0 belongs to the heading and stays unused, as in cells below.
    std::vector<WeekBounds> weeks(size_t(std::max(vsfMain->rows(), 1)));
    for (int row = 1; row < vsfMain->rows(); ++row) {
        const QStringList week = vsfMain->rowData(row).toString().split(QLatin1Char('|'));
        weeks[size_t(row)] = {fromWeekStamp(week.value(2)), fromWeekStamp(week.value(3)),
                              fromWeekStamp(week.value(0)).date()};
    }
    // The season's span: a team's games are read once for the whole season and put into the weeks whose
    // bounds hold them, as one read a week would find them.
    QDateTime first, last;
    for (int row = 1; row < vsfMain->rows(); ++row) {
        const WeekBounds &week = weeks[size_t(row)];
        // A week without both bounds takes no part in the span, and the loop over games passes it
        // over as well.
        if (!week.lower.isValid() || !week.upper.isValid())
            continue;
        if (!first.isValid() || compositeClock(week.lower) < compositeClock(first))
            first = week.lower;
        if (!last.isValid() || compositeClock(last) < compositeClock(week.upper))
            last = week.upper;
    }
    // Collects what one team plays in one week before anything is drawn, because a week can hold
    // several games that share one cell.
    struct Cell {
        QVector<CompositeText> games;
        QVector<c::Kickoff> kickoffs;
        QString opponentId, gameDate;
        bool conferenceGame = false, favorite = false;
    };
    for (int col = 1; col < vsfMain->cols(); ++col) {
        const QString teamId = vsfMain->colData(col).toStringList().value(0);
        std::vector<Cell> cells(size_t(std::max(vsfMain->rows(), 1)));
        try {
            // Without one valid week there is no span to ask for, and the team's cells stay open
            // dates.
            if (first.isValid()) {
                q->setParameter(QStringLiteral("ID"), teamId.toInt());
                q->setParameter(QStringLiteral("DateLBound"), first);
                q->setParameter(QStringLiteral("DateUBound"), last);
                db::Recordset rs = q->openRecordset(db::RecordsetType::ForwardOnly);
                for (; !rs.eof(); rs.moveNext()) {
                    const QDateTime utc = rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime();
                    // A game without a date cannot be placed in a week.
                    if (!utc.isValid())
                        continue;
                    CompositeGame g;
                    bool read = false;
                    for (int row = 1; row < vsfMain->rows(); ++row) {
                        const WeekBounds &week = weeks[size_t(row)];
                        // Both bounds count as inside, so a game exactly on a bound belongs to the
                        // week. The search goes on after a match: weeks whose bounds overlap each
                        // get the game.
                        if (!week.lower.isValid() || !week.upper.isValid() ||
                            compositeClock(utc) < compositeClock(week.lower) ||
                            compositeClock(week.upper) < compositeClock(utc))
                            continue;
                        // The fields are read only once a week takes the game, and not again if a
                        // second week takes it too.
                        if (!read) {
                            g.where = rs.value(QStringLiteral("Where")).toString();
                            g.opponent = rs.value(QStringLiteral("Opponent")).toString();
                            g.site = rs.value(QStringLiteral("site"));
                            g.homecoming = rs.value(QStringLiteral("Homecoming")).toBool();
                            g.kickoff =
                                c::Get_Kickoff(utc, rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
                            g.result = rs.value(QStringLiteral("Result"));
                            g.we = rs.value(QStringLiteral("we"));
                            g.they = rs.value(QStringLiteral("they"));
                            g.overtimes = rs.value(QStringLiteral("ot")).toInt();
                            read = true;
                        }
                        Cell &cell = cells[size_t(row)];
                        const CompositeText text =
                            compositeText(g, week.shown, c::g_HomeGamesInUpperCase == 1, m_Flags[0] == 1);
                        // The test for '*' keeps a second off-day game in the same week, from this
                        // team or another, from adding a second star.
                        if (text.offDay && !vsfMain->textMatrix(row, 0).contains(QLatin1Char('*'))) {
                            vsfMain->setTextMatrix(row, 0, vsfMain->textMatrix(row, 0) + QLatin1Char('*'));
                            lblFootnote[1]->show();
                        }
                        cell.games << text;
                        cell.kickoffs << g.kickoff;
                        // The cell's game is its first of the week.
                        if (cell.games.size() == 1) {
                            // A missing opponent id becomes "0", which is not empty: selectCell
                            // still stores the team and date, but the head-to-head button stays
                            // off and a double click shows the message instead of a matchup.
                            cell.opponentId = rs.isNull(QStringLiteral("OpponentID"))
                                                  ? QStringLiteral("0")
                                                  : rs.value(QStringLiteral("OpponentID")).toString();
                            cell.gameDate =
                                c::easternTimeText(rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
                        }
                        const QVariant oppConference = rs.value(QStringLiteral("OpponentConferenceID"));
                        if (!oppConference.isNull()) {
                            // For a whole conference the opponent's id is rounded down to its ten,
                            // 42 becoming 40, so games between divisions count. For a division the
                            // id must match exactly.
                            const int id = division ? oppConference.toInt() : oppConference.toInt() / 10 * 10;
                            cell.conferenceGame = cell.conferenceGame || id == m_ConferenceID;
                        }
                        // One such game in the week is enough. The tests for Null and 0 keep a
                        // missing opponent from matching when no favorite is set.
                        cell.favorite =
                            cell.favorite || (!rs.isNull(QStringLiteral("OpponentID")) && c::g_FavoriteTeamID != 0 &&
                                              rs.value(QStringLiteral("OpponentID")).toInt() == c::g_FavoriteTeamID);
                    }
                }
            }
        } catch (const db::DbError &) {
            // The weeks not yet read stay as open dates.
        }
        // Drawn after the read has ended or failed, so the games gathered before an error still
        // appear.
        for (int row = 1; row < vsfMain->rows(); ++row) {
            const Cell &games = cells[size_t(row)];
            if (games.games.isEmpty()) {
                vsfMain->setTextMatrix(row, col, kDash);
                vsfMain->setCellData(row, col, kBye);
                if (m_Flags[3] == 1) {
                    vsfMain->setCellBackColor(row, col, drawn(m_Colors[2]));
                    vsfMain->setCellForeColor(row, col, inverse(m_Colors[2]));
                }
                continue;
            }
            const CompositeCell cell = compositeCell(games.games, games.kickoffs, width, font);
            vsfMain->setTextMatrix(row, col, cell.text);
            if (cell.small)
                vsfMain->setCellFontSize(row, col, 6);
            // A negative picture number means the cell has no result icon.
            if (cell.picture >= 0 && !imgIcon[size_t(cell.picture)].isNull())
                vsfMain->setCellPicture(row, col, imgIcon[size_t(cell.picture)], Qt::AlignCenter);
            // Tip, team, opponent and date in this order: mouseMoved shows part 0 and selectCell
            // reads parts 1 to 3, so a '|' inside the tip would shift them.
            vsfMain->setCellData(
                row, col, QStringList{cell.toolTip, teamId, games.opponentId, games.gameDate}.join(QLatin1Char('|')));
            if (m_Flags[2] == 1 && games.conferenceGame)
                vsfMain->setCellBackColor(row, col, drawn(m_Colors[1]));
            // Comes last and changes only the text's colour and weight, so a favorite's conference
            // game keeps its shade.
            if (c::g_HighlightFavoriteTeam == 1 && games.favorite) {
                vsfMain->setCellForeColor(row, col, drawn(c::g_HighlightColor));
                if (c::g_HighlightUseBold == 1)
                    vsfMain->setCellFontBold(row, col, true);
            }
        }
    }
}

void frmConferenceCompositeSchedule::selectCurrentWeek()
{
    if (vsfMain->rows() < 2 || vsfMain->cols() < 2)
        return;
    // 0 is the heading row and so can stand for "none found".
    int current = 0;
    for (int row = 1; row < vsfMain->rows() && current == 0; ++row) {
        const QDateTime shown = fromWeekStamp(vsfMain->rowData(row).toString().section(QLatin1Char('|'), 0, 0));
        // A week stays current through the day after its date: for a week of November 10, November
        // 11 still picks it and November 12 moves on. The first match wins, which relies on the
        // rows being in date order.
        if (shown.date().addDays(1) >= c::g_VarsitexDate.date())
            current = row;
    }
    if (current == 0) {
        const QDate seasonEnd = c::usEnglish().toDate(c::Read_Datafile_Registry(QStringLiteral("DATESEASONEND")),
                                                      QStringLiteral("M/d/yyyy"));
        // Past the last week, the last row is chosen up to and including the season's end date,
        // and the first row after it or when that date cannot be read.
        current = seasonEnd.isValid() && c::g_VarsitexDate.date() <= seasonEnd ? vsfMain->rows() - 1 : 1;
    }
    vsfMain->setCurrentCell(current, 1);
    vsfMain->scrollTo(vsfMain->model()->index(current, 1));
    // The week's first team stands beside the Week column: the grid opens at its left end, whatever width
    // the grid had when the week was scrolled to (its layout widens it only later).
    vsfMain->horizontalScrollBar()->setValue(vsfMain->horizontalScrollBar()->minimum());
    // Called directly, so that the buttons and the g_Matchup globals fit the new contents without
    // depending on a change of the current cell.
    selectCell();
}

void frmConferenceCompositeSchedule::setGameButtons(bool headToHead, bool boxScore)
{
    // selectCell also runs when no toolbar is there; in the same way a button the toolbar does not
    // have is passed over below.
    if (!tbrExportCopy)
        return;
    for (const auto &[key, on] : {std::pair{"head-to-head", headToHead}, {"boxscore", boxScore}}) {
        platform::ToolButton b = tbrExportCopy->buttons().item(QLatin1String(key));
        if (!b.isNull())
            b.setEnabled(on);
    }
}

void frmConferenceCompositeSchedule::selectCell()
{
    const int row = vsfMain->row(), col = vsfMain->col();
    // On the heading row or the Week column the globals and buttons keep their last state.
    if (row <= 0 || col <= 0)
        return;
    const QStringList fields = vsfMain->cellData(row, col).toString().split(QLatin1Char('|'));
    if (vsfMain->textMatrix(row, col) != kDash && !fields.value(2).isEmpty() && !fields.value(3).isEmpty()) {
        c::g_MatchupTeamID = fields.value(1).toInt();
        c::g_MatchupOpponentID = fields.value(2).toInt();
        c::g_MatchupGameDate = fields.value(3);
    } else {
        // Emptied so that the game buttons cannot act on the game of a cell chosen earlier.
        c::g_MatchupTeamID = 0;
        c::g_MatchupOpponentID = 0;
        c::g_MatchupGameDate.clear();
    }
    // Has_Box_Score takes no arguments, so it is asked only after the globals are set. A failed
    // read leaves the button off.
    bool boxScore = false;
    try {
        boxScore = c::Has_Box_Score();
    } catch (const db::DbError &) {
    }
    setGameButtons(c::g_MatchupOpponentID != 0, boxScore);
}

void frmConferenceCompositeSchedule::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(toolbar);
    // The game buttons take the current cell's game as they act: another window may have chosen its own since.
    if (key == QLatin1String("head-to-head") || key == QLatin1String("boxscore"))
        selectCell();
}

void frmConferenceCompositeSchedule::vsfMain_DblClick()
{
    const int row = vsfMain->row(), col = vsfMain->col();
    if (row <= 0 || col <= 0)
        return;
    // An open date has no game to open, so it beeps and leaves the globals alone.
    if (vsfMain->textMatrix(row, col) == kDash) {
        QApplication::beep();
        return;
    }
    // Needed first because Show_Matchup takes no arguments, and the globals may still hold a game
    // chosen elsewhere.
    selectCell();
    if (c::g_MatchupTeamID != 0 && c::g_MatchupOpponentID != 0)
        c::Show_Matchup();
    else
        c::showMatchupsOnlyForFbsMessage();
}

void frmConferenceCompositeSchedule::paintShadeBox(int index)
{
    QLabel *box = picShadeColor[size_t(index)];
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, drawn(m_Colors[size_t(index)]));
    box->setPalette(pal);
    // The sample dash lies on the open-dates box, so its text has to change with that shade to
    // stay readable.
    if (index == 2) {
        QPalette dash = lblDash->palette();
        dash.setColor(QPalette::WindowText, inverse(m_Colors[2]));
        lblDash->setPalette(dash);
    }
}

void frmConferenceCompositeSchedule::applyAlternateRows()
{
    // An invalid QColor stands for no alternate shade.
    vsfMain->setBackColorAlternate(m_Flags[1] == 1 ? drawn(m_Colors[0]) : QColor());
    vsfMain->viewport()->update();
}

void frmConferenceCompositeSchedule::chooseColor(int index)
{
    c::Play_Sound(9);
    QColorDialog dialog(drawn(m_Colors[size_t(index)]), this);
    if (platform::showModal(&dialog) != QDialog::Accepted || !dialog.currentColor().isValid())
        return; // a cancelled choice keeps the colour
    setShadeColor(index, platform::colorValue(dialog.currentColor()));
}

void frmConferenceCompositeSchedule::setShadeColor(int index, qint32 colour)
{
    QLabel *box = picShadeColor[size_t(index)];
    m_Colors[size_t(index)] = colour;
    paintShadeBox(index);
    // Choosing the same colour again redraws nothing. The alternate-row colour needs only a
    // repaint, the other two are written into cells and need a refill.
    if (box->property("tag").toString() != QString::number(colour)) {
        if (index == 0)
            applyAlternateRows();
        else
            refillKeepingRows([this] { Fill_Grid(); });
    }
    // Renewed last: set before the comparison, it would match each time and the grid would keep
    // the old colour.
    box->setProperty("tag", QString::number(colour));
}

void frmConferenceCompositeSchedule::mouseMoved(int row, int col)
{
    // Moves within one cell are dropped, so they neither restart the timer nor bring back a tip it
    // has cleared.
    if (row == m_LastRow && col == m_LastCol)
        return;
    if (row >= 0 && col >= 0 && m_LastRow >= 0 && m_LastCol >= 0) {
        // Headings, week labels and open dates hold no added parts, so their whole cell data is
        // shown; a game's cell gives its first part.
        vsfMain->setToolTip(vsfMain->cellData(row, col).toString().section(QLatin1Char('|'), 0, 0));
        timTooltip->start();
    } else {
        timTooltip->stop();
    }
    m_LastRow = row;
    m_LastCol = col;
}

bool frmConferenceCompositeSchedule::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (vsfMain && watched == vsfMain->viewport()) {
            if (event->type() == QEvent::MouseMove) {
                const QModelIndex i = vsfMain->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
                // A point outside the cells is passed on as -1, -1, the same as the pointer
                // leaving, which stops the timer.
                mouseMoved(i.isValid() ? i.row() : -1, i.isValid() ? i.column() : -1);
            } else if (event->type() == QEvent::Leave) {
                mouseMoved(-1, -1);
            }
        } else if (vsfMain && watched == vsfMain) {
            // The game buttons follow the current cell, which stays shown when the focus leaves the grid.
            if (event->type() == QEvent::FocusIn)
                selectCell();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // Does what the button beside the box does, and like it only while the box's shading
            // is switched on. Returning true ends the event here.
            for (int i = 0; i < 3; ++i)
                if (watched == picShadeColor[size_t(i)] && picShadeColor[size_t(i)]->isEnabled()) {
                    chooseColor(i);
                    return true;
                }
        }
        return ListWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::schedules
