// Pictures of real windows on the offscreen screen, saved as bitmap files and read back, and the
// wallpaper questions answered through the message-box routine.
#include "core/Settings.h"
#include "core/globals.h"
#include "output/Capture.h"
#include "platform/os/Process.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace vtx::output;
using vtx::platform::MessageBox;
using vtx::test::ScopedEnv;

namespace {

// Builds small windows of plain coloured boxes at known places, captures them, and checks sizes
// and single pixels of the result. The Capture tests call the picture routines directly. The
// Wallpaper tests run the whole conversation instead: answers are queued for the message boxes,
// Capture_Wallpaper or Clear_Wallpaper runs, and the log of shown boxes, the saved file and the
// desktop's settings are compared with what was expected. The answer queue, the box log, the
// settings folder and the wallpaper file are shared by the whole process, so the fixture resets
// them around each test.
QWidget *colouredBox(QWidget *parent, const QColor &colour, const QRect &geometry, const QString &name = {})
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    // Without this a child widget lets its parent show through, and the palette colour set below
    // would never be painted.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setGeometry(geometry);
    return w;
}

// A list window: white, with a blue "list" at the right and a green grid partly covered by a red box.
class ListWindow {
public:
    ListWindow()
    {
        m_window.setObjectName(QStringLiteral("frmStandings"));
        // The fixed size makes the pixel positions and picture sizes in the tests exact.
        m_window.setFixedSize(200, 120);
        // Later siblings are stacked on top of earlier ones, so this white backing has to be made
        // first.
        colouredBox(&m_window, Qt::white, m_window.rect());
        list = colouredBox(&m_window, Qt::blue, QRect(120, 10, 60, 50), QStringLiteral("lsvMain"));
        grid = colouredBox(&m_window, Qt::green, QRect(10, 10, 80, 80), QStringLiteral("vsfMain"));
        // Covers the top left quarter of the grid, from 10 to 49 both ways in window coordinates.
        colouredBox(&m_window, Qt::red, QRect(10, 10, 40, 40)); // on top of the grid
        m_window.show();
        m_window.activateWindow();
        // activateWindow only asks for activation; the window becomes active later, through the
        // event loop.
        vtx::test::waitUntil([&] { return QApplication::activeWindow() == &m_window; });
    }
    QWidget *window() { return &m_window; }
    QWidget *list = nullptr;
    QWidget *grid = nullptr;

private:
    QWidget m_window;
};

// Reads a saved picture back and checks that it really is a bitmap. The check is an EXPECT because
// gtest's ASSERT macros cannot be used in a function that returns a value.
QImage readBitmap(const QString &path)
{
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("bmp")) << path.toStdString();
    return reader.read();
}

TEST(Capture, WholeWindowAndSingleControlsAreSavedAsBitmaps)
{
    QTemporaryDir dir;
    ListWindow w;

    const QString whole = dir.filePath(QStringLiteral("whole.bmp"));
    // With -1 the whole window is taken and no control is needed; with 0, as further down, the
    // picture is of the control passed next.
    ASSERT_TRUE(Save_Capture(w.window(), whole, -1, nullptr, 0));
    const QImage all = readBitmap(whole);
    EXPECT_EQ(all.size(), QSize(200, 120));
    // This point lies right of the list and below it, where only the white backing shows. The next
    // one, (150, 30), is inside the list, which spans 120 to 179 across and 10 to 59 down.
    EXPECT_EQ(QColor(all.pixel(195, 115)), QColor(Qt::white));
    EXPECT_EQ(QColor(all.pixel(150, 30)), QColor(Qt::blue));

    const QString listOnly = dir.filePath(QStringLiteral("list.bmp"));
    ASSERT_TRUE(Save_Capture(w.window(), listOnly, 0, w.list, 0));
    const QImage list = readBitmap(listOnly);
    EXPECT_EQ(list.size(), QSize(60, 50));
    // Opposite corners are tested because a cut that was off by one pixel would bring in the white
    // around the list.
    EXPECT_EQ(QColor(list.pixel(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(QColor(list.pixel(59, 49)), QColor(Qt::blue));

    // The grid gives its own picture: where the red box covers it on screen, it is still green.
    const QImage grid = Capture_Control(w.window(), w.grid, 0);
    EXPECT_EQ(grid.size(), QSize(80, 80));
    // Point (5, 5) of the grid is (15, 15) in the window, well under the red box, so a picture cut
    // from the screen would be red here.
    EXPECT_EQ(QColor(grid.pixel(5, 5)), QColor(Qt::green));
}

TEST(Capture, PaletteOnlyWhenAskedFor)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_EQ(Create_Bitmap_Picture(picture).format(), QImage::Format_RGB32);

    // Pure red is an entry of this palette, so the conversion can keep it exactly and the pixel
    // check below needs no tolerance.
    const QList<QRgb> palette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(255, 255, 255)};
    const QImage indexed = Create_Bitmap_Picture(picture, palette);
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    // The table must match in order as well as content, because the pixels of an indexed picture
    // are positions in it.
    EXPECT_EQ(indexed.colorTable(), palette);
    EXPECT_EQ(QColor(indexed.pixel(2, 2)), QColor(Qt::red));
}

// Gives each wallpaper test its own settings folder, an empty box log and no wallpaper file left
// from before, with message boxes that answer themselves.
class Wallpaper : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before a test reads or writes a setting, so that the alert lands in the
        // temporary folder and not in a store shared with other tests.
        vtx::platform::Registry::setStoreFolder(m_store.path());
        vtx::core::g_CrLf2 = QStringLiteral("\r\n\r\n");
        MessageBox::setUnattended(true);
        MessageBox::clearShownMessages();
        // Several tests take the existence of this file as proof that a picture was saved, so an
        // old one would mislead them.
        QFile::remove(wallpaperFile());
    }
    void TearDown() override
    {
        // Unused answers would otherwise be given to the first box of the next test.
        MessageBox::setNextAnswers({});
        QFile::remove(wallpaperFile());
        // The temporary folder is deleted with the fixture, so the store is turned away from it
        // first.
        vtx::platform::Registry::setStoreFolder(QString());
    }
    static QList<MessageBox::Shown> boxes() { return MessageBox::shownMessages(); }
    static QString newWallpaperAlert()
    {
        return vtx::core::Read_Setting(QStringLiteral("Alerts"), QStringLiteral("NewWallpaper"));
    }
    // A desktop whose wallpaper setting we can change, in the test's own settings file (the test main's backend).
    static bool haveDesktopSetting()
    {
        // The result is tested before it is dereferenced, since the tool may be absent or may not
        // know the schema.
        const auto keys = vtx::platform::os::runForOutput(
            QStringLiteral("gsettings"), {QStringLiteral("list-keys"), QStringLiteral("org.gnome.desktop.background")});
        return keys && keys->contains(QLatin1String("picture-uri")) &&
               qgetenv("GSETTINGS_BACKEND") == QByteArray("keyfile");
    }

    // Whether the desktop's own settings store (dconf) is what the settings tool would use.
    static bool haveDesktopSettingsStore()
    {
        ScopedEnv backend("GSETTINGS_BACKEND", QString());
        // Makes GLib print its debug messages, among them the name of the settings backend it
        // picked, which is searched for below.
        ScopedEnv debug("G_MESSAGES_DEBUG", QStringLiteral("all"));
        QProcess tool;
        tool.start(QStringLiteral("gsettings"), {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                                                 QStringLiteral("picture-options")});
        // A tool that does not end within five seconds counts as no store, so the case that needs
        // it is left out.
        return tool.waitForFinished(5000) && tool.readAllStandardError().contains("DConfSettingsBackend");
    }

    QTemporaryDir m_store;
};

TEST_F(Wallpaper, CancelChangesNothing)
{
    ListWindow w;
    // Starts from a known value, so that the check after Cancel can show it was left alone.
    vtx::core::Write_Setting(QStringLiteral("Alerts"), QStringLiteral("NewWallpaper"), QStringLiteral("1"));
    MessageBox::setNextAnswers({MessageBox::Cancel});
    Capture_Wallpaper(w.list, 0, -1);
    // A single box means that Cancel ended the matter at the question, with no report after it.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first().buttons, MessageBox::OkCancel);
    EXPECT_TRUE(boxes().first().text.startsWith(QLatin1String("Capture current screen as your desktop wallpaper?")));
    EXPECT_FALSE(QFileInfo::exists(wallpaperFile()));
    EXPECT_EQ(newWallpaperAlert(), QStringLiteral("1"));

    // Unanswered, the question gives its default button: Cancel.
    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({});
    Capture_Wallpaper(w.list, 0, -1);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(wallpaperFile()));
}

TEST_F(Wallpaper, DesktopWithoutASettingIsToldPlainlyAndThePictureIsKept)
{
    ScopedEnv desktop("XDG_CURRENT_DESKTOP", QString());
    ListWindow w;
    // One answer for two boxes: it goes to the question, and the report that follows falls back on
    // its default button.
    MessageBox::setNextAnswers({MessageBox::OkButton});
    Capture_Wallpaper(w.list, 0, -1);

    const QImage saved = readBitmap(wallpaperFile());
    // With 0 as the second argument the picture is of the list alone, 60 by 50, not of its 200 by
    // 120 window.
    EXPECT_EQ(saved.size(), w.list->size());
    EXPECT_TRUE(wallpaperFile().startsWith(qEnvironmentVariable("XDG_DATA_HOME")))
        << "the picture goes to the user's own data folder";
    // The question and then the report. The file was read just above, which shows that the picture
    // is kept even when the desktop cannot be set.
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_EQ(boxes().last().icon, MessageBox::Exclamation);
    EXPECT_TRUE(
        boxes().last().text.startsWith(QLatin1String("Your screen could not be set as your desktop wallpaper.")));
    EXPECT_FALSE(boxes().last().text.contains(QLatin1String("has been set")));

    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({MessageBox::OkButton});
    Clear_Wallpaper();
    ASSERT_EQ(boxes().size(), 2);
    // The text up to the first carriage return has to be exactly this sentence; what follows it is
    // not checked.
    EXPECT_EQ(boxes().last().text.section(QLatin1Char('\r'), 0, 0),
              QStringLiteral("Your desktop wallpaper could not be cleared."));
}

TEST_F(Wallpaper, ADesktopWhoseSettingsServiceKeepsNothingIsToldWhereThePictureIs)
{
    const auto keys = vtx::platform::os::runForOutput(
        QStringLiteral("gsettings"), {QStringLiteral("list-keys"), QStringLiteral("org.gnome.desktop.background")});
    if (!keys || !keys->contains(QLatin1String("picture-uri")))
        GTEST_SKIP() << "no GSettings wallpaper schema on this machine";
    // The tool takes the value and ends well, yet nothing keeps it: the desktop's settings service not
    // running (where the desktop's settings store is installed), or a store that forgets at once.
    struct Case {
        const char *name;
        // Null stands for no backend named by the test, which leaves the choice to the settings
        // library.
        const char *backend;
    };
    // GSettings' memory backend lives inside one process, so a value set by one run of the tool is
    // gone when the next run asks for it.
    std::vector<Case> cases = {{"store in memory only", "memory"}};
    // Without the desktop's own store there is no settings service to be missing, so this case
    // would prove nothing.
    if (haveDesktopSettingsStore())
        cases.push_back({"settings service not running", nullptr});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The scoped variables end with each turn of the loop, so the next case starts from the
        // surroundings this one found.
        ScopedEnv desktop("XDG_CURRENT_DESKTOP", QStringLiteral("GNOME"));
        ScopedEnv backend("GSETTINGS_BACKEND", c.backend ? QString::fromLatin1(c.backend) : QString());
        // No bus can be reached at this path. The display variables are blanked too, so that a bus
        // cannot be found or started through the screen instead.
        ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=/nonexistent/bus"));
        ScopedEnv display("DISPLAY", QString());
        ScopedEnv wayland("WAYLAND_DISPLAY", QString());
        MessageBox::clearShownMessages();
        QFile::remove(wallpaperFile());
        ListWindow w;
        MessageBox::setNextAnswers({MessageBox::OkButton});
        Capture_Wallpaper(w.list, 0, -1);
        ASSERT_EQ(boxes().size(), 2);
        EXPECT_TRUE(
            boxes().last().text.startsWith(QLatin1String("Your screen could not be set as your desktop wallpaper.")))
            << boxes().last().text.toStdString();
        // A failed attempt must still name the full path, as the picture has been saved by then.
        EXPECT_TRUE(boxes().last().text.contains(QLatin1String("saved as ") + wallpaperFile()))
            << boxes().last().text.toStdString();
    }
}

// Xfce keeps a backdrop for each monitor and workspace in its settings channel (xfconf): the real settings
// tool and service, on a message bus of the test's own, read back what the program set. Every backdrop the
// desktop has shows the picture centred; a desktop that has shown none gets one for its screen; Clear leaves
// every backdrop without a picture; and a desktop whose settings service does not answer is told so.
TEST_F(Wallpaper, OnXfceEveryBackdropShowsThePictureCentred)
{
    const char *const marker = "VTX_TEST_XFCONF_BUS";
    // The test runs twice. The first pass has no marker, so it starts this same test again inside
    // a private message bus with the marker set, and returns. The second pass sees the marker and
    // goes on to the real checks; without the marker it would start itself over and over.
    if (qEnvironmentVariableIsEmpty(marker)) {
        const QString busRun = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (vtx::platform::os::findProgram(QStringLiteral("xfconf-query")).isEmpty() || busRun.isEmpty())
            GTEST_SKIP() << "xfconf-query (xfconf) or dbus-run-session (dbus-daemon) is not installed";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(marker), QStringLiteral("1"));
        // The "--" ends the options of dbus-run-session itself; what comes after it is the command
        // to run on the new bus.
        vtx::test::runThisTestAgain(environment, busRun, {QStringLiteral("--")});
        return;
    }
    // Runs the real tool on the desktop's channel and returns its output. Trimming drops the
    // closing line break, so a value can be compared directly.
    const auto query = [](const QStringList &arguments) {
        QProcess tool;
        tool.start(QStringLiteral("xfconf-query"),
                   QStringList{QStringLiteral("-c"), QStringLiteral("xfce4-desktop")} + arguments);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    };
    const auto property = [&](const QString &name) { return query({QStringLiteral("-p"), name}); };
    // The tool lists one property on each line; skipping empty parts makes a channel without
    // properties an empty list.
    const auto properties = [&] { return query({QStringLiteral("-l")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts); };
    ScopedEnv desktop("XDG_CURRENT_DESKTOP", QStringLiteral("XFCE"));
    ListWindow w;
    vtx::core::Write_Setting(QStringLiteral("Alerts"), QStringLiteral("NewWallpaper"), QStringLiteral("1"));

    // A fresh desktop: one backdrop for the screen.
    MessageBox::setNextAnswers({MessageBox::OkButton, MessageBox::Yes});
    Capture_Wallpaper(w.list, 0, -1);
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_TRUE(boxes().last().text.startsWith(
        QLatin1String("An image of your current screen has been set as your desktop wallpaper.")))
        << boxes().last().text.toStdString();
    QStringList pictures;
    for (const QString &p : properties())
        if (p.endsWith(QLatin1String("/last-image")))
            pictures << p;
    // An ASSERT, because the next line takes the first element, which an empty list does not have.
    ASSERT_EQ(pictures.size(), QGuiApplication::screens().size()) << properties().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(property(pictures.first()), wallpaperFile());

    // The backdrops a running desktop keeps, two monitors on two workspaces, with a picture zoomed.
    const QStringList backdrops = {QStringLiteral("/backdrop/screen0/monitorVGA-1/workspace0"),
                                   QStringLiteral("/backdrop/screen0/monitorVGA-1/workspace1"),
                                   QStringLiteral("/backdrop/screen0/monitorHDMI-1/workspace0"),
                                   QStringLiteral("/backdrop/screen0/monitorHDMI-1/workspace1")};
    for (const QString &b : backdrops) {
        // Here -n creates the property when it does not exist yet, -t gives its type and -s its
        // value.
        query({QStringLiteral("-p"), b + QStringLiteral("/last-image"), QStringLiteral("-n"), QStringLiteral("-t"),
               QStringLiteral("string"), QStringLiteral("-s"), QStringLiteral("/usr/share/backgrounds/xfce/blue.jpg")});
        query({QStringLiteral("-p"), b + QStringLiteral("/image-style"), QStringLiteral("-n"), QStringLiteral("-t"),
               QStringLiteral("int"), QStringLiteral("-s"), QStringLiteral("5")});
    }
    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({MessageBox::OkButton, MessageBox::Yes});
    Capture_Wallpaper(w.list, 0, -1);
    ASSERT_EQ(boxes().size(), 2);
    // The reminder question comes only after success; a failure would end with an exclamation box,
    // as in the tests above.
    EXPECT_EQ(boxes().last().icon, MessageBox::Question) << boxes().last().text.toStdString();
    for (const QString &b : backdrops) {
        SCOPED_TRACE(b.toStdString());
        // Both properties must change on all four backdrops: the path from the stock picture to
        // the saved one, and the style from 5 to 1.
        EXPECT_EQ(property(b + QStringLiteral("/last-image")), wallpaperFile());
        EXPECT_EQ(property(b + QStringLiteral("/image-style")), QStringLiteral("1")) << "centred";
    }

    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({MessageBox::OkButton});
    Clear_Wallpaper();
    // One box is the question itself; a failure would add a second.
    EXPECT_EQ(boxes().size(), 1) << "cleared without complaint";
    // The style goes from 1 to 0, which is how the backdrop is told to show no picture.
    for (const QString &b : backdrops)
        EXPECT_EQ(property(b + QStringLiteral("/image-style")), QStringLiteral("0")) << b.toStdString();

    // Without the settings service nothing is kept, and the user is told where the picture is.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=/nonexistent/bus"));
    ScopedEnv display("DISPLAY", QString());
    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({MessageBox::OkButton});
    Capture_Wallpaper(w.list, 0, -1);
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_TRUE(
        boxes().last().text.startsWith(QLatin1String("Your screen could not be set as your desktop wallpaper.")))
        << boxes().last().text.toStdString();
    // This failure names its cause as well as the path, because the desktop is a known one and
    // only its service is silent.
    EXPECT_TRUE(boxes().last().text.contains(QLatin1String("settings service"))) << boxes().last().text.toStdString();
    EXPECT_TRUE(boxes().last().text.contains(QLatin1String("saved as ") + wallpaperFile()));
}

TEST_F(Wallpaper, ReminderFollowsTheAlertSettingOnADesktopThatTakesIt)
{
    if (!haveDesktopSetting())
        GTEST_SKIP() << "no GSettings wallpaper schema on this machine";
    ScopedEnv desktop("XDG_CURRENT_DESKTOP", QStringLiteral("GNOME"));
    ListWindow w;
    vtx::core::Write_Setting(QStringLiteral("Alerts"), QStringLiteral("NewWallpaper"), QStringLiteral("1"));

    // The No answers the reminder question and is stored as "0" in the alert setting.
    MessageBox::setNextAnswers({MessageBox::OkButton, MessageBox::No});
    Capture_Wallpaper(w.list, -1, 0);
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_TRUE(boxes().last().text.startsWith(
        QLatin1String("An image of your current screen has been set as your desktop wallpaper.")));
    EXPECT_EQ(boxes().last().buttons, MessageBox::YesNo);
    EXPECT_EQ(newWallpaperAlert(), QStringLiteral("0"));
    // With -1 as the second argument the whole window is saved, 200 by 120, although the list was
    // passed.
    EXPECT_EQ(readBitmap(wallpaperFile()).size(), w.window()->size());

    // No reminder any more.
    MessageBox::clearShownMessages();
    // One answer is enough now: with the alert at "0" the program ends after the first question,
    // even on success.
    MessageBox::setNextAnswers({MessageBox::OkButton});
    Capture_Wallpaper(w.list, -1, 0);
    EXPECT_EQ(boxes().size(), 1);

    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({MessageBox::OkButton});
    Clear_Wallpaper();
    EXPECT_EQ(boxes().size(), 1) << "cleared without complaint";
}

} // namespace
