// The awards window and a school's award winners on the sample: an award's winners by year with the
// columns of its kind, the top player award's vote of the selected year, a school's winners and
// non-winning finishers, the finisher's double-click that opens the award at that year's vote, and the
// media contact copied and carded as plain text.

#include "history/RegisterWindows.h"
#include "history/frmAwards.h"
#include "history/frmTeamAwardWinners.h"

#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vtx::core;
using vtx::history::frmAwards;
using vtx::history::frmTeamAwardWinners;
using vtx::test::columnTexts;

namespace {

// Drives the awards window and the window of a school's award winners on the sample datafile. The
// tests set globals, settings or rows first, then open a window, choose awards, click, sort or
// press keys, and read back its lists and labels. The two windows meet in the selected award and
// year: a double-click on a school's finisher opens the awards window at that year's vote, and
// afterwards both globals are 0 again. The fixture owns both windows, and its helpers for choosing
// an award and finding a winner need openAwards() to have run.
QStringList headers(vtx::platform::ListView *list)
{
    QStringList out;
    auto h = list->columnHeaders();
    // The header collection counts from 1, so the first text is that of the blank first column.
    for (int k = 1; k <= h.count(); ++k)
        out << h.item(k).text();
    return out;
}

class AwardsTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_FavoriteTeamID = 0;
        // Zero means that no award or year is asked for. A value left by an earlier test would
        // make the window open at that award.
        g_SelectedAwardID = 0;
        g_SelectedAwardYear = 0;
        g_FilterTeamName = QStringLiteral("West Virginia");
    }
    void TearDown() override
    {
        // Both windows go before the datafiles are closed. The modal handler is replaced as well,
        // since one set by a test refers to that test's locals.
        awards.reset();
        team.reset();
        vtx::platform::closeModalsAtOnce();
        OpenDatafilesTest::TearDown();
    }
    void openAwards()
    {
        // If a window is already open, the new one is built before the old one is destroyed. A
        // test that needs the old one gone first has to reset it itself.
        awards.reset(vtx::frames::ListWindow::create<frmAwards>());
        awards->show();
    }
    // Choosing the award that is already current changes nothing and gives the window no signal. A
    // name that is not in the box is found at -1, which clears the choice.
    void choose(const QString &award) { awards->cboAwards->setCurrentIndex(awards->cboAwards->findText(award)); }
    // The winner row of a year, as its "Player" cell reads.
    QString winnerOf(int year) const
    {
        for (const auto &item : awards->lsvMain->listItems())
            if (item.subItem(1) == QString::number(year))
                return item.subItem(2) + QLatin1String(" | ") + item.subItem(3);
        // A year without a row gives an empty text, which cannot be mistaken for a winner because
        // a found row always has the bar between player and school.
        return QString();
    }

    std::unique_ptr<frmAwards> awards;
    std::unique_ptr<frmTeamAwardWinners> team;
};

TEST_F(AwardsTest, EachAwardListsItsWinnersByYearWithTheColumnsOfItsKind)
{
    openAwards();
    EXPECT_EQ(awards->cboAwards->itemText(0), QStringLiteral("AFCA - Assistant"));
    // A name with an apostrophe has to be in the box, and as one of the cases below it must list
    // its winners too.
    EXPECT_GE(awards->cboAwards->findText(QStringLiteral("D'Arvelle")), 0);

    struct Case {
        const char *award;
        QStringList headers;
        const char *winner2006;
        const char *banner;
    };
    // The top player award stands first and last, so the test also shows that its extra column and
    // its check box come back after awards that lack them. The 2006 row of Pellow has an empty
    // player cell, so its joined text begins with the bar.
    const Case cases[] = {
        {"Talbrook",
         {"", "Year", "Player", "School", "Position", "Class", "Factor*"},
         "Tyrone Davis | Maryland",
         " Talbrook Trophy"},
        {"Ravenell",
         {"", "Year", "Player", "School", "Position", "Class"},
         "Frank Adams | Oklahoma",
         " Ravenell Award"},
        {"Hadleigh", {"", "Year", "Coach", "School", "Position"}, "Drew Vaughn | Maryland", " Hadleigh Award"},
        {"Pellow", {"", "Year", "Player", "School(s) or Role", "Position"}, " | Oklahoma", " Pellow Trophy"},
        {"D'Arvelle", {"", "Year", "Player", "School", "Position"}, "Vince Lane | Pittsburgh", " D'Arvelle Award"},
        {"Talbrook",
         {"", "Year", "Player", "School", "Position", "Class", "Factor*"},
         "Tyrone Davis | Maryland",
         " Talbrook Trophy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.award);
        choose(QLatin1String(c.award));
        EXPECT_EQ(headers(awards->lsvMain), c.headers);
        EXPECT_EQ(winnerOf(2006), QLatin1String(c.winner2006));
        EXPECT_EQ(awards->lblAwardName->text(), QLatin1String(c.banner));
        // Newest first by the year.
        const QStringList years = columnTexts(awards->lsvMain, 1);
        ASSERT_FALSE(years.isEmpty());
        // Only the first and last years are compared, which settles the direction of the sort but
        // not each step of it.
        EXPECT_GT(years.first().toInt(), years.last().toInt());
        // isVisibleTo asks whether the box would show within its window, so the answer does not
        // depend on the window itself being on screen.
        EXPECT_EQ(awards->chkShowTalbrookVoting->isVisibleTo(awards.get()), QLatin1String(c.award) == "Talbrook");
    }
    EXPECT_EQ(awards->shownAwardKey(), QStringLiteral("Talbrook"));
}

// The window keeps one size whichever award is chosen: the top player award's vote, its check box and its
// footnote take the room the other awards leave empty, the vote shown or not.
TEST_F(AwardsTest, TheWindowKeepsItsSizeWhicheverAwardIsChosen)
{
    for (const int voting : {1, 0}) {
        SCOPED_TRACE(voting ? "with the vote shown" : "without the vote");
        // The setting is written before the window opens, so that each round starts with the vote
        // shown or hidden from the beginning.
        Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowTalbrookVoting"), voting);
        openAwards();
        choose(QStringLiteral("Hadleigh"));
        // Layout changes wait in the event queue. Without handling them first, the size read next
        // could still be the one from before the change.
        QApplication::processEvents();
        const QSize first = awards->size();
        // The top player award is entered twice, from two different awards, so both showing its
        // extra parts and taking them away again are covered.
        for (const char *award : {"Talbrook", "Pellow", "Talbrook", "Ravenell"}) {
            choose(QLatin1String(award));
            QApplication::processEvents();
            EXPECT_EQ(vtx::test::sizeText(awards->size()), vtx::test::sizeText(first)) << award;
        }
    }
}

// Long texts of the two kinds a datafile may hold: words without a blank to wrap at, and words with blanks,
// tabs, line breaks, an ampersand, markup and mixed scripts.
enum class LongKind { Unbroken, Words };

// Starts with the given text, so that a cell tells which award and field it came from, and fills
// up to exactly the given length. For an unbroken text of 200, "Voss Presenter" becomes
// "Voss_Presenter", 14 characters, followed by 186 times W.
QString longText(LongKind kind, const QString &own, int length)
{
    QString text = own;
    if (kind == LongKind::Unbroken) {
        text.replace(QLatin1Char(' '), QLatin1Char('_'));
        return (text + QString(length, QLatin1Char('W'))).left(length);
    }
    const QString words = QStringLiteral(" Universit\u00e9 de Montr\u00e9al & Sons <b>bold</b>\t\u0391\u03b8\u03ae\u03bd\u03b1 "
                                         "\u041c\u043e\u0441\u043a\u0432\u0430 \u6771\u4eac\u5927\u5b66 "
                                         "\u062c\u0627\u0645\u0639\u0629 \U0001F3C8\nsecond line of it");
    // The phrase is added whole until the text is long enough and the rest is cut off below. A
    // text that is already long enough gets no phrase at all.
    while (text.size() < length)
        text += words;
    return text.left(length);
}

// Over long texts of either kind the window keeps one size whichever award is chosen: every award's facts
// are long, the first award's longest.
TEST_F(AwardsTest, OverLongTextsTheWindowKeepsOneSizeWhicheverAwardIsChosen)
{
    const char *const facts[] = {"Medium Name", "Full Name", "Recipient", "Namesake", "Namesake Description",
                                 "Presenter"};
    for (const LongKind kind : {LongKind::Unbroken, LongKind::Words}) {
        SCOPED_TRACE(kind == LongKind::Unbroken ? "unbroken words" : "words with blanks, breaks and markup");
        QList<std::pair<int, QString>> rows;
        // The rows are collected first, and the recordset is gone when the loop ends, so the
        // updates below do not change a table that is still being read. The award names are not
        // among the updated columns, so the second round finds them unchanged.
        for (auto rs = g_WeeklyDatafile.openRecordset(QStringLiteral("Historic Awards Info")); !rs.eof(); rs.moveNext())
            rows.append({rs.value(QStringLiteral("ID")).toInt(), rs.value(QStringLiteral("Award")).toString()});
        // Pairs sort by their ID, so the first row is the award with the lowest ID, the one that
        // gets 3000 characters where the others get 200.
        std::sort(rows.begin(), rows.end());
        ASSERT_GT(rows.size(), 4);
        // A column name cannot be bound as a parameter and is put into the statement itself. The
        // text is bound, so its line breaks, markup and other signs cannot disturb the SQL.
        for (const auto &[id, award] : rows)
            for (const char *fact : facts)
                g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Historic Awards Info\" SET \"%1\" = ? WHERE \"ID\" = ?")
                                             .arg(QLatin1String(fact)),
                                         {longText(kind, award + QLatin1Char(' ') + QLatin1String(fact),
                                                   id == rows.first().first ? 3000 : 200),
                                          id});
        // There is no condition on these updates: the winners of every award get the same long
        // names, schools and positions.
        for (const char *winner : {"First", "Last", "School", "position"})
            g_WeeklyDatafile.execute(
                QStringLiteral("UPDATE \"Historic Awards\" SET \"%1\" = ?").arg(QLatin1String(winner)),
                {longText(kind, QLatin1String(winner), 200)});
        openAwards();
        QApplication::processEvents();
        const QSize first = awards->size();
        // Awards that change the size are collected instead of failing one at a time, so a single
        // message names all of them with their sizes.
        QStringList sizes;
        for (int i = 0; i < awards->cboAwards->count(); ++i) {
            awards->cboAwards->setCurrentIndex(i);
            QApplication::processEvents();
            if (awards->size() != first)
                sizes << awards->cboAwards->itemText(i) + QLatin1String(": ") +
                             QString::fromStdString(vtx::test::sizeText(awards->size()));
        }
        EXPECT_TRUE(sizes.isEmpty()) << "opened at " << vtx::test::sizeText(first) << ", then "
                                     << qPrintable(sizes.join(QLatin1String(", ")));
        // The window is closed before the next round writes its texts, so none is open while the
        // rows change under it.
        awards.reset();
    }
}

TEST_F(AwardsTest, ClickingAWinnerShowsThatYearsVoteMostPointsFirst)
{
    openAwards();
    choose(QStringLiteral("Talbrook"));
    // The test writes no setting of its own, so this checks the default. The rest of it relies on
    // the vote being shown.
    ASSERT_TRUE(awards->chkShowTalbrookVoting->isChecked()) << "the vote is shown on a first run";
    for (auto item : awards->lsvMain->listItems())
        if (item.subItem(1) == QLatin1String("2006")) {
            // The row is selected before the click is signalled, so a handler that looks at the
            // selection already finds 2006.
            awards->lsvMain->setSelectedItem(item);
            emit awards->lsvMain->itemClick(item);
        }
    // The ampersand that marks the shortcut letter is part of the label's text and so belongs in
    // the expected value.
    EXPECT_EQ(awards->lblTalbrookVoting->text(), QStringLiteral("2006 &Talbrook Trophy voting  (Top 10):"));
    const QStringList players = columnTexts(awards->lsvVoting, 2);
    ASSERT_EQ(players.size(), 10);
    EXPECT_EQ(players.first(), QStringLiteral("Tyrone Davis"));
    EXPECT_EQ(columnTexts(awards->lsvVoting, 6).first(), QStringLiteral("2,280"));
    EXPECT_EQ(players.last(), QStringLiteral("Sam White"));

    // Unchecked, the vote goes and the winners take its room.
    awards->chkShowTalbrookVoting->click();
    EXPECT_FALSE(awards->lsvVoting->isVisibleTo(awards.get()));
    // The whole text is compared: with the vote hidden, the footnote holds the line about the
    // factor and nothing else.
    EXPECT_EQ(awards->lblFootnote->text(), QStringLiteral("* Factor = Winner's Points / Runner-Up's Points."));
}

TEST_F(AwardsTest, ChoosingTheTopPlayerAwardShowsItsNewestWinnersVoteAndASortKeepsTheYear)
{
    openAwards();
    // Another award comes first, so the vote has to appear through a change of award and not
    // through the opening of the window.
    choose(QStringLiteral("Pellow"));
    choose(QStringLiteral("Talbrook"));
    // The newest year is taken from the list itself, so the test holds for whatever last season
    // the sample has. A cell that is no number counts as 0 and cannot win.
    int newest = 0;
    for (const QString &year : columnTexts(awards->lsvMain, 1))
        newest = std::max(newest, year.toInt());
    ASSERT_GT(newest, 0);
    const auto selected = awards->lsvMain->selectedItem();
    ASSERT_FALSE(selected.isNull()) << "a winner is selected as the award is chosen";
    EXPECT_EQ(selected.subItem(1), QString::number(newest));
    EXPECT_EQ(awards->lblTalbrookVoting->text(), QStringLiteral("%1 &Talbrook Trophy voting  (Top 10):").arg(newest));
    EXPECT_EQ(awards->lsvVoting->listItems().count(), 10);

    // An older year chosen, then the winners sorted by player: the same year and its vote stay.
    for (auto item : awards->lsvMain->listItems())
        if (item.subItem(1) == QLatin1String("2006")) {
            awards->lsvMain->setSelectedItem(item);
            emit awards->lsvMain->itemClick(item);
        }
    // Header 3 is the player, after the blank column and the year. The sort moves the rows, so the
    // selection has to follow the winner and not stay at the old position.
    emit awards->lsvMain->columnClick(awards->lsvMain->columnHeaders().item(3));
    ASSERT_FALSE(awards->lsvMain->selectedItem().isNull());
    EXPECT_EQ(awards->lsvMain->selectedItem().subItem(1), QStringLiteral("2006"));
    EXPECT_EQ(awards->lblTalbrookVoting->text(), QStringLiteral("2006 &Talbrook Trophy voting  (Top 10):"));
}

// The vote below the winners is that of the chosen winner's year: Ctrl+click or Ctrl+Space on the chosen winner
// keeps it chosen and its vote shown, and a change of award never shows the vote of no year on the way.
TEST_F(AwardsTest, TheChosenWinnerAndItsVoteStayThroughCtrlClickAndAChangeOfAward)
{
    openAwards();
    // The list can take the keyboard focus only in an active window, and showing a window does not
    // make sure of that in a test run.
    QApplication::setActiveWindow(awards.get());
    choose(QStringLiteral("Talbrook"));
    vtx::platform::ListView *list = awards->lsvMain;
    vtx::platform::ListItem winner;
    for (auto item : list->listItems())
        if (item.subItem(1) == QLatin1String("2006"))
            winner = item;
    ASSERT_FALSE(winner.isNull());
    // Items count from 1 and model rows from 0, hence the - 1. Column 1 is the year cell.
    const QModelIndex cell = list->model()->index(winner.index() - 1, 1);
    // A row outside the visible part has its rectangle outside the viewport too, and the click
    // would miss it.
    list->scrollTo(cell);
    // Real mouse events are sent here instead of the list's own signal, because it is the view
    // that decides what Ctrl does to a selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
    const QString vote = QStringLiteral("2006 &Talbrook Trophy voting  (Top 10):");
    ASSERT_EQ(awards->lblTalbrookVoting->text(), vote);
    const QStringList voters = columnTexts(awards->lsvVoting, 2);
    const auto unchanged = [&](const char *after) {
        EXPECT_TRUE(list->selectedItem() == winner) << after;
        EXPECT_EQ(awards->lblTalbrookVoting->text().toStdString(), vote.toStdString()) << after;
        EXPECT_EQ(columnTexts(awards->lsvVoting, 2), voters) << after;
    };
    // By default, a Qt view takes Ctrl+click on a selected row as a wish to deselect it. The list
    // must not do so, or the vote would be left without a year.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(cell).center());
    unchanged("Ctrl+click");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    unchanged("Ctrl+Space");

    for (const char *award : {"Pellow", "Talbrook"}) {
        choose(QLatin1String(award));
        // A label starting with 0 would be the vote of year 0, the sign that the text was made
        // while no winner was selected.
        EXPECT_FALSE(awards->lblTalbrookVoting->text().startsWith(QLatin1String("0 ")))
            << qPrintable(awards->lblTalbrookVoting->text());
        EXPECT_FALSE(list->selectedItem().isNull()) << award;
    }
}

TEST_F(AwardsTest, SchoolWinnersAndFinishersOpenTheAwardAtThatYearsVote)
{
    team.reset(vtx::frames::ListWindow::create<frmTeamAwardWinners>());
    team->show();
    EXPECT_EQ(team->windowTitle(), QStringLiteral("West Virginia Award Winners (8) and Talbrook Trophy Voting Top-10 "
                                                  "Finishers (Non-Winning) (3)"));
    // Awards are in order of name, and the same award has its newest year first: the three
    // Talbrook rows are 1989, 1988 and 1937. The eight rows agree with the first count in the
    // caption.
    EXPECT_EQ(columnTexts(team->lsvMain[0], 0), (QStringList{"D'Arvelle", "Lindqvist", "Oberholt", "Ravenell",
                                                             "Talbrook", "Talbrook", "Talbrook", "Voss"}));
    EXPECT_EQ(columnTexts(team->lsvMain[0], 2),
              (QStringList{"1996", "1996", "1990", "1988", "1989", "1988", "1937", "1993"}));
    EXPECT_EQ(columnTexts(team->lsvMain[0], 3).at(4), QStringLiteral("Sam Kennedy"));
    // The winners of 1937, 1988 and 1989 are no finishers: only those who lost, newest first, with their places.
    EXPECT_EQ(columnTexts(team->lsvMain[1], 1), (QStringList{"1990", "1976", "1974"}));
    EXPECT_EQ(columnTexts(team->lsvMain[1], 5), (QStringList{"8th", "3rd", "2nd"}));

    vtx::history::registerWindows();
    int selectedYear = 0;
    QString secondInVote, opened;
    // The handler runs in place of the modal dialog, during the double-click below. All that the
    // test needs from the awards window is copied here, because the window may be gone once the
    // call returns.
    vtx::platform::setModalHandler([&](QDialog *d) {
        opened = d->objectName();
        if (auto *w = qobject_cast<frmAwards *>(d)) {
            selectedYear = w->lsvMain->selectedItem().subItem(1).toInt();
            // The second name is read only if the vote can be seen, so a hidden list gives an
            // empty text and fails the check below.
            secondInVote = w->lsvVoting->isVisibleTo(w) ? columnTexts(w->lsvVoting, 2).value(1) : QString();
            w->close();
        }
        return 0;
    });
    // The vote is switched off on purpose: a finisher's double-click asks for a certain year's
    // vote, and it has to be shown in spite of the setting.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowTalbrookVoting"), 0);
    auto finisher = team->lsvMain[1]->listItems().item(1);
    // The double-click signal carries no item, so the finisher has to be selected first. Item 1 is
    // the newest, that of 1990.
    team->lsvMain[1]->setSelectedItem(finisher);
    emit team->lsvMain[1]->dblClick();
    unregisterWindow(QStringLiteral("frmAwards"));

    EXPECT_EQ(opened, QStringLiteral("frmAwards"));
    EXPECT_EQ(selectedYear, 1990);
    EXPECT_EQ(secondInVote, QStringLiteral("Lance Roberts"));
    // The request is used once.
    EXPECT_EQ(g_SelectedAwardID, 0);
    EXPECT_EQ(g_SelectedAwardYear, 0);
}

// Qt labels need a doubled ampersand to show a single one. That doubling must stay in the labels:
// the contact card, the address and the clipboard are plain text and need the name as it is
// stored.
TEST_F(AwardsTest, ContactCardAndCopiedAddressKeepASingleAmpersand)
{
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Historic Awards Info\" SET \"Medium Name\" = ?, \"Full Name\" = ?, "
                                            "\"Address 1\" = ? WHERE \"Award\" = ?"),
                             {QStringLiteral("Smith & Jones Trophy"), QStringLiteral("The Smith & Jones Trophy"),
                              QStringLiteral("1 Hall & Park Plaza"), QStringLiteral("Voss")});
    // The award is asked for by its ID, and the check of the key below makes sure that 7 is the
    // one whose row was just changed.
    g_SelectedAwardID = 7;
    openAwards();
    ASSERT_EQ(awards->shownAwardKey(), QStringLiteral("Voss"));
    EXPECT_EQ(awards->contactCard().Organization, QStringLiteral("Smith & Jones Trophy"));
    const QStringList lines = awards->addressBlock().split(QStringLiteral("\r\n"));
    // The lines are read by their position, so there have to be enough of them before the checks
    // go on.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("The Smith & Jones Trophy"));
    EXPECT_EQ(lines[2], QStringLiteral("1 Hall & Park Plaza"));

    // The button's own action is triggered, so the way from the toolbar to the clipboard is tested
    // along with the text.
    awards->tbrVCalendar->buttons().item(QStringLiteral("copy")).action()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), awards->addressBlock());
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("&&")));
}

} // namespace
