// Rich text reaches the clipboard whole, read back through the clipboard itself.
#include "output/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace vtx::output;

namespace {

TEST(Clipboard, RichTextGoesOnWholeWithPlainTextBeside)
{
    // Longer than one byte per character in any 8-bit code page would make it, and with characters
    // beyond ASCII: nothing may be cut off or left behind.
    const QString rtf = QString::fromUtf8("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Caf\u00e9 Bowl \u2014 "
                                          "Miami\\par Texas A&M\\tab 42\\par}");
    Copy_RTF_To_Clipboard(rtf);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray expected("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Caf\\u233? Bowl \\u8212? "
                              "Miami\\par Texas A&M\\tab 42\\par}");
    EXPECT_EQ(data->data(QStringLiteral("text/rtf")), expected);
    EXPECT_EQ(data->data(QStringLiteral("application/rtf")), expected);
    EXPECT_EQ(data->text(), QString::fromUtf8("Caf\u00e9 Bowl \u2014 Miami\nTexas A&M\t42"));
}

TEST(Clipboard, CallersPlainTextIsUsedWhenGiven)
{
    Copy_RTF_To_Clipboard(QStringLiteral("{\\rtf1 Bold\\par}"), QStringLiteral("Bold"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Bold"));
}

} // namespace
