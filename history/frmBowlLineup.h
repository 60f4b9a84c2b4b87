#pragma once
// This season's bowl games: bowl, date, kick-off, television, satellite radio, matchup and payout, with
// the bowls' details, web sites and calendar events one bowl or all at once.

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace vtx::history {

class frmBowlLineup : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmBowlLineup();

    platform::ListView *lsvMain = nullptr;
    QLabel *lblNote = nullptr;
    std::array<QPushButton *, 2> cmdBowlDetails{};

    void Fill_Bowl_Lineup();
    // The chosen bowl in the details window of the current bowls.
    void openBowl();
    // One bowl's next game as a calendar file, opened after saving.
    void exportBowlEvent();
    // Every current bowl's next game in one calendar file, not opened.
    void exportAllBowlEvents();

protected:
    QString caption() const override { return c_Caption(); }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Bowl_Lineup(); }
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void ownButtonClick(const QString &key) override;

private:
    static QString c_Caption();
    // The chosen bowl's web address and the row buttons.
    void rowChosen(const platform::ListItem &item);
    void enableRowButtons(bool on);

    QString m_TimeZoneName;
    int m_ListHeight = 0;
};

} // namespace vtx::history
