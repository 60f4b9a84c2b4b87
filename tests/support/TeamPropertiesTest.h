#pragma once
// The Team Properties tabs under test: the window registered with its tabs loaded on demand, a school's
// window opened at one tab, and the window closed and unregistered at the end.

#include "core/WindowRegistry.h"
#include "support/WindowTest.h"
#include "teamproperties/RegisterWindows.h"
#include "teamproperties/frmTeamProperties.h"

namespace vtx::test {

inline constexpr int kWestVirginia = 768;

template <class Base = OpenDatafilesTest>
class TeamPropertiesTest : public WindowTest<teamproperties::frmTeamProperties, Base> {
protected:
    using Fixture = WindowTest<teamproperties::frmTeamProperties, Base>;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Fixture::SetUp());
        teamproperties::registerWindows();
        core::g_LoadTabsOnDemand = 1;
    }
    void TearDown() override
    {
        this->window.reset();
        core::unregisterWindow(QStringLiteral("frmTeamProperties"));
        Fixture::TearDown();
    }

    // The school's window at tab `tab` (1-based), and that tab's pane.
    template <class Pane> Pane *openTab(int tab, int team = kWestVirginia)
    {
        core::g_PropertiesTeamID = team;
        core::g_CurrentTeamID = team;
        this->window.reset(
            static_cast<teamproperties::frmTeamProperties *>(core::createWindow(QStringLiteral("frmTeamProperties"))));
        this->window->selectTab(tab);
        return this->window->picPane[size_t(tab - 1)]->template findChild<Pane *>();
    }
};

} // namespace vtx::test
