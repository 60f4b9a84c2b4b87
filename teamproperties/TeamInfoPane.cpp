/*
 * Builds a team's summary tab and answers the clicks on it. The constructor creates framed groups
 * of captions and values and keeps the value labels in members, while three free functions turn
 * raw records, tenures and ranks into display text. Its buttons pass their choice to the next
 * window through globals in core, which have to be set before Show_Window is called. A bowl's name
 * and logo act as a link: eventFilter handles the cursor, colour and click while m_BowlShown is
 * set, and bowlClick opens the bowl window.
 */
#include "teamproperties/TeamInfoPane.h"

#include "core/Controls.h"
#include "core/ImageLists.h"
#include "core/NumberFormat.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/WebLinkToolbar.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/WrappedLabel.h"

#include "teamproperties/CardLayout.h"
#include "teamproperties/frmTeamProperties.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::teamproperties {

namespace c = core;

// A tie counts as half a win: 8 wins, 3 losses and 1 tie give 8.5 / 12.00001, shown as .708. The
// tiny addend keeps a team without games from dividing by zero and is too small to show, so 12
// wins and no losses still round to 1.000. Null counts as 0.
QString gamesPercentage(const QVariant &wins, const QVariant &losses, const QVariant &ties)
{
    const double w = wins.toDouble(), l = losses.toDouble(), t = ties.toDouble();
    return c::Format_Number((w + t / 2) / (w + l + t + 0.00001), QStringLiteral("#.000"));
}

// Null, 0 and negative numbers give firstText, which lets the caller word a first season as it
// likes. Otherwise 1 gives "1 season" and 3 gives "3 seasons".
QString tenureText(const QVariant &seasons, const QString &firstText)
{
    const int n = seasons.toInt();
    if (seasons.isNull() || n < 1)
        return firstText;
    return QString::number(n) + (n > 1 ? QStringLiteral(" seasons") : QStringLiteral(" season"));
}

// Null and invalid ranks are left out of both sum and count: 4, null, 8 and 9 give 21 / 3 = "7". A
// 0 is counted like any other rank here, unlike in averageRank on the Statistics tab.
QString averageComputerRank(const std::vector<QVariant> &ranks)
{
    double sum = 0;
    int count = 0;
    for (const QVariant &r : ranks)
        if (!r.isNull() && r.isValid()) {
            sum += r.toDouble();
            ++count;
        }
    return count == 0 ? QStringLiteral("--") : c::Format_Number(sum / count, QStringLiteral("0"));
}

namespace {

// The parent owns the label. The name becomes its Qt object name, and an empty one leaves that
// unset.
QLabel *newLabel(const QString &name, QWidget *parent, const QString &text = {})
{
    // Names and captions from the datafile show as they are written, an ampersand included; the sheet's
    // many labels measure their texts once.
    auto *label = new platform::PlainLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A wrapped text of any length from the datafile: as many lines as it keeps room for, whatever the team,
// the whole in its tool tip.
QLabel *newWrapped(const QString &name, QWidget *parent, int lines = 1)
{
    auto *label = new platform::WrappedLabel(parent);
    label->setObjectName(name);
    // The two calls work as a pair: one limits the text to this many lines, the other keeps room
    // for them, so the rows below do not move when another team's text is shorter.
    label->setMostLines(lines);
    platform::keepLines(label, lines);
    // At least some thirty characters wide whatever the screen: a long text wrapped in a quarter of a wide
    // work area would widen the window on this tab alone.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 30);
    return label;
}

// The blank stands in for an empty caption because a group box without a title reserves no height
// for one, and the contents would shift once a caption was set.
QGroupBox *newFrame(const QString &name, const QString &caption, QWidget *parent)
{
    // A frame captioned by the fill has room for its caption from the start.
    auto *frame = new QGroupBox(caption.isEmpty() ? QStringLiteral(" ") : caption, parent);
    frame->setObjectName(name);
    return frame;
}

} // namespace

// The frames are built first, then placed in two columns, and the handlers are connected last,
// when the widgets they use exist. Widgets are created with a parent and are deleted with the
// pane, so the members holding them are plain pointers that own nothing.
TeamInfoPane::TeamInfoPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane1")), m_Window(window)
{
    // Each frame is a column of caption and value rows.
    auto pair = [](QFormLayout *form, QLabel *caption, QWidget *value) { form->addRow(caption, value); };
    // Puts several values in one form cell. The stretch at the end takes the spare width, so the
    // values stay together at the left. The row has no parent until addRow takes it over.
    auto values = [](QWidget *parent, std::initializer_list<QLabel *> labels) {
        auto *row = new QHBoxLayout;
        for (QLabel *l : labels)
            row->addWidget(l);
        row->addStretch(1);
        Q_UNUSED(parent);
        return row;
    };

    auto *fraTeam = newFrame(QStringLiteral("fra3D27"), QStringLiteral("Team"), this);
    auto *team = new QFormLayout(fraTeam);
    // In these pairs index 0 is the caption and index 1 the value; the loop that adds the rows
    // depends on it.
    lblConference = {newLabel(QStringLiteral("lblConference0"), fraTeam, QStringLiteral("Conference:")),
                     newLabel(QStringLiteral("lblConference1"), fraTeam)};
    // Nicknames and colours are texts of any length: one line each, cut short where the pane ends.
    auto *nicknames = new platform::ElidedLabel(fraTeam);
    nicknames->setObjectName(QStringLiteral("lblNickname1"));
    auto *colours = new platform::ElidedLabel(fraTeam);
    colours->setObjectName(QStringLiteral("lblSchoolColors1"));
    // The nickname's caption starts out empty, while the other captions in this frame are fixed
    // texts.
    lblNickname = {newLabel(QStringLiteral("lblNickname0"), fraTeam), nicknames};
    lblSchoolColors = {newLabel(QStringLiteral("lblSchoolColors0"), fraTeam, QStringLiteral("School colors:")),
                       colours};
    lblFirstYearofFootball = {
        newLabel(QStringLiteral("lblFirstYearofFootball0"), fraTeam, QStringLiteral("First year of football:")),
        newLabel(QStringLiteral("lblFirstYearofFootball1"), fraTeam)};
    lblAllTimeRecord = {newLabel(QStringLiteral("lblAllTimeRecord0"), fraTeam, QStringLiteral("All-Time record:")),
                        newLabel(QStringLiteral("lblAllTimeRecord1"), fraTeam)};
    // The order of this list is the order of the rows on screen.
    for (auto *p : {&lblConference, &lblNickname, &lblSchoolColors, &lblFirstYearofFootball, &lblAllTimeRecord})
        pair(team, (*p)[0], (*p)[1]);
    cmdVsConferences = new QPushButton(QStringLiteral("&vs. Conferences..."), fraTeam);
    cmdVsConferences->setObjectName(QStringLiteral("cmdVsConferences"));
    tbrTeamURL = new frames::WebLinkToolbar(frames::WebLinkToolbar::Kind::Team, fraTeam);
    tbrTeamURL->setObjectName(QStringLiteral("tbrURL1"));
    c::Set_ImageList(tbrTeamURL, &c::mainImageLists().imlToolbarIcons, 0);
    tbrTeamURL->keepButtonHeight(platform::ButtonStyle::DropDown);
    auto *teamButtons = new QHBoxLayout;
    teamButtons->addWidget(cmdVsConferences);
    teamButtons->addStretch(1);
    teamButtons->addWidget(tbrTeamURL);
    // A layout added without a caption spans both columns of the form, which gives the buttons the
    // full width.
    team->addRow(teamButtons);

    // The four fraTeamDyna frames start without a caption. Their index also fixes their place:
    // they are laid out two by two further down.
    fraTeamDyna[0] = newFrame(QStringLiteral("fraTeamDyna0"), QString(), this);
    auto *season = new QFormLayout(fraTeamDyna[0]);
    lblConfRec = newLabel(QStringLiteral("lblConfRec"), fraTeamDyna[0]);
    lblConfPctg = newLabel(QStringLiteral("lblConfPctg"), fraTeamDyna[0]);
    lblOverallRec = newLabel(QStringLiteral("lblOverallRec"), fraTeamDyna[0]);
    lblOverallPctg = newLabel(QStringLiteral("lblOverallPctg"), fraTeamDyna[0]);
    season->addRow(newLabel(QStringLiteral("lblConfRecLbl"), fraTeamDyna[0], QStringLiteral("Conference:")),
                   values(fraTeamDyna[0], {lblConfRec, lblConfPctg}));
    season->addRow(newLabel(QStringLiteral("lblOverallLbl"), fraTeamDyna[0], QStringLiteral("Overall:")),
                   values(fraTeamDyna[0], {lblOverallRec, lblOverallPctg}));
    cmdHistoricStats = new QPushButton(QStringLiteral("&Offensive Stats..."), fraTeamDyna[0]);
    cmdHistoricStats->setObjectName(QStringLiteral("cmdHistoricStats0"));
    season->addRow(cmdHistoricStats);

    fraTeamDyna[1] = newFrame(QStringLiteral("fraTeamDyna1"), QString(), this);
    auto *bowl = new QGridLayout(fraTeamDyna[1]);
    // The logo label carries more than a picture: its "Tag" property holds the bowl's number,
    // which bowlClick reads.
    picBowlLogo = newLabel(QStringLiteral("picBowlLogo"), fraTeamDyna[1]);
    lblBowlName = newLabel(QStringLiteral("lblBowlName"), fraTeamDyna[1]);
    lblBowlWinner = {newLabel(QStringLiteral("lblBowlWinner0"), fraTeamDyna[1]),
                     newLabel(QStringLiteral("lblBowlWinner1"), fraTeamDyna[1])};
    lblBowlLoser = {newLabel(QStringLiteral("lblBowlLoser0"), fraTeamDyna[1]),
                    newLabel(QStringLiteral("lblBowlLoser1"), fraTeamDyna[1])};
    // The logo spans three rows at the left with the bowl's name across the two columns beside it.
    // Below the name, winner and loser have a row each, with the second label of each pair against
    // the right edge.
    bowl->addWidget(picBowlLogo, 0, 0, 3, 1);
    bowl->addWidget(lblBowlName, 0, 1, 1, 2);
    bowl->addWidget(lblBowlWinner[0], 1, 1);
    bowl->addWidget(lblBowlWinner[1], 1, 2, Qt::AlignRight);
    bowl->addWidget(lblBowlLoser[0], 2, 1);
    bowl->addWidget(lblBowlLoser[1], 2, 2, Qt::AlignRight);
    // The middle column takes the spare width, which keeps the logo and the right-hand labels at
    // their own size.
    bowl->setColumnStretch(1, 1);

    fraTeamDyna[2] = newFrame(QStringLiteral("fraTeamDyna2"), QString(), this);
    auto *polls = new QFormLayout(fraTeamDyna[2]);
    lblAP = newLabel(QStringLiteral("lblAP"), fraTeamDyna[2]);
    lblUSAToday = newLabel(QStringLiteral("lblUSAToday"), fraTeamDyna[2]);
    lblTolvar = newLabel(QStringLiteral("lblTolvar"), fraTeamDyna[2]);
    pair(polls, newLabel(QStringLiteral("lblAPLbl"), fraTeamDyna[2], QStringLiteral("AP:")), lblAP);
    pair(polls, newLabel(QStringLiteral("lblUSATodayLbl"), fraTeamDyna[2], QStringLiteral("USA Today / ESPN:")),
         lblUSAToday);
    pair(polls, newLabel(QStringLiteral("lblTolvarLbl"), fraTeamDyna[2], QStringLiteral("Tolvar Software:")),
         lblTolvar);

    fraTeamDyna[3] = newFrame(QStringLiteral("fraTeamDyna3"), QString(), this);
    auto *rankings = new QFormLayout(fraTeamDyna[3]);
    // The position here decides which lblRanking shows which system: 0 to 3 are the four systems
    // and 4 is their average. Reordering the captions alone would put ranks beside the wrong
    // names.
    const char *const systems[] = {"Halvane:", "Perrick:", "Tolvar Software:", "Corbel:", "Average:"};
    for (int i = 0; i < 5; ++i) {
        lblRanking[size_t(i)] = newLabel(QStringLiteral("lblRanking%1").arg(i), fraTeamDyna[3]);
        pair(rankings,
             newLabel(QStringLiteral("lblRankingLbl%1").arg(i), fraTeamDyna[3], QString::fromLatin1(systems[i])),
             lblRanking[size_t(i)]);
    }

    auto *fraStarters = newFrame(QStringLiteral("fra3D1"), QStringLiteral("Returning starters"), this);
    auto *starters = new QFormLayout(fraStarters);
    lblOffenseLbl = newLabel(QStringLiteral("lblOffenseLbl"), fraStarters, QStringLiteral("Offense:"));
    lblOffense = newLabel(QStringLiteral("lblOffense"), fraStarters);
    lblDefenseLbl = newLabel(QStringLiteral("lblDefenseLbl"), fraStarters, QStringLiteral("Defense:"));
    lblDefense = newLabel(QStringLiteral("lblDefense"), fraStarters);
    lblTotalReturners = newLabel(QStringLiteral("lblTotalReturners"), fraStarters);
    pair(starters, lblOffenseLbl, lblOffense);
    pair(starters, lblDefenseLbl, lblDefense);
    pair(starters, newLabel(QStringLiteral("lblTotalStartLbl"), fraStarters, QStringLiteral("Total:")),
         lblTotalReturners);
    auto *specific = new QHBoxLayout;
    // The same index rule as for the rankings: lblSpecificPlayers 0 is QB, 1 is PK and 2 is P.
    const char *const returners[] = {"QB:", "PK:", "P:"};
    for (int i = 0; i < 3; ++i) {
        lblSpecificPlayers[size_t(i)] = newLabel(QStringLiteral("lblSpecificPlayers%1").arg(i), fraStarters);
        specific->addWidget(
            newLabel(QStringLiteral("lblSpecificPlayersLbl%1").arg(i), fraStarters, QString::fromLatin1(returners[i])));
        specific->addWidget(lblSpecificPlayers[size_t(i)]);
    }
    specific->addStretch(1);
    starters->addRow(newLabel(QStringLiteral("lblSpecific"), fraStarters, QStringLiteral("Specific returners:")),
                     specific);

    fraLettermen = newFrame(QStringLiteral("fra3D14"), QStringLiteral("Lettermen / 5th-year players"), this);
    auto *lettermen = new QFormLayout(fraLettermen);
    lblLettermenRet = newLabel(QStringLiteral("lblLettermenRet"), fraLettermen);
    lblLettermenLost = newLabel(QStringLiteral("lblLettermenLost"), fraLettermen);
    lblLettermenPctgRet = newLabel(QStringLiteral("lblLettermenPctgRet"), fraLettermen);
    lbl5thYearLbl = newLabel(QStringLiteral("lbl5thYearLbl"), fraLettermen, QStringLiteral("5th-year players:"));
    lbl5thYear = newLabel(QStringLiteral("lbl5thYear"), fraLettermen);
    lbl5thYearPctg = newLabel(QStringLiteral("lbl5thYearPctg"), fraLettermen);
    pair(lettermen, newLabel(QStringLiteral("lblLettermenRetLbl"), fraLettermen, QStringLiteral("Returning:")),
         lblLettermenRet);
    pair(lettermen, newLabel(QStringLiteral("lblLettermenLostLbl"), fraLettermen, QStringLiteral("Lost:")),
         lblLettermenLost);
    pair(lettermen, newLabel(QStringLiteral("lblLettermenPctgRetLbl"), fraLettermen, QStringLiteral("Return %:")),
         lblLettermenPctgRet);
    // The caption is kept in a member, unlike the three above it, so this row can be changed as a
    // whole.
    lettermen->addRow(lbl5thYearLbl, values(fraLettermen, {lbl5thYear, lbl5thYearPctg}));

    auto *fraCoaches = newFrame(QStringLiteral("fra3D2"), QStringLiteral("Coaches"), this);
    // The note's row stands under the form: a form row gets the height of its tallest item's hint, not
    // the two lines the wrapped note needs at its width beside the button.
    auto *coachesColumn = new QVBoxLayout(fraCoaches);
    // Created without a parent because fraCoaches already has coachesColumn as its layout, and a
    // widget takes one top-level layout. The form is nested in that column instead.
    auto *coaches = new QFormLayout;
    coachesColumn->addLayout(coaches);
    lblCoachNameLbl = newLabel(QStringLiteral("lblCoachNameLbl"), fraCoaches, QStringLiteral("Head coach:"));
    lblCoachName = newLabel(QStringLiteral("lblCoachName"), fraCoaches);
    lblCoachAM = newLabel(QStringLiteral("lblCoachAM"), fraCoaches);
    lblTeamRecord = newLabel(QStringLiteral("lblTeamRecord"), fraCoaches);
    lblTeamPctg = newLabel(QStringLiteral("lblTeamPctg"), fraCoaches);
    lblTeamTenure = newLabel(QStringLiteral("lblTeamTenure"), fraCoaches);
    lblCoachOverallRecord = newLabel(QStringLiteral("lblCoachOverallRecord"), fraCoaches);
    lblCoachOverallPctg = newLabel(QStringLiteral("lblCoachOverallPctg"), fraCoaches);
    lblOverallTenure = newLabel(QStringLiteral("lblOverallTenure"), fraCoaches);
    lblOther1AJobs = newLabel(QStringLiteral("lblOther1AJobs"), fraCoaches, QStringLiteral("Other I-A top jobs:"));
    // Room for two lines, as a list of schools can be long; the coordinators' names below get one
    // line.
    lblOtherSchools = newWrapped(QStringLiteral("lblOtherSchools"), fraCoaches, 2);
    pair(coaches, lblCoachNameLbl, lblCoachName);
    pair(coaches, newLabel(QStringLiteral("lblCoachAMLbl"), fraCoaches, QStringLiteral("Alma Mater:")), lblCoachAM);
    coaches->addRow(newLabel(QStringLiteral("lblRecordsLbl"), fraCoaches, QStringLiteral("Record here:*")),
                    values(fraCoaches, {lblTeamRecord, lblTeamPctg, lblTeamTenure}));
    coaches->addRow(newLabel(QStringLiteral("lblCoachOverallLbl"), fraCoaches, QStringLiteral("Overall record:*")),
                    values(fraCoaches, {lblCoachOverallRecord, lblCoachOverallPctg, lblOverallTenure}));
    pair(coaches, lblOther1AJobs, lblOtherSchools);
    // Added alone, this label spans the form's width and serves as a heading for the two
    // coordinator rows.
    coaches->addRow(newLabel(QStringLiteral("lblCoordinatorsLbl"), fraCoaches, QStringLiteral("Coordinators:")));
    // These words also go into the object names, giving "lblOffensiveCoordinator" and
    // "lblDefensiveCoordinatorTenure" for instance, so changing them renames the widgets.
    const char *const sides[] = {"Offensive", "Defensive"};
    const char *const sideCaptions[] = {"(Off)", "(Def)"};
    for (int i = 0; i < 2; ++i) {
        const QString side = QString::fromLatin1(sides[i]);
        lblCoordinatorLbl[size_t(i)] =
            newLabel(QStringLiteral("lbl%1CoordinatorLbl").arg(side), fraCoaches, QString::fromLatin1(sideCaptions[i]));
        lblCoordinator[size_t(i)] = newWrapped(QStringLiteral("lbl%1Coordinator").arg(side), fraCoaches);
        lblCoordinatorTenure[size_t(i)] = newLabel(QStringLiteral("lbl%1CoordinatorTenure").arg(side), fraCoaches);
        auto *row = new QHBoxLayout;
        // The name takes the spare width and wraps within it, while the tenure keeps its natural
        // width at the right.
        row->addWidget(lblCoordinator[size_t(i)], 1);
        row->addWidget(lblCoordinatorTenure[size_t(i)]);
        coaches->addRow(lblCoordinatorLbl[size_t(i)], row);
    }
    lblSchemesLbl = newLabel(QStringLiteral("lblSchemesLbl"), fraCoaches, QStringLiteral("Basic sets  (Off / Def):"));
    lblSchemes = newWrapped(QStringLiteral("lblSchemes"), fraCoaches);
    pair(coaches, lblSchemesLbl, lblSchemes);
    // A team without sets hides the row but keeps its room.
    platform::keepRoomWhenHidden(lblSchemesLbl);
    platform::keepRoomWhenHidden(lblSchemes);
    lblNote = newWrapped(QStringLiteral("lblNote"), fraCoaches, 2);
    cmdAssistantCoaches = new QPushButton(QStringLiteral("&Assistant Coaches"), fraCoaches);
    cmdAssistantCoaches->setObjectName(QStringLiteral("cmdAssistantCoaches"));
    auto *note = new QHBoxLayout;
    note->addWidget(lblNote, 1);
    note->addWidget(cmdAssistantCoaches);
    coachesColumn->addLayout(note);

    auto *fraStadium = newFrame(QStringLiteral("fra3D3"), QStringLiteral("Stadium"), this);
    auto *stadium = new QFormLayout(fraStadium);
    lblStadium = newWrapped(QStringLiteral("lblStadium"), fraStadium, 2);
    lblBuilt = newLabel(QStringLiteral("lblBuilt"), fraStadium);
    lblCapacity = newLabel(QStringLiteral("lblCapacity"), fraStadium);
    lblSurface = newWrapped(QStringLiteral("lblSurface"), fraStadium);
    lblOnOffCampus = newLabel(QStringLiteral("lblOnOffCampus"), fraStadium);
    // Created without text, unlike the other captions in this frame. It is held at three lines, as
    // is the first value label, so that its lines stand level with the averages they describe.
    lblAttendanceLbl = newLabel(QStringLiteral("lblAttendanceLbl"), fraStadium);
    lblAttendance = {newLabel(QStringLiteral("lblAttendance0"), fraStadium),
                     newWrapped(QStringLiteral("lblAttendance1"), fraStadium, 3)};
    // The season's and the five years' averages, a blank line between.
    for (QLabel *l : {lblAttendanceLbl, lblAttendance[0]})
        platform::keepLines(l, 3);
    tbrStadiumURL = new frames::WebLinkToolbar(frames::WebLinkToolbar::Kind::Address, fraStadium);
    tbrStadiumURL->setObjectName(QStringLiteral("tbrURL2"));
    c::Set_ImageList(tbrStadiumURL, &c::mainImageLists().imlToolbarIcons, 0);
    // The map button, where there is one, has an arrow.
    tbrStadiumURL->keepButtonHeight(platform::ButtonStyle::DropDown);
    auto *name = new QHBoxLayout;
    name->addWidget(lblStadium, 1);
    name->addWidget(tbrStadiumURL);
    stadium->addRow(newLabel(QStringLiteral("lblStadiumLbl"), fraStadium, QStringLiteral("Name:")), name);
    pair(stadium, newLabel(QStringLiteral("lblBuiltLbl"), fraStadium, QStringLiteral("Built:")), lblBuilt);
    pair(stadium, newLabel(QStringLiteral("lblCapacityLbl"), fraStadium, QStringLiteral("Capacity:")), lblCapacity);
    pair(stadium, newLabel(QStringLiteral("lblSurfaceLabel"), fraStadium, QStringLiteral("Playing surface:")),
         lblSurface);
    pair(stadium, newLabel(QStringLiteral("lblOnOffCampusLbl"), fraStadium, QStringLiteral("Location:")),
         lblOnOffCampus);
    // Two value labels share this row. The second wraps within up to three lines, so a long text
    // there grows no taller than the caption's room.
    stadium->addRow(lblAttendanceLbl, values(fraStadium, {lblAttendance[0], lblAttendance[1]}));

    auto *grid = new QGridLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(fraTeam);
    auto *dyna = new QGridLayout;
    // Frames 0 and 1 fill the upper row, 2 and 3 the lower: frame 2 gives row 2 / 2 = 1 and column
    // 2 % 2 = 0.
    for (int i = 0; i < 4; ++i)
        dyna->addWidget(fraTeamDyna[size_t(i)], i / 2, i % 2);
    left->addLayout(dyna);
    auto *players = new QHBoxLayout;
    players->addWidget(fraStarters);
    players->addWidget(fraLettermen);
    left->addLayout(players);
    // The stretch under each column takes the leftover height, so the frames stay at the top when
    // one side is taller than the other.
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(fraCoaches);
    right->addWidget(fraStadium);
    right->addStretch(1);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);

    platform::connectHandler(cmdVsConferences, &QPushButton::clicked, this, [] {
        c::Play_Sound(9);
        // The current team is swapped for the one shown in the properties while the window is
        // opened, then put back, so opening it does not change the team selected elsewhere. Both
        // globals must be set before Show_Window.
        const int kept = c::g_CurrentTeamID;
        c::g_CurrentTeamID = c::g_PropertiesTeamID;
        c::g_VsConferencesTeamID = c::g_PropertiesTeamID;
        c::Show_Window(QStringLiteral("frmTeamVsConferences"));
        c::g_CurrentTeamID = kept;
    });
    platform::connectHandler(cmdAssistantCoaches, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        // The coaching staff window is given the team by full name, not by ID. The name is read at
        // the click, so it belongs to the team the window holds at that moment.
        c::g_FilterTeamName = m_Window->TeamFullName;
        c::Show_Window(QStringLiteral("frmTeamCoachingStaff"));
    });
    platform::connectHandler(cmdHistoricStats, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        // Team and year are passed together, and the year is the previous season's, not the
        // current one.
        c::g_HistoricStatsLeadersTeamID = m_Window->TeamID;
        c::g_HistoricStatsLeadersYear = c::g_PreviousSeasonYear;
        c::Show_Window(QStringLiteral("frmHistoricTeamStatsLeaders"));
    });
    for (QWidget *w : {static_cast<QWidget *>(lblBowlName), static_cast<QWidget *>(picBowlLogo)}) {
        // Without tracking, Qt sends mouse moves only while a button is held, and the hover effect
        // would not show.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The frames are watched as well, so that moving off the name or logo onto the frame around
    // them brings back the normal cursor and link colour. No leave event is handled for this.
    for (QGroupBox *frame : fraTeamDyna) {
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
    }
}

// Receives the events of the bowl's name, its logo and the four fraTeamDyna frames. What it does
// is in addition to normal handling: each event still goes on to ListPane::eventFilter, whose
// answer decides whether it is consumed.
bool TeamInfoPane::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        const auto linkColour = [this](qint32 value) { setLinkColour(lblBowlName, value); };
        // Acts on the release, as a button does. Without a bowl shown the click has no effect of
        // its own.
        if (event->type() == QEvent::MouseButtonRelease && (watched == lblBowlName || watched == picBowlLogo)) {
            if (m_BowlShown)
                bowlClick();
        } else if (event->type() == QEvent::MouseMove) {
            if (watched == lblBowlName) {
                // The name gets the hand cursor and the hover colour only while a bowl is shown;
                // otherwise it behaves as plain text and its colour is left alone.
                c::Set_Hand_Cursor(this, m_BowlShown ? 1 : 0);
                if (m_BowlShown)
                    linkColour(c::g_LinkHoverColor);
            } else if (watched == picBowlLogo) {
                c::Set_Hand_Cursor(this, 1);
                // The hover colour belongs to the name itself, so over the logo the name goes back
                // to the normal link colour.
                if (m_BowlShown)
                    linkColour(c::g_LinkColor);
            } else {
                // Reached for the four frames: the pointer is on neither the name nor the logo, so
                // both effects are undone.
                c::Set_Hand_Cursor(this, 0);
                if (m_BowlShown)
                    linkColour(c::g_LinkColor);
            }
        }
        return ListPane::eventFilter(watched, event);
    });
}

// Bowls numbered from 100 up open the window in its defunct mode: a Tag of 104 gives mode 1, a Tag
// of 12 gives 0. A logo without a Tag would give bowl 0, so eventFilter calls this only while
// m_BowlShown is set. Both globals are written before the window opens.
void TeamInfoPane::bowlClick()
{
    c::g_SelectedBowlID = picBowlLogo->property("Tag").toInt();
    c::g_BowlsDefunctMode = c::g_SelectedBowlID >= 100 ? 1 : 0;
    c::Show_Window(QStringLiteral("frmBowls"));
}

} // namespace vtx::teamproperties
