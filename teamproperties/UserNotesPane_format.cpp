// The notes editor's character and paragraph formatting and the toolbar states that show it.
#include "teamproperties/UserNotesPane.h"

#include "output/PrintFontDialog.h"
#include "platform/rtf/RtfTextEdit.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolButtonMixed.h"
#include "teamproperties/frmTeamProperties.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <algorithm>
#include <functional>

namespace vtx::teamproperties {

using platform::MousePointer;
using platform::setMousePointer;

namespace {

// Both limits are in points. Step_Font_Size and Choose_Notes_Font clamp to them, and a step at or
// beyond a limit in its own direction does nothing.
constexpr double kSmallestSize = 4;
constexpr double kLargestSize = 128;

// The character formats of the selection, or the caret's when nothing is selected.
std::vector<QTextCharFormat> selectionFormats(const QTextCursor &cursor)
{
    std::vector<QTextCharFormat> out;
    if (cursor.hasSelection()) {
        const int start = cursor.selectionStart(), end = cursor.selectionEnd();
        // Walks the paragraphs that start before the selection's end, then the runs of equal
        // format inside each one.
        for (QTextBlock b = cursor.document()->findBlock(start); b.isValid() && b.position() < end; b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                // The selection is half-open, so a run that merely touches it is left out. A run
                // at 10 of length 5 counts for the selection 12 to 20 (15 > 12), but not for 15 to
                // 20 (15 > 15 fails).
                if (f.isValid() && f.position() < end && f.position() + f.length() > start)
                    out.push_back(f.charFormat());
            }
    }
    // A selection holding no text run, such as one over an empty paragraph, also falls back to the
    // cursor's format. The result is therefore never empty, and callers take front() without a
    // check.
    if (out.empty())
        out.push_back(cursor.charFormat());
    return out;
}

// The paragraphs the selection (or the caret) touches.
std::vector<QTextBlock> selectionBlocks(const QTextCursor &cursor)
{
    std::vector<QTextBlock> out;
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    // Here the end is inclusive: a selection that stops right at the start of a paragraph still
    // counts that paragraph, and a bare caret, where start equals end, yields the one it stands
    // in.
    for (QTextBlock b = cursor.document()->findBlock(start); b.isValid() && (b.position() <= end); b = b.next()) {
        out.push_back(b);
        if (b.position() + b.length() > end)
            break;
    }
    return out;
}

// Tells three cases apart: all set means the attribute is everywhere, any without all means a mix,
// and neither means it is nowhere. For no items at all it would stay at all true and any false.
struct Coverage {
    bool all = true;
    bool any = false;
};

// Runs the test over every item without stopping early, since both answers are needed. For bold,
// plain, bold it ends with all false and any true, which is a mix.
template <class T, class F> Coverage coverage(const std::vector<T> &items, F has)
{
    Coverage c;
    for (const T &item : items) {
        const bool h = has(item);
        c.all = c.all && h;
        c.any = c.any || h;
    }
    return c;
}

// Gives the test for one toolbar key. A key other than bold or italic gets the underline test, so
// a new attribute needs its own branch here and in toggleCharAttribute.
std::function<bool(const QTextCharFormat &)> attributeTest(const QString &key)
{
    if (key == QLatin1String("bold"))
        return [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::Bold; };
    if (key == QLatin1String("italic"))
        return [](const QTextCharFormat &f) { return f.fontItalic(); };
    return [](const QTextCharFormat &f) { return f.fontUnderline(); };
}

// Text without a positive point size of its own shows in the document's default font, so that size
// is the one reported.
double sizeOf(const QTextCharFormat &f, const QTextDocument *doc)
{
    return f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0 ? f.fontPointSize()
                                                                              : doc->defaultFont().pointSizeF();
}

// Only the first family of the run's list counts; a run that names none takes the document's
// default family.
QString familyOf(const QTextCharFormat &f, const QTextDocument *doc)
{
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? doc->defaultFont().family() : families.first();
}

// Text with no colour of its own gives 0, the same value as black, so the two don't count as a
// mix.
qint32 colourOf(const QTextCharFormat &f)
{
    return f.hasProperty(QTextFormat::ForegroundBrush) ? platform::colorValue(f.foreground().color()) : 0;
}

// The codes index alignKeys in Refresh_Notes_Toolbar: 0 left, 1 right, 2 center. Keep the two in
// step. Justified paragraphs fall through to 0.
int alignmentCode(const QTextBlock &b)
{
    const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return 2;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return 1;
    return 0;
}

} // namespace

void UserNotesPane::Refresh_Notes_Toolbar()
{
    // The toolbar may not exist yet or may still be without buttons, and the look-ups below need
    // them.
    if (!tbrRTFToolbar || tbrRTFToolbar->buttons().count() == 0)
        return;
    auto button = [this](const char *key) { return tbrRTFToolbar->buttons().item(QLatin1String(key)); };
    const QTextCursor cursor = rtfNotes->textCursor();
    const bool editable = !rtfNotes->isReadOnly();
    const bool hasText = !rtfNotes->document()->isEmpty();
    button("find").setEnabled(hasText);
    button("export").setEnabled(hasText);

    const QString selected = cursor.selectedText();
    const QString word = selected.trimmed();
    button("cut").setEnabled(!selected.isEmpty() && editable);
    button("copy").setEnabled(!selected.isEmpty());
    // The thesaurus takes one word. Spaces around it are trimmed first, so " team " qualifies
    // while "home team" does not.
    button("thesaurus").setEnabled(!word.isEmpty() && !word.contains(QLatin1Char(' ')) && editable);
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    button("paste").setEnabled(editable && clip &&
                               (clip->hasText() || clip->hasImage() || platform::rtf::RtfTextEdit::holdsRtf(clip)));

    const std::vector<QTextCharFormat> formats = selectionFormats(cursor);
    // A mix is shown as the button's mixed state and its pressed state is then left alone;
    // otherwise the button is pressed only when the whole selection has the attribute.
    auto show = [&](const char *key, const Coverage &c) {
        platform::setMixedState(button(key), c.any && !c.all);
        if (!platform::mixedState(button(key)))
            button(key).setPressed(c.all);
    };
    for (const char *key : {"bold", "italic", "underline"})
        show(key, coverage(formats, attributeTest(QLatin1String(key))));
    const std::vector<QTextBlock> blocks = selectionBlocks(cursor);
    show("bullet", coverage(blocks, [](const QTextBlock &b) { return b.textList() != nullptr; }));

    // The sizes are compared with the first one. Growing and shrinking are off for mixed sizes
    // because Step_Font_Size works out one new size from the first run and gives it to the whole
    // selection.
    const double firstSize = sizeOf(formats.front(), rtfNotes->document());
    const bool mixedSizes = std::any_of(formats.begin(), formats.end(), [&](const QTextCharFormat &f) {
        return !qFuzzyCompare(sizeOf(f, rtfNotes->document()), firstSize);
    });
    button("growfont").setEnabled(!mixedSizes && editable);
    button("shrinkfont").setEnabled(!mixedSizes && editable);

    const int firstAlignment = alignmentCode(blocks.front());
    const bool mixedAlignment = std::any_of(blocks.begin(), blocks.end(),
                                            [&](const QTextBlock &b) { return alignmentCode(b) != firstAlignment; });
    const char *alignKeys[] = {"left", "right", "center"};
    for (int i = 0; i < 3; ++i)
        platform::setMixedState(button(alignKeys[i]), mixedAlignment);
    // With a mix no single alignment is right, so none is pressed.
    if (!mixedAlignment)
        button(alignKeys[firstAlignment]).setPressed(true);
}

void UserNotesPane::toggleCharAttribute(const QString &key)
{
    // This is the same test the toolbar button shows, so a click reverses what the user sees.
    const Coverage c = coverage(selectionFormats(rtfNotes->textCursor()), attributeTest(key));
    // A selection that has the attribute throughout loses it; one without it or with a mix gains it.
    const bool on = !c.all;
    // Holds just the one property being switched. Merging it leaves font, size and colour of each
    // run as they were.
    QTextCharFormat change;
    if (key == QLatin1String("bold"))
        change.setFontWeight(on ? QFont::Bold : QFont::Normal);
    else if (key == QLatin1String("italic"))
        change.setFontItalic(on);
    else
        change.setFontUnderline(on);
    rtfNotes->mergeCurrentCharFormat(change);
}

void UserNotesPane::Toggle_Bold()
{
    toggleCharAttribute(QStringLiteral("bold"));
}

void UserNotesPane::Toggle_Italic()
{
    toggleCharAttribute(QStringLiteral("italic"));
}

void UserNotesPane::Toggle_Underline()
{
    toggleCharAttribute(QStringLiteral("underline"));
}

void UserNotesPane::toggleBullets()
{
    QTextCursor cursor = rtfNotes->textCursor();
    const std::vector<QTextBlock> blocks = selectionBlocks(cursor);
    const Coverage c = coverage(blocks, [](const QTextBlock &b) { return b.textList() != nullptr; });
    // Groups the changes to all the paragraphs into one undo step.
    cursor.beginEditBlock();
    // Bullets come off only when every paragraph has them. With two of three bulleted, all three
    // go into one new list.
    if (c.all) {
        for (const QTextBlock &b : blocks) {
            QTextCursor at(b);
            // setBlockFormat replaces the whole format, so the change starts from the paragraph's
            // own to keep its alignment and spacing.
            QTextBlockFormat f = b.blockFormat();
            // An object index of -1 takes the paragraph out of its list.
            f.setObjectIndex(-1);
            f.setIndent(0);
            at.setBlockFormat(f);
        }
    } else {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        list.setIndent(1);
        cursor.createList(list);
    }
    cursor.endEditBlock();
}

void UserNotesPane::setAlignment(Qt::Alignment alignment)
{
    rtfNotes->setAlignment(alignment);
}

void UserNotesPane::Step_Font_Size(int direction)
{
    const std::vector<QTextCharFormat> formats = selectionFormats(rtfNotes->textCursor());
    const double size = sizeOf(formats.front(), rtfNotes->document());
    // Only a step further out is refused: text at 128 can still shrink and text at 4 can still
    // grow.
    if ((direction > 0 && size >= kLargestSize) || (direction < 0 && size <= kSmallestSize))
        return;
    // Two points a step, kept within the sizes the font dialog offers.
    QTextCharFormat change;
    // From 127 a step up gives 129, held to 128; from 5 a step down gives 3, held to 4. Pasted
    // text of 140 shrinks straight to 128.
    change.setFontPointSize(std::clamp(size + 2 * direction, kSmallestSize, kLargestSize));
    rtfNotes->mergeCurrentCharFormat(change);
}

void UserNotesPane::Choose_Notes_Font()
{
    setMousePointer(MousePointer::Hourglass);
    const std::vector<QTextCharFormat> formats = selectionFormats(rtfNotes->textCursor());
    const QTextDocument *doc = rtfNotes->document();
    // Refers into formats, which must stay unchanged for as long as first is used.
    const QTextCharFormat &first = formats.front();
    // True when the given value is equal in every run, judged against the first run.
    auto same = [&](auto value) {
        return std::all_of(formats.begin(), formats.end(), [&](const QTextCharFormat &f) { return value(f) == value(first); });
    };
    const bool oneName = same([&](const QTextCharFormat &f) { return familyOf(f, doc); });
    const bool oneSize = same([&](const QTextCharFormat &f) { return sizeOf(f, doc); });
    const bool oneColour = same([](const QTextCharFormat &f) { return colourOf(f); });
    auto throughout = [&](auto has) { return std::all_of(formats.begin(), formats.end(), has); };

    // A mixed name goes in empty and a mixed size as 0, which the checks after the dialog read as
    // nothing chosen.
    output::PrintFontSpec spec;
    spec.Name = oneName ? familyOf(first, doc) : QString();
    // The dialog works in whole points, so 10.5 is passed as 11.
    spec.Size = oneSize ? qRound(sizeOf(first, doc)) : 0;
    spec.ForeColor = oneColour ? colourOf(first) : 0;
    // A style counts as on only when the whole selection has it; a mix is passed as off.
    spec.Bold = throughout([](const QTextCharFormat &f) { return f.fontWeight() >= QFont::Bold; });
    spec.Italic = throughout([](const QTextCharFormat &f) { return f.fontItalic(); });
    spec.Underline = throughout([](const QTextCharFormat &f) { return f.fontUnderline(); });
    spec.Strikethrough = throughout([](const QTextCharFormat &f) { return f.fontStrikeOut(); });

    output::PrintFontDialog dialog(spec, window());
    dialog.setWindowTitle(QStringLiteral("Font"));
    // What the dialog shows before the user touches it: a value left as shown is not applied over a
    // selection that mixes it, and an unchanged size keeps its fraction of a point.
    const output::PrintFontSpec shown = dialog.spec();
    bool colourChosen = false;
    // The colour value alone can't tell a choice of black from no choice, since a mixed selection
    // is passed as 0, which is black. The press of the colour button is therefore noted
    // separately.
    QObject::connect(dialog.cmdColor, &QPushButton::clicked, &dialog, [&] { colourChosen = true; });
    // The hourglass covers only the preparation and must be gone before the dialog waits for the
    // user.
    setMousePointer(MousePointer::Default);
    if (platform::showModal(&dialog) != QDialog::Accepted)
        return;
    const output::PrintFontSpec chosen = dialog.spec();
    QTextCharFormat change;
    if (!chosen.Name.isEmpty() && chosen.Name != shown.Name)
        change.setFontFamilies({chosen.Name});
    // If 10.5 was passed as 11 and the dialog still says 11, no size is set and the text stays at
    // 10.5.
    if (chosen.Size != 0 && chosen.Size != shown.Size)
        change.setFontPointSize(std::clamp(double(chosen.Size), kSmallestSize, kLargestSize));
    // Any colour the user chose is applied, black too.
    if (oneColour || colourChosen || chosen.ForeColor != shown.ForeColor)
        change.setForeground(platform::colorFromValue(chosen.ForeColor));
    change.setFontWeight(chosen.Bold ? QFont::Bold : QFont::Normal);
    change.setFontItalic(chosen.Italic);
    change.setFontUnderline(chosen.Underline);
    change.setFontStrikeOut(chosen.Strikethrough);
    // Properties not set in change, such as a name or size left as shown, keep their own value in
    // each run.
    rtfNotes->mergeCurrentCharFormat(change);
}

} // namespace vtx::teamproperties
