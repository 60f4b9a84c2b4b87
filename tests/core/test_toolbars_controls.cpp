// The standard toolbar buttons, image lists filled from the build's picture strips, window icons, pointers,
// link colours, tab stepping, radio-look menu items, glyph recolouring and the hooked text box.
#include "core/Controls.h"
#include "core/ImageLists.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ToolBar.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

using namespace vtx::core;
using namespace vtx::platform;

namespace {

// A window with the toolbar arrays the builders reach by index.
struct ContactWindow : QWidget {
    ContactWindow()
    {
        for (auto &bar : tbrCopy)
            bar = new ToolBar(this);
        for (auto &bar : tbrDial)
            bar = new ToolBar(this);
        tbrURL.append(new ToolBar(this));
        for (auto &bar : tbrAudio)
            bar = new ToolBar(this);
    }
    std::array<ToolBar *, 2> tbrCopy{};
    std::array<ToolBar *, 4> tbrDial{};
    QVector<ToolBar *> tbrURL;
    std::array<ToolBar *, 2> tbrAudio{};
};

// g_SystemFilesDir for one test.
class SystemFolder {
public:
    explicit SystemFolder(const QString &path) : m_old(g_SystemFilesDir) { g_SystemFilesDir = path; }
    ~SystemFolder() { g_SystemFilesDir = m_old; }

private:
    QString m_old;
};

QString builtSystem()
{
    return vtx::test::builtProgramDir() + QLatin1String("/System");
}

} // namespace

TEST(Toolbars, StandardButtonsCarryTheirKeysPicturesAndTips)
{
    ListView list;
    ToolBar bar;
    Add_Export_Buttons(&list, &bar);
    ASSERT_EQ(bar.buttons().count(), 2);
    EXPECT_EQ(bar.imageList(), &mainImageLists().imlToolbarIcons);
    const struct {
        int index;
        const char *key;
        int image;
        const char *tip;
    } expected[] = {{1, "export", 2, "Export"}, {2, "copy", 6, "Copy"}};
    for (const auto &e : expected) {
        const ToolButton b = bar.buttons().item(e.index);
        EXPECT_EQ(b.key(), QString::fromLatin1(e.key));
        EXPECT_EQ(b.image(), e.image);
        EXPECT_EQ(b.toolTipText(), QString::fromLatin1(e.tip));
        EXPECT_EQ(b.style(), ButtonStyle::Default);
    }

    ToolBar phone;
    Add_Devirore_Button(&phone);
    Add_TeamLine_Button(&phone);
    EXPECT_EQ(phone.buttons().item(1).image(), 83);
    EXPECT_EQ(phone.buttons().item(2).image(), 82);
    EXPECT_EQ(phone.buttons().item(1).key(), QString());
}

TEST(Toolbars, WindowBuildersPickTheArrayElementAndIgnoreMissingOnes)
{
    ContactWindow w;
    Add_Copy_Button(&w, 1);
    Add_Copy_Button(&w, 5); // no such element: nothing
    EXPECT_EQ(w.tbrCopy[0]->buttons().count(), 0);
    EXPECT_EQ(w.tbrCopy[1]->buttons().item(QStringLiteral("copy")).image(), 6);

    Add_Dial_Button(&w, 0);
    Add_Dial_Button(&w, 1, QVariant(0)); // the argument's presence, not its value, picks the picture
    Add_Dial_Button(&w, 2, QVariant(false));
    EXPECT_EQ(w.tbrDial[0]->buttons().item(1).image(), 33);
    EXPECT_EQ(w.tbrDial[1]->buttons().item(1).image(), 46);
    EXPECT_EQ(w.tbrDial[2]->buttons().item(1).image(), 46);
    EXPECT_EQ(w.tbrDial[0]->buttons().item(1).toolTipText(), QStringLiteral("Dial Voice Number [$]"));

    w.tbrURL[0]->setTag(QStringLiteral("old"));
    Add_WebLink_Button(&w, 0, -1, QStringLiteral("Team WebLink"));
    const ToolButton www = w.tbrURL[0]->buttons().item(QStringLiteral("www"));
    EXPECT_EQ(www.style(), ButtonStyle::DropDown);
    EXPECT_EQ(www.image(), 11);
    EXPECT_EQ(www.toolTipText(), QStringLiteral("Team WebLink"));
    EXPECT_EQ(w.tbrURL[0]->tag(), QString());
    Add_WebLink_Button(&w, 0, 0, QStringLiteral("Second"), QStringLiteral("http://example.org/"));
    EXPECT_EQ(w.tbrURL[0]->buttons().item(2).style(), ButtonStyle::Default);
    EXPECT_EQ(w.tbrURL[0]->tag(), QStringLiteral("http://example.org/"));
    Add_WebLink_Button(&w, 3, -1, QStringLiteral("none")); // past the end of the vector

    w.tbrAudio[0]->setTag(QStringLiteral("kept"));
    Add_Audio_Button(&w, 0, 13, QStringLiteral("Online"));
    EXPECT_EQ(w.tbrAudio[0]->imageList(), &mainImageLists().imlMisc32);
    EXPECT_EQ(w.tbrAudio[0]->buttons().item(QStringLiteral("audio")).image(), 13);
    EXPECT_EQ(w.tbrAudio[0]->tag(), QStringLiteral("kept"));
    Add_Broadcast_Button(&w, 1, QStringLiteral("Radio"), QStringLiteral("tag"));
    EXPECT_EQ(w.tbrAudio[1]->imageList(), &mainImageLists().imlToolbarIcons);
    EXPECT_EQ(w.tbrAudio[1]->buttons().item(1).image(), 81);
    EXPECT_EQ(w.tbrAudio[1]->tag(), QStringLiteral("tag"));
}

TEST(Toolbars, SetImageListByKindOfControl)
{
    ImageList small, hot;
    ListView list;
    ToolBar bar;
    Set_ImageList(&list, &small, 0);
    EXPECT_EQ(list.smallIcons(), &small);
    Set_ImageList(&bar, &small, 0);
    Set_ImageList(&bar, &hot, -1);
    EXPECT_EQ(bar.imageList(), &small);
    EXPECT_EQ(bar.hotImageList(), &hot);
}

// Every strip the program loads, with its cell count: each cell is a real, distinct picture.
TEST(PictureStrips, EveryBuiltStripFillsItsImageListWithDistinctPictures)
{
    SystemFolder system(builtSystem());
    const struct {
        const char *file;
        int cells;
    } strips[] = {{"tools32.dll", 100}, {"tools16.dll", 100}, {"misc32.dll", 15},   {"misc16.dll", 15},
                  {"vtxmisc.dll", 12},  {"rttool32.dll", 31}, {"rttool16.dll", 31}, {"org32.dll", 3},
                  {"smallb32.dll", 34}, {"fulllb32.dll", 34}, {"fulllc32.dll", 11}, {"checks.dll", 3},
                  {"smltools.dll", 3},  {"countdwn.dll", 39}, {"teamst32.dll", 5},  {"sign.dll", 47},
                  {"bigtime.dll", 4},   {"task32.dll", 120},  {"xclose.dll", 1},    {"vtxgraf.dll", 1},
                  {"4832.dll", 1},      {"about32.dll", 1},   {"spl32.dll", 1}};
    for (const auto &s : strips) {
        ImageList list;
        ASSERT_TRUE(Load_ImageList_Strip(&list, QString::fromLatin1(s.file), s.cells)) << s.file;
        ASSERT_EQ(list.count(), s.cells) << s.file;
        QSet<QByteArray> seen;
        for (int i = 1; i <= s.cells; ++i) {
            const QImage cell = list.picture(i).toImage().convertToFormat(QImage::Format_ARGB32);
            int painted = 0;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    painted += qAlpha(cell.pixel(x, y)) > 0;
            // The first digit of each countdown set is the blank one.
            const bool blankDigit = QByteArray(s.file) == "countdwn.dll" && (i - 1) % 13 == 0;
            if (!blankDigit) {
                EXPECT_GT(painted, cell.width() * cell.height() / 20) << s.file << " cell " << i << " is blank";
            }
            const QByteArray bytes(reinterpret_cast<const char *>(cell.constBits()), cell.sizeInBytes());
            EXPECT_FALSE(seen.contains(bytes)) << s.file << " cell " << i << " repeats an earlier cell";
            seen.insert(bytes);
        }
    }
}

TEST(PictureStrips, TeamStripsHaveTheBlankIconAndTheMarks)
{
    SystemFolder system(builtSystem());
    for (const char *file : {"vtxtl32.dll", "vtxts32.dll", "vtxtl16.dll"}) {
        ImageList list;
        ASSERT_TRUE(Load_ImageList_Strip(&list, QString::fromLatin1(file), 439)) << file;
        const auto painted = [&](int i) {
            const QImage img = list.picture(i).toImage().convertToFormat(QImage::Format_ARGB32);
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += qAlpha(img.pixel(x, y)) > 0;
            return n;
        };
        EXPECT_EQ(painted(120), 0) << file << ": 120 is the blank icon";
        EXPECT_GT(painted(1), 0) << file;
        EXPECT_GT(painted(438), 0) << file << ": night game";
        EXPECT_GT(painted(439), 0) << file << ": box score";
    }
}

TEST(PictureStrips, AMissingStripLeavesTheListAsItWas)
{
    QTemporaryDir dir;
    SystemFolder system(dir.path());
    ImageList list;
    QPixmap one(4, 4);
    one.fill(Qt::red);
    list.add(one);
    EXPECT_FALSE(Load_ImageList_Strip(&list, QStringLiteral("tools32.dll"), 100));
    EXPECT_EQ(list.count(), 1);

    QImage strip(30, 10, QImage::Format_ARGB32);
    strip.fill(Qt::blue);
    ASSERT_TRUE(strip.save(dir.filePath(QStringLiteral("mine.png"))));
    EXPECT_FALSE(Load_ImageList_Strip(&list, QStringLiteral("mine.dll"), 31)); // narrower than its cells
    EXPECT_TRUE(Load_ImageList_Strip(&list, QStringLiteral("mine.dll"), 3));
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.picture(2).size(), QSize(10, 10));
}

TEST(WindowIcons, EveryResourceIconOfTheProgramIsThere)
{
    SystemFolder system(builtSystem());
    std::vector<int> ids = {1, 100, 101, 102};
    for (int id = 200; id <= 217; ++id)
        ids.push_back(id);
    for (int id : ids)
        EXPECT_FALSE(Load_Res_Icon(id).isNull()) << "icon " << id;
    EXPECT_TRUE(Load_Res_Icon(999).isNull());
}

TEST(Pointers, HandStateIsSharedByAllWindows)
{
    g_HandCursorOn = 0;
    QWidget first, second;
    Set_Hand_Cursor(&first, -1);
    EXPECT_EQ(first.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(g_HandCursorOn, -1);
    // The state already reads "on", so the second window keeps its default pointer.
    Set_Hand_Cursor(&second, -1);
    EXPECT_EQ(second.cursor().shape(), Qt::ArrowCursor);
    Set_Hand_Cursor(&first, 0);
    EXPECT_EQ(first.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(g_HandCursorOn, 0);

    Set_Resource_Cursor(&second, -1);
    EXPECT_EQ(second.cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(second.cursor().pixmap().isNull());
    Set_Resource_Cursor(&second, 1);
    EXPECT_EQ(second.cursor().shape(), Qt::ArrowCursor);
}

TEST(LinkColours, FollowTheDesktopPalette)
{
    const QPalette old = QGuiApplication::palette();
    QPalette pal = old;
    pal.setColor(QPalette::Link, QColor(10, 20, 200));
    QGuiApplication::setPalette(pal);
    Read_Link_Colors();
    EXPECT_EQ(g_LinkColor, rgbValue(10, 20, 200));
    EXPECT_EQ(g_LinkHoverColor, g_LinkColor);
    QGuiApplication::setPalette(old);
}

TEST(Tabs, SteppingWrapsAround)
{
    const struct {
        int count, start, next, previous;
    } cases[] = {{3, 2, 0, 1}, {3, 0, 1, 2}, {1, 0, 0, 0}, {4, 1, 2, 0}};
    for (const auto &c : cases) {
        QTabBar bar;
        for (int i = 0; i < c.count; ++i)
            bar.addTab(QStringLiteral("Tab %1").arg(i));
        bar.setCurrentIndex(c.start);
        Select_Next_Tab(&bar);
        EXPECT_EQ(bar.currentIndex(), c.next) << c.count << " tabs from " << c.start;
        bar.setCurrentIndex(c.start);
        Select_Previous_Tab(&bar);
        EXPECT_EQ(bar.currentIndex(), c.previous) << c.count << " tabs from " << c.start;
    }
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("General"));
    tabs.addTab(new QWidget, QStringLiteral("Display"));
    tabs.setCurrentIndex(1);
    Select_Next_Tab(&tabs);
    EXPECT_EQ(tabs.currentIndex(), 0);
    Select_Previous_Tab(&tabs);
    EXPECT_EQ(tabs.currentIndex(), 1);
}

namespace {
class MenuProbe : public QMenu {
public:
    QStyleOptionMenuItem optionFor(QAction *a)
    {
        QStyleOptionMenuItem opt;
        initStyleOption(&opt, a);
        return opt;
    }
};
} // namespace

TEST(Menus, RadioItemsShowABulletAndKeepTheChecksTheWindowSets)
{
    MenuProbe view, arrange;
    QAction *byName = arrange.addAction(QStringLiteral("by &Name"));
    QAction *byRating = arrange.addAction(QStringLiteral("by &Rating"));
    QAction *collapsed = view.addAction(QStringLiteral("&Collapsed"));
    QAction *plainCheck = arrange.addAction(QStringLiteral("&Per-Game Basis"));
    plainCheck->setCheckable(true);
    byRating->setCheckable(true);
    byRating->setChecked(true);
    for (QAction *a : {byName, byRating, collapsed})
        Set_Menu_Radio(a);
    EXPECT_EQ(arrange.optionFor(byName).checkType, QStyleOptionMenuItem::Exclusive);
    EXPECT_EQ(view.optionFor(collapsed).checkType, QStyleOptionMenuItem::Exclusive);
    EXPECT_EQ(arrange.optionFor(plainCheck).checkType, QStyleOptionMenuItem::NonExclusive);
    EXPECT_TRUE(byRating->isChecked());
    EXPECT_FALSE(byName->isChecked());
    // Items of different menus are not tied together.
    collapsed->setChecked(true);
    EXPECT_TRUE(byRating->isChecked());
    // The window unchecks all and checks one, as it does when the menu opens.
    byRating->setChecked(false);
    byName->setChecked(true);
    EXPECT_TRUE(byName->isChecked());
    EXPECT_FALSE(byRating->isChecked());
    Set_Menu_Radio(byName); // called again at every opening
    EXPECT_TRUE(byName->isChecked());
}

TEST(Glyphs, BlackPixelsTakeTheColourEdgesIncluded)
{
    QImage img(6, 6, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    img.setPixel(0, 0, qRgba(0, 0, 0, 255)); // the corner pixel too
    img.setPixel(5, 5, qRgba(0, 0, 0, 128));
    img.setPixel(2, 2, qRgb(255, 0, 0));
    QLabel box;
    box.setPixmap(QPixmap::fromImage(img));
    Recolor_Black_Pixels(&box, QColor(0, 128, 255));
    const QImage out = box.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(QColor(out.pixel(0, 0)), QColor(0, 128, 255));
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(out.pixel(5, 5)), 128);
    EXPECT_EQ(qBlue(out.pixel(5, 5)), 255);
    EXPECT_EQ(QColor(out.pixel(2, 2)), QColor(255, 0, 0));
    EXPECT_EQ(qAlpha(out.pixel(3, 3)), 0);
}

TEST(TextBoxes, HookedBoxShowsNoMenuOnRightClickButStillTypes)
{
    QWidget window;
    auto *year = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Subclass_TextBox(year, 0);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), year->mapToGlobal(QPoint(5, 5)));
    // With the hook the event stops here; without it the box would open its menu (and wait in it).
    EXPECT_TRUE(QCoreApplication::sendEvent(year, &rightClick));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), year->mapToGlobal(QPoint(5, 5)));
    EXPECT_FALSE(TextBox_WndProc(year, &menuKey));

    year->setFocus();
    QTest::keyClicks(year, QStringLiteral("2007"));
    EXPECT_EQ(year->text(), QStringLiteral("2007"));
    Select_All_Text(year);
    EXPECT_EQ(year->selectedText(), QStringLiteral("2007"));
    QTest::mouseClick(year, Qt::LeftButton, {}, QPoint(3, year->height() / 2));
    EXPECT_FALSE(year->hasSelectedText());
    Subclass_TextBox(year, 1);
}
