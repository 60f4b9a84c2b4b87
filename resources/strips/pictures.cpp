// Drawn pictures: the football, helmets, trophies, digits, arrows, checks, signals, the map.
#include "strips.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace strips {

// Shared by the ball paint and by the goalpost, pass, target and speed pictures. Painter state is
// saved and restored, so the callers' pen, brush and transform survive.
void drawFootball(QPainter &p, const QRectF &r, double angle)
{
    p.save();
    // With the origin at the centre, the rotation turns the ball on the spot, and all later
    // coordinates are offsets from the middle. Positive angles turn clockwise on screen.
    p.translate(r.center());
    p.rotate(angle);
    const double w = r.width() * 0.92, h = r.height() * 0.56;
    QPainterPath ball;
    ball.moveTo(-w / 2, 0);
    // A cubic curve with both controls at the same height reaches three quarters of it: 0.75 ×
    // 0.68 is 0.51 of h on each side. In a cell of 100 by 100 the ball is 92 wide and about 57
    // high.
    ball.cubicTo(-w / 4, -h * 0.68, w / 4, -h * 0.68, w / 2, 0);
    ball.cubicTo(w / 4, h * 0.68, -w / 4, h * 0.68, -w / 2, 0);
    QRadialGradient g(QPointF(-w * 0.1, -h * 0.2), w * 0.6);
    g.setColorAt(0, QColor(176, 96, 48));
    g.setColorAt(1, QColor(110, 52, 22));
    p.setPen(QPen(QColor(70, 32, 12), std::max(0.8, w / 30)));
    p.setBrush(g);
    p.drawPath(ball);
    p.setPen(QPen(Qt::white, std::max(0.8, w / 28), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-w * 0.2, 0), QPointF(w * 0.2, 0));
    // Five stitches, from 16% of the ball's width left of the middle to 16% right of it, crossing
    // the seam drawn just before.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(i * w * 0.08, -h * 0.12), QPointF(i * w * 0.08, h * 0.12));
    p.restore();
}

Paint football(double angle)
{
    return [=](QPainter &p, const QRectF &r) { drawFootball(p, r, angle); };
}

// A side view of a helmet facing right, in the team's colours, with a monogram.
void drawHelmet(QPainter &p, const QRectF &r, const QColor &shellColour, const QColor &stripe, const QString &mono,
                bool mirrored)
{
    p.save();
    if (mirrored) {
        // Together with the negative scale this reflects x about the cell's centre: with the
        // centre at 20, a point at 10 lands at 40 - 10 = 30. The outline can thus be written for
        // one direction only.
        p.translate(r.center().x() * 2, 0);
        p.scale(-1, 1);
    }
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    // Turns fractions of the cell into points, so the outline scales with the cell. Under
    // mirroring the painter transform flips the result.
    auto P = [&](double fx, double fy) { return QPointF(x + fx * w, y + fy * h); };
    QPainterPath shell;
    shell.moveTo(P(0.10, 0.66));
    shell.cubicTo(P(0.02, 0.16), P(0.56, 0.00), P(0.80, 0.24));
    shell.cubicTo(P(0.90, 0.34), P(0.92, 0.48), P(0.88, 0.57));
    // These two lines cut the face opening: in from the front edge, then down to the jaw.
    shell.lineTo(P(0.63, 0.57));
    shell.lineTo(P(0.61, 0.82));
    shell.cubicTo(P(0.46, 0.92), P(0.24, 0.90), P(0.12, 0.80));
    shell.closeSubpath();
    QLinearGradient g(P(0.3, 0.05), P(0.5, 0.9));
    g.setColorAt(0, shellColour.lighter(135));
    g.setColorAt(0.6, shellColour);
    g.setColorAt(1, shellColour.darker(125));
    p.setPen(QPen(shellColour.darker(170), std::max(0.7, w / 28)));
    p.setBrush(g);
    p.drawPath(shell);
    // A stripe too close in brightness to the shell is replaced by near-black or white. The
    // monogram uses the same colour.
    const QColor band = readableOn(shellColour, stripe);
    p.save();
    // The stripe is a thick stroke with flat ends that would stick out past the shell; the clip
    // trims it to the outline. The inner save and restore keep that clip off the face mask drawn
    // next.
    p.setClipPath(shell);
    QPainterPath stripePath;
    stripePath.moveTo(P(0.10, 0.56));
    stripePath.cubicTo(P(0.14, 0.20), P(0.50, 0.10), P(0.84, 0.36));
    p.setPen(QPen(band, std::max(1.2, w * 0.09), Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stripePath);
    p.restore();
    p.setPen(QPen(QColor(150, 150, 150), std::max(0.9, w / 18), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(P(0.64, 0.62), P(0.96, 0.62));
    p.drawLine(P(0.62, 0.74), P(0.93, 0.74));
    p.drawLine(P(0.93, 0.57), P(0.90, 0.84));
    p.restore();
    // Written after the restore, because under the mirror transform the letters would come out
    // reversed. The position is therefore mirrored by hand, measuring 40% from the right edge
    // instead of the left.
    if (!mono.isEmpty()) {
        const QPointF c(mirrored ? r.right() - 0.40 * w : x + 0.40 * w, y + 0.52 * h);
        fittedText(p, QRectF(c.x() - 0.2 * w, c.y() - 0.2 * h, 0.4 * w, 0.38 * h), mono, band);
    }
}

Paint helmet(const QColor &c1, const QColor &c2, const QString &mono)
{
    return [=](QPainter &p, const QRectF &r) { drawHelmet(p, r, c1, c2, mono); };
}

Paint twoHelmets(const QColor &left, const QColor &right)
{
    return [=](QPainter &p, const QRectF &r) {
        // Each helmet is a square of 54% of the cell width. At width 100 they cover 0 to 54 and 46
        // to 100, overlapping by 8, with the right one on top.
        const double w = r.width() * 0.54;
        const double top = r.top() + (r.height() - w) / 2;
        drawHelmet(p, QRectF(r.left(), top, w, w), left, Qt::white, QString());
        // Mirrored, so the two helmets face each other.
        drawHelmet(p, QRectF(r.right() - w, top, w, w), right, Qt::white, QString(), true);
    };
}

Paint scoreboard(const QColor &frame, const QString &left, const QString &right)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.18, -r.width() * 0.06, -r.height() * 0.14);
        p.setPen(QPen(frame.darker(140), std::max(1.0, r.width() / 22)));
        p.setBrush(QColor(30, 30, 36));
        p.drawRoundedRect(b, b.width() * 0.08, b.width() * 0.08);
        // The coloured header fills the top 22% of the board; the score boxes start at 30%, below
        // it.
        p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.22), frame);
        const QRectF l(b.left() + b.width() * 0.06, b.top() + b.height() * 0.3, b.width() * 0.4, b.height() * 0.62);
        fittedText(p, l, left, QColor(255, 200, 40));
        // The left box spans 6% to 46% of the board; moving it by 48% gives 54% to 94%, leaving
        // equal margins at both sides.
        fittedText(p, l.translated(b.width() * 0.48, 0), right, QColor(255, 200, 40));
    };
}

Paint barChart(const std::vector<QColor> &colours)
{
    return [=](QPainter &p, const QRectF &r) {
        const double x0 = r.left() + r.width() * 0.12, base = r.bottom() - r.height() * 0.12;
        // The bars share 76% of the cell width. Three colours in a cell 100 wide give slots of
        // about 25.3 and bars of about 19.3. With no colours the loop is skipped and just the
        // baseline is drawn.
        const double bw = r.width() * 0.76 / colours.size();
        const double heights[] = {0.45, 0.7, 0.35, 0.6, 0.5};
        for (size_t i = 0; i < colours.size(); ++i) {
            // The five heights repeat, so a sixth bar is as tall as the first.
            const QRectF bar(x0 + i * bw + bw * 0.12, base - r.height() * heights[i % 5], bw * 0.76,
                             r.height() * heights[i % 5]);
            p.setPen(QPen(colours[i].darker(150), std::max(0.7, r.width() / 32)));
            p.setBrush(colours[i]);
            p.drawRect(bar);
        }
        p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, r.width() / 24)));
        // Drawn after the bars so that the axis covers their lower edges.
        p.drawLine(QPointF(x0 - 1, base), QPointF(r.right() - r.width() * 0.08, base));
    };
}

Paint trophy(const QColor &gold)
{
    return [=](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        auto P = [&](double fx, double fy) { return QPointF(x + fx * w, y + fy * h); };
        QPainterPath cup;
        cup.moveTo(P(0.25, 0.12));
        cup.lineTo(P(0.75, 0.12));
        cup.cubicTo(P(0.75, 0.5), P(0.62, 0.6), P(0.55, 0.62));
        cup.lineTo(P(0.55, 0.74));
        cup.lineTo(P(0.68, 0.84));
        cup.lineTo(P(0.32, 0.84));
        cup.lineTo(P(0.45, 0.74));
        cup.lineTo(P(0.45, 0.62));
        cup.cubicTo(P(0.38, 0.6), P(0.25, 0.5), P(0.25, 0.12));
        cup.closeSubpath();
        QLinearGradient g(P(0.25, 0), P(0.75, 0));
        g.setColorAt(0, gold.lighter(140));
        g.setColorAt(0.5, gold);
        g.setColorAt(1, gold.darker(130));
        p.setPen(QPen(gold.darker(170), std::max(0.8, w / 26)));
        p.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock.
        // Starting at 90 and spanning 180 gives the left half of the circle; the next arc starts
        // at -90 for the right half.
        p.drawArc(QRectF(P(0.10, 0.18), QSizeF(0.26 * w, 0.26 * h)), 90 * 16, 180 * 16);
        p.drawArc(QRectF(P(0.64, 0.18), QSizeF(0.26 * w, 0.26 * h)), -90 * 16, 180 * 16);
        p.setBrush(g);
        // The cup is painted after the handles and hides their inner ends.
        p.drawPath(cup);
        p.fillRect(QRectF(P(0.28, 0.84), QSizeF(0.44 * w, 0.08 * h)), QColor(90, 60, 30));
    };
}

Paint bulb()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        // The bright centre lies above and left of the middle of the globe, which makes the glass
        // look lit and round.
        QRadialGradient g(QPointF(x + 0.45 * w, y + 0.32 * h), 0.4 * w);
        g.setColorAt(0, QColor(255, 255, 200));
        g.setColorAt(1, QColor(250, 200, 40));
        p.setPen(QPen(QColor(160, 120, 20), std::max(0.8, w / 28)));
        p.setBrush(g);
        p.drawEllipse(QRectF(x + 0.22 * w, y + 0.06 * h, 0.56 * w, 0.56 * h));
        p.setBrush(QColor(150, 150, 150));
        p.setPen(QPen(QColor(90, 90, 90), std::max(0.8, w / 28)));
        // The base begins at 62% of the height, exactly where the globe ends. The two lines below
        // divide it into screw threads.
        p.drawRoundedRect(QRectF(x + 0.36 * w, y + 0.62 * h, 0.28 * w, 0.26 * h), 2, 2);
        p.drawLine(QPointF(x + 0.36 * w, y + 0.71 * h), QPointF(x + 0.64 * w, y + 0.71 * h));
        p.drawLine(QPointF(x + 0.36 * w, y + 0.79 * h), QPointF(x + 0.64 * w, y + 0.79 * h));
    };
}

// The second argument is the radius of the inner corners as a fraction of the outer radius:
// smaller values give thinner points, and 1 would make a regular decagon.
Paint star(const QColor &colour, double inner)
{
    return [=](QPainter &p, const QRectF &r) {
        QPainterPath s;
        const QPointF c = r.center();
        const double R = std::min(r.width(), r.height()) * 0.44;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up, since y grows downwards, and advances 36 degrees per corner.
            // Even steps are the five points and odd ones the notches between them.
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = i % 2 ? R * inner : R;
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            if (i == 0)
                s.moveTo(pt);
            else
                s.lineTo(pt);
        }
        s.closeSubpath();
        p.setPen(QPen(colour.darker(160), std::max(0.8, r.width() / 26)));
        p.setBrush(colour);
        p.drawPath(s);
    };
}

// A dial with its needle high: the rating.
Paint gauge()
{
    return [](QPainter &p, const QRectF &r) {
        // The box deliberately reaches below the cell: at height 100 it runs from 20 to 162, which
        // puts the centre at 91. Only the upper half is drawn, so the dial fills the cell.
        const QRectF dial = r.adjusted(r.width() * 0.06, r.height() * 0.2, -r.width() * 0.06, r.height() * 0.62);
        const QColor zones[3] = {QColor(204, 0, 0), QColor(237, 190, 0), QColor(78, 154, 6)};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(zones[i], std::max(1.5, r.width() / 8), Qt::SolidLine, Qt::FlatCap));
            // The negative span runs clockwise: red from 180 to 120 degrees, yellow from 120 to
            // 60, green from 60 to 0.
            p.drawArc(dial, (180 - i * 60) * 16, -60 * 16);
        }
        const QPointF c(dial.center());
        p.setPen(QPen(QColor(46, 52, 54), std::max(1.2, r.width() / 14), Qt::SolidLine, Qt::RoundCap));
        // Points up and to the right, into the green zone. The hub is drawn afterwards to cover
        // the foot of the needle.
        p.drawLine(c, QPointF(c.x() + dial.width() * 0.36, c.y() - dial.height() * 0.3));
        p.setBrush(QColor(46, 52, 54));
        p.drawEllipse(c, r.width() * 0.07, r.width() * 0.07);
    };
}

Paint medal()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 80, 170));
        // This strip leans right and the red one leans left, crossing over it.
        QPolygonF ribbon({QPointF(x + 0.3 * w, y + 0.04 * h), QPointF(x + 0.46 * w, y + 0.04 * h),
                          QPointF(x + 0.56 * w, y + 0.45 * h), QPointF(x + 0.42 * w, y + 0.45 * h)});
        p.drawPolygon(ribbon);
        p.setBrush(QColor(200, 30, 40));
        p.drawPolygon(QPolygonF({QPointF(x + 0.70 * w, y + 0.04 * h), QPointF(x + 0.54 * w, y + 0.04 * h),
                                 QPointF(x + 0.44 * w, y + 0.45 * h), QPointF(x + 0.58 * w, y + 0.45 * h)}));
        // Makes a star paint and runs it at once on a smaller box. It comes last so that it lies
        // over the lower ends of the ribbon.
        star(QColor(230, 180, 30), 0.5)(p, QRectF(x + 0.18 * w, y + 0.34 * h, 0.64 * w, 0.64 * h));
    };
}

Paint mortarboard()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        p.setPen(QPen(QColor(20, 20, 20), std::max(0.8, w / 28)));
        p.setBrush(QColor(50, 50, 60));
        // A flat diamond, twice as wide as it is high in fractions of the cell, reads as a square
        // board seen at a slant.
        p.drawPolygon(QPolygonF({QPointF(x + 0.5 * w, y + 0.18 * h), QPointF(x + 0.96 * w, y + 0.38 * h),
                                 QPointF(x + 0.5 * w, y + 0.58 * h), QPointF(x + 0.04 * w, y + 0.38 * h)}));
        p.drawRect(QRectF(x + 0.28 * w, y + 0.5 * h, 0.44 * w, 0.24 * h));
        p.setPen(QPen(QColor(230, 180, 30), std::max(1.0, w / 18)));
        // The tassel runs from the middle of the board towards its right side, then hangs straight
        // down.
        p.drawLine(QPointF(x + 0.5 * w, y + 0.38 * h), QPointF(x + 0.84 * w, y + 0.5 * h));
        p.drawLine(QPointF(x + 0.84 * w, y + 0.5 * h), QPointF(x + 0.84 * w, y + 0.78 * h));
    };
}

Paint whistle()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        p.setPen(QPen(QColor(60, 60, 60), std::max(0.8, w / 26)));
        p.setBrush(QColor(200, 200, 210));
        p.drawEllipse(QRectF(x + 0.1 * w, y + 0.4 * h, 0.46 * w, 0.46 * h));
        // The mouthpiece overlaps the round body from 40% to 56% of the width, so no gap shows
        // between the two shapes.
        p.drawRect(QRectF(x + 0.4 * w, y + 0.4 * h, 0.5 * w, 0.16 * h));
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QRectF(x + 0.26 * w, y + 0.56 * h, 0.14 * w, 0.14 * h));
        p.setPen(QPen(QColor(200, 40, 40), std::max(1.0, w / 16)));
        p.setBrush(Qt::NoBrush);
        // The cord is an open arc from 30 to 180 degrees above the body.
        p.drawArc(QRectF(x + 0.1 * w, y + 0.06 * h, 0.5 * w, 0.5 * h), 30 * 16, 150 * 16);
    };
}

Paint columns()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        const QColor stone(235, 225, 200), edge(120, 100, 70);
        p.setPen(QPen(edge, std::max(0.8, w / 28)));
        p.setBrush(stone);
        p.drawPolygon(QPolygonF({QPointF(x + 0.5 * w, y + 0.06 * h), QPointF(x + 0.94 * w, y + 0.28 * h),
                                 QPointF(x + 0.06 * w, y + 0.28 * h)}));
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(x + (0.14 + i * 0.2) * w, y + 0.32 * h, 0.12 * w, 0.46 * h));
        // The base has the same left and right limits as the roof, 6% and 94%. The four pillars
        // between them run from 14% to 86%, so they stay centred.
        p.drawRect(QRectF(x + 0.06 * w, y + 0.8 * h, 0.88 * w, 0.1 * h));
    };
}

Paint crossMark(const QColor &colour)
{
    return [=](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The white disc goes down first as the ground for the cross.
        p.drawEllipse(r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06));
        p.setBrush(colour);
        const double t = r.width() * 0.2;
        // Both bars take their thickness from the cell width, so the arms match even when the cell
        // is not square.
        p.drawRect(QRectF(r.center().x() - t / 2, r.top() + r.height() * 0.2, t, r.height() * 0.6));
        p.drawRect(QRectF(r.left() + r.width() * 0.2, r.center().y() - t / 2, r.width() * 0.6, t));
        p.setPen(QPen(colour.darker(130), std::max(1.0, r.width() / 20)));
        // Without clearing the brush, the ring drawn next would fill the disc with the colour and
        // cover the cross.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06));
    };
}

Paint dice()
{
    return [](QPainter &p, const QRectF &r) {
        // Draws one die for a count of 1 to 5. There is no middle row of pips, so 6 would look
        // like 4.
        auto die = [&](const QRectF &d, int pips, const QColor &c) {
            p.setPen(QPen(c.darker(170), std::max(0.8, r.width() / 26)));
            p.setBrush(c);
            p.drawRoundedRect(d, d.width() * 0.2, d.width() * 0.2);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            const double s = d.width() * 0.16;
            auto pip = [&](double fx, double fy) {
                // The extra 0.4 keeps the pips visible on small icons: in a cell 24 wide, a die of
                // about 12.5 gives pips with a radius of about 1.4.
                p.drawEllipse(QPointF(d.left() + fx * d.width(), d.top() + fy * d.height()), s / 2 + 0.4, s / 2 + 0.4);
            };
            // The rules add up: 5 takes the centre pip, one diagonal and then the other; 2 takes
            // the first diagonal alone.
            if (pips % 2)
                pip(0.5, 0.5);
            if (pips >= 2) {
                pip(0.27, 0.27);
                pip(0.73, 0.73);
            }
            if (pips >= 4) {
                pip(0.73, 0.27);
                pip(0.27, 0.73);
            }
        };
        die(QRectF(r.left() + r.width() * 0.04, r.top() + r.height() * 0.1, r.width() * 0.52, r.height() * 0.52), 5,
            QColor(200, 30, 40));
        // The second die overlaps the first in both directions and lies on top, as it is drawn
        // later.
        die(QRectF(r.left() + r.width() * 0.44, r.top() + r.height() * 0.42, r.width() * 0.52, r.height() * 0.52), 2,
            QColor(30, 110, 60));
    };
}

Paint letterStat(const QString &letter, const QColor &colour)
{
    return [=](QPainter &p, const QRectF &r) {
        // Three tints of one colour form a background chart; the letter then goes over its upper
        // left part in a darker shade so that it stands out.
        barChart({colour.lighter(160), colour.lighter(130), colour.lighter(110)})(p, r);
        fittedText(p, QRectF(r.left(), r.top(), r.width() * 0.62, r.height() * 0.5), letter, colour.darker(130), true,
                   Qt::AlignLeft | Qt::AlignTop);
    };
}

Paint textColour()
{
    return [](QPainter &p, const QRectF &r) {
        // The letter gets the upper 78% of the cell and the colour bar starts at 80%, so they do
        // not touch.
        fittedText(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.78), QStringLiteral("A"), QColor(40, 40, 40));
        p.fillRect(
            QRectF(r.left() + r.width() * 0.14, r.bottom() - r.height() * 0.2, r.width() * 0.72, r.height() * 0.14),
            QColor(210, 30, 30));
    };
}

Paint paintBucket()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        p.save();
        // Moving the origin to the middle of the bucket first makes it tilt in place. The restore
        // has to come before the drop and the puddle, which use untilted cell coordinates.
        p.translate(x + 0.45 * w, y + 0.45 * h);
        p.rotate(-30);
        p.setPen(QPen(QColor(60, 60, 60), std::max(0.8, w / 26)));
        p.setBrush(QColor(210, 210, 220));
        p.drawRect(QRectF(-0.22 * w, -0.22 * h, 0.44 * w, 0.44 * h));
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120, 220));
        p.drawEllipse(QRectF(x + 0.66 * w, y + 0.52 * h, 0.2 * w, 0.26 * h));
        p.fillRect(QRectF(x + 0.1 * w, y + 0.84 * h, 0.8 * w, 0.1 * h), QColor(40, 120, 220));
    };
}

Paint moonAndStar()
{
    return [](QPainter &p, const QRectF &r) {
        QPainterPath moon;
        moon.addEllipse(r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.2, -r.height() * 0.2));
        QPainterPath bite;
        bite.addEllipse(r.adjusted(r.width() * 0.32, r.height() * 0.02, r.width() * 0.02, -r.height() * 0.3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 80, 150));
        // Cutting the second ellipse out of the first leaves a crescent open to the upper right.
        // Being a real path difference, it lets the background show through instead of needing a
        // cover colour.
        p.drawPath(moon.subtracted(bite));
        // The star takes the lower right corner and is drawn over the edge of the moon where they
        // meet.
        star(QColor(240, 200, 40))(
            p, QRectF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.5, r.width() * 0.42, r.height() * 0.42));
    };
}

Paint checkGlyph()
{
    return [](QPainter &p, const QRectF &r) {
        // The round join smooths the corner of the tick, and the round caps extend it by half the
        // pen width at both ends.
        p.setPen(QPen(Qt::black, std::max(1.5, r.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.52),
                                  QPointF(r.left() + r.width() * 0.42, r.top() + r.height() * 0.76),
                                  QPointF(r.left() + r.width() * 0.84, r.top() + r.height() * 0.24)}));
    };
}

Paint xGlyph(const QColor &colour, double weight)
{
    return [=](QPainter &p, const QRectF &r) {
        // A larger weight means a thinner stroke, because the cell width is divided by it: width
        // 18 and weight 9 give 2 pixels. It must not be 0.
        p.setPen(QPen(colour, std::max(1.2, r.width() / weight), Qt::SolidLine, Qt::RoundCap));
        const QRectF b = r.adjusted(r.width() * 0.22, r.height() * 0.22, -r.width() * 0.22, -r.height() * 0.22);
        p.drawLine(b.topLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomLeft());
    };
}

Paint dashGlyph(const QColor &colour)
{
    return [=](QPainter &p, const QRectF &r) {
        // Uses the same stroke width as the check mark, so both look equally heavy side by side.
        p.setPen(QPen(colour, std::max(1.5, r.width() / 7), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + r.width() * 0.25, r.center().y()),
                   QPointF(r.right() - r.width() * 0.25, r.center().y()));
    };
}

Paint triangle(bool up, const QColor &colour)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.15, r.height() * 0.2, -r.width() * 0.15, -r.height() * 0.2);
        // Both forms use the same inset box; only the side that holds the single middle point
        // changes.
        QPolygonF t = up ? QPolygonF({QPointF(b.center().x(), b.top()), b.bottomRight(), b.bottomLeft()})
                         : QPolygonF({b.topLeft(), b.topRight(), QPointF(b.center().x(), b.bottom())});
        p.setPen(QPen(colour.darker(150), 1));
        p.setBrush(colour);
        p.drawPolygon(t);
    };
}

Paint closeBox(bool pressed)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.12);
        p.setPen(QPen(pressed ? QColor(120, 20, 20) : QColor(170, 40, 40), std::max(1.0, r.width() / 20)));
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        // Pressing reverses the shading: normally the top is the lighter end, when pressed it is
        // the darker one, which makes the button look sunken.
        g.setColorAt(0, pressed ? QColor(170, 40, 40) : QColor(235, 100, 90));
        g.setColorAt(1, pressed ? QColor(210, 70, 60) : QColor(190, 40, 35));
        p.setBrush(g);
        p.drawRoundedRect(b, b.width() * 0.2, b.width() * 0.2);
        // The cross is sized from the inset box, not the cell: a cell 24 wide leaves about 18.2,
        // so the stroke is about 2 pixels. When pressed, it moves one pixel right and down with
        // the button.
        xGlyph(Qt::white, 9)(p, pressed ? b.translated(1, 1) : b);
    };
}

Paint pylon()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        p.setPen(QPen(QColor(150, 60, 0), std::max(0.8, w / 26)));
        p.setBrush(QColor(255, 120, 0));
        p.drawRect(QRectF(x + 0.32 * w, y + 0.14 * h, 0.36 * w, 0.72 * h));
        p.fillRect(QRectF(x + 0.32 * w, y + 0.46 * h, 0.36 * w, 0.1 * h), Qt::white);
        // The letters share the lowest part of the cell with the foot of the pylon, so they are
        // written last, over it.
        fittedText(p, QRectF(x, y + 0.72 * h, w, 0.26 * h), QStringLiteral("TD"), QColor(30, 90, 30));
    };
}

Paint goalpost(bool withBall)
{
    return [=](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        // One pen serves the whole post; its round caps close the corners where the separate lines
        // meet.
        p.setPen(QPen(QColor(220, 190, 20), std::max(1.2, w / 14), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 0.5 * w, y + 0.94 * h), QPointF(x + 0.5 * w, y + 0.58 * h));
        p.drawLine(QPointF(x + 0.2 * w, y + 0.58 * h), QPointF(x + 0.8 * w, y + 0.58 * h));
        p.drawLine(QPointF(x + 0.2 * w, y + 0.58 * h), QPointF(x + 0.2 * w, y + 0.06 * h));
        p.drawLine(QPointF(x + 0.8 * w, y + 0.58 * h), QPointF(x + 0.8 * w, y + 0.06 * h));
        // The ball's box lies between the uprights, at 30% to 70% of the width, and ends at 56% of
        // the height, just above the crossbar at 58%.
        if (withBall)
            drawFootball(p, QRectF(x + 0.3 * w, y + 0.16 * h, 0.4 * w, 0.4 * h), 60);
    };
}

Paint speedBall()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        drawFootball(p, QRectF(x + 0.36 * w, y + 0.2 * h, 0.6 * w, 0.6 * h), 0);
        p.setPen(QPen(QColor(80, 80, 80), std::max(1.0, w / 20), Qt::SolidLine, Qt::RoundCap));
        // Each trail starts 4% further right and 12% lower than the one before, and all three stop
        // at 30% of the width, short of the ball's box at 36%.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(x + 0.06 * w + i * 0.04 * w, y + (0.38 + i * 0.12) * h),
                       QPointF(x + 0.3 * w, y + (0.38 + i * 0.12) * h));
    };
}

Paint passArc()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        p.setPen(QPen(QColor(80, 80, 80), std::max(1.0, w / 22), Qt::DashLine, Qt::RoundCap));
        // An open path is still filled by drawPath, so a brush left over from an earlier picture
        // would colour the area under the curve.
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.moveTo(x + 0.06 * w, y + 0.9 * h);
        arc.quadTo(x + 0.3 * w, y + 0.05 * h, x + 0.62 * w, y + 0.36 * h);
        p.drawPath(arc);
        // The dashed curve ends inside this box. The ball is drawn last and tilted nose down to
        // the right, as if coming out of the throw.
        drawFootball(p, QRectF(x + 0.5 * w, y + 0.28 * h, 0.46 * w, 0.46 * h), 35);
    };
}

Paint target()
{
    return [](QPainter &p, const QRectF &r) {
        const QColor ring[] = {QColor(200, 40, 40), Qt::white, QColor(200, 40, 40)};
        for (int i = 0; i < 3; ++i) {
            // Insets of 8%, 20% and 32% leave discs of 84%, 60% and 36% of the cell. Painted from
            // large to small, each covers the middle of the one before, which leaves rings.
            const double k = 0.08 + i * 0.12;
            p.setPen(Qt::NoPen);
            p.setBrush(ring[i]);
            p.drawEllipse(r.adjusted(r.width() * k, r.height() * k, -r.width() * k, -r.height() * k));
        }
        drawFootball(
            p, QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.3, r.width() * 0.4, r.height() * 0.4), -30);
    };
}

// A seven-segment digit (0-9), or -1 for a dash, -2 for none, in a colour.
Paint segmentDigit(int digit, const QColor &on)
{
    return [=](QPainter &p, const QRectF &r) {
        static const int segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        // The digit indexes the table directly, so it must not exceed 9. For a dash, 0x40 has just
        // bit 6 set, which selects seg[6], the middle bar; other negative values light nothing.
        const int mask = digit >= 0 ? segments[digit] : (digit == -1 ? 0x40 : 0);
        const double x = r.left() + r.width() * 0.14, y = r.top() + r.height() * 0.08;
        const double w = r.width() * 0.72, h = r.height() * 0.84, t = std::max(1.5, r.width() * 0.16);
        // The order must match the mask bits: top, upper right, lower right, bottom, lower left,
        // upper left, middle.
        const QRectF seg[7] = {QRectF(x + t / 2, y, w - t, t),
                               QRectF(x + w - t, y + t / 2, t, h / 2 - t / 2),
                               QRectF(x + w - t, y + h / 2, t, h / 2 - t / 2),
                               QRectF(x + t / 2, y + h - t, w - t, t),
                               QRectF(x, y + h / 2, t, h / 2 - t / 2),
                               QRectF(x, y + t / 2, t, h / 2 - t / 2),
                               QRectF(x + t / 2, y + h / 2 - t / 2, w - t, t)};
        // Unlit segments are still painted, at a sixth of the brightness, so a digit looks like
        // part of a real display and a blank cell shows a dim 8.
        const QColor off = on.darker(600);
        for (int i = 0; i < 7; ++i)
            p.fillRect(seg[i], (mask >> i) & 1 ? on : off);
    };
}

// The contiguous United States as a rough outline in an equirectangular projection.
Paint usMap()
{
    return [](QPainter &p, const QRectF &r) {
        // Longitude and latitude pairs going clockwise from the northwest corner; the last pair
        // repeats the first to close the outline.
        static const double outline[][2] = {
            {-124.7, 48.4}, {-123.0, 48.2}, {-117.0, 49.0}, {-95.2, 49.0},  {-94.8, 49.4},  {-89.6, 48.0},
            {-84.8, 46.5},  {-82.4, 45.3},  {-82.5, 43.0},  {-79.0, 43.3},  {-76.2, 44.2},  {-74.7, 45.0},
            {-71.5, 45.0},  {-69.2, 47.4},  {-67.8, 47.1},  {-67.0, 44.8},  {-70.0, 43.7},  {-70.8, 42.8},
            {-70.0, 41.7},  {-71.9, 41.3},  {-74.0, 40.5},  {-74.0, 39.7},  {-75.5, 38.5},  {-76.0, 37.0},
            {-75.5, 35.2},  {-77.9, 33.9},  {-80.9, 32.0},  {-81.4, 30.4},  {-80.0, 26.8},  {-80.4, 25.2},
            {-81.8, 25.9},  {-82.8, 27.9},  {-84.3, 30.0},  {-86.5, 30.4},  {-89.6, 30.2},  {-89.4, 29.0},
            {-91.3, 29.3},  {-93.8, 29.7},  {-95.0, 29.1},  {-97.2, 27.7},  {-97.4, 25.9},  {-99.1, 26.5},
            {-101.4, 29.8}, {-103.0, 29.0}, {-104.6, 29.6}, {-106.5, 31.8}, {-108.2, 31.8}, {-111.1, 31.3},
            {-114.8, 32.5}, {-117.1, 32.5}, {-118.5, 34.0}, {-120.6, 34.6}, {-122.0, 36.9}, {-122.5, 37.8},
            {-123.8, 39.8}, {-124.2, 42.0}, {-124.1, 46.2}, {-124.7, 48.4}};
        QPolygonF poly;
        for (const auto &pt : outline) {
            // Maps longitudes -125.5 to -66.5 and latitudes 49.8 down to 24.2 onto the cell.
            // Longitude -67.0 gives 58.5 / 59 = 0.99, close to the right edge. Latitude is
            // subtracted from the top value because y grows downwards.
            const double fx = (pt[0] + 125.5) / 59.0, fy = (49.8 - pt[1]) / 25.6;
            poly << QPointF(r.left() + fx * r.width(), r.top() + fy * r.height());
        }
        p.setPen(QPen(QColor(60, 100, 60), 1.2));
        p.setBrush(QColor(200, 228, 190));
        p.drawPolygon(poly);
        // The Great Lakes, roughly.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 200, 235));
        // Each entry holds the west edge, the north edge, the width and the height of an ellipse,
        // in degrees.
        const double lakes[][4] = {{-88.5, 47.5, 5.5, 1.3},
                                   {-87.5, 45.5, 1.2, 3.3},
                                   {-84.0, 45.5, 1.6, 2.0},
                                   {-82.0, 42.3, 3.2, 0.7},
                                   {-78.5, 43.7, 2.4, 0.6}};
        for (const auto &l : lakes) {
            // The same origin and scale as for the outline; changing one without the other would
            // move the lakes off the land. The first lake lands at about 0.63 across and 0.09
            // down.
            const double fx = (l[0] + 125.5) / 59.0, fy = (49.8 - l[1]) / 25.6;
            p.drawEllipse(QRectF(r.left() + fx * r.width(), r.top() + fy * r.height(), l[2] / 59.0 * r.width(),
                                 l[3] / 25.6 * r.height()));
        }
    };
}

Paint newspaper()
{
    return [](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.1, r.height() * 0.14, -r.width() * 0.1, -r.height() * 0.14);
        p.setPen(QPen(QColor(90, 90, 90), std::max(0.8, r.width() / 26)));
        p.setBrush(QColor(245, 245, 238));
        p.drawRect(b);
        p.fillRect(QRectF(b.left() + b.width() * 0.1, b.top() + b.height() * 0.1, b.width() * 0.8, b.height() * 0.18),
                   QColor(60, 60, 60));
        // Lines of text begin at 42%, 58% and 74% of the page height, below the headline block
        // that ends at 28%. The one pixel minimum keeps them from fading out on small icons.
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(b.left() + b.width() * 0.1, b.top() + b.height() * (0.42 + i * 0.16), b.width() * 0.8,
                              std::max(1.0, b.height() * 0.07)),
                       QColor(140, 140, 140));
    };
}

} // namespace strips
