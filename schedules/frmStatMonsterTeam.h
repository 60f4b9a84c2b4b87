#pragma once
// The team Stat Monster: every Division I-A team with twelve national team statistics, as values or as
// national ranks, this season (weekly datafile) or a past one (historic datafile, year picker).

#include "frames/ListWindow.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace vtx::frames {
class RichTextPane;
}

namespace vtx::platform::db {
class Database;
}

namespace vtx::schedules {

class frmStatMonsterTeam : public frames::ListWindow {
    Q_OBJECT
public:
    frmStatMonsterTeam();

    platform::ListView *lsvMain = nullptr;
    QLabel *lblShow = nullptr;
    std::array<QRadioButton *, 2> optShow{}; // 0 "&Values", 1 "&Rankings"
    QCheckBox *chkKey = nullptr;
    frames::RichTextPane *rtfKey = nullptr;
    QLabel *lblFootnote = nullptr;
    std::array<QLabel *, 3> lblGroup{}; // "Offensive Statistics", "Defensive Statistics", "Mixed"
    std::array<QFrame *, 3> linGroup{};

    int displayMode() const { return m_DisplayMode; }
    QString exportTitle() const { return m_ExportTitle; }
    QString printTitle() const { return m_PrintTitle; }

protected:
    QString caption() const override { return m_Caption; }
    QString loadingText() const override { return QStringLiteral("Loading Team Stat Monster..."); }
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override { Fill_Team_Stats(); }
    void Year_Changed() override { Fill_Team_Stats(); }
    void Save_Settings() override;
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;
    QString documentTitle() const override { return m_DocumentTitle; }

private:
    void Fill_Team_Stats();
    void optShow_Click(int index);
    void chkKey_Click();
    void placeGroupHeadings();
    platform::db::Database &database() const;

    int m_Historic = 0;
    int m_DisplayMode = 0;
    QString m_Caption;
    QString m_ExportTitle;
    QString m_PrintTitle;
    QString m_DocumentTitle;
};

} // namespace vtx::schedules
