#pragma once
// The program's widget style: the desktop's own, keeping each standard icon once it is loaded. Every
// toolbar asks for its overflow button's icon when it is made, and the desktop style reads the icon's
// picture files again at each asking.
//
// Combo boxes and frame captions show names from the datafiles, which may run to thousands of
// characters: a combo box asks for no more than a third of the work area's width for its text, a
// caption no more than half, and a text with less
// room is drawn cut short with "..." (a combo box's list shows its items whole).

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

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
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

private:
    mutable QHash<quint64, QIcon> m_icons;
};

// Makes it the style of every widget; once at start, before any window is made.
void applyProgramStyle();

} // namespace vtx::platform
