// The Team Info sheet's one fill. Every step reads its rows through rowsOf and shows its placeholder
// when a row or a value is missing, so that one gap leaves the rest of the sheet filled.

#include "teamproperties/TeamInfoPane.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "frames/WebLinkToolbar.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Twips.h"

#include "output/SafeLinks.h"
#include "teamproperties/CardLayout.h"
#include "teamproperties/TeamDatafiles.h"
#include "teamproperties/frmTeamProperties.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vtx::teamproperties {

namespace c = core;
using platform::db::DbError;
using platform::db::Recordset;

namespace {

using Row = QVariantMap; // field names folded to lower case
using Params = std::vector<std::pair<const char *, QVariant>>;

// Runs a named query and copies its rows into maps, so that nothing stays open on the database
// afterwards. Names the query lacks are not checked here. A caller sees a failed read and an empty
// result as the same short or empty vector, which is what lets the fill go on.
std::vector<Row> rowsOf(const platform::db::Database &db, const char *query, const Params &params, int limit = -1)
{
    // Declared outside the try, so rows copied before an error in mid-read are still returned.
    std::vector<Row> rows;
    try {
        platform::db::QueryDef q = db.queryDef(QString::fromLatin1(query));
        for (const auto &[name, value] : params)
            q.setParameter(QString::fromLatin1(name), value);
        // The limit is tested before a row is read and lowered after it. With 1, one row is read
        // and the count reaches 0. The default -1 moves away from 0, so the loop runs to the end
        // of the recordset.
        for (Recordset rs = q.openRecordset(); !rs.eof() && limit != 0; rs.moveNext(), --limit) {
            Row row;
            // Keys are folded to lower case here and again in field(), so "CT", "cw" and "OW" find
            // their columns whatever case the database uses. Changing one side alone would make
            // lookups miss without any error.
            for (int i = 0; i < rs.fieldCount(); ++i)
                row.insert(rs.fieldName(i).toLower(), rs.value(i));
            rows.push_back(row);
        }
    } catch (const DbError &) {
        // The step shows its placeholder.
    }
    return rows;
}

// How many rows the query gives (0 when it cannot be read), without reading their fields.
int rowCount(const platform::db::Database &db, const char *query, const Params &params)
{
    try {
        platform::db::QueryDef q = db.queryDef(QString::fromLatin1(query));
        for (const auto &[name, value] : params)
            q.setParameter(QString::fromLatin1(name), value);
        return q.openRecordset(platform::db::RecordsetType::Dynaset).recordCount();
    } catch (const DbError &) {
        // Zero also stands for an empty result, so a roster that cannot be read appears on the
        // sheet as a count of 0 and not as "NA".
        return 0;
    }
}

// Reads from the weekly datafile and stops after one row, so the query's own order decides which
// row that is. No row or a failed read gives an empty map, which callers detect with isEmpty() or
// let pass as a row of missing values.
Row firstRow(const char *query, const Params &params)
{
    std::vector<Row> rows = rowsOf(c::g_WeeklyDatafile, query, params, 1);
    return rows.empty() ? Row() : rows.front();
}

// An absent name gives an invalid QVariant, which converts to 0, false or an empty string. Steps
// can therefore read from an empty row without testing it first.
QVariant field(const Row &row, const char *name)
{
    return row.value(QString::fromLatin1(name).toLower());
}

// A column that is absent and one that holds Null count alike as missing. A stored 0 does not,
// which matters wherever 0 is a real answer, such as no returning starters or a grass surface.
bool isNull(const Row &row, const char *name)
{
    const QVariant v = field(row, name);
    return !v.isValid() || v.isNull();
}

QString text(const Row &row, const char *name)
{
    return field(row, name).toString();
}

// The placeholder replaces missing values alone: a count of 0 is shown as "0".
QString textOr(const Row &row, const char *name, const QString &placeholder)
{
    return isNull(row, name) ? placeholder : text(row, name);
}

// Missing parts count as 0, so wins 8, losses 4 and no ties value give "8 - 4 - 0", and an empty
// row gives "0 - 0 - 0". Callers that want "NA" instead must test the row before calling.
QString record(const Row &row, const char *w, const char *l, const char *t)
{
    return QStringLiteral("%1 - %2 - %3").arg(field(row, w).toInt()).arg(field(row, l).toInt()).arg(field(row, t).toInt());
}

// "  '74" from a graduation year.
QString gradYear(const Row &row)
{
    // Takes the last two characters of the year. With a Null year just the apostrophe would
    // remain, so callers test for Null first and write their "No Degree" text instead.
    return QStringLiteral("  '") + text(row, "Grad Year").right(2);
}

QString coordinatorTip(const Row &row)
{
    return text(row, "Alma Mater") + (isNull(row, "Grad Year") ? QStringLiteral(" - No Degree") : gradYear(row));
}

QString fullName(const Row &row)
{
    return text(row, "First Name") + QLatin1Char(' ') + text(row, "Last Name");
}

// The difference of the years is one too many until the birthday comes round. Born 10 September
// 1960, a person is 60 - 1 = 59 on 9 September 2020 and 60 the next day. Someone born on 29
// February turns a year older on 1 March in ordinary years.
int completedYears(const QDate &born, const QDate &today)
{
    int years = today.year() - born.year();
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --years;
    return years;
}

} // namespace

// Reads the team's main row once and shares it with fillTeam, fillReturners and the schemes line.
// The other steps run their own queries. An empty row does not stop the fill, because the helpers
// turn its fields into placeholders or blanks.
void TeamInfoPane::Fill_Team_Info()
{
    const int year = c::g_PreviousSeasonYear;
    const Row info = firstRow("GET_TEAM_INFO", {{"ID", m_Window->TeamID}});

    tbrTeamURL->addLinkButton(true, QStringLiteral("View Team WebLink"));
    tbrTeamURL->setTeamId(m_Window->TeamID);

    cmdHistoricStats->setToolTip(QStringLiteral("View %1 Team Offensive Statistics").arg(year));
    // Any setting other than 1 gives the button its longer caption, and the minimum width grows
    // with it: 3000 twips are 200 pixels at 96 dots per inch.
    if (c::settingNumber(c::Read_Datafile_Registry(QStringLiteral("SHOWTEAMRETURNINGSTATSLEADERSBUTTON"))) != 1) {
        cmdHistoricStats->setText(QStringLiteral("&Offensive Statistics..."));
        cmdHistoricStats->setMinimumWidth(platform::twipsToPixelsX(3000));
    }

    fillTeam(info);
    fillReturners(info);
    fillHeadCoach();
    platform::setLineText(lblNote,
                          QStringLiteral("* Records through ") + c::g_PreviousSeasonLabel +
                              QStringLiteral(" season.   Hover cursor over coordinators for Alma Mater info."));
    fillCoordinators(0);
    fillCoordinators(1);
    const QString offense = textOr(info, "Offensive Set", QStringLiteral("NA"));
    const QString defense = textOr(info, "Defensive Set", QStringLiteral("NA"));
    // The line is hidden when both schemes are "NA", whether missing or stored as that text. With
    // one known it stays, and the unknown half reads "NA" beside the slash.
    const bool noSets = offense == QLatin1String("NA") && defense == QLatin1String("NA");
    lblSchemesLbl->setVisible(!noSets);
    lblSchemes->setVisible(!noSets);
    platform::setLineText(lblSchemes, offense + QStringLiteral("  /  ") + defense);
    fillStadium();
    fillSeason();
    fillBowl();
}

void TeamInfoPane::fillTeam(const Row &info)
{
    // Other nicknames decide both the plural caption and the comma after the official one, so the
    // two labels agree.
    const bool others = !isNull(info, "Other Nickname(s)");
    QString left = others ? QStringLiteral("Nicknames") : QStringLiteral("Nickname");
    QString right = text(info, "Official Nickname") + (others ? QStringLiteral(",  ") : QStringLiteral(" ")) +
                    text(info, "Other Nickname(s)");
    if (isNull(info, "Mascot Name")) {
        left += QLatin1Char(':');
    } else {
        const QString mascot = text(info, "Mascot Name");
        // A slash or ampersand in the mascot's name is taken as a sign of more than one mascot and
        // makes the caption plural. A name joined with "and" keeps the singular.
        left += mascot.contains(QLatin1Char('/')) || mascot.contains(QLatin1Char('&')) ? QStringLiteral("  (Mascots):")
                                                                                       : QStringLiteral("  (Mascot):");
        right += QStringLiteral("  (") + mascot + QLatin1Char(')');
    }
    platform::setLineText(lblNickname[0], left);
    // The cast is unchecked: this label and lblSchoolColors[1] must have been created as
    // ElidedLabel. A plain QLabel in either place would be undefined behaviour.
    static_cast<platform::ElidedLabel *>(lblNickname[1])->setFullText(right);

    c::Read_Link_Colors();
    setLinkColour(lblBowlName, c::g_LinkColor);

    static_cast<platform::ElidedLabel *>(lblSchoolColors[1])->setFullText(text(info, "Colors"));
    platform::setLineText(lblFirstYearofFootball[1], text(info, "First Year of Football"));

    // The percentage comes ready from the query's pctg column, unlike the season and coach
    // records, which go through gamesPercentage. Without a row the whole text is "NA".
    const Row all = firstRow("GET_All-TIME_RECORDS_TEAM", {{"ID", m_Window->TeamID}});
    platform::setLineText(
        lblAllTimeRecord[1],
        all.isEmpty() ? QStringLiteral("NA")
                      : record(all, "All-Time Wins", "All-Time Losses", "All-Time Ties") + QStringLiteral("   (") +
                            c::Format_Number(field(all, "pctg"), QStringLiteral("#.000")) + QLatin1Char(')'));
}

void TeamInfoPane::fillReturners(const Row &info)
{
    const QString na = QStringLiteral("NA");
    // These numbers serve the percentage below, where a missing value counts as 0. The labels read
    // the fields again through textOr, so a missing value still shows as "NA" there.
    const int returning = field(info, "Lettermen Returners").toInt();
    const int lost = field(info, "Lettermen Lost").toInt();
    platform::setLineText(lblLettermenRet, textOr(info, "Lettermen Returners", na));
    platform::setLineText(lblLettermenLost, textOr(info, "Lettermen Lost", na));
    // With 45 returning and 15 lost the share is 45 / 60, or 75%. Fewer than one returning gives
    // "NA", which also keeps 0 / 0 from being worked out. The cast to double prevents integer
    // division.
    platform::setLineText(
        lblLettermenPctgRet,
        returning < 1 ? na : c::Format_Number(double(returning) / (returning + lost), QStringLiteral("0%")));

    const auto &roster = rosterDatafile();
    const int fifth = rowCount(roster, "GET_FIFTH_PLUS_YEAR_PLAYERS", {{"IDer", m_Window->TeamID}});
    platform::setLineText(lbl5thYear, QString::number(fifth));
    const bool show = c::settingNumber(c::Read_Datafile_Registry(QStringLiteral("ROSTERDISPLAY5THYEARDATA"))) == 1;
    // The caption, count and percentage appear or vanish together with the setting. The count is
    // read in both cases, but the roster total is needed, and so queried, when they are shown.
    for (QLabel *l : {lbl5thYearLbl, lbl5thYear, lbl5thYearPctg})
        l->setVisible(show);
    if (!show) {
        fraLettermen->setTitle(QStringLiteral("Lettermen"));
    } else {
        const int players = rowCount(roster, "GET_ROSTER", {{"ID", m_Window->TeamID}});
        // The tiny addition keeps an empty roster from dividing by zero: 0 / 0.00001 is 0%. It is
        // too small to matter otherwise, as 12 of 80 still rounds to 15%.
        platform::setLineText(lbl5thYearPctg, QLatin1Char('(') +
                                                  c::Format_Number(fifth / (players + 0.00001), QStringLiteral("0%")) +
                                                  QLatin1Char(')'));
        // Replaces the bare count set above, for example "12" with "12 of 80".
        platform::setLineText(lbl5thYear, QStringLiteral("%1 of %2").arg(fifth).arg(players));
    }

    platform::setLineText(lblOffense, textOr(info, "Offense Returners", na));
    platform::setLineText(lblDefense, textOr(info, "Defense Returners", na));
    // The total is "NA" when both sides are missing. If one is known the other counts as 0, so 7
    // on offense and no defense value gives "7".
    platform::setLineText(lblTotalReturners, isNull(info, "Offense Returners") && isNull(info, "Defense Returners")
                                                 ? na
                                                 : QString::number(field(info, "Offense Returners").toInt() +
                                                                   field(info, "Defense Returners").toInt()));
    platform::setLineText(lblOffenseLbl, isNull(info, "OL Returners")
                                             ? QStringLiteral("Offense:")
                                             : QStringLiteral("Offense  (%1 on OL):").arg(text(info, "OL Returners")));
    platform::setLineText(lblDefenseLbl, isNull(info, "DL Returners")
                                             ? QStringLiteral("Defense:")
                                             : QStringLiteral("Defense  (%1 on DL):").arg(text(info, "DL Returners")));
    // The order must match lblSpecificPlayers: quarterback, place kicker, punter. A missing value
    // is tested before the conversion, which would turn it into 0 and have it shown as an answer
    // instead of "NA".
    const char *const specific[] = {"QB Returner", "PK Returner", "Punter Returner"};
    for (int i = 0; i < 3; ++i)
        platform::setLineText(lblSpecificPlayers[size_t(i)],
                              isNull(info, specific[i]) ? na : c::Format_Yes_No(field(info, specific[i]).toInt()));
}

void TeamInfoPane::fillHeadCoach()
{
    // The same query serves the whole staff: typer 0 selects the head coach here, and
    // fillCoordinators passes 1 and 2.
    const Row coach = firstRow("GET_COORDINATORS_OF_ONE_SCHOOL", {{"IDer", m_Window->TeamID}, {"typer", 0}});
    if (coach.isEmpty()) {
        platform::setLineText(lblCoachName, QStringLiteral("NA"));
        lblCoachName->setToolTip(QStringLiteral("Not Available"));
        lblOther1AJobs->setEnabled(false);
        lblOtherSchools->setEnabled(false);
        platform::setLineText(lblOtherSchools, QStringLiteral("[None]"));
        // Leaves before the record, tenure and alma mater labels are touched, so they keep the
        // text they had.
        return;
    }
    QStringList schools;
    // The earlier jobs are looked up by the coach's name and the team's full name, not by an ID,
    // so the spelling must agree between the tables.
    for (const Row &r : rowsOf(c::g_WeeklyDatafile, "GET_COACHING_TENURE_AT_OTHER_IA_SCHOOLS",
                               {{"Last Name", field(coach, "Last Name")},
                                {"First Name", field(coach, "First Name")},
                                {"School Name", m_Window->TeamFullName}}))
        schools << text(r, "Team");
    lblOther1AJobs->setEnabled(!schools.isEmpty());
    lblOtherSchools->setEnabled(!schools.isEmpty());
    platform::setLineText(lblOtherSchools,
                          schools.isEmpty() ? QStringLiteral("[None]") : schools.join(QStringLiteral(", ")));

    platform::setLineText(lblCoachName, fullName(coach));
    // The missing first name is tested ahead of the birth date, so a row without it reads "Not
    // Available" even if a date is stored. The last case can then rely on a valid date.
    if (isNull(coach, "First Name")) {
        lblCoachName->setToolTip(QStringLiteral("Not Available"));
    } else if (isNull(coach, "DOB") || !field(coach, "DOB").toDateTime().date().isValid()) {
        // A stored text that is no real day is as unknown as a Null.
        lblCoachName->setToolTip(QStringLiteral("Coach's Birthdate NA"));
    } else {
        const QDate born = field(coach, "DOB").toDateTime().date();
        lblCoachName->setToolTip(
            QStringLiteral("Born ") + born.toString(QStringLiteral("M/d/yyyy")) +
            QStringLiteral("  (%1 Years Old)").arg(completedYears(born, c::presentMoment().date())));
    }
    // Only an interim coach changes the caption; otherwise the existing one stands.
    if (field(coach, "Interim").toBool())
        platform::setLineText(lblCoachNameLbl, QStringLiteral("Head coach  (Interim):"));
    platform::setLineText(lblCoachAM,
                          text(coach, "Alma Mater") +
                              (isNull(coach, "Grad Year") ? QStringLiteral("  (No Degree)") : gradYear(coach)));
    // A missing count of seasons falls to the first-season text, as 0 does.
    platform::setLineText(lblTeamTenure, tenureText(field(coach, "Team Coach Seasons"), QStringLiteral("1st season")));
    platform::setLineText(lblOverallTenure,
                          tenureText(field(coach, "Overall Coach Seasons"), QStringLiteral("1st season")));
    platform::setLineText(lblTeamRecord, record(coach, "Team Coach Wins", "Team Coach Losses", "Team Coach Ties"));
    platform::setLineText(lblTeamPctg,
                          QLatin1Char('(') +
                              gamesPercentage(field(coach, "Team Coach Wins"), field(coach, "Team Coach Losses"),
                                              field(coach, "Team Coach Ties")) +
                              QLatin1Char(')'));
    platform::setLineText(lblCoachOverallRecord,
                          record(coach, "Overall Coach Wins", "Overall Coach Losses", "Overall Coach Ties"));
    platform::setLineText(lblCoachOverallPctg,
                          QLatin1Char('(') +
                              gamesPercentage(field(coach, "Overall Coach Wins"), field(coach, "Overall Coach Losses"),
                                              field(coach, "Overall Coach Ties")) +
                              QLatin1Char(')'));
}

// Side 0 or 1 indexes the label arrays, and side + 1 is the query's typer, since 0 there is the
// head coach. Another side would run past the two-element arrays.
void TeamInfoPane::fillCoordinators(int side)
{
    const std::vector<Row> rows = rowsOf(c::g_WeeklyDatafile, "GET_COORDINATORS_OF_ONE_SCHOOL",
                                         {{"IDer", m_Window->TeamID}, {"typer", side + 1}});
    QLabel *caption = lblCoordinatorLbl[size_t(side)], *name = lblCoordinator[size_t(side)];
    caption->setEnabled(!rows.empty());
    name->setEnabled(!rows.empty());
    if (rows.empty()) {
        platform::setLineText(name, QStringLiteral("NA"));
        // The tenure label is not written in this case.
        return;
    }
    // Co-coordinators share one line, every one of them named.
    QStringList names, tips;
    // Names and tips are gathered in the same order, so the parts of the tooltip line up with the
    // names on the label.
    for (const Row &r : rows) {
        names << fullName(r);
        tips << coordinatorTip(r);
    }
    platform::setLineText(name, names.join(QStringLiteral("  &  ")));
    name->setToolTip(tips.join(QStringLiteral("   &   ")));
    // Two or more names on one line get a 7-point font to take less width.
    if (rows.size() > 1)
        name->setFont(QFont(QStringLiteral("Small Fonts"), 7));
    // Tenure comes from the first row alone, so with co-coordinators it belongs to the one named
    // first.
    platform::setLineText(lblCoordinatorTenure[size_t(side)],
                          tenureText(field(rows.front(), "Team Coach Seasons"), QStringLiteral("First season")));
}

void TeamInfoPane::fillStadium()
{
    // Ampersands in the provider's name are escaped because a single one in a button caption marks
    // a shortcut key and would not be displayed.
    tbrStadiumURL->addLinkButton(
        false, QStringLiteral("Stadium WebLink (") +
                   c::Escape_Ampersands(c::Read_Datafile_Registry(QStringLiteral("STADIUMWEBSITEPROVIDER"))) +
                   QLatin1Char(')'));
    const Row url = firstRow("GET_STADIUM_URL", {{"ID", m_Window->TeamID}});
    const QString address = text(url, "Stadium URL");
    // An address containing "www", in either case, is used as it stands. Anything else is treated
    // as the tail of a link and joined to the configured prefix. With no address, none is set on
    // the toolbar.
    if (!address.isEmpty())
        tbrStadiumURL->setAddress(
            address.contains(QLatin1String("www"), Qt::CaseInsensitive)
                ? address
                : output::joinLink(c::Read_Datafile_Registry(QStringLiteral("STADIUMWEBSITEPREFIX")), address));
    // The map button and the separator before it are added when the setting is exactly the text
    // "1".
    if (c::Read_Datafile_Registry(QStringLiteral("ALLOWMAPS")) == QLatin1String("1")) {
        tbrStadiumURL->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
        tbrStadiumURL->buttons().add(QStringLiteral("map"), QString(), platform::ButtonStyle::DropDown, 84);
    }

    const Row s = firstRow("GET_STADIUM_DATA", {{"ID", m_Window->TeamID}});
    // Without a stadium row the facts read "NA" but the attendance labels are emptied, and the
    // return keeps the rank lines from being built.
    if (s.isEmpty()) {
        for (QLabel *l : {lblStadium, lblBuilt, lblCapacity, lblOnOffCampus, lblSurface})
            platform::setLineText(l, QStringLiteral("NA"));
        lblAttendanceLbl->clear();
        lblAttendance[0]->clear();
        lblAttendance[1]->clear();
        return;
    }
    platform::setLineText(lblStadium,
                          text(s, "Stadium") +
                              (field(s, "Indoor").toBool() ? QStringLiteral("  [Indoor Facility]") : QString()));
    platform::setLineText(lblBuilt, text(s, "Built"));
    platform::setLineText(lblCapacity, c::Format_Number(field(s, "Capacity"), QStringLiteral("#,##0")));
    platform::setLineText(lblOnOffCampus,
                          field(s, "On Campus").toBool() ? QStringLiteral("On Campus") : QStringLiteral("Off Campus"));
    QString surface;
    // Null converts to 0, so the Null test must come first or an unknown surface would read
    // "Natural Grass". A value other than 0 or 1 leaves the text empty.
    if (!isNull(s, "SURFACE") && field(s, "SURFACE").toInt() == 0)
        surface = QStringLiteral("Natural Grass");
    else if (field(s, "SURFACE").toInt() == 1)
        surface = QStringLiteral("Artificial Turf");
    // The subtype is added even when the surface itself is unknown, and then stands alone in its
    // brackets.
    if (!isNull(s, "Surface SubType")) {
        const QString sub = text(s, "Surface SubType");
        surface += QStringLiteral("  (") +
                   (sub == QLatin1String("PAT") ? QStringLiteral("Prescription Athletic Turf") : sub) +
                   QLatin1Char(')');
    }
    platform::setLineText(lblSurface, surface);

    const int teams = m_Window->teamCount();
    const int year = c::g_PreviousSeasonYear;
    // The caption, averages and ranks are three labels side by side. Each holds two lines with a
    // blank one between, so the breaks must stay equal for the rows to line up.
    lblAttendanceLbl->setText(QStringLiteral("%1 avg.:\n\n5-yr. avg.:").arg(year));
    lblAttendance[0]->setText(
        c::Format_Number(field(s, "Previous Season Average Attendance"), QStringLiteral("#,##0")) +
        QStringLiteral("\n\n") + c::Format_Number(field(s, "5-Year Average"), QStringLiteral("#,##0")));
    const double capacity = field(s, "Capacity").toDouble();
    // Builds one rank line, used for last season and for the five-year average. Place 12 of 120
    // with an average of 45,000 in a stadium of 60,000 gives "Ranks 12th of 120 teams" followed by
    // 75% in brackets.
    auto rankLine = [&](const char *rank, const char *average) {
        // A place outside the teams ranked is no place: it shows as a missing one.
        const int place = field(s, rank).toInt();
        QString line =
            QStringLiteral("Ranks ") +
            (isNull(s, rank) || place < 1 || place > teams ? QStringLiteral("NA") : c::Format_Ordinal(place)) +
            QStringLiteral(" of %1 teams").arg(teams);
        // The share is left out when the average is missing or the capacity is missing or 0, which
        // also avoids dividing by zero. Capacity is held as a double, so the division keeps its
        // fraction.
        if (capacity > 0 && !isNull(s, average))
            line += QStringLiteral("    (") +
                    c::Format_Number(field(s, average).toDouble() / capacity, QStringLiteral("0%")) +
                    QStringLiteral(" of %1 capacity)").arg(c::g_SeasonYear);
        return line;
    };
    lblAttendance[1]->setText(rankLine("Rank", "Previous Season Average Attendance") + QStringLiteral("\n\n") +
                              rankLine("5-Year Rank", "5-Year Average"));
}

void TeamInfoPane::fillSeason()
{
    const int year = c::g_PreviousSeasonYear;
    const Row r = firstRow("GET_RECORDS_INFO", {{"ID", m_Window->TeamID}, {"year", year}});
    // A sum of 0 covers a missing row, missing values and a team that played no conference games,
    // and all three read "NA". The overall record below tests the row instead, so there a stored 0
    // - 0 - 0 is shown as such.
    const int conferenceGames = field(r, "cw").toInt() + field(r, "cl").toInt() + field(r, "CT").toInt();
    if (conferenceGames != 0) {
        platform::setLineText(lblConfRec, record(r, "cw", "cl", "CT"));
        platform::setLineText(lblConfPctg, QLatin1Char('(') +
                                               gamesPercentage(field(r, "cw"), field(r, "cl"), field(r, "CT")) +
                                               QLatin1Char(')'));
    } else {
        platform::setLineText(lblConfRec, QStringLiteral("NA"));
        lblConfPctg->clear();
    }
    if (r.isEmpty()) {
        platform::setLineText(lblOverallRec, QStringLiteral("NA"));
        lblOverallPctg->clear();
    } else {
        platform::setLineText(lblOverallRec, record(r, "OW", "OL", "ot"));
        platform::setLineText(lblOverallPctg, QLatin1Char('(') +
                                                  gamesPercentage(field(r, "OW"), field(r, "OL"), field(r, "ot")) +
                                                  QLatin1Char(')'));
    }
    platform::setLineText(lblConference[1], text(r, "Medium Name"));

    // The texts are the poll names sent to the query as well as the key to each label, so they
    // must match the stored names.
    const std::pair<const char *, QLabel *> polls[] = {
        {"AP", lblAP}, {"USA Today", lblUSAToday}, {"Tolvar", lblTolvar}};
    for (const auto &[poll, label] : polls) {
        // AP has a query of its own and the other polls share one. Both take the same three
        // parameters, so only the name of the query changes.
        const Row row = firstRow(
            QLatin1String(poll) == QLatin1String("AP") ? "GET_TEAM_LAST_YEAR_POLL_FINISH_AP"
                                                       : "GET_TEAM_LAST_YEAR_POLL_FINISH_NON-AP",
            {{"yearer", year}, {"WhichTeam", m_Window->TeamFullName}, {"WhichPoll", QString::fromLatin1(poll)}});
        platform::setLineText(label, textOr(row, "Ranking", QStringLiteral("--")));
    }

    std::vector<QVariant> ranks;
    // The order ties each system to its label: positions 0 to 3 here fill lblRanking 0 to 3, and
    // position 4 is kept for the average.
    const char *const systems[] = {"HALVANE", "PERRICK", "TOLVAR", "CORBEL"};
    for (int i = 0; i < 4; ++i) {
        const Row row = firstRow(
            "GET_TEAM_LAST_YEAR_RATINGS_FINISH",
            {{"year", year}, {"WhichTeam", m_Window->TeamFullName}, {"WhichSystem", QString::fromLatin1(systems[i])}});
        platform::setLineText(lblRanking[size_t(i)], textOr(row, "Rank", QStringLiteral("--")));
        // The raw value is kept, missing or not, because the "--" on the label could not be
        // averaged.
        ranks.push_back(field(row, "Rank"));
    }
    platform::setLineText(lblRanking[4], averageComputerRank(ranks));

    fraTeamDyna[0]->setTitle(QStringLiteral("%1 records and stats").arg(year));
    fraTeamDyna[1]->setTitle(QStringLiteral("%1 bowl game").arg(year));
    fraTeamDyna[2]->setTitle(QStringLiteral("%1 final poll finishes").arg(year));
    fraTeamDyna[3]->setTitle(QStringLiteral("%1 rankings (of %2 teams)").arg(year).arg(m_Window->teamCount()));
}

void TeamInfoPane::fillBowl()
{
    // This global is reset on every fill, before it is known whether the team had a bowl.
    c::g_BowlsDefunctMode = 0;
    const Row bowl = firstRow("GET_TEAM_BOWL_BY_YEAR",
                              {{"WhichTeam", m_Window->TeamFullName}, {"whichyear", c::g_PreviousSeasonYear}});
    // One flag drives the underline, the enabled state and the logo, so the bowl name looks like a
    // link just when there is a bowl behind it.
    m_BowlShown = !bowl.isEmpty();
    QFont font = lblBowlName->font();
    font.setUnderline(m_BowlShown);
    lblBowlName->setFont(font);
    lblBowlName->setEnabled(m_BowlShown);
    picBowlLogo->setVisible(m_BowlShown);
    if (!m_BowlShown) {
        platform::setLineText(lblBowlName, QStringLiteral("[ No Bowl ]"));
        lblBowlName->setAlignment(Qt::AlignCenter);
        // The winner, loser and score labels are not written when there is no bowl.
        return;
    }
    // The bowl's ID travels with the logo label as its Tag property.
    picBowlLogo->setProperty("Tag", field(bowl, "ID"));
    const QPixmap logo = c::mainImageLists().imlBowlLogosSmall.picture(field(bowl, "Icon ID").toInt());
    // An icon without a picture leaves the label's present pixmap in place.
    if (!logo.isNull())
        picBowlLogo->setPixmap(logo);
    // The label carries the bowl's historic name, while the tooltips use its medium name, so the
    // two can differ.
    platform::setLineText(lblBowlName, text(bowl, "Historic Name"));
    const QString tip = QStringLiteral("View ") + text(bowl, "Medium Name") + QStringLiteral(" Info");
    lblBowlName->setToolTip(tip);
    picBowlLogo->setToolTip(tip);
    // Winner and loser come straight from the row, so this team may be in either place.
    platform::setLineText(lblBowlWinner[0], text(bowl, "winner"));
    platform::setLineText(lblBowlWinner[1], text(bowl, "Winner Score"));
    platform::setLineText(lblBowlLoser[0], text(bowl, "loser"));
    platform::setLineText(lblBowlLoser[1], text(bowl, "Loser Score"));
}

} // namespace vtx::teamproperties
