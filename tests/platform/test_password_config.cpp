// The datafile password file, as the program and the builder both read it.
#include "platform/db/PasswordConfig.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using vtx::platform::db::readPasswordConfig;

TEST(PasswordConfig, ReadsThePasswordLineOnly)
{
    struct Case {
        const char *content;
        const char *password;
    } cases[] = {
        {"password=Kf8#tq2W\n", "Kf8#tq2W"},                // '#' inside a value is no comment
        {"# password=old\nPassword = new pw \n", "new pw"}, // comments skipped, key any case, blanks trimmed
        {"\r\nuser=x\r\nPASSWORD=crlf\r\n", "crlf"},        // a file saved with CRLF line ends
        {"password=first\npassword=second\n", "first"},     // the first line wins
        {"passwords=no\n=nokey\n", ""},                     // no password line
        {"password=\n", ""},
        {"password=last line without end", "last line without end"},
    };
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1String("/datafile.conf");
    for (const Case &c : cases) {
        vtx::test::writeFile(path, c.content);
        EXPECT_EQ(readPasswordConfig(path), QString::fromUtf8(c.password)) << c.content;
    }
    EXPECT_EQ(readPasswordConfig(dir.path() + QLatin1String("/missing.conf")), QString());
}
