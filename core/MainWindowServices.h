#pragma once
// What core borrows from the main window without including it. frmMain implements this and installs
// itself while it exists; until then a do-nothing stand-in answers.

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QTreeWidget;

namespace vtx::core {

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;
    // Panels count from 1: panel 1 help and progress text, panel 2 the datafile date.
    virtual void setStatusPanelText(int panel, const QString &text) = 0;
    // The window's outer left, top, width and height in twips; nullopt without a window.
    virtual std::optional<QRect> placementTwips() const = 0;
    // Whether a toolbar button of the main toolbar is pressed; nullopt when there is no such button.
    virtual std::optional<bool> isToolbarButtonPressed(const QString &key) const = 0;
    // Saves the team list's column widths and order.
    virtual void Column_Widths_Save() = 0;
    virtual void hideMainWindow() = 0;
    // Refills the team list for the program date.
    virtual void Fill_Records(int sortOnly) = 0;
    // The program-date box: its one item, in red when the program date is not today.
    virtual void showProgramDate(const QString &text, bool otherThanToday) = 0;
    // The caption of the Tools menu's add-in item.
    virtual void setAddInMenuCaption(const QString &caption) { Q_UNUSED(caption); }

    // The status bar sbrStatus and the progress bar prgProgress that is drawn over its panel 1, in twips
    // of the window's inside.
    struct StatusBarMetrics {
        int statusBarTop = 0;
        int panel1Width = 0;
        int progressWidth = 0;
    };
    virtual std::optional<StatusBarMetrics> statusBarMetrics() const { return std::nullopt; }
    virtual void moveProgressBar(int leftTwips, int topTwips) { Q_UNUSED(leftTwips); Q_UNUSED(topTwips); }
    virtual void setProgressBarVisible(bool visible) { Q_UNUSED(visible); }
    virtual void setProgressBarValue(int value) { Q_UNUSED(value); }
    // The one-shot request timer timPopupFire.
    virtual void setPopupTimerEnabled(bool enabled) { Q_UNUSED(enabled); }
    // The 10 ms timer timReloadTeamProperties that reopens Team Properties for g_ReloadPropertiesTeamID.
    virtual void setReloadTimerEnabled(bool enabled) = 0;
    // An item of one of the window's menu arrays, such as ("mnuDataSubGlance", 5).
    virtual void setMenuItemEnabled(const QString &menuArray, int index, bool enabled)
    {
        Q_UNUSED(menuArray);
        Q_UNUSED(index);
        Q_UNUSED(enabled);
    }
    // The conference tree tvMain; nullptr while there is none.
    virtual QTreeWidget *conferenceTree() const { return nullptr; }
    // The caption of an item of one of the window's menu arrays, such as ("mnuViewConferenceSub", 3).
    virtual void setMenuItemCaption(const QString &menuArray, int index, const QString &caption)
    {
        Q_UNUSED(menuArray);
        Q_UNUSED(index);
        Q_UNUSED(caption);
    }
    // The font of the team list lsvMain, which the spelling and thesaurus windows borrow.
    virtual std::optional<QFont> teamListFont() const { return std::nullopt; }
};

// The main window's services, or the stand-in when there is no main window.
MainWindowServices &mainWindow();
// frmMain installs itself when it is made and removes itself (nullptr) when it goes.
void setMainWindow(MainWindowServices *window);

} // namespace vtx::core
