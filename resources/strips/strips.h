// The picture makers of vtxstrips: the sample datafile's names and colours, the drawing helpers and
// drawn pictures, and the strips they fill.
#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace strips {

using Paint = std::function<void(QPainter &, const QRectF &)>;

extern QString g_theme;       // the icon theme folder
extern QStringList g_missing; // theme glyphs not found
extern bool g_ok;             // false once a file could not be written

// The sample datafile (datafile.cpp).
struct Team {
    QString label; // short name or abbreviation
    QColor c1, c2;
};

struct Data {
    QMap<int, Team> teams;       // by icon id
    QMap<int, QString> networks; // by datafile icon id (cell = id + 120)
    // The two-service satellite radio pictures by datafile icon id: the left and right services' icon ids.
    QMap<int, std::pair<int, int>> splitRadio;
    QMap<int, QString> conferences; // by icon number (cell = number + 18)
    QStringList pickerConferences;  // conferences 10 to 110 in picker order
    QMap<int, QString> bowls;       // by icon id
};

Data readData(const QString &path);

// Drawing helpers and theme glyphs (glyphs.cpp).
QColor hueColour(int i, int saturation = 150, int value = 190);
QColor readableOn(const QColor &back, const QColor &wanted);
void fittedText(QPainter &p, const QRectF &r, const QString &s, const QColor &colour, bool bold = true,
                int flags = Qt::AlignCenter);
Paint glyph(const QString &name, const QColor &tint, double scale = 0.86);
Paint colourIcon(const QString &name, const Paint &fallback);
Paint layered(std::vector<Paint> layers);
Paint shifted(const Paint &inner, double dx, double dy, double scale);
Paint badge(const QString &label, const QColor &back, const QColor &fore = Qt::white, double round = 0.22);
Paint pennant(const QString &label, const QColor &colour);
Paint splitBadge(const QString &left, const QColor &leftBack, const QString &right, const QColor &rightBack);

// Drawn pictures (pictures.cpp).
void drawFootball(QPainter &p, const QRectF &r, double angle = -30);
Paint football(double angle = -30);
void drawHelmet(QPainter &p, const QRectF &r, const QColor &shellColour, const QColor &stripe, const QString &mono,
                bool mirrored = false);
Paint helmet(const QColor &c1, const QColor &c2, const QString &mono);
Paint twoHelmets(const QColor &left, const QColor &right);
Paint scoreboard(const QColor &frame, const QString &left = QStringLiteral("21"),
                 const QString &right = QStringLiteral("17"));
Paint barChart(const std::vector<QColor> &colours);
Paint trophy(const QColor &gold = QColor(222, 170, 30));
Paint bulb();
Paint star(const QColor &colour, double inner = 0.45);
Paint gauge();
Paint medal();
Paint mortarboard();
Paint whistle();
Paint columns();
Paint crossMark(const QColor &colour);
Paint dice();
Paint letterStat(const QString &letter, const QColor &colour);
Paint textColour();
Paint paintBucket();
Paint moonAndStar();
Paint checkGlyph();
Paint xGlyph(const QColor &colour = Qt::black, double weight = 7);
Paint dashGlyph(const QColor &colour = Qt::black);
Paint triangle(bool up, const QColor &colour);
Paint closeBox(bool pressed);
Paint pylon();
Paint goalpost(bool withBall);
Paint speedBall();
Paint passArc();
Paint target();
Paint segmentDigit(int digit, const QColor &on);
Paint usMap();
Paint newspaper();

// Strips and their cells (cells.cpp).
QImage makeStrip(const QSize &cell, const std::vector<Paint> &cells);
void save(const QImage &image, const QString &path);
void writeStrip(const QString &dir, const QString &high, const QString &low, const QImage &strip);
std::vector<Paint> toolCells(const Data &data);
std::vector<Paint> rtfCells();
std::vector<Paint> teamCells(const Data &data, int count, bool blank120);
std::vector<Paint> bowlCells(const Data &data, bool small);
std::vector<Paint> conferenceLogoCells(const Data &data);
std::vector<Paint> signalCells();

} // namespace strips
