#include "platform/ui/ProgramFont.h"

#include "platform/ui/ScreenMetrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace vtx::platform {

namespace {

// At 96 dots per inch; scaled with the screen's logical resolution.
constexpr double kLetterPixels = 6.2; // the average of a-z and A-Z
constexpr int kDigitPixels = 6;
constexpr double kLargestPoints = 8.0;
constexpr double kSmallestPoints = 6.0;
constexpr double kStep = 0.5;

bool keepsWithin(const QFont &font, double scale)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetrics m(font);
    return m.horizontalAdvance(letters) <= kLetterPixels * scale * letters.size() &&
           m.horizontalAdvance(QLatin1Char('0')) <= kDigitPixels * scale;
}

// The largest size of the family that keeps within the widths; 0 when none does.
double largestSize(const QString &family, double scale)
{
    for (double points = kLargestPoints; points >= kSmallestPoints; points -= kStep) {
        QFont font(family);
        font.setPointSizeF(points);
        if (keepsWithin(font, scale))
            return points;
    }
    return 0;
}

QFont chooseFont()
{
    const double scale = logicalDotsPerInch() / 96.0;
    QStringList families;
    if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Condensed")))
        families << QStringLiteral("DejaVu Sans Condensed");
    families << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont best = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    double bestPoints = 0;
    for (const QString &family : families) {
        const double points = largestSize(family, scale);
        if (points > bestPoints) {
            bestPoints = points;
            best = QFont(family);
            best.setPointSizeF(points);
        }
    }
    if (bestPoints == 0) // nothing is narrow enough: the smallest size of the desktop's family
        best.setPointSizeF(kSmallestPoints);
    return best;
}

} // namespace

QFont programFont()
{
    static const QFont font = chooseFont();
    return font;
}

void applyProgramFont()
{
    QApplication::setFont(programFont());
}

} // namespace vtx::platform
