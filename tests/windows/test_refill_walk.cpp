// A refill keeps the chosen row where it is still listed: in every list window (and each tab of Team
// Properties), a row two-thirds down each shown list is chosen, and each of the window's options, views,
// years, drop-down boxes and check boxes is changed in turn. A list the change leaves as it is keeps its row;
// a list it refills tells what its rows stand for (a key, the list's own identity, a tag) whatever figures
// the refill shows beside them, and the row that stands for the chosen one is the highlighted row. A refilled
// list whose rows tell nothing fails the walk, as a list that loses a row still listed does.
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "frames/ListFrame.h"
#include "windows/OpenedWindows.h"
#include "windows/RowActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace vtx::test {

namespace {

// A control that may refill the window, and its name in the messages.
struct RefillControl {
    QPointer<QWidget> control;
    QString name;
};

QString controlName(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return control->objectName() + QLatin1String(" \"") + button->text() + QLatin1Char('"');
    return control->objectName();
}

// The window's own controls as they are shown: its option buttons, check boxes, drop-down boxes and the
// year box.
std::vector<RefillControl> refillControls(QWidget *window)
{
    std::vector<RefillControl> controls;
    const auto shown = [window](QWidget *w) { return w->isVisibleTo(window) && w->isEnabled(); };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!shown(w))
            continue;
        const bool option = qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w);
        auto *combo = qobject_cast<QComboBox *>(w);
        const bool box = combo && combo->count() > 1;
        const bool year = qobject_cast<QLineEdit *>(w) && w->objectName() == QLatin1String("txtYear");
        if (option || box || year)
            controls.push_back({w, controlName(w)});
    }
    // The options and check boxes first, then the year, then the boxes: a box may choose another team or
    // conference for the whole window, which makes its other controls anew.
    const auto rank = [](const RefillControl &c) {
        return qobject_cast<QComboBox *>(c.control) ? 2 : qobject_cast<QLineEdit *>(c.control) ? 1 : 0;
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const RefillControl &a, const RefillControl &b) { return rank(a) < rank(b); });
    return controls;
}

// The change the user makes: a click on an option or a check box, the next item of a box, a year earlier.
void change(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (qobject_cast<QRadioButton *>(control) && button->isChecked()) {
            // The option chosen already: the first other one of its group.
            const auto options = control->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
            for (QRadioButton *other : options)
                if (other != control && other->isVisible() && other->isEnabled() && !other->isChecked()) {
                    other->click();
                    return;
                }
            return;
        }
        button->click();
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else if (auto *year = qobject_cast<QLineEdit *>(control)) {
        year->setText(QString::number(year->text().toInt() - 1));
    }
    QApplication::processEvents();
}

// The year box a year earlier.
void earlierYearOf(QWidget *window)
{
    for (QLineEdit *year : window->findChildren<QLineEdit *>(QStringLiteral("txtYear")))
        if (year->isVisible()) {
            year->setText(QString::number(year->text().toInt() - 1));
            return;
        }
    ADD_FAILURE() << "no year box";
}

struct ChosenRow {
    QPointer<platform::ListView> list;
    platform::ListItem item;
    QString identity;
    QStringList cells;
};

// The row of the list that stands for `identity`; a null item when none or more than one does.
platform::ListItem standingFor(frames::ListFrame *frame, platform::ListView *list, const QString &identity)
{
    platform::ListItem found;
    int count = 0;
    for (const platform::ListItem &item : list->listItems())
        if (frame->rowIdentity(item) == identity && ++count == 1)
            found = item;
    return count == 1 ? found : platform::ListItem();
}

struct WalkedWindow {
    QString window;
    QString what;
    std::function<void()> setUp;
};

} // namespace

class RefillWalkTest : public SortKeepsChoiceTest {};

TEST_F(RefillWalkTest, EveryRefillOfEveryListWindowKeepsTheChosenRowThatIsStillListed)
{
    test::setProgramDay(test::wall(2007, 11, 10));
    std::vector<WalkedWindow> windows;
    for (const test::OpenedWindow &s : test::openedWindows())
        windows.push_back({s.window, s.what, s.setUp});
    // The statistics of past seasons, with their year box.
    for (const char *name : {"frmStatMonsterTeam", "frmStatMonsterIndividual"})
        windows.push_back({QLatin1String(name), QStringLiteral("historic"), [] { core::g_StatMonsterHistoric = 1; }});
    int kept = 0;
    std::map<QString, int> keptIn; // by window, how often a refill listed the chosen row again

    for (const WalkedWindow &w : windows) {
        const QString where = w.window + (w.what.isEmpty() ? QString() : QLatin1Char(' ') + w.what);
        SCOPED_TRACE(qPrintable(where));
        w.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(w.window));
        auto *frame = qobject_cast<frames::ListFrame *>(window.get());
        if (!frame)
            continue;
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        Outcomes outcomes;
        const std::vector<RefillControl> controls = refillControls(window.get());
        QStringList withoutIdentity;
        for (const RefillControl &control : controls) {
            if (!control.control || !control.control->isVisible() || !control.control->isEnabled())
                continue;
            // A row two-thirds down each shown list that keeps its choice, where none is chosen.
            std::vector<ChosenRow> chosen;
            for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
                if (!list->isVisible() || !list->isEnabled() || list->listItems().count() < 2 ||
                    !frame->keepsChoiceOnSort(list))
                    continue;
                if (list->selectedItem().isNull() && !clickRow(list, list->listItems().count() * 2 / 3))
                    continue;
                const platform::ListItem item = list->selectedItem();
                QString identity = frame->rowIdentity(item);
                // An identity that more rows share tells none of them.
                if (standingFor(frame, list, identity) != item)
                    identity.clear();
                chosen.push_back({list, item, identity, rowTexts(item)});
            }
            change(control.control);
            outcomes.take();
            for (const ChosenRow &c : chosen) {
                if (!c.list || !c.list->isVisible())
                    continue;
                const QString what = c.list->objectName() + QLatin1String(" after ") + control.name;
                // A list the change left as it was keeps its row.
                if (c.item.listView() == c.list) {
                    EXPECT_EQ(c.list->selectedItem(), c.item) << qPrintable(what);
                    continue;
                }
                if (c.identity.isEmpty()) {
                    if (!withoutIdentity.contains(c.list->objectName()))
                        withoutIdentity << c.list->objectName();
                    continue;
                }
                const platform::ListItem again = standingFor(frame, c.list, c.identity);
                if (again.isNull())
                    continue;
                ++kept;
                ++keptIn[where];
                EXPECT_EQ(c.list->selectedItem(), again)
                    << qPrintable(where) << ' ' << qPrintable(what) << ": "
                    << qPrintable(c.cells.join(QLatin1Char('|'))) << " is listed as "
                    << qPrintable(rowTexts(again).join(QLatin1Char('|'))) << ", highlighted "
                    << qPrintable(chosenRow(c.list).join(QLatin1Char('|')));
            }
        }
        EXPECT_TRUE(withoutIdentity.isEmpty())
            << qPrintable(where) << ": refilled, its rows tell nothing of what they stand for: "
            << qPrintable(withoutIdentity.join(QLatin1String(", ")));
        window->close();
        window.reset();
        QApplication::processEvents();
    }
    // The Team Stat Monster's Show option and year, the roster's name order, the BCS's ranking date, the rating
    // systems' system and year, This Week's Games' period box.
    for (const char *named : {"frmStatMonsterTeam", "frmStatMonsterTeam historic", "frmTeamProperties tab 3", "frmBCS",
                              "frmRatings", "frmThisWeeksGames"})
        EXPECT_GT(keptIn[QLatin1String(named)], 0) << named << ": no refill listed the chosen row again";
    EXPECT_GT(kept, 30);
}

// The refills a user reported losing a row still listed, each on the row the user chose: after it, that row
// is highlighted, whatever its figures, rank or name order show now.
namespace {

struct ReportedRefill {
    QString window;
    std::function<void()> setUp;
    QString list;
    QString row;    // a cell of the row; "" for one two-thirds down
    QString header; // a column to sort by first; "" for none
    std::function<void(QWidget *)> change;
    // The highlighted row after the change is the chosen one: it holds `row`, or, with no row named, this.
    std::function<bool(const QStringList &before, const QStringList &after)> same = {};
};

void firstBoxNext(QWidget *window)
{
    for (QComboBox *box : window->findChildren<QComboBox *>())
        if (box->isVisible() && box->count() > 1) {
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
            return;
        }
    ADD_FAILURE() << "no box";
}

} // namespace

TEST_F(RefillWalkTest, TheRefillsOnceReportedKeepTheChosenRow)
{
    const auto none = [] {};
    // The roster's row: the same jersey number and the same names, last name first or not.
    const auto samePlayer = [](const QStringList &before, const QStringList &after) {
        const auto names = [](const QStringList &cells) {
            QStringList words = cells.value(3).remove(QLatin1Char(',')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            words.sort();
            return words;
        };
        return before.value(2) == after.value(2) && !names(before).isEmpty() && names(before) == names(after);
    };
    const std::vector<ReportedRefill> cases = {
        {"frmStatMonsterTeam", [] { core::g_StatMonsterHistoric = 0; }, "lsvMain", "Arkansas State", "Pts/G",
         [](QWidget *w) { named<QRadioButton>(w, QStringLiteral("optShow1"))->click(); }},
        {"frmTeamProperties", [] { teamPropertiesAt(3); }, "lsvRoster", "", "",
         [](QWidget *w) { named<QCheckBox>(w, QStringLiteral("chkNameOrder"))->click(); }, samePlayer},
        {"frmBCS", [] { core::g_BCSYear = 0; }, "lsvMain", "Hawaii", "", firstBoxNext},
        {"frmAllTime", [] { core::g_CurrentConferenceID = 0; }, "lsvMain", "Syracuse", "W",
         [](QWidget *w) {
             auto *box = w->findChild<frames::ConferencePicker *>();
             ASSERT_NE(box, nullptr);
             const int bigEast = box->findText(QStringLiteral("Big East"), Qt::MatchContains);
             ASSERT_GE(bigEast, 0);
             box->setCurrentIndex(bigEast);
         }},
        {"frmRatings", none, "lsvMain", "Hawaii", "", firstBoxNext},
        {"frmRatings", none, "lsvMain", "Hawaii", "", earlierYearOf},
    };
    for (const ReportedRefill &c : cases) {
        SCOPED_TRACE(qPrintable(c.window + QLatin1Char(' ') + c.row));
        c.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(c.window));
        auto *frame = qobject_cast<frames::ListFrame *>(window.get());
        ASSERT_NE(frame, nullptr);
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        platform::ListView *list = visibleList(window.get(), c.list);
        ASSERT_NE(list, nullptr);
        if (!c.header.isEmpty()) {
            const int column = columnOf(list, c.header);
            ASSERT_GE(column, 0) << qPrintable(c.header);
            clickHeader(list, column);
            QApplication::processEvents();
        }
        ASSERT_TRUE(chooseRow(list, c.row)) << "no row " << qPrintable(c.row);
        const QStringList before = chosenRow(list);
        {
            Outcomes outcomes;
            c.change(window.get());
            QApplication::processEvents();
        }
        const QStringList after = chosenRow(list);
        const bool same = c.same ? c.same(before, after) : !c.row.isEmpty() && after.contains(c.row);
        EXPECT_TRUE(same) << qPrintable(before.join(QLatin1Char('|'))) << " became "
                          << qPrintable(after.join(QLatin1Char('|')));
        window->close();
        window.reset();
        QApplication::processEvents();
    }
}

} // namespace vtx::test
