#include "output/PrintDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vtx::output {

QFont printFont(const QString &name, double points, bool bold, bool italic, bool underline, bool strikethrough)
{
    QFont font(name.isEmpty() ? QStringLiteral("Arial") : name);
    font.setPointSizeF(points > 0 ? points : 8);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    // Metrics measured for one device must hold on another.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont printFont(const PrintFontSpec &spec)
{
    return printFont(spec.Name, spec.Size, spec.Bold, spec.Italic, spec.Underline, spec.Strikethrough);
}

TableLines tableLines(int style)
{
    TableLines l;
    switch (style) {
    case TableBorderBottom:
        l.outerBottom = true;
        break;
    case TableBorderTop:
        l.outerTop = true;
        break;
    case TableBorderTopBottom:
        l.outerTop = l.outerBottom = true;
        break;
    case TableBorderBox:
        l.outerTop = l.outerBottom = l.outerSides = true;
        break;
    case TableBorderColumns:
        l.betweenColumns = true;
        break;
    case TableBorderNoSides:
        l.outerTop = l.outerBottom = l.belowHeader = l.betweenRows = l.betweenColumns = true;
        break;
    case TableBorderAll:
        l.outerTop = l.outerBottom = l.outerSides = l.belowHeader = l.betweenRows = l.betweenColumns = true;
        break;
    case TableBorderBoxRows:
        l.outerTop = l.outerBottom = l.outerSides = l.belowHeader = l.betweenRows = true;
        break;
    case TableBorderBoxColumns:
        l.outerTop = l.outerBottom = l.outerSides = l.betweenColumns = true;
        break;
    case TableBorderBelowHeader:
        l.belowHeader = true;
        break;
    default:
        break;
    }
    return l;
}

namespace {

constexpr double kCellPadXTwips = 60;
constexpr double kCellPadYTwips = 20;
constexpr double kRichTextDpi = 96;

enum class ItemKind { Paragraph, Table, RichText, Picture };

struct PlacedItem {
    ItemKind kind;
    int block;
    QRectF rect;      // device units
    int firstRow = 0; // table: body rows [firstRow, lastRow), 0-based
    int lastRow = 0;
    double sliceTop = 0; // rich text and pictures: the slice of the document or picture, in its own units
    double sliceHeight = 0;
    double heading = 0; // picture: the height of its top drawn again above a continued slice, in its units
};

struct TableGeometry {
    QVector<double> widths; // device units, per column
    double left = 0;
    double totalWidth = 0;
    double headerHeight = 0;
    QVector<double> rowHeights;
    double padX = 0, padY = 0;
    QFont headerFont, bodyFont, boldFont; // the table's type, smaller where its words need it to fit the page
};

// The table's type is never made smaller than this share of its size.
constexpr double kLeastTableScale = 0.25;

QFont scaledFont(const QFont &font, double scale)
{
    QFont f = font;
    if (scale != 1 && font.pointSizeF() > 0)
        f.setPointSizeF(font.pointSizeF() * scale);
    return f;
}

// A text and the font it is measured in: 0 the header's, 1 the body's, 2 the body's in bold.
struct TextInFont {
    QString text;
    int font = 0;
};

// Per column, the widest text and the widest single word, found once at the table's own size.
struct TableTexts {
    QVector<TextInFont> widest, longestWord;
};

TableTexts tableTexts(const PrintTable &t, QPaintDevice *device)
{
    QFont bold = t.bodyFont;
    bold.setBold(true);
    const QFontMetricsF fms[3] = {QFontMetricsF(t.headerFont, device), QFontMetricsF(t.bodyFont, device),
                                  QFontMetricsF(bold, device)};
    const int nCols = int(t.columns.size());
    TableTexts texts;
    texts.widest.resize(nCols);
    texts.longestWord.resize(nCols);
    QVector<double> widest(nCols, 0.0), longest(nCols, 0.0);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const auto consider = [&](int c, const QString &cell, int font) {
        const QFontMetricsF &fm = fms[font];
        const double w = fm.horizontalAdvance(cell);
        if (w > widest[c]) {
            widest[c] = w;
            texts.widest[c] = {cell, font};
        }
        for (const QString &word : cell.split(space, Qt::SkipEmptyParts)) {
            const double ww = word.size() == cell.size() ? w : fm.horizontalAdvance(word);
            if (ww > longest[c]) {
                longest[c] = ww;
                texts.longestWord[c] = {word, font};
            }
        }
    };
    for (int c = 0; c < nCols; ++c) {
        consider(c, t.header.value(c), 0);
        for (int r = 0; r < t.rows.size(); ++r)
            consider(c, t.rows[r].value(c), t.boldRows.contains(r + 1) ? 2 : 1);
    }
    return texts;
}

// Three parts "left|centre|right"; "%d" becomes the page number.
QStringList headerParts(const QString &text, int page)
{
    QStringList parts = QString(text).replace(QLatin1String("%d"), QString::number(page)).split(QLatin1Char('|'));
    while (parts.size() < 3)
        parts << QString();
    return parts;
}

// The page header's or footer's type, made smaller when its three parts would not stand side by side
// in the width (a long left part on a narrow page would run over the page number).
QFont fittedHeaderFont(const QFont &font, const QStringList &parts, double width, QPaintDevice *device)
{
    const auto need = [&](const QFont &f) {
        const QFontMetricsF fm(f, device);
        const double left = fm.horizontalAdvance(parts[0]), centre = fm.horizontalAdvance(parts[1]),
                     right = fm.horizontalAdvance(parts[2]), gap = 2 * fm.horizontalAdvance(QLatin1Char(' '));
        if (parts[1].isEmpty())
            return left + right + (left > 0 && right > 0 ? gap : 0);
        return centre + 2 * (std::max(left, right) + gap);
    };
    QFont fitted = font;
    // Never below half its size: a part too long even then is left to the width it gets.
    for (int i = 0; i < 20 && width > 0 && fitted.pointSizeF() > font.pointSizeF() / 2; ++i) {
        const double needed = need(fitted);
        if (needed <= width)
            break;
        fitted.setPointSizeF(std::max(font.pointSizeF() / 2, fitted.pointSizeF() * std::min(0.98, width / needed)));
    }
    return fitted;
}

// The device units one pixel of a picture takes at full size: a drawn picture's pixels are its bands'.
QSizeF devicePerPicturePixel(const PrintPicture &pic, int dpiX, int dpiY)
{
    if (!pic.bands.empty() && pic.bands.front().drawing)
        return QSizeF(double(dpiX) / pic.bands.front().drawing->logicalDpiX(),
                      double(dpiY) / pic.bands.front().drawing->logicalDpiY());
    return QSizeF(dpiX / 96.0, dpiY / 96.0);
}

// The part of the picture from `top`, `height` high (in its pixels), drawn into `target`: the bands within it,
// or that part of the image.
void paintPicturePart(QPainter &painter, const PrintPicture &pic, int dpiX, int dpiY, double top, double height,
                      const QRectF &target)
{
    const QSize source = pic.image.size();
    if (pic.bands.empty()) {
        painter.drawImage(target, pic.image, QRectF(0, top, source.width(), height));
        return;
    }
    // A drawing plays at its own size on any device: scaled from that to the target.
    const QSizeF perPixel = devicePerPicturePixel(pic, dpiX, dpiY);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip); // for a band taller than a page, cut at its foot
    painter.translate(target.topLeft());
    painter.scale(target.width() / (source.width() * perPixel.width()), target.height() / (height * perPixel.height()));
    painter.translate(0, -top * perPixel.height());
    for (const PictureBand &band : pic.bands)
        if (band.drawing && band.top < top + height && band.top + band.height > top)
            painter.drawPicture(QPointF(0, 0), *band.drawing);
    painter.restore();
}

} // namespace

struct PrintDocument::Layout {
    int dpiX = 0, dpiY = 0;
    QPageLayout page;
    QRectF paper, content;
    std::vector<std::vector<PlacedItem>> pages;
    QHash<int, TableGeometry> tables;
};

PrintDocument::PrintDocument()
    : pageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.75), QPageLayout::Inch)
{
    headerFooterFont = printFont(QStringLiteral("Arial"), 7.5);
}
PrintDocument::~PrintDocument() = default;
PrintDocument::PrintDocument(PrintDocument &&) noexcept = default;
PrintDocument &PrintDocument::operator=(PrintDocument &&) noexcept = default;

void PrintDocument::invalidate()
{
    m_layout.reset();
}

int PrintDocument::pageCount(QPaintDevice *device)
{
    layOut(device);
    return int(m_layout->pages.size());
}

void PrintDocument::layOut(QPaintDevice *device)
{
    const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
    if (m_layout && m_layout->dpiX == dpiX && m_layout->dpiY == dpiY && m_layout->page.isEquivalentTo(pageLayout))
        return;
    auto layout = std::make_unique<Layout>();
    layout->dpiX = dpiX;
    layout->dpiY = dpiY;
    layout->page = pageLayout;
    const QSizeF paperInches = pageLayout.fullRect(QPageLayout::Inch).size();
    const QMarginsF margins = pageLayout.margins(QPageLayout::Inch);
    layout->paper = QRectF(0, 0, paperInches.width() * dpiX, paperInches.height() * dpiY);
    layout->content = QRectF(
        QPointF(margins.left() * dpiX, margins.top() * dpiY),
        QPointF((paperInches.width() - margins.right()) * dpiX, (paperInches.height() - margins.bottom()) * dpiY));
    if (layout->content.width() < dpiX || layout->content.height() < dpiY) // margins leave nothing: use half inches
        layout->content = layout->paper.adjusted(dpiX / 2.0, dpiY / 2.0, -dpiX / 2.0, -dpiY / 2.0);

    const QRectF content = layout->content;
    auto &pages = layout->pages;
    pages.emplace_back();
    double y = content.top();
    const auto newPage = [&] {
        pages.emplace_back();
        y = content.top();
    };
    const auto room = [&] { return content.bottom() - y; };

    for (int b = 0; b < int(blocks.size()); ++b) {
        const PrintBlock &block = blocks[size_t(b)];
        if (const auto *p = std::get_if<PrintParagraph>(&block)) {
            const QFontMetricsF fm(p->font, device);
            const QString text = p->text.isEmpty() ? QStringLiteral(" ") : p->text;
            const double h = fm.boundingRect(QRectF(0, 0, content.width(), 1e9), Qt::TextWordWrap, text).height();
            if (h > room() && y > content.top())
                newPage();
            pages.back().push_back({ItemKind::Paragraph, b, QRectF(content.left(), y, content.width(), h)});
            y += h;
        } else if (const auto *t = std::get_if<PrintTable>(&block)) {
            TableGeometry g;
            g.padX = kCellPadXTwips * dpiX / 1440.0;
            g.padY = kCellPadYTwips * dpiY / 1440.0;
            const int nCols = int(t->columns.size());
            const TableTexts texts = tableTexts(*t, device);
            // Each shown column as its setting or its texts ask, and never narrower than its longest word, so
            // that a caption wraps between its words instead of being cut or running over its neighbours.
            QVector<double> least(nCols, 0.0);
            const auto measure = [&](double scale) {
                g.headerFont = scaledFont(t->headerFont, scale);
                g.bodyFont = scaledFont(t->bodyFont, scale);
                g.boldFont = g.bodyFont;
                g.boldFont.setBold(true);
                const QFontMetricsF headerFm(g.headerFont, device), bodyFm(g.bodyFont, device),
                    boldFm(g.boldFont, device);
                const auto width = [&](const TextInFont &text) {
                    const QFontMetricsF &fm = text.font == 0 ? headerFm : text.font == 1 ? bodyFm : boldFm;
                    return fm.horizontalAdvance(text.text);
                };
                g.widths.resize(nCols);
                for (int c = 0; c < nCols; ++c) {
                    const int w = t->columns[c].widthTwips;
                    g.widths[c] = w >= 0 ? w * dpiX / 1440.0 : width(texts.widest[c]) + 2 * g.padX + 1;
                    least[c] = g.widths[c] > 0 ? width(texts.longestWord[c]) + 2 * g.padX + 1 : 0;
                }
                double sum = 0;
                for (double l : std::as_const(least))
                    sum += l;
                return sum;
            };
            double scale = 1;
            double needed = measure(scale);
            // A table whose words cannot all fit the page at its size gets smaller type until they do.
            for (int i = 0; i < 60 && needed > content.width() && scale > kLeastTableScale; ++i) {
                scale = std::max(kLeastTableScale, scale * std::clamp(content.width() / needed, 0.5, 0.98));
                needed = measure(scale);
            }
            for (int c = 0; c < nCols; ++c)
                g.widths[c] = std::max(g.widths[c], least[c]);
            g.totalWidth = 0;
            for (double w : std::as_const(g.widths))
                g.totalWidth += w;
            if (g.totalWidth > content.width() && g.totalWidth > 0) { // too wide for the page
                double spare = 0;
                for (int c = 0; c < nCols; ++c)
                    spare += g.widths[c] - least[c];
                const double over = g.totalWidth - content.width();
                if (spare >= over) { // the columns give up what their words leave
                    for (int c = 0; c < nCols; ++c)
                        g.widths[c] -= (g.widths[c] - least[c]) * over / spare;
                } else { // type at its smallest: narrow every column
                    const double f = content.width() / g.totalWidth;
                    for (double &w : g.widths)
                        w *= f;
                }
                g.totalWidth = content.width();
            }
            const QFontMetricsF headerFm(g.headerFont, device), bodyFm(g.bodyFont, device), boldFm(g.boldFont, device);
            g.left = content.left() + (alignment == 1   ? (content.width() - g.totalWidth) / 2
                                       : alignment == 2 ? content.width() - g.totalWidth
                                                        : 0);
            const auto rowHeight = [&](const QStringList &cells, const QFontMetricsF &fm) {
                double h = fm.height();
                for (int c = 0; c < nCols && c < cells.size(); ++c) {
                    const double inner = g.widths[c] - 2 * g.padX;
                    const QString &text = cells[c];
                    if (inner <= 0 || text.isEmpty() ||
                        (fm.horizontalAdvance(text) <= inner && !text.contains(QLatin1Char('\n'))))
                        continue;
                    h = std::max(h, fm.boundingRect(QRectF(0, 0, inner, 1e9), Qt::TextWordWrap, text).height());
                }
                return h + 2 * g.padY;
            };
            g.headerHeight = rowHeight(t->header, headerFm);
            g.rowHeights.resize(t->rows.size());
            for (int r = 0; r < t->rows.size(); ++r)
                g.rowHeights[r] = rowHeight(t->rows[r], t->boldRows.contains(r + 1) ? boldFm : bodyFm);
            layout->tables.insert(b, g);

            // The header row opens the table on every page it reaches.
            int r = 0;
            do {
                if (g.headerHeight + (r < t->rows.size() ? g.rowHeights[r] : 0) > room() && y > content.top())
                    newPage();
                PlacedItem item{ItemKind::Table, b, {}, r, r};
                double h = g.headerHeight;
                while (r < t->rows.size() && (h + g.rowHeights[r] <= room() || r == item.firstRow))
                    h += g.rowHeights[r++];
                item.lastRow = r;
                item.rect = QRectF(g.left, y, g.totalWidth, h);
                pages.back().push_back(item);
                y += h;
                if (r < t->rows.size())
                    newPage();
            } while (r < t->rows.size());
        } else if (const auto *rt = std::get_if<PrintRichText>(&block)) {
            QTextDocument *doc = rt->document.get();
            if (!doc)
                continue;
            const double toDevice = dpiY / kRichTextDpi;
            doc->setTextWidth(content.width() * kRichTextDpi / dpiX);
            const double total = doc->documentLayout()->documentSize().height();
            // A page ends below a whole line.
            std::vector<double> lineEnds;
            for (QTextBlock tb = doc->begin(); tb.isValid(); tb = tb.next()) {
                const QRectF br = doc->documentLayout()->blockBoundingRect(tb);
                const QTextLayout *tl = tb.layout();
                for (int i = 0; tl && i < tl->lineCount(); ++i) {
                    const QTextLine line = tl->lineAt(i);
                    lineEnds.push_back(br.top() + line.y() + line.height());
                }
            }
            std::sort(lineEnds.begin(), lineEnds.end());
            double top = 0;
            while (top < total - 0.5) {
                const double fits = room() / toDevice;
                double end = std::min(total, top + fits);
                if (end < total) {
                    auto it = std::upper_bound(lineEnds.begin(), lineEnds.end(), top + fits);
                    if (it != lineEnds.begin() && *(it - 1) > top + 0.5)
                        end = *(it - 1);
                    else if (y > content.top()) {
                        newPage();
                        continue;
                    }
                }
                PlacedItem item{ItemKind::RichText, b,
                                QRectF(content.left(), y, content.width(), (end - top) * toDevice)};
                item.sliceTop = top;
                item.sliceHeight = end - top;
                pages.back().push_back(item);
                y += item.rect.height();
                top = end;
                if (top < total - 0.5)
                    newPage();
            }
        } else if (const auto *pic = std::get_if<PrintPicture>(&block)) {
            const QSize source = pic->image.size();
            if (source.isEmpty())
                continue;
            const QSizeF perPixel = devicePerPicturePixel(*pic, dpiX, dpiY);
            QSizeF size(source.width() * pic->scale * perPixel.width(),
                        source.height() * pic->scale * perPixel.height());
            // Where a page may end across it, and how high its heading is.
            std::vector<int> breaks;
            int headingHeight = 0;
            for (int i = 0; i < int(pic->bands.size()); ++i) {
                const PictureBand &band = pic->bands[size_t(i)];
                if (i < pic->headingBands)
                    headingHeight = std::max(headingHeight, band.top + band.height);
                else if (breaks.empty() || band.top + band.height > breaks.back())
                    breaks.push_back(band.top + band.height);
            }
            double left = pic->leftInches < 0 ? content.left() : pic->leftInches * dpiX;
            double top = std::max(pic->topInches * dpiY, y);
            const QSizeF fit(content.right() - left, content.bottom() - top);
            if (breaks.empty()) {
                if (fit.width() > 0 && fit.height() > 0 && (size.width() > fit.width() || size.height() > fit.height()))
                    size.scale(fit, Qt::KeepAspectRatio);
            } else if (fit.width() > 0 && size.width() > fit.width()) {
                size *= fit.width() / size.width(); // as tall as it is: the pages take what one cannot
            }
            if (pic->leftInches < 0)
                left = content.left() + (content.width() - size.width()) / 2;
            const double k = size.height() / source.height(); // device units a picture pixel
            double from = 0;
            while (from < source.height()) {
                // The top again over a continued part, unless it would take half the page.
                double heading = from > 0 ? headingHeight : 0;
                if (heading * k > content.height() / 2)
                    heading = 0;
                const double room = content.bottom() - top - heading * k;
                double to = source.height();
                if (!breaks.empty() && (to - from) * k > room + 0.5) {
                    const double reach = from + room / k;
                    const auto next = std::upper_bound(breaks.begin(), breaks.end(), int(std::floor(reach)));
                    if (next != breaks.begin() && *(next - 1) > from) {
                        to = *(next - 1);
                    } else if (top > content.top() + 0.5) {
                        newPage(); // not one part fits below what the page holds already
                        top = content.top();
                        continue;
                    } else {
                        to = std::max(from + 1, std::floor(reach)); // a part taller than a page is cut at its foot
                    }
                }
                PlacedItem item{ItemKind::Picture, b, QRectF(left, top, size.width(), (heading + to - from) * k)};
                item.sliceTop = from;
                item.sliceHeight = to - from;
                item.heading = heading;
                pages.back().push_back(item);
                y = top + item.rect.height();
                from = to;
                if (from < source.height()) {
                    newPage();
                    top = content.top();
                }
            }
        }
    }
    m_layout = std::move(layout);
}

void PrintDocument::paintPage(QPainter &painter, QPaintDevice *device, int page)
{
    layOut(device);
    const Layout &L = *m_layout;
    if (page < 1 || page > int(L.pages.size()))
        return;
    const double lineWidth = L.dpiX * 0.75 / 72.0;
    QPen pen(penColor, lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    const QRectF content = L.content;

    painter.save();
    if (showMargins) {
        QPen dash(QColor(128, 128, 128), lineWidth, Qt::DashLine);
        painter.setPen(dash);
        painter.drawRect(content);
    }

    // Page header in the top margin, footer in the bottom margin.
    const QFontMetricsF hfm(headerFooterFont, device);
    const double gap = L.dpiY / 16.0;
    const QRectF headerRect(content.left(), std::max(0.0, content.top() - gap - hfm.height()), content.width(),
                            hfm.height());
    const QRectF footerRect(content.left(), content.bottom() + gap, content.width(), hfm.height());
    painter.setFont(headerFooterFont);
    painter.setPen(headerFooterColor);
    const auto drawParts = [&](const QRectF &rect, const QString &text) {
        const QStringList parts = headerParts(text, page);
        painter.setFont(fittedHeaderFont(headerFooterFont, parts, rect.width(), device));
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, parts[0]);
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, parts[1]);
        painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, parts[2]);
    };
    drawParts(headerRect, page == 1 ? headerFirst : headerLater);
    drawParts(footerRect, page == 1 ? footerFirst : footerLater);

    painter.setPen(pen);
    const double borderTop = content.top() - gap / 2, borderBottom = content.bottom() + gap / 2;
    if (pageBorder == PageBorderTop || pageBorder == PageBorderTopBottom)
        painter.drawLine(QPointF(content.left(), borderTop), QPointF(content.right(), borderTop));
    if (pageBorder == PageBorderBottom || pageBorder == PageBorderTopBottom)
        painter.drawLine(QPointF(content.left(), borderBottom), QPointF(content.right(), borderBottom));
    if (pageBorder == PageBorderBox)
        painter.drawRect(QRectF(QPointF(content.left() - gap / 2, headerRect.top() - gap / 2),
                                QPointF(content.right() + gap / 2, footerRect.bottom() + gap / 2)));

    const Qt::Alignment paragraphAlign = alignment == 1   ? Qt::AlignHCenter
                                         : alignment == 2 ? Qt::AlignRight
                                                          : Qt::AlignLeft;
    for (const PlacedItem &item : L.pages[size_t(page - 1)]) {
        const PrintBlock &block = blocks[size_t(item.block)];
        switch (item.kind) {
        case ItemKind::Paragraph: {
            const auto &p = std::get<PrintParagraph>(block);
            painter.setFont(p.font);
            painter.setPen(p.color);
            painter.drawText(item.rect, paragraphAlign | Qt::AlignTop | Qt::TextWordWrap, p.text);
            break;
        }
        case ItemKind::Table: {
            const auto &t = std::get<PrintTable>(block);
            const TableGeometry &g = L.tables[item.block];
            const QRectF headerRow(item.rect.left(), item.rect.top(), item.rect.width(), g.headerHeight);
            const QRectF body(item.rect.left(), headerRow.bottom(), item.rect.width(),
                              item.rect.height() - g.headerHeight);
            if (t.headerShade.isValid())
                painter.fillRect(headerRow, t.headerShade);
            if (t.bodyShade.isValid() && body.height() > 0)
                painter.fillRect(body, t.bodyShade);
            const auto drawRow = [&](const QStringList &cells, double top, double height, int row) {
                double x = item.rect.left();
                for (int c = 0; c < g.widths.size(); ++c) {
                    const double w = g.widths[c];
                    if (w > 2 * g.padX && c < cells.size() && !cells[c].isEmpty()) {
                        if (row > 0)
                            painter.setPen(t.cellColor(row, c + 1));
                        painter.drawText(QRectF(x + g.padX, top + g.padY, w - 2 * g.padX, height - 2 * g.padY),
                                         t.columns[c].alignment | Qt::AlignVCenter | Qt::TextWordWrap, cells[c]);
                    }
                    x += w;
                }
            };
            painter.setFont(g.headerFont);
            painter.setPen(t.headerColor);
            drawRow(t.header, headerRow.top(), g.headerHeight, 0);
            double top = body.top();
            bool isBold = false;
            painter.setFont(g.bodyFont);
            QVector<double> rowTops;
            rowTops.reserve(item.lastRow - item.firstRow);
            for (int r = item.firstRow; r < item.lastRow; ++r) {
                const bool wantBold = t.boldRows.contains(r + 1);
                if (wantBold != isBold) {
                    painter.setFont(wantBold ? g.boldFont : g.bodyFont);
                    isBold = wantBold;
                }
                rowTops << top;
                drawRow(t.rows[r], top, g.rowHeights[r], r + 1);
                top += g.rowHeights[r];
            }

            const TableLines lines = tableLines(t.border);
            painter.setPen(pen);
            const double left = item.rect.left(), right = item.rect.right();
            const double tableTop = item.rect.top(), tableBottom = item.rect.bottom();
            if (lines.outerTop)
                painter.drawLine(QPointF(left, tableTop), QPointF(right, tableTop));
            if (lines.outerBottom)
                painter.drawLine(QPointF(left, tableBottom), QPointF(right, tableBottom));
            if (lines.outerSides) {
                painter.drawLine(QPointF(left, tableTop), QPointF(left, tableBottom));
                painter.drawLine(QPointF(right, tableTop), QPointF(right, tableBottom));
            }
            if ((lines.belowHeader || lines.betweenRows) && item.lastRow > item.firstRow)
                painter.drawLine(QPointF(left, headerRow.bottom()), QPointF(right, headerRow.bottom()));
            if (lines.betweenRows)
                for (int i = 1; i < rowTops.size(); ++i)
                    painter.drawLine(QPointF(left, rowTops[i]), QPointF(right, rowTops[i]));
            if (lines.betweenColumns) {
                double x = left;
                for (int c = 0; c + 1 < g.widths.size(); ++c) {
                    x += g.widths[c];
                    painter.drawLine(QPointF(x, tableTop), QPointF(x, tableBottom));
                }
            }
            break;
        }
        case ItemKind::RichText: {
            const auto &rt = std::get<PrintRichText>(block);
            const double f = L.dpiY / kRichTextDpi;
            painter.save();
            painter.translate(item.rect.topLeft());
            painter.scale(double(L.dpiX) / kRichTextDpi, f);
            painter.translate(0, -item.sliceTop);
            const QRectF clip(0, item.sliceTop, item.rect.width() * kRichTextDpi / L.dpiX, item.sliceHeight);
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = clip;
            ctx.palette.setColor(QPalette::Text, Qt::black);
            rt.document->documentLayout()->draw(&painter, ctx);
            painter.restore();
            break;
        }
        case ItemKind::Picture: {
            const auto &pic = std::get<PrintPicture>(block);
            const double k = item.rect.height() / (item.heading + item.sliceHeight);
            if (item.heading > 0)
                paintPicturePart(painter, pic, L.dpiX, L.dpiY, 0, item.heading,
                                 QRectF(item.rect.left(), item.rect.top(), item.rect.width(), item.heading * k));
            paintPicturePart(
                painter, pic, L.dpiX, L.dpiY, item.sliceTop, item.sliceHeight,
                QRectF(item.rect.left(), item.rect.top() + item.heading * k, item.rect.width(), item.sliceHeight * k));
            break;
        }
        }
    }
    painter.restore();
}

bool PrintDocument::paintAll(QPainter &painter, QPagedPaintDevice *device, int fromPage, int toPage)
{
    const int count = pageCount(device);
    if (toPage <= 0 || toPage > count)
        toPage = count;
    for (int page = std::max(1, fromPage); page <= toPage; ++page) {
        if (page > std::max(1, fromPage) && !device->newPage())
            return false;
        paintPage(painter, device, page);
    }
    return true;
}

QImage PrintDocument::pageImage(int page, int dotsPerInch)
{
    const QSizeF inches = pageLayout.fullRect(QPageLayout::Inch).size();
    QImage image(qRound(inches.width() * dotsPerInch), qRound(inches.height() * dotsPerInch), QImage::Format_RGB32);
    const int dpm = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPage(painter, &image, page);
    painter.end();
    return image;
}

} // namespace vtx::output
