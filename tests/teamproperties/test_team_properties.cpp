// Team Properties on the sample datafiles, opened the way the program opens it: by name through the
// opener, with the real main window behind it for the team switch.

#include "teamproperties/RegisterWindows.h"
#include "teamproperties/frmTeamProperties.h"

#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/OpenDatafiles.h"
#include "support/TeamPropertiesTest.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace vtx::core;
using vtx::platform::MessageBox;
using vtx::teamproperties::frmTeamProperties;
using vtx::test::kWestVirginia;

namespace {

constexpr int kPittsburgh = 545;
constexpr int kNCState = 490;
constexpr int kNotreDame = 513;

QString setting(const char *key, const char *section = "Options")
{
    return Read_Setting(QLatin1String(section), QLatin1String(key));
}

class TeamPropertiesTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        vtx::teamproperties::registerWindows();
        Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
        g_LoadTabsOnDemand = 1;
        g_ShowTeamRankings = 0;
        g_ReloadPropertiesTeamID = 0;
        g_CurrentTeamID = kWestVirginia;
        // Each shown window is kept open for the test's steps, then closed by them.
        vtx::platform::setModalHandler([this](QDialog *dialog) {
            auto *w = qobject_cast<frmTeamProperties *>(dialog);
            shown.push_back({w->TeamID, w->windowTitle(), g_CurrentTeamID, w->TabsReady});
            w->show();
            w->activateWindow();
            (void)QTest::qWaitForWindowActive(w);
            if (onShow)
                onShow(w);
            return 0;
        });
    }
    void TearDown() override
    {
        vtx::platform::closeModalsAtOnce();
        unregisterWindow(QStringLiteral("frmTeamProperties"));
        OpenDatafilesTest::TearDown();
    }

    // Opens the window for a team and runs `steps` in it while it is shown.
    void open(int team, std::function<void(frmTeamProperties *)> steps)
    {
        onShow = std::move(steps);
        g_PropertiesTeamID = team;
        Show_Team_Properties();
    }

    struct Shown {
        int team;
        QString caption;
        int currentTeam;
        int tabsReady; // as the load left them, before the window met any event
    };
    std::vector<Shown> shown;
    std::function<void(frmTeamProperties *)> onShow;
};

TEST_F(TeamPropertiesTest, OpensForTheTeamOrAnOpponentWithItsHeader)
{
    QStringList header;
    open(kWestVirginia, [&](frmTeamProperties *w) {
        header << w->lblTeamName[0]->text() << w->lblTeamName[1]->text() << w->lblTeamCurrentRecord->text()
               << w->cbxReload->currentText();
        EXPECT_EQ(w->tabProperties->count(), 9);
        EXPECT_EQ(w->tabProperties->tabText(8), QStringLiteral("  User Notes   "));
        EXPECT_EQ(w->TabFilled[0], -1);
        EXPECT_EQ(w->TabFilled[1], 0) << "panes fill on demand";
        EXPECT_TRUE(w->picPane[0]->isVisible());
        w->Open_Opponent(0); // the schedule's shown game is against a team outside Division I-A
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(MessageBox::shownMessages().last().text,
                  QStringLiteral("The Team Properties screen is only available for NCAA Division I FBS teams."));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Team Properties"));
    EXPECT_EQ(header[0], QStringLiteral(" West Virginia"));
    EXPECT_EQ(header[1], QStringLiteral("Mountaineers"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+-\\d+, \\d+-\\d+$")).match(header[2]).hasMatch())
        << header[2].toStdString();
    EXPECT_EQ(header[3], QStringLiteral("West Virginia"));

    const struct {
        int team;
        const char *name, *record;
    } opponents[] = {{kNCState, " North Carolina State", "^\\d+-\\d+, \\d+-\\d+$"},
                     {kNotreDame, " Notre Dame", "^\\d+-\\d+$"}}; // no conference record for an independent
    for (const auto &o : opponents) {
        open(o.team, [&](frmTeamProperties *w) {
            EXPECT_EQ(w->lblTeamName[0]->text(), QLatin1String(o.name));
            EXPECT_TRUE(QRegularExpression(QLatin1String(o.record)).match(w->TeamRecordText).hasMatch())
                << w->TeamRecordText.toStdString();
            w->close();
        });
        EXPECT_EQ(shown.back().caption, QStringLiteral("Opponent Properties"));
    }
    EXPECT_EQ(g_ReloadPropertiesTeamID, 0);
}

// A weekly datafile without its key/value table: the window still opens, says so once, and its load asks
// the table once instead of once for each of its many values; each pane filled later asks it once more.
TEST_F(TeamPropertiesTest, WithoutTheKeyValueTableTheLoadReadsItOnceAndSaysSoOnce)
{
    g_WeeklyDatafile.execute(QStringLiteral("DROP TABLE \"Tolvar Registry\""));
    MessageBox::clearShownMessages();
    int reads = -1;
    bool opened = false;
    const int before = datafileRegistryReads();
    int allPanes = -1;
    open(kWestVirginia, [&](frmTeamProperties *w) {
        opened = true;
        reads = datafileRegistryReads() - before;
        for (int tab = 1; tab <= 9; ++tab) // every pane filled, as the user's visit fills it
            w->selectTab(tab);
        allPanes = datafileRegistryReads() - before;
        w->close();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(reads, 1);
    EXPECT_LE(allPanes, 9) << "at most once for each pane's own fill";
    QStringList unable;
    for (const auto &m : MessageBox::shownMessages())
        if (m.text.startsWith(QLatin1String("Unable to")))
            unable << m.text;
    EXPECT_EQ(unable.size(), 1) << unable.join(QLatin1Char('|')).toStdString();
}

TEST_F(TeamPropertiesTest, RemembersItsTabAndWritesOnlyFilledPanesSettings)
{
    Write_Setting(QStringLiteral("Options"), QStringLiteral("RosterLastFirst"), QStringLiteral("1"));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("DataToolsTypeRoster"), QStringLiteral("1"));
    open(kWestVirginia, [](frmTeamProperties *w) {
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(w->selectedTab(), 5);
        EXPECT_TRUE(w->picPane[4]->isVisible());
        EXPECT_FALSE(w->picPane[0]->isVisible());
        w->close();
    });
    EXPECT_EQ(setting("TeamPropertiesTab"), QStringLiteral("5"));
    // The roster, statistics and notes panes were never filled: the user's choices stay.
    EXPECT_EQ(setting("RosterLastFirst"), QStringLiteral("1"));
    EXPECT_EQ(setting("DataToolsTypeRoster"), QStringLiteral("1"));
    EXPECT_EQ(setting("Type", "Sound"), QStringLiteral("-1"));

    open(kPittsburgh, [](frmTeamProperties *w) {
        EXPECT_EQ(w->selectedTab(), 5);
        EXPECT_EQ(w->TabFilled[4], -1);
        EXPECT_EQ(w->TabFilled[0], 0);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(w->selectedTab(), 9);
        QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier); // after tab 9: tab 1
        EXPECT_EQ(w->selectedTab(), 1);
        QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier); // before tab 1: tab 9
        EXPECT_EQ(w->selectedTab(), 9);
        w->close();
    });
    EXPECT_EQ(setting("TeamPropertiesTab"), QStringLiteral("9"));
    EXPECT_NE(setting("Type", "Sound"), QStringLiteral("-1")) << "the notes pane was filled";
}

TEST_F(TeamPropertiesTest, BackgroundFillFillsTheOtherPanesAfterTheLoad)
{
    g_LoadTabsOnDemand = 0;
    open(kWestVirginia, [this](frmTeamProperties *w) {
        // Waiting for the window to be shown may already have let the fill run.
        EXPECT_EQ(shown.back().tabsReady, 0);
        ASSERT_TRUE(vtx::test::waitUntil([w] { return w->TabsReady == 1; }));
        for (int n = 0; n < 9; ++n)
            EXPECT_EQ(w->TabFilled[n], -1) << n;
        w->close();
    });
}

TEST_F(TeamPropertiesTest, EnterOnTheTeamListOpensItForThatTeam)
{
    vtx::mainwindow::frmMain main;
    g_VarsitexDate = QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC);
    main.Fill_Conference_Tree();
    g_CurrentConferenceID = 40;
    main.Fill_Records(0);
    main.show();
    const auto row = main.lsvMain->listItems().item(QStringLiteral("545a"));
    ASSERT_FALSE(row.isNull());
    main.lsvMain->flush();
    const QRect cell = main.lsvMain->visualRect(main.lsvMain->model()->index(row.index() - 1, 0));
    QTest::mouseClick(main.lsvMain->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(g_CurrentTeamID, kPittsburgh);
    onShow = [](frmTeamProperties *w) { w->close(); };
    QTest::keyClick(main.lsvMain, Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].team, kPittsburgh);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Team Properties"));
}

TEST_F(TeamPropertiesTest, ATeamSwitchReopensThroughTheMainWindow)
{
    vtx::mainwindow::frmMain main;
    open(kWestVirginia, [](frmTeamProperties *w) {
        w->cbxReload->setCurrentIndex(w->cbxReload->findData(kWestVirginia)); // the team shown: nothing
        EXPECT_TRUE(w->isVisible());
        w->cbxReload->setCurrentIndex(w->cbxReload->findData(kPittsburgh));
        EXPECT_FALSE(w->isVisible());
    });
    ASSERT_EQ(g_ReloadPropertiesTeamID, kPittsburgh);
    onShow = [](frmTeamProperties *w) { w->close(); };
    ASSERT_TRUE(vtx::test::waitUntil([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown[1].team, kPittsburgh);
    EXPECT_EQ(shown[1].caption, QStringLiteral("Team Properties"));
    EXPECT_EQ(shown[1].currentTeam, kPittsburgh);
    EXPECT_EQ(g_CurrentTeamID, kWestVirginia);
    EXPECT_EQ(g_ReloadPropertiesTeamID, 0);
    EXPECT_FALSE(main.timReloadTeamProperties->isActive());
}

TEST_F(TeamPropertiesTest, CancellingAtTheNotesQuestionKeepsTheTeam)
{
    vtx::mainwindow::frmMain main;
    open(kWestVirginia, [&](frmTeamProperties *w) {
        w->NotesChanged = -1;
        MessageBox::setNextAnswers({MessageBox::Cancel});
        w->cbxReload->setCurrentIndex(w->cbxReload->findData(kPittsburgh));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(MessageBox::shownMessages().last().text, QStringLiteral("Save changes to User Notes?"));
        EXPECT_EQ(w->selectedTab(), 9);
        EXPECT_EQ(w->cbxReload->currentData().toInt(), kWestVirginia);
        EXPECT_EQ(w->Reloading, 0);
        EXPECT_EQ(g_ReloadPropertiesTeamID, 0);
        MessageBox::setNextAnswers({MessageBox::No});
        w->close();
        EXPECT_FALSE(w->isVisible());
    });
    QTest::qWait(50);
    EXPECT_EQ(shown.size(), 1u) << "no reopening";
}

// The window opens as tall as it stays: every tab shown in turn fits the room it opened with, and a tab's
// sheet is as tall for a school of extremes (no stadium or school figures, offices' addresses longer than
// their blocks) as for one with every row.
TEST_F(TeamPropertiesTest, EveryTabFitsTheRoomTheWindowOpenedWithWhateverTheTeam)
{
    const QString street = QStringLiteral("Athletic Department Building, Room 1234, ").repeated(6);
    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Stadiums\" WHERE \"ID\" = ?"), {kPittsburgh});
    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Schools\" WHERE \"ID\" = ?"), {kPittsburgh});
    g_WeeklyDatafile.execute(
        QStringLiteral("UPDATE \"Sports Information\" SET \"Address 1\" = ?, \"Address 2\" = ? WHERE \"ID\" = ?"),
        {street, street, kPittsburgh});
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Ticket Offices\" SET \"Address 1\" = ?, \"Address 2\" = ?, "
                                            "\"Address 3\" = ? WHERE \"ID\" = ?"),
                             {street, street, street, kPittsburgh});
    Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QStringLiteral("1"));
    std::map<int, std::array<int, frmTeamProperties::kPaneCount>> sheets;
    for (int team : {kWestVirginia, kPittsburgh}) {
        SCOPED_TRACE(team);
        open(team, [&](frmTeamProperties *w) {
            QApplication::processEvents();
            const int opened = w->height();
            for (int tab = 1; tab <= frmTeamProperties::kPaneCount; ++tab) {
                w->selectTab(tab);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                EXPECT_EQ(w->height(), opened) << "tab " << tab;
                const QWidget *pane = w->m_Panes[size_t(tab - 1)];
                ASSERT_NE(pane, nullptr);
                sheets[team][size_t(tab - 1)] = pane->minimumSizeHint().height();
            }
            w->close();
        });
    }
    for (int tab : {2, 5, 6, 7}) // Team Info, History, School Info, Contacts and Radio
        EXPECT_EQ(sheets[kPittsburgh][size_t(tab - 1)], sheets[kWestVirginia][size_t(tab - 1)]) << "tab " << tab;
}

} // namespace

namespace {

class SortedTabLists : public vtx::test::TeamPropertiesTest<> {};

} // namespace

// Every sorted list of the tabs shows its direction on its sorted column beside the caption where the
// column has room, also in a tab's list made only when the tab is first shown; a narrow one (the History
// list's Date) shows it above its caption, nothing over the caption's letters.
TEST_F(SortedTabLists, EverySortedColumnShowsItsDirection)
{
    const struct {
        int tab;
        const char *list;
        int column;
        bool beside;
    } cases[] = {{1, "lsvMain", 7, true}, {3, "lsvRoster", 3, true}, {5, "lsvResults0", 2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        openTab<QWidget>(c.tab);
        window->show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        auto *list = window->findChild<vtx::platform::ListView *>(QLatin1String(c.list));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->columnHeaderIcons(), nullptr) << "the list has no sort arrows";
        const vtx::platform::ColumnHeader sorted = list->columnHeaders().item(c.column);
        EXPECT_EQ(sorted.icon(), c.beside ? vtx::core::kSortArrowAscending : 0);
        // Drawn: the header's sorted section looks otherwise without the arrows.
        QHeaderView *header = list->header();
        const QRect section(header->sectionViewportPosition(c.column - 1), 0, header->sectionSize(c.column - 1),
                            header->height());
        const auto grab = [&] {
            return header->viewport()->grab(section).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage shown = grab();
        vtx::platform::ImageList *arrows = list->columnHeaderIcons();
        list->setColumnHeaderIcons(nullptr);
        const QImage without = grab();
        const QString caption = sorted.text();
        list->columnHeaders().item(c.column).setText(QString());
        const QImage uncaptioned = grab();
        list->columnHeaders().item(c.column).setText(caption);
        list->setColumnHeaderIcons(arrows);
        EXPECT_NE(shown, without) << "the direction is not shown";
        if (!c.beside) {
            // The caption's rows (where its letters differ from the section without a caption) stay as they were.
            int captionRows = 0;
            for (int y = 0; y < without.height(); ++y) {
                bool letters = false;
                for (int x = 0; x < without.width() && !letters; ++x)
                    letters = without.pixel(x, y) != uncaptioned.pixel(x, y);
                if (!letters)
                    continue;
                ++captionRows;
                for (int x = 0; x < without.width(); ++x)
                    ASSERT_EQ(shown.pixel(x, y), without.pixel(x, y))
                        << "a mark drawn over the caption at " << x << "," << y;
            }
            EXPECT_GT(captionRows, 0);
        }
    }
}
