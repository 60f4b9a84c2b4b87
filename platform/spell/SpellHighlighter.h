#pragma once
// Spelling as you type: the words of a document that the speller does not know are underlined with a red
// wavy line. Only the look changes; the document's text and formatting do not.
//
// A large change at once (a long note opened, imported or pasted) is checked in the background in short
// slices, the part the editor shows first, so that neither the change nor the typing after it waits for
// the speller.

#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCursor>
#include <QTimer>

class QTextEdit;

namespace vtx::platform::spell {

class SpellingControl;

class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument *document, SpellingControl *speller);
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The editor whose visible text is checked before the rest.
    void setViewer(QTextEdit *editor);
    // Whether some of the text still waits for its check.
    bool checkPending() const { return m_background.isActive(); }

    // A change adding at least this many characters is checked in the background.
    static constexpr int kBackgroundChange = 4096;

protected:
    void highlightBlock(const QString &text) override;

private:
    void checkLater();
    void checkSome();

    SpellingControl *m_speller;
    bool m_active = true;
    bool m_largeChange = false; // the change being applied is checked later
    QPointer<QTextEdit> m_viewer;
    QTimer m_background;
    QTextCursor m_next; // where the background check goes on; it follows the edits
};

} // namespace vtx::platform::spell
