/*
 * Lists the stadiums and shows, for the team chosen in the list, the stadium's namesake, a bar
 * chart of home attendance by season and the home opponents of one season. A chosen row leads to
 * selectTeam, which stores m_TeamID and runs the three detail fills in turn. m_Season counts
 * seasons from m_First and is shared by the chart's points and the home games. Load_Window reads
 * the range of seasons and the link texts from the datafile's registry; the details make sense
 * only after that.
 */
#include "history/frmStadiums.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/StadiumRules.h"
#include "output/ChartPrint.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Colors.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;
namespace db = platform::db;

namespace {

using namespace frames::align;

// The raised 1 and 2 and the asterisk in the titles point to the notes that Load_Window writes
// under the home games. Fill_Stadiums sets the cells by position, so a column moved here has to
// move there too.
const frames::Columns kStadiumColumns = {
    {"School", 2100, L, "ASC", "Varsitex Full Name"},
    {"Stadium", 4200, L, "ASC", "Stadium"},
    {"Site", 1255, L, "ASC", "On Campus", "Site"},
    {"Built", 640, R, "ASC", "Built"},
    {"Capacity", 880, R, "DESC", "Capacity"},
    {QString::fromUtf8("Avg. Att.\xC2\xB9"), 980, R, "DESC", "Previous Season Average Attendance"},
    {QString::fromUtf8("% Full \xC2\xB2"), 850, R, "DESC", "Percent Full"},
    {"Playing Surface*", 2140, L, "ASC", "Surface SubType"},
};

// The first column has no title and no width; its cell holds a blank, and the date and opponent
// are the sub-items 1 and 2 that Fill_Home_Opponents sets.
const frames::Columns kHomeGameColumns = {
    {"", 0, L, "ASC", "Date"},
    {"Date", 580, R, "ASC", "Date"},
    {"Opponent", 1230, L, "ASC", "Opponent"},
};

QLabel *smallLabel(QWidget *parent, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSizeF(6.75);
    l->setFont(f);
    return l;
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// Gives only the look of a link: the click works through the label's "Tag" property and the
// window's event filter, so a new link needs both, and a place in the label test of eventFilter.
QLabel *linkLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Read afresh at each use, so a change of the setting counts at once. Text that is no number gives
// 0; the range is not limited here, so a caller that uses it as an index has to check.
int mapType()
{
    return c::Read_Setting(QStringLiteral("Options"), QStringLiteral("StadiumMapType")).toInt();
}

} // namespace

frmStadiums::frmStadiums() : ReferenceWindow(QStringLiteral("frmStadiums"))
{
    m_IconID = 206;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kStadiumColumns, 0, [this] { Fill_Stadiums(); }, frames::TeamIcons::Small);
    setTieBreaks(lsvMain, {{QStringLiteral("Varsitex Full Name"), frames::TieBreak::Direction::Asc}});
    // After every fill the first stadium is the chosen one, its chart and home games drawn for it; a stadium
    // stays chosen until another is.
    setKeepsChoiceOnSort(lsvMain, false);
    lsvMain->setRowAlwaysChosen(true);
    lsvMain->setMinimumHeight(platform::twipsToPixelsY(3300));
    lsvHomeGames = addList(
        QStringLiteral("lsvHomeGames"), kHomeGameColumns, 1, [this] { Fill_Home_Opponents(); }, frames::TeamIcons::None,
        QStringLiteral("Flat"));
    setTieBreaks(lsvHomeGames, {{QStringLiteral("Date"), frames::TieBreak::Direction::Asc}});
    body()->addWidget(lsvMain, 1);

    // The line under the list: what a click and a double-click do, and the stadium site's link.
    auto *line = new QHBoxLayout;
    lblFootnoteN[0] = new QLabel(this);
    optDoubleClickAction[0] = new QRadioButton(QStringLiteral("&Website at"), this);
    optDoubleClickAction[0]->setToolTip(
        QStringLiteral("View Stadium Photograph and Details Online at 3rd-Party Website"));
    lblWebLink = linkLabel(this);
    optDoubleClickAction[1] = new QRadioButton(QStringLiteral("&Road and/or satellite map"), this);
    optDoubleClickAction[1]->setToolTip(QStringLiteral("View Road and/or Satellite Map of Stadium Area"));
    line->addWidget(lblFootnoteN[0]);
    line->addWidget(optDoubleClickAction[0]);
    line->addWidget(lblWebLink);
    line->addSpacing(platform::twipsToPixelsX(300));
    line->addWidget(optDoubleClickAction[1]);
    line->addStretch(1);
    body()->addLayout(line);
    for (QRadioButton *o : optDoubleClickAction)
        connectOption(o, nullptr);

    auto *lower = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    fraDerivation = new QGroupBox(QStringLiteral("Stadium name info    "), this);
    auto *frame = new QVBoxLayout(fraDerivation);
    auto *credits = new QHBoxLayout;
    // The five labels read as one sentence, so there is no gap between them; the blanks come with
    // the texts in Load_Window.
    credits->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        // Labels 1 and 3 are the links, an e-mail address and a website; 0, 2 and 4 are the words
        // around them.
        lblDerivationProvider[i] = i == 1 || i == 3 ? linkLabel(fraDerivation) : smallLabel(fraDerivation);
        if (i == 1 || i == 3) {
            QFont f = lblDerivationProvider[i]->font();
            f.setPointSizeF(6.75);
            lblDerivationProvider[i]->setFont(f);
        }
        credits->addWidget(lblDerivationProvider[i]);
    }
    lblDerivationProvider[1]->setToolTip(QStringLiteral("Send E-Mail"));
    lblDerivationProvider[3]->setToolTip(QStringLiteral("Visit Website"));
    credits->addStretch(1);
    frame->addLayout(credits);
    auto *namesake = new QHBoxLayout;
    lblNakesakeLbl = new QLabel(QStringLiteral("Namesake(s):"), fraDerivation);
    // Namesakes and the name's story are texts of any length: a few lines each, the whole in the tool tip.
    auto *namesakes = new platform::WrappedLabel(fraDerivation);
    namesakes->setMostLines(2);
    lblNakesake = namesakes;
    namesake->addWidget(lblNakesakeLbl, 0, Qt::AlignTop);
    namesake->addWidget(lblNakesake, 1);
    frame->addLayout(namesake);
    auto *derivation = new platform::WrappedLabel(fraDerivation);
    QFont small = derivation->font();
    small.setPointSizeF(6.75);
    derivation->setFont(small);
    derivation->setMostLines(8);
    lblDerivation = derivation;
    lblDerivation->setMinimumWidth(platform::twipsToPixelsX(7400));
    frame->addWidget(lblDerivation);
    left->addWidget(fraDerivation);
    // The school's name of any length: cut short with "..." where the window ends.
    lblAttendance = new platform::PlainLabel(this);
    left->addWidget(lblAttendance);
    cfxChart = new platform::Chart(this);
    cfxChart->setToolTip(
        QStringLiteral("Double-Click on Any Bar to Display at Right a List of Team's Home Opponents for That Season"));
    cfxChart->setMinimumHeight(platform::twipsToPixelsY(2400));
    left->addWidget(cfxChart, 1);
    lblGraphFootnote = smallLabel(this, QStringLiteral("Selected season shown in differing color.  Double-click on "
                                                       "any bar to display at right a list of team's home opponents "
                                                       "for that season."));
    left->addWidget(lblGraphFootnote);
    lower->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto *caption = new QHBoxLayout;
    lblCurrentYearIndicator = new QLabel(this);
    lblCurrentYearIndicator->setFixedSize(platform::twipsToPixelsX(150), platform::twipsToPixelsY(150));
    // Without its own background filled, the label would not show the palette colour that
    // Fill_Home_Opponents gives it.
    lblCurrentYearIndicator->setAutoFillBackground(true);
    lblHomeGames = new QLabel(this);
    // The caption's text is set later with "&Home" in it; through the buddy, Alt+H then moves the
    // focus to the list.
    lblHomeGames->setBuddy(lsvHomeGames);
    const QString tip =
        QStringLiteral("Double Click a Year Bar on Graph for a List of Team's Home Opponents That Year");
    lblCurrentYearIndicator->setToolTip(tip);
    lblHomeGames->setToolTip(tip);
    caption->addWidget(lblCurrentYearIndicator);
    caption->addWidget(lblHomeGames, 1);
    right->addLayout(caption);
    lsvHomeGames->setFixedWidth(platform::twipsToPixelsX(2400));
    right->addWidget(lsvHomeGames, 1);
    lblFootnoteN[1] = smallLabel(this, QStringLiteral("Notes:"));
    lblFootnoteN[2] = smallLabel(this);
    right->addWidget(lblFootnoteN[1]);
    right->addWidget(lblFootnoteN[2]);
    lower->addLayout(right);
    body()->addLayout(lower);

    followChosenRow(lsvMain, [this](const platform::ListItem &item) { selectTeam(item); });
    connect(lsvMain, &platform::ListView::dblClick, this, [this] { openStadium(); });
    connect(lsvMain, &platform::ListView::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            openStadium();
    });
    // The chart has a single series, number 0, and its point number is the season's distance from
    // m_First.
    connect(cfxChart, &platform::Chart::pointDoubleClicked, this, [this](int series, int point) {
        if (series == 0)
            chooseSeason(point);
    });
    // The same three labels are coloured in Load_Window and tested for in eventFilter; keep the
    // three places alike.
    for (QLabel *link : {lblWebLink, lblDerivationProvider[1], lblDerivationProvider[3]}) {
        link->installEventFilter(this);
    }
}

void frmStadiums::Load_Window()
{
    c::Read_Link_Colors();
    const QColor link = platform::colorFromValue(c::g_LinkColor);
    for (QLabel *l : {lblWebLink, lblDerivationProvider[1], lblDerivationProvider[3]})
        setTextColour(l, link);
    output::Set_Chart_Colors(cfxChart);
    m_First = c::Read_Datafile_Registry(QStringLiteral("ATTENDANCE_FIGURES_FIRST__SEASON")).toInt();
    m_Last = c::Read_Datafile_Registry(QStringLiteral("ATTENDANCE_FIGURES_LATEST__SEASON")).toInt();
    // Starts on the latest season: 1998 to 2004 gives 6, the seventh bar. A latest season before
    // the first would give a negative index, held at 0.
    m_Season = std::max(0, m_Last - m_First);

    const QString provider = c::Read_Datafile_Registry(QStringLiteral("STADIUMWEBSITEPROVIDER"));
    lblWebLink->setText(provider);
    lblWebLink->setToolTip(provider + QLatin1String(" WebLink"));
    // The "Tag" property holds the address that eventFilter opens on a click; the label's text is
    // only the provider's name.
    lblWebLink->setProperty("Tag", c::Read_Datafile_Registry(QStringLiteral("STADIUMWEBSITEPROVIDERURL")));
    m_Maps = c::Read_Datafile_Registry(QStringLiteral("ALLOWMAPS")) == QLatin1String("1");
    // Without maps neither option gets checked here, and openStadium then takes the double-click
    // to the website.
    if (!m_Maps) {
        lblFootnoteN[0]->setText(QStringLiteral("Single click a team for more details below.  Double-click a team to "
                                                "view stadium photograph and details online at "));
        for (QRadioButton *o : optDoubleClickAction)
            o->hide();
    } else {
        lblFootnoteN[0]->setText(
            QStringLiteral("Single click a team for more details below.  Double-click a team to view stadium:"));
        optDoubleClickAction[0]->setToolTip(optDoubleClickAction[0]->toolTip() + QLatin1String("  (") + provider +
                                            QLatin1Char(')'));
        const bool map = c::Read_Setting(QStringLiteral("Options"), QStringLiteral("StadiumDoubleClickActionType")) ==
                         QLatin1String("1");
        // The choice stored by Save_Settings: "1" is the map, anything else the website.
        optDoubleClickAction[map ? 1 : 0]->setChecked(true);
    }

    const QString last = QString::number(m_Last);
    // The two figures behind % Full are from different sources: the average attendance of the
    // latest season on file and the capacity of the current season year.
    lblFootnoteN[2]->setText(QString::fromUtf8("\xC2\xB9") + QLatin1String(" Attendance figures are for the ") + last +
                             QLatin1String(" season\r\n") + QString::fromUtf8("\xC2\xB2") +
                             QLatin1String(" % Full = ") + last + QLatin1String(" Average Attendance  /  ") +
                             QString::number(c::g_SeasonYear) + QLatin1String(" Capacity\r\n") +
                             QString::fromUtf8(" * PAT = Prescription Athletic Turf\xC2\xAE"));

    // The credit line of the names' source, on the frame's caption line.
    const auto key = [](const char *k) { return c::Read_Datafile_Registry(QLatin1String(k)); };
    lblDerivationProvider[0]->setText(key("STADIUMINFOPROVIDERPART0") + QLatin1Char(' '));
    lblDerivationProvider[1]->setText(key("STADIUMINFOPROVIDERNAME"));
    lblDerivationProvider[1]->setProperty("Tag", key("STADIUMINFOPROVIDEREMAIL"));
    lblDerivationProvider[2]->setText(QLatin1Char(' ') + key("STADIUMINFOPROVIDERPART2") + QLatin1Char(' '));
    lblDerivationProvider[3]->setText(key("STADIUMINFOPROVIDERAFFLIATION"));
    lblDerivationProvider[3]->setProperty("Tag", key("STADIUMINFOPROVIDERAFFLIATIONURL"));
    lblDerivationProvider[4]->setText(key("STADIUMINFOPROVIDERPART4") + QLatin1Char(' '));
    // Text that does not read as a nonzero number hides the whole credit, links included; the
    // title then loses the trailing blanks it was built with.
    const bool credit = key("STADIUMINFOPROVIDERSHOW").toInt() != 0;
    for (QLabel *l : lblDerivationProvider)
        l->setVisible(credit);
    if (!credit)
        fraDerivation->setTitle(QStringLiteral("Stadium name info"));
}

void frmStadiums::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    // The button gets no address here: selectTeam puts it in the tag whenever another team is
    // chosen.
    addToolbarButton(toolbar, QStringLiteral("www"), 11,
                     c::Escape_Ampersands(c::Read_Datafile_Registry(QStringLiteral("STADIUMWEBSITEPROVIDER"))) +
                         QLatin1String(" WebLink"));
    // Read from the registry again, not taken from m_Maps, so these buttons do not depend on
    // Load_Window having run.
    const bool maps = c::Read_Datafile_Registry(QStringLiteral("ALLOWMAPS")) == QLatin1String("1");
    if (maps) {
        addToolbarSeparator(toolbar);
        platform::ToolButton map =
            toolbar->buttons().add(QStringLiteral("map"), QString(), platform::ButtonStyle::DropDown, 84);
        Q_UNUSED(map);
        // The arrow part of the button opens the menu of map types; a press on the button itself
        // is handled in ownButtonClick under the key "map".
        connect(toolbar, &platform::ToolBar::buttonDropDown, this, [this](platform::ToolButton b) {
            if (b.key() == QLatin1String("map"))
                mapDropDown(b);
        });
    }
    toolbar->installEventFilter(this);
}

void frmStadiums::Fill_Lists()
{
    Fill_Stadiums();
}

void frmStadiums::Fill_Stadiums()
{
    beginFill();
    db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_STADIUMS"));
    q.setParameter(QStringLiteral("LowerConfID"), 10);
    q.setParameter(QStringLiteral("UpperConfID"), 200);
    fillList(lsvMain, q, [&](db::Recordset &rs, platform::ListItem item) {
        const auto v = [&](const char *f) { return rs.value(QLatin1String(f)); };
        const int id = v("ID").toInt();
        item.setText(v("Varsitex Full Name").toString());
        // The team's ID rides along as the tag; selectTeam reads it from there, as the row's text
        // is only a name.
        item.setTag(QString::number(id));
        if (const int icon = rowTeamIcon(v("Icon ID"), id))
            item.setSmallIcon(icon);
        QString stadium = v("Stadium").toString();
        if (v("Indoor").toInt() != 0)
            stadium += QLatin1String("  [Indoor Facility]");
        item.setSubItem(1, stadium);
        item.setSubItem(2, v("On Campus").toInt() != 0 ? QStringLiteral("ON Campus") : QStringLiteral("OFF Campus"));
        item.setSubItem(3, v("Built").toString());
        item.setSubItem(4, c::Format_Number(v("Capacity"), QStringLiteral("#,##0")));
        item.setSubItem(5, c::Format_Number(v("Previous Season Average Attendance"), QStringLiteral("#,##0")));
        item.setSubItem(6, c::Format_Number(v("Percent Full"), QStringLiteral("0.0%")));
        item.setSubItem(7, surfaceText(v("Surface SubType").toString()));
        markFirstFavorite(item, id);
    });
    // The Stadium column takes the rest of the list, which is as wide as its longest name needs.
    lsvMain->setMinimumWidth(frames::widthShowingColumn(lsvMain, 2));
    stretchColumn(lsvMain, 2, 20);
    // The list counts its rows from 1. Selecting the first leads to selectTeam; an empty list
    // gives a null item and nothing is selected.
    const platform::ListItem first = lsvMain->listItems().item(1);
    if (!first.isNull())
        lsvMain->setSelectedItem(first);
}

QString frmStadiums::addressOf(int teamId) const
{
    // A missing record and a database error give the same answer, an empty string, so a failed
    // look-up of the address does not stop the team's other details.
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_STADIUM_URL"));
        q.setParameter(QStringLiteral("ID"), teamId);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        if (!rs.eof())
            return stadiumAddress(rs.value(QStringLiteral("Stadium URL")).toString(),
                                  c::Read_Datafile_Registry(QStringLiteral("STADIUMWEBSITEPREFIX")));
    } catch (const db::DbError &) {
    }
    return QString();
}

void frmStadiums::selectTeam(const platform::ListItem &item)
{
    // The list's focus coming back takes the same team again: its details stand.
    if (item.isNull() || item.tag().toInt() == m_TeamID)
        return;
    // Stored before the fills, which take the team from m_TeamID and not from an argument.
    m_TeamID = item.tag().toInt();
    if (tbrExportCopy) {
        platform::ToolButton www = tbrExportCopy->buttons().item(QStringLiteral("www"));
        if (!www.isNull())
            www.setTag(addressOf(m_TeamID));
    }
    // The order counts: Fill_Attendance_Chart sets the team colours and the chart's points, and
    // Fill_Home_Opponents then recolours those points. m_Season is left alone, so the season
    // picked for one team holds for the next.
    Fill_Namesake();
    Fill_Attendance_Chart();
    Fill_Home_Opponents();
}

void frmStadiums::Fill_Namesake()
{
    // A key not in the map reads as a null value, so no record, a failed query and a null namesake
    // all end in the same "NA".
    QVariantMap row;
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_STADIUM_NAMESAKE_AND_DERIVATION"));
        q.setParameter(QStringLiteral("ID"), m_TeamID);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof()) {
            row.insert(QStringLiteral("Namesake"), rs.value(QStringLiteral("Namesake")));
            row.insert(QStringLiteral("Derivation"), rs.value(QStringLiteral("Derivation")));
        }
    } catch (const db::DbError &) {
    }
    // The namesake decides for the whole frame: without one, a stored derivation is not shown
    // either.
    const bool known = !row.value(QStringLiteral("Namesake")).isNull();
    for (QWidget *w : {static_cast<QWidget *>(lblNakesake), static_cast<QWidget *>(lblNakesakeLbl)})
        w->setEnabled(known);
    for (QLabel *l : lblDerivationProvider)
        l->setEnabled(known);
    lblNakesake->setText(known ? row.value(QStringLiteral("Namesake")).toString() : QStringLiteral("NA"));
    lblDerivation->setText(known ? row.value(QStringLiteral("Derivation")).toString() : QString());
}

void frmStadiums::Fill_Attendance_Chart()
{
    // Put back in the last line; a return added in between, or an error let through, would leave
    // the hourglass standing.
    platform::setMousePointer(platform::MousePointer::Hourglass);
    try {
        m_Color1 = platform::colorFromValue(c::Get_Team_Color1(m_TeamID));
        m_Color2 = platform::colorFromValue(c::Get_Team_Color2(m_TeamID));
    } catch (const db::DbError &) {
        m_Color1 = Qt::darkBlue;
        m_Color2 = Qt::gray;
    }
    QString caption;
    try {
        caption = c::Get_School_Name(m_TeamID);
    } catch (const db::DbError &) {
    }
    caption += QLatin1String(" average home attendance (") + QString::number(m_First) + QLatin1String(" to ") +
               QString::number(m_Last) + QLatin1String("):");
    if (m_TeamID == 651)
        caption += QLatin1String("  [NOTE: USF began football in 1997]");
    else if (m_TeamID == 229)
        caption += QLatin1String("  [NOTE: FAU began football in 2001]");
    else if (m_TeamID == 231)
        caption += QLatin1String("  [NOTE: FIU began football in 2002]");
    lblAttendance->setText(caption);

    // Both end seasons count: 1998 to 2004 is 2004 - 1998 + 1 = 7.
    const int seasons = m_Last - m_First + 1;
    QVector<double> values;
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_TEAM_ATTENDANCE"));
        q.setParameter(QStringLiteral("IDer"), m_TeamID);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof() && seasons > 0) {
            // The earlier seasons are read from fields named by the year. With 1998 to 2004 the
            // loop reads "1998" to "2003", and the latest season comes from its own field below.
            for (int i = 0; i < seasons - 1; ++i) {
                QVariant v;
                // Caught per season: a year without a field becomes a zero bar and the years after
                // it keep their places, since the point number alone tells the season.
                try {
                    v = rs.value(QString::number(m_First + i));
                } catch (const db::DbError &) {
                }
                values << (v.isNull() ? 0.0 : v.toDouble());
            }
            const QVariant latest = rs.value(QStringLiteral("Previous Season Average Attendance"));
            values << (latest.isNull() ? 0.0 : double(qRound(latest.toDouble())));
        }
    } catch (const db::DbError &) {
    }
    // No record, an error before the first value or a range without seasons leaves the list empty:
    // the caption goes grey and the chart is hidden, not left showing the last team's bars.
    lblAttendance->setEnabled(!values.isEmpty());
    cfxChart->setVisible(!values.isEmpty());
    if (!values.isEmpty()) {
        cfxChart->setSeriesCount(1);
        cfxChart->setPointCount(int(values.size()));
        // Point i is season m_First + i, the rule on which m_Season and chooseSeason rest.
        for (int i = 0; i < values.size(); ++i) {
            cfxChart->setValue(0, i, values[i]);
            cfxChart->setLabel(i, QString::number(m_First + i));
        }
        cfxChart->setSeriesColor(0, m_Color2);
        const AttendanceAxis axis = attendanceAxis(values);
        cfxChart->setValueRange(axis.minimum, axis.maximum);
        cfxChart->setValueStep(5000);
        cfxChart->setValueDecimals(0);
        cfxChart->setThousandsSeparator(true);
        cfxChart->setMargins(38, 4, 4, 18);
    }
    platform::setMousePointer(platform::MousePointer::Default);
}

void frmStadiums::Fill_Home_Opponents()
{
    // The same count from m_First as the chart's points: 1998 and m_Season 6 make 2004.
    const int year = m_First + m_Season;
    db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("GET_TEAMS_HOME_GAMES_BY_YEAR"));
    q.setParameter(QStringLiteral("IDer"), m_TeamID);
    q.setParameter(QStringLiteral("yearer"), year);
    fillList(lsvHomeGames, q, [&](db::Recordset &rs, platform::ListItem item) {
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, rs.value(QStringLiteral("Date")).toDate().toString(QStringLiteral("M/d")));
        item.setSubItem(2, rs.value(QStringLiteral("Opponent")).toString());
        const QVariant id = rs.value(QStringLiteral("ID"));
        if (!id.isNull() && id.toInt() == c::g_FavoriteTeamID)
            markFavoriteTeam(item, id.toInt(), false);
    });
    stretchColumn(lsvHomeGames, 3, 8);
    // Counted after the fill, and "&" marks the access key: 2004 with six games shows as "2004
    // Home opponents (6)".
    lblHomeGames->setText(QString::number(year) + QLatin1String(" &Home opponents (") +
                          QString::number(lsvHomeGames->listItems().count()) + QLatin1Char(')'));

    // The chosen season's bar stands out.
    const QColor chosen = chosenBarColor(m_Color1, m_Color2);
    // The old point colours go first, then the loop sets one bar apart. With m_Season beyond the
    // chart's points no bar stands out.
    cfxChart->clearPointColors();
    for (int i = 0; i < cfxChart->pointCount(); ++i)
        cfxChart->setPointColor(0, i, i == m_Season ? chosen : m_Color2);
    cfxChart->refresh();
    // The little square beside the caption repeats the chosen bar's colour and so serves as its
    // key.
    QPalette p = lblCurrentYearIndicator->palette();
    p.setColor(QPalette::Window, chosen);
    lblCurrentYearIndicator->setPalette(p);
}

void frmStadiums::chooseSeason(int point)
{
    // Points outside the known seasons are ignored, which keeps m_Season between 0 and m_Last -
    // m_First, and the year built from it within the range on file.
    if (point < 0 || point > m_Last - m_First)
        return;
    c::Play_Sound(3);
    m_Season = point;
    Fill_Home_Opponents();
    c::Play_Sound(4);
}

void frmStadiums::openStadium()
{
    if (m_TeamID == 0)
        return;
    // Load_Window checks the map option only when maps are allowed, so without them the second
    // test sends the double-click to the website.
    if (c::Read_Datafile_Registry(QStringLiteral("ALLOWMAPS")) != QLatin1String("0") &&
        optDoubleClickAction[1]->isChecked()) {
        output::Show_Stadium_Map(m_TeamID, mapType());
        return;
    }
    const QString address = addressOf(m_TeamID);
    if (tbrExportCopy) {
        platform::ToolButton www = tbrExportCopy->buttons().item(QStringLiteral("www"));
        if (!www.isNull())
            www.setTag(address);
    }
    output::Launch_Browser(address);
}

void frmStadiums::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("www")) {
        // Uses the address left in the tag by selectTeam or openStadium, with no new query.
        output::Launch_Browser(tbrExportCopy->buttons().item(QStringLiteral("www")).tag());
    } else if (key == QLatin1String("map")) {
        output::Show_Stadium_Map(m_TeamID, mapType());
    }
}

void frmStadiums::refreshMapToolTip()
{
    if (!tbrExportCopy)
        return;
    platform::ToolButton map = tbrExportCopy->buttons().item(QStringLiteral("map"));
    if (map.isNull())
        return;
    static const char *const kTypes[] = {"Road", "Satellite", "Hybrid"};
    const int type = mapType();
    // A stored type outside 0 to 2 is named as "Road", which keeps the index inside the array: 5
    // reads as 0.
    map.setToolTipText(QLatin1String("Map of Stadium Area  (") +
                       QLatin1String(kTypes[type >= 0 && type < 3 ? type : 0]) + QLatin1Char(')'));
}

void frmStadiums::mapDropDown(const platform::ToolButton &button)
{
    QMenu *menu = c::mainWindow().popupMenu(QStringLiteral("mnuStadiumMapTypesPopup"));
    if (!menu)
        return;
    // The menu belongs to the main window, so the team travels with it as a property for whatever
    // handles the choice.
    menu->setProperty("Tag", QString::number(m_TeamID));
    // Opens under the button's lower left corner, or at the toolbar's top left when the button has
    // no widget.
    QWidget *w = button.action() ? tbrExportCopy->widgetForAction(button.action()) : nullptr;
    const QPoint at = w ? w->mapToGlobal(w->rect().bottomLeft()) : tbrExportCopy->mapToGlobal(QPoint(0, 0));
    // The current type is marked as the menu's default. value() gives a null pointer for a number
    // beyond the menu's actions, which marks none.
    menu->setDefaultAction(menu->actions().value(mapType()));
    menu->exec(at);
    // exec returns once the menu has closed; the mark is taken off again because the menu lives on
    // outside this window.
    menu->setDefaultAction(nullptr);
}

void frmStadiums::Save_Settings()
{
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("StadiumDoubleClickActionType"),
                     optDoubleClickAction[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool frmStadiums::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // Null for the toolbar and other watched objects that are no labels, which makes the link
        // test false.
        auto *label = qobject_cast<QLabel *>(watched);
        const bool link =
            label && (label == lblWebLink || label == lblDerivationProvider[1] || label == lblDerivationProvider[3]);
        if (link && event->type() == QEvent::MouseButtonRelease) {
            const QString tag = label->property("Tag").toString();
            if (!tag.isEmpty())
                output::Launch_Browser(tag);
            // The release on a link ends here and does not reach the base class, whether or not
            // the label had an address.
            return true;
        }
        if (link && event->type() == QEvent::Enter)
            setTextColour(label, platform::colorFromValue(c::g_LinkHoverColor));
        else if (link && event->type() == QEvent::Leave)
            setTextColour(label, platform::colorFromValue(c::g_LinkColor));
        if (watched == tbrExportCopy && event->type() == QEvent::Enter)
            refreshMapToolTip();
        return ReferenceWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::history
