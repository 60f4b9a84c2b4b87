#pragma once
// The Division I FBS games of a day, a week, four weeks or the rest of the season from a start date, with
// kick-off times, broadcasts and lines.

#include "frames/ListWindow.h"
#include "platform/ui/ImageList.h"

#include <QDate>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;

namespace vtx::schedules {

class frmThisWeeksGames : public frames::ListWindow {
    Q_OBJECT
public:
    explicit frmThisWeeksGames(QWidget *parent = nullptr);

    void Fill_Games_List();
    void Set_WebLink_Buttons(const platform::ListItem &item);
    // The date label's double-click, as the user gives it.
    void lblDate_DblClick();

    platform::ListView *lsvMain = nullptr;
    QWidget *picBaseline = nullptr;
    QLabel *lblPeriodLbl = nullptr;
    QComboBox *cboPeriod = nullptr;
    QLabel *lblStartDateLbl = nullptr;
    std::array<platform::ToolBar *, 2> tbrTimeController{};
    QLabel *lblDate = nullptr;
    QCheckBox *chkESPNGamePlanChannels = nullptr;
    QLabel *lblFootnote = nullptr;
    QStatusBar *barStatus = nullptr;

    QDate m_StartDate;
    int periodDays() const;

protected:
    QString caption() const override { return windowTitle(); }
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override;
    bool Time_Step(const QString &key) override;
    void Time_Refill() override;
    void ownButtonClick(const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void cboPeriod_Click();
    void setButton(const char *key, bool enabled);
    int sideId(const QString &key) const;

};

} // namespace vtx::schedules
