#pragma once
// The School Info tab of Team Properties: the school's facts, its admissions director, academics and
// expenses, the student-athletes' graduation rates and academic reputation as bars, the alma mater and
// fight song with their lyrics, a dot on a map, and links to the school's and outside reference pages.

#include "frames/ListPane.h"
#include "output/VCalendar.h"

#include <array>

class QLabel;
class QPushButton;

namespace vtx::platform {
class ToolBar;
}

namespace vtx::teamproperties {

class frmTeamProperties;

class SchoolInfoPane : public frames::ListPane {
    Q_OBJECT
public:
    SchoolInfoPane(frmTeamProperties *window, QWidget *host);

    void Fill_Pane() override { Fill_School_Info_Tab(); }
    void Fill_School_Info_Tab();

    // The admissions (vCard 5) and school main (vCard 6) card records.
    std::array<output::ContactCard, 2> m_Cards;

    void cmdLyrics_Click(int index);
    void tbrLogo_ButtonClick(int index);
    void tbrVCard_ButtonClick(int index);
    void tbrCopy_ButtonClick(int index);
    void tbrDial_ButtonClick(int index);

    // The value labels by name ("lblEndowment1", "lblGrad3", ...).
    QLabel *label(const QString &name) const;

    std::array<QPushButton *, 2> cmdLyrics{};
    std::array<platform::ToolBar *, 3> tbrLogo{};
    std::array<QLabel *, 8> lblGradPctGraph{};
    std::array<QLabel *, 2> lblReputationRatingGraph{};
    QLabel *picMap = nullptr;
    // Indexes 5 to 10 as the window's arrays number them; the others stay null here.
    std::array<platform::ToolBar *, 7> tbrVCard{};
    std::array<platform::ToolBar *, 7> tbrCopy{};
    std::array<platform::ToolBar *, 6> tbrEMail{};
    std::array<platform::ToolBar *, 11> tbrDial{};

private:
    void buildControls();
    void fillLinks();
    void drawMap(const QVariant &x, const QVariant &y);
    void setBar(QLabel *bar, QLabel *background, const std::optional<double> &value, const QString &text,
                double scale, const QString &toolTip, const QString &missingTip);

    frmTeamProperties *m_Window;
    std::array<QString, 2> m_SongTitle;
    std::array<QString, 2> m_Lyrics;
    QLabel *lblReputationAxis = nullptr;
};

} // namespace vtx::teamproperties
