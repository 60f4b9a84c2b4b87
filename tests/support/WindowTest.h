#pragma once
// A window test on the sample datafiles in the 2007 season (2006 the previous one) with no favorite team;
// the window under test is closed before the datafiles are.

#include "frames/ListWindow.h"
#include "platform/ui/ListView.h"
#include "support/OpenDatafiles.h"

#include <memory>

namespace vtx::test {

template <class Window, class Base = OpenDatafilesTest> class WindowTest : public Base {
protected:
    using Base::Base;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Base::SetUp());
        core::g_SeasonYear = 2007;
        core::g_PreviousSeasonYear = 2006;
        core::g_FavoriteTeamID = 0;
    }
    void TearDown() override
    {
        window.reset();
        Base::TearDown();
    }

    // Opens the window as the program does and shows it.
    void openWindow()
    {
        window.reset(frames::ListWindow::create<Window>());
        window->show();
    }

    std::unique_ptr<Window> window;
};

// The captions of a list's columns, left to right.
inline QStringList columnCaptions(platform::ListView *list)
{
    QStringList out;
    auto headers = list->columnHeaders();
    for (int k = 1; k <= headers.count(); ++k)
        out << headers.item(k).text();
    return out;
}

} // namespace vtx::test
