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
    EXPECT_EQ(data->text(), QString::fromUtf8("Caf\u00e9 Bowl \u2014 Miami\nTexas A&M\t42\n"));

    // The bytes mean the same text again.
    EXPECT_EQ(rtfPlainText(QString::fromLatin1(expected)), data->text());
}

TEST(Clipboard, CallersPlainTextIsUsedWhenGiven)
{
    Copy_RTF_To_Clipboard(QStringLiteral("{\\rtf1 Bold\\par}"), QStringLiteral("Bold"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Bold"));
}

TEST(Clipboard, PlainTextOfRtf)
{
    const struct {
        const char *rtf;
        const char *text;
    } cases[] = {
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "\\f0\\fs16 Rose Bowl\\par}",
         "Rose Bowl\n"},
        {"{\\rtf1{\\*\\generator Writer;}Escaped \\{braces\\} and \\\\ slash}", "Escaped {braces} and \\ slash"},
        {"{\\rtf1 Caf\\'e9 \\'93quoted\\'94}", "Caf\u00e9 \u201cquoted\u201d"},
        {"{\\rtf1\\uc2 \\u8212\\'97\\'97 dash}", "\u2014 dash"}, // two fallback characters skipped
        {"{\\rtf1 A\\line B\\tab C\\~D}", "A\nB\tC\u00a0D"},
        {"{\\rtf1 {\\b bold} plain}", "bold plain"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rtfPlainText(QString::fromUtf8(c.rtf)), QString::fromUtf8(c.text)) << c.rtf;
}

} // namespace
