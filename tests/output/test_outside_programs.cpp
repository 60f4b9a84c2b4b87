// The add-in program, the desktop's settings panels and system information, telephone calls and closing
// the tray launcher, against stand-in desktop tools on a PATH of our own and a temporary settings store.
#include "core/Settings.h"
#include "output/OutsidePrograms.h"
#include "platform/os/Desktop.h"
#include "platform/os/LocalChannel.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx;
using platform::MessageBox;
using test::ScopedEnv;

namespace {

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

class OutsideProgramsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Registry::setStoreFolder(m_dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(bin());
        MessageBox::setUnattended(true);
        MessageBox::setNextAnswers({});
        MessageBox::clearShownMessages();
    }
    void TearDown() override { platform::Registry::setStoreFolder(QString()); }

    QString bin() const { return m_dir.filePath(QStringLiteral("bin")); }
    QString tool(const QString &name) const { return bin() + QLatin1Char('/') + name; }
    // A desktop tool that records the arguments it was started with.
    QString addRecorder(const QString &name)
    {
        test::writeArgvRecorder(tool(name));
        return tool(name);
    }
    static QStringList argumentsOnceRun(const QString &recorder)
    {
        EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(recorder + QLatin1String(".argv")); }))
            << recorder.toStdString() << " never ran";
        return test::recordedArguments(recorder);
    }
    static bool ran(const QString &recorder) { return QFile::exists(recorder + QLatin1String(".argv")); }
    static void forget(const QString &recorder) { QFile::remove(recorder + QLatin1String(".argv")); }
    // The desktop knows a program for tel: links.
    void addTelHandler()
    {
        test::writeScript(tool(QStringLiteral("xdg-mime")),
                          "#!/bin/sh\n"
                          "[ \"$3\" = x-scheme-handler/tel ] && echo org.example.Dialer.desktop\n"
                          "exit 0\n");
    }
    static void setting(const char *section, const char *key, const QString &value)
    {
        core::Write_Setting(QString::fromLatin1(section), QString::fromLatin1(key), value);
    }
    static QString setting(const char *section, const char *key)
    {
        return core::Read_Setting(QString::fromLatin1(section), QString::fromLatin1(key));
    }

    QTemporaryDir m_dir;
    ScopedEnv m_desktop{"XDG_CURRENT_DESKTOP", QStringLiteral("GNOME")};
    ScopedEnv m_path{"PATH", m_dir.filePath(QStringLiteral("bin"))};
    // Desktop entries only of the test's own.
    ScopedEnv m_dataHome{"XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data"))};
    ScopedEnv m_dataDirs{"XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("system-data"))};
};

} // namespace

TEST_F(OutsideProgramsTest, AddInParameterWithBlanksAndShellSignsReachesTheProgramAsTypedAndRunsNoShell)
{
    const QString custom = m_dir.filePath(QStringLiteral("My Tools/stats tool"));
    test::writeArgvRecorder(custom);
    const QString marker = m_dir.filePath(QStringLiteral("pwned"));
    setting("Add-In", "CurrentNumber", QStringLiteral("4"));
    setting("Add-In", "CurrentProgram", custom);
    setting("Add-In", "Program4Params", QStringLiteral("\"week 7; touch %1\" $(touch %1) |tee").arg(marker));

    output::Run_AddIn();

    EXPECT_EQ(argumentsOnceRun(custom),
              (QStringList{QStringLiteral("week 7; touch ") + marker, QStringLiteral("$(touch"),
                           marker + QLatin1Char(')'), QStringLiteral("|tee")}));
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(OutsideProgramsTest, WindowsAddInsStartTheDesktopsNearestTool)
{
    const QString editor = addRecorder(QStringLiteral("gnome-text-editor"));
    const QString writer = addRecorder(QStringLiteral("lowriter"));
    const QString calculator = addRecorder(QStringLiteral("gnome-calculator"));
    const QString opener = addRecorder(QStringLiteral("xdg-open"));
    const QString files = addRecorder(QStringLiteral("nautilus"));
    const QString home = QDir::homePath();

    const struct {
        int number;
        const char *storedParams; // Program<n>Params; nullptr: never written
        const char *customProgram;
        QString recorder;
        QStringList expected;
    } cases[] = {
        {2,
         "\"/opt/Varsitex Football/readme.txt\"",
         nullptr,
         editor,
         {QStringLiteral("/opt/Varsitex Football/readme.txt")}},
        {1, "notes.rtf", nullptr, writer, {QStringLiteral("notes.rtf")}},
        {3, nullptr, nullptr, calculator, {}},
        {0, "/n,/e,C:\\", nullptr, files, {home}},
        {0, nullptr, nullptr, files, {home}},
        {0,
         "https://www.example.org/football?week=7&team=Pitt",
         nullptr,
         opener,
         {QStringLiteral("https://www.example.org/football?week=7&team=Pitt")}},
        {0, "/n,/e,\"/srv/My Stats\"", nullptr, files, {QStringLiteral("/srv/My Stats")}},
        {4, "", "EXPLORER.EXE", files, {home}},
        {4, "list.txt", "Notepad.exe", editor, {QStringLiteral("list.txt")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        for (const QString &r : {editor, writer, calculator, opener, files})
            forget(r);
        platform::Registry::setStoreFolder(m_dir.filePath(QStringLiteral("settings-%1").arg(&c - cases)));
        setting("Add-In", "CurrentNumber", QString::number(c.number));
        if (c.storedParams)
            setting("Add-In", qPrintable(QStringLiteral("Program%1Params").arg(c.number)),
                    QString::fromUtf8(c.storedParams));
        if (c.customProgram)
            setting("Add-In", "CurrentProgram", QString::fromLatin1(c.customProgram));

        output::Run_AddIn();

        EXPECT_EQ(argumentsOnceRun(c.recorder), c.expected);
    }
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(OutsideProgramsTest, FirstRunAddInRunsTheFileManagerOfItsDesktopEntryOnTheHomeFolder)
{
    const QString apps = m_dir.filePath(QStringLiteral("data/applications"));
    QDir().mkpath(apps);
    const QString files = m_dir.filePath(QStringLiteral("My Tools/files"));
    test::writeArgvRecorder(files);
    const QString editorInTerminal = addRecorder(QStringLiteral("vi"));
    const QString kdeOnly = addRecorder(QStringLiteral("dolphin"));
    const auto entry = [&](const char *name, const QString &body) {
        QFile f(apps + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Desktop Entry]\nType=Application\n" + body).toUtf8());
    };
    // Entries that do not count: one for another desktop, one for a terminal, one of another kind.
    entry("a-dolphin.desktop", QStringLiteral("Name=Dolphin\nExec=dolphin %u\nCategories=System;FileManager;\n"
                                              "OnlyShowIn=KDE;\n"));
    entry("b-vi.desktop", QStringLiteral("Name=Vi\nExec=vi %F\nTerminal=true\nCategories=Utility;TextEditor;\n"));
    entry("c-files.desktop", QStringLiteral("Name=Files\nExec=\"%1\" --new-window %U\n"
                                            "Categories=GNOME;GTK;Utility;Core;FileManager;\n")
                                 .arg(files));

    core::Initialize_Default_Settings();
    EXPECT_EQ(setting("Add-In", "CurrentName"), QStringLiteral("File Manager"));
    EXPECT_EQ(setting("Add-In", "CurrentProgram"), files) << "the custom program starts as the same file manager";

    output::Run_AddIn();

    EXPECT_EQ(argumentsOnceRun(files), (QStringList{QStringLiteral("--new-window"), QDir::homePath()}));
    EXPECT_FALSE(ran(kdeOnly));
    EXPECT_FALSE(ran(editorInTerminal));
    EXPECT_FALSE(platform::os::findDesktopTool(platform::os::DesktopTool::TextEditor).has_value())
        << "an editor that needs a terminal is no desktop tool";
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(OutsideProgramsTest, TestAddInButtonsNumberAndParametersWinOverTheStoredOnes)
{
    const QString calculator = addRecorder(QStringLiteral("gnome-calculator"));
    const QString editor = addRecorder(QStringLiteral("gnome-text-editor"));
    setting("Add-In", "CurrentNumber", QStringLiteral("3"));
    setting("Add-In", "Program2Params", QStringLiteral("stored.txt"));

    output::Run_AddIn(2, QStringLiteral("\"typed here.txt\""));

    EXPECT_EQ(argumentsOnceRun(editor), QStringList{QStringLiteral("typed here.txt")});
    EXPECT_FALSE(ran(calculator));
}

TEST_F(OutsideProgramsTest, AddInThatCannotStartSaysWhyInTheWarning)
{
    const struct {
        const char *number;
        const char *customProgram;
        QString program;     // as the warning names it
        QString description; // the ERROR paragraph
    } cases[] = {
        {"2", nullptr, QStringLiteral("Text Editor"),
         platform::os::noDesktopToolText(platform::os::DesktopTool::TextEditor)},
        {"3", nullptr, QStringLiteral("Calculator"),
         platform::os::noDesktopToolText(platform::os::DesktopTool::Calculator)},
        {"4", "/gone/tool", QStringLiteral("/gone/tool"), QStringLiteral("The program '/gone/tool' was not found.")},
        {"two", nullptr, QString(), QStringLiteral("The stored add-in number 'two' is not a number.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        MessageBox::clearShownMessages();
        setting("Add-In", "CurrentNumber", QString::fromLatin1(c.number));
        if (c.customProgram)
            setting("Add-In", "CurrentProgram", QString::fromLatin1(c.customProgram));

        output::Run_AddIn();

        const auto shown = MessageBox::shownMessages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].icon, MessageBox::Exclamation);
        EXPECT_EQ(shown[0].text,
                  QLatin1String("Unable to run add-in program (") + c.program + QLatin1String(") at this time.") +
                      kCrLf2 + QLatin1String("ERROR = ") + c.description + kCrLf2 +
                      QLatin1String("Please check Add-In settings under Tools > Options and try again."));
    }
    EXPECT_TRUE(
        platform::os::noDesktopToolText(platform::os::DesktopTool::TextEditor).contains(QLatin1String("gedit")));
}

TEST_F(OutsideProgramsTest, CustomAddInWithoutAProgramOpensNothingAndSaysNothing)
{
    const QString opener = addRecorder(QStringLiteral("xdg-open"));
    const char *programs[] = {"", "   ", nullptr}; // nullptr: never written
    for (const char *const &program : programs) {
        platform::Registry::setStoreFolder(m_dir.filePath(QStringLiteral("s-%1").arg(&program - programs)));
        setting("Add-In", "CurrentNumber", QStringLiteral("4"));
        if (program)
            setting("Add-In", "CurrentProgram", QString::fromLatin1(program));
        output::Run_AddIn();
    }
    output::Run_AddIn(7, QString()); // a number without a program
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
    EXPECT_FALSE(ran(opener));
}

TEST_F(OutsideProgramsTest, AddInCaptionShowsAmpersandsInsteadOfAnAccessKey)
{
    setting("Add-In", "CurrentName", QStringLiteral("Texas A&M Stats"));
    EXPECT_EQ(output::addInCaption(), QStringLiteral("&Add-In: Texas A&&M Stats"));
}

TEST_F(OutsideProgramsTest, SettingsPanelsOpenTheDesktopsPagesOrSayThereIsNone)
{
    const struct {
        int applet;
        QStringList arguments;
    } cases[] = {
        {0, {QStringLiteral("sound")}},     {13, {QStringLiteral("display")}},  {23, {QStringLiteral("network")}},
        {33, {QStringLiteral("datetime")}}, {43, {QStringLiteral("datetime")}}, {7, {}},
    };
    {
        // Nothing on the PATH: each says plainly that the desktop has none.
        for (const auto &c : cases) {
            MessageBox::clearShownMessages();
            output::Run_Control_Panel(c.applet);
            const auto shown = MessageBox::shownMessages();
            ASSERT_EQ(shown.size(), 1) << c.applet;
            EXPECT_EQ(shown[0].icon, MessageBox::Information);
            EXPECT_TRUE(shown[0].text.startsWith(QLatin1String("This desktop has no "))) << shown[0].text.toStdString();
            EXPECT_TRUE(shown[0].text.contains(QLatin1String("gnome-control-center")));
        }
    }
    const QString panel = addRecorder(QStringLiteral("gnome-control-center"));
    MessageBox::clearShownMessages();
    for (const auto &c : cases) {
        forget(panel);
        output::Run_Control_Panel(c.applet);
        EXPECT_EQ(argumentsOnceRun(panel), c.arguments) << c.applet;
    }
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(OutsideProgramsTest, SystemInformationIsTheProgramsOwnWindowWithCopyableFacts)
{
    // A desktop tool of that name on the PATH is not what the program shows.
    const QString info = addRecorder(QStringLiteral("kinfocenter"));
    QString shownText, copied;
    QString caption;
    platform::setModalHandler([&](QDialog *dialog) {
        caption = dialog->windowTitle();
        auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtInfo"));
        auto *copy = dialog->findChild<QPushButton *>(QStringLiteral("cmdCopy"));
        if (text && copy) {
            shownText = text->toPlainText();
            QGuiApplication::clipboard()->clear();
            copy->click();
            copied = QGuiApplication::clipboard()->text();
        }
        return 0;
    });
    output::Run_System_Info();
    platform::setModalHandler({});

    EXPECT_EQ(caption, QStringLiteral("System Information"));
    for (const QString &fact :
         {QStringLiteral("Qt:  ") + QString::fromLatin1(qVersion()),
          QStringLiteral("Settings file:  ") + platform::Registry::storeFile(platform::RootKey::CurrentUser),
          QStringLiteral("Window system:  ") + QGuiApplication::platformName(), QStringLiteral("Screen:  ")})
        EXPECT_TRUE(shownText.contains(fact)) << qPrintable(fact) << " not in\n" << qPrintable(shownText);
    EXPECT_EQ(copied, shownText);
    EXPECT_TRUE(shownText.contains(QLatin1String("/settings.json\n"))) << "the settings file under a plain name";
    for (const char *windowsName : {"Microsoft", "Registry", "Windows", "HKEY"})
        EXPECT_FALSE(shownText.contains(QLatin1String(windowsName))) << windowsName;
    EXPECT_FALSE(ran(info));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(OutsideProgramsTest, TollCallWarningFollowsItsSettingAndTheAnswers)
{
    addTelHandler();
    const QString opener = addRecorder(QStringLiteral("xdg-open"));
    const QString warningTitle = QStringLiteral("Potential Charges Incurred in Placing This Call");

    const struct {
        const char *name;
        const char *tollCall; // nullptr: never written
        QList<MessageBox::Button> answers;
        QString number;
        QString shownAs;
        int questions;
        QString dialled; // empty: no call
        QString tollCallAfter;
    } cases[] = {
        {"warning off, toll-free number",
         "0",
         {},
         QStringLiteral("8005551234"),
         QStringLiteral("(800) 555-1234"),
         0,
         QStringLiteral("tel:18005551234"),
         QStringLiteral("0")},
        {"never written asks nothing",
         nullptr,
         {},
         QStringLiteral("2125551234"),
         QStringLiteral("(212) 555-1234"),
         0,
         QStringLiteral("tel:2125551234"),
         QStringLiteral("-1")},
        {"No to the warning places no call",
         "1",
         {MessageBox::No},
         QStringLiteral("8885551234"),
         QStringLiteral("(888) 555-1234"),
         1,
         QString(),
         QStringLiteral("1")},
        {"Yes, then No turns the warning off",
         "1",
         {MessageBox::Yes, MessageBox::No},
         QStringLiteral("8775551234"),
         QStringLiteral("(877) 555-1234"),
         2,
         QStringLiteral("tel:18775551234"),
         QStringLiteral("0")},
        {"Yes, Yes keeps the warning",
         "1",
         {MessageBox::Yes, MessageBox::Yes},
         QStringLiteral("4126488300"),
         QStringLiteral("(412) 648-8300"),
         2,
         QStringLiteral("tel:4126488300"),
         QStringLiteral("1")},
        {"unattended takes the default No",
         "1",
         {},
         QStringLiteral("8555551234"),
         QStringLiteral("(855) 555-1234"),
         1,
         QString(),
         QStringLiteral("1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform::Registry::setStoreFolder(m_dir.filePath(QStringLiteral("s-%1").arg(&c - cases)));
        if (c.tollCall)
            setting("Alerts", "TollCall", QString::fromLatin1(c.tollCall));
        forget(opener);
        MessageBox::clearShownMessages();
        MessageBox::setNextAnswers(c.answers);

        output::Dial_Phone(c.number);

        const auto shown = MessageBox::shownMessages();
        ASSERT_EQ(shown.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(shown[0].title, warningTitle);
            EXPECT_EQ(shown[0].icon, MessageBox::Information);
            EXPECT_EQ(shown[0].buttons, MessageBox::YesNo);
            // The caller's number in telephone layout, without the 1 put in front of a toll-free number.
            EXPECT_TRUE(shown[0].text.startsWith(QLatin1String("Please note that the number your computer modem is "
                                                               "about to dial") +
                                                 kCrLf2 + QLatin1Char('\t') + c.shownAs + kCrLf2 +
                                                 QLatin1String("may be a toll call")));
            EXPECT_TRUE(shown[0].text.endsWith(kCrLf2 + QLatin1String("Are you sure you would like to proceed with "
                                                                      "placing this call?")));
            // The dialling rules live with the desktop's telephone program.
            EXPECT_TRUE(shown[0].text.contains(QLatin1String("in the telephone program your desktop opens for calls")));
            EXPECT_FALSE(shown[0].text.contains(QLatin1String("Control Panel")));
        }
        if (c.questions > 1) {
            EXPECT_EQ(shown[1].text,
                      QStringLiteral("Would you like to see the warning about potential toll calls again "
                                     "in the future when you use your modem to place phone calls "
                                     "(Recommended)?"));
        }
        if (c.dialled.isEmpty()) {
            EXPECT_FALSE(ran(opener));
        } else {
            EXPECT_EQ(argumentsOnceRun(opener), QStringList{c.dialled});
        }
        EXPECT_EQ(setting("Alerts", "TollCall"), c.tollCallAfter);
    }
}

TEST_F(OutsideProgramsTest, CallThatCannotBePlacedNamesItsReason)
{
    setting("Alerts", "TollCall", QStringLiteral("0"));
    const QString opener = addRecorder(QStringLiteral("xdg-open"));

    // No tel: handler on this desktop.
    output::Dial_Phone(QStringLiteral("8005551234"));
    auto shown = MessageBox::shownMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, MessageBox::Exclamation);
    EXPECT_EQ(shown[0].text, QStringLiteral("Unable to dial (800) 555-1234 because a call-manager is unavailable."));
    EXPECT_FALSE(ran(opener));

    // A handler, but a number that no telephone dials never reaches the tel: link.
    addTelHandler();
    MessageBox::clearShownMessages();
    output::Dial_Phone(QStringLiteral("212555abcd"));
    output::Dial_Phone(QStringLiteral("2125551234?body=x"));
    shown = MessageBox::shownMessages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, QStringLiteral("Unable to dial (212) 555-abcd because the phone number is invalid."));
    EXPECT_TRUE(shown[1].text.endsWith(QLatin1String(" because the phone number is invalid.")));
    EXPECT_FALSE(ran(opener));

    // An empty number does nothing at all.
    MessageBox::clearShownMessages();
    output::Dial_Phone(QString());
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST(TelephoneLayout, FillsFromTheRight)
{
    const struct {
        const char *number;
        const char *layout;
    } cases[] = {
        {"4126488300", "(412) 648-8300"},
        {"5551234", "(   ) 555-1234"},
        {"18005551234", "1(800) 555-1234"},
        {"", "(   )    -    "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(output::telephoneLayout(QString::fromLatin1(c.number)), QString::fromLatin1(c.layout)) << c.number;
}

TEST(CloseWindowByTitle, ClosesTheLauncherListeningUnderItsTitleAndIsSilentWithoutOne)
{
    const QString title = QStringLiteral("Varsitex Football Readyrun");
    MessageBox::clearShownMessages();
    output::Close_Window_By_Title(title); // no launcher running
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());

    platform::os::LocalChannelServer launcher(title);
    ASSERT_TRUE(launcher.listen());
    bool closed = false;
    QObject::connect(&launcher, &platform::os::LocalChannelServer::closeRequested, [&] { closed = true; });
    output::Close_Window_By_Title(title);
    ASSERT_TRUE(test::waitUntil([&] { return closed; }));
}
