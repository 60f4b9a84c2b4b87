#pragma once
// The Roster tab of Team Properties: the team's players with a small profile (averages and the top home
// states) and, below, the team's players ranked among the national leaders of a statistical category.
// The tools act on the roster or the ranked players as the user chooses.

#include "frames/ListPane.h"

#include <QVariant>
#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace vtx::platform::db {
class Database;
}

namespace vtx::teamproperties {

class frmTeamProperties;

// One player's figures as the roster stores them (unknown marks included).
struct RosterPlayer {
    QVariant height; // feet plus inches / 100; 0.01 unknown
    QVariant weight; // pounds; 1 unknown
    QVariant classCode; // 0 to 7; Null unknown
    QString state;      // "ZZ" unknown
};

// The roster profile's texts; "NA" where no player gives the figure.
struct RosterProfile {
    QString height, weight, experience, seniors, inState;
};

// A stored height as shown ("6' 2\""); nullopt for the unknown mark or a value that is no height.
std::optional<QString> heightText(const QVariant &stored, int *inches = nullptr);
// The class text of a code; "" for a code outside 0 to 7.
QString classText(const QVariant &code);
RosterProfile rosterProfile(const std::vector<RosterPlayer> &players, const QString &inStateAbbrev);

// The ranked players' statement of the weekly datafile: one select per row of the driving table, joined
// by UNION. Only table and field names the datafile's own schema holds are taken, quoted as
// identifiers; the team id is bound. Rows that name anything else are left out.
QString rankedPlayersSql(const platform::db::Database &weekly, int *parameterCount);

class RosterPane : public frames::ListPane {
    Q_OBJECT
public:
    RosterPane(frmTeamProperties *window, QWidget *host);

    void Fill_Pane() override;
    void Fill_Roster();
    void Fill_Leaders();

    platform::ListView *lsvRoster = nullptr;
    platform::ListView *lsvLeaders = nullptr;
    QLabel *lblLeaders = nullptr;
    QCheckBox *chkNameOrder = nullptr;
    std::array<QRadioButton *, 2> optDataType{};
    platform::ToolBar *tbrExportCopy = nullptr;
    QGroupBox *fraProfile = nullptr;
    QLabel *lblHeight = nullptr, *lblWeight = nullptr, *lblClass = nullptr, *lblSenior = nullptr,
           *lblInState = nullptr, *lblUniverse = nullptr;
    std::array<QLabel *, 2> lblModal{};

    QWidget *exportTarget(platform::ToolBar *toolbar) const override;
    QString documentTitle() const override;
    int rawTitle() const override;

protected:
    bool ready() const override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The Previous School and Player columns take what the lists' widths leave.
    void fillColumnWidths();
    void Fill_Top_States();
    void optDataType_Click(int index);

    frmTeamProperties *m_Window;
    std::vector<QLabel *> m_ProfileCaptions;
    bool m_Filled = false;
    bool m_LeadersShown = false;
    // The widths of the City, State and Previous School columns when their cut cells last got their
    // tool tips; the same widths give the same tips, so they are not measured again.
    std::array<int, 3> m_TipWidths{};
};

} // namespace vtx::teamproperties
