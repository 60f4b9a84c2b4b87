/*
 * Charts one statistic for the teams of a conference, one bar a team, in conference or overall
 * figures. The constructor builds the controls and connects them, Load_Window sets them from the
 * globals and settings, and Fill_Lists draws. After that a change of conference, mode, type, order
 * or basis ends in Draw_Graph, which reads the controls afresh, queries the weekly datafile and
 * refills the chart. The handlers draw only while m_Ready is 1, so that controls can be set
 * beforehand without starting a query. The bar labels stay in a member so that a double-click can
 * be traced back to its team.
 */
#include "schedules/frmGraphics.h"

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ChartPane.h"
#include "frames/ConferencePicker.h"
#include "output/ChartPrint.h"
#include "platform/db/Database.h"
#include "platform/db/InList.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Colors.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "schedules/ScheduleReads.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace vtx::schedules {

namespace c = core;
namespace db = platform::db;

namespace {

// A strip as wide as its buttons, so that the footnote keeps its room.
void fitStrip(QToolBar *strip)
{
    // The left margin is counted for both sides, and 4 pixels are added. With a margin of 3, a
    // spacing of 1 and two visible buttons 24 wide, the result is 6 + 4 + 2 * 25 = 60. The width
    // is not updated later, so call this after the buttons are in place.
    int width = 2 * strip->layout()->contentsMargins().left() + 4;
    for (QAction *a : strip->actions())
        if (QWidget *w = strip->widgetForAction(a); w && a->isVisible())
            width += w->sizeHint().width() + strip->layout()->spacing();
    strip->setFixedWidth(width);
}

// One row of the statistics table: how a type is shown and which columns hold it. Draw_Graph takes
// the column for the current mode and adds "/G" to it for per-game figures, so the two field names
// must match the recordset's columns.
struct GraphType {
    const char *caption;
    const char *tag;
    const char *toolTip;
    const char *conferenceField;
    const char *overallField;
    bool fewestFirst; // by value: ascending
    int decimals;
};

// The row index is the type number used throughout: it is also the index in optType and the
// button's id in the group. A new or moved row needs the constants below and the array of buttons
// changed with it.
const GraphType kTypes[8] = {
    {"&Wins", "Wins", "Graph Teams' Wins", "CW", "OW", false, 0},
    {"&Losses", "Losses", "Graph Teams' Losses", "CL", "OL", true, 0},
    {"W&inning %", "Winning Percentage", "Graph Teams' Winning Percentages", "C%", "O%", false, 3},
    {"&Points for", "Points For", "Graph Teams' Points For", "CPF", "OPF", false, 0},
    {"P&oints against", "Points Against", "Graph Teams' Points Against", "CPA", "OPA", true, 0},
    {"Yard&s for", "Yards For", "Graph Teams' Yards For", "CYF", "OYF", false, 0},
    {"Yar&ds against", "Yards Against", "Graph Teams' Yards Against", "CYA", "OYA", true, 0},
    {"&Rating", "Varsitex Ratings", "Graph Team's Varsitex Ratings", "Rating", "Rating", false, 1},
};

// The order matters as well as the values, since the code tests ranges. Wins to percentage have no
// per-game form, and yards for to rating are offered only for the overall figures.
constexpr int kWins = 0, kLosses = 1, kPercentage = 2, kPointsFor = 3, kPointsAgainst = 4, kYardsFor = 5,
              kYardsAgainst = 6, kRating = 7;

QString tagOf(int type) { return QLatin1String(kTypes[type].tag); }

// The main team list's sort column chooses the first type.
int firstType(int sortMethod)
{
    switch (sortMethod) {
    case 2: case 5: return kLosses;
    case 3: case 6: return kPercentage;
    case 7: return kPointsFor;
    case 8: return kPointsAgainst;
    case 9: return kYardsFor;
    case 10: return kYardsAgainst;
    case 11: return kRating;
    default: return kWins;
    }
}

// The type the conference figures offer in place of one they lack.
int conferenceReplacement(int type)
{
    // Keeps the sense of the statistic where it can: yards for (5) becomes points for (3) and
    // yards against (6) becomes points against (4). Rating has no counterpart and becomes points
    // for; types 0 to 4 come back unchanged.
    if (type == kYardsFor || type == kRating)
        return kPointsFor;
    if (type == kYardsAgainst)
        return kPointsAgainst;
    return type;
}

// The custom conference's teams, each id a bound parameter.
db::Recordset openCustomRecords(const QList<int> &ids)
{
    const db::InList in = db::inList(ids);
    // Draw_Graph reads this recordset and the one from GET_RECORDS by the same column names, so
    // the join must bring in the short name and the colour columns. Only the marks go into the
    // text; the ids are handed over separately. Draw_Graph sets its own sort afterwards.
    const QString sql =
        QStringLiteral("SELECT \"Records\".*, t.\"Official Name\", t.\"Icon ID\", t.\"NCAA Name\", "
                       "t.\"Varsitex Short Name\", t.\"Graph Color\", t.\"Color 1\", t.\"Color 2\" "
                       "FROM \"Records\" INNER JOIN \"Team Lookup\" AS t ON \"Records\".\"ID\" = t.\"ID\" "
                       "WHERE t.\"ID\" IN (%1) ORDER BY t.\"Varsitex Full Name\"")
            .arg(in.marks);
    return c::g_WeeklyDatafile.openSql(sql, in.params, db::RecordsetType::Dynaset);
}

} // namespace

frmGraphics::frmGraphics() : ListWindow(QStringLiteral("frmGraphics"))
{
    m_IconID = 201;
    m_Sizable = true;
    m_PrintButtons = false;
    m_RawTitle = -1;
    using platform::twipsToPixelsX;
    using platform::twipsToPixelsY;

    auto *row = new QHBoxLayout;
    auto *controls = new QVBoxLayout;

    auto *lblConference = new QLabel(QStringLiteral("Con&ference:"), this);
    cbxConference = new frames::ConferencePicker(this);
    cbxConference->setObjectName(QStringLiteral("cbxConference"));
    cbxConference->setToolTip(QStringLiteral("Select Conference"));
    // The column of controls is as wide as its frames: a long conference name is cut short in it, whole in
    // the drop-down, and leaves the chart its room.
    cbxConference->setSizePolicy(QSizePolicy::Ignored, cbxConference->sizePolicy().verticalPolicy());
    lblConference->setBuddy(cbxConference);
    controls->addWidget(lblConference);
    controls->addWidget(cbxConference);

    auto *fraType = new QGroupBox(QStringLiteral("Statistics &mode and type:"), this);
    auto *typeGrid = new QGridLayout(fraType);
    cboMethod = new QComboBox(fraType);
    cboMethod->setObjectName(QStringLiteral("cboMethod"));
    cboMethod->setToolTip(QStringLiteral("Show Conference or Overall Stats"));
    typeGrid->addWidget(cboMethod, 0, 0, 1, 2);
    auto *types = new QButtonGroup(this);
    for (int i = 0; i < 8; ++i) {
        optType[i] = new QRadioButton(QLatin1String(kTypes[i].caption), fraType);
        optType[i]->setObjectName(QStringLiteral("optType%1").arg(i));
        optType[i]->setToolTip(QLatin1String(kTypes[i].toolTip));
        types->addButton(optType[i], i);
        typeGrid->addWidget(optType[i], 1 + i, 0);
        connectOption(optType[i], [this] {
            if (m_Ready == 1)
                Draw_Graph();
        });
    }
    cmdAbout = new QPushButton(QStringLiteral("&About..."), fraType);
    cmdAbout->setToolTip(QStringLiteral("View Description of Varsitex Ratings System"));
    typeGrid->addWidget(cmdAbout, 8, 1);
    controls->addWidget(fraType);

    auto *fraOptions = new QGroupBox(QStringLiteral("Options"), this);
    auto *options = new QVBoxLayout(fraOptions);
    options->addWidget(new QLabel(QStringLiteral("Order:"), fraOptions));
    optOrder[0] = new QRadioButton(QStringLiteral("By &name"), fraOptions);
    optOrder[0]->setToolTip(QStringLiteral("Order Teams by Name"));
    optOrder[1] = new QRadioButton(QStringLiteral("By &value"), fraOptions);
    optOrder[1]->setToolTip(QStringLiteral("Order Teams by Statistical Value"));
    optOrder[0]->setChecked(true);
    for (QRadioButton *o : optOrder) {
        options->addWidget(o);
        connectOption(o, [this] {
            if (m_Ready == 1)
                Draw_Graph();
        });
    }
    chkPerGame = new QCheckBox(QStringLiteral("Per-game &basis"), fraOptions);
    chkPerGame->setObjectName(QStringLiteral("chkPerGame"));
    chkPerGame->setToolTip(QStringLiteral("Show Statistics on a Per-Game Basis"));
    options->addWidget(chkPerGame);
    controls->addWidget(fraOptions);
    controls->addStretch(1);
    row->addLayout(controls);

    // The chart container: the chart, and over its bottom edge the export strip at its left and, from
    // 2950 twips to 460 short of its right edge, the wallpaper strip with the footnote.
    picGraph = new QWidget(this);
    picGraph->setObjectName(QStringLiteral("picGraph"));
    auto *stack = new QGridLayout(picGraph);
    stack->setContentsMargins(0, 0, 0, 0);
    cfxGraph = new platform::Chart(picGraph);
    cfxGraph->setObjectName(QStringLiteral("cfxGraph"));
    cfxGraph->setMinimumSize(twipsToPixelsX(7000), twipsToPixelsY(4500));
    stack->addWidget(cfxGraph, 0, 0);
    // Shares the chart's grid cell. Being created after the chart, it is stacked above it; created
    // earlier it would lie behind the chart.
    auto *strips = new QWidget(picGraph);
    strips->setObjectName(QStringLiteral("picStrips"));
    m_StripRow = new QHBoxLayout(strips);
    m_StripRow->setContentsMargins(2, 0, twipsToPixelsX(460), 1);
    m_StripRow->setSpacing(0);
    // Up to the wallpaper strip's place; it gives way first when the footnote needs the room.
    m_StripGap = new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_StripRow->addSpacerItem(m_StripGap);
    tbrWallpaper = new platform::ToolBar(strips);
    tbrWallpaper->setObjectName(QStringLiteral("tbrWallpaper"));
    m_StripRow->addWidget(tbrWallpaper, 0, Qt::AlignBottom);
    lblFootnote = new QLabel(strips);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    QFont small = lblFootnote->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblFootnote->setFont(small);
    m_StripRow->addWidget(lblFootnote, 1, Qt::AlignBottom);
    stack->addWidget(strips, 0, 0, Qt::AlignBottom);
    row->addWidget(picGraph, 1);
    body()->addLayout(row, 1);
    setMinimumSize(twipsToPixelsX(10830), twipsToPixelsY(6930));

    connect(cbxConference, &frames::ConferencePicker::conferenceChosen, this, [this](int id) {
        m_ConferenceID = id;
        if (m_Ready == 1)
            Draw_Graph();
    });
    platform::connectHandler(cboMethod, &QComboBox::currentIndexChanged, this, [this] {
        if (m_Ready == 1)
            c::Play_Sound(13, 0);
        cboMethod_Click();
    });
    platform::connectHandler(chkPerGame, &QCheckBox::clicked, this, [this] { chkPerGame_Click(); });
    platform::connectHandler(cmdAbout, &QPushButton::clicked, this, [] { c::Show_Ratings_Description(); });
    connect(cfxGraph, &platform::Chart::pointDoubleClicked, this, [this](int, int point) { openTeam(point); });
}

// Rests on the order in which Load_Window adds the two entries: 0 conference, 1 overall. An empty
// box has index -1 and counts as conference.
bool frmGraphics::overall() const { return cboMethod->currentIndex() == 1; }

int frmGraphics::selectedType() const
{
    for (int i = 0; i < 8; ++i)
        if (optType[i]->isChecked())
            return i;
    return kWins;
}

void frmGraphics::selectType(int type)
{
    // A button that is already checked gives no change when checked again, so the drawing has to
    // be started here.
    if (optType[type]->isChecked()) {
        if (m_Ready == 1)
            Draw_Graph();
        return;
    }
    optType[type]->setChecked(true); // redraws through its own click
}

void frmGraphics::Load_Window()
{
    lblFootnote->setText(QStringLiteral("Right-click on any bar in graph for associated team and value\n"
                                        "Double-click on any bar for Team Properties screen"));
    output::Set_Chart_Colors(cfxGraph);
    setPrintTarget(cfxGraph);
    m_ConferenceID = c::g_CurrentConferenceID;
    cbxConference->fill(m_ConferenceID, {.collapsed = c::g_ConferencesCollapsed != 0, .withExtras = true});
    if (cbxConference->conferenceId() >= 0)
        m_ConferenceID = cbxConference->conferenceId();
    c::Show_Progress(20);

    {
        // The first item added to an empty combo box becomes current and emits the signal.
        // cboMethod_Click would then act on the types before one has been chosen.
        const QSignalBlocker quiet(cboMethod);
        cboMethod->addItems({QStringLiteral("Conference"), QStringLiteral("Overall")});
        cboMethod->setCurrentIndex(c::g_StatisticsMode != 0 ? 1 : 0);
    }
    // The type the team list is sorted by, then the figures' own rule: the conference figures have no
    // yards and no rating.
    int type = firstType(c::g_SortMethod);
    if (!overall())
        type = conferenceReplacement(type);
    for (int i = kYardsFor; i <= kRating; ++i)
        optType[i]->setEnabled(overall());
    optType[type]->setChecked(true);
    c::Show_Progress(60);

    cfxGraph->setThreeD(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("GraphsIn3D")) == QLatin1String("1"));
    // Save_Settings writes the grid settings as "True" or "False"; "1" and "-1" are accepted as
    // true as well, and everything else, an empty text included, is false.
    auto isTrue = [](const QString &v) {
        return v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1") ||
               v == QLatin1String("-1");
    };
    cfxGraph->setPointGrid(isTrue(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("GraphsGridVertical"))));
    cfxGraph->setValueGrid(
        isTrue(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("GraphsGridHorizontal"))));
    cfxGraph->setLegendVisible(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("GraphsShowLegend")) ==
                               QLatin1String("1"));
    c::Show_Progress(80);
    optOrder[c::Read_Setting(QStringLiteral("Options"), QStringLiteral("GraphsOrder")) == QLatin1String("1") ? 1 : 0]
        ->setChecked(true);
    c::Show_Progress(90);

    const bool perGame = c::g_StatsPerGame != 0;
    chkPerGame->setChecked(perGame);
    // setChecked does not emit clicked, so the handler is run by hand to disable the types without
    // a per-game form and to move the choice away from them. It must come after the type is set,
    // since it looks at the selected one.
    if (perGame)
        chkPerGame_Click();

    // The chart's own commands show the states just read.
    tbrChart = frames::addChartCommands(cfxGraph, [this] { return cfxGraph->title(); }, this);
    m_RememberedTeamID = c::g_CurrentTeamID;
}

void frmGraphics::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    if (!toolbar)
        return;
    toolbar->buttons().item(QStringLiteral("export")).setToolTipText(QStringLiteral("Export (Text or Bitmap)"));
    toolbar->buttons().item(QStringLiteral("copy")).setToolTipText(QStringLiteral("Copy (Metafile Picture)"));
    // The export strip sits over the chart's bottom edge; the wallpaper button has a strip of its own.
    topRow()->removeWidget(toolbar);
    // The width has to be fixed before the gap is worked out below, which reads it through
    // minimumWidth().
    fitStrip(toolbar);
    m_StripRow->insertWidget(0, toolbar, 0, Qt::AlignBottom);
    // Fills the space from the export strip to 2950 twips. At 96 dots per inch that is about 196
    // pixels; less the 2 of the left margin and a strip of 100, the gap is 94. A wider strip could
    // make it negative, so 0 is the least.
    m_StripGap->changeSize(std::max(0, platform::twipsToPixelsX(2950) - 2 - toolbar->minimumWidth()), 0,
                           QSizePolicy::Preferred, QSizePolicy::Minimum);
    // A spacer resized after it was added is taken into account only once the layout is
    // invalidated.
    m_StripRow->invalidate();
    addWallpaperButton(tbrWallpaper);
    fitStrip(tbrWallpaper);
    connect(tbrWallpaper, &platform::ToolBar::buttonClick, this,
            [this](const platform::ToolButton &button) { toolbarButtonClick(tbrWallpaper, button.key()); });
    if (tbrChart)
        topRow()->insertWidget(1, tbrChart);
}

void frmGraphics::Fill_Lists() { Draw_Graph(); }

void frmGraphics::captureWallpaper(QWidget *target)
{
    Q_UNUSED(target);
    ListWindow::captureWallpaper(picGraph);
}

QString frmGraphics::documentTitle() const { return cfxGraph->title(); }

// Yards and rating are offered only as overall figures, so this enables or disables types 5 to 7
// with the mode. If conference mode is chosen while one of them is selected, the type changes:
// yards against, 6, becomes points against, 4, and the user is told.
void frmGraphics::cboMethod_Click()
{
    if (overall()) {
        for (int i = kYardsFor; i <= kRating; ++i)
            optType[i]->setEnabled(true);
        if (chkPerGame->isChecked())
            optType[kRating]->setEnabled(false);
    } else {
        for (int i = kYardsFor; i <= kRating; ++i)
            optType[i]->setEnabled(false);
        const int type = selectedType();
        if (type >= kYardsFor) {
            const int replacement = conferenceReplacement(type);
            platform::MessageBox::show(QStringLiteral("Changing display method to Conference ") + tagOf(replacement) +
                                           QStringLiteral(" since Conference ") + tagOf(type) +
                                           QStringLiteral(" is not available."),
                                       platform::MessageBox::Information);
            // selectType has the new type drawn; without the return the graph would be drawn
            // twice.
            selectType(replacement);
            return;
        }
    }
    if (m_Ready == 1)
        Draw_Graph();
}

// Wins, losses, percentage and rating cannot be put on a per-game basis. Turning the box on with
// one of them selected moves the choice to points for. When it is turned off none of them can be
// selected, since their buttons were disabled, so the tests below need not look at perGame.
void frmGraphics::chkPerGame_Click()
{
    const bool perGame = chkPerGame->isChecked();
    for (int i = kWins; i <= kPercentage; ++i)
        optType[i]->setEnabled(!perGame);
    // Rating needs both conditions: overall figures and no per-game basis. cboMethod_Click keeps
    // the same rule from its side.
    optType[kRating]->setEnabled(!perGame && overall());
    const int type = selectedType();
    const QString mode = overall() ? QStringLiteral("Overall") : QStringLiteral("Conference");
    if (type <= kPercentage) {
        platform::MessageBox::show(QStringLiteral("Changing graphs display mode to ") + mode + QLatin1Char(' ') +
                                       tagOf(kPointsFor) +
                                       QStringLiteral(" since current main screen sort method (") + mode +
                                       QLatin1Char(' ') + tagOf(type) +
                                       QStringLiteral(") does not have meaning on a per-game basis."),
                                   platform::MessageBox::Information);
        selectType(kPointsFor);
    } else if (type == kRating) {
        platform::MessageBox::show(QStringLiteral("Changing display method to ") + mode + QLatin1Char(' ') +
                                       tagOf(kPointsFor) + QStringLiteral(" since current sort method (") + mode +
                                       QLatin1Char(' ') + tagOf(type) +
                                       QStringLiteral(") does not have meaning on a per-game basis."),
                                   platform::MessageBox::Information);
        selectType(kPointsFor);
    } else if (m_Ready == 1) {
        c::Play_Sound(6, 0);
        Draw_Graph();
    }
}

void frmGraphics::Draw_Graph()
{
    const bool perGame = chkPerGame->isChecked();
    const QString mode = overall() ? QStringLiteral("Overall") : QStringLiteral("Conference");
    const int type = selectedType();
    // In overall mode with the per-game box on, points for reads "OPF/G"; in conference mode
    // without it, "CPF".
    const QString field = QLatin1String(overall() ? kTypes[type].overallField : kTypes[type].conferenceField) +
                          (perGame ? QStringLiteral("/G") : QString());
    cfxGraph->setTitle(cbxConference->conferenceName() + QLatin1Char(' ') + mode + QLatin1Char(' ') +
                       tagOf(type) + (perGame ? QStringLiteral(" Per Game") : QString()) +
                       QStringLiteral(" as of ") + c::g_DatafileDate);
    // By value, overall points against give "[OPA] ASC, [Team]": fewest first, with the name
    // settling ties. The brackets are needed for columns such as "C%" and "OPF/G".
    const QString sort = optOrder[1]->isChecked()
                             ? QLatin1Char('[') + field + QStringLiteral("] ") +
                                   (kTypes[type].fewestFirst ? QStringLiteral("ASC, ") : QStringLiteral("DESC, ")) +
                                   QStringLiteral("[Team]")
                             : QStringLiteral("[Team]");

    // These two and the three local lists are filled side by side, so that index i is the same
    // team in each and the number of its bar. Every row must add one entry to all five.
    m_BarTeams.clear();
    m_BarLabels.clear();
    QStringList shortNames;
    QList<QVariant> values;
    QList<QColor> colours;
    skipFailedRead([&] {
        db::Recordset rows;
        if (m_ConferenceID == 1) {
            rows = openCustomRecords(c::customConferenceTeamIds());
        } else {
            db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_RECORDS"));
            const int id = m_ConferenceID;
            // Three cases make the id range. 0 takes 10 to 200; a multiple of ten such as 20 takes
            // the whole ten, 20 to 29; another id such as 23 takes 23 to 23.
            q.setParameter(QStringLiteral("IDBottom"), id == 0 ? 10 : id);
            q.setParameter(QStringLiteral("IDTop"), id == 0 ? 200 : (id % 10 == 0 ? id + 9 : id));
            rows = q.openRecordset(db::RecordsetType::Dynaset);
        }
        // The sort takes effect on a recordset opened from this one, not on the rows already held,
        // hence the second recordset.
        rows.setSort(sort);
        db::Recordset sorted = rows.openRecordset();
        for (; !sorted.eof(); sorted.moveNext()) {
            m_BarLabels << sorted.value(QStringLiteral("Team")).toString();
            m_BarTeams << sorted.value(QStringLiteral("ID")).toInt();
            shortNames << sorted.value(QStringLiteral("Varsitex Short Name")).toString();
            values << sorted.value(field);
            colours << (c::g_ColorDepth >= 16
                            ? platform::colorFromValue(
                                  static_cast<qint32>(sorted.value(QStringLiteral("Color 2")).toLongLong()))
                            : platform::colorFromValue(
                                  c::paletteColor(sorted.value(QStringLiteral("Graph Color")).toInt())));
        }
    });

    cfxGraph->setValueDecimals(kTypes[type].decimals);
    cfxGraph->setSeriesCount(1);
    cfxGraph->setSeriesName(0, tagOf(type));
    cfxGraph->setPointCount(0); // every bar starts without a value
    cfxGraph->setPointCount(int(m_BarLabels.size()));
    cfxGraph->clearPointColors();
    for (int i = 0; i < m_BarLabels.size(); ++i) {
        bool number = false;
        const double v = values[i].toDouble(&number);
        // A null or a text that is no number leaves the bar without a value; 0 would read as a
        // real result.
        if (!values[i].isNull() && number)
            cfxGraph->setValue(0, i, v);
        cfxGraph->setPointColor(0, i, colours[i]);
        cfxGraph->setLabel(i, m_BarLabels[i]);
        cfxGraph->setShortLabel(i, shortNames.value(i));
    }
    cfxGraph->setMargins(10, 10, 35, 35);
    cfxGraph->setAutoScale(true);
    cfxGraph->refresh();
}

void frmGraphics::openTeam(int point)
{
    if (point < 0 || point >= m_BarLabels.size())
        return;
    // Starts at 0 so that a failed read ends in the beep, like a team not found.
    int id = 0;
    skipFailedRead([&] { id = c::Get_School_ID(m_BarLabels[point]); });
    c::g_PropertiesTeamID = id;
    if (id != 0)
        c::Show_Team_Properties();
    else
        QApplication::beep();
}

// The formats must match what Load_Window reads: the 3-D, legend and order settings are compared
// with "1", while the grids go through isTrue. Conference, mode and type are not kept here.
void frmGraphics::Save_Settings()
{
    const QString options = QStringLiteral("Options");
    c::Write_Setting(options, QStringLiteral("GraphsStatsPerGame"), chkPerGame->isChecked() ? 1 : 0);
    c::Write_Setting(options, QStringLiteral("GraphsIn3D"), cfxGraph->threeD() ? 1 : 0);
    c::Write_Setting(options, QStringLiteral("GraphsOrder"), optOrder[1]->isChecked() ? 1 : 0);
    c::Write_Setting(options, QStringLiteral("GraphsGridVertical"),
                     cfxGraph->pointGrid() ? QStringLiteral("True") : QStringLiteral("False"));
    c::Write_Setting(options, QStringLiteral("GraphsGridHorizontal"),
                     cfxGraph->valueGrid() ? QStringLiteral("True") : QStringLiteral("False"));
    c::Write_Setting(options, QStringLiteral("GraphsShowLegend"), cfxGraph->legendVisible() ? 1 : 0);
}

// Puts back the team that was current when Load_Window ran, whatever other code has made current
// in the meantime.
void frmGraphics::Clear_Module_Variables() { c::g_CurrentTeamID = m_RememberedTeamID; }

} // namespace vtx::schedules
