#pragma once
// Colours as the program keeps them in settings and datafiles: 32-bit numbers 0x00BBGGRR (red in the low
// byte), or 0x80000000 plus an index for one of the desktop's own colours.

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace vtx::platform {

// Indexes of the desktop colours the program names.
namespace syscolor {
constexpr int Window = 5;
constexpr int WindowText = 8;
constexpr int Highlight = 13;
constexpr int HighlightText = 14;
constexpr int ButtonFace = 15;
} // namespace syscolor

constexpr qint32 systemColorValue(int index)
{
    return static_cast<qint32>(0x80000000u | static_cast<quint32>(index));
}
bool isSystemColorValue(qint32 value);

// A desktop colour index read from the application palette; black for an unknown index.
QColor systemColor(int index);
QColor colorFromValue(qint32 value);
// The plain RGB value of a colour (never a system colour).
qint32 colorValue(const QColor &colour);
constexpr qint32 rgbValue(int red, int green, int blue)
{
    return static_cast<qint32>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The relative luminance of a colour (0 black, 1 white) and the contrast ratio of two (1 to 21).
double luminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
// `wanted`, or the nearest colour of its hue, darker or lighter, whose contrast with every luminance from
// `darkest` to `lightest` is at least `ratio`; black or white where none of the hue reaches it.
QColor readableColour(const QColor &wanted, double darkest, double lightest, double ratio = 4.5);

// A label's or button's text in one colour, in every state; an invalid colour gives it back the colour
// it inherits. Through the palette: a style sheet makes a style of its own for the widget at each change.
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace vtx::platform
