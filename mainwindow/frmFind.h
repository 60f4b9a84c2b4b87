#pragma once
// Find: searches the rich-text box Show_Find named, forward from the selection, wrapping once to the start.

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vtx::mainwindow {

class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget *parent = nullptr);
    ~frmFind() override;

    void cmdFindNext_Click();

    QLineEdit *txtFind;
    QCheckBox *chkWholeWord;
    QCheckBox *chkMatchCase;
    std::array<QPushButton *, 2> cmdButton{};

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finished(bool withYear);
    int m_StartPosition = -1; // where the pass began; -1 before the first search
    bool m_HitEnd = false;
};

} // namespace vtx::mainwindow
