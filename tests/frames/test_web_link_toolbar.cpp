// The web-link toolbar: its drop-down lists the team's links (the main window's team web-links menu with
// the current source as default), its tip names the current source, and an address toolbar keeps its tag.
#include "frames/WebLinkToolbar.h"
#include "frames/ListWindow.h"

#include "core/Toolbars.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "output/WebLinks.h"
#include "support/OpenDatafiles.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vtx;
using frames::WebLinkToolbar;

namespace {

class WebLinkToolbarTest : public test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        // Stops here when the base set-up fails, so that no main window is opened without its
        // datafiles.
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        output::installWebLinks();
        window = test::openMainWindow(10, true);
    }
    void TearDown() override
    {
        // The main window is destroyed before the base fixture tears down, so that it does not
        // outlive what that fixture set up.
        window.reset();
        OpenDatafilesTest::TearDown();
    }
    std::unique_ptr<mainwindow::frmMain> window;
};

} // namespace

TEST_F(WebLinkToolbarTest, DropDownListsTheTeamsLinks)
{
    WebLinkToolbar tbrURL(WebLinkToolbar::Kind::Team);
    tbrURL.setTeamId(67);
    // True asks for a button with a drop-down arrow; the address toolbar below passes false and
    // gets the default style.
    tbrURL.addLinkButton(true, QStringLiteral("Team WebLink"));
    const platform::ToolButton www = tbrURL.buttons().item(QStringLiteral("www"));
    ASSERT_FALSE(www.isNull());
    EXPECT_EQ(www.style(), platform::ButtonStyle::DropDown);
    EXPECT_EQ(tbrURL.teamId(), 67);
    // The tip names the current link source.
    EXPECT_TRUE(tbrURL.linkToolTip().startsWith(QStringLiteral("Team WebLink  ("))) << tbrURL.linkToolTip().toStdString();

    QStringList items;
    QString defaultItem;
    // The menu runs its own event loop and holds up the emit further down until it closes. The
    // timer is therefore queued first: it fires inside that loop, reads the open menu and closes
    // it, which lets the emit return. With no popup open the list stays empty and the size check
    // fails.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    items << a->text();
            if (menu->defaultAction())
                defaultItem = menu->defaultAction()->text();
            menu->close();
        }
    });
    // Cleared first, so that 67 can only have come from the drop-down, which hands the toolbar's
    // team to the menu through this global.
    core::g_WebLinksTeamID = 0;
    tbrURL.show();
    emit tbrURL.buttonDropDown(www);
    EXPECT_EQ(core::g_WebLinksTeamID, 67);
    // This has to be an assertion that stops the test, because first() must not be called on an
    // empty list.
    ASSERT_GT(items.size(), 2) << items.join(',').toStdString();
    // A single ampersand marks the shortcut letter and a double one shows as a plain "&", so the
    // entry reads "Local & Regional Media".
    EXPECT_EQ(items.first(), QStringLiteral("&Local && Regional Media"));
    EXPECT_FALSE(defaultItem.isEmpty());
    // Only visible entries were collected, so the default source must be one that the user can see
    // and choose.
    EXPECT_TRUE(items.contains(defaultItem));
}

TEST_F(WebLinkToolbarTest, AddressToolbarKeepsItsAddressAndPlainButton)
{
    WebLinkToolbar tbrURL(WebLinkToolbar::Kind::Address);
    tbrURL.setAddress(QStringLiteral("https://example.org/alma-mater"));
    tbrURL.addLinkButton(false, QStringLiteral("Alma Maters WebLink"));
    const platform::ToolButton www = tbrURL.buttons().item(QStringLiteral("www"));
    ASSERT_FALSE(www.isNull());
    EXPECT_EQ(www.style(), platform::ButtonStyle::Default);
    EXPECT_EQ(www.image(), core::toolimage::WebLink);
    EXPECT_EQ(tbrURL.tag(), QStringLiteral("https://example.org/alma-mater"));
    // The tip is the bare text here, with no source in brackets after it as on the team toolbar.
    EXPECT_EQ(tbrURL.linkToolTip(), QStringLiteral("Alma Maters WebLink"));
}

namespace {

// A window that shows a team's links next to its standard toolbar.
class frmTeamLinks : public frames::ListWindow {
public:
    frmTeamLinks() : ListWindow(QStringLiteral("frmTeamLinks")) {}

protected:
    QString caption() const override { return QStringLiteral("Team Links"); }
    void Load_Window() override
    {
        // The call returns the new toolbar, so the team can be set on it straight away. It is kept
        // at index 0 of tbrURL, the number passed first.
        addWebLinkToolbar(0, true, QStringLiteral("Team WebLink"), WebLinkToolbar::Kind::Team)->setTeamId(67);
    }
    void Fill_Lists() override {}
};

} // namespace

TEST_F(WebLinkToolbarTest, FrameMakesTheTeamToolbarWithItsDropDownAndTip)
{
    // A base constructor cannot reach the overrides of a derived class, so the window is made
    // through create, which has run Load_Window by the time it returns.
    std::unique_ptr<frmTeamLinks> w(frames::ListWindow::create<frmTeamLinks>());
    ASSERT_EQ(w->tbrURL.size(), 1);
    WebLinkToolbar *bar = w->tbrURL[0];
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->kind(), WebLinkToolbar::Kind::Team);
    EXPECT_EQ(bar->teamId(), 67);
    const platform::ToolButton www = bar->buttons().item(QStringLiteral("www"));
    ASSERT_FALSE(www.isNull());
    EXPECT_EQ(www.style(), platform::ButtonStyle::DropDown);
    EXPECT_TRUE(bar->linkToolTip().startsWith(QStringLiteral("Team WebLink  ("))) << bar->linkToolTip().toStdString();

    bool menuShown = false;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // Separators count here, unlike in the drop-down test above; it is enough to know that
            // a filled menu opened.
            menuShown = menu->actions().size() > 2;
            menu->close();
        }
    });
    core::g_WebLinksTeamID = 0;
    emit bar->buttonDropDown(www);
    EXPECT_EQ(core::g_WebLinksTeamID, 67);
    EXPECT_TRUE(menuShown);
}
