// Nothing the program hands to the desktop fails in silence: a web, mail or file address, or an add-in
// folder, that the desktop cannot open shows one box naming it, whether nothing can take it at all or
// the desktop's opener (the real gio, on a desktop without programs for addresses) fails as it ends. A
// calendar or address-book file exported with Open chosen is the exception: it is written whole, and its
// opening is not reported.

#include "core/Settings.h"
#include "core/globals.h"
#include "output/OutsidePrograms.h"
#include "output/SaveDialog.h"
#include "output/VCalendar.h"
#include "output/WebLinks.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vtx;
using platform::MessageBox;
using test::ScopedEnv;

namespace {

const char *const kSchemes[] = {"http", "https", "mailto", "file"};

class FailedLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Registry::setStoreFolder(m_dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(bin());
        core::g_CrLf2 = QStringLiteral("\r\n\r\n");
        MessageBox::setUnattended(true);
        MessageBox::setNextAnswers({});
        MessageBox::clearShownMessages();
    }
    void TearDown() override
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        platform::Registry::setStoreFolder(QString());
    }
    QString bin() const { return m_dir.filePath(QStringLiteral("bin")); }
    // The desktop's real opener on a PATH of its own, with no program for any address; false without one.
    bool useRealGio()
    {
        if (m_gio.isEmpty())
            return false;
        return QFile::link(m_gio, bin() + QLatin1String("/gio"));
    }
    static QList<MessageBox::Shown> boxesOnceShown()
    {
        test::waitUntil([] { return !MessageBox::shownMessages().isEmpty(); });
        QCoreApplication::processEvents();
        return MessageBox::shownMessages();
    }

    QTemporaryDir m_dir;
    const QString m_gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    ScopedEnv m_path{"PATH", m_dir.filePath(QStringLiteral("bin"))};
    ScopedEnv m_browser{"BROWSER", QString()};
    ScopedEnv m_defaultBrowser{"DEFAULT_BROWSER", QString()};
    ScopedEnv m_dataHome{"XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data"))};
    ScopedEnv m_dataDirs{"XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("system-data"))};
    ScopedEnv m_configHome{"XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config"))};
};

} // namespace

// A web address names the browser; a mail address names the mail program, which is what it needs.
TEST_F(FailedLaunchTest, AnAddressOnADesktopWithoutItsProgramShowsThatProgramsFailureWithTheAddress)
{
    const struct {
        const char *address;
        const char *program;
    } cases[] = {{"http://www.example.org/football?week=7&team=Pitt", "web browser"},
                 {"mailto:info@example.org?subject=Feedback", "mail program"}};
    for (const auto &c : cases) {
        const QString address = QLatin1String(c.address);
        // Qt's own search, and then the same through the program's desktop opener.
        for (bool opener : {false, true}) {
            SCOPED_TRACE(std::string(c.address) + (opener ? " through the desktop opener" : " through Qt's search"));
            MessageBox::clearShownMessages();
            if (opener)
                output::installDesktopOpener();
            output::Launch_Browser(address);
            const auto shown = boxesOnceShown();
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].icon, MessageBox::Exclamation);
            EXPECT_TRUE(shown[0].text.startsWith(QLatin1String("Unable to run default ") + QLatin1String(c.program) +
                                                 QLatin1String(" at this time.\r\n\r\nERROR = ")))
                << qPrintable(shown[0].text);
            EXPECT_TRUE(shown[0].text.contains(address)) << qPrintable(shown[0].text);
            EXPECT_TRUE(shown[0].text.contains(QLatin1String("Please check your ") + QLatin1String(c.program)))
                << qPrintable(shown[0].text);
        }
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
}

TEST_F(FailedLaunchTest, AnOpenerThatFindsNoProgramIsReportedWhenItEnds)
{
    if (!useRealGio())
        GTEST_SKIP() << "gio is not installed";
    output::installDesktopOpener();

    const struct {
        QString address;
        const char *opening;
    } cases[] = {
        {QStringLiteral("https://www.example.org/team"), "Unable to run default web browser at this time."},
        {QStringLiteral("mailto:info@example.org?subject=Feedback"),
         "Unable to run default mail program at this time."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        MessageBox::clearShownMessages();
        EXPECT_EQ(output::Launch_Browser(c.address), 1) << "the opener started";
        const auto shown = boxesOnceShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].text.startsWith(QLatin1String(c.opening))) << qPrintable(shown[0].text);
        EXPECT_TRUE(shown[0].text.contains(QLatin1String("could not open '") + c.address + QLatin1String("': gio")))
            << qPrintable(shown[0].text);
    }

    // A file's address handed to the desktop.
    const QString file = m_dir.filePath(QStringLiteral("West Virginia Schedule.txt"));
    test::writeFile(file, "Schedule\n");
    MessageBox::clearShownMessages();
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    const auto shown = boxesOnceShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.startsWith(QLatin1String("Unable to open the file ") + file +
                                         QLatin1String(" at this time.")))
        << qPrintable(shown[0].text);
}

// A calendar or address-book file exported with Open chosen is written whole whatever the desktop does with
// it: a desktop with no program for its kind says nothing of it.
TEST_F(FailedLaunchTest, AnExportedCalendarOrCardNothingOpensIsNotReported)
{
    if (!useRealGio())
        GTEST_SKIP() << "gio is not installed";
    output::installDesktopOpener();
    output::GameEvent event;
    event.FileTitle = QStringLiteral("West Virginia at Pittsburgh");
    event.Summary = QStringLiteral("NCAA Football:  West Virginia @ Pittsburgh");
    event.StartTime = QDateTime(QDate(2007, 12, 1), QTime(19, 45), Qt::UTC);
    event.EndTime = event.StartTime.addSecs(3 * 3600 + 1800);
    QList<output::GameEvent> events{event};
    output::ContactCard card;
    card.LastName = QStringLiteral("Rodriguez");
    card.Organization = QStringLiteral("West Virginia University");
    const QString calendar = m_dir.filePath(QStringLiteral("game.vcs"));
    const QString contact = m_dir.filePath(QStringLiteral("coach.vcf"));
    output::setNextSaveDialogAnswers({output::SaveDialogAnswer{calendar, 1}, output::SaveDialogAnswer{contact, 1}});
    output::Export_VCalendar(events, -1);
    output::Export_VCard(QStringLiteral("coach"), card, -1);
    EXPECT_TRUE(QFileInfo::exists(calendar));
    EXPECT_TRUE(QFileInfo::exists(contact));

    // Another file handed to the desktop after them is reported as it fails; by then their openers ended too.
    const QString other = m_dir.filePath(QStringLiteral("notes.txt"));
    test::writeFile(other, "Notes\n");
    QDesktopServices::openUrl(QUrl::fromLocalFile(other));
    const auto shown = boxesOnceShown();
    test::waitUntil([] { return false; }, 500);
    ASSERT_EQ(MessageBox::shownMessages().size(), 1) << qPrintable(MessageBox::shownMessages().constLast().text);
    EXPECT_TRUE(shown[0].text.startsWith(QLatin1String("Unable to open the file ") + other))
        << qPrintable(shown[0].text);
    output::setNextSaveDialogAnswers({});
}

TEST_F(FailedLaunchTest, AnAddInFolderOrLinkTheDesktopCannotOpenShowsTheAddInFailure)
{
    if (!useRealGio())
        GTEST_SKIP() << "gio is not installed";
    const QString address = QStringLiteral("https://www.example.org/stats");
    core::Write_Setting(QStringLiteral("Add-In"), QStringLiteral("CurrentNumber"), QStringLiteral("4"));
    core::Write_Setting(QStringLiteral("Add-In"), QStringLiteral("CurrentProgram"), QStringLiteral("explorer.exe"));
    core::Write_Setting(QStringLiteral("Add-In"), QStringLiteral("Program4Params"), address);

    output::Run_AddIn();

    const auto shown = boxesOnceShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.startsWith(QLatin1String("Unable to run add-in program (explorer.exe) at this time.")))
        << qPrintable(shown[0].text);
    EXPECT_TRUE(shown[0].text.contains(address)) << qPrintable(shown[0].text);
}
