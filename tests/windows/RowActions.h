#pragma once
// The walks over what a list's row actions act on: a row clicked, a header clicked, the row buttons and the
// window's push buttons clicked, the context menu, Ctrl+C, Enter and a double-click, each told by what the
// program opened, said or showed; the program started once for them all (SortKeepsChoiceTest).

#include "core/globals.h"
#include "frames/ListFrame.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/UrlCatcher.h"
#include "windows/RunningProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vtx::test {

// The texts of a row: its tag, its text and every cell.
inline QStringList rowTexts(const platform::ListItem &item)
{
    if (item.isNull())
        return {};
    QStringList cells{item.tag(), item.text()};
    for (int k = 1; k <= item.listSubItems().count(); ++k)
        cells << item.subItem(k);
    return cells;
}

// The texts of the chosen row.
inline QStringList chosenRow(platform::ListView *list)
{
    return rowTexts(list->selectedItem());
}

// What the window shows beside its lists: each shown label's text and each frame's enabled state.
inline QStringList shownDetails(QWidget *window)
{
    QStringList shown;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible())
            shown << label->objectName() + QLatin1Char('=') + label->text();
    for (QGroupBox *frame : window->findChildren<QGroupBox *>())
        if (frame->isVisible())
            shown << frame->title() + QLatin1String(frame->isEnabled() ? "=on" : "=off");
    return shown;
}

inline bool clickRow(platform::ListView *list, int row)
{
    QHeaderView *header = list->header();
    int column = -1;
    for (int c = 0; c < header->count() && column < 0; ++c)
        if (header->sectionSize(c) > 8)
            column = c;
    if (column < 0)
        return false;
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    const QRect rect = list->visualRect(index);
    if (!rect.isValid())
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    return !list->selectedItem().isNull();
}

inline void clickHeader(platform::ListView *list, int column)
{
    QHeaderView *header = list->header();
    list->scrollTo(list->model()->index(0, column), QAbstractItemView::EnsureVisible);
    // The middle of the part in view: a column wider than the list shows only its start.
    const int left = std::max(header->sectionViewportPosition(column), 0);
    const int right = std::min(header->sectionViewportPosition(column) + header->sectionSize(column), header->width());
    const int x = (left + right) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

inline bool rowInView(platform::ListView *list)
{
    const platform::ListItem item = list->selectedItem();
    QHeaderView *header = list->header();
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionSize(c) > 8) {
            const QRect rect = list->visualRect(list->model()->index(item.index() - 1, c));
            return rect.height() > 0 && rect.bottom() > 0 && rect.top() < list->viewport()->height();
        }
    return false;
}

// The same row: every cell alike but at most one, a place number the order itself gives.
inline bool sameRow(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    int differ = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        differ += a[i] != b[i] ? 1 : 0;
    return differ <= 1;
}

// What one list of shown details has that the other has not.
inline QString changed(const QStringList &before, const QStringList &after)
{
    QStringList lines;
    for (const QString &s : before)
        if (!after.contains(s))
            lines << QLatin1String("- ") + s;
    for (const QString &s : after)
        if (!before.contains(s))
            lines << QLatin1String("+ ") + s;
    return lines.join(QLatin1Char('\n'));
}

class SortKeepsChoiceTest : public RunningProgramTest {};

// What the program opened or said since the last take(): windows, with what they were opened for; messages;
// addresses and files shown.
class Outcomes {
public:
    Outcomes()
    {
        platform::setModalHandler([this](QDialog *dialog) {
            m_seen << QStringLiteral("opened %1 '%2' game %3/%4 '%5' team %6 bowl %7 filter '%8' pair '%9'")
                          .arg(dialog->objectName(), dialog->windowTitle())
                          .arg(core::g_MatchupTeamID)
                          .arg(core::g_MatchupOpponentID)
                          .arg(core::g_MatchupGameDate)
                          .arg(core::g_PropertiesTeamID)
                          .arg(core::g_SelectedBowlID)
                          .arg(core::g_FilterTeamName, core::g_HistoricMatchupPair);
            m_seen.last() +=
                QStringLiteral(" current %1 records %2").arg(core::g_CurrentTeamID).arg(core::g_VsConferencesTeamID);
            if (auto *files = qobject_cast<QFileDialog *>(dialog))
                m_seen.last() += QLatin1String(" file ") + files->selectedFiles().join(QLatin1Char(','));
            return int(QDialog::Rejected);
        });
        platform::MessageBox::clearShownMessages();
    }
    ~Outcomes() { platform::closeModalsAtOnce(); }
    QString take()
    {
        QStringList all = m_seen;
        for (const auto &message : platform::MessageBox::shownMessages())
            all << QLatin1String("said ") + message.text;
        for (const QString &url : std::as_const(m_urls.opened))
            all << QLatin1String("showed ") + url;
        m_seen.clear();
        m_urls.opened.clear();
        platform::MessageBox::clearShownMessages();
        return all.isEmpty() ? QStringLiteral("nothing") : all.join(QLatin1String("; "));
    }

private:
    QStringList m_seen;
    UrlCatcher m_urls{{QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")}};
};

// Buttons that act on no row: the output ones and the whole schedule's calendar.
inline bool rowButton(const QString &key)
{
    static const QStringList others = {"export",     "copy", "print",    "printpreview", "wallpaper",
                                       "vcalendars", "odds", "injuries", "grid",         "nfl"};
    return !key.isEmpty() && !others.contains(key);
}

inline QRect rowRect(platform::ListView *list, const platform::ListItem &item)
{
    QHeaderView *header = list->header();
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionSize(c) > 8 && !header->isSectionHidden(c)) {
            const QModelIndex index = list->model()->index(item.index() - 1, c);
            list->scrollTo(index);
            return list->visualRect(index);
        }
    return {};
}

// The window's push button of that caption; null when it has none.
inline QPushButton *pushButton(QWidget *window, const QString &caption)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

// The row buttons as they stand (those of `keys` where given) and the window's push buttons of `buttons`,
// then each enabled one's outcome; `before` runs before each click.
inline QStringList buttonActions(QWidget *window, const std::vector<platform::ToolBar *> &bars, const QStringList &keys,
                                 const QStringList &buttons, const std::function<void()> &before)
{
    Outcomes outcomes;
    QStringList seen;
    std::vector<platform::ToolButton> enabled;
    for (platform::ToolBar *bar : bars) {
        for (int i = 1; i <= bar->buttons().count(); ++i) {
            platform::ToolButton b = bar->buttons().item(i);
            if (!rowButton(b.key()) || (!keys.isEmpty() && !keys.contains(b.key())))
                continue;
            seen << QStringLiteral("%1/%2 %3 tag '%4' bar tag '%5'")
                        .arg(bar->objectName(), b.key(), QLatin1String(b.enabled() && bar->isEnabled() ? "on" : "off"),
                             b.tag(), bar->tag());
            if (b.enabled() && bar->isEnabled())
                enabled.push_back(b);
        }
    }
    std::vector<QPushButton *> pushes;
    for (const QString &caption : buttons) {
        QPushButton *b = pushButton(window, caption);
        seen << QLatin1String("button ") + caption + QLatin1String(b && b->isEnabled() ? " on" : " off");
        if (b && b->isEnabled())
            pushes.push_back(b);
    }
    for (platform::ToolButton &b : enabled) {
        before();
        b.action()->trigger();
        QApplication::processEvents();
        seen << QStringLiteral("click %1 -> %2").arg(b.key(), outcomes.take());
    }
    for (QPushButton *b : pushes) {
        before();
        b->click();
        QApplication::processEvents();
        seen << QStringLiteral("click %1 -> %2").arg(b->text(), outcomes.take());
    }
    return seen;
}

// The captions of the window's push buttons that `act` pressed.
inline QStringList buttonsPressedBy(QWidget *window, const std::function<void()> &act)
{
    QStringList pressed;
    std::vector<QMetaObject::Connection> watched;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        watched.push_back(QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] { pressed << b->text(); }));
    act();
    for (const QMetaObject::Connection &c : watched)
        QObject::disconnect(c);
    return pressed;
}

// Return, then Enter on the keypad, pressed and let go in the list of the active window: what each did, and
// where the key went on past the list, the push buttons it pressed and the window it closed.
inline QStringList enterInList(platform::ListView *list, Outcomes &outcomes)
{
    QWidget *window = list->window();
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"enter", Qt::Key_Return, Qt::NoModifier}, {"enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier}};
    QStringList seen;
    for (const auto &k : keys) {
        if (!window->isVisible())
            break;
        QApplication::setActiveWindow(window);
        list->setFocus();
        QApplication::processEvents();
        const QStringList pressed = buttonsPressedBy(window, [&] {
            QTest::keyClick(list, k.key, k.modifiers);
            QApplication::processEvents();
        });
        QString line = QLatin1String(k.name) + QLatin1String(" -> ") + outcomes.take();
        if (!pressed.isEmpty())
            line += QLatin1String(", pressing ") + pressed.join(QLatin1String(", "));
        if (!window->isVisible())
            line += QLatin1String(", closing the window");
        seen << line;
    }
    return seen;
}

// What Enter did amiss in the lines of enterInList(): a key that went on past the list to the window, and
// Enter on the keypad acting otherwise than Return.
inline QStringList enterAmiss(const QStringList &seen)
{
    QStringList amiss;
    QString returned, keypad;
    for (const QString &line : seen) {
        if (!line.startsWith(QLatin1String("enter")))
            continue;
        if (line.contains(QLatin1String(", pressing ")) || line.endsWith(QLatin1String(", closing the window")))
            amiss << line;
        (line.startsWith(QLatin1String("enter on the keypad")) ? keypad : returned) =
            line.section(QLatin1String(" -> "), 1);
    }
    if (keypad != returned)
        amiss << QLatin1String("enter on the keypad -> ") + keypad + QLatin1String(" where Return -> ") + returned;
    return amiss;
}

// A point of the list below its last row, scrolled to the end; null where the rows fill it.
inline QPoint belowRows(platform::ListView *list)
{
    const int rows = list->listItems().count();
    if (rows == 0)
        return QPoint(8, 8);
    const QRect last = rowRect(list, list->listItems().item(rows));
    if (!last.isValid() || last.bottom() + 8 >= list->viewport()->height())
        return {};
    return QPoint(last.center().x(), last.bottom() + 6);
}

// The row buttons as they stand (those of `keys` where given), then each row action's outcome, on the
// highlighted row; with none highlighted, the keys and a double-click below the rows.
inline QStringList rowActions(platform::ListView *list, const std::vector<platform::ToolBar *> &bars,
                              const QStringList &keys = {}, const QStringList &buttons = {})
{
    // The window is the active one, as after a click in it (a window opened by an action leaves it so).
    const auto activate = [list] {
        QApplication::setActiveWindow(list->window());
        list->setFocus();
        QApplication::processEvents();
    };
    activate();
    const platform::ListItem row = list->selectedItem();
    QStringList seen{QLatin1String("row ") + chosenRow(list).join(QLatin1Char('|'))};
    seen << buttonActions(list->window(), bars, keys, buttons, activate);
    Outcomes outcomes;
    if (row.isNull()) {
        activate();
        QApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        seen << QLatin1String("ctrl+c -> ") + QApplication::clipboard()->text();
        seen << enterInList(list, outcomes);
        if (const QPoint below = belowRows(list); !below.isNull()) {
            activate();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
            QApplication::processEvents();
            seen << QLatin1String("double-click below the rows -> ") + outcomes.take();
        }
        return seen;
    }
    const QRect rect = rowRect(list, row);
    // The context menu: its items as they stand, then its default item.
    QStringList menu;
    activate();
    QTimer::singleShot(0, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (QAction *a : popup->actions())
            if (a->isVisible() && !a->isSeparator())
                menu << a->text() + QLatin1String(a->isEnabled() ? " on" : " off");
        QAction *chosen = popup->defaultAction();
        popup->close();
        QApplication::setActiveWindow(list->window());
        if (chosen && chosen->isEnabled())
            chosen->trigger();
    });
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, rect.center());
    QApplication::processEvents();
    seen << QStringLiteral("menu [%1] -> %2").arg(menu.join(QLatin1String(", ")), outcomes.take());
    activate();
    QApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    seen << QLatin1String("ctrl+c -> ") + QApplication::clipboard()->text();
    seen << enterInList(list, outcomes);
    activate();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowRect(list, list->selectedItem()).center());
    QApplication::processEvents();
    seen << QLatin1String("double-click -> ") + outcomes.take();
    return seen;
}

// With no row highlighted, no row button is on and no key or double-click acts.
inline QStringList actingWithoutARow(const QStringList &seen)
{
    QStringList acting;
    for (const QString &line : seen)
        if (line.contains(QLatin1String(" on tag")) ||
            (line.startsWith(QLatin1String("button ")) && line.endsWith(QLatin1String(" on"))) ||
            (line.startsWith(QLatin1String("ctrl+c -> ")) && line != QLatin1String("ctrl+c -> ")) ||
            ((line.startsWith(QLatin1String("enter")) || line.startsWith(QLatin1String("double-click"))) &&
             !line.endsWith(QLatin1String("-> nothing"))))
            acting << line;
    return acting;
}

// What differs between two accounts of the row actions, line by line; both whole when one has lines the
// other has not.
inline QString differences(const QStringList &seen, const QStringList &fresh)
{
    if (seen.size() != fresh.size())
        return QLatin1String("  seen:\n    ") + seen.join(QLatin1String("\n    ")) + QLatin1String("\n  fresh:\n    ") +
               fresh.join(QLatin1String("\n    "));
    QStringList lines;
    for (qsizetype i = 0; i < std::max(seen.size(), fresh.size()); ++i)
        if (seen.value(i) != fresh.value(i))
            lines << QLatin1String("  seen:  ") + seen.value(i) << QLatin1String("  fresh: ") + fresh.value(i);
    return lines.join(QLatin1Char('\n'));
}

template <class Control> inline Control *named(QWidget *window, const QString &name)
{
    return window->findChild<Control *>(name);
}

inline void nextComboItem(QWidget *window, const QString &name)
{
    auto *combo = named<QComboBox>(window, name);
    ASSERT_NE(combo, nullptr) << qPrintable(name);
    combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
}

inline void checkOption(QWidget *window, const QString &text)
{
    for (QRadioButton *option : window->findChildren<QRadioButton *>())
        if (option->text() == text) {
            option->setChecked(true);
            return;
        }
    ADD_FAILURE() << "no option " << qPrintable(text);
}

inline void stepToolbar(QWidget *window, const QString &name, const QString &key)
{
    auto *bar = named<platform::ToolBar>(window, name);
    ASSERT_NE(bar, nullptr) << qPrintable(name);
    bar->buttons().item(key).action()->trigger();
}

// The shown list of that name; with no name, the first shown list with rows enough to choose from.
inline platform::ListView *visibleList(QWidget *window, const QString &name)
{
    for (platform::ListView *list : window->findChildren<platform::ListView *>())
        if (list->isVisible() && (name.isEmpty() ? list->listItems().count() > 3 : list->objectName() == name))
            return list;
    return nullptr;
}

inline bool chooseRow(platform::ListView *list, const QString &cell)
{
    if (cell.isEmpty())
        return clickRow(list, list->listItems().count() * 2 / 3);
    for (const platform::ListItem &item : list->listItems())
        if (rowTexts(item).join(QLatin1Char('|')).contains(cell))
            return clickRow(list, item.index() - 1);
    return false;
}

// The column whose header reads `caption`; -1 when there is none.
inline int columnOf(platform::ListView *list, const QString &caption)
{
    for (int k = 1; k <= list->columnHeaders().count(); ++k)
        if (list->columnHeaders().item(k).text() == caption)
            return k - 1;
    return -1;
}

// Clicks two headers that sort: the named ones, else the last two. How many sorted.
inline int sortTwice(frames::ListFrame *frame, platform::ListView *list, const QStringList &captions)
{
    QList<int> columns;
    for (const QString &caption : captions)
        columns << columnOf(list, caption);
    if (columns.isEmpty())
        for (int column = list->header()->count() - 1; column >= 0; --column)
            if (list->header()->sectionSize(column) > 8)
                columns << column;
    int sorted = 0;
    for (int column : std::as_const(columns)) {
        if (column < 0 || sorted == 2)
            continue;
        const int before = frame->sortIndex(list);
        const QString order = list->columnHeaders().item(column + 1).tag();
        clickHeader(list, column);
        QApplication::processEvents();
        if (frame->sortIndex(list) != before || list->columnHeaders().item(column + 1).tag() != order)
            ++sorted;
    }
    return sorted;
}

} // namespace vtx::test
