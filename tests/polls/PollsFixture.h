#pragma once
// The sample datafiles open for a 2007 season; a window of the polls library opened as its opener opens
// it, and the datafile read directly for what a list should show.

#include "core/globals.h"
#include "frames/ListWindow.h"
#include "platform/db/Database.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"
#include "support/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace vtx::test {

template <class W> class PollsWindowTest : public WindowTest<W> {
protected:
    using WindowTest<W>::window;
    void open() { this->openWindow(); }
    void typeYear(int year) { window->txtYear->setText(QString::number(year)); }
    // One column of the datafile's answer, as text.
    static QStringList sql(const QString &text, const QVariantList &params = {})
    {
        QStringList out;
        for (auto rs = core::g_WeeklyDatafile.openSql(text, params); !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }
};

} // namespace vtx::test
