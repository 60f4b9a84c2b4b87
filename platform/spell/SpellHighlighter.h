#pragma once
// Spelling as you type: the words of a document that the speller does not know are underlined with a red
// wavy line. Only the look changes; the document's text and formatting do not.

#include <QSyntaxHighlighter>

namespace vtx::platform::spell {

class SpellingControl;

class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument *document, SpellingControl *speller);
    void setActive(bool active);
    bool isActive() const { return m_active; }

protected:
    void highlightBlock(const QString &text) override;

private:
    SpellingControl *m_speller;
    bool m_active = true;
};

} // namespace vtx::platform::spell
