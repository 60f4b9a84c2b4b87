// Makes the program's picture strips, window icons and splash pictures as PNG files in the program
// folder's System/ folder. Toolbar and menu glyphs come from the desktop icon theme (Adwaita, tinted);
// team, network, bowl and conference pictures are drawn from the sample datafile's names and colours;
// the rest (digits, arrows, checks, logos, signals, the map) is drawn here.
//
//     vtxstrips <System folder> <icon theme folder> [<weekly datafile>]
//
// Each strip is one row of equal cells. A strip with a low-colour twin ("tools16" beside "tools32") gets
// the same cells reduced to a 256-colour palette.

#include "strips.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <cstdio>

using namespace strips;

namespace {

// Renders a single paint as a one-cell strip and saves it as icon<id>.png in dir, so the number
// passed in is the only thing that tells one icon file from another. The conversion gives 32-bit
// pixels with alpha that is not premultiplied.
void writeIcon(const QString &dir, int id, const Paint &paint)
{
    save(makeStrip(QSize(48, 48), {paint}).convertToFormat(QImage::Format_ARGB32),
         dir + QStringLiteral("/icon%1.png").arg(id));
}

// The field with a ball on it. Every size but the 2-pixel gap at the line ends comes from the
// cell, because the same picture is used at 32 pixels in misc and vtxmisc and at 48 pixels in 4832
// and icon1.
Paint programIcon()
{
    return [](QPainter &p, const QRectF &r) {
        // The 4% inset leaves room for the outer half of the outline: a 48-pixel cell has 1.92
        // pixels of margin, and the 2-pixel pen reaches 1 pixel beyond b.
        const QRectF b = r.adjusted(r.width() * 0.04, r.height() * 0.04, -r.width() * 0.04, -r.height() * 0.04);
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, QColor(60, 150, 60));
        g.setColorAt(1, QColor(20, 90, 30));
        p.setPen(QPen(QColor(15, 60, 20), std::max(1.0, r.width() / 24)));
        p.setBrush(g);
        p.drawRoundedRect(b, b.width() * 0.2, b.width() * 0.2);
        // The lower bound keeps the yard lines visible in small cells: 48 / 40 gives 1.2 pixels,
        // but 32 / 40 would give 0.8, so 1.0 is used there. The partial alpha lets the green
        // gradient show through.
        p.setPen(QPen(QColor(255, 255, 255, 120), std::max(1.0, r.width() / 40)));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(b.left() + i * b.width() / 4, b.top() + 2),
                       QPointF(b.left() + i * b.width() / 4, b.bottom() - 2));
        // Drawn last so that the ball covers the yard lines.
        drawFootball(p, b.adjusted(b.width() * 0.08, b.height() * 0.08, -b.width() * 0.08, -b.height() * 0.08));
    };
}

void wordmark(QPainter &p, const QRectF &r, const QColor &ink)
{
    drawFootball(p, QRectF(r.left(), r.top() + r.height() * 0.1, r.height() * 0.8, r.height() * 0.8));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setItalic(true);
    // Pixel sizes are whole numbers above zero, and the cast cuts off the fraction: a height of 56
    // gives 23 here and 14 for the second line.
    f.setPixelSize(int(r.height() * 0.42));
    p.setFont(f);
    p.setPen(ink);
    // Aligned to the bottom of the upper 55% of r, while the second line is aligned to the top of
    // a box starting at that same height. The two lines therefore stay together when r is scaled;
    // move both boxes if the split changes.
    p.drawText(QRectF(r.left() + r.height() * 0.9, r.top(), r.width() - r.height() * 0.9, r.height() * 0.55),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Varsitex"));
    // The painter holds its own copy of the font, so these changes to f show only after the second
    // setFont.
    f.setItalic(false);
    f.setBold(false);
    // 100 would be normal spacing; 130 adds 30% of each character's width after it.
    f.setLetterSpacing(QFont::PercentageSpacing, 130);
    f.setPixelSize(int(r.height() * 0.26));
    p.setFont(f);
    p.drawText(QRectF(r.left() + r.height() * 0.92, r.top() + r.height() * 0.55, r.width() - r.height() * 0.9,
                      r.height() * 0.4),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("FOOTBALL"));
}

} // namespace

// Sets up Qt, reads the data, then writes every strip and icon in turn. A failed write does not
// end the run. Returns 0 on success, 1 if g_ok was cleared, and 2 for too few arguments.
int main(int argc, char **argv)
{
    // Must come before the application object, which chooses its platform plugin as it is
    // constructed. The offscreen plugin lets the tool run without a display; a value already set
    // by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Tested after the application object is made because Qt takes its own options, such as
    // -platform, out of argc and argv. The count and the indexes below then cover only this tool's
    // arguments.
    if (argc < 3) {
        std::fprintf(stderr, "usage: vtxstrips <System folder> <icon theme folder> [<weekly datafile>]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Has to be set before the cell lists below are built, since they ask for theme glyphs.
    g_theme = QString::fromLocal8Bit(argv[2]);
    const Data data = readData(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    QDir().mkpath(out);

    const QColor grey(70, 72, 68);
    // The 32 and 16 in the file names are not cell sizes: both of these files come from one image
    // of 24-pixel cells.
    writeStrip(out, QStringLiteral("tools32"), QStringLiteral("tools16"), makeStrip(QSize(24, 24), toolCells(data)));
    writeStrip(out, QStringLiteral("rttool32"), QStringLiteral("rttool16"), makeStrip(QSize(24, 24), rtfCells()));
    writeStrip(out, QStringLiteral("rtftools"), QString(), makeStrip(QSize(24, 24), rtfCells()));
    // Keep the count and the flag the same here and for vtxts32, so that a cell number means the
    // same picture at 24 and at 16 pixels.
    writeStrip(out, QStringLiteral("vtxtl32"), QStringLiteral("vtxtl16"),
               makeStrip(QSize(24, 24), teamCells(data, 439, true)));
    writeStrip(out, QStringLiteral("vtxts32"), QStringLiteral("vtxts16"),
               makeStrip(QSize(16, 16), teamCells(data, 439, true)));
    // A shorter list: cells 0 to 119 end just before cell 120, where the networks would begin at
    // id 0 (cell = id + 120).
    writeStrip(out, QStringLiteral("task32"), QStringLiteral("task16"),
               makeStrip(QSize(24, 24), teamCells(data, 120, false)));
    writeStrip(out, QStringLiteral("smallb32"), QStringLiteral("smallb16"),
               makeStrip(QSize(16, 16), bowlCells(data, true)));
    writeStrip(out, QStringLiteral("fulllb32"), QStringLiteral("fulllb16"),
               makeStrip(QSize(96, 64), bowlCells(data, false)));
    writeStrip(out, QStringLiteral("fulllc32"), QStringLiteral("fulllc16"),
               makeStrip(QSize(72, 72), conferenceLogoCells(data)));

    // The position in this list is the cell number in the strip, so inserting or removing an entry
    // shifts all the pictures after it. The same holds for the other lists here.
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
    // The same cells again under a second name, this time with no low-colour twin.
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
    // The colour is spelled out only to reach the second argument, a stroke weight of 6 in place
    // of the default 7.
    writeStrip(out, QStringLiteral("xclose"), QString(), makeStrip(QSize(12, 12), {xGlyph(Qt::black, 6)}));

    // Three colour sets of 13 cells each, 39 in all: one for code -2, ten digits, then two for
    // code -1. Digit d of set s is cell s * 13 + 1 + d, so the 7 of the second set is cell 21.
    std::vector<Paint> digits;
    const QColor sets[3] = {QColor(255, 176, 0), QColor(230, 40, 30), QColor(120, 255, 120)};
    // The reference matters: the test against &sets[0] below compares addresses, and a copy of the
    // colour would never match, losing the green face of the first set.
    for (const QColor &on : sets) {
        digits.push_back(segmentDigit(-2, on));
        for (int d = 0; d <= 9; ++d)
            digits.push_back(segmentDigit(d, on));
        // The idle faces of the first set: a game is being watched, and no game.
        digits.push_back(segmentDigit(-1, &on == &sets[0] ? QColor(90, 220, 90) : on));
        // darker(250) divides the brightness by 2.5, so a colour with value 255 drops to 102 and
        // keeps its hue.
        digits.push_back(segmentDigit(-1, on.darker(250)));
    }
    writeStrip(out, QStringLiteral("countdwn"), QString(), makeStrip(QSize(14, 22), digits));

    writeStrip(out, QStringLiteral("teamst32"), QStringLiteral("teamst16"),
               makeStrip(QSize(32, 32), {passArc(), goalpost(true), pylon(), speedBall(), target()}));
    // signalCells gives 47 cells in chart order, so signal n is cell n - 1: signal 28 starts at 27
    // * 124 = 3348 pixels.
    writeStrip(out, QStringLiteral("sign"), QString(), makeStrip(QSize(124, 124), signalCells()));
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
    // Eight frames of an orange arc running round the globe. Each frame starts 45 degrees further
    // on, so a ninth would equal the first and the animation loops without a jump.
    std::vector<Paint> frames;
    // The lambda captures i by value because the frames are painted later, in makeStrip, when the
    // loop variable is gone.
    for (int i = 0; i < 8; ++i)
        frames.push_back(
            layered({glyph(QStringLiteral("web-browser"), QColor(32, 74, 135)), [i](QPainter &p, const QRectF &r) {
                         p.setPen(QPen(QColor(206, 92, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
                         // Qt counts arcs in sixteenths of a degree, anticlockwise from three
                         // o'clock, so the minus sign makes the arc run clockwise: frame 3 starts
                         // at -135 degrees. The 2-pixel inset holds the outer half of the
                         // 2.5-pixel pen inside the cell.
                         p.drawArc(r.adjusted(2, 2, -2, -2), -i * 45 * 16, 90 * 16);
                     }}));
    writeStrip(out, QStringLiteral("webani32"), QStringLiteral("webani16"), makeStrip(QSize(32, 32), frames));

    // The ball's square and the height of the wordmark are taken from the width, their top edges
    // from the height, so they stay apart only in a tall cell. At 405 by 607 the ball's box ends
    // near 364 and the wordmark starts near 401.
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
        // The pale band goes down before the wordmark, whose dark green ink would hardly show on
        // the dark green field.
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

    // Done after the last picture is written, when all the names are in. Several strips ask for
    // the same glyph, web-browser for one, and each name should be reported once.
    g_missing.removeDuplicates();
    for (const QString &m : g_missing)
        std::fprintf(stderr, "vtxstrips: the icon theme has no \"%s\"; a letter stands in\n", qPrintable(m));
    // Missing glyphs are reported but do not change the exit code; a failed write does.
    return g_ok ? 0 : 1;
}
