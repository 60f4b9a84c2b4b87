// Makes the program's picture strips, window icons and splash pictures as PNG files in the program
// folder's System/ folder. Toolbar and menu glyphs come from the desktop icon theme (Adwaita, tinted);
// team, network, bowl and conference pictures are drawn from the sample datafile's names and colours;
// the rest (digits, arrows, checks, logos, signals, the map) is drawn here.
//
//     vtxstrips <System folder> <icon theme folder> [<weekly datafile>]
//
// Each strip is one row of equal cells. A strip with a low-colour twin ("tools16" beside "tools32") gets
// the same cells reduced to a 256-colour palette.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVariant>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

using Paint = std::function<void(QPainter &, const QRectF &)>;

QString g_theme;
QStringList g_missing;

// ---------------------------------------------------------------------------------------------------------
// The sample datafile: names and colours, when it is there.

using Row = QHash<QString, QVariant>; // field name in lower case -> value

std::vector<Row> readTable(sqlite3 *db, const char *table)
{
    std::vector<Row> rows;
    if (!db)
        return rows;
    const QByteArray sql = QByteArray("SELECT * FROM \"") + table + "\"";
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        Row r;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(st, c)).toLower();
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                r.insert(name, static_cast<qlonglong>(sqlite3_column_int64(st, c)));
                break;
            case SQLITE_FLOAT:
                r.insert(name, sqlite3_column_double(st, c));
                break;
            case SQLITE_NULL:
                r.insert(name, QVariant());
                break;
            default:
                r.insert(name, QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
            }
        }
        rows.push_back(r);
    }
    sqlite3_finalize(st);
    return rows;
}

QString text(const Row &r, const char *field)
{
    return r.value(QString::fromLatin1(field).toLower()).toString();
}
int number(const Row &r, const char *field)
{
    return r.value(QString::fromLatin1(field).toLower()).toInt();
}

QColor fromValue(const QVariant &v, const QColor &fallback)
{
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || v.isNull() || n < 0 || n > 0xFFFFFF)
        return fallback;
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

struct Team {
    QString label; // short name or abbreviation
    QColor c1, c2;
};

struct Data {
    QMap<int, Team> teams;          // by icon id
    QMap<int, QString> networks;    // by datafile icon id (cell = id + 120)
    QMap<int, QString> conferences; // by icon number (cell = number + 18)
    QStringList pickerConferences;  // conferences 10 to 110 in picker order
    QMap<int, QString> bowls;       // by icon id
};

Data readData(const QString &path)
{
    Data d;
    if (path.isEmpty() || !QFile::exists(path))
        return d;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return d;
    }
    for (const Row &r : readTable(db, "Team Lookup")) {
        const int icon = number(r, "Icon ID");
        if (icon <= 0)
            continue;
        QString label = text(r, "Abbreviated Name");
        if (label.isEmpty())
            label = text(r, "Varsitex Short Name");
        if (label.isEmpty())
            label = text(r, "Varsitex Full Name");
        d.teams.insert(icon, {label, fromValue(r.value(QStringLiteral("color 1")), QColor(90, 90, 90)),
                              fromValue(r.value(QStringLiteral("color 2")), QColor(230, 230, 230))});
    }
    for (const Row &r : readTable(db, "TV Networks"))
        if (number(r, "Icon ID") > 0)
            d.networks.insert(number(r, "Icon ID"), text(r, "Abbreviation"));
    for (const Row &r : readTable(db, "Radio Networks"))
        if (number(r, "Icon ID") > 0)
            d.networks.insert(number(r, "Icon ID"), text(r, "Short Name"));
    std::vector<Row> confs = readTable(db, "Conferences - Expanded");
    std::sort(confs.begin(), confs.end(),
              [](const Row &a, const Row &b) { return number(a, "Display Order") < number(b, "Display Order"); });
    for (const Row &r : confs) {
        const int id = number(r, "ID");
        if (!d.conferences.contains(number(r, "Icon Number")))
            d.conferences.insert(number(r, "Icon Number"), text(r, "Abbreviated Name"));
        if (id >= 10 && id <= 110 && id % 10 == 0)
            d.pickerConferences << text(r, "Short Name");
    }
    for (const Row &r : readTable(db, "Bowls"))
        if (number(r, "Icon ID") > 0)
            d.bowls.insert(number(r, "Icon ID"), text(r, "Short Name"));
    sqlite3_close(db);
    return d;
}

// ---------------------------------------------------------------------------------------------------------
// Drawing helpers

QColor hueColour(int i, int saturation = 150, int value = 190)
{
    return QColor::fromHsv((i * 47) % 360, saturation, value);
}

QColor readableOn(const QColor &back, const QColor &wanted)
{
    const auto lum = [](const QColor &c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    if (std::abs(lum(back) - lum(wanted)) > 70)
        return wanted;
    return lum(back) > 140 ? QColor(20, 20, 20) : QColor(Qt::white);
}

void fittedText(QPainter &p, const QRectF &r, const QString &s, const QColor &colour, bool bold = true,
                int flags = Qt::AlignCenter)
{
    if (s.isEmpty())
        return;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    double size = r.height() * 0.8;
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

// A glyph of the icon theme, tinted (symbolic glyphs are black on transparent); null when missing.
QImage themeImage(const QString &name, int size, bool fullColour)
{
    const QStringList sizes = {QStringLiteral("%1x%1").arg(size), QStringLiteral("32x32"), QStringLiteral("48x48"),
                               QStringLiteral("24x24"),           QStringLiteral("64x64"), QStringLiteral("16x16")};
    for (const QString &dir : sizes) {
        const QDir base(g_theme + QLatin1Char('/') + dir);
        for (const QString &context : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString file = base.filePath(context + QLatin1Char('/') + name +
                                               (fullColour ? QStringLiteral(".png") : QStringLiteral(".symbolic.png")));
            if (QFile::exists(file)) {
                QImage img(file);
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
            reader.setScaledSize(QSize(size, size));
            const QImage img = reader.read();
            if (!img.isNull())
                return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    return {};
}

Paint glyph(const QString &name, const QColor &tint, double scale = 0.86)
{
    return [name, tint, scale](QPainter &p, const QRectF &r) {
        const int size = int(std::round(std::min(r.width(), r.height()) * scale));
        QImage img = themeImage(name + QLatin1String("-symbolic"), size, false);
        if (img.isNull()) {
            g_missing << name;
            fittedText(p, r.adjusted(2, 2, -2, -2), name.left(1).toUpper(), tint);
            return;
        }
        QPainter ip(&img);
        ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ip.fillRect(img.rect(), tint);
        ip.end();
        p.drawImage(QPointF(r.center().x() - img.width() / 2.0, r.center().y() - img.height() / 2.0), img);
    };
}

Paint colourIcon(const QString &name, const Paint &fallback)
{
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
        const QRectF s(r.x() + dx * r.width(), r.y() + dy * r.height(), r.width() * scale, r.height() * scale);
        inner(p, s);
    };
}

Paint badge(const QString &label, const QColor &back, const QColor &fore = Qt::white, double round = 0.22)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.12, -r.width() * 0.06, -r.height() * 0.12);
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, back.lighter(125));
        g.setColorAt(1, back.darker(110));
        p.setPen(QPen(back.darker(150), std::max(1.0, r.width() / 24)));
        p.setBrush(g);
        p.drawRoundedRect(b, b.height() * round, b.height() * round);
        fittedText(p, b.adjusted(b.width() * 0.08, b.height() * 0.1, -b.width() * 0.08, -b.height() * 0.1), label,
                   readableOn(back, fore));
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
        p.setPen(QPen(QColor(90, 60, 30), std::max(1.5, w / 12)));
        p.drawLine(QPointF(r.left() + 0.08 * w, r.top() + 0.08 * h),
                   QPointF(r.left() + 0.08 * w, r.bottom() - 0.04 * h));
        fittedText(p, QRectF(r.left() + 0.12 * w, r.top() + 0.34 * h, 0.56 * w, 0.32 * h), label,
                   readableOn(colour, Qt::white));
    };
}

void drawFootball(QPainter &p, const QRectF &r, double angle = -30)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const double w = r.width() * 0.92, h = r.height() * 0.56;
    QPainterPath ball;
    ball.moveTo(-w / 2, 0);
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
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(i * w * 0.08, -h * 0.12), QPointF(i * w * 0.08, h * 0.12));
    p.restore();
}

Paint football(double angle = -30)
{
    return [=](QPainter &p, const QRectF &r) { drawFootball(p, r, angle); };
}

// A side view of a helmet facing right, in the team's colours, with a monogram.
void drawHelmet(QPainter &p, const QRectF &r, const QColor &shellColour, const QColor &stripe, const QString &mono,
                bool mirrored = false)
{
    p.save();
    if (mirrored) {
        p.translate(r.center().x() * 2, 0);
        p.scale(-1, 1);
    }
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    auto P = [&](double fx, double fy) { return QPointF(x + fx * w, y + fy * h); };
    QPainterPath shell;
    shell.moveTo(P(0.10, 0.66));
    shell.cubicTo(P(0.02, 0.16), P(0.56, 0.00), P(0.80, 0.24));
    shell.cubicTo(P(0.90, 0.34), P(0.92, 0.48), P(0.88, 0.57));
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
    const QColor band = readableOn(shellColour, stripe);
    p.save();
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
        const double w = r.width() * 0.54;
        const double top = r.top() + (r.height() - w) / 2;
        drawHelmet(p, QRectF(r.left(), top, w, w), left, Qt::white, QString());
        drawHelmet(p, QRectF(r.right() - w, top, w, w), right, Qt::white, QString(), true);
    };
}

Paint scoreboard(const QColor &frame, const QString &left = QStringLiteral("21"),
                 const QString &right = QStringLiteral("17"))
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.18, -r.width() * 0.06, -r.height() * 0.14);
        p.setPen(QPen(frame.darker(140), std::max(1.0, r.width() / 22)));
        p.setBrush(QColor(30, 30, 36));
        p.drawRoundedRect(b, b.width() * 0.08, b.width() * 0.08);
        p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.22), frame);
        const QRectF l(b.left() + b.width() * 0.06, b.top() + b.height() * 0.3, b.width() * 0.4, b.height() * 0.62);
        fittedText(p, l, left, QColor(255, 200, 40));
        fittedText(p, l.translated(b.width() * 0.48, 0), right, QColor(255, 200, 40));
    };
}

Paint barChart(const std::vector<QColor> &colours)
{
    return [=](QPainter &p, const QRectF &r) {
        const double x0 = r.left() + r.width() * 0.12, base = r.bottom() - r.height() * 0.12;
        const double bw = r.width() * 0.76 / colours.size();
        const double heights[] = {0.45, 0.7, 0.35, 0.6, 0.5};
        for (size_t i = 0; i < colours.size(); ++i) {
            const QRectF bar(x0 + i * bw + bw * 0.12, base - r.height() * heights[i % 5], bw * 0.76,
                             r.height() * heights[i % 5]);
            p.setPen(QPen(colours[i].darker(150), std::max(0.7, r.width() / 32)));
            p.setBrush(colours[i]);
            p.drawRect(bar);
        }
        p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, r.width() / 24)));
        p.drawLine(QPointF(x0 - 1, base), QPointF(r.right() - r.width() * 0.08, base));
    };
}

Paint trophy(const QColor &gold = QColor(222, 170, 30))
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
        p.drawArc(QRectF(P(0.10, 0.18), QSizeF(0.26 * w, 0.26 * h)), 90 * 16, 180 * 16);
        p.drawArc(QRectF(P(0.64, 0.18), QSizeF(0.26 * w, 0.26 * h)), -90 * 16, 180 * 16);
        p.setBrush(g);
        p.drawPath(cup);
        p.fillRect(QRectF(P(0.28, 0.84), QSizeF(0.44 * w, 0.08 * h)), QColor(90, 60, 30));
    };
}

Paint bulb()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        QRadialGradient g(QPointF(x + 0.45 * w, y + 0.32 * h), 0.4 * w);
        g.setColorAt(0, QColor(255, 255, 200));
        g.setColorAt(1, QColor(250, 200, 40));
        p.setPen(QPen(QColor(160, 120, 20), std::max(0.8, w / 28)));
        p.setBrush(g);
        p.drawEllipse(QRectF(x + 0.22 * w, y + 0.06 * h, 0.56 * w, 0.56 * h));
        p.setBrush(QColor(150, 150, 150));
        p.setPen(QPen(QColor(90, 90, 90), std::max(0.8, w / 28)));
        p.drawRoundedRect(QRectF(x + 0.36 * w, y + 0.62 * h, 0.28 * w, 0.26 * h), 2, 2);
        p.drawLine(QPointF(x + 0.36 * w, y + 0.71 * h), QPointF(x + 0.64 * w, y + 0.71 * h));
        p.drawLine(QPointF(x + 0.36 * w, y + 0.79 * h), QPointF(x + 0.64 * w, y + 0.79 * h));
    };
}

Paint star(const QColor &colour, double inner = 0.45)
{
    return [=](QPainter &p, const QRectF &r) {
        QPainterPath s;
        const QPointF c = r.center();
        const double R = std::min(r.width(), r.height()) * 0.44;
        for (int i = 0; i < 10; ++i) {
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
        const QRectF dial = r.adjusted(r.width() * 0.06, r.height() * 0.2, -r.width() * 0.06, r.height() * 0.62);
        const QColor zones[3] = {QColor(204, 0, 0), QColor(237, 190, 0), QColor(78, 154, 6)};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(zones[i], std::max(1.5, r.width() / 8), Qt::SolidLine, Qt::FlatCap));
            p.drawArc(dial, (180 - i * 60) * 16, -60 * 16);
        }
        const QPointF c(dial.center());
        p.setPen(QPen(QColor(46, 52, 54), std::max(1.2, r.width() / 14), Qt::SolidLine, Qt::RoundCap));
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
        QPolygonF ribbon({QPointF(x + 0.3 * w, y + 0.04 * h), QPointF(x + 0.46 * w, y + 0.04 * h),
                          QPointF(x + 0.56 * w, y + 0.45 * h), QPointF(x + 0.42 * w, y + 0.45 * h)});
        p.drawPolygon(ribbon);
        p.setBrush(QColor(200, 30, 40));
        p.drawPolygon(QPolygonF({QPointF(x + 0.70 * w, y + 0.04 * h), QPointF(x + 0.54 * w, y + 0.04 * h),
                                 QPointF(x + 0.44 * w, y + 0.45 * h), QPointF(x + 0.58 * w, y + 0.45 * h)}));
        star(QColor(230, 180, 30), 0.5)(p, QRectF(x + 0.18 * w, y + 0.34 * h, 0.64 * w, 0.64 * h));
    };
}

Paint mortarboard()
{
    return [](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        p.setPen(QPen(QColor(20, 20, 20), std::max(0.8, w / 28)));
        p.setBrush(QColor(50, 50, 60));
        p.drawPolygon(QPolygonF({QPointF(x + 0.5 * w, y + 0.18 * h), QPointF(x + 0.96 * w, y + 0.38 * h),
                                 QPointF(x + 0.5 * w, y + 0.58 * h), QPointF(x + 0.04 * w, y + 0.38 * h)}));
        p.drawRect(QRectF(x + 0.28 * w, y + 0.5 * h, 0.44 * w, 0.24 * h));
        p.setPen(QPen(QColor(230, 180, 30), std::max(1.0, w / 18)));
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
        p.drawRect(QRectF(x + 0.4 * w, y + 0.4 * h, 0.5 * w, 0.16 * h));
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QRectF(x + 0.26 * w, y + 0.56 * h, 0.14 * w, 0.14 * h));
        p.setPen(QPen(QColor(200, 40, 40), std::max(1.0, w / 16)));
        p.setBrush(Qt::NoBrush);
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
        p.drawRect(QRectF(x + 0.06 * w, y + 0.8 * h, 0.88 * w, 0.1 * h));
    };
}

Paint crossMark(const QColor &colour)
{
    return [=](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06));
        p.setBrush(colour);
        const double t = r.width() * 0.2;
        p.drawRect(QRectF(r.center().x() - t / 2, r.top() + r.height() * 0.2, t, r.height() * 0.6));
        p.drawRect(QRectF(r.left() + r.width() * 0.2, r.center().y() - t / 2, r.width() * 0.6, t));
        p.setPen(QPen(colour.darker(130), std::max(1.0, r.width() / 20)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06));
    };
}

Paint dice()
{
    return [](QPainter &p, const QRectF &r) {
        auto die = [&](const QRectF &d, int pips, const QColor &c) {
            p.setPen(QPen(c.darker(170), std::max(0.8, r.width() / 26)));
            p.setBrush(c);
            p.drawRoundedRect(d, d.width() * 0.2, d.width() * 0.2);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            const double s = d.width() * 0.16;
            auto pip = [&](double fx, double fy) {
                p.drawEllipse(QPointF(d.left() + fx * d.width(), d.top() + fy * d.height()), s / 2 + 0.4, s / 2 + 0.4);
            };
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
        die(QRectF(r.left() + r.width() * 0.44, r.top() + r.height() * 0.42, r.width() * 0.52, r.height() * 0.52), 2,
            QColor(30, 110, 60));
    };
}

Paint letterStat(const QString &letter, const QColor &colour)
{
    return [=](QPainter &p, const QRectF &r) {
        barChart({colour.lighter(160), colour.lighter(130), colour.lighter(110)})(p, r);
        fittedText(p, QRectF(r.left(), r.top(), r.width() * 0.62, r.height() * 0.5), letter, colour.darker(130), true,
                   Qt::AlignLeft | Qt::AlignTop);
    };
}

Paint textColour()
{
    return [](QPainter &p, const QRectF &r) {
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
        p.drawPath(moon.subtracted(bite));
        star(QColor(240, 200, 40))(
            p, QRectF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.5, r.width() * 0.42, r.height() * 0.42));
    };
}

Paint checkGlyph()
{
    return [](QPainter &p, const QRectF &r) {
        p.setPen(QPen(Qt::black, std::max(1.5, r.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.52),
                                  QPointF(r.left() + r.width() * 0.42, r.top() + r.height() * 0.76),
                                  QPointF(r.left() + r.width() * 0.84, r.top() + r.height() * 0.24)}));
    };
}

Paint xGlyph(const QColor &colour = Qt::black, double weight = 7)
{
    return [=](QPainter &p, const QRectF &r) {
        p.setPen(QPen(colour, std::max(1.2, r.width() / weight), Qt::SolidLine, Qt::RoundCap));
        const QRectF b = r.adjusted(r.width() * 0.22, r.height() * 0.22, -r.width() * 0.22, -r.height() * 0.22);
        p.drawLine(b.topLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomLeft());
    };
}

Paint dashGlyph(const QColor &colour = Qt::black)
{
    return [=](QPainter &p, const QRectF &r) {
        p.setPen(QPen(colour, std::max(1.5, r.width() / 7), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + r.width() * 0.25, r.center().y()),
                   QPointF(r.right() - r.width() * 0.25, r.center().y()));
    };
}

Paint triangle(bool up, const QColor &colour)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.15, r.height() * 0.2, -r.width() * 0.15, -r.height() * 0.2);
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
        g.setColorAt(0, pressed ? QColor(170, 40, 40) : QColor(235, 100, 90));
        g.setColorAt(1, pressed ? QColor(210, 70, 60) : QColor(190, 40, 35));
        p.setBrush(g);
        p.drawRoundedRect(b, b.width() * 0.2, b.width() * 0.2);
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
        fittedText(p, QRectF(x, y + 0.72 * h, w, 0.26 * h), QStringLiteral("TD"), QColor(30, 90, 30));
    };
}

Paint goalpost(bool withBall)
{
    return [=](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        p.setPen(QPen(QColor(220, 190, 20), std::max(1.2, w / 14), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 0.5 * w, y + 0.94 * h), QPointF(x + 0.5 * w, y + 0.58 * h));
        p.drawLine(QPointF(x + 0.2 * w, y + 0.58 * h), QPointF(x + 0.8 * w, y + 0.58 * h));
        p.drawLine(QPointF(x + 0.2 * w, y + 0.58 * h), QPointF(x + 0.2 * w, y + 0.06 * h));
        p.drawLine(QPointF(x + 0.8 * w, y + 0.58 * h), QPointF(x + 0.8 * w, y + 0.06 * h));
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
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.moveTo(x + 0.06 * w, y + 0.9 * h);
        arc.quadTo(x + 0.3 * w, y + 0.05 * h, x + 0.62 * w, y + 0.36 * h);
        p.drawPath(arc);
        drawFootball(p, QRectF(x + 0.5 * w, y + 0.28 * h, 0.46 * w, 0.46 * h), 35);
    };
}

Paint target()
{
    return [](QPainter &p, const QRectF &r) {
        const QColor ring[] = {QColor(200, 40, 40), Qt::white, QColor(200, 40, 40)};
        for (int i = 0; i < 3; ++i) {
            const double k = 0.08 + i * 0.12;
            p.setPen(Qt::NoPen);
            p.setBrush(ring[i]);
            p.drawEllipse(r.adjusted(r.width() * k, r.height() * k, -r.width() * k, -r.height() * k));
        }
        drawFootball(
            p, QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.3, r.width() * 0.4, r.height() * 0.4), -30);
    };
}

// An official in a striped shirt; the arm angles (degrees from straight down) make the signal.
Paint referee(double left, double right, bool flag)
{
    return [=](QPainter &p, const QRectF &r) {
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        const QPointF shoulderL(x + 0.38 * w, y + 0.34 * h), shoulderR(x + 0.62 * w, y + 0.34 * h);
        const double arm = 0.3 * h;
        auto hand = [&](const QPointF &s, double deg, double side) {
            const double a = deg * M_PI / 180;
            return QPointF(s.x() + side * arm * std::sin(a), s.y() + arm * std::cos(a));
        };
        const QPointF hl = hand(shoulderL, left, -1), hr = hand(shoulderR, right, 1);
        p.setPen(QPen(QColor(30, 30, 30), std::max(1.5, w / 12), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulderL, hl);
        p.drawLine(shoulderR, hr);
        // legs
        p.drawLine(QPointF(x + 0.45 * w, y + 0.68 * h), QPointF(x + 0.42 * w, y + 0.95 * h));
        p.drawLine(QPointF(x + 0.55 * w, y + 0.68 * h), QPointF(x + 0.58 * w, y + 0.95 * h));
        // shirt with stripes
        const QRectF body(x + 0.36 * w, y + 0.3 * h, 0.28 * w, 0.4 * h);
        p.setPen(QPen(QColor(30, 30, 30), std::max(0.8, w / 40)));
        p.setBrush(Qt::white);
        p.drawRoundedRect(body, w * 0.04, w * 0.04);
        for (int i = 1; i < 5; i += 2)
            p.fillRect(QRectF(body.left() + i * body.width() / 5, body.top(), body.width() / 5, body.height()),
                       QColor(30, 30, 30));
        // head and cap
        p.setBrush(QColor(240, 200, 160));
        p.drawEllipse(QRectF(x + 0.42 * w, y + 0.1 * h, 0.16 * w, 0.18 * h));
        p.setBrush(Qt::white);
        p.drawChord(QRectF(x + 0.41 * w, y + 0.08 * h, 0.18 * w, 0.14 * h), 0, 180 * 16);
        if (flag) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 210, 0));
            p.drawRect(QRectF(hr.x() - 0.05 * w, hr.y() - 0.05 * h, 0.12 * w, 0.1 * h));
        }
    };
}

// A seven-segment digit (0-9), or -1 for a dash, -2 for none, in a colour.
Paint segmentDigit(int digit, const QColor &on)
{
    return [=](QPainter &p, const QRectF &r) {
        static const int segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        const int mask = digit >= 0 ? segments[digit] : (digit == -1 ? 0x40 : 0);
        const double x = r.left() + r.width() * 0.14, y = r.top() + r.height() * 0.08;
        const double w = r.width() * 0.72, h = r.height() * 0.84, t = std::max(1.5, r.width() * 0.16);
        const QRectF seg[7] = {QRectF(x + t / 2, y, w - t, t),
                               QRectF(x + w - t, y + t / 2, t, h / 2 - t / 2),
                               QRectF(x + w - t, y + h / 2, t, h / 2 - t / 2),
                               QRectF(x + t / 2, y + h - t, w - t, t),
                               QRectF(x, y + h / 2, t, h / 2 - t / 2),
                               QRectF(x, y + t / 2, t, h / 2 - t / 2),
                               QRectF(x + t / 2, y + h / 2 - t / 2, w - t, t)};
        const QColor off = on.darker(600);
        for (int i = 0; i < 7; ++i)
            p.fillRect(seg[i], (mask >> i) & 1 ? on : off);
    };
}

// The contiguous United States as a rough outline in an equirectangular projection.
Paint usMap()
{
    return [](QPainter &p, const QRectF &r) {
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
            const double fx = (pt[0] + 125.5) / 59.0, fy = (49.8 - pt[1]) / 25.6;
            poly << QPointF(r.left() + fx * r.width(), r.top() + fy * r.height());
        }
        p.setPen(QPen(QColor(60, 100, 60), 1.2));
        p.setBrush(QColor(200, 228, 190));
        p.drawPolygon(poly);
        // The Great Lakes, roughly.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 200, 235));
        const double lakes[][4] = {{-88.5, 47.5, 5.5, 1.3},
                                   {-87.5, 45.5, 1.2, 3.3},
                                   {-84.0, 45.5, 1.6, 2.0},
                                   {-82.0, 42.3, 3.2, 0.7},
                                   {-78.5, 43.7, 2.4, 0.6}};
        for (const auto &l : lakes) {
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
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(b.left() + b.width() * 0.1, b.top() + b.height() * (0.42 + i * 0.16), b.width() * 0.8,
                              std::max(1.0, b.height() * 0.07)),
                       QColor(140, 140, 140));
    };
}

// ---------------------------------------------------------------------------------------------------------
// Strips

QImage makeStrip(const QSize &cell, const std::vector<Paint> &cells)
{
    QImage strip(cell.width() * int(cells.size()), cell.height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i])
            continue;
        p.save();
        const QRectF r(double(i) * cell.width(), 0, cell.width(), cell.height());
        p.setClipRect(r);
        cells[i](p, r);
        p.restore();
    }
    return strip;
}

bool g_ok = true;

void save(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "vtxstrips: cannot write %s\n", qPrintable(path));
        g_ok = false;
    }
}

// The high-colour file, and beside it the low-colour twin when there is one.
void writeStrip(const QString &dir, const QString &high, const QString &low, const QImage &strip)
{
    save(strip.convertToFormat(QImage::Format_ARGB32), dir + QLatin1Char('/') + high + QLatin1String(".png"));
    if (!low.isEmpty())
        save(strip.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither),
             dir + QLatin1Char('/') + low + QLatin1String(".png"));
}

// Cells not named anywhere still get a tidy, distinct picture.
const char *const kSpareGlyphs[] = {"go-next",
                                    "go-previous",
                                    "go-up",
                                    "go-down",
                                    "list-add",
                                    "list-remove",
                                    "edit-delete",
                                    "edit-undo",
                                    "edit-redo",
                                    "bookmark-new",
                                    "mail-reply-sender",
                                    "system-search",
                                    "emblem-favorite",
                                    "tab-new",
                                    "document-new",
                                    "folder-new",
                                    "zoom-fit-best",
                                    "view-fullscreen",
                                    "object-rotate-right",
                                    "system-run",
                                    "emblem-ok",
                                    "emblem-important",
                                    "go-home",
                                    "help-browser",
                                    "view-refresh",
                                    "zoom-in",
                                    "zoom-out",
                                    "edit-paste",
                                    "format-text-italic",
                                    "edit-find",
                                    "media-playback-start",
                                    "media-playback-stop",
                                    "find-location",
                                    "send-to",
                                    "view-paged",
                                    "view-dual"};

Paint spare(int &next)
{
    const int n = int(std::size(kSpareGlyphs));
    const QString name = QString::fromLatin1(kSpareGlyphs[next % n]);
    const QColor tint = hueColour(next, 120, 130);
    ++next;
    return glyph(name, tint);
}

std::vector<Paint> toolCells(const Data &data)
{
    const QColor blue(32, 74, 135), green(78, 154, 6), red(164, 0, 0), grey(70, 72, 68), purple(92, 53, 102),
        orange(206, 92, 0), gold(196, 160, 0);
    std::vector<Paint> c(101);
    c[1] = glyph(QStringLiteral("document-open"), blue);
    c[2] = glyph(QStringLiteral("document-send"), green);
    c[3] = glyph(QStringLiteral("user-info"), blue);
    c[4] = glyph(QStringLiteral("document-print"), grey);
    c[5] = glyph(QStringLiteral("mail-send"), blue);
    c[6] = glyph(QStringLiteral("edit-copy"), grey);
    c[8] = glyph(QStringLiteral("view-sort-ascending"), purple);
    c[9] = glyph(QStringLiteral("view-list-ordered"), purple);
    c[10] = gauge();
    c[11] = glyph(QStringLiteral("web-browser"), blue);
    c[12] = glyph(QStringLiteral("application-x-addon"), purple);
    c[13] = glyph(QStringLiteral("x-office-calendar"), red);
    c[14] = newspaper();
    c[15] = glyph(QStringLiteral("face-devilish"), green);
    c[16] = barChart({QColor(52, 101, 164), QColor(78, 154, 6), QColor(204, 0, 0), QColor(237, 212, 0)});
    c[18] = glyph(QStringLiteral("application-exit"), red);
    c[19] = football();
    c[20] = star(QColor(237, 190, 0));
    // Conference pictures: image "Icon Number" + 18.
    for (int icon = 3; icon <= 14; ++icon) {
        QString label = data.conferences.value(icon);
        if (label.isEmpty())
            label = QString::number(icon - 2);
        c[icon + 18] = pennant(label, hueColour(icon * 3, 170, 175));
    }
    c[33] = glyph(QStringLiteral("call-start"), green);
    c[34] = scoreboard(QColor(52, 101, 164));
    c[36] = twoHelmets(QColor(190, 30, 30), QColor(30, 70, 170));
    c[37] = glyph(QStringLiteral("preferences-desktop-wallpaper"), purple);
    c[39] = letterStat(QStringLiteral("C"), QColor(52, 101, 164));
    c[40] = letterStat(QStringLiteral("O"), QColor(78, 154, 6));
    c[41] = letterStat(QStringLiteral("/G"), QColor(206, 92, 0));
    c[42] = letterStat(QStringLiteral("#"), QColor(164, 0, 0));
    c[43] = trophy();
    c[44] = pennant(QStringLiteral("SWC"), QColor(150, 110, 80));
    c[45] = glyph(QStringLiteral("document-print-preview"), grey);
    c[46] = glyph(QStringLiteral("call-start"), QColor(204, 0, 0));
    c[47] = textColour();
    c[49] = paintBucket();
    c[50] = glyph(QStringLiteral("document-edit"), blue);
    c[51] = pennant(QStringLiteral("B8"), QColor(130, 120, 100));
    c[53] = glyph(QStringLiteral("folder-download"), green);
    c[54] = glyph(QStringLiteral("x-office-address-book"), blue);
    c[55] = glyph(QStringLiteral("appointment-new"), red);
    c[56] = layered({shifted(glyph(QStringLiteral("x-office-calendar"), orange.lighter(140)), 0.12, 0.0, 0.88),
                     shifted(glyph(QStringLiteral("x-office-calendar"), orange), 0.0, 0.12, 0.88)});
    c[58] = glyph(QStringLiteral("alarm"), orange);
    c[59] = glyph(QStringLiteral("user-info"), red);
    c[60] = pennant(QStringLiteral("BW"), QColor(110, 130, 150));
    c[62] = glyph(QStringLiteral("dialog-information"), blue);
    c[79] = crossMark(QColor(204, 0, 0));
    c[80] = dice();
    c[81] = glyph(QStringLiteral("audio-volume-high"), purple);
    c[82] = glyph(QStringLiteral("phone-old"), blue);
    c[83] = glyph(QStringLiteral("call-outgoing"), green);
    c[84] = glyph(QStringLiteral("mark-location"), red);
    c[85] = glyph(QStringLiteral("preferences-system"), grey);
    c[86] = glyph(QStringLiteral("dialog-question"), purple);
    c[87] = glyph(QStringLiteral("view-list"), blue);
    c[88] = glyph(QStringLiteral("view-grid"), blue);
    c[89] = scoreboard(QColor(78, 154, 6), QStringLiteral("7"), QStringLiteral("3"));
    c[90] = glyph(QStringLiteral("x-office-spreadsheet"), green);
    int next = 0;
    for (int i = 1; i <= 100; ++i)
        if (!c[i])
            c[i] = spare(next);
    return {c.begin() + 1, c.end()};
}

std::vector<Paint> rtfCells()
{
    const QColor ink(46, 52, 54), blue(32, 74, 135), green(78, 154, 6), red(164, 0, 0);
    const char *names[31] = {"document-save",
                             "document-print",
                             "edit-cut",
                             "edit-copy",
                             "edit-paste",
                             "edit-undo",
                             "edit-redo",
                             "font-select",
                             "format-text-bold",
                             "format-text-italic",
                             "format-text-underline",
                             nullptr,
                             nullptr,
                             "format-justify-left",
                             "format-justify-center",
                             "format-justify-right",
                             "view-list-bullet",
                             "x-office-calendar",
                             "insert-object",
                             "document-open",
                             "document-send",
                             "document-print-preview",
                             "edit-find",
                             "tools-check-spelling",
                             "edit-find-replace",
                             "accessories-dictionary",
                             "format-text-strikethrough",
                             "format-indent-more",
                             "format-indent-less",
                             "input-keyboard",
                             "insert-image"};
    std::vector<Paint> c;
    for (int i = 0; i < 31; ++i) {
        if (!names[i]) {
            const bool grow = i == 11;
            c.push_back([grow, ink](QPainter &p, const QRectF &r) {
                fittedText(p, QRectF(r.left(), r.top() + r.height() * 0.1, r.width() * 0.7, r.height() * 0.8),
                           QStringLiteral("A"), ink);
                triangle(grow, grow ? QColor(78, 154, 6) : QColor(164, 0, 0))(
                    p, QRectF(r.left() + r.width() * 0.58, r.top() + r.height() * 0.1, r.width() * 0.42,
                              r.height() * 0.42));
            });
            continue;
        }
        const QString n = QString::fromLatin1(names[i]);
        QColor tint = ink;
        if (i == 0 || i == 19 || i == 20 || i == 22)
            tint = blue;
        if (i == 23 || i == 25)
            tint = green;
        if (i == 17)
            tint = red;
        c.push_back(glyph(n, tint));
    }
    return c;
}

std::vector<Paint> teamCells(const Data &data, int count, bool blank120)
{
    std::vector<Paint> c(count);
    for (int icon = 1; icon <= count; ++icon) {
        Paint &cell = c[icon - 1];
        if (icon < 120) {
            if (data.teams.contains(icon)) {
                const Team &t = data.teams[icon];
                cell = helmet(t.c1, t.c2, t.label.left(1).toUpper());
            } else {
                cell = helmet(QColor(150, 150, 150), QColor(235, 235, 235), QString::number(icon));
            }
        } else if (icon == 120) {
            if (!blank120)
                cell = helmet(QColor(150, 150, 150), QColor(235, 235, 235), QString());
        } else if (icon == 438) {
            cell = moonAndStar();
        } else if (icon == 439) {
            cell = scoreboard(QColor(52, 101, 164));
        } else {
            const int id = icon - 120;
            const QString name = data.networks.value(id);
            cell = name.isEmpty() ? glyph(QStringLiteral("tv"), hueColour(id, 90, 120))
                                  : badge(name, hueColour(id * 5, 160, 150));
        }
    }
    return c;
}

std::vector<Paint> bowlCells(const Data &data, bool small)
{
    std::vector<Paint> c;
    for (int id = 1; id <= 34; ++id) {
        QString name = data.bowls.value(id);
        if (small) {
            QString initials;
            for (const QString &w : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                initials += w.left(1).toUpper();
            name = initials.left(2);
        }
        if (name.isEmpty())
            name = QString::number(id);
        const QColor colour = hueColour(id * 7, 150, 170);
        c.push_back([name, colour, small](QPainter &p, const QRectF &r) {
            const QRectF b = r.adjusted(r.width() * 0.04, r.height() * 0.1, -r.width() * 0.04, -r.height() * 0.1);
            QRadialGradient g(b.center() - QPointF(0, b.height() * 0.2), b.width() * 0.7);
            g.setColorAt(0, colour.lighter(150));
            g.setColorAt(1, colour.darker(120));
            p.setPen(QPen(QColor(220, 180, 40), std::max(1.0, r.width() / (small ? 12 : 30))));
            p.setBrush(g);
            p.drawEllipse(b);
            if (!small)
                drawFootball(
                    p,
                    QRectF(b.left() + b.width() * 0.06, b.top() + b.height() * 0.2, b.height() * 0.6, b.height() * 0.6),
                    -30);
            const QRectF t =
                small ? b.adjusted(1, 1, -1, -1)
                      : b.adjusted(b.height() * 0.65, b.height() * 0.25, -b.width() * 0.06, -b.height() * 0.25);
            fittedText(p, t, name, Qt::white);
        });
    }
    return c;
}

std::vector<Paint> conferenceLogoCells(const Data &data)
{
    std::vector<Paint> c;
    for (int i = 0; i < 11; ++i) {
        QString name = data.pickerConferences.value(i);
        if (name.isEmpty())
            name = QStringLiteral("Conf %1").arg(i + 1);
        const QColor colour = hueColour((i + 3) * 3, 170, 170);
        c.push_back([name, colour](QPainter &p, const QRectF &r) {
            const QRectF b = r.adjusted(2, 2, -2, -2);
            QLinearGradient g(b.topLeft(), b.bottomRight());
            g.setColorAt(0, colour.lighter(130));
            g.setColorAt(1, colour.darker(130));
            p.setPen(QPen(colour.darker(170), 1.5));
            p.setBrush(g);
            QPainterPath shield;
            shield.moveTo(b.left(), b.top());
            shield.lineTo(b.right(), b.top());
            shield.lineTo(b.right(), b.top() + b.height() * 0.55);
            shield.quadTo(b.right(), b.bottom(), b.center().x(), b.bottom());
            shield.quadTo(b.left(), b.bottom(), b.left(), b.top() + b.height() * 0.55);
            shield.closeSubpath();
            p.drawPath(shield);
            fittedText(p, b.adjusted(b.width() * 0.1, b.height() * 0.16, -b.width() * 0.1, -b.height() * 0.3), name,
                       Qt::white);
        });
    }
    return c;
}

std::vector<Paint> signalCells()
{
    // Arm angles from straight down, left and right: no two signals share a pose. Some carry the flag.
    std::vector<Paint> c;
    const double angles[] = {0, 45, 90, 135, 180, 160, 110, 70, 20};
    for (int k = 0; k < 47; ++k)
        c.push_back(referee(angles[k % 9], angles[(2 * (k / 9) + k) % 9], k % 5 == 4));
    return c;
}

void writeIcon(const QString &dir, int id, const Paint &paint)
{
    save(makeStrip(QSize(48, 48), {paint}).convertToFormat(QImage::Format_ARGB32),
         dir + QStringLiteral("/icon%1.png").arg(id));
}

Paint programIcon()
{
    return [](QPainter &p, const QRectF &r) {
        const QRectF b = r.adjusted(r.width() * 0.04, r.height() * 0.04, -r.width() * 0.04, -r.height() * 0.04);
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, QColor(60, 150, 60));
        g.setColorAt(1, QColor(20, 90, 30));
        p.setPen(QPen(QColor(15, 60, 20), std::max(1.0, r.width() / 24)));
        p.setBrush(g);
        p.drawRoundedRect(b, b.width() * 0.2, b.width() * 0.2);
        p.setPen(QPen(QColor(255, 255, 255, 120), std::max(1.0, r.width() / 40)));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(b.left() + i * b.width() / 4, b.top() + 2),
                       QPointF(b.left() + i * b.width() / 4, b.bottom() - 2));
        drawFootball(p, b.adjusted(b.width() * 0.08, b.height() * 0.08, -b.width() * 0.08, -b.height() * 0.08));
    };
}

void wordmark(QPainter &p, const QRectF &r, const QColor &ink)
{
    drawFootball(p, QRectF(r.left(), r.top() + r.height() * 0.1, r.height() * 0.8, r.height() * 0.8));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setItalic(true);
    f.setPixelSize(int(r.height() * 0.42));
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(r.left() + r.height() * 0.9, r.top(), r.width() - r.height() * 0.9, r.height() * 0.55),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Varsitex"));
    f.setItalic(false);
    f.setBold(false);
    f.setLetterSpacing(QFont::PercentageSpacing, 130);
    f.setPixelSize(int(r.height() * 0.26));
    p.setFont(f);
    p.drawText(QRectF(r.left() + r.height() * 0.92, r.top() + r.height() * 0.55, r.width() - r.height() * 0.9,
                      r.height() * 0.4),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("FOOTBALL"));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: vtxstrips <System folder> <icon theme folder> [<weekly datafile>]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    g_theme = QString::fromLocal8Bit(argv[2]);
    const Data data = readData(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    QDir().mkpath(out);

    const QColor grey(70, 72, 68);
    writeStrip(out, QStringLiteral("tools32"), QStringLiteral("tools16"), makeStrip(QSize(24, 24), toolCells(data)));
    writeStrip(out, QStringLiteral("rttool32"), QStringLiteral("rttool16"), makeStrip(QSize(24, 24), rtfCells()));
    writeStrip(out, QStringLiteral("rtftools"), QString(), makeStrip(QSize(24, 24), rtfCells()));
    writeStrip(out, QStringLiteral("vtxtl32"), QStringLiteral("vtxtl16"),
               makeStrip(QSize(24, 24), teamCells(data, 439, true)));
    writeStrip(out, QStringLiteral("vtxts32"), QStringLiteral("vtxts16"),
               makeStrip(QSize(16, 16), teamCells(data, 439, true)));
    writeStrip(out, QStringLiteral("task32"), QStringLiteral("task16"),
               makeStrip(QSize(24, 24), teamCells(data, 120, false)));
    writeStrip(out, QStringLiteral("smallb32"), QStringLiteral("smallb16"),
               makeStrip(QSize(16, 16), bowlCells(data, true)));
    writeStrip(out, QStringLiteral("fulllb32"), QStringLiteral("fulllb16"),
               makeStrip(QSize(96, 64), bowlCells(data, false)));
    writeStrip(out, QStringLiteral("fulllc32"), QStringLiteral("fulllc16"),
               makeStrip(QSize(72, 72), conferenceLogoCells(data)));

    const std::vector<Paint> misc = {
        programIcon(),
        trophy(),
        bulb(),
        colourIcon(QStringLiteral("text-html"), glyph(QStringLiteral("web-browser"), QColor(32, 74, 135))),
        glyph(QStringLiteral("mail-send"), QColor(32, 74, 135)),
        glyph(QStringLiteral("phone-old"), QColor(78, 154, 6)),
        closeBox(false),
        closeBox(true),
        colourIcon(QStringLiteral("application-x-executable"), glyph(QStringLiteral("system-run"), grey)),
        colourIcon(QStringLiteral("audio-x-generic"), glyph(QStringLiteral("audio-speakers"), grey)),
        colourIcon(QStringLiteral("folder"), glyph(QStringLiteral("folder"), QColor(196, 160, 0))),
        colourIcon(QStringLiteral("x-office-calendar"), glyph(QStringLiteral("preferences-system-time"), grey)),
        layered({glyph(QStringLiteral("network-wireless"), QColor(92, 53, 102)),
                 shifted(glyph(QStringLiteral("audio-volume-high"), QColor(206, 92, 0)), 0.45, 0.45, 0.55)}),
        layered({glyph(QStringLiteral("phone-old"), QColor(32, 74, 135)), shifted(football(), 0.5, 0.5, 0.5)}),
        glyph(QStringLiteral("help-browser"), QColor(32, 74, 135)),
    };
    writeStrip(out, QStringLiteral("misc32"), QStringLiteral("misc16"), makeStrip(QSize(32, 32), misc));
    writeStrip(out, QStringLiteral("misc"), QString(), makeStrip(QSize(32, 32), misc));

    const std::vector<Paint> history = {
        programIcon(),
        trophy(),
        glyph(QStringLiteral("view-list-ordered"), QColor(32, 74, 135)),
        target(),
        whistle(),
        columns(),
        medal(),
        star(QColor(200, 30, 40)),
        mortarboard(),
        layered({shifted(helmet(QColor(20, 40, 110), QColor(200, 200, 200), QString()), 0.0, 0.1, 0.8),
                 shifted(star(QColor(230, 180, 30)), 0.55, 0.0, 0.45)}),
        layered({whistle(), shifted(glyph(QStringLiteral("avatar-default"), QColor(32, 74, 135)), 0.5, 0.0, 0.5)}),
        glyph(QStringLiteral("help-browser"), QColor(92, 53, 102))};
    writeStrip(out, QStringLiteral("vtxmisc"), QString(), makeStrip(QSize(32, 32), history));

    writeStrip(out, QStringLiteral("org32"), QStringLiteral("org16"),
               makeStrip(QSize(80, 32), {badge(QStringLiteral("College Board"), QColor(0, 94, 164)),
                                         badge(QStringLiteral("ACT"), QColor(10, 60, 120)),
                                         badge(QStringLiteral("U.S. News"), QColor(180, 20, 30))}));
    writeStrip(out, QStringLiteral("checks"), QString(),
               makeStrip(QSize(32, 32), {checkGlyph(), xGlyph(), dashGlyph()}));
    writeStrip(out, QStringLiteral("smltools"), QString(),
               makeStrip(QSize(16, 16), {triangle(true, QColor(60, 160, 40)), triangle(false, QColor(200, 30, 30)),
                                         dashGlyph(QColor(120, 120, 120))}));
    writeStrip(out, QStringLiteral("xclose"), QString(), makeStrip(QSize(12, 12), {xGlyph(Qt::black, 6)}));

    std::vector<Paint> digits;
    const QColor sets[3] = {QColor(255, 176, 0), QColor(230, 40, 30), QColor(120, 255, 120)};
    for (const QColor &on : sets) {
        digits.push_back(segmentDigit(-2, on));
        for (int d = 0; d <= 9; ++d)
            digits.push_back(segmentDigit(d, on));
        // The idle faces of the first set: a game is being watched, and no game.
        digits.push_back(segmentDigit(-1, &on == &sets[0] ? QColor(90, 220, 90) : on));
        digits.push_back(segmentDigit(-1, on.darker(250)));
    }
    writeStrip(out, QStringLiteral("countdwn"), QString(), makeStrip(QSize(14, 22), digits));

    writeStrip(out, QStringLiteral("teamst32"), QStringLiteral("teamst16"),
               makeStrip(QSize(32, 32), {passArc(), goalpost(true), pylon(), speedBall(), target()}));
    writeStrip(out, QStringLiteral("sign"), QString(), makeStrip(QSize(64, 64), signalCells()));
    writeStrip(
        out, QStringLiteral("bigtime"), QString(),
        makeStrip(QSize(24, 24), {glyph(QStringLiteral("go-first"), grey), glyph(QStringLiteral("go-previous"), grey),
                                  glyph(QStringLiteral("go-next"), grey), glyph(QStringLiteral("go-last"), grey)}));
    writeStrip(out, QStringLiteral("win"), QString(),
               makeStrip(QSize(16, 16), {badge(QStringLiteral("W"), QColor(40, 140, 40), Qt::white, 0.5)}));
    writeStrip(out, QStringLiteral("loss"), QString(),
               makeStrip(QSize(16, 16), {badge(QStringLiteral("L"), QColor(190, 30, 30), Qt::white, 0.5)}));
    writeStrip(out, QStringLiteral("tie"), QString(),
               makeStrip(QSize(16, 16), {badge(QStringLiteral("T"), QColor(120, 120, 120), Qt::white, 0.5)}));
    writeStrip(out, QStringLiteral("vtxgraf"), QString(), makeStrip(QSize(240, 150), {usMap()}));
    writeStrip(
        out, QStringLiteral("mystats"), QString(),
        makeStrip(QSize(32, 32),
                  {layered({colourIcon(QStringLiteral("folder"), glyph(QStringLiteral("folder"), QColor(196, 160, 0))),
                            shifted(barChart({QColor(52, 101, 164), QColor(204, 0, 0), QColor(78, 154, 6)}), 0.3, 0.35,
                                    0.6)})}));
    writeStrip(out, QStringLiteral("4832"), QStringLiteral("4816"), makeStrip(QSize(48, 48), {programIcon()}));
    writeStrip(out, QStringLiteral("about32"), QStringLiteral("about16"),
               makeStrip(QSize(220, 64), {[](QPainter &p, const QRectF &r) {
                             wordmark(p, r.adjusted(4, 4, -4, -4), QColor(20, 70, 30));
                         }}));
    writeStrip(out, QStringLiteral("brow32"), QStringLiteral("brow16"),
               makeStrip(QSize(32, 32), {glyph(QStringLiteral("web-browser"), QColor(32, 74, 135))}));
    writeStrip(out, QStringLiteral("brow32h"), QStringLiteral("brow16h"),
               makeStrip(QSize(32, 32), {glyph(QStringLiteral("web-browser"), QColor(52, 101, 224))}));
    std::vector<Paint> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(
            layered({glyph(QStringLiteral("web-browser"), QColor(32, 74, 135)), [i](QPainter &p, const QRectF &r) {
                         p.setPen(QPen(QColor(206, 92, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
                         p.drawArc(r.adjusted(2, 2, -2, -2), -i * 45 * 16, 90 * 16);
                     }}));
    writeStrip(out, QStringLiteral("webani32"), QStringLiteral("webani16"), makeStrip(QSize(32, 32), frames));

    const Paint splash = [](QPainter &p, const QRectF &r) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(20, 80, 30));
        g.setColorAt(1, QColor(8, 40, 14));
        p.fillRect(r, g);
        p.setPen(QPen(QColor(255, 255, 255, 60), 2));
        for (int i = 1; i < 10; ++i)
            p.drawLine(QPointF(r.left(), r.top() + i * r.height() / 10),
                       QPointF(r.right(), r.top() + i * r.height() / 10));
        drawFootball(p,
                     QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.2, r.width() * 0.6, r.width() * 0.6));
        const QRectF mark(r.left() + r.width() * 0.1, r.top() + r.height() * 0.66, r.width() * 0.8, r.width() * 0.24);
        p.fillRect(mark.adjusted(-8, -6, 8, 6), QColor(255, 255, 255, 225));
        wordmark(p, mark, QColor(20, 70, 30));
    };
    writeStrip(out, QStringLiteral("spl32"), QStringLiteral("spl16"), makeStrip(QSize(405, 607), {splash}));

    // Window icons.
    writeIcon(out, 1, programIcon());
    writeIcon(out, 100, colourIcon(QStringLiteral("x-office-document"), newspaper()));
    writeIcon(out, 101, colourIcon(QStringLiteral("text-x-generic"), newspaper()));
    writeIcon(out, 102, glyph(QStringLiteral("help-browser"), QColor(32, 74, 135)));
    writeIcon(out, 200, glyph(QStringLiteral("document-print-preview"), grey));
    writeIcon(out, 201, barChart({QColor(52, 101, 164), QColor(78, 154, 6), QColor(204, 0, 0), QColor(237, 212, 0)}));
    writeIcon(
        out, 202,
        colourIcon(QStringLiteral("x-office-calendar"), glyph(QStringLiteral("x-office-calendar"), QColor(164, 0, 0))));
    writeIcon(out, 203, letterStat(QStringLiteral("1"), QColor(52, 101, 164)));
    writeIcon(out, 204, twoHelmets(QColor(190, 30, 30), QColor(30, 70, 170)));
    writeIcon(out, 205, helmet(QColor(30, 70, 170), Qt::white, QStringLiteral("T")));
    writeIcon(out, 206, trophy());
    writeIcon(out, 207, glyph(QStringLiteral("face-devilish"), QColor(78, 154, 6)));
    writeIcon(out, 208, newspaper());
    writeIcon(out, 209, glyph(QStringLiteral("emblem-music"), QColor(92, 53, 102)));
    writeIcon(out, 210, star(QColor(237, 190, 0)));
    writeIcon(out, 211, helmet(QColor(190, 30, 30), Qt::white, QStringLiteral("O")));
    writeIcon(out, 212, glyph(QStringLiteral("preferences-system"), grey));
    writeIcon(out, 213,
              layered({twoHelmets(QColor(120, 120, 120), QColor(120, 120, 120)),
                       shifted(glyph(QStringLiteral("dialog-question"), QColor(92, 53, 102)), 0.3, 0.0, 0.4)}));
    writeIcon(out, 214,
              layered({twoHelmets(QColor(150, 110, 60), QColor(90, 90, 90)),
                       shifted(glyph(QStringLiteral("alarm"), QColor(206, 92, 0)), 0.3, 0.0, 0.4)}));
    writeIcon(out, 215, glyph(QStringLiteral("view-grid"), QColor(32, 74, 135)));
    writeIcon(out, 216, scoreboard(QColor(52, 101, 164)));
    writeIcon(out, 217, glyph(QStringLiteral("x-office-spreadsheet"), QColor(78, 154, 6)));

    g_missing.removeDuplicates();
    for (const QString &m : g_missing)
        std::fprintf(stderr, "vtxstrips: the icon theme has no \"%s\"; a letter stands in\n", qPrintable(m));
    return g_ok ? 0 : 1;
}
