// The datafile's key/value table: switches that turn every feature on, season dates, poll names, web
// address parts and the rich-text documents. The texts say that this is sample data.
#include "tools/sample/Sample.h"

namespace vtx::tools::sample {

namespace {
const char *const kSample = "Sample datafile: this text stands in for the publisher's own.";
const char *const kSite = "http://www.varsitex.example/";
} // namespace

void writeRegistry(const World &w, std::vector<CsvTable> &out)
{
    CsvTable reg(QStringLiteral("weekly"), QStringLiteral("Tolvar Registry"),
                 {QStringLiteral("Key"), QStringLiteral("Value")});
    auto key = [&](const char *k, const QString &v) { reg.add({QString::fromLatin1(k), v}); };
    auto text = [&](const char *k, const char *v) { key(k, QString::fromUtf8(v)); };
    auto site = [&](const char *k, const char *path) {
        key(k, QString::fromLatin1(kSite) + QString::fromLatin1(path));
    };
    auto doc = [&](const char *k, const char *title, const QStringList &paragraphs) {
        key(k, rtfDocument(paragraphs, QString::fromUtf8(title)));
    };

    // Season dates.
    text("DATESEASONSTART", "8/30/2007");
    text("DATESEASONEND", "1/7/2008");
    text("DATEFIRSTDATAFILE", "8/20/2007");
    text("DATELASTDATAFILE", "1/14/2008");
    text("DATELASTDATAFILEANNOUNCE", "1/14/2008");
    text("DATEDATAFILEBREAKSTART", "1/15/2008");
    text("DATENEWVERSIONDUE", "8/1/2008");
    text("DATENCAASTATS", "11/11/2007");
    text("TEAMSTATSRETURNINGLEADERSASOF", "8/20/2007");
    text("BOWLWEEKNUMBER", "15");
    text("ACTIVEBOWLCOUNT", "32");
    text("LATESTYEARAVAILABLESTATISTICALCATEGORYTRENDS", "2006");
    text("EARLIESTYEARSUMMARY", "1896");

    // The maker.
    text("SUPPORTTEXT", "Sample datafile: for support, see the README that came with this program.");
    text("TOLVARURL", "www.varsitex.example");
    site("TOLVUSURL-MISSINGTEAMPAGE", "missingpage.html");
    site("TOLVARURL-DOWNLOAD_DATAFILE", "datafiles/");
    site("TOLVARURL-LINKS", "links/");
    site("TOLVARURL-DOWNLOAD", "downloads/");
    site("TOLVARURL-FEEDBACK", "feedback/");
    site("TOLVARURL-FUTURE_SCHEDULES", "future/");
    site("TOLVARURL-FUTURE_SCHEDULES_BY_YEAR", "future/[YEAR].html");
    text("TOLVAREMAIL", "support@varsitex.example");
    text("FEEDBACKEMAIL", "feedback@varsitex.example");
    text("TOLVARADDRESSLINE1", "Sample Datafile Publisher");
    text("TOLVARADDRESSLINE2", "100 Sample Street");
    text("TOLVARCITY", "Morgantown");
    text("TOLVARSTATE", "WV");
    text("TOLVARZIPCODE", "26505");
    text("TOLVARCOUNTRY", "USA");
    text("TOLVARPHONE", "3045550100");
    text("TOLVARTOLLFREEPHONE", "8005550100");
    text("TOLVARFAX", "3045550101");
    text("TOLVARDESCRIPTION",
         "Sample datafile publisher: the real publisher's contact data appear here in a published datafile.");
    text("IMAGECOPYRIGHT", "Sample pictures.");

    // Switches.
    for (const char *k : {"ALLOWBCS",
                          "DISPLAYPOLL_AP",
                          "DISPLAYPOLL_USATODAY",
                          "DISPLAYPOLL_HARRIS",
                          "ALLOWWEBMENU",
                          "ALLOWRSSMENU",
                          "ALLOWPODCASTMENU",
                          "MENUSHOWBESTSITES",
                          "MENUSHOWEMAILFEEDBACK",
                          "ALLOWMAPS",
                          "ALLOWINTERNALWEBBROWSER",
                          "ALLOWBOXSCORES",
                          "ALLOWTEAMCHANGEONTEAMPROPERTIESSCREEN",
                          "ALLOWLINES",
                          "ALLOWOVERUNDERS",
                          "ROSTERFROMVARIABLEDB",
                          "SHOWTEAMRETURNINGSTATSLEADERSBUTTON",
                          "ROSTERDISPLAY5THYEARDATA",
                          "ALLOWEMAILTOAD",
                          "ALLOWEMAILTOSID",
                          "ALLOWEMAILTOSIDFOOTBALLCONTACT",
                          "ALLOWEMAILTOPRESIDENT",
                          "ALLOWCALLTOPRESIDENT",
                          "ALLOWDEVIROREDISPLAY",
                          "ALLOWUSNEWSURLACADEMICINFO",
                          "ALLOWNCAAGRADRATES",
                          "ALLOWCOLLEGEBOARDSCHOOLWEBLINK",
                          "ALLOWACTSCHOOLWEBLINK",
                          "ALLOWODDSBUTTON",
                          "ALLOWINJURIESBUTTON",
                          "ALLOWEMAILTOCOMMISSIONER",
                          "ALLOWEMAILTOCONFERENCEMEDIARELATIONS",
                          "ALLOWEMAILTOBOWLCONTACT",
                          "ALLOWEMAILTOAWARDCONTACT",
                          "ALLOWDIALASSISTANTCOACHES",
                          "ALLOWDIALHEADCOACH",
                          "ALLOWHALLOFFAMEEXPORT",
                          "ALLOWNFLHALLOFFAMEEXPORT",
                          "ALLOWCFHOFMEMBERONLINEPROFILEACCESS",
                          "ALLOWACCESSTOALLAMERICANDATA",
                          "STADIUMINFOPROVIDERSHOW",
                          "VARSITEXNOTESSHOWAFTERIMPORT",
                          "HARRISAFFILIATIONDATA_2005",
                          "HARRISAFFILIATIONDATA_2006",
                          "HARRISAFFILIATIONDATA_2007",
                          "HARRISLOCATIONDATA_2005",
                          "HARRISLOCATIONDATA_2006",
                          "HARRISLOCATIONDATA_2007"})
        text(k, "1");
    text("SHOWBOXSCOREHTML", "0");
    text("STATMONSTERINDIVIDUALSUPRESSPOSCLGM", "0");
    // Pickers end with the previous season; the current one is added after the bowls.
    for (const char *k :
         {"NEWYEARITERATEHISTORYTAB", "NEWYEARITERATETHEYEARTHATWAS", "NEWYEARITERATECONFERENCESTANDINGS",
          "NEWYEARITERATEHISTORYTEAMSTATSLEADERS", "NEWYEARITERATESTATMONSTER", "NEWYEARITERATETEAMSTATSCHAMPS",
          "NEWYEARITERATEHISTORICMATCHUPS", "NEWYEARITERATEHISTORICPOLLS", "NEWYEARITERATETEAMRATINGS",
          "NEWYEARITERATEALLAMERICANS", "NEWYEARITERATENFLDRAFTS", "NEWYEARITERATECONFVSCONFYEARSCOVERAGE",
          "NEWYEARITERATETEAMVSCONFYEARSCOVERAGE"})
        text(k, "0");

    // Polls and rankings.
    text("TEAMPOLLRANKINGPOLLNAME", "AP");
    text("TEAMPOLLRANKINGPOLLDISPLAYNAME", "AP Poll");
    text("CURRENT_POLL_WEEK_NUMBER", "11");
    text("POLLNAMEWRITERS", "AP Writers' Poll");
    text("POLLNAMECOACHES", "USA Today Coaches' Poll");
    text("POLLNAMEBCS", "Harris Interactive Poll");
    text("POLLNAMEINTERNAL", "Tolvar Power Poll");
    site("APPOLLURL", "polls/ap.html");
    site("USATODAYPOLLURL", "polls/usatoday.html");
    site("HARRISPOLLURL", "polls/harris.html");
    for (const char *k : {"ENDOFLASTSEASONNUMBERTEAMSRANKEDAP", "ENDOFLASTSEASONNUMBERTEAMSRANKEDUSATODAY",
                          "ENDOFLASTSEASONNUMBERTEAMSRANKEDHARRIS", "ENDOFLASTSEASONNUMBERTEAMSRANKEDTOLVAR"})
        text(k, "25");
    text("APWEEKLYPOLLDATAFIRSTYEAR", "1989");
    text("HARRISWEEKLYPOLLDATAFIRSTYEAR", "2005");
    text("POLLSTERDATAFIRSTYEAR", "2003");
    text("HARRISAFFILIATIONDESCRIPTION", "Affiliation");
    site("BCSDETAILSURL", "bcs/");
    text("DATEBCSRANKINGSFIRST", "10/14/2007");
    text("DATEBCSRANKINGSLAST", "12/2/2007");
    text("BCSQWDESCRIPTIONHEADER", "Quality Win Points");
    text("BCSQWDESCRIPTION",
         "From 2001 to 2003 a team earned points for wins over teams in the top 15 of the standings (sample text).");
    text("BCSQWCOLUMNHEADERBABEL", "QW");
    text("BCSQWTEXTFORMAT", "0.0");
    text("BCSCOMPONENTDESCRIPTION_FENWICKRAMSDELL", "Fenwick & Ramsdell: a points-based computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_QUILLBY", "Norman Quillby: a win-loss computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_PRENTISS", "Dale Prentiss: a schedule-weighted computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_KETTER", "Ketter Index: a predictive computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_TREADWAY", "Lowell Treadway: a Bayesian computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_HOLLINS", "Hollins: a least-squares computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_NYT", "New York Times: a newspaper's computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_ASHGROVE", "Simon Ashgrove: a margin-capped computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_MORROW", "Glen Morrow: a strength-of-record computer ranking (sample).");
    text("BCSCOMPONENTDESCRIPTION_ELWOOD", "Curtis Elwood: a game-outcome computer ranking (sample).");
    for (const char *sys : {"Tolvar", "Halvane", "Perrick", "Corbel"}) {
        key(QStringLiteral("%1SYSTEMURL").arg(QString::fromLatin1(sys)).toLatin1().constData(),
            QString::fromLatin1(kSite) + QStringLiteral("ratings/%1.html").arg(QString::fromLatin1(sys).toLower()));
        key(QStringLiteral("%1SYSTEMCOPYRIGHT").arg(QString::fromLatin1(sys)).toLatin1().constData(),
            QStringLiteral("(c) 1991-2007 %1 Ratings (sample)").arg(QString::fromLatin1(sys)));
    }

    // Web address parts.
    text("CBSSPORTSLINETEAMPAGEPREFIX", "http://www.sportsline.com/collegefootball/teams/page/");
    text("CFNTEAMPAGEPREFIX", "http://www.collegefootballnews.com/Teams/");
    text("ESPNETTEAMPAGEPREFIX", "http://sports.espn.go.com/ncf/clubhouse?teamId=");
    text("FOXTEAMPAGEPREFIX", "http://msn.foxsports.com/cfb/team/");
    text("FOXTEAMPAGESUFFIX", "/");
    text("SITEAMPAGEPREFIX", "http://sportsillustrated.cnn.com/football/ncaa/teams/");
    text("TSNTEAMPAGEPREFIX", "http://www.sportingnews.com/ncaa-football/teams/");
    text("USATODAYTEAMPAGEPREFIX", "http://www.usatoday.com/sports/college/football/teams/");
    text("YAHOOTEAMURLPREFIX", "http://sports.yahoo.com/ncaaf/teams/");
    text("VELLACASTURL", "http://www.vellacast.example/");
    text("VELLACASTURLPREFIX", "http://www.vellacast.example/listen/");
    text("VELLACASTURLSUFFIX", ".asx");
    text("TEAMLINEURL", "http://www.teamline.example/");
    text("TEAMLINEPHONENUMBER", "8005550199");
    text("TARNLINKURL", "http://www.tarnlink.example/");
    text("TARNLINKTEAMURLPREFIX", "www.tarnlink.example/teams/");
    text("TARNLINKTEAMURLSUFFIX", "/");
    text("ALUMNITRACKERURLPREFIX", "http://www.alumnitracker.example/");
    text("ALUMNITRACKERURLSUFFIX", "/football");
    text("WIKIPEDIAURLPREFIX", "http://en.wikipedia.org/wiki/");
    text("ACCUWEATHERURLPREFIX", "http://www.accuweather.com/us/");
    text("ACCUWEATHERURLSUFFIX", "/forecast");
    text("CNNWEATHERURLPREFIX", "http://weather.cnn.com/weather/forecast.jsp?zipCode=");
    text("NWSWEATHERURLPREFIX", "http://forecast.weather.gov/zipcity.php?inputstring=");
    text("NBCWEATHERPLUSWEATHERURLPREFIX", "http://www.nbcweatherplus.com/weather/local/");
    text("NETSCAPEWEATHERURLPREFIX", "http://channels.netscape.com/weather/local/");
    text("USATODAYWEATHERURLPREFIX", "http://www.usatoday.com/weather/forecast/");
    text("THEWEATHERCHANNELWEATHERURLPREFIX", "http://www.weather.com/weather/local/");
    text("WUWEATHERURLPREFIX", "http://www.wunderground.com/cgi-bin/findweather/getForecast?query=");
    text("YAHOOWEATHERURLPREFIX", "http://weather.yahoo.com/forecast/");
    text("MAPSURLPREFIXGOOGLE", "http://maps.google.com/maps?f=q&hl=en");
    text("MAPSURLSUFFIXGOOGLE", "&om=1");
    text("RESETWEBLINKSIDTEAM", "2");
    text("RESETWEBLINKSIDWEATHER", "6");
    text("STADIUMWEBSITEPROVIDER", "Stadium Scout");
    text("STADIUMWEBSITEPROVIDERURL", "http://www.stadiumscout.example/");
    text("STADIUMWEBSITEPREFIX", "http://www.stadiumscout.example/");
    text("STADIUMINFOPROVIDERPART0", "Stadium names and histories courtesy of ");
    text("STADIUMINFOPROVIDERNAME", "A. Sample");
    text("STADIUMINFOPROVIDEREMAIL", "mailto:stadiums@varsitex.example");
    text("STADIUMINFOPROVIDERPART2", " of ");
    text("STADIUMINFOPROVIDERAFFLIATION", "the Sample Stadium Society");
    site("STADIUMINFOPROVIDERAFFLIATIONURL", "stadiums/");
    text("STADIUMINFOPROVIDERPART4", " (sample data).");
    site("ALMAMATERSURL", "almamaters/");
    site("FIGHTSONGSURL", "fightsongs/");
    text("USNEWSURLACADEMICINFOURLPREFIX", "http://colleges.usnews.rankingsandreviews.com/best-colleges/");
    text("USNEWSURLACADEMICINFOURLSUFFIX", "");
    text("NCAAGRADRATESURLPREFIX", "http://web1.ncaa.org/app_data/");
    text("NCAAGRADRATESURLSUFFIX", "");
    text("COLLEGEBOARDSCHOOLURLPREFIX", "http://collegesearch.collegeboard.com/search/");
    text("COLLEGEBOARDSCHOOLURLSUFFIX", ".html");
    text("ACTSCHOOLURLPREFIX", "http://www.actstudent.org/");
    text("ACTSCHOOLURLSUFFIX", ".html");
    text("COLLEGEBOARDURL", "http://www.collegeboard.com/");
    text("ACTURL", "http://www.act.org/");
    text("USNEWSURL", "http://www.usnews.com/");
    site("ODDSURL", "odds/");
    site("INJURIESURL", "injuries/");
    text("AFCAURL", "http://www.afca.com/");
    text("HALLOFFAMEPAGE", "http://www.collegefootball.org/");
    text("NFLHALLOFFAMEPAGE", "http://www.profootballhof.com/");
    text("NFLHOMEPAGE", "http://www.nfl.com/");
    text("NFLDRAFTHOMEPAGE", "http://www.nfl.com/draft");
    site("CFHOFMEMBERONLINEPROFILEACCESSURLPREFIX", "halloffame/member.html?id=");
    text("CFHOFMEMBERONLINEPROFILEACCESSURLSUFFIX", "");
    text("ACADEMICALLAMERICANURL", "http://www.cosida.com/");
    text("NCAAPROBATIONURL", "http://www.ncaa.org/");

    // Windows programs the options dialog looks for.
    text("MAPI.CPL", "mlcfg32.cpl");
    text("TAPI.CPL", "telephon.cpl");
    text("NT_TAPI.CPL", "telephon.cpl");
    text("INET.CPL", "inetcpl.cpl");
    text("EXCELVERSIONTHRESHOLD1", "8");
    text("EXCELVERSIONTHRESHOLD3", "10");
    text("EXCELVERSIONTHRESHOLD4", "12");
    text("EXCELVERSIONTHRESHOLDNAME1", "Microsoft Excel 97");
    text("EXCELVERSIONTHRESHOLDNAME3", "Microsoft Excel 2002");
    text("MINVERSIONMSEXCELNAME", "Microsoft Excel 97");
    text("MINVERSIONMSWORDVER", "8");
    text("MINVERSIONMSWORDNAME", "Microsoft Word 97");

    // Icons of the combined satellite radio networks (120 cells after these numbers).
    text("SPLITRADIOICONID_SIRIUSX2", "42");
    text("SPLITRADIOICONID_SIRIUSXM", "43");
    text("SPLITRADIOICONID_XMX2", "44");
    text("SPLITRADIOICONID_XMSIRIUS", "45");

    // Team Properties and the reference windows.
    for (int k = 1; k <= 10; ++k)
        key(QStringLiteral("FUTUREYEARSTANDARDGAMECOUNT%1").arg(k).toLatin1().constData(), QStringLiteral("12"));
    text("FUTURE_SCHEDULES_FOOTNOTE", "Sample datafile: future schedules are made up.");
    text("STATSMONSTERINDIVIDUALPLAYERSRANKED", "100");
    text("STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_SAT_ACT",
         "Middle 50% of SAT/ACT Scores of Entering Freshmen (sample)");
    text("STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_GRAD_RATES", "Graduation Rates (sample)");
    text("STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB_HEADER_REPUTATION", "Academic Reputation (sample)");
    text("STUDENT_ATHLETE_FOOTNOTE_SCHOOL_TAB", "Sample datafile: school figures are made up.");
    text("TALBROOKAWARDID", "1");
    text("BCSBOWLPAYOUTRANGE", "$14 million to $17 million");
    text("ALLAMERICANCONSENSUSEARLIESTYEAR", "1924");
    text("ALLAMERICANACADEMICEARLIESTYEAR", "1952");
    text("NFLDRAFTFIRSTYEARFULLRESULTS", "1990");
    text("ATTENDANCE_FIGURES_FIRST__SEASON", "1990");
    text("ATTENDANCE_FIGURES_LATEST__SEASON", "2006");
    text("AVERAGEFOOTBALLPLAYERGRADRATE", "55");
    text("AVERAGEGPA", "2.85");
    text("AVERAGESAT", "1090");
    text("AVERAGEACT", "23");
    text("OFFICIAL_SIGNALS_SOURCE", "NCAA Football Rules and Interpretations (sample datafile).");

    // Documents.
    const QString sample = QString::fromLatin1(kSample);
    // The news of the datafile's week, from the season as generated.
    QStringList unbeaten, oneLoss;
    const std::vector<TeamSeason> &now = w.seasons.at(kSeason);
    for (size_t t = 0; t < now.size(); ++t) {
        const QString entry = QStringLiteral("%1 (%2-%3)").arg(w.teams[t].name).arg(now[t].w).arg(now[t].l);
        if (now[t].w > 0 && now[t].l == 0)
            unbeaten << entry;
        else if (now[t].w >= 8 && now[t].l == 1)
            oneLoss << entry;
    }
    const auto list = [](const QStringList &items) {
        if (items.size() < 2)
            return items.join(QString());
        return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
               items.last();
    };
    doc("VARSITEXNOTES", "Varsitex News",
        {QStringLiteral(
             "This is a SAMPLE DATAFILE: a made-up 2007 season for trying the program. Scores, statistics, "
             "polls, people and history are generated; the schools, conferences, stadiums and bowls are real."),
         unbeaten.isEmpty()
             ? QStringLiteral("With three weeks of the regular season left, no team in Division I-A is unbeaten: "
                              "every contender has a loss to explain to the poll voters.")
             : QStringLiteral("With three weeks of the regular season left, %1 %2 unbeaten, and every Saturday from "
                              "here on can end a run at the title.")
                   .arg(list(unbeaten),
                        unbeaten.size() == 1 ? QStringLiteral("is the only team still") : QStringLiteral("are still")),
         oneLoss.isEmpty()
             ? QStringLiteral("Behind them the race is open: nobody else has won eight games with a single loss.")
             : QStringLiteral("Close behind with one loss each: %1. A stumble ahead of them moves each of these "
                              "teams up in the BCS standings.")
                   .arg(list(oneLoss)),
         QStringLiteral("West Virginia (9-1) hosts Connecticut on November 24 and closes the regular season against "
                        "Pittsburgh on December 1 in the Backyard Brawl, with the Big East title and a BCS bowl at "
                        "stake. The conference championship games are played on December 1, and the BCS pairings "
                        "are announced on Sunday, December 2."),
         QStringLiteral("The bowl season opens on December 20 with the Poinsettia Bowl in San Diego and ends with the "
                        "BCS National Championship Game in New Orleans on January 7. Thirty-two bowls invite 64 "
                        "teams; a team needs six wins to be eligible, of which one at most may come against a "
                        "Division I-AA school."),
         QStringLiteral("Replace the datafiles in the Data folder with published ones to follow a real season.")});
    doc("WHATSNEWINTHISVERSION", "What's New in Varsitex Football 2008",
        {QStringLiteral(
             "Kick-off times in your own time zone. Every schedule, countdown and game-day list now shows the "
             "kick-off in the time zone your desktop is set to, daylight saving time included, when you ask for it "
             "under Options; the Eastern times the networks announce remain the default."),
         QStringLiteral(
             "The BCS standings with the Harris Interactive Poll. The standings window follows the formula of the "
             "2007 season: the Harris and USA Today polls and the computer average each count for a third, with "
             "every voter's ballot and every computer ranking shown beside the total."),
         QStringLiteral(
             "Future schedules through 2017. Team Properties lists the non-conference games already agreed for the "
             "next ten seasons, marks the seasons that are still incomplete and shows the open dates, so you can "
             "see when your team travels and who comes to town."),
         QStringLiteral(
             "Kickwire, the weekly column. Each Monday's issue brings the scores of note, the game of the week, the "
             "upset watch and the games to follow, and every earlier issue of the season stays on hand as a back "
             "issue."),
         QStringLiteral(
             "The Stat Monster ranks every team and player in the national statistics, for this week or for any "
             "season of the history, and the category trends follow Division I-A scoring and yardage over the "
             "years."),
         sample});
    doc("VARSITEX_RATINGS_DESCRIPTION", "The Varsitex Ratings",
        {QStringLiteral(
             "The Varsitex Ratings measure what a team has done on the field this season: whom it played, whether "
             "it won and by how much. Preseason expectations, polls and reputations play no part, so the ratings "
             "start with the first game and grow more telling every week."),
         QStringLiteral(
             "A rating adds three parts. Winning counts most: the winning percentage, with a tie as half a win, "
             "is worth up to 60 points. The schedule counts next: the winning percentage of the opponents, with a "
             "game against a team outside Division I-A counted as one against a .300 team, is worth up to 30 "
             "points. The margin adds the rest: six-tenths of a point for every point of average scoring margin, "
             "taken away when the margin is negative."),
         QStringLiteral(
             "An unbeaten team that has played a strong schedule rates near 80 or above; a team that has split its "
             "games against average opponents rates near 45. Because the margin counts only a little, a team gains "
             "more from winning a close game against a good opponent than from running up the score against a "
             "weak one."),
         QStringLiteral("The ratings are recomputed from every game in the datafile, bowl games included, and the same "
                        "ratings order the teams in the graphs and in the academically adjusted rankings."),
         sample});
    doc("FORMER_NAMES_OF_NFL_FRANCHISES", "Former Names of Current NFL\xc2\xae Franchises",
        {QStringLiteral("Arizona Cardinals: Chicago Cardinals (1920-1959), St. Louis Cardinals (1960-1987), Phoenix "
                        "Cardinals (1988-1993)."),
         QStringLiteral("Indianapolis Colts: Baltimore Colts (1953-1983)."),
         QStringLiteral("Oakland Raiders: Los Angeles Raiders (1982-1994)."),
         QStringLiteral("St. Louis Rams: Cleveland Rams (1937-1945), Los Angeles Rams (1946-1994)."),
         QStringLiteral("Tennessee Titans: Houston Oilers (1960-1996), Tennessee Oilers (1997-1998)."),
         QStringLiteral("New England Patriots: Boston Patriots (1960-1970)."),
         QStringLiteral("Washington Redskins: Boston Braves (1932), Boston Redskins (1933-1936).")});
    doc("RULECHANGES", "Rule Changes for 2007",
        {QStringLiteral("Kickoffs move back from the 35-yard line to the 30-yard line. The committee expects more "
                        "returns and better field position for the receiving team: fewer kickoffs will carry into "
                        "the end zone for a touchback."),
         QStringLiteral("The kicking tee may lift the ball no more than one inch off the ground on kickoffs, down from "
                        "two inches. Together with the shorter kickoff, the lower tee takes some distance and hang "
                        "time away from the kicker."),
         QStringLiteral("The clock rules of 2006 are withdrawn. The game clock again starts on the snap, not on the "
                        "referee's signal, after a change of possession, and on a kickoff it starts when the ball "
                        "is touched in the field of play, not when it is kicked. Games played under the 2006 rules "
                        "lost about a dozen plays; the committee wants them back."),
         QStringLiteral("Instant replay stays as it was adopted in 2006: the replay official in the press box may "
                        "stop the game to review a play, and each head coach has one challenge a game, which costs "
                        "his team a timeout when the call on the field stands."),
         sample});
    doc("HOF_REQUIREMENTS", "College Football Hall of Fame: Requirements",
        {QStringLiteral("A player must have been a first-team All-American and be ten years past his last season of "
                        "play; a coach must have coached at least ten years and won at least 60 percent of his games."),
         sample});
    doc("NFL_HOF_REQUIREMENTS", "Pro Football Hall of Fame: Requirements",
        {QStringLiteral("Players must have been retired at least five seasons; coaches need only be retired."),
         sample});
    doc("TEAMSTATMONSTER_KEY", "Key to Abbreviations",
        {QStringLiteral("Offensive Statistics.  Pts/G: points scored per game.  TY/G: total yards gained per game.  "
                        "RY/G: rushing yards gained per game.  PY/G: passing yards gained per game.  NPunt: net "
                        "punting average.  KR: kickoff return average."),
         QStringLiteral("Defensive Statistics.  Pts/G: points allowed per game.  TY/G: total yards allowed per game.  "
                        "RY/G: rushing yards allowed per game.  PED: pass efficiency defense, the rating of the "
                        "passes thrown against the team."),
         QStringLiteral("Mixed.  PR: punt return average.  TM/G: turnover margin per game, the takeaways less the "
                        "giveaways.")});
    doc("INDIVIDUALSTATMONSTER_KEY", "Key to Abbreviations",
        {QStringLiteral("Pos: position.  Cl: class.  G: games.  Yds/G: yards per game.  Pct: completion percentage.  "
                        "Rating: passing efficiency rating points.  TD: touchdowns.  XPT: extra points.  FG: field "
                        "goals.")});
    doc("SCREENNOTES_ACADEMICALLY_ADJUSTED_RANKINGS", "Academically Adjusted Rankings",
        {QStringLiteral("Each team's Varsitex rating is combined with its football players' graduation rate and its "
                        "school's academic reputation (HWD)."),
         sample});
    doc("SCREENNOTES_STUDENTATHLETE", "Student-Athletes",
        {QStringLiteral("Graduation rates are for freshmen entering four to seven years ago; factors compare a school "
                        "with the Division I-A average."),
         sample});
    out.push_back(std::move(reg));
}

} // namespace vtx::tools::sample
