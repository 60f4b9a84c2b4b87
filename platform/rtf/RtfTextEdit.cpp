#include "platform/rtf/RtfTextEdit.h"

#include "platform/rtf/Rtf.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <functional>

namespace vtx::platform::rtf {

namespace {

const char *const kRtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

QByteArray rtfOf(const QMimeData *data)
{
    for (const char *type : kRtfTypes)
        if (data->hasFormat(QLatin1String(type))) {
            const QByteArray bytes = data->data(QLatin1String(type));
            if (isRtf(bytes))
                return bytes;
        }
    return {};
}

// HTML as the editor itself would take it: its own rich text first, then a page's.
QString htmlOf(const QMimeData *data)
{
    if (data->hasFormat(QStringLiteral("application/x-qrichtext")))
        return QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") +
               QString::fromUtf8(data->data(QStringLiteral("application/x-qrichtext")));
    return data->hasHtml() ? data->html() : QString();
}

// A document read from pasted HTML loads nothing the HTML names (pictures, backgrounds, style sheets): the
// name could be any file, even one whose reading never ends.
class PastedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// Leaves out the pictures and backgrounds the pasted text names: the editor would load them by their names.
void leaveOutNamedPictures(QTextDocument *doc)
{
    const auto withoutBackground = [](auto format) {
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        return format;
    };
    QList<std::pair<int, int>> pictures;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextCursor block(b);
        if (b.blockFormat().hasProperty(QTextFormat::BackgroundImageUrl))
            block.setBlockFormat(withoutBackground(b.blockFormat()));
        if (b.charFormat().hasProperty(QTextFormat::BackgroundImageUrl))
            block.setBlockCharFormat(withoutBackground(b.charFormat()));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat()) {
                pictures.append({f.position(), f.length()});
            } else if (f.charFormat().hasProperty(QTextFormat::BackgroundImageUrl)) {
                QTextCursor part(doc);
                part.setPosition(f.position());
                part.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
                part.setCharFormat(withoutBackground(f.charFormat()));
            }
        }
    }
    for (auto it = pictures.crbegin(); it != pictures.crend(); ++it) {
        QTextCursor picture(doc);
        picture.setPosition(it->first);
        picture.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        picture.removeSelectedText();
    }
    const std::function<void(QTextFrame *)> frames = [&](QTextFrame *frame) {
        for (QTextFrame *child : frame->childFrames()) {
            if (child->frameFormat().hasProperty(QTextFormat::BackgroundImageUrl))
                child->setFrameFormat(withoutBackground(child->frameFormat()));
            if (auto *table = qobject_cast<QTextTable *>(child))
                for (int r = 0; r < table->rows(); ++r)
                    for (int c = 0; c < table->columns(); ++c) {
                        QTextTableCell cell = table->cellAt(r, c);
                        if (cell.row() == r && cell.column() == c &&
                            cell.format().hasProperty(QTextFormat::BackgroundImageUrl))
                            cell.setFormat(withoutBackground(cell.format()));
                    }
            frames(child);
        }
    };
    frames(doc->rootFrame());
}

} // namespace

RtfTextEdit::RtfTextEdit(QWidget *parent) : QTextEdit(parent) {}

bool RtfTextEdit::holdsRtf(const QMimeData *data)
{
    return data && !rtfOf(data).isEmpty();
}

bool RtfTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return (acceptRichText() && holdsRtf(source)) || QTextEdit::canInsertFromMimeData(source);
}

void RtfTextEdit::insertFromMimeData(const QMimeData *source)
{
    m_inserted = insert(source);
}

bool RtfTextEdit::mayTakeIn(const QMimeData *source) const
{
    if (!source)
        return false;
    if (acceptRichText()) {
        const QByteArray rtf = rtfOf(source);
        if (!rtf.isEmpty() && rtf.size() <= kMaxInputSize)
            return true;
        const QString html = htmlOf(source);
        if (!html.isEmpty() && html.size() <= kMaxInputSize && htmlWithinLimits(html))
            return true;
    }
    if (!source->hasText())
        return false;
    const QString text = source->text();
    return !text.isEmpty() && text.size() <= kMaxInputSize;
}

void RtfTextEdit::dragEnterEvent(QDragEnterEvent *event)
{
    m_dragData = event->mimeData();
    m_dragTakesIn = !isReadOnly() && mayTakeIn(m_dragData);
    if (!m_dragTakesIn) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    QTextEdit::dragEnterEvent(event);
}

void RtfTextEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData() != m_dragData) {
        m_dragData = event->mimeData();
        m_dragTakesIn = !isReadOnly() && mayTakeIn(m_dragData);
    }
    if (!m_dragTakesIn) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    QTextEdit::dragMoveEvent(event);
}

void RtfTextEdit::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dragData = nullptr;
    QTextEdit::dragLeaveEvent(event);
}

void RtfTextEdit::dropEvent(QDropEvent *event)
{
    m_dragData = nullptr;
    m_inserted = false;
    QTextEdit::dropEvent(event);
    if (event->isAccepted() && !m_inserted) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

bool RtfTextEdit::insert(const QMimeData *source)
{
    if (!source)
        return false;
    // What goes in at the caret is laid out whole before the editor takes another key.
    Hourglass hourglass;
    bool tooLarge = false; // a text was left out for its size
    const auto fits = [&](qsizetype size) {
        tooLarge = tooLarge || size > kMaxInputSize;
        return size <= kMaxInputSize;
    };
    PastedDocument pasted;
    // The pasted text takes the box's font where the rich text names none.
    pasted.setDefaultFont(document()->defaultFont());
    pasted.setIndentWidth(document()->indentWidth());
    // Rich text within the limits goes in with its formatting; beyond them its words go in plain.
    bool rich = false;
    bool beyondLimits = false;
    int broken = 0; // paragraphs broken for their length
    if (acceptRichText()) {
        const QByteArray bytes = rtfOf(source);
        if (!bytes.isEmpty() && fits(bytes.size()))
            rich = readRtf(bytes, &pasted, nullptr, &broken);
        if (!rich) {
            const QString html = htmlOf(source);
            if (!html.isEmpty() && fits(html.size())) {
                rich = htmlWithinLimits(html);
                beyondLimits = !rich;
                if (rich) {
                    pasted.setHtml(html);
                    leaveOutNamedPictures(&pasted);
                }
            }
        }
        if (rich && !fitsAtCaret(pasted)) {
            rich = false;
            beyondLimits = true;
        }
    }
    const QString text = !rich && source->hasText() ? source->text() : QString();
    if (!rich) {
        if (text.isEmpty() || !fits(text.size())) {
            if (tooLarge)
                MessageBox::show(QStringLiteral("The text is too large to paste here: at most %1 MB of text can be "
                                                "pasted or dropped at once.")
                                     .arg(kMaxInputSize / (1024 * 1024)),
                                 MessageBox::Exclamation);
            else if (beyondLimits)
                MessageBox::show(QStringLiteral("The text cannot be pasted here: its tables or lists are nested "
                                                "too deep or are too large to be shown, and it holds no plain "
                                                "text to paste instead."),
                                 MessageBox::Exclamation);
            return false;
        }
    }
    QTextCursor at = textCursor();
    // The stand-in text is no content: what comes in takes its place, wherever it was dropped.
    if (!m_standIn.isEmpty() && toPlainText() == m_standIn)
        at.select(QTextCursor::Document);
    // One edit: a paragraph made too long, by the text or by the text it joins at the caret, is broken
    // before the editor lays it out, and one undo takes back both.
    at.beginEditBlock();
    const int from = at.selectionStart();
    // Plain words take the format at the caret.
    at.insertFragment(rich ? QTextDocumentFragment(&pasted) : QTextDocumentFragment::fromPlainText(text));
    broken += breakLongParagraphs(document(), from, at.position());
    at.endEditBlock();
    setTextCursor(at);
    ensureCursorVisible();
    if (broken > 0)
        MessageBox::show(brokenParagraphsText(), MessageBox::Information);
    return true;
}

} // namespace vtx::platform::rtf
