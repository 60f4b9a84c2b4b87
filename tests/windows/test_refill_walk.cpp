// A refill keeps the chosen row where it is still listed, and only a row that stands for the same thing: in
// every list window (and each tab of Team Properties), each of the window's options, views, years, drop-down
// boxes, check boxes and time steps (the arrows of a week or a day) is changed in turn, and a grid keeps its
// chosen cell where its week and team are still shown. Before each change the walk tries it once with no row chosen and
// puts it back: it learns the row the window chooses on its own, and chooses a row whose key or tag the
// change lists again (else one two-thirds down), the row a refill is most tempted to keep. After the change a
// list the change leaves as it is keeps its row; a list it refills tells what its rows stand for (a key, the
// list's own identity, a tag), and the row that stands for the chosen one is the highlighted row. Whatever the
// list's key says, the highlighted row then stands for what the chosen row stood for as the window shows it
// (its own cells and the window's choice they belong to: the bowl, the award, the category), or is the row
// the window chooses on its own. A refilled list whose rows tell nothing fails the walk, as a list that loses
// a row still listed does.
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "frames/ListFrame.h"
#include "platform/ui/GridView.h"
#include "windows/OpenedWindows.h"
#include "windows/RowActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <sqlite3.h>

namespace vtx::test {

namespace {

// A control that may refill the window, and its name in the messages; a time step is a button of a time
// controller, by its key.
struct RefillControl {
    QPointer<QWidget> control;
    QString name;
    QString key = {};
};

bool isTimeController(QWidget *w)
{
    return qobject_cast<platform::ToolBar *>(w) && w->objectName().startsWith(QLatin1String("tbrTimeController"));
}

// The step back for a step forward and the other way round ("bweek" and "fweek"); "" when the window has none.
QString oppositeStep(QWidget *window, const QString &key)
{
    const QString opposite = (key.startsWith(QLatin1Char('b')) ? QLatin1Char('f') : QLatin1Char('b')) + key.mid(1);
    for (platform::ToolBar *bar : window->findChildren<platform::ToolBar *>())
        if (isTimeController(bar) && !bar->buttons().item(opposite).isNull())
            return opposite;
    return {};
}

void step(QWidget *window, const QString &key)
{
    for (platform::ToolBar *bar : window->findChildren<platform::ToolBar *>())
        if (isTimeController(bar) && bar->isVisible())
            if (platform::ToolButton b = bar->buttons().item(key); !b.isNull() && b.enabled()) {
                b.action()->trigger();
                return;
            }
}

QString controlName(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return control->objectName() + QLatin1String(" \"") + button->text() + QLatin1Char('"');
    return control->objectName();
}

bool isYearBox(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) && w->objectName() == QLatin1String("txtYear");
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
        if (option || box || isYearBox(w))
            controls.push_back({w, controlName(w)});
        if (isTimeController(w)) {
            auto *bar = static_cast<platform::ToolBar *>(w);
            for (int i = 1; i <= bar->buttons().count(); ++i)
                controls.push_back({w, w->objectName() + QLatin1Char('/') + bar->buttons().item(i).key(),
                                    bar->buttons().item(i).key()});
        }
    }
    // The options and check boxes first, then the year and the time steps, then the boxes: a box may choose
    // another team or conference for the whole window, which makes its other controls anew.
    const auto rank = [](const RefillControl &c) {
        return qobject_cast<QComboBox *>(c.control)                                  ? 2
               : qobject_cast<QLineEdit *>(c.control) || isTimeController(c.control) ? 1
                                                                                     : 0;
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const RefillControl &a, const RefillControl &b) { return rank(a) < rank(b); });
    return controls;
}

// The change the user makes: a click on an option or a check box, the next item of a box, a year earlier, a
// time step. Gives what puts the control back as it was.
std::function<void()> change(QWidget *control, const QString &key = QString())
{
    std::function<void()> undo = [] {};
    if (isTimeController(control)) {
        QPointer<QWidget> window = control->window();
        step(window, key);
        undo = [window, back = oppositeStep(window, key)] {
            if (window && !back.isEmpty())
                step(window, back);
        };
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (qobject_cast<QRadioButton *>(control)) {
            // The option chosen already: the first other one of its group; back to the one chosen before.
            QPointer<QAbstractButton> before, next = button;
            const auto options = control->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
            for (QRadioButton *option : options)
                if (option->isChecked())
                    before = option;
            if (button->isChecked()) {
                next = nullptr;
                for (QRadioButton *other : options)
                    if (!next && other != control && other->isVisible() && other->isEnabled())
                        next = other;
            }
            if (next && next != before) {
                next->click();
                undo = [before] {
                    if (before)
                        before->click();
                };
            }
        } else {
            button->click();
            undo = [again = QPointer<QAbstractButton>(button)] {
                if (again)
                    again->click();
            };
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        const int before = combo->currentIndex();
        combo->setCurrentIndex((before + 1) % combo->count());
        undo = [box = QPointer<QComboBox>(combo), before] {
            if (box)
                box->setCurrentIndex(before);
        };
    } else if (auto *year = qobject_cast<QLineEdit *>(control)) {
        const QString before = year->text();
        year->setText(QString::number(before.toInt() - 1));
        undo = [box = QPointer<QLineEdit>(year), before] {
            if (box)
                box->setText(before);
        };
    }
    QApplication::processEvents();
    return [undo] {
        undo();
        QApplication::processEvents();
    };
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

// ---- what a row stands for, as the window shows it ----

// What the rows of a list stand for, read from what the window shows: the cells under these headers (a
// header that begins so), with what these controls or labels show, the part the rows have in common (the
// bowl whose games they are). A list not described stands for all of its cells and every choice of the
// window: a change that refills it keeps no row.
struct RowMeaning {
    QString window; // as walked: "frmTeamProperties tab 3"
    QString list;   // a list whose name begins so
    QStringList columns;
    QStringList common;
};

const std::vector<RowMeaning> &rowMeanings()
{
    static const std::vector<RowMeaning> meanings = {
        {"frmAcademicallyAdjustedPoll", "lsvMain", {"Team"}, {}},
        {"frmAllAmericans", "lsvMain", {"Year", "Player"}, {}},
        {"frmAllTime", "lsvMain", {"Team"}, {}},
        {"frmAwards", "lsvMain", {"Year", "Player/Coach"}, {"cboAwards"}},
        {"frmBCS", "lsvMain", {"Team"}, {}},
        {"frmBowls", "lsvMain", {"Date"}, {"cboBowls"}},
        {"frmBowls defunct", "lsvMain", {"Date"}, {"cboBowls"}},
        {"frmCoaches", "lsvMain", {"Team", "Coach"}, {}},
        {"frmConferenceChamps", "lsvMain", {"Year", "Champion"}, {"cbxConference"}},
        {"frmCurrentPolls", "lsvMain", {"Team"}, {}},
        {"frmHallofFame", "lsvMain", {"Member"}, {}},
        {"frmHistoricPolls", "lsvMain", {"Team"}, {}},
        {"frmHistoricTeamStatsLeaders", "lsvMain", {"Player"}, {}},
        {"frmNFLHallofFame", "lsvMain", {"Member"}, {}},
        {"frmPollsters", "lsvMain", {"Name", "Organization"}, {}},
        {"frmRatings", "lsvMain", {"Team"}, {}},
        {"frmSportsPage", "lsvMain", {"Team"}, {}},
        {"frmStandings", "lsvMain", {"Team"}, {}},
        {"frmStatMonsterDivision1ATrends", "lsvMain", {"Year"}, {"cboCategory"}},
        {"frmStatMonsterIndividual", "lsvMain", {"Player", "School"}, {"cboCategory"}},
        {"frmStatMonsterIndividual historic", "lsvMain", {"Player", "School"}, {"cboCategory"}},
        {"frmStatMonsterTeam", "lsvMain", {"Team"}, {}},
        {"frmStatMonsterTeam historic", "lsvMain", {"Team"}, {}},
        {"frmStatMonsterTeamHistoric", "lsvMain", {"Year", "Team"}, {"cboCategory"}},
        {"frmStudentAthletes", "lsvMain", {"School"}, {}},
        {"frmTVSchedule", "lsvMain", {"Date", "Matchup"}, {}},
        {"frmTeamPolls", "lsvMain", {"Year", "Poll"}, {}},
        {"frmTeamProperties tab 1", "lsvMain", {"Opponent", "Date"}, {"cbxReload"}},
        {"frmTeamProperties tab 1", "lsvOpponentSchedule", {"Date", "Opponent"}, {"lblOpponentScheduleLbl"}},
        {"frmTeamProperties tab 1", "lsvHistoricMatchups", {"Year", "R", "Score"}, {"lblHistoricMatchupsLbl"}},
        {"frmTeamProperties tab 3", "lsvRoster", {"#", "Player"}, {"cbxReload"}},
        {"frmTheYearThatWas", "lsvBowls", {"Bowl"}, {"txtYear"}},
        {"frmTheYearThatWas", "lsvChamps", {"Conference", "Champion"}, {"txtYear"}},
        {"frmTheYearThatWas", "lsvAwards", {"Award", "Player"}, {"txtYear"}},
        {"frmTheYearThatWas", "lsvPolls", {"Team"}, {}},
        {"frmThisWeeksGames", "lsvMain", {"Visiting Team", "Home Team", "Date"}, {}},
    };
    return meanings;
}

const RowMeaning *meaningOf(const QString &where, const platform::ListView *list)
{
    for (const RowMeaning &m : rowMeanings())
        if (m.window == where && list->objectName().startsWith(m.list))
            return &m;
    return nullptr;
}

// A control's or label's name: its object name, else its text or tool tip.
QString choiceName(QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text().remove(QLatin1Char('&'));
    return w->toolTip();
}

// What a choice shows: an option or check box on or off, a box's item, the year, a label's text; a null
// string for any other widget.
QString shownBy(QWidget *w)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w);
        button && (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)))
        return QLatin1String(button->isChecked() ? "on" : "off");
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (isYearBox(w))
        return static_cast<QLineEdit *>(w)->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return {};
}

// What the window's choices show now (not its labels), by name.
std::map<QString, QString> choicesOf(QWidget *window)
{
    std::map<QString, QString> choices;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(w))
            continue;
        const QString state = shownBy(w);
        if (state.isNull())
            continue;
        QString name = choiceName(w);
        while (choices.count(name))
            name += QLatin1Char('\'');
        choices[name] = state;
    }
    return choices;
}

// A cell as it names its thing: without the marks after two spaces ("Virginia  (C)", "Pittsburgh  [#18]"),
// a name either way round ("Peters, Derek").
QString namingPart(QString cell)
{
    if (const qsizetype marks = cell.indexOf(QLatin1String("  ")); marks > 0)
        cell.truncate(marks);
    QStringList words = cell.remove(QLatin1Char(',')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.sort();
    return words.join(QLatin1Char(' '));
}

// What the row stands for as the window shows it; "" for no row.
QString standsFor(QWidget *window, const QString &where, platform::ListView *list, const platform::ListItem &item)
{
    if (item.isNull())
        return {};
    const QStringList cells = rowTexts(item);
    QStringList parts;
    const RowMeaning *meaning = meaningOf(where, list);
    if (!meaning) {
        for (const auto &[name, state] : choicesOf(window))
            parts << name + QLatin1Char('=') + state;
        return parts.join(QLatin1Char(';')) + QLatin1String(" | ") + cells.join(QLatin1Char('|'));
    }
    for (const QString &name : meaning->common) {
        QWidget *w = window->findChild<QWidget *>(name);
        if (!w)
            for (QWidget *other : window->findChildren<QWidget *>())
                if (choiceName(other) == name)
                    w = other;
        if (!w) {
            ADD_FAILURE() << qPrintable(where) << ": no " << qPrintable(name);
            continue;
        }
        parts << name + QLatin1Char('=') + shownBy(w);
    }
    for (const QString &column : meaning->columns) {
        // "Player/Coach": the header reads one of them, with its marks ("Member  (Last, First)", "Team*").
        int found = 0;
        for (int k = 1; k <= list->columnHeaders().count() && found == 0; ++k) {
            const QString header = list->columnHeaders().item(k).text();
            for (const QString &caption : column.split(QLatin1Char('/')))
                if (header.startsWith(caption) &&
                    (header.size() == caption.size() || !header.at(caption.size()).isLetterOrNumber()))
                    found = k;
        }
        if (found == 0)
            ADD_FAILURE() << qPrintable(where) << ' ' << qPrintable(list->objectName()) << ": no column "
                          << qPrintable(column);
        else
            parts << column + QLatin1Char('=') + namingPart(cells.value(found));
    }
    return parts.join(QLatin1Char(';'));
}

// The one row of the list that stands for `meaning`; a null item when none or more than one does.
platform::ListItem listedAs(QWidget *window, const QString &where, platform::ListView *list, const QString &meaning)
{
    platform::ListItem found;
    int count = 0;
    for (const platform::ListItem &item : list->listItems())
        if (standsFor(window, where, list, item) == meaning && ++count == 1)
            found = item;
    return count == 1 ? found : platform::ListItem();
}

struct ChosenRow {
    QPointer<platform::ListView> list;
    platform::ListItem item;
    QString identity;
    QStringList cells;
    QString meaning;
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

// The shown lists whose chosen row a refill keeps, with rows enough to choose from.
std::vector<platform::ListView *> choosingLists(frames::ListFrame *frame)
{
    std::vector<platform::ListView *> lists;
    for (platform::ListView *list : frame->findChildren<platform::ListView *>())
        if (list->isVisible() && list->isEnabled() && list->listItems().count() >= 2 && frame->keepsChoiceOnSort(list))
            lists.push_back(list);
    return lists;
}

// The shown grids of the window with cells enough to choose from.
std::vector<platform::GridView *> choosingGrids(QWidget *window)
{
    std::vector<platform::GridView *> grids;
    for (platform::GridView *grid : window->findChildren<platform::GridView *>())
        if (grid->isVisible() && grid->isEnabled() && grid->rows() > grid->fixedRows() + 2 &&
            grid->cols() > grid->fixedCols() + 1)
            grids.push_back(grid);
    return grids;
}

// What a cell of a grid stands for: its row's and its column's headings (a week and a team), without the marks
// a heading may carry.
QString cellMeaning(platform::GridView *grid, int row, int col)
{
    if (row < grid->fixedRows() || col < grid->fixedCols() || row >= grid->rows() || col >= grid->cols())
        return {};
    QString week = grid->textMatrix(row, 0);
    if (week.endsWith(QLatin1Char('*')))
        week.chop(1);
    return week + QLatin1String(" | ") + namingPart(grid->textMatrix(0, col));
}

// The cell of the grid that stands for `meaning`; {-1, -1} when none or more than one does.
std::pair<int, int> cellFor(platform::GridView *grid, const QString &meaning)
{
    std::pair<int, int> found{-1, -1};
    int count = 0;
    for (int row = grid->fixedRows(); row < grid->rows(); ++row)
        for (int col = grid->fixedCols(); col < grid->cols(); ++col)
            if (cellMeaning(grid, row, col) == meaning && ++count == 1)
                found = {row, col};
    return count == 1 ? found : std::pair<int, int>{-1, -1};
}

// A click on the grid's cell.
bool clickCell(platform::GridView *grid, int row, int col)
{
    const QModelIndex index = grid->model()->index(row, col);
    grid->scrollTo(index);
    const QRect rect = grid->visualRect(index);
    if (!rect.isValid())
        return false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    return grid->row() == row && grid->col() == col;
}

struct ChosenCell {
    QPointer<platform::GridView> grid;
    QString meaning;
};

// What a row the walk may choose is to the program: its key and its tag.
QStringList programNames(const platform::ListItem &item)
{
    QStringList names;
    if (!item.key().isEmpty())
        names << QLatin1String("key ") + item.key();
    if (!item.tag().trimmed().isEmpty())
        names << QLatin1String("tag ") + item.tag();
    return names;
}

// What a try of a change showed, list by list: the row the window chose on its own (no row chosen before),
// and the keys and tags it listed.
struct Tried {
    std::map<QString, QString> ownChoice;
    std::map<QString, std::set<QString>> listed;
};

// The sample with two things seasons often bring, which tempt a refill to keep a row of another award or
// statistic: the outstanding player of 2003 was its outstanding quarterback too, and a quarterback is among
// the rushing leaders.
bool twoListsShareAPlayer(const QString &path)
{
    const char *const updates[] = {
        "UPDATE \"Historic Awards\" SET (\"First\", \"Last\", \"Nickname\", \"School\", \"teamid\", \"position\", "
        "\"class\") = (SELECT \"First\", \"Last\", \"Nickname\", \"School\", \"teamid\", \"position\", \"class\" "
        "FROM \"Historic Awards\" WHERE \"AwardID\" = 1 AND \"year\" = 2003) WHERE \"AwardID\" = 3 AND \"year\" = 2003",
        "UPDATE \"NCAA:  INDIVIDUAL RUSHING\" SET (\"First\", \"Last\", \"pos\", \"cl\", \"ID\") = (SELECT \"First\", "
        "\"Last\", \"pos\", \"cl\", \"ID\" FROM \"NCAA:  INDIVIDUAL PASSING EFFICIENCY\" ORDER BY \"Rank\" LIMIT 1) "
        "WHERE rowid = (SELECT rowid FROM \"NCAA:  INDIVIDUAL RUSHING\" ORDER BY \"Rank\" LIMIT 1 OFFSET 59)",
    };
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    for (const char *sql : updates)
        ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) == 1;
    sqlite3_close(db);
    return ok;
}

struct WalkedWindow {
    QString window;
    QString what;
    std::function<void()> setUp;
};

} // namespace

class RefillWalkTest : public SortKeepsChoiceTest {
protected:
    void changeDatafiles(const QString &dataPath) override
    {
        ASSERT_TRUE(twoListsShareAPlayer(dataPath + QLatin1String("/zezidudu.sdf")));
    }
};

TEST_F(RefillWalkTest, EveryRefillOfEveryListWindowKeepsTheChosenRowThatIsStillListed)
{
    test::setProgramDay(test::wall(2007, 11, 10));
    std::vector<WalkedWindow> windows;
    for (const test::OpenedWindow &s : test::openedWindows())
        windows.push_back({s.window, s.what, s.setUp});
    // The statistics of past seasons, with their year box; the defunct bowls.
    for (const char *name : {"frmStatMonsterTeam", "frmStatMonsterIndividual"})
        windows.push_back({QLatin1String(name), QStringLiteral("historic"), [] { core::g_StatMonsterHistoric = 1; }});
    windows.push_back({QStringLiteral("frmBowls"), QStringLiteral("defunct"), [] {
                           core::g_SelectedBowlID = 102;
                           core::g_BowlsDefunctMode = 1;
                       }});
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
        const auto meaning = [&](platform::ListView *list, const platform::ListItem &item) {
            return standsFor(window.get(), where, list, item);
        };
        const std::vector<RefillControl> controls = refillControls(window.get());
        QStringList withoutIdentity;
        for (const RefillControl &control : controls) {
            if (!control.control || !control.control->isVisible() || !control.control->isEnabled())
                continue;
            // The change tried with no row chosen, and put back (a box that shows no item yet cannot be).
            Tried tried;
            auto *box = qobject_cast<QComboBox *>(control.control.data());
            if (!box || box->currentIndex() >= 0) {
                for (platform::ListView *list : choosingLists(frame))
                    list->setSelectedItem(platform::ListItem());
                const std::function<void()> putBack = change(control.control, control.key);
                for (platform::ListView *list : choosingLists(frame)) {
                    tried.ownChoice[list->objectName()] = meaning(list, list->selectedItem());
                    for (const platform::ListItem &item : list->listItems())
                        for (const QString &name : programNames(item))
                            tried.listed[list->objectName()].insert(name);
                }
                putBack();
                outcomes.take();
                if (!control.control || !control.control->isVisible() || !control.control->isEnabled())
                    continue;
            }
            // In each shown list that keeps its choice, a row the change lists again, else one two-thirds down.
            std::vector<ChosenRow> chosen;
            for (platform::ListView *list : choosingLists(frame)) {
                const int count = list->listItems().count();
                int row = count * 2 / 3;
                const std::set<QString> &again = tried.listed[list->objectName()];
                for (int k = 0; k < count; ++k) {
                    const QStringList names = programNames(list->listItems().item((count * 2 / 3 + k) % count + 1));
                    if (std::any_of(names.begin(), names.end(), [&](const QString &n) { return again.count(n); })) {
                        row = (count * 2 / 3 + k) % count;
                        break;
                    }
                }
                if (!clickRow(list, row))
                    continue;
                const platform::ListItem item = list->selectedItem();
                QString identity = frame->rowIdentity(item);
                // An identity that more rows share tells none of them.
                if (standingFor(frame, list, identity) != item)
                    identity.clear();
                chosen.push_back({list, item, identity, rowTexts(item), meaning(list, item)});
            }
            // In each shown grid, a cell away from the one the window chooses itself: down and to the right.
            std::vector<ChosenCell> cells;
            for (platform::GridView *grid : choosingGrids(window.get())) {
                const int row = std::max(grid->fixedRows(), grid->rows() * 2 / 3);
                const int col = grid->cols() - 1;
                if (clickCell(grid, row == grid->row() ? row + 1 : row, col))
                    cells.push_back({grid, cellMeaning(grid, grid->row(), grid->col())});
            }
            change(control.control, control.key);
            outcomes.take();
            for (const ChosenCell &c : cells) {
                if (!c.grid || !c.grid->isVisible())
                    continue;
                // The cell of the same week and team, where the grid still shows them, is the chosen one.
                const auto [row, col] = cellFor(c.grid, c.meaning);
                if (row < 0)
                    continue;
                ++kept;
                ++keptIn[where];
                EXPECT_EQ(cellMeaning(c.grid, c.grid->row(), c.grid->col()).toStdString(), c.meaning.toStdString())
                    << qPrintable(where) << ' ' << qPrintable(c.grid->objectName()) << " after "
                    << qPrintable(control.name);
            }
            for (const ChosenRow &c : chosen) {
                if (!c.list || !c.list->isVisible())
                    continue;
                const QString what = c.list->objectName() + QLatin1String(" after ") + control.name;
                // A list the change left as it was keeps its row.
                if (c.item.listView() == c.list) {
                    EXPECT_EQ(c.list->selectedItem(), c.item) << qPrintable(what);
                    continue;
                }
                // The highlighted row stands for what the chosen one stood for, or is the window's own choice;
                // the one row that stands for it is highlighted.
                const platform::ListItem now = c.list->selectedItem();
                const QString nowMeaning = meaning(c.list, now);
                if (!now.isNull()) {
                    EXPECT_TRUE(nowMeaning == c.meaning || nowMeaning == tried.ownChoice[c.list->objectName()])
                        << qPrintable(where) << ' ' << qPrintable(what) << ": "
                        << qPrintable(c.cells.join(QLatin1Char('|'))) << " stood for " << qPrintable(c.meaning)
                        << ", the highlighted " << qPrintable(rowTexts(now).join(QLatin1Char('|'))) << " for "
                        << qPrintable(nowMeaning);
                }
                const platform::ListItem same = listedAs(window.get(), where, c.list, c.meaning);
                if (!same.isNull()) {
                    EXPECT_EQ(now, same) << qPrintable(where) << ' ' << qPrintable(what) << ": "
                                         << qPrintable(c.meaning) << " is listed as "
                                         << qPrintable(rowTexts(same).join(QLatin1Char('|'))) << ", highlighted "
                                         << qPrintable(rowTexts(now).join(QLatin1Char('|')));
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
                EXPECT_EQ(now, again) << qPrintable(where) << ' ' << qPrintable(what) << ": "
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
    // systems' system and year, This Week's Games' period box, the poll weeks, the composite schedule's switches.
    for (const char *named : {"frmStatMonsterTeam", "frmStatMonsterTeam historic", "frmTeamProperties tab 3", "frmBCS",
                              "frmRatings", "frmThisWeeksGames", "frmCurrentPolls", "frmConferenceCompositeSchedule"})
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
        {"frmCurrentPolls", none, "lsvMain", "Tennessee", "",
         [](QWidget *w) { stepToolbar(w, QStringLiteral("tbrTimeController0"), QStringLiteral("bweek")); }},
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

// The composite schedule's chosen game stays chosen through its switches and shade colours, as the user reported
// its losing Louisville's game of October 20: the same cell is current and the game buttons act on its game.
TEST_F(RefillWalkTest, TheCompositeScheduleKeepsItsChosenGameThroughItsSwitchesAndColours)
{
    core::g_CurrentConferenceID = 40;
    std::unique_ptr<QWidget> window(core::createWindow(QStringLiteral("frmConferenceCompositeSchedule")));
    ASSERT_NE(window, nullptr);
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    auto *grid = window->findChild<platform::GridView *>(QStringLiteral("vsfMain"));
    ASSERT_NE(grid, nullptr);
    int row = -1, col = -1;
    for (int r = 1; r < grid->rows(); ++r)
        if (grid->textMatrix(r, 0).startsWith(QLatin1String("Oct 20")))
            row = r;
    for (int c = 1; c < grid->cols(); ++c)
        if (grid->textMatrix(0, c).startsWith(QLatin1String("LOU")))
            col = c;
    ASSERT_GT(row, 0);
    ASSERT_GT(col, 0);
    ASSERT_TRUE(clickCell(grid, row, col));
    const QString meaning = cellMeaning(grid, row, col);
    const QString game = QStringLiteral("%1/%2 '%3'")
                             .arg(core::g_MatchupTeamID)
                             .arg(core::g_MatchupOpponentID)
                             .arg(core::g_MatchupGameDate);
    ASSERT_NE(core::g_MatchupOpponentID, 0) << qPrintable(meaning);

    const auto checkBox = [&](const QString &caption) {
        for (QCheckBox *box : window->findChildren<QCheckBox *>())
            if (box->text().remove(QLatin1Char('&')).startsWith(caption))
                return box;
        ADD_FAILURE() << "no check box " << qPrintable(caption);
        return static_cast<QCheckBox *>(nullptr);
    };
    // A shade colour chosen in the colour box, the box answered with another colour.
    const auto colour = [&](int index) {
        if (QCheckBox *on = checkBox(index == 0   ? QStringLiteral("Shade alternate rows")
                                     : index == 1 ? QStringLiteral("Shade conference games")
                                                  : QStringLiteral("Shade open dates"));
            on && !on->isChecked())
            on->click();
        platform::setModalHandler([](QDialog *dialog) {
            if (auto *colours = qobject_cast<QColorDialog *>(dialog)) {
                colours->setCurrentColor(colours->currentColor() == Qt::darkCyan ? Qt::darkMagenta : Qt::darkCyan);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
        named<QPushButton>(window.get(), QStringLiteral("cmdProxy%1").arg(index))->click();
        platform::setModalHandler({});
    };
    const std::vector<std::pair<QString, std::function<void()>>> changes = {
        {"Show results", [&] { checkBox(QStringLiteral("Show results"))->click(); }},
        {"Show results again", [&] { checkBox(QStringLiteral("Show results"))->click(); }},
        {"Shade alternate rows", [&] { checkBox(QStringLiteral("Shade alternate rows"))->click(); }},
        {"Shade conference games", [&] { checkBox(QStringLiteral("Shade conference games"))->click(); }},
        {"Shade open dates", [&] { checkBox(QStringLiteral("Shade open dates"))->click(); }},
        {"the alternate rows' colour", [&] { colour(0); }},
        {"the conference games' colour", [&] { colour(1); }},
        {"the open dates' colour", [&] { colour(2); }},
    };
    for (const auto &[name, act] : changes) {
        SCOPED_TRACE(qPrintable(name));
        act();
        QApplication::processEvents();
        EXPECT_EQ(cellMeaning(grid, grid->row(), grid->col()).toStdString(), meaning.toStdString());
        // The game buttons take the current cell's game as they act.
        Outcomes outcomes;
        stepToolbar(window.get(), QStringLiteral("tbrExportCopy"), QStringLiteral("head-to-head"));
        QApplication::processEvents();
        const QString opened = outcomes.take();
        EXPECT_TRUE(opened.contains(QLatin1String("game ") + game)) << qPrintable(opened);
    }
}

} // namespace vtx::test
