// A window's load and refills read the datafile in one read transaction, and let go of the file as soon
// as the step ends, also when a read fails; another running copy of the program writes again at once.

#include "frames/ListWindow.h"

#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace vtx::core;
using vtx::frames::ListWindow;
using vtx::platform::ListView;
namespace db = vtx::platform::db;

namespace {

// What the other copy met while the window was reading.
struct SeenWhileReading {
    bool inTransaction = false;
    int otherWrite = SQLITE_OK;
};

int writeFromAnotherCopy(const QString &path)
{
    sqlite3 *other = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(other, 0);
    const int rc = sqlite3_exec(other, "CREATE TABLE \"Probe\" (x); DROP TABLE \"Probe\"",
                                nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return rc;
}

class frmSpanProbe : public ListWindow {
public:
    explicit frmSpanProbe(bool failAfterReading) : ListWindow(QStringLiteral("frmSpanProbe")), m_fail(failAfterReading)
    {
        using namespace vtx::frames::align;
        lsvMain = addList(QStringLiteral("lsvMain"), {{"Team", 3000, L, "ASC", "Varsitex Full Name"}}, 0,
                          [this] { Fill_Teams(); });
    }

    ListView *lsvMain;
    std::vector<SeenWhileReading> seen;

protected:
    QString caption() const override { return QStringLiteral("Span Probe"); }
    void Fill_Lists() override { Fill_Teams(); }

private:
    void Fill_Teams()
    {
        db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("GET_ALL_TEAMS"));
        fillList(lsvMain, q, [](db::Recordset &rs, vtx::platform::ListItem item) {
            item.setText(rs.value(QStringLiteral("Varsitex Full Name")).toString());
        });
        seen.push_back({sqlite3_get_autocommit(g_WeeklyDatafile.handle()) == 0,
                        writeFromAnotherCopy(g_WeeklyDatafile.path())});
        if (m_fail)
            g_WeeklyDatafile.openSql(QStringLiteral("SELECT * FROM \"No Such Table\""));
    }
    bool m_fail;
};

class ReadSpanWindowTest : public vtx::test::OpenDatafilesTest {};

} // namespace

TEST_F(ReadSpanWindowTest, LoadAndRefillReadInOneTransactionAndLetGoAfter)
{
    std::unique_ptr<frmSpanProbe> window(ListWindow::create<frmSpanProbe>(false));
    window->show();
    ASSERT_EQ(window->seen.size(), 1u);
    EXPECT_TRUE(window->seen[0].inTransaction) << "the load reads in one transaction";
    EXPECT_EQ(window->seen[0].otherWrite, SQLITE_BUSY) << "no other copy writes in the middle of the load";
    EXPECT_GT(window->lsvMain->listItems().count(), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(g_WeeklyDatafile.handle()));
    EXPECT_EQ(writeFromAnotherCopy(g_WeeklyDatafile.path()), SQLITE_OK) << "the open window holds no lock";

    vtx::test::clickColumnHeader(window->lsvMain, 1); // a refill in the other order
    ASSERT_EQ(window->seen.size(), 2u);
    EXPECT_TRUE(window->seen[1].inTransaction);
    EXPECT_TRUE(sqlite3_get_autocommit(g_WeeklyDatafile.handle()));
}

TEST_F(ReadSpanWindowTest, AFailedReadLetsGoOfTheFile)
{
    std::unique_ptr<frmSpanProbe> window(ListWindow::create<frmSpanProbe>(true));
    window->show();
    ASSERT_EQ(window->seen.size(), 1u);
    EXPECT_EQ(vtx::platform::MessageBox::shownMessages().size(), 1) << "the failure is said once";
    EXPECT_TRUE(sqlite3_get_autocommit(g_WeeklyDatafile.handle()));
    EXPECT_EQ(writeFromAnotherCopy(g_WeeklyDatafile.path()), SQLITE_OK);
}
