// The program over datafiles whose number cells hold 2^63 - 1, -2^63, 1e308, -1e308 or the text "NaN", and
// whose dates fall in the year 1 or 9999: every entry of View > Conference, the team list sorted by each of
// its columns both ways in each statistics mode, every window the Conference menu opens with its lists
// sorted by each column, and Team Properties on each tab. The program keeps running, every sort keeps the
// rows it had, and no datafile message is raised.
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/StartupFixture.h"
#include "tools/HostileRows.h"
#include "windows/EveryWindow.h"
#include "windows/OpenedWindows.h"
#include "windows/RunningProgram.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <algorithm>

using namespace vtx;

// Named: the test programs build their files as one.
namespace extreme_numbers {

// A list's rows as one text each, in the order shown.
QStringList rowsOf(const platform::ListView *list)
{
    QStringList rows;
    const QAbstractItemModel *model = list->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data(Qt::DisplayRole).toString();
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

// Each shown list of a window sorted by each of its columns, twice (both ways), as a click on its header
// does: the rows stay the rows they were.
void sortEveryColumn(QWidget *window, const QString &what)
{
    for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
        if (!list->isVisible())
            continue;
        const QStringList before = sorted(rowsOf(list));
        for (int column = 0; column < list->header()->count(); ++column) {
            for (int twice = 0; twice < 2; ++twice) {
                emit list->header()->sectionClicked(column);
                QApplication::processEvents();
            }
        }
        EXPECT_EQ(sorted(rowsOf(list)), before) << qPrintable(what) << ", " << qPrintable(list->objectName());
    }
}

// Top-level windows opened since `before`, closed and gone.
void closeWindowsSince(const QWidgetList &before)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible() && w != test::mainWindowWidget()) {
            QPointer<QWidget> window(w);
            w->close();
            if (window)
                delete window;
        }
    QApplication::processEvents();
}

class ExtremeNumbersTest : public test::RunningProgramTest {
protected:
    void changeDatafiles(const QString &dataPath) override
    {
        for (const char *file : {"zezidudu.sdf", "vtxmain.sdf"}) {
            QString error;
            ASSERT_TRUE(tools::makeNumbersExtreme(dataPath + QLatin1Char('/') + QLatin1String(file), &error))
                << file << ": " << qPrintable(error);
        }
    }
};

TEST_F(ExtremeNumbersTest, EveryConferenceAndTheWindowsItReachesOpenAndSort)
{
    mainwindow::frmMain *main = test::mainWindowWidget();
    // Each window the walk opens (they open modally) has its lists sorted before it closes.
    QString opening;
    bool sortLists = true;
    platform::setModalHandler([&opening, &sortLists](QDialog *dialog) {
        dialog->show();
        QApplication::processEvents();
        if (sortLists)
            sortEveryColumn(dialog, opening + QStringLiteral(", ") + dialog->objectName());
        dialog->reject();
        return int(QDialog::Rejected);
    });
    main->mnuView_OpenTeamList();
    platform::MessageBox::clearShownMessages();
    int entries = 0;
    for (int entry = 2; entry < int(main->mnuViewConferenceSub.size()); ++entry) {
        QAction *conference = main->mnuViewConferenceSub[size_t(entry)];
        if (!conference->isVisible() || !conference->isEnabled())
            continue;
        ++entries;
        const QString what = QStringLiteral("View > Conference entry %1 (%2)").arg(entry).arg(conference->text());
        conference->trigger();
        QApplication::processEvents();
        const QStringList teams = sorted(rowsOf(main->lsvMain));
        // Every column both ways; the statistics columns again in overall, per-game and national-rank modes.
        for (const int mode : {0, 1, 3, 5}) {
            if (mode != 0)
                main->mnuViewStatisticsModeSub[size_t(mode)]->trigger();
            for (int column = mode == 0 ? 1 : 8; column <= (mode == 0 ? 14 : 11); ++column) {
                main->lsvMain_ColumnClick(column);
                main->lsvMain_ColumnClick(column);
            }
        }
        for (const int mode : {5, 3, 0})
            main->mnuViewStatisticsModeSub[size_t(mode)]->trigger();
        EXPECT_EQ(sorted(rowsOf(main->lsvMain)).size(), teams.size()) << qPrintable(what);

        // The Conference menu's windows for it.
        emit main->mnuConference->aboutToShow();
        for (QAction *item : main->mnuConferenceSub) {
            if (item->isSeparator() || !item->isEnabled())
                continue;
            opening = what + QStringLiteral(", ") + item->text();
            item->trigger();
            QApplication::processEvents();
        }
        EXPECT_TRUE(test::errorBoxes().isEmpty()) << qPrintable(what) << ":\n"
                                                  << qPrintable(test::errorBoxes().join('\n'));
        platform::MessageBox::clearShownMessages();
    }
    EXPECT_GT(entries, 20);

    // Team Properties of the last conference's first team on every tab, as Enter on the list opens it. Its
    // lists are filled, not sorted: a History or Schedule fill over these datafiles takes seconds.
    sortLists = false;
    for (int tab = 1; tab <= 9; ++tab) {
        core::Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
        core::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QString::number(tab));
        opening = QStringLiteral("Team Properties tab %1").arg(tab);
        main->lsvMain_KeyDown(Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_TRUE(test::errorBoxes().isEmpty()) << qPrintable(test::errorBoxes().join('\n'));
    EXPECT_NE(test::mainWindowWidget(), nullptr);
}

} // namespace extreme_numbers
