#pragma once
// Spelling as you type: the words of a document that the speller does not know are underlined with a red
// wavy line. Only the look changes; the document's text, formatting and layout do not.
//
// A long paragraph is checked in its lines in view only, as they come into view.
//
// The marks are kept beside the text, per paragraph, and drawn over the lines in the editor's view only: a
// mark put into the document itself makes the editor lay the paragraph out again and look over every
// table of the document, which a long note with many tables cannot afford. A large change at once (a
// long note opened, imported or pasted) is checked in the background in short slices, the part the
// editor shows first, so that neither the change nor the typing after it waits for the speller.

#include "platform/spell/SpellChecker.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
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

    // A change adding at least this many characters is checked in the background.
    static constexpr int kBackgroundChange = 4096;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool canCheck() const;
    bool isChecked(const QTextBlock &block) const;
    void checkBlock(QTextBlock block);
    // Checks the text (from, to) of a long paragraph, the lines in view, unless it was checked already.
    void checkShown(const QTextBlock &block, int from, int to);
    void changed(int position, int removed, int added);
    void checkLater(int from);
    void checkSome();
    void checkVisible();
    std::optional<QRectF> laidOutRect(const QTextBlock &block) const;
    // The part of the document the viewer shows, in document coordinates; none while it shows nothing.
    std::optional<QRectF> view() const;
    // The paragraphs in the viewer's view, of those laid out.
    QList<QTextBlock> visibleBlocks() const;
    // The text (from, to) of a laid-out paragraph's lines in the view, as positions in the paragraph.
    std::pair<int, int> shownText(const QTextBlock &block, const QRectF &view) const;
    void showMarks();
    // The viewer while it is a whole editor: none once its destruction has begun, when its scroll bars
    // and viewport still report in.
    QTextEdit *viewer() const;

    QTextDocument *m_document;
    SpellingControl *m_speller;
    bool m_active = true;
    int m_generation = 0; // a paragraph checked in an earlier generation waits for its check again
    QPointer<QWidget> m_viewer;
    QTimer m_background;
    QTimer m_repaint; // the visible marks are drawn again once the events of the moment are over
    // Where the background check goes on; it follows the edits. A position, not a cursor: a cursor placed
    // in text not yet laid out has the editor lay out everything before it.
    int m_next = 0;
};

} // namespace vtx::platform::spell
