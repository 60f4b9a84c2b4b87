/*
 * Converts stored 32-bit colour numbers to QColor and back, and finds text colours that can be
 * read on a given range of backgrounds. colorFromValue splits on the top bit: a marked number goes
 * through systemColor to the application palette, another is unpacked byte by byte. The palette is
 * read at each call, so a colour already converted does not follow a later palette change.
 * readableColour rests on the luminance and contrast helpers, and nothing here keeps state between
 * calls.
 */
#include "platform/ui/Colors.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace vtx::platform {

bool isSystemColorValue(qint32 value)
{
    return (static_cast<quint32>(value) & 0x80000000u) != 0;
}

// Several indexes share a palette role, so different indexes can give the same colour. Index 5
// reads Base and index 8 reads Text, the pair Qt uses for entry fields and lists, not Window and
// WindowText.
QColor systemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0:  // scroll bar
    case 15: // button face
    case 4:  // menu
        return pal.color(QPalette::Button);
    case 1:  // desktop
    case 12: // application workspace
        return pal.color(QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
        return pal.color(QPalette::Highlight);
    case 3: // inactive caption
        return pal.color(QPalette::Inactive, QPalette::Highlight);
    case 5: // window
        return pal.color(QPalette::Base);
    case 6:  // window frame
    case 21: // 3D dark shadow
        return pal.color(QPalette::Shadow);
    case 7:  // menu text
    case 18: // button text
        return pal.color(QPalette::ButtonText);
    case 8: // window text
        return pal.color(QPalette::Text);
    case 9:  // caption text
    case 14: // highlight text
        return pal.color(QPalette::HighlightedText);
    case 10: // active border
    case 11: // inactive border
    case 22: // 3D light
        return pal.color(QPalette::Midlight);
    case 16: // button shadow
        return pal.color(QPalette::Dark);
    case 17: // grey text
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 19: // inactive caption text
        return pal.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: // button highlight
        return pal.color(QPalette::Light);
    case 23: // tool-tip text
        return pal.color(QPalette::ToolTipText);
    case 24: // tool-tip background
        return pal.color(QPalette::ToolTipBase);
    default:
        return QColor(Qt::black);
    }
}

QColor colorFromValue(qint32 value)
{
    // Just the low byte serves as the index: 0x8000000D gives 13, the highlight.
    if (isSystemColorValue(value))
        return systemColor(static_cast<int>(static_cast<quint32>(value) & 0xFFu));
    // 0x000080FF unpacks to red 255, green 128, blue 0; bits 24 to 30 are ignored.
    const quint32 v = static_cast<quint32>(value);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

qint32 colorValue(const QColor &colour)
{
    // Alpha is dropped, and a colour read from a system index comes back as fixed RGB, no longer
    // tied to the palette.
    return rgbValue(colour.red(), colour.green(), colour.blue());
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    if (!colour.isValid()) {
        widget->setPalette(QPalette()); // nothing of its own: all inherited
        return;
    }
    // Starting from the widget's present palette keeps its other roles as they are.
    QPalette p = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, colour);
    widget->setPalette(p);
}

namespace {

double colourChannelLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminanceRatio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Testing both ends is not enough when the text lies between them. Over 0 to 1, a text luminance
// of 0.18 has ratios of 4.6 and about 4.57, yet vanishes on a background of 0.18; so it must lie
// outside the range.
bool readsOverLuminances(double text, double darkest, double lightest, double ratio)
{
    return luminanceRatio(text, darkest) >= ratio && luminanceRatio(text, lightest) >= ratio &&
           (text <= darkest || text >= lightest);
}

} // namespace

double luminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * colourChannelLinear(c.red()) + 0.7152 * colourChannelLinear(c.green()) +
           0.0722 * colourChannelLinear(c.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    return luminanceRatio(luminance(a), luminance(b));
}

QColor readableColour(const QColor &wanted, double darkest, double lightest, double ratio)
{
    if (wanted.alpha() == 0) // draws nothing
        return wanted;
    if (readsOverLuminances(luminance(wanted), darkest, lightest, ratio))
        return wanted;
    // Along the colour's own lightness, the nearest step each way that reads.
    const QColor hsl = wanted.toHsl();
    QColor darker, lighter;
    // Starts at the colour's own lightness, so the first hit is the nearest; hue and saturation
    // stay fixed.
    for (int l = hsl.lightness(); l >= 0 && !darker.isValid(); --l) {
        const QColor c = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l).toRgb();
        if (readsOverLuminances(luminance(c), darkest, lightest, ratio))
            darker = c;
    }
    for (int l = hsl.lightness(); l <= 255 && !lighter.isValid(); ++l) {
        const QColor c = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l).toRgb();
        if (readsOverLuminances(luminance(c), darkest, lightest, ratio))
            lighter = c;
    }
    // The smaller move wins, and a tie goes to the darker: from lightness 100, 80 beats 130.
    if (darker.isValid() && lighter.isValid())
        return hsl.lightness() - darker.lightness() <= lighter.lightness() - hsl.lightness() ? darker : lighter;
    if (darker.isValid())
        return darker;
    if (lighter.isValid())
        return lighter;
    // Each is judged at its worst end: over 0.1 to 0.5, black has 0.15 / 0.05 = 3 and white 1.05 /
    // 0.55 = 1.9, so black is taken.
    return luminanceRatio(0.0, darkest) >= luminanceRatio(1.0, lightest) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace vtx::platform
