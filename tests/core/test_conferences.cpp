// The conference tree, the conference pickers and the custom conference, on datafiles built from the
// sample sources with a small season laid over them.

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::platform::MessageBox;

namespace {

QString teamsFixture() { return vtx::test::sourceDir() + QLatin1String("/tests/data/teams"); }

// The options and datafile handles these tests use are process-wide globals, so SetUp gives a
// starting value to each option the tests vary, and TearDown closes what was opened. A test that
// changes another global has to add it here, or the value leaks into the next test.
class ConferencesTest : public ::testing::Test {
protected:
    ConferencesTest() : m_folder({vtx::test::dataSourceDir(), teamsFixture()}) {}

    void SetUp() override
    {
        // The store folder is redirected before the first Write_Setting, so the conference name
        // below lands in the temporary folder and not in the user's own settings.
        vtx::platform::Registry::setStoreFolder(m_settings.path());
        MessageBox::setUnattended(true);
        MessageBox::clearShownMessages();
        // The name comes back in square brackets, as "[My Teams]", in both the tree and the
        // picker.
        Write_Setting(QStringLiteral("Conferences"), QStringLiteral("CurrentCustomConferenceName"),
                      QStringLiteral("My Teams"));
        g_DataPath = m_folder.dataPath();
        Open_Datafiles();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to query a
        // closed datafile.
        ASSERT_TRUE(g_WeeklyDatafile.isOpen());
        g_ConferencesCollapsed = 0;
        g_HighlightFavoriteConference = 0;
        // Conference 40 is "Big East", the one that gets the star when the favourite is
        // highlighted.
        g_StartupConferenceID = 40;
        g_CustomConferenceID = 0;
    }
    void TearDown() override
    {
        g_WeeklyDatafile.close();
        g_HistoricDatafile.close();
        g_Workspace.reset();
        vtx::platform::Registry::setStoreFolder(QString());
    }

    // Goes one level deep only and keeps display order, so the divisions of a conference don't
    // show up in the root's list. A node without children gives an empty list.
    QStringList childKeys(const QTreeWidgetItem *node) const
    {
        QStringList keys;
        for (int i = 0; i < node->childCount(); ++i)
            keys << nodeKey(node->child(i));
        return keys;
    }

    QTemporaryDir m_settings;
    vtx::test::ProgramFolder m_folder;
};

// A key is the conference number followed by "a". Divisions are numbered just after their
// conference: 10 holds 11 and 12. keyId turns a key back into its number, "40a" into 40.
TEST_F(ConferencesTest, TreeHoldsRootConferencesAndDivisionsInDisplayOrder)
{
    QTreeWidget tree;
    Fill_Conference_Tree(&tree);

    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree.topLevelItem(0);
    EXPECT_EQ(nodeKey(root), "0a");
    EXPECT_EQ(root->text(0), "NCAA Division I-A");
    EXPECT_EQ(root->data(0, kNodeImageRole).toInt(), 19);
    EXPECT_TRUE(root->isExpanded());
    // The conferences that no longer exist are not active and stay out.
    EXPECT_EQ(childKeys(root), QStringList({"1a", "10a", "20a", "30a", "40a", "50a", "60a", "70a", "80a", "90a",
                                            "100a", "110a", "120a"}));
    QTreeWidgetItem *acc = findNode(&tree, QStringLiteral("10a"));
    ASSERT_TRUE(acc);
    EXPECT_EQ(childKeys(acc), QStringList({"11a", "12a"}));
    EXPECT_EQ(acc->data(0, kNodeImageRole).toInt(), 3 + 18);
    EXPECT_EQ(acc->data(0, kNodeTagRole).toString(), "ACC");
    EXPECT_EQ(findNode(&tree, QStringLiteral("1a"))->text(0), "[My Teams]");
    EXPECT_EQ(keyId(QStringLiteral("40a")), 40);
}

// The same tree is filled twice, so the second pass also shows that a refill replaces the
// expansion left by the first. The root has to stay open in both views: with itemsExpandable off,
// the user could not open it by hand.
TEST_F(ConferencesTest, CollapsedViewKeepsDivisionsClosedAndExpandedViewOpensThem)
{
    QTreeWidget tree;
    for (int collapsed : {0, 1}) {
        SCOPED_TRACE(collapsed);
        g_ConferencesCollapsed = collapsed;
        Fill_Conference_Tree(&tree);
        QTreeWidgetItem *big12 = findNode(&tree, QStringLiteral("30a"));
        ASSERT_TRUE(big12);
        EXPECT_EQ(big12->childCount(), 2) << "divisions stay in the tree in either view";
        EXPECT_EQ(big12->isExpanded(), collapsed == 0);
        EXPECT_EQ(tree.itemsExpandable(), collapsed == 0);
        EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    }
}

// The option is on first and off second, on the same tree, so a star left over from the first fill
// would fail the second pass.
TEST_F(ConferencesTest, FavouriteConferenceIsStarredOnlyWithTheOptionOn)
{
    QTreeWidget tree;
    for (int option : {1, 0}) {
        g_HighlightFavoriteConference = option;
        Fill_Conference_Tree(&tree);
        EXPECT_EQ(findNode(&tree, QStringLiteral("40a"))->text(0), option ? "Big East*" : "Big East");
        EXPECT_EQ(findNode(&tree, QStringLiteral("30a"))->text(0), "Big 12");
    }
}

TEST_F(ConferencesTest, PickerListsDivisionsIndentedOnlyWhenNotCollapsed)
{
    QComboBox combo;
    Fill_Conference_Combo(&combo, 0, 31, -1, -1);
    // Items 0 to 3 are read by index below, so a shorter list must stop the test here.
    ASSERT_GE(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), "[All Conferences]");
    EXPECT_EQ(comboItemTag(&combo, 0), 0);
    EXPECT_EQ(combo.itemText(1), "[My Teams]");
    EXPECT_EQ(combo.itemData(1, kNodeImageRole).toInt(), 20);
    EXPECT_EQ(comboItemTag(&combo, 2), 10);
    EXPECT_EQ(comboItemTag(&combo, 3), 11);
    EXPECT_EQ(combo.itemData(3, kComboIndentRole).toInt(), 1);
    EXPECT_EQ(combo.itemData(2, kComboIndentRole).toInt(), 0);
    // The id passed in, 31, is a division of conference 30 and is selected because divisions are
    // listed in this fill.
    EXPECT_EQ(comboItemTag(&combo, combo.currentIndex()), 31);

    // This fill has neither of the bracketed entries: its first item is conference 10. The
    // selection does not fall back from division 31 to its conference 30 either.
    Fill_Conference_Combo(&combo, 1, 31, 0, -1);
    EXPECT_EQ(combo.currentIndex(), -1) << "a division is not in the collapsed picker";
    // A remainder tells a division from a conference: 30 % 10 is 0, while 31 % 10 is 1.
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_EQ(comboItemTag(&combo, i) % 10, 0) << combo.itemText(i).toStdString();
    EXPECT_EQ(comboItemTag(&combo, 0), 10);
}

// Filling the picker makes no drop-down list (each window opening would pay for it); the list made when
// the user drops it down draws the divisions indented.
TEST_F(ConferencesTest, PickerMakesItsIndentedListOnlyWhenDroppedDown)
{
    QWidget window;
    auto *combo = new QComboBox(&window);
    Fill_Conference_Combo(combo, 0, 31, -1, -1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The list is looked for among the children because calling view() would itself create it, and
    // the check would then defeat its own purpose.
    EXPECT_TRUE(combo->findChildren<QAbstractItemView *>().isEmpty());
    Fill_Conference_Combo(combo, 0, 31, -1, -1); // a refill keeps waiting for the drop-down
    EXPECT_TRUE(combo->findChildren<QAbstractItemView *>().isEmpty());

    combo->setFocus();
    // F4 is the key that opens a combo box's list, so the list is made the way a user would cause
    // it. The combo needs the focus first.
    QTest::keyClick(combo, Qt::Key_F4);
    ASSERT_TRUE(combo->view()->isVisible());
    // Comparing meta-objects asks for QStyledItemDelegate itself. A subclass with its own Q_OBJECT
    // would not pass, though one without it would.
    EXPECT_EQ(combo->itemDelegate()->metaObject(), &QStyledItemDelegate::staticMetaObject)
        << combo->itemDelegate()->metaObject()->className();
    combo->hidePopup();
}

// The kind goes in through g_CustomConferenceID, where 0 takes the user's own list from the
// settings. Team 768 alone, with a message, is the result when nothing usable comes out. A list
// that still holds a team is kept as it is: the second case splits at its commas, loses "768) OR
// (1=1", "abc" and the empty piece, and ends as "545,100" without 768 being added.
TEST_F(ConferencesTest, CustomConferenceKindsAndFallback)
{
    struct Case {
        int kind;
        const char *ownList;
        const char *expected;
        bool overrideMessage;
    };
    const Case cases[] = {
        {0, "545,768", "545,768", false},
        // Anything but whole numbers is dropped before the list can reach a statement.
        {0, "545,768) OR (1=1,abc,,100", "545,100", false},
        {0, "", "768", true},
        {10, "", "200,768", false}, // the leaders of each conference
        {1, "", "100,768", false},  // the list a stored query computes
        {50, "", "768", true},      // a name the program does not know
        {51, "", "768", true},      // text that is no query name at all
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.ownList);
        MessageBox::clearShownMessages();
        Write_Setting(QStringLiteral("Conferences"), QStringLiteral("Custom"), QString::fromLatin1(c.ownList));
        g_CustomConferenceID = c.kind;
        Build_Custom_Conference();
        EXPECT_EQ(g_CustomConferenceTeams, QLatin1String(c.expected));
        const auto shown = MessageBox::shownMessages();
        // This has to be an ASSERT, since first() below must not be called on an empty list.
        ASSERT_EQ(shown.size(), c.overrideMessage ? 1 : 0);
        if (c.overrideMessage) {
            EXPECT_EQ(shown.first().title, "Custom Conference Override");
            EXPECT_EQ(shown.first().icon, MessageBox::Exclamation);
            EXPECT_TRUE(shown.first().text.contains("Thus West Virginia (default favorite team) will be added back"));
        }
    }
    // The records table is still there after the outside text was refused.
    EXPECT_NO_THROW(g_WeeklyDatafile.openRecordset(QStringLiteral("Records")));
}

} // namespace
