#pragma once
// The final standings of one conference in one past season: conference and overall records, marks for
// ineligible teams and the championship game's two teams, division letters, and the notes on
// conferences that were renamed or ended.

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;

namespace vtx::frames {
class ConferencePicker;
}

namespace vtx::history {

class frmStandings : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmStandings();

    platform::ListView *lsvMain = nullptr;
    frames::ConferencePicker *cbxConference = nullptr;
    QLabel *lblConference = nullptr;
    // "Conference" and "Overall" above their groups of columns.
    std::array<QLabel *, 2> lblHeader{};

    void Fill_Standings();

protected:
    QString caption() const override { return m_Caption; }
    QString loadingText() const override { return QStringLiteral("Loading historic standings..."); }
    QString documentTitle() const override;
    void Load_Window() override;
    void Fill_Lists() override { Fill_Standings(); }
    void Year_Changed() override { Fill_Standings(); }
    void showEvent(QShowEvent *event) override;

private:
    void placeHeaders();

    QString m_Caption = QStringLiteral("Historic Standings");
    QWidget *m_HeaderStrip = nullptr;
};

} // namespace vtx::history
