#include "platform/spell/SpellHighlighter.h"

#include "platform/spell/SpellingControls.h"

namespace vtx::platform::spell {

SpellHighlighter::SpellHighlighter(QTextDocument *document, SpellingControl *speller)
    : QSyntaxHighlighter(document), m_speller(speller)
{
}

void SpellHighlighter::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    rehighlight();
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    if (!m_active || !m_speller)
        return;
    const SpellChecker &checker = m_speller->checker();
    if (!checker.isLoaded())
        return;
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt.setUnderlineColor(Qt::red);
    for (const WordRange &w : SpellChecker::words(text))
        if (!checker.isCorrect(text.mid(w.start, w.length)))
            setFormat(w.start, w.length, misspelt);
}

} // namespace vtx::platform::spell
