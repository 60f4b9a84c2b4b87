#include "platform/spell/SpellHighlighter.h"

#include "platform/spell/SpellingControls.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vtx::platform::spell {

namespace {

// The misspelt words of a paragraph, and the generation of the check that found them. A long paragraph is
// checked only in the part the view shows, [from, to): typing in it must not have the speller read all of it
// at each key, however the paragraph came to be long.
class Marks : public QTextBlockUserData {
public:
    int generation = 0;
    QList<WordRange> words;
    int length = 0; // of the text checked: a change that joins paragraphs makes it differ
    bool partial = false;
    int from = 0;
    int to = 0;
};

const Marks *marksOf(const QTextBlock &block)
{
    return dynamic_cast<const Marks *>(block.userData());
}

// Each background slice stops after this long, so that keys and paints come in between.
constexpr int kSliceMs = 8;
// However busy the machine, a slice checks some paragraphs: this many, or as many as hold this many
// characters, whichever comes first; at least one.
constexpr int kSliceBlocks = 16;
constexpr int kSliceCharacters = 4096;
// More than the cells of a table row.
constexpr int kRowSlack = 64;
// A paragraph longer than this (longer than a paste or an import leaves one) is checked in its lines in
// view only.
constexpr int kLongParagraph = 10000;
// How far a part checked reaches back and on for the word cut at its edge.
constexpr int kWordSlack = 128;

// The text (from, to) widened out to the blanks around, so that no word is taken cut.
std::pair<int, int> outToBlanks(const QString &text, int from, int to)
{
    const auto blank = [&](int i) { return text[i].isSpace(); };
    from = std::clamp(from, 0, int(text.size()));
    to = std::clamp(to, from, int(text.size()));
    for (int n = 0; from > 0 && !blank(from - 1) && n < kWordSlack; ++n)
        --from;
    for (int n = 0; to < text.size() && !blank(to) && n < kWordSlack; ++n)
        ++to;
    return {from, to};
}

// One period and more of the wave, as the text's own spelling underline draws it for a font of these
// measures: a golden-ratio wave between the baseline and the bottom of the descent.
QPixmap wavePixmap(qreal maxRadius, const QPen &pen)
{
    const qreal radiusBase = std::max(qreal(1), maxRadius);
    const QString key =
        QStringLiteral("vtx-spelling-wave-%1-%2-%3").arg(pen.color().name()).arg(radiusBase).arg(pen.widthF());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const qreal halfPeriod = std::max(qreal(2), radiusBase * 1.61803399);
    const int width = int(std::ceil(100 / (2 * halfPeriod)) * (2 * halfPeriod));
    const qreal radius = std::floor(radiusBase * 2) / 2.;
    QPainterPath path;
    qreal x = 0;
    qreal y = radius;
    while (x < width) {
        x += halfPeriod;
        y = -y;
        path.quadTo(x - halfPeriod / 2, y, x, 0);
    }
    pixmap = QPixmap(width, int(radius * 2));
    pixmap.fill(Qt::transparent);
    {
        QPen wavePen = pen;
        wavePen.setCapStyle(Qt::SquareCap);
        wavePen.setWidthF(std::min(wavePen.widthF(), .8 * radius)); // never fatter than the wave is high
        QPainter painter(&pixmap);
        painter.setPen(wavePen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0, radius);
        painter.drawPath(path);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// The red wave under a misspelt word of a font: its pattern and how far below the baseline it reaches.
struct Wave {
    QBrush pattern;
    int height = 0;
};

Wave waveFor(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const QPen pen(QColor(Qt::red), metrics.lineWidth(), Qt::SolidLine, Qt::FlatCap);
    const qreal maxHeight = metrics.descent() - 1;
    const QPixmap wave = wavePixmap(std::min(std::max(metrics.underlinePos(), pen.widthF()), maxHeight / 2), pen);
    return {QBrush(wave), std::min(wave.height(), int(std::floor(maxHeight)))};
}

} // namespace

SpellHighlighter::SpellHighlighter(QTextDocument *document, SpellingControl *speller)
    : QObject(document), m_document(document), m_speller(speller)
{
    connect(document, &QTextDocument::contentsChange, this, &SpellHighlighter::changed);
    m_background.setInterval(0);
    connect(&m_background, &QTimer::timeout, this, [this] { checkSome(); });
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(0);
    connect(&m_repaint, &QTimer::timeout, this, [this] { repaintChanged(); });
    checkLater(0);
}

bool SpellHighlighter::canCheck() const
{
    return m_active && m_speller && m_speller->checker().isLoaded();
}

bool SpellHighlighter::isChecked(const QTextBlock &block) const
{
    const Marks *marks = marksOf(block);
    return marks && marks->generation == m_generation;
}

QList<WordRange> SpellHighlighter::misspelt(const QTextBlock &block) const
{
    if (!canCheck() || !isChecked(block))
        return {};
    return marksOf(block)->words;
}

void SpellHighlighter::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    // Marks found before spelling was switched off may no longer hold.
    ++m_generation;
    if (active)
        checkLater(0);
    else
        m_background.stop();
    // Off, every mark goes; on, they come as the check finds them.
    if (QTextEdit *editor = viewer(); editor && !active)
        editor->viewport()->update();
}

void SpellHighlighter::recheck()
{
    ++m_generation;
    m_background.stop();
    checkLater(0);
    // What shows is checked at once and drawn again: the marks on the screen are of the earlier check.
    checkVisible();
    if (QTextEdit *editor = viewer())
        editor->viewport()->update();
}

QTextEdit *SpellHighlighter::viewer() const
{
    // The meta-object is the one of the part not yet destroyed: a viewer being destroyed is no editor.
    return qobject_cast<QTextEdit *>(m_viewer.data());
}

void SpellHighlighter::setViewer(QTextEdit *editor)
{
    if (QTextEdit *old = viewer())
        old->viewport()->removeEventFilter(this);
    m_viewer = editor;
    editor->viewport()->installEventFilter(this);
    // What scrolls into view is checked before the rest. What was repainted before the scroll is elsewhere now.
    for (QScrollBar *bar : {editor->verticalScrollBar(), editor->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            m_painted = QRegion();
            if (m_background.isActive())
                checkVisible();
        });
    editor->viewport()->update();
}

bool SpellHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    QTextEdit *editor = viewer();
    if (event->type() != QEvent::Paint || m_painting || !editor || watched != editor->viewport())
        return QObject::eventFilter(watched, event);
    // The marks go over the text, as its own underlines do. Where they go is measured first: the layout lets
    // a paragraph's shaped glyphs go once it has drawn it, and measuring after the editor's paint would shape
    // the paragraph again.
    const QRect exposed = static_cast<QPaintEvent *>(event)->rect();
    m_drawn.clear();
    QList<std::pair<QRectF, QBrush>> waves;
    const QTextBlock notLaidOut = placeMarks(exposed, QTextBlock(), waves);
    {
        const QScopedValueRollback<bool> painting(m_painting, true);
        QCoreApplication::sendEvent(watched, event);
    }
    // Paragraphs the editor laid out only as it painted are measured now.
    if (notLaidOut.isValid())
        placeMarks(exposed, notLaidOut, waves);
    if (const std::optional<QRectF> shown = view(); shown && !waves.isEmpty()) {
        // In the document's place, as the editor draws it, and as the text's own underline is drawn: the
        // wave's pattern starts on the row below the baseline, whole pixels across from there.
        QPainter painter(editor->viewport());
        painter.translate(-shown->topLeft());
        for (const auto &[rect, pattern] : std::as_const(waves)) {
            painter.save();
            painter.translate(0, rect.top());
            painter.setBrushOrigin(painter.brushOrigin().x(), 0);
            painter.fillRect(int(rect.left()), 0, int(rect.width()), int(rect.height()), pattern);
            painter.restore();
        }
    }
    if (m_repaint.isActive())
        m_painted += static_cast<QPaintEvent *>(event)->region();
    return true;
}

void SpellHighlighter::checkBlock(QTextBlock block)
{
    const QList<WordRange> before = misspelt(block);
    auto *marks = dynamic_cast<Marks *>(block.userData());
    if (!marks) {
        marks = new Marks;
        block.setUserData(marks);
    }
    marks->generation = m_generation;
    marks->words.clear();
    marks->length = block.length() - 1;
    marks->partial = marks->length > kLongParagraph;
    marks->from = marks->to = 0;
    // A long one is checked as its lines come into view.
    if (!marks->partial) {
        const QString text = block.text();
        marks->words = unknownWords(text, 0, int(text.size()));
    }
    if (marks->words != before)
        marksChanged(block);
}

QList<WordRange> SpellHighlighter::unknownWords(const QString &text, int from, int to) const
{
    QList<WordRange> unknown;
    const SpellChecker &checker = m_speller->checker();
    const QString part = text.mid(from, to - from);
    for (WordRange w : SpellChecker::words(part))
        if (!checker.isCorrect(part.mid(w.start, w.length))) {
            w.start += from;
            unknown.append(w);
        }
    return unknown;
}

bool SpellHighlighter::checkChange(QTextBlock block, int at, int removed, int added)
{
    auto *marks = dynamic_cast<Marks *>(block.userData());
    const int length = block.length() - 1;
    const int moved = added - removed;
    // Paragraphs joined, or a long one made short (only its lines once in view were checked).
    if (!marks || marks->generation != m_generation || marks->length + moved != length ||
        (marks->partial && length <= kLongParagraph))
        return false;
    const QList<WordRange> before = marks->words;
    marks->length = length;
    if (!marks->partial && length > kLongParagraph) {
        marks->partial = true;
        marks->from = 0;
        marks->to = length - moved;
    }
    if (marks->partial && at + removed < marks->from) {
        // Before the part checked: its words move with it.
        marks->from += moved;
        marks->to += moved;
        for (WordRange &w : marks->words)
            w.start += moved;
    } else if (!marks->partial || at <= marks->to) {
        // The words the change touches are checked again, those after it move with the text.
        const QString text = block.text();
        const auto [from, to] = outToBlanks(text, at, at + added);
        const int oldTo = to - moved;
        QList<WordRange> words;
        auto w = marks->words.cbegin();
        for (; w != marks->words.cend() && w->start + w->length <= from; ++w)
            words.append(*w);
        words.append(unknownWords(text, from, to));
        for (; w != marks->words.cend(); ++w)
            if (w->start >= oldTo)
                words.append({w->start + moved, w->length});
        marks->words = words;
        if (marks->partial) {
            marks->from = std::min(marks->from, from);
            marks->to = std::max(marks->to + moved, to);
        }
    }
    if (marks->words != before)
        marksChanged(block);
    return true;
}

void SpellHighlighter::marksChanged(const QTextBlock &block)
{
    m_changed.append({block.position(), block.length()});
    // What was repainted before no longer counts.
    m_painted = QRegion();
    m_repaint.start();
}

void SpellHighlighter::repaintChanged()
{
    QTextEdit *editor = viewer();
    const std::optional<QRectF> shown = view();
    QRegion dirty;
    for (const WordRange &change : std::as_const(m_changed)) {
        if (!editor || !shown)
            break;
        // An edit since may have moved the paragraph a little: those about its place.
        for (QTextBlock b = m_document->findBlock(change.start);
             b.isValid() && b.position() <= change.start + change.length; b = b.next())
            if (const std::optional<QRectF> rect = laidOutRect(b); rect && rect->intersects(*shown))
                dirty += rect->intersected(*shown).translated(-shown->topLeft()).toAlignedRect();
    }
    dirty -= m_painted;
    m_changed.clear();
    m_painted = QRegion();
    if (!dirty.isEmpty())
        editor->viewport()->update(dirty);
}

void SpellHighlighter::checkShown(const QTextBlock &block, int from, int to)
{
    auto *marks = dynamic_cast<Marks *>(block.userData());
    if (!marks || !marks->partial || (from >= marks->from && to <= marks->to))
        return;
    const QString text = block.text();
    std::tie(marks->from, marks->to) = outToBlanks(text, from, to);
    marks->words = unknownWords(text, marks->from, marks->to);
}

void SpellHighlighter::changed(int position, int removed, int added)
{
    if (m_next > position)
        m_next = std::max(position, m_next - removed) + added;
    if (!canCheck())
        return;
    const QTextBlock first = m_document->findBlock(position);
    QTextBlock last = m_document->findBlock(position + added);
    if (!last.isValid())
        last = m_document->lastBlock();
    if (added >= kBackgroundChange) {
        // The new paragraphs have no marks yet; where the old text meets the new waits with them.
        for (QTextBlock b : {first, last}) {
            if (!misspelt(b).isEmpty())
                marksChanged(b);
            b.setUserData(nullptr);
        }
        checkLater(first.position());
    } else if (first != last || !checkChange(first, position - first.position(), removed, added)) {
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            checkBlock(b);
            if (b == last)
                break;
        }
    }
}

void SpellHighlighter::checkLater(int from)
{
    if (!canCheck())
        return;
    from = qBound(0, from, m_document->characterCount() - 1);
    if (!m_background.isActive() || from < m_next)
        m_next = from;
    m_background.start();
}

std::optional<QRectF> SpellHighlighter::laidOutRect(const QTextBlock &block) const
{
    // A paragraph without lines is not laid out yet, and asking where it is would lay out all before it.
    if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
        return std::nullopt;
    return m_document->documentLayout()->blockBoundingRect(block);
}

std::optional<QRectF> SpellHighlighter::view() const
{
    const QTextEdit *editor = viewer();
    if (!editor || editor->document() != m_document || !editor->isVisible())
        return std::nullopt;
    // Where the editor puts the document: right to left, the horizontal scroll counts from the right.
    const QScrollBar *across = editor->horizontalScrollBar();
    const int x = editor->isRightToLeft() ? across->maximum() - across->value() : across->value();
    return QRectF(editor->viewport()->rect()).translated(x, editor->verticalScrollBar()->value());
}

QList<QTextBlock> SpellHighlighter::blocksIn(const QRectF &area, QTextBlock *notLaidOut) const
{
    QList<QTextBlock> blocks;
    // The first paragraph ending below the area's top; one not laid out yet lies below the view.
    int low = 0, high = m_document->blockCount() - 1;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const std::optional<QRectF> rect = laidOutRect(m_document->findBlockByNumber(mid));
        if (!rect || rect->bottom() > area.top())
            high = mid;
        else
            low = mid + 1;
    }
    // Cells side by side in a table row end at different heights: the walk starts a little before.
    QTextBlock b = m_document->findBlockByNumber(std::max(0, low - kRowSlack));
    for (; b.isValid(); b = b.next()) {
        const std::optional<QRectF> rect = laidOutRect(b);
        if (!rect && notLaidOut)
            *notLaidOut = b;
        if (!rect || rect->top() > area.bottom())
            break;
        if (rect->bottom() >= area.top())
            blocks.append(b);
    }
    return blocks;
}

void SpellHighlighter::checkVisible()
{
    if (!canCheck())
        return;
    const std::optional<QRectF> shown = view();
    if (!shown)
        return;
    for (const QTextBlock &b : blocksIn(*shown))
        if (!isChecked(b))
            checkBlock(b);
}

void SpellHighlighter::checkSome()
{
    if (!canCheck()) {
        m_background.stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    checkVisible();
    // Some text goes each time, however busy the machine; a long paragraph is much text.
    QTextBlock b = m_document->findBlock(m_next);
    int characters = 0;
    for (int n = 0; b.isValid() && ((n < kSliceBlocks && characters < kSliceCharacters) || clock.elapsed() < kSliceMs);
         b = b.next(), ++n) {
        if (!isChecked(b)) {
            checkBlock(b);
            characters += b.length();
        }
    }
    if (b.isValid())
        m_next = b.position();
    else
        m_background.stop();
}

std::pair<int, int> SpellHighlighter::shownText(const QTextBlock &block, const QRectF &view) const
{
    // The lines run down the paragraph: the first ending below the view's top, then on to the view's bottom.
    const QTextLayout *layout = block.layout();
    const double top = m_document->documentLayout()->blockBoundingRect(block).top();
    int low = 0, high = layout->lineCount();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const QTextLine line = layout->lineAt(mid);
        if (top + line.y() + line.height() >= view.top())
            high = mid;
        else
            low = mid + 1;
    }
    if (low == layout->lineCount())
        return {0, 0};
    int last = low;
    while (last + 1 < layout->lineCount() && top + layout->lineAt(last + 1).y() <= view.bottom())
        ++last;
    const QTextLine end = layout->lineAt(last);
    return {layout->lineAt(low).textStart(), end.textStart() + end.textLength()};
}

QTextBlock SpellHighlighter::placeMarks(const QRect &exposed, const QTextBlock &from,
                                        QList<std::pair<QRectF, QBrush>> &waves)
{
    const std::optional<QRectF> shown = view();
    if (!canCheck() || !shown)
        return {};
    const QRectF area = QRectF(exposed).translated(shown->topLeft()).intersected(*shown);
    QTextBlock notLaidOut;
    for (const QTextBlock &b : blocksIn(area, &notLaidOut)) {
        if (!isChecked(b) || (from.isValid() && b.blockNumber() < from.blockNumber()))
            continue;
        if (marksOf(b)->partial) {
            // All its lines in view are checked: those painted now and those already shown agree.
            const auto [start, end] = shownText(b, *shown);
            checkShown(b, start, end);
        }
        placeBlockMarks(b, area, waves);
    }
    return notLaidOut;
}

void SpellHighlighter::placeBlockMarks(const QTextBlock &block, const QRectF &area,
                                       QList<std::pair<QRectF, QBrush>> &waves)
{
    const QList<WordRange> &words = marksOf(block)->words;
    if (words.isEmpty())
        return;
    const QTextLayout *layout = block.layout();
    const QPointF at = m_document->documentLayout()->blockBoundingRect(block).topLeft();
    // The first line ending below the area's top.
    int low = 0, high = layout->lineCount();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const QTextLine line = layout->lineAt(mid);
        if (at.y() + line.y() + line.height() > area.top())
            high = mid;
        else
            low = mid + 1;
    }
    // The wave for the font of each mark's first letter, found walking the paragraph's runs of one format.
    QTextBlock::iterator run = block.begin();
    QFont font;
    std::optional<Wave> wave;
    const auto waveAt = [&](int position) -> const Wave & {
        while (!run.atEnd() && run.fragment().position() + run.fragment().length() <= position)
            ++run;
        const QFont here = (run.atEnd() ? block.charFormat() : run.fragment().charFormat()).font();
        if (!wave || here != font) {
            font = here;
            wave = waveFor(font);
        }
        return *wave;
    };
    for (int i = low; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (at.y() + line.y() >= area.bottom())
            break;
        const int lineStart = line.textStart();
        const int lineEnd = lineStart + line.textLength();
        auto w = std::partition_point(words.cbegin(), words.cend(),
                                      [lineStart](const WordRange &r) { return r.start + r.length <= lineStart; });
        for (; w != words.cend() && w->start < lineEnd; ++w) {
            const int from = std::max(w->start, lineStart);
            const int to = std::min(w->start + w->length, lineEnd);
            const qreal x1 = line.cursorToX(from);
            const qreal x2 = line.cursorToX(to);
            const qreal left = at.x() + std::min(x1, x2);
            const qreal width = std::abs(x2 - x1);
            if (left >= area.right() || left + width <= area.left())
                continue;
            // As the text's own underline: from the row below the baseline down.
            const Wave &under = waveAt(block.position() + from);
            waves.append({QRectF(int(left), at.y() + line.y() + line.ascent() + 1, std::ceil(width), under.height),
                          under.pattern});
            m_drawn.append({block.position() + from, to - from});
        }
    }
}

} // namespace vtx::platform::spell
