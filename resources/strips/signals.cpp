// The officials' signals: one row of the pose table a signal, in the order of the signal chart (the
// "Icon ID" of the weekly datafile), each drawn as an official in a striped shirt facing the reader.
#include "strips.h"

#include <QPainterPath>
#include <cmath>

namespace strips {

namespace {

// Angles in degrees from straight down, turning away from the body: 90 is out to the side, 180 straight up,
// past 180 the limb crosses in front of the body.
struct Limb {
    double upper = 6, lower = 6;
};

enum Mark : unsigned {
    NoMark = 0,
    Palms = 1 << 0,      // open hands
    Fists = 1 << 1,      // closed hands
    Flag = 1 << 2,       // the penalty flag in the right hand
    Ball = 1 << 3,       // a ball held above the hands
    Circle = 1 << 4,     // the right arm turns in full circles
    Wave = 1 << 5,       // the right hand waves
    BothWave = 1 << 6,   // both hands sweep
    DownStroke = 1 << 7, // the right arm comes down
    Back = 1 << 8,       // seen from behind
    ArmBehind = 1 << 9,  // the right arm is behind the body
    HandsBehind = 1 << 10, // the hands are behind the head
    Kick = 1 << 11,      // the right leg swings
    Strike = 1 << 12,    // the hands strike (a burst where they meet the body)
    Pull = 1 << 13,      // the right hand pulls
    Thumb = 1 << 14,     // the right thumb jerks over the shoulder
    Point = 1 << 15,     // the right forefinger points
};

struct Pose {
    Limb left, right;          // arms, left and right as the reader sees them
    Limb leftLeg{3, 3}, rightLeg{3, 3};
    unsigned marks = NoMark;
};

// One row a signal, in the chart's order.
const Pose kPoses[] = {
    {{180, 180}, {180, 180}, {}, {}, Palms},                       // 1 touchdown, field goal, try good
    {{170, 225}, {170, 225}, {}, {}, Palms},                       // 2 safety: palms together over the head
    {{10, 10}, {90, 90}, {}, {}, Point},                           // 3 first down: pointing toward the goal
    {{10, 10}, {180, 180}, {}, {}, DownStroke | Palms},            // 4 ball ready for play
    {{10, 10}, {135, 135}, {}, {}, Circle},                        // 5 start the clock: the arm circles
    {{190, 228}, {190, 228}, {}, {}, Palms | BothWave},            // 6 stop the clock, time-out: crossed waving
    {{30, 265}, {30, 265}, {}, {}, Palms},                         // 7 referee's time-out: hands tap the chest
    {{10, 10}, {160, 215}, {}, {}, Wave | Palms},                  // 8 touchback: an arm swung over the head
    {{10, 10}, {165, 165}, {}, {}, Palms},                         // 9 dead ball: an open palm held high
    {{25, 205}, {25, 205}, {}, {}, Palms | Strike},                // 10 illegally touched: fingertips to shoulders
    {{45, 285}, {45, 255}, {}, {}, Palms | BothWave},              // 11 incomplete pass: arms shifted across
    {{20, 270}, {60, 225}, {}, {}, Palms},                         // 12 legal touching: a hand across the other
    {{25, 205}, {25, 205}, {}, {}, Palms | Back},                  // 13 inadvertent whistle: shoulders, facing away
    {{10, 10}, {120, 160}, {}, {}, Flag | Wave},                   // 14 disregard flag: the flag waved off
    {{165, 200}, {165, 160}, {}, {}, Ball},                        // 15 end of period: the ball held overhead
    {{40, 300}, {55, 55}, {}, {}, Point},                          // 16 sideline warning: toward the bench
    {{150, 250}, {150, 250}, {}, {}, HandsBehind},                 // 17 loss of down: hands behind the head
    {{10, 10}, {25, 25}, {}, {}, ArmBehind | Wave},                // 18 illegal forward pass: a hand behind the back
    {{295, 295}, {60, 60}, {}, {}, Palms | BothWave},              // 19 intentional grounding: parallel arms across
    {{75, 170}, {75, 170}, {}, {}, Palms},                         // 20 pass interference: hands pushed forward
    {{165, 215}, {165, 215}, {}, {35, 55}, Kick | Fists},          // 21 roughing the kicker: foul, then a leg swung
    {{10, 10}, {120, 200}, {}, {}, Ball | Fists},                  // 22 roughing the passer: a throwing motion
    {{95, 95}, {150, 245}, {}, {}, Palms},                         // 23 illegal participation
    {{90, 10}, {90, 10}, {}, {}, Palms},                           // 24 sideline interference
    {{20, 20}, {20, 20}, {}, {35, 55}, Kick},                      // 25 running into the kicker: a leg swung
    {{90, 90}, {90, 90}, {}, {}, Palms},                           // 26 unsportsmanlike conduct: arms out, palms down
    {{10, 10}, {55, 65}, {}, {}, Palms | Pull},                    // 27 illegal contact: an open hand thrust forward
    {{40, 325}, {40, 325}, {}, {}, NoMark},                        // 28 offside, encroachment: hands on the hips
    {{35, 280}, {35, 250}, {}, {}, Fists | BothWave},              // 29 false start: forearms rolled over each other
    {{60, 60}, {60, 60}, {}, {}, Palms | BothWave},                // 30 illegal shift: both hands sweep
    {{10, 10}, {60, 60}, {}, {}, Palms | Wave},                    // 31 illegal motion: one hand sweeps
    {{30, 275}, {30, 255}, {}, {}, NoMark},                        // 32 delay of game: folded arms
    {{130, 245}, {130, 245}, {}, {}, Palms},                       // 33 substitution infractions: hands on the head
    {{35, 255}, {35, 270}, {}, {}, Fists},                         // 34 holding: a wrist grasped, fist clenched
    {{35, 255}, {35, 190}, {}, {}, Palms},                         // 35 illegal use of hands: a wrist grasped, open
    {{30, 180}, {30, 180}, {}, {}, Palms},                         // 36 block in the back: both hands push
    {{175, 210}, {175, 195}, {}, {}, Fists | Strike},              // 37 personal foul: wrist strikes wrist overhead
    {{80, 80}, {10, 45}, {}, {60, 10}, Palms | Strike},            // 38 clipping: a hand strikes the back of the calf
    {{12, 12}, {12, 12}, {}, {}, Palms | Strike},                  // 39 chop block: both hands strike the thighs
    {{20, 20}, {20, 20}, {}, {-15, -15}, NoMark},                  // 40 tripping: a foot behind the other heel
    {{10, 10}, {30, 240}, {}, {}, Fists | Pull},                   // 41 grasping the face mask: a hand pulls down
    {{10, 10}, {140, 250}, {}, {}, Palms | Strike},                // 42 illegal helmet contact: a hand on the helmet
    {{10, 10}, {35, 195}, {}, {}, Fists | Thumb},                  // 43 disqualification: thumb over the shoulder
    {{10, 10}, {145, 240}, {}, {}, Palms},                         // 44 ineligible downfield: a hand on the cap
    {{75, 75}, {8, 340}, {}, {}, Palms | Strike},                  // 45 illegal crackback: a hand strikes the thigh
    {{35, 35}, {35, 35}, {}, {}, Palms | BothWave},                // 46 helping the runner: hands push down and ahead
    {{10, 10}, {175, 175}, {}, {}, Palms | Wave},                  // 47 invalid fair catch: a hand waved overhead
};

const QColor kInk(30, 30, 30);
const QColor kSkin(240, 200, 160);

QPointF along(const QPointF &from, double degrees, double length, double side)
{
    const double a = degrees * M_PI / 180;
    return QPointF(from.x() + side * length * std::sin(a), from.y() + length * std::cos(a));
}

// Where the parts of a pose fall in a cell.
struct Figure {
    QPointF shoulder[2], elbow[2], hand[2], hip[2], knee[2], foot[2];
    QRectF head, body;
    double unit = 1;
};

Figure place(const Pose &pose, const QRectF &r)
{
    Figure f;
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    f.unit = w;
    f.head = QRectF(x + 0.425 * w, y + 0.19 * h, 0.15 * w, 0.16 * h);
    f.body = QRectF(x + 0.39 * w, y + 0.36 * h, 0.22 * w, 0.3 * h);
    const Limb *arms[2] = {&pose.left, &pose.right};
    const Limb *legs[2] = {&pose.leftLeg, &pose.rightLeg};
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        f.shoulder[i] = QPointF(x + (0.5 + side * 0.11) * w, y + 0.39 * h);
        f.elbow[i] = along(f.shoulder[i], arms[i]->upper, 0.15 * h, side);
        f.hand[i] = along(f.elbow[i], arms[i]->lower, 0.14 * h, side);
        f.hip[i] = QPointF(x + (0.5 + side * 0.055) * w, y + 0.66 * h);
        f.knee[i] = along(f.hip[i], legs[i]->upper, 0.15 * h, side);
        f.foot[i] = along(f.knee[i], legs[i]->lower, 0.15 * h, side);
    }
    return f;
}

void drawArm(QPainter &p, const Figure &f, int i, unsigned marks)
{
    p.setPen(QPen(kInk, f.unit / 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({f.shoulder[i], f.elbow[i], f.hand[i]}));
    const double r = f.unit * ((marks & Palms) ? 0.042 : 0.034);
    p.setPen(QPen(kInk, std::max(0.8, f.unit / 60)));
    p.setBrush((marks & Fists) ? kSkin.darker(115) : kSkin);
    p.drawEllipse(f.hand[i], r, (marks & Palms) ? r * 1.25 : r);
}

// Short strokes beside a point, as a comic draws a moving hand.
void motionLines(QPainter &p, const QPointF &at, double unit, double side)
{
    p.setPen(QPen(QColor(200, 40, 40), std::max(1.0, unit / 45), Qt::SolidLine, Qt::RoundCap));
    for (int k = -1; k <= 1; ++k) {
        const QPointF a(at.x() + side * unit * 0.07, at.y() + k * unit * 0.05);
        p.drawLine(a, QPointF(a.x() + side * unit * 0.07, a.y() + k * unit * 0.015));
    }
}

void drawMarks(QPainter &p, const Figure &f, unsigned marks)
{
    const double u = f.unit;
    const QPointF &hand = f.hand[1];
    if (marks & Flag) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 0));
        QPainterPath flag;
        flag.moveTo(hand);
        flag.lineTo(hand + QPointF(0.16 * u, -0.02 * u));
        flag.lineTo(hand + QPointF(0.12 * u, 0.09 * u));
        flag.closeSubpath();
        p.drawPath(flag);
    }
    if (marks & Ball) {
        const QPointF top((f.hand[0].x() + hand.x()) / 2, std::min(f.hand[0].y(), hand.y()));
        const QPointF at = (marks & Fists) ? hand : top;
        drawFootball(p, QRectF(at.x() - 0.09 * u, at.y() - 0.12 * u, 0.18 * u, 0.12 * u), -20);
    }
    p.setBrush(Qt::NoBrush);
    const QPen red(QColor(200, 40, 40), std::max(1.0, u / 45), Qt::SolidLine, Qt::RoundCap);
    if (marks & Circle) {
        p.setPen(red);
        const double radius = 0.29 * u;
        p.drawArc(QRectF(f.shoulder[1].x() - radius, f.shoulder[1].y() - radius, 2 * radius, 2 * radius), 20 * 16,
                  300 * 16);
        const QPointF tip = along(f.shoulder[1], 70, radius, 1);
        p.drawLine(tip, tip + QPointF(-0.05 * u, -0.02 * u));
        p.drawLine(tip, tip + QPointF(0.0, -0.06 * u));
    }
    if (marks & Wave)
        motionLines(p, hand, u, 1);
    if (marks & BothWave) {
        motionLines(p, f.hand[0], u, -1);
        motionLines(p, hand, u, 1);
    }
    if (marks & DownStroke) {
        p.setPen(red);
        const QPointF a(hand.x() + 0.1 * u, hand.y() + 0.02 * u), b(a.x() + 0.1 * u, a.y() + 0.22 * u);
        p.drawLine(a, b);
        p.drawLine(b, b + QPointF(-0.05 * u, -0.04 * u));
        p.drawLine(b, b + QPointF(0.01 * u, -0.06 * u));
    }
    if (marks & Kick)
        motionLines(p, f.foot[1], u, 1);
    if (marks & Strike) {
        p.setPen(QPen(QColor(230, 150, 0), std::max(1.0, u / 50)));
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 4; ++k) {
                const double a = (k * 90 + 45) * M_PI / 180;
                const QPointF c = f.hand[i];
                p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 0.05 * u,
                           c + QPointF(std::cos(a), std::sin(a)) * 0.08 * u);
            }
    }
    if (marks & Pull) {
        p.setPen(red);
        const QPointF a(hand.x() + 0.08 * u, hand.y()), b(a.x() + 0.12 * u, a.y() + 0.06 * u);
        p.drawLine(a, b);
        p.drawLine(b, b + QPointF(-0.05 * u, 0.01 * u));
        p.drawLine(b, b + QPointF(-0.02 * u, -0.05 * u));
    }
    if (marks & Thumb) {
        p.setPen(QPen(kSkin.darker(130), u / 40, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hand, hand + QPointF(0.02 * u, -0.08 * u));
        p.setPen(red);
        p.drawArc(QRectF(hand.x() - 0.02 * u, hand.y() - 0.2 * u, 0.2 * u, 0.16 * u), 90 * 16, -150 * 16);
    }
    if (marks & Point) {
        p.setPen(QPen(kSkin.darker(130), u / 40, Qt::SolidLine, Qt::RoundCap));
        const QPointF dir = hand - f.elbow[1];
        const double len = std::hypot(dir.x(), dir.y());
        if (len > 0)
            p.drawLine(hand, hand + dir / len * 0.08 * u);
    }
}

Paint signal(const Pose &pose)
{
    return [pose](QPainter &p, const QRectF &r) {
        const Figure f = place(pose, r);
        const double u = f.unit;
        p.setRenderHint(QPainter::Antialiasing);
        if (pose.marks & ArmBehind)
            drawArm(p, f, 1, pose.marks);
        if (pose.marks & HandsBehind) {
            drawArm(p, f, 0, pose.marks);
            drawArm(p, f, 1, pose.marks);
        }
        // legs, dark trousers
        p.setPen(QPen(kInk, u / 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int i = 0; i < 2; ++i)
            p.drawPolyline(QPolygonF({f.hip[i], f.knee[i], f.foot[i]}));
        // the striped shirt
        p.setPen(QPen(kInk, std::max(0.8, u / 50)));
        p.setBrush(Qt::white);
        p.drawRoundedRect(f.body, u * 0.04, u * 0.04);
        for (int i = 1; i < 5; i += 2)
            p.fillRect(QRectF(f.body.left() + i * f.body.width() / 5, f.body.top(), f.body.width() / 5,
                              f.body.height()),
                       kInk);
        // head and cap; from behind, the back of the head
        p.setPen(QPen(kInk, std::max(0.8, u / 60)));
        p.setBrush((pose.marks & Back) ? QColor(110, 70, 40) : kSkin);
        p.drawEllipse(f.head);
        p.setBrush(Qt::white);
        p.drawChord(f.head.adjusted(-0.01 * u, -0.02 * u, 0.01 * u, -0.04 * u), 0, 180 * 16);
        if (!(pose.marks & Back)) {
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            const double eye = 0.012 * u;
            p.drawEllipse(QPointF(f.head.center().x() - 0.03 * u, f.head.center().y() + 0.01 * u), eye, eye);
            p.drawEllipse(QPointF(f.head.center().x() + 0.03 * u, f.head.center().y() + 0.01 * u), eye, eye);
        }
        if (!(pose.marks & HandsBehind)) {
            if (!(pose.marks & ArmBehind))
                drawArm(p, f, 1, pose.marks);
            drawArm(p, f, 0, pose.marks);
        }
        drawMarks(p, f, pose.marks);
    };
}

} // namespace

std::vector<Paint> signalCells()
{
    std::vector<Paint> c;
    for (const Pose &pose : kPoses)
        c.push_back(signal(pose));
    return c;
}

} // namespace strips
