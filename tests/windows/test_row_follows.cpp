// What a window shows follows its chosen row. In every registered window (and each tab of Team Properties),
// each shown list is given two neighbouring rows that differ, chosen in turn by a click; what the window shows
// beside the list (its labels, panels, other lists, the text of its panes, its buttons with their enabled
// state, tool tips and tags) reads otherwise for the two, unless the list is named below as one whose row
// nothing follows. The same row reached with the Down arrow shows what a click on it shows.
#include "core/WindowRegistry.h"
#include "frames/ListFrame.h"
#include "windows/OpenedWindows.h"
#include "windows/RowActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include <set>

namespace vtx::test {

namespace {

// Lists whose chosen row nothing beside them shows, by window, Team Properties' tab and list. A double-click,
// Enter, the context menu or a button acts on the row (what they act on is the row-action walk's), or the row
// is only read.
const std::set<QString> &followingNothing()
{
    static const std::set<QString> s = {
        // Lists of records, standings, polls, rankings and statistics.
        "frmAcademicallyAdjustedPoll lsvMain",
        "frmAllAmericans lsvMain0",
        "frmAllTime lsvMain",
        "frmBCS lsvMain",
        "frmChampions lsvMain",
        "frmConferenceChamps lsvMain",
        "frmConferenceNationalChampions lsvMain",
        "frmConferenceVsConferences lsvMain",
        "frmConferences lsvMain",
        "frmDrafts lsvMain",
        "frmHallofFame lsvMain",
        "frmHistoricMatchups lsvMain(1)",
        "frmHistoricPolls lsvMain0",
        "frmHistoricPolls lsvMain2",
        "frmHistoricPolls lsvMain3",
        "frmHistoricPolls lsvMain4",
        "frmHistoricTeamStatsLeaders lsvMain0",
        "frmHistoricTeamStatsLeaders lsvMain1",
        "frmHistoricTeamStatsLeaders lsvMain2",
        "frmHistoricTeamStatsLeaders lsvMain3",
        "frmPollsters lsvMain",
        "frmRatings lsvMain",
        "frmStandings lsvMain",
        "frmStatMonsterDivision1ATrends lsvMain",
        "frmStatMonsterIndividual lsvMain",
        "frmStatMonsterTeam lsvMain",
        "frmStatMonsterTeamHistoric lsvMain",
        "frmTeamAwardWinners lsvMain0",
        "frmTeamAwardWinners lsvMain1",
        "frmTeamCoaches lsvMain",
        "frmTeamNationalChampions lsvMain",
        "frmTeamPolls lsvMain",
        "frmTeamStatsLeaders lsvMain",
        "frmTeamVsConferences lsvMain",
        "frmTheYearThatWas lsvPolls0",
        "frmTheYearThatWas lsvPolls2",
        "frmTheYearThatWas lsvPolls3",
        "frmTheYearThatWas lsvPolls4",
        "frmTheYearThatWas lsvBowls",
        "frmTheYearThatWas lsvChamps",
        "frmTheYearThatWas lsvAwards",
        // The lists beside a window's main list: the vote under the award winners, the stadium's home games,
        // the opponent's schedule and the series beside a team's schedule, and Team Properties' other tabs.
        "frmAwards lsvVoting",
        "frmStadiums lsvHomeGames",
        "frmTeamProperties tab 1 lsvOpponentSchedule",
        "frmTeamProperties tab 1 lsvHistoricMatchups",
        "frmTeamProperties tab 3 lsvRoster",
        "frmTeamProperties tab 3 lsvLeaders",
        "frmTeamProperties tab 4 lsvStats0",
        "frmTeamProperties tab 4 lsvStats1",
        "frmTeamProperties tab 4 lsvOtherStats",
        "frmTeamProperties tab 5 lsvResults0",
        "frmTeamProperties tab 8 lsvFutureSchedule0",
        "frmTeamProperties tab 8 lsvFutureSchedule1",
        "frmTeamProperties tab 8 lsvFutureSchedule2",
        "frmTeamProperties tab 8 lsvFutureSchedule3",
        "frmTeamProperties tab 8 lsvFutureSchedule4",
        "frmTeamProperties tab 8 lsvFutureSchedule5",
        // Row buttons on for every row of the sample (every team has played and has a page, every student-athlete
        // a link, every assistant a telephone): they take the row when clicked.
        "frmSportsPage lsvMain11",
        "frmSportsPage lsvMain12",
        "frmSportsPage lsvMain20",
        "frmSportsPage lsvMain31",
        "frmSportsPage lsvMain32",
        "frmSportsPage lsvMain40",
        "frmSportsPage lsvMain51",
        "frmSportsPage lsvMain52",
        "frmSportsPage lsvMain61",
        "frmSportsPage lsvMain62",
        "frmStudentAthletes lsvMain",
        "frmTeamCoachingStaff lsvMain",
    };
    return s;
}

// What the window shows beside `list`: its labels and panels, its title, its buttons and toolbar buttons
// with their states, the text of its panes, and of each other list its rows, chosen row and first row.
QStringList shownBeside(QWidget *window, platform::ListView *list)
{
    QStringList shown = shownDetails(window);
    shown << QLatin1String("title=") + window->windowTitle();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().isEmpty())
            shown << QStringLiteral("button %1 %2 %3")
                         .arg(b->text(), QLatin1String(b->isEnabled() ? "on" : "off"), b->toolTip());
    for (platform::ToolBar *bar : window->findChildren<platform::ToolBar *>()) {
        if (!bar->isVisible())
            continue;
        for (int i = 1; i <= bar->buttons().count(); ++i) {
            platform::ToolButton b = bar->buttons().item(i);
            shown << QStringLiteral("%1/%2 %3 tag '%4' tip '%5'")
                         .arg(bar->objectName(), b.key(), QLatin1String(b.enabled() && bar->isEnabled() ? "on" : "off"),
                              b.tag(), b.toolTipText());
        }
    }
    for (QTextEdit *pane : window->findChildren<QTextEdit *>())
        if (pane->isVisible())
            shown << pane->objectName() + QLatin1Char('=') + pane->toPlainText();
    for (platform::ListView *other : window->findChildren<platform::ListView *>())
        if (other != list && other->isVisible())
            shown << QStringLiteral("%1 rows %2 chosen %3 first %4")
                         .arg(other->objectName())
                         .arg(other->listItems().count())
                         .arg(chosenRow(other).join(QLatin1Char('|')),
                              rowTexts(other->listItems().item(1)).join(QLatin1Char('|')));
    return shown;
}

// Rows (from 0) of neighbouring pairs to try: two-thirds down, then up to 40 spread over the list from its
// top (what follows a row may be alike for most rows: a link, a telephone number most rows have).
std::vector<int> pairsToTry(int rows)
{
    std::vector<int> at{rows * 2 / 3};
    const int pairs = std::min(rows - 1, 40);
    for (int k = 0; k < pairs; ++k) {
        const int row = (rows - 1) * k / pairs;
        if (row + 1 < rows && std::find(at.begin(), at.end(), row) == at.end())
            at.push_back(row);
    }
    return at;
}

} // namespace

TEST_F(SortKeepsChoiceTest, WhatAWindowShowsFollowsItsChosenRow)
{
    test::setProgramDay(test::wall(2007, 11, 10));
    QStringList still, listedButFollowing, keysAmiss;
    int lists = 0;
    for (const test::OpenedWindow &s : test::openedWindows()) {
        s.setUp();
        Outcomes outcomes; // a window a click opened closes at once
        std::unique_ptr<QWidget> window(core::createWindow(s.window));
        if (!qobject_cast<frames::ListFrame *>(window.get()))
            continue;
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
            const int rows = list->listItems().count();
            if (!window->isVisible() || !list->isVisible() || !list->isEnabled() || rows < 2)
                continue;
            const QString name = s.window + QLatin1Char(' ') +
                                 (s.what.isEmpty() ? QString() : s.what + QLatin1Char(' ')) + list->objectName();
            ++lists;
            bool follows = false;
            QString seen;
            for (int row : pairsToTry(rows)) {
                const QStringList first = rowTexts(list->listItems().item(row + 1)),
                                  second = rowTexts(list->listItems().item(row + 2));
                if (sameRow(first, second))
                    continue;
                if (!clickRow(list, row))
                    continue;
                const QStringList above = shownBeside(window.get(), list);
                // The row below reached by the keyboard, then by a click.
                QTest::keyClick(list, Qt::Key_Down);
                QApplication::processEvents();
                const QStringList keyed = shownBeside(window.get(), list);
                const bool keyedThere = list->selectedItem().index() == row + 2;
                if (!clickRow(list, row + 1))
                    continue;
                const QStringList below = shownBeside(window.get(), list);
                if (keyedThere && keyed != below)
                    keysAmiss << name + QStringLiteral(", row %1 by Down (-) and by a click (+):\n").arg(row + 2) +
                                     changed(keyed, below);
                if (above != below) {
                    follows = true;
                    seen = changed(above, below);
                    break;
                }
            }
            if (!follows && !followingNothing().count(name))
                still << name;
            if (follows && followingNothing().count(name))
                listedButFollowing << name + QLatin1Char('\n') + seen;
        }
        outcomes.take();
        window->close();
        window.reset();
        QApplication::processEvents();
    }
    EXPECT_TRUE(still.isEmpty()) << "nothing beside the list follows its chosen row:\n  "
                                 << qPrintable(still.join(QLatin1String("\n  ")));
    EXPECT_TRUE(listedButFollowing.isEmpty()) << "named as following nothing, yet they show their row:\n  "
                                              << qPrintable(listedButFollowing.join(QLatin1String("\n  ")));
    EXPECT_TRUE(keysAmiss.isEmpty()) << qPrintable(keysAmiss.join(QLatin1Char('\n')));
    EXPECT_GT(lists, 60);
}

} // namespace vtx::test
