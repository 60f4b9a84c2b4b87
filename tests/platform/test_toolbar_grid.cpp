// Picture strips cut into image lists, the toolbar with its keys, pictures, pressed states and drop-down
// arrows, and the grid stand-in.
#include "platform/ui/DatafileText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PictureStrip.h"
#include "platform/ui/ToolBar.h"
#include "windows/LabelChecks.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vtx::platform;

namespace {

// A strip whose cell i is filled with a colour made from i, so that each cell can be told apart.
QImage numberedStrip(int cells, int size)
{
    QImage strip(cells * size, size, QImage::Format_ARGB32);
    for (int i = 0; i < cells; ++i)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                strip.setPixel(i * size + x, y, qRgb(i * 20, 255 - i * 20, 100));
    return strip;
}

ImageList *listWith(int count, QObject *parent)
{
    auto *list = new ImageList(parent);
    for (const QImage &cell : cutPictureStrip(numberedStrip(count, 16), count))
        list->add(QPixmap::fromImage(cell));
    return list;
}

// The strip at `path` written again all black, its time moved on (as a program update would leave it).
bool blackenOnDisk(const QString &path, int cells)
{
    QImage changed = numberedStrip(cells, 16);
    changed.fill(Qt::black);
    if (!changed.save(path))
        return false;
    QFile touched(path);
    return touched.open(QIODevice::ReadWrite) &&
           touched.setFileTime(QFileInfo(path).lastModified().addSecs(5), QFileDevice::FileModificationTime);
}

} // namespace

TEST(PictureStrip, FileNameOfAProgramStripName)
{
    EXPECT_EQ(pictureStripFileName(QStringLiteral("tools32.dll")), QStringLiteral("tools32.png"));
    EXPECT_EQ(pictureStripFileName(QStringLiteral("vtxtl16.dll")), QStringLiteral("vtxtl16.png"));
    EXPECT_EQ(pictureStripFileName(QString()), QString());
}

TEST(PictureStrip, CellsComeOutInOrderFromAWrittenFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("misc32.png"));
    ASSERT_TRUE(numberedStrip(5, 32).save(path));
    const auto cells = loadPictureStrip(path, 5);
    ASSERT_TRUE(cells.has_value());
    ASSERT_EQ(cells->size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cells->at(i).size(), QSize(32, 32));
        EXPECT_EQ(QColor(cells->at(i).pixel(16, 16)), QColor(i * 20, 255 - i * 20, 100)) << "cell " << i;
    }
}

// A strip read again gives the same cells without decoding the file again; a file changed on disk (a
// program update) is read anew, and a file gone gives nothing.
TEST(PictureStrip, AStripIsReadAgainOnlyWhenItsFileChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logos.png"));
    ASSERT_TRUE(numberedStrip(4, 16).save(path));
    const auto first = loadPictureStrip(path, 4);
    ASSERT_TRUE(first.has_value());
    const auto again = loadPictureStrip(path, 4);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->at(2).cacheKey(), first->at(2).cacheKey()); // the very cells kept, not a new decoding
    EXPECT_EQ(loadPictureStrip(path, 2)->size(), 2); // another cut of the same file

    ASSERT_TRUE(blackenOnDisk(path, 4));
    const auto updated = loadPictureStrip(path, 4);
    ASSERT_TRUE(updated.has_value());
    EXPECT_EQ(QColor(updated->at(2).pixel(8, 8)), QColor(Qt::black));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(loadPictureStrip(path, 4).has_value());
}

// A window opened again shows the very pixmaps it showed before, not new copies of the cells; a strip
// changed on disk gives new ones. A whole strip added to a shown list redraws its controls once.
TEST(PictureStrip, PixmapsAreMadeOnceForEachReadingOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sign.png"));
    ASSERT_TRUE(numberedStrip(3, 16).save(path));
    const auto first = loadPictureStripPixmaps(path, 3);
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->size(), 3);
    EXPECT_EQ(first->at(1).toImage().pixelColor(8, 8), QColor(20, 235, 100));
    const auto again = loadPictureStripPixmaps(path, 3);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->at(1).cacheKey(), first->at(1).cacheKey());

    ImageList list;
    QSignalSpy redraws(&list, &ImageList::changed);
    list.add(*again);
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.picture(3).cacheKey(), first->at(2).cacheKey());

    ASSERT_TRUE(blackenOnDisk(path, 3));
    const auto updated = loadPictureStripPixmaps(path, 3);
    ASSERT_TRUE(updated.has_value());
    EXPECT_EQ(updated->at(1).toImage().pixelColor(8, 8), QColor(Qt::black));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(loadPictureStripPixmaps(path, 3).has_value());
}

TEST(PictureStrip, MissingOrUnfittingStripsGiveNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(loadPictureStrip(dir.filePath(QStringLiteral("none.png")), 3).has_value());
    const QString narrow = dir.filePath(QStringLiteral("narrow.png"));
    ASSERT_TRUE(numberedStrip(2, 1).save(narrow)); // 2 pixels wide
    EXPECT_FALSE(loadPictureStrip(narrow, 3).has_value());
    EXPECT_FALSE(loadPictureStrip(narrow, 0).has_value());
    const QString junk = dir.filePath(QStringLiteral("junk.png"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    EXPECT_FALSE(loadPictureStrip(junk, 1).has_value());
}

TEST(ImageList, IndexesFromOneKeysWithoutCase)
{
    ImageList list;
    QPixmap a(8, 8), b(8, 8);
    a.fill(Qt::red);
    b.fill(Qt::blue);
    EXPECT_TRUE(list.add(a, QStringLiteral("Red")));
    EXPECT_TRUE(list.add(b));
    EXPECT_FALSE(list.add(b, QStringLiteral("RED")));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.imageSize(), QSize(8, 8));
    EXPECT_EQ(list.picture(1).toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(list.picture(QStringLiteral("red")).toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(list.picture(0).isNull());
    EXPECT_TRUE(list.picture(3).isNull());
}

TEST(ToolBar, ButtonsKeepKeysTagsPicturesAndIndexesCountingSeparators)
{
    QWidget window;
    auto *bar = new ToolBar(&window);
    ImageList *images = listWith(6, &window);
    bar->setImageList(images);
    ToolButton exportButton = bar->buttons().add(QStringLiteral("export"), QString(), ButtonStyle::Default, 2);
    exportButton.setToolTipText(QStringLiteral("Polls && Rankings"));
    bar->buttons().add(QString(), QString(), ButtonStyle::Separator);
    ToolButton copy = bar->buttons().add(QStringLiteral("copy"), QString(), ButtonStyle::Default, 6);
    copy.setTag(QStringLiteral("http://example.org/"));

    EXPECT_EQ(bar->buttons().count(), 3);
    EXPECT_EQ(bar->buttons().item(QStringLiteral("COPY")).index(), 3);
    EXPECT_EQ(bar->buttons().item(3).tag(), QStringLiteral("http://example.org/"));
    EXPECT_EQ(exportButton.toolTipText(), QStringLiteral("Polls && Rankings"));
    EXPECT_EQ(exportButton.action()->toolTip(), QStringLiteral("Polls & Rankings"));
    // The button shows cell 6 of the bound list.
    const QImage shown = copy.action()->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(5 * 20, 255 - 5 * 20, 100));
    EXPECT_TRUE(bar->buttons().item(QStringLiteral("nothing")).isNull());
    EXPECT_TRUE(bar->buttons().item(4).isNull());

    QSignalSpy clicks(bar, &ToolBar::buttonClick);
    copy.action()->trigger();
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<ToolButton>().key(), QStringLiteral("copy"));
}

TEST(ToolBar, GroupButtonsKeepOnePressedAndCheckButtonsToggle)
{
    ToolBar bar;
    ToolButton conf = bar.buttons().add(QStringLiteral("conferencestats"), {}, ButtonStyle::ButtonGroup, 39);
    ToolButton overall = bar.buttons().add(QStringLiteral("overallstats"), {}, ButtonStyle::ButtonGroup, 40);
    bar.buttons().add({}, {}, ButtonStyle::Separator);
    ToolButton perGame = bar.buttons().add(QStringLiteral("per-game"), {}, ButtonStyle::Check, 41);
    ToolButton plain = bar.buttons().add(QStringLiteral("print"), {}, ButtonStyle::Default, 4);

    conf.setPressed(true);
    overall.setPressed(true);
    EXPECT_FALSE(conf.pressed());
    EXPECT_TRUE(overall.pressed());
    overall.action()->trigger(); // a user's click on the pressed group button keeps it pressed
    EXPECT_TRUE(overall.pressed());
    perGame.action()->trigger();
    EXPECT_TRUE(perGame.pressed());
    perGame.action()->trigger();
    EXPECT_FALSE(perGame.pressed());
    plain.setPressed(true);
    EXPECT_FALSE(plain.pressed());
}

TEST(ToolBar, TheArrowOfADropDownButtonReportsItself)
{
    QWidget window;
    auto *bar = new ToolBar(&window);
    ImageList *images = listWith(12, &window);
    bar->setImageList(images);
    ToolButton www = bar->buttons().add(QStringLiteral("www"), {}, ButtonStyle::DropDown, 11);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(www.action()));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);

    QSignalSpy drops(bar, &ToolBar::buttonDropDown);
    QSignalSpy clicks(bar, &ToolBar::buttonClick);
    QStyleOptionToolButton opt;
    opt.initFrom(button);
    opt.rect = button->rect();
    opt.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    opt.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    const QRect arrow = button->style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, button);
    ASSERT_TRUE(arrow.isValid());
    QTest::mouseClick(button, Qt::LeftButton, {}, arrow.center());
    EXPECT_EQ(drops.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
    const QRect face = button->style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, face.center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(drops.count(), 1);
}

// A button's tool tip naming a team or a game from a datafile (a window writes an ampersand of its own words as
// "&&", so it passes a datafile text with its ampersands doubled or as read): the tip and the entry of the
// overflow menu of a toolbar narrower than its buttons show it as typed on one line, "&" never an access key,
// markup as typed; the entry is cut at a readable width with "..." and whole in its status text.
TEST(ToolBar, ADatafileTextShowsAsTypedInTheTipAndTheOverflowMenu)
{
    const QString longName = QString(300, QLatin1Char('W'));
    const struct {
        const char *what;
        QString text;   // as the window passes it
        QString line;   // the tip
        QString entry;  // the overflow menu's entry as it shows
        QString status; // the entry's status text
    } cases[] = {
        {"an ampersand as read", QStringLiteral("Texas A&M"), QStringLiteral("Texas A&M"), QStringLiteral("Texas A&M"), {}},
        {"an ampersand before a word", QStringLiteral("&Universit\u00e9 & Co"), QStringLiteral("&Universit\u00e9 & Co"),
         QStringLiteral("&Universit\u00e9 & Co"), {}},
        {"doubled ampersands escaped", ampersandsAsTyped(QStringLiteral("Polls && Rankings")),
         QStringLiteral("Polls && Rankings"), QStringLiteral("Polls && Rankings"), {}},
        {"a long unbroken name", longName, longName, QString(49, QLatin1Char('W')) + QChar(0x2026), longName},
        {"a long name with an ampersand", QStringLiteral("View ") + longName + QStringLiteral(" A&M"),
         QStringLiteral("View ") + longName + QStringLiteral(" A&M"),
         QStringLiteral("View ") + QString(44, QLatin1Char('W')) + QChar(0x2026),
         QStringLiteral("View ") + longName + QStringLiteral(" A&M")},
        {"line breaks and a tab", QStringLiteral("Rose\nBowl\r\nGame\tDay"), QStringLiteral("Rose Bowl Game Day"),
         QStringLiteral("Rose Bowl Game Day"), {}},
        {"markup", QStringLiteral("<b>bold</b> Stats"), QStringLiteral("<b>bold</b> Stats"),
         QStringLiteral("<b>bold</b> Stats"), {}},
    };
    QMainWindow window;
    auto *bar = new ToolBar(&window);
    window.addToolBar(bar);
    bar->setImageList(listWith(4, &window));
    // The first button shows on the toolbar, the others go to its overflow menu.
    bar->buttons().add(QStringLiteral("import"), {}, ButtonStyle::Default, 1).setToolTipText(QStringLiteral("Import"));
    std::vector<ToolButton> buttons;
    for (const auto &c : cases) {
        buttons.push_back(bar->buttons().add({}, {}, ButtonStyle::Default, 3));
        buttons.back().setToolTipText(c.text);
    }
    // A caption made for the button keeps its access key.
    ToolButton copy = bar->buttons().add(QStringLiteral("copy"), QStringLiteral("C&opy"), ButtonStyle::Default, 2);
    // Too low to take the buttons in rows: the toolbar lists those it cannot show in its overflow menu.
    window.resize(40, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_TRUE(more && more->isVisible() && more->menu());
    QMenu *overflow = more->menu();
    overflow->popup(more->mapToGlobal(QPoint(0, more->height())));
    QApplication::processEvents();
    const QList<QAction *> entries = overflow->actions();

    int keys = 0;
    bool lost = false;
    ASSERT_TRUE(entries.contains(copy.action()));
    EXPECT_EQ(vtx::test::shownWithAccessKey(copy.action()->text(), &keys, &lost), QStringLiteral("Copy"));
    EXPECT_EQ(keys, 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        QAction *action = buttons[i].action();
        EXPECT_EQ(buttons[i].toolTipText(), c.text) << c.what;
        EXPECT_EQ(action->toolTip(), c.line) << c.what;
        ASSERT_TRUE(entries.contains(action)) << c.what << ": not in the overflow menu";
        EXPECT_EQ(vtx::test::shownWithAccessKey(action->text(), &keys, &lost), c.entry) << c.what;
        EXPECT_TRUE(keys == 0 && !lost) << c.what << ": the entry takes an ampersand for an access key";
        EXPECT_EQ(action->statusTip(), c.status) << c.what;
    }
    EXPECT_LE(overflow->width(), overflow->screen()->availableGeometry().width());
    overflow->hide();
}

TEST(GridView, CellsSizesAndLineStyles)
{
    GridView grid;
    grid.setRows(4);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTextMatrix(0, 1, QStringLiteral("Army"));
    grid.setTextMatrix(1, 1, QStringLiteral("at Navy"));
    grid.setTextMatrix(2, 1, QStringLiteral("Air Force"));
    grid.setTextMatrix(3, 1, QStringLiteral("—"));
    grid.setCellData(1, 1, QStringLiteral("tip|75|560|12/1/2007 12:00 PM"));
    grid.setRowData(1, QStringLiteral("week 1"));
    grid.setColWidth(1, 1500);
    grid.setRowHeight(0, 720);
    EXPECT_EQ(grid.colWidth(1), 1500);
    EXPECT_EQ(grid.rowHeight(0), 720);
    EXPECT_EQ(grid.model()->index(1, 1).data().toString(), QStringLiteral("at Navy"));
    EXPECT_EQ(grid.textMatrix(9, 9), QString());

    grid.sortRows(1, Qt::AscendingOrder);
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Army")); // fixed rows stay put
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Air Force"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("at Navy"));
    // Data and row data travel with their rows.
    EXPECT_EQ(grid.cellData(2, 1).toString(), QStringLiteral("tip|75|560|12/1/2007 12:00 PM"));
    EXPECT_EQ(grid.rowData(2).toString(), QStringLiteral("week 1"));

    grid.clear();
    EXPECT_EQ(grid.textMatrix(2, 1), QString());
    EXPECT_EQ(grid.rows(), 4);
}

TEST(GridView, FixedCellsReportClicksAndNeverBecomeCurrent)
{
    GridView grid;
    grid.setRows(3);
    grid.setCols(3);
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy fixed(&grid, &GridView::fixedCellClick);
    QSignalSpy current(&grid, &GridView::currentCellChanged);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 2)).center());
    ASSERT_EQ(fixed.count(), 1);
    EXPECT_EQ(fixed.at(0).at(1).toInt(), 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(2, 1)).center());
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_GE(current.count(), 1);
}
