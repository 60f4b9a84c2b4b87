// Addresses from the datafile open only as web pages: other schemes are refused with a message and
// nothing reaches the desktop.
#include "output/GameLinks.h"

#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

using vtx::platform::MessageBox;

TEST(GameLinks, OnlyWebAddressesFromTheDatafileReachTheDesktop)
{
    MessageBox::setUnattended(true);
    QStringList opened;
    vtx::output::setWebAddressOpener([&](const QString &address) {
        opened << address;
        return true;
    });
    struct Case {
        const char *address;
        const char *opens; // nullptr: refused
    } cases[] = {
        {"www.vegas.example/odds/", "http://www.vegas.example/odds/"},
        {"https://injuries.example/cfb", "https://injuries.example/cfb"},
        {"mailto:sid@school.example", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"smb://server/share", nullptr},
    };
    for (const Case &c : cases) {
        opened.clear();
        MessageBox::clearShownMessages();
        vtx::output::openWebAddress(QString::fromLatin1(c.address));
        if (c.opens) {
            EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opens)}) << c.address;
            EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << c.address;
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.address;
            ASSERT_EQ(MessageBox::shownMessages().size(), 1) << c.address;
            EXPECT_TRUE(MessageBox::shownMessages().last().text.startsWith("This address is not a web page"));
        }
    }
    vtx::output::setWebAddressOpener({});
}
