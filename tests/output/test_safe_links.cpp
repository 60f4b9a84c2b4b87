// Addresses and numbers from a datafile: only http and https pages open, and a number to dial keeps its
// digits (and a leading "+") whatever else the datafile put in it.

#include "output/SafeLinks.h"

#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

using namespace vtx::output;

namespace {

TEST(SafeLinks, OnlyWebAddressesOpen)
{
    EXPECT_TRUE(isWebAddress(QStringLiteral("http://www.sirius.com/")));
    EXPECT_TRUE(isWebAddress(QStringLiteral("HTTPS://example.org/listen?id=4")));
    for (const char *refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "/usr/bin/xterm",
                                "--help", "http://", "ftp://example.org/", ""})
        EXPECT_FALSE(isWebAddress(QString::fromLatin1(refused))) << refused;

    vtx::platform::MessageBox::setUnattended(true);
    vtx::platform::MessageBox::clearShownMessages();
    EXPECT_FALSE(Open_Web_Address(QStringLiteral("file:///etc/passwd")));
    ASSERT_EQ(vtx::platform::MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(vtx::platform::MessageBox::shownMessages().first().text.startsWith(
        QStringLiteral("Unable to run default web browser at this time.")));
}

TEST(SafeLinks, DialNumbersKeepDigitsAndALeadingPlus)
{
    EXPECT_EQ(Dial_Digits(QStringLiteral("(412) 648-8300")), QStringLiteral("4126488300"));
    EXPECT_EQ(Dial_Digits(QStringLiteral("+1 800 555 0199")), QStringLiteral("+18005550199"));
    EXPECT_EQ(Dial_Digits(QStringLiteral("555;rm -rf ~ #*+9")), QStringLiteral("5559"));
    EXPECT_EQ(Dial_Digits(QStringLiteral("+")), QString());
    EXPECT_EQ(Dial_Digits(QString::fromUtf8("\xD9\xA1\xD9\xA2")), QString()); // digits of other scripts
}

} // namespace
