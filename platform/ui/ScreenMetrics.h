#pragma once
// What the layout code needs to know of the screen and the widget style, in pixels.

#include <QRect>
#include <QStringList>
#include <optional>

namespace vtx::platform {

// The primary screen's work area (the desktop less panels and docks); nothing without a screen.
std::optional<QRect> workArea();

int logicalDotsPerInch();
// Bits per pixel of the primary screen; 0 without a screen.
int screenDepth();

// The width of a window's sizing border beyond its one-pixel edge: the style's frame width.
int sizingBorderMultiplier();
int captionHeightPixels();
int menuBarHeightPixels();
int verticalScrollBarWidthPixels();

// The names of the installed font families, as the font database spells them.
QStringList fontFamilies();

} // namespace vtx::platform
