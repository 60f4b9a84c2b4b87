#pragma once
// One past season on one screen: the final standings of five polls, the bowl games, the conference
// champions and the major award winners.

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace vtx::polls {

class frmTheYearThatWas : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmTheYearThatWas();

    std::array<platform::ListView *, 5> lsvPolls{};
    std::array<QLabel *, 5> lblService{};
    platform::ListView *lsvBowls = nullptr;
    platform::ListView *lsvChamps = nullptr;
    platform::ListView *lsvAwards = nullptr;
    QLabel *lblBowls = nullptr;
    QLabel *lblChamps = nullptr;
    QLabel *lblAwards = nullptr;
    QLabel *lblBanner = nullptr; // the season's banner across the top
    std::array<QPushButton *, 3> cmdVoters{};
    QPushButton *cmdBCS = nullptr;

    void Fill_Year_Summary();
    void Fill_Season_Polls();
    void Fill_Season_Bowls();
    void Fill_Season_Champions();
    void Fill_Season_Awards();

protected:
    QString caption() const override { return QStringLiteral("Year-by-Year College Football Summaries"); }
    QString loadingText() const override { return QStringLiteral("Loading The Year That Was..."); }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Year_Summary(); }
    void Year_Changed() override { Fill_Year_Summary(); }
    void Clear_Module_Variables() override;

private:
    void sharePollSort(int from);
    // The list's sorted order, or `defaultSort` while no column of it has been chosen.
    platform::db::Recordset openInOrder(platform::db::QueryDef &query, platform::ListView *list,
                                        const QString &defaultSort);
};

} // namespace vtx::polls
