#pragma once
// Every conference's teams on one page, one small list per conference or division, with each team's last
// game, current records or next game as of the page's own date.

#include "frames/ListWindow.h"

#include <QDate>
#include <QHash>
#include <array>

class QLabel;
class QRadioButton;
class QStackedWidget;

namespace vtx::core {
class PollRanks;
}

namespace vtx::schedules {

class frmSportsPage : public frames::ListWindow {
    Q_OBJECT
public:
    frmSportsPage();

    // Fills every list, or only the lists given by id.
    void Fill_Page(const QList<int> &only = {});
    // 0 last game, 1 records, 2 next game.
    void setDisplay(int view);
    int display() const { return m_Display; }
    // The double-click (and Enter) on a list's selected item; withProperties for the "properties" button.
    void doubleClickAction(platform::ListView *list, bool withProperties = false);
    void lblDate_DblClick();
    void jumpToConference(int id);
    // A list taking the focus, as a click gives it.
    void focusList(platform::ListView *list);
    // The print title of the focused list in the shown view.
    QString printTitle() const;

    QHash<int, platform::ListView *> lsvMain;
    QHash<int, QLabel *> lblConference;
    QHash<int, QLabel *> picConference;
    std::array<QRadioButton *, 2> optView{};
    std::array<QRadioButton *, 3> optDisplay{};
    std::array<platform::ToolBar *, 2> tbrTeam{};
    platform::ToolBar *tbrTools = nullptr;
    std::array<platform::ToolBar *, 2> tbrTimeController{};
    QLabel *lblDate = nullptr;
    std::array<QLabel *, 2> lblReminder{};
    QStackedWidget *picPane = nullptr;

    QDate m_PageDate;
    int m_FocusedList = 0;

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override;
    bool Time_Step(const QString &key) override;
    void Time_Refill() override;
    void Save_Settings() override;
    void Clear_Module_Variables() override;
    QWidget *exportTarget(platform::ToolBar *toolbar) const override;
    QString documentTitle() const override;
    int rawTitle() const override { return m_Display == 2 ? -1 : 0; }
    void captureWallpaper(QWidget *target) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPane(const QList<QList<int>> &columns);
    void fillGroup(int group, platform::ListView *list, bool firstFill, core::PollRanks &ranks);
    void teamButtonClick(const QString &key);
    void setButton(const char *key, bool enabled);
    void updateButtons(platform::ListView *list);
    // The team of the focused list's chosen row; 0 with none.
    int chosenTeam() const;
    void rowChosen(platform::ListView *list);
    void leaveLists();
    void fitHeights();
    // Shows pane 0 or 1, making its lists the first time.
    void showPane(int pane);
    void showDisplayColumns(platform::ListView *list);

    QString m_Caption;
    QList<int> m_ListOrder; // the lists' ids as the panes show them
    int m_Display = 1;
    int m_SavedTeam = 0;
    bool m_PropertiesRequest = false;
    bool m_Filled = false;
    QString m_Zone;
};

} // namespace vtx::schedules
