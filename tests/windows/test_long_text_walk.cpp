// The program started once over datafiles in which every text cell of every row is long (hundreds of
// characters, each table's first row 10,000, words without blanks), on a 1024 x 768 screen, with the Tip of
// the Day on; then the main window with a row of its list chosen, every registered window and every Team
// Properties tab, a row chosen in each list and each drop-down changed once, and every message box and
// dialog they raise. Nothing is wider than the work area, no window lies outside it or changes size after a
// choice, and a text cut short shows its whole in a tool tip.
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
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <iostream>
#include <algorithm>
#include <map>
#include <set>

using namespace vtx;

// Named: the test programs build their files as one.
namespace long_text_walk {

// Texts some hundreds of characters long; each table's first row 10,000. The largest tables keep their
// latest rows only, so that the datafiles stay tens of megabytes.
constexpr int kTextLength = 300;
constexpr int kFirstRowLength = 10000;
constexpr int kMostRows = 2000;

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
    QStringList found = tooLarge(window) + test::cutWithoutWholeText(window);
    for (platform::ListView *list : window->findChildren<platform::ListView *>())
        if (list->isVisible())
            found << cutCellsWithoutTip(list);
    return found;
}

// The events a choice posts handled: a refill, a delayed layout, a resize.
void settle()
{
    for (int pass = 0; pass < 4; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class LongTextWalk : public test::StartupTest {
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
        for (const char *file : {"zezidudu.sdf", "vtxmain.sdf"}) {
            QString error;
            ASSERT_TRUE(tools::makeEveryTextLong(m_folder->dataPath() + QLatin1Char('/') + QLatin1String(file),
                                                 kTextLength, kFirstRowLength, kMostRows, &error))
                << file << ": " << qPrintable(error);
        }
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

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
    QTimer m_boxes;
    QStringList m_faults;
    std::set<QString> m_seenKnown;
    bool m_started = false;
};

TEST_F(LongTextWalk, NoWindowGrowsPastTheScreenAndEveryCutTextReadsWholeInItsToolTip)
{
    if (!test::onScreenOfSize(QSize(1024, 768)))
        return;
    ASSERT_TRUE(m_started);
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    settle();
    judge(main, QStringLiteral("frmMain"));
    chooseInEveryList(main, QStringLiteral("frmMain"));

    test::setProgramDay(test::wall(2007, 11, 10));
    QElapsedTimer time;
    std::pair<qint64, QString> slowest{0, QString()};
    for (const test::OpenedWindow &w : test::openedWindows()) {
        const QString what = w.window + (w.what.isEmpty() ? QString() : QLatin1String(", ") + w.what);
        w.setUp();
        main->activateWindow();
        time.start();
        std::unique_ptr<QWidget> window(core::createWindow(w.window));
        ASSERT_NE(window, nullptr) << qPrintable(w.window);
        window->show();
        settle();
        slowest = std::max(slowest, {time.elapsed(), what});
        judge(window.get(), what);
        chooseInEveryList(window.get(), what);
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

} // namespace long_text_walk
