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
        QStringLiteral("The link 'file:///etc/passwd' was not opened.")));
}

// A value naming a scheme of its own is a whole address: joined to a prefix it stays as it is, so the
// scheme is what the opener judges. A host with a port names no scheme.
TEST(SafeLinks, AValueWithASchemeIsNeverJoinedToAPrefix)
{
    const struct {
        const char *value;
        const char *scheme;
        const char *joined; // to "http://" and "/x"
    } cases[] = {
        {"www.example.edu/football", "", "http://www.example.edu/football/x"},
        {"www.example.edu:8080/football", "", "http://www.example.edu:8080/football/x"},
        {"localhost:8080", "", "http://localhost:8080/x"},
        {"file:///etc/passwd", "file", "file:///etc/passwd"},
        {"  JavaScript:alert(1)", "javascript", "JavaScript:alert(1)"},
        {"https://www.example.edu/", "https", "https://www.example.edu/"},
        {"mailto:coach@example.edu", "mailto", "mailto:coach@example.edu"},
        {"", "", "http:///x"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(linkScheme(QLatin1String(c.value)), QLatin1String(c.scheme)) << c.value;
        EXPECT_EQ(joinLink(QStringLiteral("http://"), QLatin1String(c.value), QStringLiteral("/x")),
                  QLatin1String(c.joined))
            << c.value;
    }
    EXPECT_TRUE(isForeignLink(QStringLiteral("file:///etc/passwd")));
    for (const char *opened : {"http://a.example", "HTTPS://a.example", "mailto:a@b.example", "www.a.example"})
        EXPECT_FALSE(isForeignLink(QLatin1String(opened))) << opened;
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
