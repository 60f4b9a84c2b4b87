/*
 * Fits text from data into labels, item views, plain-text boxes, menu entries and window titles,
 * so that a line break within it cannot split a line. Most paths go through oneLine, which turns
 * breaks into blanks; text too long for its place is then cut with an ellipsis, by pixels in boxes
 * and by characters in menus. Where a box or menu entry is cut, the whole text stays reachable as
 * a tool tip or status tip. Item views and boxes get a helper object owned by the widget, so
 * callers have nothing to free.
 */
#include "platform/ui/DatafileText.h"

#include "platform/ui/ElidedLabel.h"
#include "platform/ui/WrappedLabel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace vtx::platform {

namespace {

// Other_Control takes in the tab as well as carriage return and line feed, so a caller that wants
// to keep tabs must exempt them itself.
bool breaksLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

const QChar kEllipsis(0x2026);

// The items of a tree or list drawn and measured on one line, the style cutting each at its room.
class OneLineItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Shows the whole text as a tool tip when the item's text is wider than its room. The room is
    // measured on the same one-line text that is drawn, less the margin on both sides; an item
    // that fits falls through to the base class, which shows the item's own tool tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event && event->type() == QEvent::ToolTip && view && index.isValid()) {
            QStyleOptionViewItem item = option;
            initStyleOption(&item, index);
            const QWidget *widget = item.widget ? item.widget : view;
            QStyle *style = widget->style();
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
            const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).width() - 2 * margin;
            if (!item.text.isEmpty() && item.fontMetrics.horizontalAdvance(item.text) > room) {
                const QString whole = index.data(Qt::DisplayRole).toString();
                const QString own = index.data(Qt::ToolTipRole).toString();
                QToolTip::showText(event->globalPos(), own.isEmpty() ? whole : whole + QLatin1Char('\n') + own,
                                   view->viewport(), option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    // The base delegate calls this for both painting and size hints, so one change here covers
    // both and the model's data stays untouched.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = oneLine(option->text);
    }
};

// The line as the box lays it out (its tab stops, its font), cut short with "..." within `room` pixels.
QString boxLine(const QPlainTextEdit *box, const QString &line, qreal room, bool *cut)
{
    // Measured through a text layout because plain font metrics know nothing of the box's tab
    // stops. The huge line width keeps the text from wrapping, so the first line holds all of it.
    const auto width = [box](const QString &text) {
        QTextLayout layout(text, box->document()->defaultFont());
        layout.setTextOption(box->document()->defaultTextOption());
        layout.beginLayout();
        QTextLine only = layout.createLine();
        only.setLineWidth(1e7);
        layout.endLayout();
        return only.naturalTextWidth();
    };
    *cut = false;
    if (width(line) <= room)
        return line;
    *cut = true;
    // Where the room less the "..." ends, then back a character at a time while the whole is too wide.
    QTextLayout layout(line, box->document()->defaultFont());
    layout.setTextOption(box->document()->defaultTextOption());
    layout.beginLayout();
    QTextLine only = layout.createLine();
    only.setLineWidth(1e7);
    layout.endLayout();
    const qreal ellipsis = QFontMetricsF(box->document()->defaultFont()).horizontalAdvance(kEllipsis);
    // xToCursor picks the nearest gap between characters, which can lie just past the limit; the
    // loop below steps back from there. With no room left, keep falls to 0 and the ellipsis stands
    // alone.
    qsizetype keep = std::clamp<qsizetype>(only.xToCursor(std::max<qreal>(0, room - ellipsis)), 0, line.size());
    while (keep > 0 && width(line.left(keep) + kEllipsis) > room)
        --keep;
    // The cut must not leave the first half of a surrogate pair behind.
    if (keep > 0 && line.at(keep - 1).isHighSurrogate())
        --keep;
    return line.left(keep) + kEllipsis;
}

} // namespace

// Text without a break is returned as it is. Otherwise each break becomes one blank, so "a\r\nb"
// gives "a b" while "a\n\nb" keeps two blanks.
QString oneLine(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && !breaksLine(text.at(i)))
        ++i;
    if (i == text.size())
        return text;
    QString line;
    line.reserve(text.size());
    line += QStringView(text).left(i);
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!breaksLine(c))
            line += c;
        // "\r\n" is one break, one blank.
        else if (!(c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')))
            line += QLatin1Char(' ');
    }
    return line;
}

// Qt takes a single ampersand in a menu caption as the mark of the access key and shows a doubled
// one as one.
QString ampersandsAsTyped(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString cutToCharacters(const QString &text, int characters)
{
    const QString line = oneLine(text);
    if (line.size() <= characters)
        return line;
    // One place is kept for the ellipsis: "abcdef" cut to 4 gives "abc…". The count is in UTF-16
    // units, and a limit of 0 still yields the ellipsis for text that is not empty.
    qsizetype kept = std::max(0, characters - 1);
    // Never within a character made of two halves.
    if (kept > 0 && line.at(kept - 1).isHighSurrogate())
        --kept;
    return line.left(kept) + QChar(0x2026);
}

void setLineText(QLabel *label, const QString &text)
{
    if (auto *elided = dynamic_cast<ElidedLabel *>(label)) {
        elided->setFullText(oneLine(text));
        return;
    }
    // Without this, QLabel would guess the format, and text that looks like markup would be drawn
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    // A wrapping label lays out and cuts its own lines.
    label->setText(dynamic_cast<WrappedLabel *>(label) ? text : oneLine(text));
}

void showItemsOnOneLine(QAbstractItemView *view)
{
    // The type check makes repeated calls harmless. The view is given as parent because
    // setItemDelegate does not take ownership.
    if (view && !dynamic_cast<OneLineItems *>(view->itemDelegate()))
        view->setItemDelegate(new OneLineItems(view));
}

namespace {

// A box's lines as given, cut again at the box's width whenever it changes.
class BoxLines : public QObject {
public:
    // As a child of the box it is deleted along with it, so m_box stays valid for as long as this
    // object is in use.
    explicit BoxLines(QPlainTextEdit *box) : QObject(box), m_box(box)
    {
        setObjectName(QStringLiteral("boxLines"));
        box->installEventFilter(this);
    }
    void show(const QStringList &lines)
    {
        // The lines are kept uncut, so a box that grows wider can show again what was cut before.
        m_lines = lines;
        cut();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            cut();
        // False lets the box go on to handle the event itself.
        return false;
    }

private:
    void cut();

    QPlainTextEdit *m_box;
    QStringList m_lines;
};

} // namespace

void setBoxLines(QPlainTextEdit *box, const QStringList &lines)
{
    // BoxLines has no Q_OBJECT, so the object name is what tells it from the box's other children.
    // Each box keeps one: a second filter would cut old lines over the new ones.
    auto *kept = box->findChild<BoxLines *>(QStringLiteral("boxLines"), Qt::FindDirectChildrenOnly);
    (kept ? kept : new BoxLines(box))->show(lines);
}

void BoxLines::cut()
{
    QPlainTextEdit *box = m_box;
    const QStringList &lines = m_lines;
    // The box's own room, known before its viewport is first laid out.
    const qreal room = box->contentsRect().width() - 2 * box->document()->documentMargin();
    QStringList shown;
    QStringList whole;
    bool anyCut = false;
    for (const QString &line : lines) {
        // A line break within a line reads as a blank; the tabs that set its columns stay.
        QString one = QString(line).replace(QLatin1String("\r\n"), QLatin1String(" "));
        // A break left in here would make setPlainText split one given line into several.
        for (QChar &c : one)
            if (c != QLatin1Char('\t') && breaksLine(c))
                c = QLatin1Char(' ');
        bool cut = false;
        shown << boxLine(box, one, room, &cut);
        whole << one;
        anyCut = anyCut || cut;
    }
    const QString text = shown.join(QLatin1Char('\n'));
    // setPlainText resets the cursor, selection and undo history, so it is skipped when a resize
    // changes nothing.
    if (box->toPlainText() != text)
        box->setPlainText(text);
    box->setToolTip(anyCut ? whole.join(QLatin1Char('\n')) : QString());
}

void setMenuEntryText(QAction *entry, const QString &text, AccessKey key)
{
    // The text as shown, and which of its characters is the key.
    QString line = oneLine(text);
    // -1 means no key. With FirstLetter and an empty text, the range check further down leaves the
    // key out.
    qsizetype keyAt = key == AccessKey::FirstLetter ? 0 : -1;
    if (key == AccessKey::AsMarked) {
        QString shown;
        shown.reserve(line.size());
        for (qsizetype i = 0; i < line.size(); ++i) {
            // The first single ampersand before a character that is not a space marks the key and
            // is dropped. A doubled one becomes one; a later single one, or one before a space or
            // at the end, stays as text.
            if (line.at(i) == QLatin1Char('&') && i + 1 < line.size()) {
                const QChar next = line.at(i + 1);
                if (next == QLatin1Char('&')) {
                    ++i;
                } else if (keyAt < 0 && !next.isSpace()) {
                    // The position counts in the text as shown, without its marks.
                    keyAt = shown.size();
                    continue;
                }
            }
            shown += line.at(i);
        }
        line = shown;
    }
    const QString cut = cutToCharacters(line, kMenuEntryCharacters);
    QString caption = ampersandsAsTyped(cut);
    // The key stays where it shows, never on the "...".
    if (keyAt >= 0 && keyAt < cut.size() && !(cut.size() < line.size() && keyAt == cut.size() - 1)) {
        // Doubling has moved the key right by one for each ampersand before it. "A && &B" reads as
        // "A & B" with the key at 4; one ampersand precedes it, so the mark goes in at 5 of "A &&
        // B".
        const qsizetype before = cut.left(keyAt).count(QLatin1Char('&'));
        caption.insert(keyAt + before, QLatin1Char('&'));
    }
    entry->setText(caption);
    // An empty tip clears the one left from an earlier, longer text.
    entry->setStatusTip(cut.size() < line.size() ? line : QString());
}

void setWindowTitleText(QWidget *window, const QString &title)
{
    window->setWindowTitle(oneLine(title));
}

} // namespace vtx::platform
