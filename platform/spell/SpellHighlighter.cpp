#include "platform/spell/SpellHighlighter.h"

#include "platform/spell/SpellingControls.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace vtx::platform::spell {

namespace {

// The misspelt words of a paragraph, and the generation of the check that found them. A long paragraph is
// checked only in the part the view shows, [from, to): typing in it must not have the speller read all of it
// at each key, however the paragraph came to be long.
class Marks : public QTextBlockUserData {
public:
    int generation = 0;
    QList<WordRange> words;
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

QTextCharFormat markFormat()
{
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt.setUnderlineColor(Qt::red);
    return misspelt;
}

bool sameMarks(const QList<QTextEdit::ExtraSelection> &a, const QList<QTextEdit::ExtraSelection> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].cursor.selectionStart() != b[i].cursor.selectionStart() ||
            a[i].cursor.selectionEnd() != b[i].cursor.selectionEnd() || a[i].format != b[i].format)
            return false;
    return true;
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
    connect(&m_repaint, &QTimer::timeout, this, [this] { showMarks(); });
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
    showMarks();
}

void SpellHighlighter::recheck()
{
    ++m_generation;
    m_background.stop();
    checkLater(0);
    m_repaint.start();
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
    // What scrolls into view is checked before the rest, and its marks are drawn.
    for (QScrollBar *bar : {editor->verticalScrollBar(), editor->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (m_background.isActive())
                checkVisible();
            m_repaint.start();
        });
    m_repaint.start();
}

bool SpellHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    // After a paint the layout has reached what shows.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Paint) {
        const QTextEdit *editor = viewer();
        if (editor && watched == editor->viewport())
            m_repaint.start();
    }
    return QObject::eventFilter(watched, event);
}

void SpellHighlighter::checkBlock(QTextBlock block)
{
    auto *marks = dynamic_cast<Marks *>(block.userData());
    if (!marks) {
        marks = new Marks;
        block.setUserData(marks);
    }
    marks->generation = m_generation;
    marks->words.clear();
    marks->partial = block.length() - 1 > kLongParagraph;
    marks->from = marks->to = 0;
    if (marks->partial)
        return; // checked as its lines come into view
    const QString text = block.text();
    const SpellChecker &checker = m_speller->checker();
    for (const WordRange &w : SpellChecker::words(text))
        if (!checker.isCorrect(text.mid(w.start, w.length)))
            marks->words.append(w);
}

void SpellHighlighter::checkShown(const QTextBlock &block, int from, int to)
{
    auto *marks = dynamic_cast<Marks *>(block.userData());
    if (!marks || !marks->partial || (from >= marks->from && to <= marks->to))
        return;
    const QString text = block.text();
    // Out to the blanks around, so that no word is taken cut.
    const auto blank = [&](int i) { return text[i].isSpace(); };
    from = std::clamp(from, 0, int(text.size()));
    to = std::clamp(to, from, int(text.size()));
    for (int n = 0; from > 0 && !blank(from - 1) && n < kWordSlack; ++n)
        --from;
    for (int n = 0; to < text.size() && !blank(to) && n < kWordSlack; ++n)
        ++to;
    marks->words.clear();
    const SpellChecker &checker = m_speller->checker();
    const QString part = text.mid(from, to - from);
    for (WordRange w : SpellChecker::words(part))
        if (!checker.isCorrect(part.mid(w.start, w.length))) {
            w.start += from;
            marks->words.append(w);
        }
    marks->from = from;
    marks->to = to;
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
        QTextBlock(first).setUserData(nullptr);
        last.setUserData(nullptr);
        checkLater(first.position());
    } else {
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            checkBlock(b);
            if (b == last)
                break;
        }
    }
    m_repaint.start();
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
    return QRectF(editor->viewport()->rect())
        .translated(editor->horizontalScrollBar()->value(), editor->verticalScrollBar()->value());
}

QList<QTextBlock> SpellHighlighter::visibleBlocks() const
{
    QList<QTextBlock> blocks;
    const std::optional<QRectF> shown = view();
    if (!shown)
        return blocks;
    const QRectF &view = *shown;
    // The first paragraph ending below the view's top; one not laid out yet lies below the view.
    int low = 0, high = m_document->blockCount() - 1;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const std::optional<QRectF> rect = laidOutRect(m_document->findBlockByNumber(mid));
        if (!rect || rect->bottom() > view.top())
            high = mid;
        else
            low = mid + 1;
    }
    // Cells side by side in a table row end at different heights: the walk starts a little before.
    QTextBlock b = m_document->findBlockByNumber(std::max(0, low - kRowSlack));
    for (; b.isValid(); b = b.next()) {
        const std::optional<QRectF> rect = laidOutRect(b);
        if (!rect || rect->top() > view.bottom())
            break;
        if (rect->bottom() >= view.top())
            blocks.append(b);
    }
    return blocks;
}

void SpellHighlighter::checkVisible()
{
    if (!canCheck())
        return;
    bool any = false;
    for (const QTextBlock &b : visibleBlocks())
        if (!isChecked(b)) {
            checkBlock(b);
            any = true;
        }
    if (any)
        m_repaint.start();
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

void SpellHighlighter::showMarks()
{
    QTextEdit *editor = viewer();
    if (!editor)
        return;
    QList<QTextEdit::ExtraSelection> marks;
    const std::optional<QRectF> shown = view();
    if (canCheck() && shown) {
        const QTextCharFormat format = markFormat();
        for (const QTextBlock &b : visibleBlocks()) {
            if (!isChecked(b))
                continue;
            // Only the words of the lines shown: a paragraph may run far beyond the view.
            const auto [from, to] = shownText(b, *shown);
            checkShown(b, from, to);
            const QList<WordRange> &words = marksOf(b)->words;
            auto w = std::partition_point(words.cbegin(), words.cend(),
                                          [from](const WordRange &r) { return r.start + r.length < from; });
            for (; w != words.cend() && w->start <= to; ++w) {
                QTextEdit::ExtraSelection mark;
                mark.cursor = QTextCursor(m_document);
                mark.cursor.setPosition(b.position() + w->start);
                mark.cursor.setPosition(b.position() + w->start + w->length, QTextCursor::KeepAnchor);
                mark.format = format;
                marks.append(mark);
            }
        }
    }
    // Drawing them again costs a paint of the editor.
    if (!sameMarks(marks, editor->extraSelections()))
        editor->setExtraSelections(marks);
}

} // namespace vtx::platform::spell
