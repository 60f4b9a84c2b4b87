#pragma once
// Spelling as you type: the words of a document that the speller does not know are underlined with a red
// wavy line. Only the look changes; the document's text, formatting and layout do not.
//
// A long paragraph is checked in its lines in view only, as they come into view. A key has the speller read
// the words it touches; the other marks of the paragraph move with the text.
//
// The marks are kept beside the text, per paragraph, and drawn over the editor's text at each of its paints,
// those of the part repainted only: a mark put into the document itself makes the editor lay the paragraph
// out again and look over every table of the document, which a long note with many tables cannot afford,
// and a mark given to the editor as a selection of its own is merged with all the others of its paragraph
// into one outline at every paint, the caret's blink included. A large change at once (a long note opened,
// imported or pasted) is checked in the background in short slices, the part the editor shows first, so
// that neither the change nor the typing after it waits for the speller.

#include "platform/spell/SpellChecker.h"

#include <QBrush>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QTextBlock>
#include <QTimer>
#include <optional>
#include <utility>

class QTextDocument;
class QTextEdit;

namespace vtx::platform::spell {

class SpellingControl;

class SpellHighlighter : public QObject {
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument *document, SpellingControl *speller);
    QTextDocument *document() const { return m_document; }
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The editor whose visible text is checked before the rest and shows the marks.
    void setViewer(QTextEdit *editor);
    // Whether some of the text still waits for its check.
    bool checkPending() const { return m_background.isActive(); }
    // Checks the whole text again in the background, the visible part first: the speller has learnt
    // or been told to ignore words.
    void recheck();
    // The misspelt words of a paragraph, as last checked; none while it waits for its check or when
    // spelling is off. Of a long paragraph, those of the lines last in view.
    QList<WordRange> misspelt(const QTextBlock &block) const;
    // The marks the editor's last paint drew, as positions in the document: those of the part it repainted,
    // a piece for each line a word spans.
    QList<WordRange> drawn() const { return m_drawn; }

    // A change adding at least this many characters is checked in the background.
    static constexpr int kBackgroundChange = 4096;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool canCheck() const;
    bool isChecked(const QTextBlock &block) const;
    void checkBlock(QTextBlock block);
    // The words of text (from, to) the speller does not know, as positions in the text.
    QList<WordRange> unknownWords(const QString &text, int from, int to) const;
    // Checks again the words a change inside one checked paragraph touches, at `at` in it; the others keep
    // their marks, moved with the text. False when the paragraph is to be checked whole.
    bool checkChange(QTextBlock block, int at, int removed, int added);
    // Checks the text (from, to) of a long paragraph, the lines in view, unless it was checked already.
    void checkShown(const QTextBlock &block, int from, int to);
    // The paragraph's marks as drawn may differ from those shown: it is drawn again where the editor has not
    // repainted it since.
    void marksChanged(const QTextBlock &block);
    void repaintChanged();
    void changed(int position, int removed, int added);
    void checkLater(int from);
    void checkSome();
    void checkVisible();
    std::optional<QRectF> laidOutRect(const QTextBlock &block) const;
    // The part of the document the viewer shows, in document coordinates; none while it shows nothing.
    std::optional<QRectF> view() const;
    // The paragraphs laid out that reach into the area, in document coordinates, and the first there not laid
    // out yet.
    QList<QTextBlock> blocksIn(const QRectF &area, QTextBlock *notLaidOut = nullptr) const;
    // The text (from, to) of a laid-out paragraph's lines in the area, as positions in the paragraph.
    std::pair<int, int> shownText(const QTextBlock &block, const QRectF &area) const;
    // Where the marks of the viewer's lines in the part `exposed` of its viewport go, as the waves' places in
    // the document and their patterns, of the paragraphs laid out from `from` on (all when invalid); the first
    // paragraph there not laid out yet, or an invalid one.
    QTextBlock placeMarks(const QRect &exposed, const QTextBlock &from, QList<std::pair<QRectF, QBrush>> &waves);
    void placeBlockMarks(const QTextBlock &block, const QRectF &area, QList<std::pair<QRectF, QBrush>> &waves);
    // The viewer while it is a whole editor: none once its destruction has begun, when its scroll bars
    // and viewport still report in.
    QTextEdit *viewer() const;

    QTextDocument *m_document;
    SpellingControl *m_speller;
    bool m_active = true;
    int m_generation = 0; // a paragraph checked in an earlier generation waits for its check again
    QPointer<QWidget> m_viewer;
    QTimer m_background;
    bool m_painting = false; // the editor paints its text, the marks come next
    QList<WordRange> m_drawn;
    // Paragraphs whose marks changed, as (position, length), drawn again once the events of the moment are
    // over where the viewport was not repainted since.
    QTimer m_repaint;
    QList<WordRange> m_changed;
    QRegion m_painted;
    // Where the background check goes on; it follows the edits. A position, not a cursor: a cursor placed
    // in text not yet laid out has the editor lay out everything before it.
    int m_next = 0;
};

} // namespace vtx::platform::spell
