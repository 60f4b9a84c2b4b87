#pragma once
// The sample datafiles open for a 2007 season; a window of the polls library opened as its opener opens
// it, and the datafile read directly for what a list should show.

#include "core/globals.h"
#include "frames/ListWindow.h"
#include "platform/db/Database.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace vtx::test {

template <class W> class PollsWindowTest : public OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        core::g_SeasonYear = 2007;
        core::g_PreviousSeasonYear = 2006;
        core::g_FavoriteTeamID = 0;
    }
    void TearDown() override
    {
        window.reset();
        OpenDatafilesTest::TearDown();
    }
    void open()
    {
        window.reset(frames::ListWindow::create<W>());
        window->show();
    }
    void typeYear(int year) { window->txtYear->setText(QString::number(year)); }
    // One column of the datafile's answer, as text.
    static QStringList sql(const QString &text, const QVariantList &params = {})
    {
        QStringList out;
        for (auto rs = core::g_WeeklyDatafile.openSql(text, params); !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }

    std::unique_ptr<W> window;
};

} // namespace vtx::test
