// The strips: one row of equal cells, written with the low-colour twin, and the cells of each strip.
#include "strips.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <iterator>

namespace strips {

// Lays small pictures side by side in strips and saves them as PNG files. The functions ending in
// Cells return lists of painters in strip order, where a picture's position is its number to
// whoever uses the strip. makeStrip runs such a list into one image, and writeStrip saves that
// image in full colour and, if asked, in a reduced palette. Failures don't stop the work: save()
// clears this flag, and nothing here sets it again, so it tells at the end whether each save
// succeeded.
bool g_ok = true;

QImage makeStrip(const QSize &cell, const std::vector<Paint> &cells)
{
    QImage strip(cell.width() * int(cells.size()), cell.height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painters that cover
    // just part of their cell.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < cells.size(); ++i) {
        // An empty painter leaves its cell transparent but still takes up its place, so the cells
        // after it keep their numbers.
        if (!cells[i])
            continue;
        // Saving and restoring around each cell keeps its pen, brush, transform and clip from
        // leaking into the next one.
        p.save();
        // Painters get their rectangle in strip coordinates, not starting at zero: with cells 16
        // wide, cell 3 begins at x = 48. They must draw relative to r, and the clip cuts off
        // whatever would spill into a neighbour.
        const QRectF r(double(i) * cell.width(), 0, cell.width(), cell.height());
        p.setClipRect(r);
        cells[i](p, r);
        p.restore();
    }
    return strip;
}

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
    // Drawing uses premultiplied alpha, while PNG stores straight alpha, hence the conversion
    // before saving.
    save(strip.convertToFormat(QImage::Format_ARGB32), dir + QLatin1Char('/') + high + QLatin1String(".png"));
    // The twin is cut down to a palette of at most 256 colours. ThresholdDither takes the nearest
    // palette colour without dithering, which keeps flat areas of small icons free of speckles.
    if (!low.isEmpty())
        save(strip.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither),
             dir + QLatin1Char('/') + low + QLatin1String(".png"));
}

namespace {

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

// The caller owns the counter and this advances it, so successive calls give successive glyphs.
// The glyph index wraps after 36 names, but the tint uses the unwrapped count, so call 37 repeats
// the first glyph with a different hue argument.
Paint spare(int &next)
{
    const int n = int(std::size(kSpareGlyphs));
    const QString name = QString::fromLatin1(kSpareGlyphs[next % n]);
    const QColor tint = hueColour(next, 120, 130);
    ++next;
    return glyph(name, tint);
}

} // namespace

std::vector<Paint> toolCells(const Data &data)
{
    const QColor blue(32, 74, 135), green(78, 154, 6), red(164, 0, 0), grey(70, 72, 68), purple(92, 53, 102),
        orange(206, 92, 0), gold(196, 160, 0);
    // One slot more than the 100 pictures, so that the indexes below are the picture numbers
    // counted from 1. Slot 0 stays empty and is dropped on return.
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
        // A conference without a label shows its number instead: icon 3 gives 1 and icon 14 gives
        // 12.
        QString label = data.conferences.value(icon);
        if (label.isEmpty())
            label = QString::number(icon - 2);
        // Icons 3 to 14 land in slots 21 to 32, exactly between the star in 20 and the picture in
        // 33.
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
    // Counts the slots left unset above, in rising order: slot 7 takes the first spare glyph, slot
    // 17 the second. Naming one of these slots therefore shifts the glyph and tint of each spare
    // after it.
    int next = 0;
    for (int i = 1; i <= 100; ++i)
        if (!c[i])
            c[i] = spare(next);
    // Leaves out slot 0, so picture number n sits at position n - 1 of the strip.
    return {c.begin() + 1, c.end()};
}

std::vector<Paint> rtfCells()
{
    const QColor ink(46, 52, 54), blue(32, 74, 135), green(78, 154, 6), red(164, 0, 0);
    // The order here is the order of the strip. The two null entries, at 11 and 12, are the cells
    // drawn by hand in the loop, and the index tests further down depend on these positions too.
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
            // Of the two null entries the first is the growing one, with a green triangle; the
            // second gets a red one.
            const bool grow = i == 11;
            // Captures are copies because the painter runs after this function has returned, when
            // references to its locals would be dangling.
            c.push_back([grow, ink](QPainter &p, const QRectF &r) {
                fittedText(p, QRectF(r.left(), r.top() + r.height() * 0.1, r.width() * 0.7, r.height() * 0.8),
                           QStringLiteral("A"), ink);
                // triangle() returns a painter, which is run at once on the upper right part of
                // the cell. It starts at 58% of the width while the letter's box reaches 70%, so
                // it is drawn second to lie on top.
                triangle(grow, grow ? QColor(78, 154, 6) : QColor(164, 0, 0))(
                    p, QRectF(r.left() + r.width() * 0.58, r.top() + r.height() * 0.1, r.width() * 0.42,
                              r.height() * 0.42));
            });
            continue;
        }
        const QString n = QString::fromLatin1(names[i]);
        QColor tint = ink;
        // Tints go by position in names: blue for save, open, send and find, green for spelling
        // and dictionary, red for the calendar. Inserting a name means moving these indexes as
        // well.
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

// Icon numbers count from 1 and fall into ranges: below 120 are team helmets, 120 is a plain
// helmet or blank, 438 and 439 are fixed pictures, and the rest are networks, with 120 taken off
// to get their id. A smaller count simply ends the strip early.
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
                // A team number without data still gets a grey helmet showing the number, so the
                // gap is visible in the strip.
                cell = helmet(QColor(150, 150, 150), QColor(235, 235, 235), QString::number(icon));
            }
        } else if (icon == 120) {
            // With blank120 set the painter stays empty, and makeStrip leaves that cell
            // transparent.
            if (!blank120)
                cell = helmet(QColor(150, 150, 150), QColor(235, 235, 235), QString());
        } else if (icon == 438) {
            // This and the next case must be tested before the network branch, which would
            // otherwise treat them as network ids 318 and 319.
            cell = moonAndStar();
        } else if (icon == 439) {
            cell = scoreboard(QColor(52, 101, 164));
        } else {
            // Icon 121 is network 1.
            const int id = icon - 120;
            const QString name = data.networks.value(id);
            // The split test comes first, so a split entry's own name is ignored. Its two values
            // are network ids, and each half uses the same hue formula as that network's own
            // badge, which keeps the colours matched.
            if (data.splitRadio.contains(id)) {
                const auto [left, right] = data.splitRadio.value(id);
                cell = splitBadge(data.networks.value(left), hueColour(left * 5, 160, 150), data.networks.value(right),
                                  hueColour(right * 5, 160, 150));
                // Without this the assignment below would replace the split badge.
                continue;
            }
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
            // Takes the first letter of each word, skipping the empty parts that double spaces
            // leave, and keeps two: "Las Vegas Bowl" gives LVB and then LV.
            for (const QString &w : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                initials += w.left(1).toUpper();
            name = initials.left(2);
        }
        // Comes after the shortening, so both sizes fall back to the number, and a two-digit id
        // isn't cut.
        if (name.isEmpty())
            name = QString::number(id);
        const QColor colour = hueColour(id * 7, 150, 170);
        c.push_back([name, colour, small](QPainter &p, const QRectF &r) {
            const QRectF b = r.adjusted(r.width() * 0.04, r.height() * 0.1, -r.width() * 0.04, -r.height() * 0.1);
            // The gradient's centre is raised by a fifth of the height, so the oval looks lit from
            // above.
            QRadialGradient g(b.center() - QPointF(0, b.height() * 0.2), b.width() * 0.7);
            g.setColorAt(0, colour.lighter(150));
            g.setColorAt(1, colour.darker(120));
            // The rim scales with the cell but stays at least one pixel wide. A small cell 16 wide
            // gets about 1.3, a large one 120 wide gets 4.
            p.setPen(QPen(QColor(220, 180, 40), std::max(1.0, r.width() / (small ? 12 : 30))));
            p.setBrush(g);
            p.drawEllipse(b);
            if (!small)
                drawFootball(
                    p,
                    QRectF(b.left() + b.width() * 0.06, b.top() + b.height() * 0.2, b.height() * 0.6, b.height() * 0.6),
                    -30);
            // Small cells give the initials nearly the whole oval. Large ones start the name 0.65
            // of the height in from the left, to make room for the football, and use the middle
            // half of the height.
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
        // Keys count from 0 here, unlike the bowls and teams, so the fallback adds one: key 0
        // reads "Conf 1".
        QString name = data.pickerConferences.value(i);
        if (name.isEmpty())
            name = QStringLiteral("Conf %1").arg(i + 1);
        // The offset gives entry i the same hue argument as icon i + 3 among the pennants in
        // toolCells: entry 0 and icon 3 both use 9.
        const QColor colour = hueColour((i + 3) * 3, 170, 170);
        c.push_back([name, colour](QPainter &p, const QRectF &r) {
            // The 2 pixel margin leaves room for the outline, half of whose 1.5 width falls
            // outside the path and would otherwise be clipped.
            const QRectF b = r.adjusted(2, 2, -2, -2);
            QLinearGradient g(b.topLeft(), b.bottomRight());
            g.setColorAt(0, colour.lighter(130));
            g.setColorAt(1, colour.darker(130));
            p.setPen(QPen(colour.darker(170), 1.5));
            p.setBrush(g);
            // The sides run straight down to 55% of the height, then two curves meet at the bottom
            // centre. Their control points are the bottom corners, so each curve leaves its side
            // vertically and arrives level, without a kink at either join.
            QPainterPath shield;
            shield.moveTo(b.left(), b.top());
            shield.lineTo(b.right(), b.top());
            shield.lineTo(b.right(), b.top() + b.height() * 0.55);
            shield.quadTo(b.right(), b.bottom(), b.center().x(), b.bottom());
            shield.quadTo(b.left(), b.bottom(), b.left(), b.top() + b.height() * 0.55);
            shield.closeSubpath();
            p.drawPath(shield);
            // The larger bottom margin, 30% against 16% at the top, keeps the name in the wide
            // part of the shield, above where it narrows to its foot.
            fittedText(p, b.adjusted(b.width() * 0.1, b.height() * 0.16, -b.width() * 0.1, -b.height() * 0.3), name,
                       Qt::white);
        });
    }
    return c;
}

} // namespace strips
