// Drawing helpers: colours, fitted text, tinted glyphs of the icon theme, badges and pennants.
#include "strips.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace strips {

// Root folder of the icon theme. It is read when a paint runs, not when it is made, so it must be
// set before drawing starts.
QString g_theme;
// Names that glyph() could not find. A name is added on each failed draw, so it can appear several
// times.
QStringList g_missing;

// Steps of 47 degrees keep neighbouring indexes far apart in hue: 0, 1 and 2 give 0, 47 and 94,
// and 8 wraps to 16. The index must not be negative, because the remainder would then be a
// negative hue.
QColor hueColour(int i, int saturation, int value)
{
    return QColor::fromHsv((i * 47) % 360, saturation, value);
}

// Keeps the wanted colour when its brightness differs from the background by more than 70 on a 0
// to 255 scale. White on (230, 230, 230) differs by only 25, so near-black is returned instead;
// white on (200, 30, 40), brightness about 82, stays white.
QColor readableOn(const QColor &back, const QColor &wanted)
{
    const auto lum = [](const QColor &c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    if (std::abs(lum(back) - lum(wanted)) > 70)
        return wanted;
    return lum(back) > 140 ? QColor(20, 20, 20) : QColor(Qt::white);
}

// Finds the largest font that fits by starting at 80% of the box height and shrinking in
// half-pixel steps. The painter keeps the new font and pen afterwards.
void fittedText(QPainter &p, const QRectF &r, const QString &s, const QColor &colour, bool bold, int flags)
{
    if (s.isEmpty())
        return;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    double size = r.height() * 0.8;
    // Needed for low boxes: a height of 5 gives a size of 4, the loop never runs, and this call
    // alone sets the font. At the 4 pixel floor the text may still be wider than the box.
    f.setPixelSize(std::max(4, int(size)));
    while (size > 4) {
        f.setPixelSize(int(size));
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(s) <= r.width() && fm.height() * 0.8 <= r.height())
            break;
        size -= 0.5;
    }
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, flags, s);
}

namespace {

// A glyph of the icon theme, tinted (symbolic glyphs are black on transparent); null when missing.
QImage themeImage(const QString &name, int size, bool fullColour)
{
    // The requested size is tried first, then the others in this order, and the first file that
    // loads is scaled to fit.
    const QStringList sizes = {QStringLiteral("%1x%1").arg(size), QStringLiteral("32x32"), QStringLiteral("48x48"),
                               QStringLiteral("24x24"),           QStringLiteral("64x64"), QStringLiteral("16x16")};
    for (const QString &dir : sizes) {
        const QDir base(g_theme + QLatin1Char('/') + dir);
        for (const QString &context : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // The symbolic suffix is added to a name that already ends in -symbolic, so "x" is
            // looked up by glyph() as "x-symbolic.symbolic.png".
            const QString file = base.filePath(context + QLatin1Char('/') + name +
                                               (fullColour ? QStringLiteral(".png") : QStringLiteral(".symbolic.png")));
            if (QFile::exists(file)) {
                QImage img(file);
                // A file that exists but cannot be decoded does not end the search.
                if (!img.isNull())
                    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
        }
    }
    const QString svg = QDir(g_theme + QLatin1String("/scalable")).absolutePath();
    for (const QString &context : QDir(svg).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = svg + QLatin1Char('/') + context + QLatin1Char('/') + name + QLatin1String(".svg");
        if (QFile::exists(file)) {
            QImageReader reader(file);
            // Setting the size before reading lets the SVG be rendered at the target size instead
            // of being enlarged from a bitmap.
            reader.setScaledSize(QSize(size, size));
            const QImage img = reader.read();
            if (!img.isNull())
                return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    return {};
}

} // namespace

Paint glyph(const QString &name, const QColor &tint, double scale)
{
    // Captured by value, since the returned paint runs after this call has ended. The icon is
    // searched for and tinted anew on each draw.
    return [name, tint, scale](QPainter &p, const QRectF &r) {
        const int size = int(std::round(std::min(r.width(), r.height()) * scale));
        QImage img = themeImage(name + QLatin1String("-symbolic"), size, false);
        if (img.isNull()) {
            g_missing << name;
            // The first letter stands in for a missing glyph, so the cell is not left empty.
            fittedText(p, r.adjusted(2, 2, -2, -2), name.left(1).toUpper(), tint);
            return;
        }
        QPainter ip(&img);
        // SourceIn keeps the alpha of the glyph and replaces its colour, so the fill takes on the
        // shape of the glyph with its soft edges.
        ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ip.fillRect(img.rect(), tint);
        // The painter has to release the image before it is drawn onto the cell.
        ip.end();
        p.drawImage(QPointF(r.center().x() - img.width() / 2.0, r.center().y() - img.height() / 2.0), img);
    };
}

Paint colourIcon(const QString &name, const Paint &fallback)
{
    // Full-colour files are drawn untinted. A missing one goes to the fallback and is not recorded
    // in g_missing.
    return [name, fallback](QPainter &p, const QRectF &r) {
        const QImage img = themeImage(name, int(std::min(r.width(), r.height())), true);
        if (img.isNull()) {
            fallback(p, r);
            return;
        }
        p.drawImage(QPointF(r.center().x() - img.width() / 2.0, r.center().y() - img.height() / 2.0), img);
    };
}

// Several paints on one cell, in order.
Paint layered(std::vector<Paint> layers)
{
    return [layers](QPainter &p, const QRectF &r) {
        for (const Paint &l : layers)
            l(p, r);
    };
}

Paint shifted(const Paint &inner, double dx, double dy, double scale)
{
    return [=](QPainter &p, const QRectF &r) {
        // Offsets are fractions of the cell: on a 20 by 20 cell, dx and dy of 0.5 with scale 0.5
        // give a 10 by 10 box in the lower right quarter. Nothing is clipped, so larger values
        // draw outside the cell.
        const QRectF s(r.x() + dx * r.width(), r.y() + dy * r.height(), r.width() * scale, r.height() * scale);
        inner(p, s);
    };
}

Paint badge(const QString &label, const QColor &back, const QColor &fore, double round)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.12, -r.width() * 0.06, -r.height() * 0.12);
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, back.lighter(125));
        g.setColorAt(1, back.darker(110));
        p.setPen(QPen(back.darker(150), std::max(1.0, r.width() / 24)));
        p.setBrush(g);
        // The corner radius is a fraction of the badge height, so the shape stays the same at any
        // cell size.
        p.drawRoundedRect(b, b.height() * round, b.height() * round);
        // Contrast is judged against the plain back colour, which lies between the lighter top and
        // darker bottom of the gradient.
        fittedText(p, b.adjusted(b.width() * 0.08, b.height() * 0.1, -b.width() * 0.08, -b.height() * 0.1), label,
                   readableOn(back, fore));
    };
}

// One badge of two services: each service's colour and name on its own half.
Paint splitBadge(const QString &left, const QColor &leftBack, const QString &right, const QColor &rightBack)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.12, -r.width() * 0.06, -r.height() * 0.12);
        const double middle = r.left() + r.width() / 2;
        const double radius = b.height() * 0.22;
        for (int side = 0; side < 2; ++side) {
            const QColor back = side == 0 ? leftBack : rightBack;
            // In a cell 32 wide starting at 0, the halves run from 0 to 16 and from 16 to 32.
            const QRectF half = side == 0 ? QRectF(r.left(), r.top(), middle - r.left(), r.height())
                                          : QRectF(middle, r.top(), r.right() - middle, r.height());
            p.save();
            // The same full badge is drawn twice, each time cut to one half. That rounds the outer
            // corners and keeps the join straight.
            p.setClipRect(half);
            QLinearGradient g(b.topLeft(), b.bottomLeft());
            g.setColorAt(0, back.lighter(125));
            g.setColorAt(1, back.darker(110));
            p.setPen(QPen(back.darker(150), std::max(1.0, r.width() / 24)));
            p.setBrush(g);
            p.drawRoundedRect(b, radius, radius);
            const QRectF words =
                b.intersected(half).adjusted(b.width() * 0.04, b.height() * 0.1, -b.width() * 0.04, -b.height() * 0.1);
            fittedText(p, words, side == 0 ? left : right, readableOn(back, Qt::white));
            // Drops the clip, which would otherwise cut off half of the dividing line drawn after
            // the loop.
            p.restore();
        }
        p.setPen(QPen(Qt::white, std::max(1.0, r.width() / 32)));
        p.drawLine(QPointF(middle, b.top()), QPointF(middle, b.bottom()));
    };
}

// A pennant pointing right with the label on it.
Paint pennant(const QString &label, const QColor &colour)
{
    return [=](QPainter &p, const QRectF &r) {
        const double w = r.width(), h = r.height();
        QPainterPath flag;
        flag.moveTo(r.left() + 0.08 * w, r.top() + 0.16 * h);
        flag.lineTo(r.right() - 0.04 * w, r.top() + 0.5 * h);
        flag.lineTo(r.left() + 0.08 * w, r.bottom() - 0.16 * h);
        flag.closeSubpath();
        p.setPen(QPen(colour.darker(160), std::max(1.0, w / 24)));
        p.setBrush(colour);
        p.drawPath(flag);
        // The pole comes after the flag so that it covers the flag's straight left edge.
        p.setPen(QPen(QColor(90, 60, 30), std::max(1.5, w / 12)));
        p.drawLine(QPointF(r.left() + 0.08 * w, r.top() + 0.08 * h),
                   QPointF(r.left() + 0.08 * w, r.bottom() - 0.04 * h));
        // The label box stays near the pole, from 12% to 68% of the width, because the flag
        // narrows towards its tip.
        fittedText(p, QRectF(r.left() + 0.12 * w, r.top() + 0.34 * h, 0.56 * w, 0.32 * h), label,
                   readableOn(colour, Qt::white));
    };
}

} // namespace strips
