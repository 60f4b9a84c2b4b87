// The options dialog's frame: tabs and buttons, the load routine, Apply and every way out.
#include "mainwindow/frmOptions.h"

#include "core/Conferences.h"
#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/LauncherEntry.h"
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "mainwindow/WindowPieces.h"
#include "mainwindow/frmMain.h"
#include "output/OutsidePrograms.h"
#include "output/SafeLinks.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedLayout>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace vtx::mainwindow {

namespace c = vtx::core;
using platform::MessageBox;
using platform::MousePointer;
using platform::setMousePointer;

// Builds the controls and their connections but loads no settings; Form_Load does that. Until
// Form_Load sets m_Ready to 1, the handlers that test it play no sound and leave Apply disabled.
frmOptions::frmOptions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    tabOptions = new QTabBar;
    tabOptions->setObjectName(QStringLiteral("tabOptions"));
    // Captions, keys, picSettings and the build calls below share one order, because the tab index
    // is used directly as the page index. The doubled "&&" shows as a single "&"; a lone one would
    // mark a shortcut letter.
    const char *captions[] = {"General",        "Display", "Language && Sound",       "Custom Conference",
                              "Communications", "Add-In",  "Historic Datafile Update"};
    const char *keys[] = {"general", "display", "sound", "customconference", "communications", "addin", "update"};
    for (int i = 0; i < 7; ++i) {
        const int index = tabOptions->addTab(QString::fromLatin1(captions[i]));
        tabOptions->setTabData(index, QLatin1String(keys[i]));
    }
    tabOptions->setUsesScrollButtons(false);
    tabOptions->setExpanding(false);
    layout->addWidget(tabOptions);

    auto *pages = new QWidget;
    m_pages = new QStackedLayout(pages);
    m_pages->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        picSettings[i] = new QWidget;
        picSettings[i]->setObjectName(QStringLiteral("picSettings%1").arg(i));
        // Without tracking, a widget reports mouse moves only while a button is held. eventFilter
        // needs the plain moves to take back the link's hover colour and the hand cursor once the
        // mouse is elsewhere.
        picSettings[i]->setMouseTracking(true);
        picSettings[i]->installEventFilter(this);
        m_pages->addWidget(picSettings[i]);
    }
    buildGeneral(picSettings[0]);
    buildDisplay(picSettings[1]);
    buildSound(picSettings[2]);
    buildCustom(picSettings[3]);
    buildCommunications(picSettings[4]);
    buildAddIn(picSettings[5]);
    buildUpdate(picSettings[6]);
    // The starting state of the rule tabOptions_Click keeps: the current page is enabled and the
    // other six are disabled.
    for (int i = 1; i < 7; ++i)
        picSettings[i]->setEnabled(false);
    // Frames cover parts of their page and receive the mouse moves there, so they need tracking
    // and the filter themselves. Array entries without a frame are skipped.
    for (QGroupBox *frame : fra3D) {
        if (frame) {
            frame->setMouseTracking(true);
            frame->installEventFilter(this);
        }
    }
    layout->addWidget(pages, 1);

    auto *picButtonContainer = new QWidget;
    picButtonContainer->setObjectName(QStringLiteral("picButtonContainer"));
    auto *buttons = new QHBoxLayout(picButtonContainer);
    buttons->addStretch();
    const char *buttonCaptions[] = {"OK", "Cancel", "Apply"};
    const char *buttonTips[] = {"Apply Changes and Close Window", "Discard Unapplied Changes and Close Window",
                                "Apply Changes"};
    for (int i = 0; i < 3; ++i) {
        cmdDlgButton[i] = new QPushButton(QLatin1String(buttonCaptions[i]));
        cmdDlgButton[i]->setObjectName(QStringLiteral("cmdDlgButton%1").arg(i));
        cmdDlgButton[i]->setToolTip(QLatin1String(buttonTips[i]));
        // Otherwise a focused button would become the dialog's default, and Enter would press it
        // instead of OK.
        cmdDlgButton[i]->setAutoDefault(false);
        buttons->addWidget(cmdDlgButton[i]);
        platform::connectHandler(cmdDlgButton[i], &QPushButton::clicked, this, [this, i] { cmdDlgButton_Click(i); });
    }
    cmdDlgButton[0]->setDefault(true);
    // Apply stays off until Enable_Apply_Button is called after loading.
    cmdDlgButton[2]->setEnabled(false);
    layout->addWidget(picButtonContainer);

    timTZ = new QTimer(this);
    timTZ->setInterval(500);
    platform::connectHandler(timTZ, &QTimer::timeout, this, &frmOptions::timTZ_Timer);
    // Connected after the tabs were added on purpose: adding the first tab already emits
    // currentChanged, and tabOptions_Click would then reach for pages that do not exist yet.
    platform::connectHandler(tabOptions, &QTabBar::currentChanged, this, &frmOptions::tabOptions_Click);
    // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs from any control.
    platform::connectHandler(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
                             [this] { c::Select_Next_Tab(tabOptions); });
    // Shift+Tab arrives as Backtab on some desktops and as Tab with Shift on others.
    for (auto key : {Qt::Key_Tab, Qt::Key_Backtab})
        platform::connectHandler(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), this), &QShortcut::activated,
                                 this, [this] { c::Select_Previous_Tab(tabOptions); });

    wireGeneralDisplay();
    wireSoundCustom();
    wireCommAddIn();
}

frmOptions::~frmOptions() = default;

// Gives null when the main window is not a frmMain, so the result must be tested before use.
frmMain *frmOptions::mainForm() const
{
    return dynamic_cast<frmMain *>(&c::mainWindow());
}

void frmOptions::showEvent(QShowEvent *event)
{
    // Opened without an owner window, it would stand wherever the desktop puts it: over the main window's
    // centre instead, as the dialog of that window.
    if (!event->spontaneous()) {
        // Spontaneous show events come from the window system, for instance when a minimised
        // window is restored; the position is left alone then, so a dialog the user has moved does
        // not jump back.
        if (frmMain *main = mainForm(); main && main->isVisible()) {
            QRect frame = frameGeometry();
            frame.moveCenter(main->frameGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

// Silent until loading is finished, so filling the controls in Form_Load does not set off a burst
// of sounds.
void frmOptions::sound(int event)
{
    if (m_Ready == 1)
        c::Play_Sound(event);
}

// Change handlers also fire while Form_Load fills the controls; the test keeps those from counting
// as edits by the user.
void frmOptions::Enable_Apply_Button()
{
    if (m_Ready == 1)
        cmdDlgButton[2]->setEnabled(true);
}

// Settings stored before the first refusal stay stored; those after it are not tried.
// Apply_Options clears the flag at the start of each run, so a later Apply tries them all again.
void frmOptions::write(const QString &section, const QString &key, const QVariant &value)
{
    // A store that refused one setting is told once, not once for every setting after it.
    if (m_writeFailed)
        return;
    if (!c::Write_Setting(section, key, value))
        m_writeFailed = true;
}

void frmOptions::drawPageIcon(QLabel *box, int image)
{
    box->clear();
    box->setPixmap(c::mainImageLists().imlMisc32.picture(image));
}

// The text is shortened for display and ends in a space, so it cannot serve as a path. Code that
// needs the folder must read the "tag" property, which holds it in full.
void frmOptions::setFolderLabel(QLabel *label, const QString &folder)
{
    label->setText(c::Shorten_Path(folder) + QLatin1Char(' '));
    label->setProperty("tag", folder);
}

// Fills each page from the settings, then picks the tab, restores the position and sets m_Ready.
// That flag comes after the loading steps because it turns on the sounds and the Apply button.
void frmOptions::Form_Load()
{
    setMousePointer(MousePointer::Hourglass);
    // The colours must be read before the palette below uses g_LinkColor.
    c::Read_Link_Colors();
    {
        QPalette p = lblURL->palette();
        p.setColor(QPalette::WindowText, platform::colorFromValue(c::g_LinkColor));
        lblURL->setPalette(p);
    }
    m_StartupConferenceID = c::g_StartupConferenceID;
    m_StartupAtOpen = c::g_StartupConferenceID;
    QApplication::processEvents();
    c::Show_Status_Text(QStringLiteral("Loading ") + windowTitle() + QStringLiteral("..."));
    c::Show_Progress(10);
    setWindowIcon(c::Load_Res_Icon(212));
    c::Show_Progress(40);

    loadGeneralStartup();
    c::Show_Progress(50);
    loadCustomConference();
    c::Show_Progress(60);
    loadCommunications();
    loadAddIn();
    c::Show_Progress(70);
    loadUpdate();
    loadDisplay();
    loadSound();
    Load_Language_Options();
    loadFolders();
    loadHighlight();
    c::Show_Progress(90);

    // The first tab: the one left last time, with sticky tabs.
    if (isOne(setting("Options", "StickyTabs")) && c::g_OptionsTab >= 1 && c::g_OptionsTab <= 7)
        tabOptions->setCurrentIndex(c::g_OptionsTab - 1);
    // The tab bar starts at index 0, and selecting the index it already has emits no signal.
    // tabOptions_Click therefore does not run for the first tab, and its icon is drawn here. With
    // g_OptionsTab at 3, the index changes to 2 and the handler draws that page's icon itself.
    if (tabOptions->currentIndex() == 0)
        drawPageIcon(picFolderIcon, 11);

    c::Window_Position_Restore(this, false);
    m_Ready = 1;
    c::Show_Progress(100);
    setMousePointer(MousePointer::Default);
    c::Play_Sound(10);
}

void frmOptions::tabOptions_Click()
{
    if (m_Ready == 1)
        c::Play_Sound(3, -1);
    // One-based, like g_OptionsTab. A tab bar without a current tab reports -1, which gives 0 and
    // ends the handler.
    const int n = tabOptions->currentIndex() + 1;
    if (n < 1)
        return;
    // The clock timer is needed on this page alone. The test goes by caption, so a renamed tab
    // must be renamed here too.
    if (tabOptions->tabText(n - 1) == QLatin1String("Display"))
        timTZ->start();
    else
        timTZ->stop();
    c::Set_Hand_Cursor(this, 0);
    for (QWidget *page : picSettings)
        page->setEnabled(false);
    picSettings[n - 1]->setEnabled(true);
    m_pages->setCurrentIndex(n - 1);
    switch (n) {
    case 1:
        drawPageIcon(picFolderIcon, 11);
        break;
    case 2:
        drawPageIcon(picDateTimeIcon, 12);
        // Called once directly so the page is current at once instead of after the first 500 ms
        // interval.
        timTZ_Timer();
        break;
    case 3:
        drawPageIcon(picSoundIcon, 10);
        break;
    case 5:
        drawPageIcon(picInternetIcon, 4);
        drawPageIcon(picTAPIIcon, 6);
        drawPageIcon(picMAPIIcon, 5);
        break;
    default:
        break;
    }
    if (m_Ready == 1)
        c::Play_Sound(4);
}

// The index follows the order in the constructor: 0 is OK, 1 is Cancel, 2 is Apply. OK and Cancel
// both end in done, which does the shared closing work.
void frmOptions::cmdDlgButton_Click(int index)
{
    c::Play_Sound(9);
    switch (index) {
    case 0:
        // A setting that could not be stored keeps the dialog open with the user's entries.
        if (Apply_Options())
            accept();
        break;
    case 1:
        hide();
        // Put back before reject, because done may still run Apply_Options when the time zone was
        // edited, and that must see the restored value.
        c::g_ConferencesCollapsed = m_CollapsedAtOpen;
        // The current conference stays as it is: the tree and the list show it both.
        reject();
        break;
    case 2:
        Apply_Options();
        break;
    default:
        break;
    }
}

// Stores the options and refreshes the main window. The result is false exactly when write met a
// refused setting; database errors caught here do not change it.
bool frmOptions::Apply_Options()
{
    setMousePointer(MousePointer::Hourglass);
    // Both flags describe a single run. Left over from an earlier one, a failure would make write
    // skip every setting, and an exit request would end the program.
    m_writeFailed = false;
    m_exitAfterApply = false;
    frmMain *main = mainForm();

    Save_Language_Options();

    // Custom conference and its names.
    try {
        // The names are stored only if the conference itself was saved. The name goes in as the
        // current one, and with the first list entry selected also as the user-defined one.
        if (Save_Custom_Conference()) {
            write(QStringLiteral("Conferences"), QStringLiteral("CurrentCustomConferenceName"),
                  txtCustomConferencesName->text());
            if (cboCustomConferences->currentIndex() == 0)
                write(QStringLiteral("Conferences"), QStringLiteral("UserDefinedCustomConferenceName"),
                      txtCustomConferencesName->text());
        }
    } catch (const platform::db::DbError &) {
    }

    applyGeneralDisplay();
    // The program ends only if no setting was refused; otherwise the dialog goes on with the
    // user's entries intact.
    if (m_exitAfterApply && !m_writeFailed) {
        setMousePointer(MousePointer::Default);
        c::Exit_Program();
    }

    // The refill rebuilds the tray icon when it is wanted.
    try {
        c::mainWindow().Fill_Records(0);
    } catch (const platform::db::DbError &) {
    }
    Q_UNUSED(main);

    // After a failed run Apply stays enabled, so the user can try again without editing something
    // first.
    cmdDlgButton[2]->setEnabled(m_writeFailed);
    setMousePointer(MousePointer::Default);
    return !m_writeFailed;
}

// Accept, reject and the title bar's close button all arrive here. m_closing lets the closing work
// run once, even if done is entered again in the meantime.
void frmOptions::done(int result)
{
    if (!m_closing) {
        m_closing = true;
        hide();
        setMousePointer(MousePointer::Hourglass);
        // Saved one-based for the next Form_Load: index 3 is kept as 4 and becomes index 3 again
        // there.
        c::g_OptionsTab = tabOptions->currentIndex() + 1;
        c::Window_Position_Save(this);
        c::Set_Hand_Cursor(this, 0);
        timTZ->stop();
        // Times follow a time zone changed from here even after Cancel.
        if (m_TimeZoneEdited == -1)
            Apply_Options();
        c::Play_Sound(11);
        setMousePointer(MousePointer::Default);
    }
    QDialog::done(result);
}

void frmOptions::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sees events before the watched widgets do. Returning true swallows an event; false lets the
// widget handle it. The order of the tests matters, since the three text boxes leave before the
// hover code is reached.
bool frmOptions::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (event->type() == QEvent::Show && watched->property("dropDown").toBool()) {
            sound(12);
            return false;
        }
        // A double-click on a label or on the colour box does the work of the button that belongs
        // to it.
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (watched == lblDataPath)
                cmdGetPath_Click(0);
            else if (watched == lblImportPath)
                cmdGetPath_Click(1);
            else if (watched == lblExportPath)
                cmdGetPath_Click(2);
            else if (watched == picHighlightColor)
                cmdProxy_Click();
            else if (watched == lblMyTimeZone)
                cmdEditMyTimeZone_Click();
            else if (watched == lblAddInProgram)
                cmdGetAddIn_Click();
            else
                return QDialog::eventFilter(watched, event);
            return true;
        }
        if (watched == txtTooltip || watched == txtParams || watched == txtCustomConferencesName) {
            if (event->type() == QEvent::FocusIn) {
                auto *box = static_cast<QLineEdit *>(watched);
                // Delayed to the next pass of the event loop, because the mouse press that gives
                // the focus also places the cursor and would undo the selection. With the box as
                // context, the call is dropped if the box is destroyed first.
                QTimer::singleShot(0, box, [box] { c::Select_All_Text(box); });
            } else if (event->type() == QEvent::KeyPress) {
                // Typing clicks, except for the keys that move or only shift.
                static const int quiet[] = {Qt::Key_Shift,  Qt::Key_Control,  Qt::Key_Left,   Qt::Key_Up,
                                            Qt::Key_Right,  Qt::Key_Down,     Qt::Key_End,    Qt::Key_Home,
                                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Escape};
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (std::find(std::begin(quiet), std::end(quiet), key) == std::end(quiet))
                    sound(7);
            }
            return QDialog::eventFilter(watched, event);
        }
        // A move over any other watched widget resets the link, so no separate leave event is
        // handled.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            QPalette p = lblURL->palette();
            if (watched == lblURL) {
                c::Set_Hand_Cursor(this, -1);
                p.setColor(QPalette::WindowText, platform::colorFromValue(c::g_LinkHoverColor));
            } else {
                c::Set_Hand_Cursor(this, 0);
                p.setColor(QPalette::WindowText, platform::colorFromValue(c::g_LinkColor));
            }
            lblURL->setPalette(p);
        } else if (event->type() == QEvent::KeyPress && watched == txtMinutes) {
            // Digits and backspace only; the arrow keys count the minutes up and down.
            auto *key = static_cast<QKeyEvent *>(event);
            // Empty text counts as 0, so Up gives 1 and Down does nothing. The arrows stay within
            // 1 to 99: Up turns 98 into 99 and then stops, Down stops at 1.
            const int minutes = txtMinutes->text().toInt();
            m_ArrowKey = 0;
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                // Set before setText, because the box's textChanged signal is emitted from inside
                // that call. Each further key press starts by clearing it.
                m_ArrowKey = -1;
                if (key->key() == Qt::Key_Up && minutes < 99)
                    txtMinutes->setText(QString::number(minutes + 1));
                else if (key->key() == Qt::Key_Down && minutes > 1)
                    txtMinutes->setText(QString::number(minutes - 1));
                c::Select_All_Text(txtMinutes);
                return true;
            }
            const QString text = key->text();
            if (key->key() == Qt::Key_Backspace || (text.size() == 1 && text[0].isDigit())) {
                sound(7);
                return false;
            }
            // "5" has already passed above; "a" is printable and is refused with a beep. Keys
            // without printable text, such as Tab, go on to the normal handling.
            if (!text.isEmpty() && text[0].isPrint()) {
                QApplication::beep();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn && watched == txtMinutes) {
            QTimer::singleShot(0, txtMinutes, [this] { c::Select_All_Text(txtMinutes); });
        } else if (event->type() == QEvent::MouseButtonRelease && watched == lblURL) {
            QString address = lblURL->text().trimmed();
            // The label's text is joined to the scheme before the browser gets it.
            address = output::joinLink(QStringLiteral("http://"), address);
            output::Launch_Browser(address);
            return true;
        }
        return QDialog::eventFilter(watched, event);
    });
}

} // namespace vtx::mainwindow
