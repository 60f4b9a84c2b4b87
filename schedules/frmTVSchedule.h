/*
 * Declares a list window whose refill hook, Fill_Lists, does nothing but call the public
 * Fill_TV_Listings, so the base window and outside callers run the same fill.
 */
#pragma once
// The televised games of one week of the season, with networks and satellite-radio services.

#include "frames/ListWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace vtx::schedules {

class frmTVSchedule : public frames::ListWindow {
    Q_OBJECT
public:
    explicit frmTVSchedule(QWidget *parent = nullptr);

    void Fill_TV_Listings();

    // These pointers start out null, so an event handler that can run before they are assigned
    // must test them first.
    platform::ListView *lsvMain = nullptr;
    QLabel *lblFootnote = nullptr;
    QLabel *lblWeek = nullptr;
    QComboBox *cboWeek = nullptr;
    QCheckBox *chkESPNGamePlanChannels = nullptr;

protected:
    QString caption() const override;
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override { Fill_TV_Listings(); }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillWeeks();
};

} // namespace vtx::schedules
