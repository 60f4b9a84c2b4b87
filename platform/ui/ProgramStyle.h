#pragma once
// The program's widget style: the desktop's own, keeping each standard icon once it is loaded. Every
// toolbar asks for its overflow button's icon when it is made, and the desktop style reads the icon's
// picture files again at each asking.
//
// Combo boxes and frame captions show names from the datafiles, which may run to thousands of
// characters: a combo box asks for no more than a third of the work area's width for its text, a
// caption no more than half, and a text with less
// room is drawn cut short with "..." (a combo box's list shows its items whole; a frame's caption shows
// whole in the frame's tool tip). As the application's style it makes every tool tip readable: a long one
// wraps at about eighty characters and lies on the screen.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

class QGroupBox;

namespace vtx::platform {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the given style, or the desktop's when none is given; takes it over.
    explicit ProgramStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    void polish(QApplication *app) override;
    void unpolish(QApplication *app) override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    mutable QHash<quint64, QIcon> m_icons;
    bool m_applicationWide = false; // the application's style: it sees every widget's tool tip
    bool m_inToolTip = false;
};

// The width a frame's caption is drawn in, and whether its caption is drawn cut short there.
int captionRoom(const QGroupBox *box);
bool captionCutShort(const QGroupBox *box);

// Makes it the style of every widget; once at start, before any window is made.
void applyProgramStyle();

} // namespace vtx::platform
