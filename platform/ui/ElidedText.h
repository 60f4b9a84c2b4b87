#pragma once
// One line of text cut short with "..." at a width. A text from a datafile may run to thousands of
// characters, and shaping all of them at every paint costs more than the window's whole layout: only as
// many characters as could show are shaped.

#include <QFontMetrics>
#include <QString>

namespace vtx::platform {

// The line as QFontMetrics::elidedText gives it at `room` pixels.
QString elidedLine(const QFontMetrics &metrics, const QString &line, int room);

} // namespace vtx::platform
