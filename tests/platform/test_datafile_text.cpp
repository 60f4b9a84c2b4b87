// The one door of a datafile text: on one line where its room is one, "&" as typed (or, in a caption made for
// a menu, its own first access key only), a menu entry cut at a readable width with its whole in its status
// text, a label of the family given its line whole and cutting it itself, a tree's or list's items on a line
// each, a box of lines cut at its width; whatever is cut short whole in a tool tip.
#include "platform/ui/DatafileText.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ReadableToolTip.h"
#include "platform/ui/WrappedLabel.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QToolTip>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vtx::platform;

TEST(DatafileText, LineBreaksAndTabsReadAsBlanksOnOneLine)
{
    const struct {
        const char *what;
        QString text;
        QString line;
    } cases[] = {
        {"a name as it is", QStringLiteral("Texas A&M <b>bold</b>"), QStringLiteral("Texas A&M <b>bold</b>")},
        {"a line break", QStringLiteral("Rose\nBowl"), QStringLiteral("Rose Bowl")},
        {"a break of two characters is one blank", QStringLiteral("Rose\r\nBowl"), QStringLiteral("Rose Bowl")},
        {"a tab", QStringLiteral("Rose\tBowl"), QStringLiteral("Rose Bowl")},
        {"a line separator", QStringLiteral("Rose") + QChar(QChar::LineSeparator) + QStringLiteral("Bowl"),
         QStringLiteral("Rose Bowl")},
        {"breaks in a row", QStringLiteral("\nRose\n\n"), QStringLiteral(" Rose  ")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(oneLine(c.text), c.line) << c.what;
}

TEST(DatafileText, AMenuEntryShowsItsTextAsTypedAtAReadableWidthWithItsWholeInItsStatusText)
{
    const QString longName =
        QStringLiteral("Université de ") + QString(100, QLatin1Char('W')) + QStringLiteral("\nEnd");
    const QString longShown = QStringLiteral("Université de ") + QString(35, QLatin1Char('W')) + QChar(0x2026);
    const struct {
        const char *what;
        QString text;
        AccessKey key;
        QString caption;
        QString statusTip;
    } cases[] = {
        {"a name's ampersand as typed", QStringLiteral("Texas A&M"), AccessKey::None, QStringLiteral("Texas A&&M"),
         QString()},
        {"a name's first letter the key", QStringLiteral("A&M Poll"), AccessKey::FirstLetter,
         QStringLiteral("&A&&M Poll"), QString()},
        {"a caption keeps its key", QStringLiteral("&Official Athletics Site"), AccessKey::AsMarked,
         QStringLiteral("&Official Athletics Site"), QString()},
        {"a caption keeps its escaped ampersand", QStringLiteral("Sports && &News"), AccessKey::AsMarked,
         QStringLiteral("Sports && &News"), QString()},
        {"a caption's first mark only is its key", QStringLiteral("&Sports & News A&M"), AccessKey::AsMarked,
         QStringLiteral("&Sports && News A&&M"), QString()},
        {"a name on one line", QStringLiteral("Big\nTen\tEast"), AccessKey::None, QStringLiteral("Big Ten East"),
         QString()},
        {"a long name cut short, whole in the status text", longName, AccessKey::None, longShown, oneLine(longName)},
        {"a long caption's key kept where it shows", QStringLiteral("&") + longName, AccessKey::AsMarked,
         QStringLiteral("&") + longShown, oneLine(longName)},
        {"a key in the part cut off is no key", QString(60, QLatin1Char('W')) + QStringLiteral(" &Site"),
         AccessKey::AsMarked, QString(49, QLatin1Char('W')) + QChar(0x2026),
         QString(60, QLatin1Char('W')) + QStringLiteral(" Site")},
    };
    for (const auto &c : cases) {
        QAction entry;
        setMenuEntryText(&entry, c.text, c.key);
        EXPECT_EQ(entry.text(), c.caption) << c.what;
        EXPECT_EQ(entry.statusTip(), c.statusTip) << c.what;
    }
}

TEST(DatafileText, ALabelOfTheFamilyIsGivenItsLineAsPlainText)
{
    const QString text = QStringLiteral("<b>bold</b> Rose\nBowl");
    QWidget window;
    PlainLabel plain(&window);
    plain.setTextFormat(Qt::AutoText);
    ElidedLabel elided(&window);
    WrappedLabel wrapped(&window);
    setLineText(&plain, text);
    setLineText(&elided, text);
    setLineText(&wrapped, text);
    EXPECT_EQ(plain.text(), QStringLiteral("<b>bold</b> Rose Bowl"));
    EXPECT_EQ(plain.textFormat(), Qt::PlainText);
    EXPECT_EQ(elided.fullText(), QStringLiteral("<b>bold</b> Rose Bowl"));
    EXPECT_EQ(wrapped.text(), text) << "a wrapping label lays out its own lines";
    EXPECT_EQ(wrapped.textFormat(), Qt::PlainText);

    setWindowTitleText(&window, QStringLiteral("Texas\nin Bowl Games"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Texas in Bowl Games"));
}

namespace {

// The tool tip shown when the pointer rests at `at` in `widget`; empty when none is.
QString tipAt(QWidget *widget, const QPoint &at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString shown = QToolTip::isVisible() ? withoutBreaks(QToolTip::text()) : QString();
    QToolTip::hideText();
    return shown;
}

} // namespace

// A tree's and a plain list's items from a datafile each take one line however many breaks their texts
// hold; an item cut short at the tree's width shows whole in the tool tip at it, a whole one shows its own tip.
TEST(DatafileText, ATreeOrListShowsEachItemOnOneLineWithAnItemCutShortWholeInItsTip)
{
    const QString broken = QStringLiteral("Big 12\nConference\r\nof\nthe\nPlains");
    const QString longName = QStringLiteral("Southeastern ") + QString(300, QLatin1Char('W')) + QStringLiteral("\nEnd");
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.resize(200, 300);
    auto *root = new QTreeWidgetItem(QStringList{broken});
    tree.addTopLevelItem(root);
    auto *wide = new QTreeWidgetItem(root, QStringList{longName});
    auto *plain = new QTreeWidgetItem(root, QStringList{QStringLiteral("SEC")});
    plain->setToolTip(0, QStringLiteral("Its own tip"));
    root->setExpanded(true);
    QListWidget list;
    list.resize(200, 300);
    list.addItem(broken);
    showItemsOnOneLine(&tree);
    showItemsOnOneLine(&list);
    showItemsOnOneLine(&tree); // once is enough: a second call changes nothing
    tree.show();
    list.show();
    QApplication::processEvents();

    const int line = QFontMetrics(tree.font()).height();
    EXPECT_LT(tree.visualItemRect(root).height(), 2 * line);
    EXPECT_LT(tree.visualItemRect(wide).height(), 2 * line);
    EXPECT_LT(list.visualItemRect(list.item(0)).height(), 2 * line);

    EXPECT_EQ(tipAt(tree.viewport(), tree.visualItemRect(wide).center()), longName);
    EXPECT_EQ(tipAt(tree.viewport(), tree.visualItemRect(plain).center()), QStringLiteral("Its own tip"));
    wide->setToolTip(0, QStringLiteral("Its own tip"));
    EXPECT_EQ(tipAt(tree.viewport(), tree.visualItemRect(wide).center()), longName + QStringLiteral("\nIts own tip"));
}

// A read-only box of lines with columns set by tab stops: each line on one line, cut short with "..." at the
// box's width, every line whole in the box's tool tip when one is cut, and no tip when none is.
TEST(DatafileText, ABoxOfLinesCutsEachAtItsWidthWithEveryLineWholeInItsTip)
{
    QWidget window;
    QPlainTextEdit box(&window);
    box.setReadOnly(true);
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption option = box.document()->defaultTextOption();
    option.setTabs({QTextOption::Tab(60, QTextOption::LeftTab), QTextOption::Tab(100, QTextOption::LeftTab)});
    box.document()->setDefaultTextOption(option);
    box.setGeometry(0, 0, 300, 80);
    window.show();
    QApplication::processEvents();

    const QString longName = QStringLiteral("Joe ") + QString(3000, QLatin1Char('W'));
    setBoxLines(&box, {QStringLiteral("Host:\t\tAl\nSmith"), QStringLiteral("Play-by-Play:\t") + longName});
    const QStringList shown = box.toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Host:\t\tAl Smith"));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Play-by-Play:\tJoe W"))) << qPrintable(shown[1].left(40));
    EXPECT_TRUE(shown[1].endsWith(QChar(0x2026)));
    // The cut line within the box's width, its tab stops counted.
    QTextLayout layout(shown[1], box.document()->defaultFont());
    layout.setTextOption(box.document()->defaultTextOption());
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    laid.setLineWidth(1e7);
    layout.endLayout();
    EXPECT_LE(laid.naturalTextWidth(), box.viewport()->width() - 2 * box.document()->documentMargin());
    EXPECT_EQ(box.toolTip(), QStringLiteral("Host:\t\tAl Smith\nPlay-by-Play:\t") + longName);

    setBoxLines(&box, {QStringLiteral("Host:\t\tAl Smith")});
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Host:\t\tAl Smith"));
    EXPECT_TRUE(box.toolTip().isEmpty());

    // Cut again at the box's width when it changes.
    const QString host = QStringLiteral("Host:\t\t") + QString(60, QLatin1Char('W'));
    setBoxLines(&box, {host});
    EXPECT_TRUE(box.toPlainText().endsWith(QChar(0x2026)));
    box.resize(2000, 80);
    EXPECT_EQ(box.toPlainText(), host);
    EXPECT_TRUE(box.toolTip().isEmpty());
}
