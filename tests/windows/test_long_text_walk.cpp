// The program started once over datafiles in which every text cell of every row is long, on a 1024 x 768 screen,
// with the Tip of the Day on, in two kinds: words without blanks (hundreds of characters, each table's first row
// 10,000), and words with blanks in many scripts with "&", markup, tabs and line breaks among them (200 characters,
// every other row 50 and each table's first row 3,000), the latter once more under fonts whose Chinese and Japanese
// letters come from a fallback face with a taller line. Then the main window with a row of its list chosen and each
// of its menus popped up, every registered window and every Team Properties tab, each tab of a window and of a tab
// bar shown, a row chosen in each list and each drop-down changed once, and every message box and dialog they
// raise. Nothing is wider than the work area, no window lies outside it or changes size after a choice, no part is
// pushed out of its window, a list shows a row under a header of one line, a tree's or plain list's item takes one
// line; every label, button, menu entry and tool tip shows its text as text (never as markup or access keys), whole
// in its room or cut short with "..." and whole in a tool tip (a menu entry's in its status text), and a text box
// that does not scroll cuts its lines so too.
#include "core/GameTime.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ScreenMetrics.h"
#include "support/StartupFixture.h"
#include "tools/HostileRows.h"
#include "windows/EveryWindow.h"
#include "windows/FontSets.h"
#include "windows/LongTextChecks.h"
#include "windows/OpenedWindows.h"
#include "windows/WindowPlaces.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sqlite3.h>

using namespace vtx;

// Named: the test programs build their files as one.
namespace long_text_walk {

// The largest tables keep their latest rows only, so that the datafiles stay tens of megabytes.
constexpr int kMostRows = 2000;

// A kind of long text: words without blanks some hundreds of characters long, each table's first row 10,000;
// or words with blanks, in many scripts, with markup, ampersands, tabs and line breaks.
struct TextKind {
    const char *name;
    bool words;
    int length;
    int firstRowLength;
};
const TextKind kUnbrokenWords{"unbroken words", false, 300, 10000};
const TextKind kMixedWords{"words in many scripts", true, 200, 3000};

// A walk over one kind of text, under the machine's fonts or under a set of its own.
struct WalkRun {
    TextKind kind;
    const test::FontSet *fonts = nullptr;
};

// The teams' full names by id, as a datafile holds them.
std::map<int, QString> teamNames(const QString &path)
{
    std::map<int, QString> names;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ID, \"Varsitex Full Name\" FROM \"Team Lookup\"", -1, &st, nullptr) ==
            SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                names[sqlite3_column_int(st, 0)] =
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return names;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// A part inside a scroll area's view, which the user scrolls through.
bool scrolled(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p->parentWidget()) &&
            static_cast<const QAbstractScrollArea *>(p->parentWidget())->viewport() == p)
            return true;
    return false;
}

// A window outside the work area, or any of its shown parts wider than it.
QStringList tooLarge(const QWidget *window)
{
    QStringList found;
    const QRect area = *platform::workArea();
    const QRect frame = test::frameOrMargins(window);
    if (!area.contains(frame))
        found << test::outsideText(frame, area);
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && w->width() > area.width() && !scrolled(w))
            found << QStringLiteral("%1 is %2 pixels wide").arg(describe(w)).arg(w->width());
    return found;
}

// The shown cells of a list drawn cut short whose whole text the tool tip at the cell does not show.
QStringList cutCellsWithoutTip(platform::ListView *list)
{
    QStringList found;
    QAbstractItemModel *model = list->model();
    const int margin = platform::ListCellDelegate::textMargin(list);
    QHeaderView *header = list->header();
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        const int at = header->sectionViewportPosition(c);
        // A column a few pixels wide is kept out of sight by its window.
        if (header->isSectionHidden(c) || caption.isEmpty() || at < 0 || at >= header->viewport()->width() ||
            header->sectionSize(c) < 2 * header->fontMetrics().averageCharWidth() ||
            header->fontMetrics().horizontalAdvance(caption) <= header->sectionSize(c))
            continue;
        const QRect section(at, 0, header->sectionSize(c), header->height());
        const QString tip =
            test::toolTipShownFor(header->viewport(), section.intersected(header->viewport()->rect()).center());
        if (!tip.contains(caption))
            found << QStringLiteral("%1 caption %2 is cut short; its tool tip holds %3 of its %4 characters")
                         .arg(list->objectName())
                         .arg(c + 1)
                         .arg(tip.size())
                         .arg(caption.size());
    }
    for (int r = 0; r < std::min(model->rowCount(), 3); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (list->header()->isSectionHidden(c))
                continue;
            const QModelIndex i = model->index(r, c);
            const QString text = i.data(Qt::DisplayRole).toString();
            const QRect cell = list->visualRect(i);
            if (text.isEmpty() || !cell.isValid() || !list->viewport()->rect().intersects(cell))
                continue;
            QFont font = list->font();
            if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                font = f.value<QFont>().resolve(list->font());
            int room = cell.width() - 2 * margin;
            if (!i.data(Qt::DecorationRole).isNull())
                room -= list->iconSize().width() + margin;
            if (QFontMetrics(font).horizontalAdvance(text) <= room)
                continue;
            const QRect shown = cell.intersected(list->viewport()->rect());
            const QString tip = test::toolTipShownFor(list->viewport(), shown.center());
            if (!tip.contains(text))
                found << QStringLiteral("%1 row %2 column %3 (\"%4\") is cut short; its tool tip holds %5 of its %6 "
                                        "characters")
                             .arg(list->objectName())
                             .arg(r + 1)
                             .arg(c + 1)
                             .arg(list->columnHeaders().item(c + 1).text())
                             .arg(tip.size())
                             .arg(text.size());
        }
    }
    return found;
}

// Windows still growing past the screen, changing size or cutting a text without its whole in a tool tip over
// such datafiles, with the cause: reported, not failed, until mended. A window mended is named in the output.
const std::map<QString, const char *> kKnownFaults = {
};

// The window a judged part belongs to: "frmBowls, a row of lsvMain chosen" is frmBowls's.
QString windowOf(const QString &what)
{
    return what.section(QLatin1Char(','), 0, 0).section(QLatin1String(" ("), 0, 0);
}

// Everything the walk judges in a shown window.
QStringList faultsOf(QWidget *window)
{
    QStringList found = tooLarge(window) + test::cutWithoutWholeText(window) + test::textsNotShownAsText(window) +
                        test::ampersandFaults(window) + test::partsOutsideWindow(window) +
                        test::listsNotReadable(window) + test::tipsNotPlain(window) +
                        test::itemsNotOneLine(window) + test::textBoxesCutAtTheirEdge(window);
    for (platform::ListView *list : window->findChildren<platform::ListView *>())
        if (list->isVisible())
            found << cutCellsWithoutTip(list);
    // A title bar shows one line.
    if (window->windowTitle().contains(QRegularExpression(QStringLiteral("[\r\n\t]"))))
        found << QStringLiteral("its title holds a line break or a tab: \"%1\"").arg(window->windowTitle().left(40));
    return found;
}

// The events a choice posts handled: a refill, a delayed layout, a resize.
void settle()
{
    for (int pass = 0; pass < 4; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class LongTextWalk : public test::StartupTest, public ::testing::WithParamInterface<WalkRun> {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        if (!qEnvironmentVariableIsSet("VTX_TEST_SCREEN"))
            return;
        m_started = true;
        platform::applyProgramStyle();
        QApplication::setFont(platform::programFont());
        test::registerEveryWindow();
        m_folder = std::make_unique<test::ProgramFolder>();
        const QString teams = m_folder->dataPath() + QLatin1String("/zezidudu.sdf");
        const std::map<int, QString> sampleNames = teamNames(teams);
        for (const char *file : {"zezidudu.sdf", "vtxmain.sdf"}) {
            QString error;
            const QString path = m_folder->dataPath() + QLatin1Char('/') + QLatin1String(file);
            const TextKind &kind = GetParam().kind;
            ASSERT_TRUE(kind.words ? tools::makeEveryTextWordy(path, kind.length, kind.firstRowLength, kMostRows, &error)
                                   : tools::makeEveryTextLong(path, kind.length, kind.firstRowLength, kMostRows, &error))
                << file << ": " << qPrintable(error);
        }
        // A window opened for a team by its name is opened for the same team by its long name.
        for (const auto &[id, name] : teamNames(teams))
            if (sampleNames.count(id))
                m_longNames[sampleNames.at(id)] = name;
        const QDir built(test::builtProgramDir() + QLatin1String("/System"));
        for (const QString &picture : built.entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::copy(built.filePath(picture), m_folder->path() + QLatin1String("/System/") + picture);
        // Every box and dialog shown, judged, and closed as a user closes it.
        platform::MessageBox::setUnattended(false);
        platform::setModalHandler([this](QDialog *dialog) {
            dialog->show();
            settle();
            judge(dialog, QStringLiteral("the dialog ") + dialog->objectName());
            dialog->reject();
            return int(QDialog::Rejected);
        });
        m_boxes.setInterval(5);
        QObject::connect(&m_boxes, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    std::cout << "[ BOX      ] " << box->width() << " x " << box->height() << ": "
                              << qPrintable(box->text().left(60)) << std::endl;
                    judge(box, QStringLiteral("a message box (\"%1\")").arg(box->text().left(60)));
                    if (QAbstractButton *escape = box->escapeButton())
                        escape->click();
                    else
                        box->buttons().first()->click();
                }
        });
        m_boxes.start();
        core::Write_Setting(QStringLiteral("Options"), QStringLiteral("TipoftheDay"), 1);
        core::setCommandLine(QStringLiteral("/e"));
        core::Main();
    }
    void TearDown() override
    {
        if (m_started) {
            m_boxes.stop();
            platform::setModalHandler({});
            platform::MessageBox::setUnattended(true);
            test::closeProgram();
            core::setPresentMoment(QDateTime());
            QApplication::setFont(m_desktopFont);
        }
        StartupTest::TearDown();
        m_folder.reset();
    }

    void judge(QWidget *window, const QString &what)
    {
        const QStringList found = faultsOf(window);
        if (!found.isEmpty())
            report(what, what + QLatin1String(":\n  ") + found.join(QLatin1String("\n  ")));
    }

    void report(const QString &what, const QString &fault)
    {
        const auto known = kKnownFaults.find(windowOf(what));
        if (known == kKnownFaults.end()) {
            m_faults << fault;
        } else {
            m_seenKnown.insert(known->first);
            std::cout << "[ KNOWN    ] " << qPrintable(known->first) << " (" << known->second
                      << "): " << qPrintable(fault.left(400)) << std::endl;
        }
    }

    // A choice made in a shown window: the window keeps its size and is judged again.
    void afterChoice(QWidget *window, const QString &what, const std::function<void()> &choose)
    {
        const QSize before = window->size();
        std::map<const QWidget *, QSize> parts;
        for (const QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisible())
                parts[w] = w->size();
        choose();
        settle();
        if (window->size() != before) {
            // The shown parts whose size changed most, where the cause lies.
            std::vector<std::pair<int, QString>> changed;
            const QList<QWidget *> now = window->findChildren<QWidget *>();
            const std::set<const QWidget *> alive(now.begin(), now.end());
            for (const auto &[w, size] : parts) {
                if (!alive.count(w) || w->size() == size)
                    continue;
                changed.push_back({std::abs(w->width() - size.width()) + std::abs(w->height() - size.height()),
                                   QStringLiteral("%1 %2 x %3, then %4 x %5")
                                       .arg(describe(w))
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(w->width())
                                       .arg(w->height())});
            }
            std::sort(changed.begin(), changed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            QStringList most;
            for (size_t i = 0; i < std::min<size_t>(changed.size(), 8); ++i)
                most << changed[i].second;
            report(what, QStringLiteral("%1: %2 x %3 pixels, then %4 x %5 (%6)")
                             .arg(what)
                             .arg(before.width())
                             .arg(before.height())
                             .arg(window->width())
                             .arg(window->height())
                             .arg(most.join(QLatin1String("; "))));
        }
        judge(window, what);
    }

    // A row chosen in each shown list and each shown drop-down changed once, in turn.
    void chooseInEveryList(QWidget *window, const QString &what)
    {
        for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
            if (!list->isVisible() || list->listItems().count() == 0)
                continue;
            afterChoice(window, what + QLatin1String(", a row of ") + list->objectName() + QLatin1String(" chosen"),
                        [&] {
                            // As a click chooses it: the list in focus, what shows beside it while it has
                            // the focus shown.
                            QApplication::setActiveWindow(window);
                            list->setFocus();
                            const platform::ListItem item = list->listItems().item(1);
                            list->setSelectedItem(item);
                            emit list->itemClick(item);
                        });
        }
        for (QComboBox *combo : window->findChildren<QComboBox *>()) {
            QPointer<QComboBox> alive(combo);
            if (!alive || !combo->isVisible() || !combo->isEnabled() || combo->count() < 2)
                continue;
            afterChoice(window, what + QLatin1String(", ") + combo->objectName() + QLatin1String(" changed"),
                        [&] { combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count()); });
        }
    }

    // Each tab of the window's tab sets and tab bars shown in turn, and the first again.
    void showEveryTab(QWidget *window, const QString &what)
    {
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            for (int i = 0; i < tabs->count(); ++i)
                if (i != tabs->currentIndex() && tabs->isTabEnabled(i))
                    afterChoice(window, what + QStringLiteral(", its tab \"%1\" shown").arg(tabs->tabText(i)),
                                [&] { tabs->setCurrentIndex(i); });
            tabs->setCurrentIndex(0);
            settle();
        }
        // A tab bar of its own over pages the window turns.
        for (QTabBar *bar : window->findChildren<QTabBar *>()) {
            if (!bar->isVisible() || qobject_cast<QTabWidget *>(bar->parentWidget()))
                continue;
            for (int i = 0; i < bar->count(); ++i)
                if (i != bar->currentIndex() && bar->isTabEnabled(i))
                    afterChoice(window, what + QStringLiteral(", its tab \"%1\" shown").arg(bar->tabText(i)),
                                [&] { bar->setCurrentIndex(i); });
            bar->setCurrentIndex(0);
            settle();
        }
    }

    // Every menu of the main window popped up in turn (filled as it fills when the user opens it), its shown
    // entries judged, and each entry's status text shown as the pointer on the entry shows it.
    void popUpEveryMenu(QMainWindow *main)
    {
        QList<QMenu *> menus = main->findChildren<QMenu *>();
        for (QMenu *menu : std::as_const(menus)) {
            const QString what = QStringLiteral("frmMain, menu %1 (\"%2\")").arg(menu->objectName(), menu->title());
            menu->popup(QPoint(0, 0));
            settle();
            if (!menu->isVisible())
                continue;
            QStringList found = test::menuEntriesNotShownAsText(menu);
            for (QAction *entry : menu->actions()) {
                // Every datafile text is longer than an entry shows.
                if (entry->isVisible() && entry->text().endsWith(QChar(0x2026)))
                    m_menusWithDatafileEntries.insert(menu->objectName());
                if (!entry->isVisible() || entry->statusTip().isEmpty())
                    continue;
                entry->showStatusText(main->menuBar());
                for (QStatusBar *bar : main->findChildren<QStatusBar *>()) {
                    const QString message = bar->currentMessage();
                    if (bar->isVisible() && bar->fontMetrics().horizontalAdvance(message) > bar->width())
                        found << QStringLiteral("the status bar cuts the entry's status text \"%1\" without \"...\"")
                                     .arg(message.left(40));
                }
                found << faultsOfStatusBar(main);
                QStatusTipEvent gone{QString()};
                QApplication::sendEvent(main->menuBar(), &gone);
            }
            menu->hide();
            settle();
            if (!found.isEmpty())
                report(what, what + QLatin1String(":\n  ") + found.join(QLatin1String("\n  ")));
        }
    }

    static QStringList faultsOfStatusBar(QMainWindow *main)
    {
        QStringList found;
        for (QStatusBar *bar : main->findChildren<QStatusBar *>())
            if (bar->isVisible())
                found << test::cutWithoutWholeText(bar) + test::textsNotShownAsText(bar);
        return found;
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
    std::map<QString, QString> m_longNames; // a team's long name by its name in the sample
    QTimer m_boxes;
    QStringList m_faults;
    std::set<QString> m_seenKnown;
    std::set<QString> m_menusWithDatafileEntries;
    bool m_started = false;
};

TEST_P(LongTextWalk, NoWindowGrowsPastTheScreenAndEveryCutTextReadsWholeInItsToolTip)
{
    // A run under a set of fonts runs again with only those installed.
    QTemporaryDir fontFolder;
    QProcessEnvironment fonts;
    if (GetParam().fonts && !qEnvironmentVariableIsSet("VTX_TEST_SCREEN")) {
        ASSERT_TRUE(fontFolder.isValid());
        QString missing;
        const QString config = test::writeFontConfig(*GetParam().fonts, fontFolder.path(), &missing);
        if (config.isEmpty() && !missing.isEmpty())
            GTEST_SKIP() << "Not tried under the fonts " << GetParam().fonts->name << ": " << qPrintable(missing);
        ASSERT_FALSE(config.isEmpty()) << "no fontconfig file could be written";
        fonts.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    }
    if (!test::onScreenOfSize(QSize(1024, 768), 96, fonts))
        return;
    ASSERT_TRUE(m_started);
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    settle();
    judge(main, QStringLiteral("frmMain"));
    chooseInEveryList(main, QStringLiteral("frmMain"));
    ASSERT_NE(qobject_cast<QMainWindow *>(main), nullptr);
    popUpEveryMenu(qobject_cast<QMainWindow *>(main));
    // The menus of web links show the links the datafile lists for their kind and for the chosen team.
    for (const char *menu : {"mnuTeamWebLinks", "mnuPopupWebLinks", "mnuLocalMedia", "mnuWeatherWebLinksPopup"})
        EXPECT_TRUE(m_menusWithDatafileEntries.count(QLatin1String(menu)))
            << menu << " showed no entry from the datafile: the walk never judged one";

    test::setProgramDay(test::wall(2007, 11, 10));
    QElapsedTimer time;
    std::pair<qint64, QString> slowest{0, QString()};
    for (const test::OpenedWindow &w : test::openedWindows()) {
        const QString what = w.window + (w.what.isEmpty() ? QString() : QLatin1String(", ") + w.what);
        w.setUp();
        if (const auto longName = m_longNames.find(core::g_FilterTeamName); longName != m_longNames.end())
            core::g_FilterTeamName = longName->second;
        main->activateWindow();
        time.start();
        std::unique_ptr<QWidget> window(core::createWindow(w.window));
        ASSERT_NE(window, nullptr) << qPrintable(w.window);
        window->show();
        settle();
        slowest = std::max(slowest, {time.elapsed(), what});
        judge(window.get(), what);
        chooseInEveryList(window.get(), what);
        // Team Properties is opened on each of its tabs.
        if (w.window != QLatin1String("frmTeamProperties"))
            showEveryTab(window.get(), what);
        // Windows a choice opened close with it.
        for (QWidget *other : QApplication::topLevelWidgets())
            if (other != main && other != window.get() && other->isVisible() &&
                (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog))
                other->close();
    }
    std::cout << "[ SLOWEST  ] " << qPrintable(slowest.second) << ": " << slowest.first << " ms to show" << std::endl;
    for (const auto &[name, why] : kKnownFaults)
        if (!m_seenKnown.count(name))
            std::cout << "[ FITS     ] " << qPrintable(name)
                      << " holds over long texts: take it out of the known faults" << std::endl;
    EXPECT_TRUE(m_faults.isEmpty()) << qPrintable(m_faults.join(QLatin1Char('\n')));
}

std::string kindName(const ::testing::TestParamInfo<WalkRun> &info)
{
    return info.param.kind.words ? "MixedWords" : "UnbrokenWords";
}

INSTANTIATE_TEST_SUITE_P(UnbrokenWords, LongTextWalk, ::testing::Values(WalkRun{kUnbrokenWords}), kindName);
INSTANTIATE_TEST_SUITE_P(MixedWords, LongTextWalk, ::testing::Values(WalkRun{kMixedWords}), kindName);
// The Chinese and Japanese words drawn from a fallback face with a taller line, as on a desktop with
// Ghostscript's fonts.
INSTANTIATE_TEST_SUITE_P(CjkFallback, LongTextWalk, ::testing::Values(WalkRun{kMixedWords, &test::cjkFallbackFonts()}),
                         kindName);
// Noto Sans as the desktop's sans-serif, as GNOME's and KDE's desktops make it: its line is taller than the
// faces the windows were measured with.
INSTANTIATE_TEST_SUITE_P(Noto, LongTextWalk,
                         ::testing::Values(WalkRun{kUnbrokenWords, &test::notoFonts()},
                                           WalkRun{kMixedWords, &test::notoFonts()}),
                         kindName);

} // namespace long_text_walk
