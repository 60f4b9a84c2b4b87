// The one door of a datafile text: on one line where its room is one, "&" as typed (or, in a caption made for
// a menu, its own first access key only), a menu entry cut at a readable width with its whole in its status
// text, a label of the family given its line whole and cutting it itself.
#include "platform/ui/DatafileText.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/WrappedLabel.h"

#include <QAction>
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
