#include "core/MainWindowServices.h"

namespace vtx::core {

namespace {

class NoMainWindow final : public MainWindowServices {
public:
    void setStatusPanelText(int, const QString &) override {}
    std::optional<QRect> placementTwips() const override { return std::nullopt; }
    std::optional<bool> isToolbarButtonPressed(const QString &) const override { return std::nullopt; }
    void Column_Widths_Save() override {}
    void hideMainWindow() override {}
    void Fill_Records(int) override {}
    void showProgramDate(const QString &, bool) override {}
    void setReloadTimerEnabled(bool) override {}
};

MainWindowServices *g_window = nullptr;

} // namespace

MainWindowServices &mainWindow()
{
    static NoMainWindow none;
    return g_window ? *g_window : none;
}

void setMainWindow(MainWindowServices *window) { g_window = window; }

} // namespace vtx::core
