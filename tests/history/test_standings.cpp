// The historic standings window on the sample datafiles: a season's table in the final order with its
// marks and records as the sample's results hold them, the order reversed and re-sorted by header
// clicks, the notes and captions of the conferences that were renamed or ended, and the titles of copies.

#include "history/RegisterWindows.h"
#include "history/frmStandings.h"

#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "platform/db/Database.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>

using namespace vtx::core;
using vtx::history::frmStandings;

namespace {

// The marks behind the title game's winner and its runner-up, built from code points so that they
// don't depend on the encoding of the source. The tests use them both to build the expected names
// and to look for the marked rows.
const QString kOne = QString(QChar(0x00B9));
const QString kTwo = QString(QChar(0x00B2));

// One team's line of a season, as the sample's results table holds it.
struct Line {
    QString team;
    // A team counts as eligible and without a title game unless its row says otherwise, so a plain
    // line shows no marks.
    bool eligible = true, winner = false, runnerUp = false;
    QString division;
    // Wins, losses, ties and percentage within the conference; the three counts below are the
    // overall record. The percentage is a fraction, 0.75 and not 75.
    int cw = 0, cl = 0, ct = 0;
    double cpct = 0;
    int ow = 0, ol = 0, ot = 0;

    // Builds the name cell in the window's order: team, ineligible mark, title game mark, then the
    // division after two spaces. A title game winner in division A reads as the name, the raised 1
    // and "  (A)".
    QString shown() const
    {
        QString s = team;
        if (!eligible)
            s += QLatin1Char('*');
        if (winner)
            s += kOne;
        if (runnerUp)
            s += kTwo;
        if (!division.isEmpty())
            s += QLatin1String("  (") + division + QLatin1Char(')');
        return s;
    }
};

// Formats a percentage the way the table does, without the leading zero: 0.75 becomes ".750" and 0
// becomes ".000", while 1 stays "1.000".
QString threePlaces(double pct)
{
    QString s = QString::number(pct, 'f', 3);
    return s.startsWith(QLatin1String("0.")) ? s.mid(1) : s;
}

// Every team of the conference (with its divisions) in the season.
std::vector<Line> seasonLines(int year, int conference)
{
    std::vector<Line> out;
    vtx::platform::db::Recordset rs =
        g_WeeklyDatafile.openRecordset(QStringLiteral("Historic Standings"), vtx::platform::db::RecordsetType::Table);
    for (; !rs.eof(); rs.moveNext()) {
        const int conf = rs.value(QStringLiteral("Conference ID")).toInt();
        // A conference's number ends in 0 and its divisions use the numbers that follow, so asking
        // for 10 takes in 10 to 19. That is how teams stored under division 11 are found. The
        // continue still moves the recordset on, because moveNext is in the loop's header.
        if (rs.value(QStringLiteral("year")).toInt() != year || conf < conference || conf > conference + 9)
            continue;
        Line l;
        l.team = rs.value(QStringLiteral("Team")).toString();
        l.eligible = rs.value(QStringLiteral("Eligible")).toBool();
        l.winner = rs.value(QStringLiteral("Conference Championship Game Winner")).toBool();
        l.runnerUp = rs.value(QStringLiteral("Conference Championship Game Runner-Up")).toBool();
        l.division = rs.value(QStringLiteral("Conference Division")).toString();
        l.cw = rs.value(QStringLiteral("cw")).toInt();
        l.cl = rs.value(QStringLiteral("cl")).toInt();
        l.ct = rs.value(QStringLiteral("CT")).toInt();
        l.cpct = rs.value(QStringLiteral("C%")).toDouble();
        l.ow = rs.value(QStringLiteral("OW")).toInt();
        l.ol = rs.value(QStringLiteral("OL")).toInt();
        l.ot = rs.value(QStringLiteral("ot")).toInt();
        out.push_back(l);
    }
    return out;
}

// The final table's order: title game winner, runner-up, eligible teams by percentage, then by name.
void finalOrder(std::vector<Line> &lines)
{
    // False sorts before true, so each flag is negated to put the teams that have it first, and
    // the percentage is negated to put the highest first. The flags come ahead of the percentage:
    // a title game winner at .625 stands above an eligible team at .875, and an ineligible team at
    // 1.000 stands below both.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        const auto ka = std::make_tuple(!a.winner, !a.runnerUp, !a.eligible, -a.cpct);
        const auto kb = std::make_tuple(!b.winner, !b.runnerUp, !b.eligible, -b.cpct);
        if (ka != kb)
            return ka < kb;
        // Reached only when the flags and percentages are equal. Capitals make no difference to
        // the order, and names that still compare equal keep the table's order.
        return QString::compare(a.team, b.team, Qt::CaseInsensitive) < 0;
    });
}

// Each test starts with a window already open and shown on the Atlantic Coast Conference. The
// helpers change or read that one window: show() picks another table, clickHeader() sorts it and
// column() reads back what it displays.
class StandingsTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_FavoriteTeamID = 0;
        g_SeasonYear = 2007;
        g_PreviousSeasonYear = 2006;
        // The icon setting is a global shared with other tests, so its value is kept here and put
        // back in TearDown.
        m_teamIcons = g_TeamIcons;
        g_TeamIcons = 0;
        // Opened from the Atlantic division of the ACC.
        g_CurrentConferenceID = 11;
        // Created after the globals are set, since the conference and the season it opens on come
        // from them.
        window.reset(vtx::frames::ListWindow::create<frmStandings>());
        window->show();
    }
    void TearDown() override
    {
        // The window goes first, while the globals and all that the base class set up are still in
        // place.
        window.reset();
        g_TeamIcons = m_teamIcons;
        OpenDatafilesTest::TearDown();
    }

    QStringList column(int k) const { return vtx::test::columnTexts(window->lsvMain, k); }
    // Headers count from 1 and column() from 0, so clickHeader(5) sorts what column(4) returns.
    void clickHeader(int c) { vtx::test::clickColumnHeader(window->lsvMain, c); }
    // Setting the two controls is enough; the window refills itself, and the tests read the list
    // straight afterwards. The conference changes first, so for a moment it is paired with the
    // year shown before.
    void show(int conference, int year)
    {
        window->cbxConference->setConferenceId(conference);
        window->txtYear->setText(QString::number(year));
    }

    std::unique_ptr<frmStandings> window;
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so this default is what gets
    // written back if the set-up stops before the real value was saved.
    int m_teamIcons = 1;
};

TEST_F(StandingsTest, SeasonMatchesTheSampleResultsInFinalOrder)
{
    // The conference of the division, in the latest season of the range.
    EXPECT_EQ(window->cbxConference->conferenceId(), 10);
    // The range ends with the season before the current one: 2006 when the season year is 2007.
    EXPECT_EQ(window->currentYear(), g_PreviousSeasonYear);
    EXPECT_EQ(window->earliestYear(), 1985);
    const int year = window->currentYear();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Atlantic Coast Conference Standings - ") + QString::number(year));

    std::vector<Line> lines = seasonLines(year, 10);
    // The next check reads lines[0] and lines[1], so a short result has to stop the test here.
    ASSERT_GT(lines.size(), 2u);
    // The expected order is worked out from the raw rows, apart from the window's own sorting, so
    // the comparison below tests both the figures and the order.
    finalOrder(lines);
    ASSERT_TRUE(lines[0].winner && lines[1].runnerUp) << "the sample season has a title game";
    ASSERT_EQ(window->lsvMain->listItems().count(), int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        // List items count from 1 and the vector from 0.
        const auto item = window->lsvMain->listItems().item(int(i) + 1);
        const Line &l = lines[i];
        EXPECT_EQ(item.text(), l.shown());
        // Comparing the seven cells as one list prints the whole row when any of them differs. The
        // extra brackets keep the macro from taking the commas inside the braces as separators
        // between its own arguments.
        EXPECT_EQ((QStringList{item.subItem(1), item.subItem(2), item.subItem(3), item.subItem(4), item.subItem(5),
                               item.subItem(6), item.subItem(7)}),
                  (QStringList{QString::number(l.cw), QString::number(l.cl), QString::number(l.ct), threePlaces(l.cpct),
                               QString::number(l.ow), QString::number(l.ol), QString::number(l.ot)}))
            << l.team.toStdString();
    }
    // Every team carries its division's letter, and the legend closes the notes.
    for (const QString &team : column(0))
        EXPECT_TRUE(team.endsWith(QStringLiteral("  (A)")) || team.endsWith(QStringLiteral("  (C)")))
            << team.toStdString();
    const QString note = window->lblFootnote->text();
    EXPECT_TRUE(note.contains(kOne + QStringLiteral(" Won ACC Conference Championship Game; ") + kTwo +
                              QStringLiteral(" Runner-Up.   ")))
        << note.toStdString();
    EXPECT_TRUE(note.endsWith(QStringLiteral("(A) = Atlantic Division;  (C) = Coastal Division.")));
    // The double asterisk belongs to conferences that ended, and this one has not.
    EXPECT_FALSE(note.contains(QLatin1String("**")));
}

TEST_F(StandingsTest, SecondClickOnConferencePercentReversesTheWholeOrder)
{
    // The window opens already sorted by conference percentage with the best first, so the first
    // click on that header turns the order round instead of sorting it afresh.
    const QStringList first = column(0);
    clickHeader(5);
    const QStringList names = column(0), pct = column(4);
    const int n = int(names.size());
    ASSERT_GT(n, 2);
    // With the whole order reversed, the title game's winner comes last and the runner-up just
    // before it.
    EXPECT_TRUE(names[n - 1].contains(kOne));
    EXPECT_TRUE(names[n - 2].contains(kTwo));
    // The last two rows are left out because the title game, not the percentage, puts them there.
    // With 12 teams, i runs from 1 to 9 and compares rows 0 to 9. An ineligible team with a good
    // percentage would break the rise, since it is ranked below the eligible ones whatever its
    // record.
    for (int i = 1; i < n - 2; ++i)
        EXPECT_LE(pct[i - 1].toDouble(), pct[i].toDouble()) << names[i].toStdString();
    // A second click has to bring back the very same list, including the order of teams with equal
    // percentages.
    clickHeader(5);
    EXPECT_EQ(column(0), first);
}

TEST_F(StandingsTest, EqualWinsListByNameInEitherDirection)
{
    // The first click puts the most wins on top, the second the fewest.
    for (int click = 0; click < 2; ++click) {
        clickHeader(2);
        const QStringList wins = column(1), names = column(0);
        for (int i = 1; i < wins.size(); ++i) {
            if (click == 0)
                EXPECT_GE(wins[i - 1].toInt(), wins[i].toInt());
            else
                EXPECT_LE(wins[i - 1].toInt(), wins[i].toInt());
            // Unlike the reversal by percentage, only the wins change direction here. Teams with
            // equal wins run from A to Z both times, so a sort that simply turned the list round
            // would fail on the second click.
            if (wins[i - 1] == wins[i]) {
                EXPECT_LT(QString::compare(names[i - 1], names[i], Qt::CaseInsensitive), 0)
                    << names[i - 1].toStdString() << " / " << names[i].toStdString();
            }
        }
    }
}

// One table to show, with the caption and note expected for it. A caret at the end of a caption
// has its explanation in the note, which opens with the same mark.
struct NoteCase {
    int conference;
    int year;
    const char *caption;
    const char *footnote; // without the ineligibility note
};

TEST_F(StandingsTest, RenamedAndEndedConferencesCarryTheirNotes)
{
    // Two pairs stand on either side of a change: 1987 and 1988 for the new name, 1992 and 1993
    // for the champion by convention. In each pair the caret is there in the first year and gone
    // in the second.
    const NoteCase cases[] = {
        {220, 1987, "Pacific Coast Athletic Association Standings - 1987^",
         "^ Prior to the 1988-1989 season, the Big West Conference was called the Pacific Coast Athletic "
         "Association.  ** The Big West Conference discontinued football after the 2000-2001 season.  "},
        {220, 1988, "Big West Conference Standings - 1988",
         "** The Big West Conference discontinued football after the 2000-2001 season.  "},
        {210, 1990, "Big Eight Conference Standings - 1990",
         "** The Big 8 Conference disbanded after the 1995-1996 season and was folded in its entirety into the "
         "newly created Big 12 Conference.  "},
        {230, 1990, "Southwest Conference Standings - 1990",
         "** The Southwest Athletic Conference disbanded after the 1995-1996 season.  "},
        {40, 1992, "Big East Conference Standings - 1992^",
         "^ Because Big East teams played an unequal number of conference games in 1991 and 1992, the team with the "
         "highest ranking in the USA Today/CNN Coaches' Poll [Miami (FL) in both cases] was declared conference "
         "champion by convention.  "},
        {40, 1993, "Big East Conference Standings - 1993", ""},
    };
    for (const NoteCase &k : cases) {
        SCOPED_TRACE(k.caption);
        show(k.conference, k.year);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(k.caption));
        QString note = window->lblFootnote->text();
        // Whether this note appears depends on the teams of the season, so it is taken out first.
        // The remainder has to match to the letter, including the two spaces that end each note.
        note.remove(QStringLiteral("* Ineligible for conference title.  "));
        EXPECT_EQ(note, QString::fromUtf8(k.footnote));
        EXPECT_GT(window->lsvMain->listItems().count(), 0);
        // A season without teams still fills one row with this placeholder, so the row count above
        // would not notice an empty table.
        EXPECT_NE(column(0).first(), QStringLiteral("[No Conference]"));
    }
}

// The window keeps one size whatever its footnote says: a season whose note runs to three lines moves
// neither Close nor the window's edges.
TEST_F(StandingsTest, TheWindowKeepsItsSizeWhateverItsFootnote)
{
    show(40, 1993);
    QApplication::processEvents();
    const QSize first = window->size();
    // 1993 has no note of its own and 1992 has the long one, so the window goes from short to long
    // and back again, and each step is measured against the first size.
    for (const int year : {1992, 1990, 1993}) {
        show(40, year);
        QApplication::processEvents();
        EXPECT_EQ(vtx::test::sizeText(window->size()), vtx::test::sizeText(first)) << year;
    }
}

TEST_F(StandingsTest, EndedConferenceAfterItsLastSeasonShowsNoConferenceAndItsNote)
{
    // The conference's last season was 1995-1996, so 2000 is inside the window's range but has no
    // teams for it.
    show(210, 2000);
    EXPECT_EQ(column(0), QStringList{QStringLiteral("[No Conference]")});
    // The other cells of the placeholder row hold one space each rather than an empty text.
    EXPECT_EQ(column(1), QStringList{QStringLiteral(" ")});
    EXPECT_EQ(column(8), QStringList{QStringLiteral(" ")});
    EXPECT_TRUE(window->lblFootnote->text().startsWith(QStringLiteral("** The Big 8 Conference disbanded")));
}

TEST_F(StandingsTest, IneligibleTeamIsMarkedLastWithItsNoteFirst)
{
    // A season of the sample with a team out of the title race.
    vtx::platform::db::Recordset rs =
        g_WeeklyDatafile.openRecordset(QStringLiteral("Historic Standings"), vtx::platform::db::RecordsetType::Table);
    // Year 0 means that nothing has been found yet. It also ends the search, since the loop runs
    // only while it is 0.
    int year = 0, conference = 0;
    for (; !rs.eof() && year == 0; rs.moveNext()) {
        const int y = rs.value(QStringLiteral("year")).toInt(), c = rs.value(QStringLiteral("Conference ID")).toInt();
        // The season has to be one the window can show, so the years are limited to its range. The
        // independents, number 120, are passed over.
        if (!rs.value(QStringLiteral("Eligible")).toBool() && y >= 1985 && y <= window->latestYear() && c != 120) {
            year = y;
            // Integer division drops the last digit, which turns a division into its conference:
            // 11 / 10 * 10 is 10. A number that already ends in 0 stays as it is.
            conference = c / 10 * 10;
        }
    }
    ASSERT_NE(year, 0) << "the sample has an ineligible team since 1985";
    show(conference, year);
    EXPECT_TRUE(column(0).last().contains(QLatin1Char('*')));
    EXPECT_TRUE(window->lblFootnote->text().startsWith(QStringLiteral("* Ineligible for conference title.  ")));
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("copy"));
    const QString copied = QGuiApplication::clipboard()->text();
    // The title is the first line of the copied text. Only that line has to be free of marks, as
    // the rows below it carry the team names.
    const QString title = copied.section(QLatin1Char('\n'), 0, 0);
    EXPECT_FALSE(title.contains(QLatin1Char('*')) || title.contains(QLatin1Char('^'))) << title.toStdString();
}

TEST_F(StandingsTest, CopyTitleDropsTheCaptionMarks)
{
    // A season whose caption ends in a caret, so there is a mark to drop.
    show(220, 1987);
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("copy"));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("Pacific Coast Athletic Association Standings - 1987")));
    // Looks for the caret together with the year, so a caret elsewhere in the copy, as in the note
    // that explains it, would not count against the title.
    EXPECT_FALSE(copied.contains(QStringLiteral("1987^")));
}

TEST_F(StandingsTest, ConferenceAndOverallCentreOverTheirFourColumnsWithOrWithoutAScrollBar)
{
    // Gives the distance in pixels from the middle of a group of columns to the middle of its
    // label, positive when the label is too far right. Group 0 covers sections 1 to 4 and group 1
    // sections 5 to 8; section 0 is the team.
    const auto offCentre = [this](int i) {
        const QHeaderView *header = window->lsvMain->header();
        const int first = 1 + 4 * i, last = first + 3;
        const int left = header->sectionViewportPosition(first);
        const int right = header->sectionViewportPosition(last) + header->sectionSize(last);
        // The header and the label have coordinates of their own, so both middles are converted to
        // the window's before they are compared.
        const int columns = header->viewport()->mapTo(window.get(), QPoint((left + right) / 2, 0)).x();
        const QLabel *label = window->lblHeader[size_t(i)];
        return label->mapTo(window.get(), QPoint(label->width() / 2, 0)).x() - columns;
    };
    QApplication::processEvents();
    // One pixel is allowed because halving whole numbers can round the two middles differently.
    EXPECT_LE(std::abs(offCentre(0)), 1);
    EXPECT_LE(std::abs(offCentre(1)), 1);
    // The independents of a season outnumber the rows that fit: the team column narrows, the labels follow.
    show(120, 1990);
    QApplication::processEvents();
    // Makes sure that there are more rows than fit. Without the scroll bar the two checks below
    // would only repeat the ones above.
    ASSERT_GT(window->lsvMain->listItems().count(), 16);
    EXPECT_LE(std::abs(offCentre(0)), 1);
    EXPECT_LE(std::abs(offCentre(1)), 1);
}

TEST_F(StandingsTest, HistoricStandingsMenuOpensTheWindowByName)
{
    vtx::history::registerWindows();
    QString caption;
    // The window opens as a modal dialog, which would otherwise wait for a user. The handler takes
    // its place, notes the caption and returns Rejected at once. It holds a reference to the local
    // caption, so it must not be called after this test has ended.
    vtx::platform::setModalHandler([&](QDialog *d) {
        caption = d->windowTitle();
        return int(QDialog::Rejected);
    });
    Show_Window(QStringLiteral("frmStandings"));
    vtx::platform::closeModalsAtOnce();
    // The registry outlives the test, so the name is taken out again before the caption is
    // checked.
    unregisterWindow(QStringLiteral("frmStandings"));
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Atlantic Coast Conference Standings - "))) << caption.toStdString();
}

} // namespace
