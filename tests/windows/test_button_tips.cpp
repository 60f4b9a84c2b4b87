// Toolbar buttons whose tips name a datafile text (a bowl, a network, a link source, a conference) show it as
// the datafile has it: a doubled ampersand stays doubled and a single one single, in the tip and in the
// words the overflow menu lists the button by.
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/StartupFixture.h"
#include "windows/EveryWindow.h"
#include "windows/OpenedWindows.h"
#include "windows/RunningProgram.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <functional>
#include <sqlite3.h>

using namespace vtx;

namespace {

const QString kName = QStringLiteral("Scores && More & Co");

// Every text the buttons below name, set to kName in the copy of the built sample.
bool nameEverySource(const QString &path)
{
    const QByteArray name = kName.toUtf8();
    const char *const updates[] = {
        "UPDATE \"Bowls\" SET \"Short Name\" = ?1, \"Medium Name\" = ?1",
        "UPDATE \"TV Networks\" SET \"Full Name\" = ?1",
        "UPDATE \"Radio Networks\" SET \"Full Name\" = ?1",
        "UPDATE \"Web Links\" SET \"Short Name\" = ?1",
        "UPDATE \"Tolvar Registry\" SET \"Value\" = ?1 WHERE \"Key\" = 'STADIUMWEBSITEPROVIDER'",
        "UPDATE \"Conferences - Expanded\" SET \"MN\" = ?1",
    };
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    for (const char *sql : updates) {
        sqlite3_stmt *st = nullptr;
        ok = ok && sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
             sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db) > 0;
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

// Each button's tip as it shows, and the words its overflow-menu entry shows (whole).
struct ButtonWords {
    QString tip;
    QString entry;
};

std::vector<ButtonWords> buttonWords(QWidget *window)
{
    std::vector<ButtonWords> words;
    for (platform::ToolBar *bar : window->findChildren<platform::ToolBar *>()) {
        const platform::ToolButtons buttons = bar->buttons();
        for (int i = 1; i <= buttons.count(); ++i) {
            const QAction *action = buttons.item(i).action();
            if (!action || action->toolTip().isEmpty())
                continue;
            QString entry = action->statusTip();
            if (entry.isEmpty())
                entry = action->text().replace(QLatin1String("&&"), QLatin1String("&"));
            words.push_back({action->toolTip(), entry});
        }
    }
    return words;
}

class ButtonTipsTest : public test::RunningProgramTest {
protected:
    void changeDatafiles(const QString &dataPath) override
    {
        ASSERT_TRUE(nameEverySource(dataPath + QLatin1String("/zezidudu.sdf")));
    }
};

// The first list of the window given the focus with its first row chosen, as a click on it does.
void chooseFirstRow(QWidget *window)
{
    for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
        if (!list->isVisible() || list->listItems().count() == 0)
            continue;
        QApplication::setActiveWindow(window);
        list->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        list->setSelectedItem(list->listItems().item(1));
        QApplication::processEvents();
        return;
    }
}

// The pointer come over every toolbar, which names what its buttons act on now.
void enterToolbars(QWidget *window)
{
    for (platform::ToolBar *bar : window->findChildren<platform::ToolBar *>()) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(bar, &enter);
    }
}

TEST_F(ButtonTipsTest, TipsNamingADatafileTextShowItsAmpersandsAsTyped)
{
    const QString &name = kName;
    const struct {
        const char *window;
        std::function<void()> setUp; // else the one the window walks use
        std::function<void(QWidget *)> act;
        QStringList tips;
    } cases[] = {
        {"frmBowls",
         {},
         {},
         {name + QStringLiteral(" Official WebLink"), name + QStringLiteral(" WebLink"),
          name + QStringLiteral(" (TBA)  &  ") + name + QStringLiteral(" (TBA) [WebLink]")}},
        {"frmBowlLineup", {}, chooseFirstRow, {name + QStringLiteral(" Bowl Official Weblink")}},
        {"frmStadiums", {}, {}, {name + QStringLiteral(" WebLink")}},
        {"frmTeamProperties",
         [] { test::teamPropertiesAt(2); },
         {},
         {QStringLiteral("View Team WebLink  (") + name + QLatin1Char(')'),
          QStringLiteral("Stadium WebLink (") + name + QLatin1Char(')')}},
        {"frmMatchup",
         [] {
             core::g_HypotheticalMatchup = 0;
             core::g_MatchupTeamID = 234;
             core::g_MatchupOpponentID = 457;
             core::g_MatchupGameDate = QStringLiteral("11/17/2007 3:30 PM");
         },
         {},
         {QStringLiteral("Florida State Team WebLink  (") + name + QLatin1Char(')'),
          name + QStringLiteral(" [WebLink]")}},
        {"frmSportsPage",
         {},
         [](QWidget *w) {
             chooseFirstRow(w);
             enterToolbars(w);
         },
         {QStringLiteral("Print  (") + name + QLatin1Char(')')}},
    };
    for (const auto &c : cases) {
        const QString window = QString::fromLatin1(c.window);
        if (c.setUp)
            c.setUp();
        else if (const auto s = test::setUps().find(window); s != test::setUps().end())
            s->second();
        std::unique_ptr<QWidget> w(core::createWindow(window));
        ASSERT_NE(w, nullptr) << c.window;
        w->show();
        QApplication::processEvents();
        if (c.act)
            c.act(w.get());
        const std::vector<ButtonWords> buttons = buttonWords(w.get());
        QStringList shown;
        for (const ButtonWords &b : buttons)
            shown << b.tip;
        for (const QString &tip : c.tips) {
            const auto b =
                std::find_if(buttons.begin(), buttons.end(), [&](const ButtonWords &b) { return b.tip == tip; });
            if (b == buttons.end())
                ADD_FAILURE() << c.window << ": no button's tip is \"" << qPrintable(tip) << "\" among\n  "
                              << qPrintable(shown.join(QLatin1String("\n  ")));
            else
                EXPECT_EQ(b->entry, tip) << c.window << ": the words of its overflow-menu entry";
        }
    }
}

} // namespace
