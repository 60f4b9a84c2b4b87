#include "platform/spell/SpellHighlighter.h"

#include "platform/spell/SpellingControls.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace vtx::platform::spell {

namespace {

// Marks a paragraph whose words have been checked.
class Checked : public QTextBlockUserData {};

// Each background slice stops after this long, so that keys and paints come in between.
constexpr int kSliceMs = 8;
constexpr int kSliceBlocks = 16;

} // namespace

SpellHighlighter::SpellHighlighter(QTextDocument *document, SpellingControl *speller)
    : QSyntaxHighlighter(static_cast<QObject *>(document)), m_speller(speller)
{
    // The size of a change is known before the highlighter's own handler runs over it, and the background
    // check is started after it.
    connect(document, &QTextDocument::contentsChange, this, [this](int, int, int added) {
        if (m_active && added >= kBackgroundChange)
            m_largeChange = true;
    });
    setDocument(document);
    connect(document, &QTextDocument::contentsChange, this, [this] {
        if (m_largeChange) {
            m_largeChange = false;
            checkLater();
        }
    });
    m_background.setInterval(0);
    connect(&m_background, &QTimer::timeout, this, [this] { checkSome(); });
}

void SpellHighlighter::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active) {
        checkLater();
    } else {
        m_background.stop();
        rehighlight(); // takes the marks away
    }
}

void SpellHighlighter::setViewer(QTextEdit *editor)
{
    m_viewer = editor;
    // What scrolls into view is checked before the rest.
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_background.isActive())
            checkSome();
    });
}

void SpellHighlighter::checkLater()
{
    if (!document() || !m_active || !m_speller || !m_speller->checker().isLoaded())
        return;
    m_next = QTextCursor(document());
    m_background.start();
}

void SpellHighlighter::checkSome()
{
    QTextDocument *doc = document();
    if (!doc || !m_active) {
        m_background.stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    if (m_viewer && m_viewer->document() == doc) {
        const QRect view = m_viewer->viewport()->rect();
        const int top = m_viewer->cursorForPosition(view.topLeft()).position();
        const int bottom = m_viewer->cursorForPosition(view.bottomRight()).position();
        for (QTextBlock b = doc->findBlock(top); b.isValid() && b.position() <= bottom; b = b.next())
            if (!b.userData())
                rehighlightBlock(b);
    }
    // Some paragraphs go each time, however busy the machine.
    QTextBlock b = doc->findBlock(m_next.position());
    for (int n = 0; b.isValid() && (n < kSliceBlocks || clock.elapsed() < kSliceMs); b = b.next(), ++n)
        if (!b.userData())
            rehighlightBlock(b);
    if (b.isValid())
        m_next.setPosition(b.position());
    else
        m_background.stop();
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    if (!m_active || !m_speller || !m_speller->checker().isLoaded()) {
        if (currentBlockUserData())
            setCurrentBlockUserData(nullptr);
        return;
    }
    if (m_largeChange) {
        // The background check comes to it.
        if (currentBlockUserData())
            setCurrentBlockUserData(nullptr);
        return;
    }
    if (!currentBlockUserData())
        setCurrentBlockUserData(new Checked);
    const SpellChecker &checker = m_speller->checker();
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt.setUnderlineColor(Qt::red);
    for (const WordRange &w : SpellChecker::words(text))
        if (!checker.isCorrect(text.mid(w.start, w.length)))
            setFormat(w.start, w.length, misspelt);
}

} // namespace vtx::platform::spell
