#pragma once
// The About window: the program's name, the maker's contact data (also as a vCard), its web and mail
// links and the system information program.

#include "output/VCalendar.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace vtx::platform {
class ToolBar;
class ImageList;
}

namespace vtx::mainwindow {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

    void lblURL_Click();
    void lblEMail_Click();
    void tbrVCard_Click();
    void lblMessage_DblClick();
    void timAnimation_Timer();

    std::array<QLabel *, 3> lblAddress{};
    std::array<QLabel *, 2> lblPhone{};
    std::array<QLabel *, 2> lblFAX{};
    QLabel *lblEMail;
    QLabel *lblURL;
    QLabel *lblTitle;
    QLabel *picIcon;
    QLabel *picLogo;
    QLabel *lblMessage;
    platform::ToolBar *tbrVCard;
    std::array<QPushButton *, 2> cmdButton{};
    QTimer *timAnimation;
    output::ContactCard m_card;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void setLinkHover(QLabel *hovered);
};

} // namespace vtx::mainwindow
