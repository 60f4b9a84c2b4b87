#pragma once
// The officials' hand signals one at a time: the picture of the chosen signal, the other situations it
// is used for, and steps through the signals. Five double-clicks on the picture start a dance through
// every picture, run from a timer so that closing the window ends it.

#include "frames/ReferenceWindow.h"
#include "platform/ui/ImageList.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QTimer;

namespace vtx::history {

class frmOfficialSignals : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmOfficialSignals();

    QComboBox *cboSignals = nullptr;
    std::array<QGroupBox *, 2> fra3D{};
    QLabel *picSignalPicture = nullptr;
    QLabel *lblOtherUses = nullptr;
    std::array<platform::ToolBar *, 2> tbrSignalController{};
    platform::ImageList imlOfficialSignals;
    platform::ImageList imlScroll;
    QTimer *timDance = nullptr;

    int currentIndex() const { return m_Current; }
    int shownPicture() const { return m_Shown; }
    bool dancing() const;
    void Show_Signal(int picture);
    void navigate(const QString &key);
    // A double-click on the picture.
    void pictureDoubleClicked() { ++m_DoubleClicks; }

protected:
    QString caption() const override { return QStringLiteral("Officials' Signals"); }
    void Load_Window() override;
    void Fill_Lists() override;
    void Save_Settings() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void signalChosen();
    void Signal_Dance();
    void danceStep();

    int m_Current = 0;
    int m_Shown = 0;
    int m_DoubleClicks = 0;
    int m_DanceStep = 0;
};

} // namespace vtx::history
