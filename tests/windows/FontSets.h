#pragma once
// The fonts a desktop may have, each tried as if it were all that is installed: a fontconfig file that
// keeps the machine's own rules (which face stands in for Arial, Times New Roman and Courier New) but
// only the folders of the set's fonts.

#include <QString>
#include <QStringList>

namespace vtx::test {

struct FontSet {
    const char *name;     // a test suite's prefix: letters only
    const char *packages; // what installs the fonts, named when they are missing
    QStringList families; // each must be installed
    QString sansSerif;    // the family the set makes the desktop's sans-serif; empty: the machine's rules say
};

// DejaVu alone (a fresh machine), with Liberation (metric-compatible faces), with URW's base fonts
// (Nimbus Sans for Arial, as Ghostscript and a window manager's picture loader bring them).
const FontSet &dejaVuFonts();
const FontSet &liberationFonts();
const FontSet &urwFonts();
// DejaVu and Liberation with Droid Sans Fallback (as Ghostscript brings it), whose Chinese and Japanese
// letters stand in a line taller than the program's fonts' own.
const FontSet &cjkFallbackFonts();
// DejaVu and Liberation with Noto Sans as the sans-serif, as GNOME's, KDE's and LibreOffice's packages bring
// it: the face of every font the machine has no closer match for, with a taller line than DejaVu's.
const FontSet &notoFonts();

// Writes `folder`/fonts.conf for the set and gives its path; an empty path when a family of the set is
// not installed, with `missing` saying which.
QString writeFontConfig(const FontSet &set, const QString &folder, QString *missing);

} // namespace vtx::test
