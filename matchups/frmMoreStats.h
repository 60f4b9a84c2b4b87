#pragma once
// Two teams statistic by statistic: each against its year-to-date opponents, and the differentials of
// the two, with signs that show which side each difference favours.

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;

namespace vtx::matchups {

class frmMoreStats : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmMoreStats();

    std::array<platform::ListView *, 3> lsvMain{};
    std::array<QWidget *, 3> lblHeaderBG{};
    std::array<QLabel *, 3> lblHeader{};
    std::array<QLabel *, 2> picTeamIcon{};
    std::array<QLabel *, 3> lblKey{};
    QLabel *lblSignFootnote = nullptr;

    void Fill_Team_Comparison(int teamId, int n);
    void Fill_Differentials();
    // The title of list n, plain (copy) or as printed.
    QString listTitle(int n, bool printed) const;

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override;
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    // The toolbar handles the three lists one after the other.
    int targetCount(platform::ToolBar *) const override { return 3; }
    void setCurrentTarget(int index) override { m_Target = index; }
    QWidget *exportTarget(platform::ToolBar *) const override { return lsvMain[size_t(m_Target)]; }
    QString documentTitle() const override { return listTitle(m_Target, m_Key != QLatin1String("copy")); }
    int rawTitle() const override { return m_Key == QLatin1String("copy") ? -1 : 0; }
    void Before_Toolbar_Action(platform::ToolBar *, const QString &key) override { m_Key = key; }
    void captureWallpaper(QWidget *target) override;

private:
    void fillBand(int n, int teamId);

    QString m_Caption = QStringLiteral("Side-by-Side Stats");
    std::array<QString, 2> m_Name, m_Abbr;
    int m_Target = 0;
    QString m_Key;
};

} // namespace vtx::matchups
