#pragma once
// Tip of the Day: one tip of the datafile per visit, cycling through them; whether it opens at start.

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vtx::mainwindow {

class frmTipoftheDay : public QDialog {
    Q_OBJECT
public:
    explicit frmTipoftheDay(QWidget *parent = nullptr);
    ~frmTipoftheDay() override;

    // Shows the tip at the current index and moves the index on.
    void Show_Tip();
    int tipIndex() const { return m_TipIndex; }

    QLabel *picTipIcon;
    std::array<QLabel *, 3> lblTipText{};
    QLabel *lblWelcome;
    QCheckBox *chkShowTips;
    std::array<QPushButton *, 6> cmdButton{};

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_TipIndex = 0;
    bool m_Loaded = false;
};

} // namespace vtx::mainwindow
