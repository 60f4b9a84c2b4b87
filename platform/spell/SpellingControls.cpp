/*
 * Two modal dialogs, one stepping through the misspelt words of a text box and one offering
 * synonyms for a word, with the controls that open them. A spelling check is a loop: a search from
 * a position finds the next unknown word, the dialog shows it, and the button pressed edits the
 * box or tells the checker, then searches on from behind the word. That position is carried as an
 * offset into the document, so every replacement has to be followed by an offset reckoned from the
 * new text. The thesaurus dialog is driven by its lists' signals: choosing a meaning fills the
 * synonyms, and choosing a synonym fills the replacement. The controls keep the language data
 * between dialogs and exchange it only once the new language has loaded.
 */
#include "platform/spell/SpellingControls.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vtx::platform::spell {

namespace {

// The windows of the controls are worked with the normal pointer, whatever the caller set around them.
class NormalPointerScope {
public:
    // The pointer in force is saved in the initialiser, before the body changes it; the destructor
    // puts it back on whichever way the scope is left.
    NormalPointerScope() : m_saved(mousePointer()) { setMousePointer(MousePointer::Default); }
    ~NormalPointerScope() { setMousePointer(m_saved); }

private:
    MousePointer m_saved;
};

QPushButton *button(QWidget *parent, const QString &text, const char *name)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // In a dialog, push buttons are auto-default unless told otherwise, and one with the focus
    // would then take Enter from the button set as default.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// ---- spelling ----

SpellingDialog::SpellingDialog(SpellChecker &checker, QTextEdit *box, QWidget *parent)
    : QDialog(parent), m_checker(checker), m_box(box)
{
    setWindowTitle(QStringLiteral("Spelling"));
    m_notInDictionary = new QLineEdit(this);
    m_notInDictionary->setObjectName(QStringLiteral("notInDictionary"));
    m_notInDictionary->setReadOnly(true);
    m_changeTo = new QLineEdit(this);
    m_changeTo->setObjectName(QStringLiteral("changeTo"));
    m_suggestions = new QListWidget(this);
    m_suggestions->setObjectName(QStringLiteral("suggestions"));

    QPushButton *ignore = button(this, QStringLiteral("&Ignore"), "ignore");
    QPushButton *ignoreAll = button(this, QStringLiteral("I&gnore All"), "ignoreAll");
    m_change = button(this, QStringLiteral("&Change"), "change");
    m_changeAllButton = button(this, QStringLiteral("Change A&ll"), "changeAll");
    QPushButton *suggest = button(this, QStringLiteral("&Suggest"), "suggest");
    QPushButton *cancel = button(this, QStringLiteral("Cancel"), "cancel");
    m_change->setDefault(true);
    // With suggestions filled in for each word as it is shown, there is nothing left to ask for.
    suggest->setEnabled(!m_checker.options().alwaysSuggest);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Not in dictionary:"), this), 0, 0);
    grid->addWidget(m_notInDictionary, 0, 1);
    auto *changeLabel = new QLabel(QStringLiteral("Change &to:"), this);
    changeLabel->setBuddy(m_changeTo);
    grid->addWidget(changeLabel, 1, 0);
    grid->addWidget(m_changeTo, 1, 1);
    auto *suggestLabel = new QLabel(QStringLiteral("Suggestio&ns:"), this);
    suggestLabel->setBuddy(m_suggestions);
    grid->addWidget(suggestLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(m_suggestions, 2, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {ignore, ignoreAll, m_change, m_changeAllButton, suggest, cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(ignore, &QPushButton::clicked, this, [this] { advance(m_word.start + m_word.length); });
    // The checker is told before the search goes on, so that the search already runs with the word
    // ignored.
    connect(ignoreAll, &QPushButton::clicked, this, [this] {
        m_checker.ignoreAlways(m_wordText);
        advance(m_word.start + m_word.length);
    });
    connect(m_change, &QPushButton::clicked, this, [this] {
        const QString text = m_changeTo->text();
        replaceCurrent(text);
        // The search resumes behind the new text, whose length may differ from the old word's; the
        // new text itself is not checked.
        advance(m_word.start + int(text.size()));
    });
    connect(m_changeAllButton, &QPushButton::clicked, this, [this] {
        const QString text = m_changeTo->text();
        // The pair is kept under the word exactly as it stands in the text. Later occurrences are
        // replaced when the search reaches them, not here.
        m_changeAll.insert(m_wordText, text);
        replaceCurrent(text);
        advance(m_word.start + int(text.size()));
    });
    connect(suggest, &QPushButton::clicked, this, [this] { fillSuggestions(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_suggestions, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        // The text is empty when the list has no current item, as after clearing; the word to
        // change to must survive that.
        if (!text.isEmpty())
            m_changeTo->setText(text);
    });
    connect(m_suggestions, &QListWidget::itemDoubleClicked, m_change, &QPushButton::click);
}

// Searches from the beginning of the text, wherever the cursor is. On false the dialog has already
// accepted itself and is not to be shown.
bool SpellingDialog::start()
{
    advance(0);
    return !m_finished;
}

// Goes on from an offset to the next word that needs an answer, making the remembered replacements
// on the way. With "alot" changed to "a lot" throughout in "alot of alot", the button replaces the
// first and calls this with 5; the second is found at 9, replaced, and the search goes on from 14,
// the end.
void SpellingDialog::advance(int from)
{
    for (;;) {
        // Read afresh in each round, since a replacement shifts what follows it.
        const QString text = m_box->document()->toPlainText();
        const std::optional<WordRange> next = m_checker.nextMisspelling(text, from);
        if (!next) {
            // Set for start(), which may get here before the dialog is shown; when it is shown,
            // accept() closes it as completed.
            m_finished = true;
            accept();
            return;
        }
        const QString word = text.mid(next->start, next->length);
        const auto changed = m_changeAll.constFind(word);
        if (changed == m_changeAll.constEnd()) {
            showWord(*next);
            return;
        }
        m_word = *next;
        replaceCurrent(*changed);
        // Going on behind the replacement keeps the loop from finding it again if the checker does
        // not know it either.
        from = next->start + int(changed->size());
    }
}

// Makes the word the current one for the buttons and selects it in the box, so that the user sees
// it in its context.
void SpellingDialog::showWord(const WordRange &word)
{
    m_word = word;
    m_wordText = m_box->document()->toPlainText().mid(word.start, word.length);
    QTextCursor c(m_box->document());
    c.setPosition(word.start);
    c.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
    m_box->setTextCursor(c);
    m_box->ensureCursorVisible();

    m_notInDictionary->setText(m_wordText);
    // The word itself stands here until a suggestion takes its place, so this comes before the
    // suggestions are filled in.
    m_changeTo->setText(m_wordText);
    m_suggestions->clear();
    if (m_checker.options().alwaysSuggest)
        fillSuggestions();
}

void SpellingDialog::fillSuggestions()
{
    m_suggestions->clear();
    const QStringList words = m_checker.suggestions(m_wordText);
    if (words.isEmpty()) {
        m_suggestions->addItem(QStringLiteral("(no suggestions)"));
        // Without flags the line cannot be selected, so its wording never ends up as the
        // replacement.
        m_suggestions->item(0)->setFlags(Qt::NoItemFlags);
        return;
    }
    m_suggestions->addItems(words);
    // Making the first suggestion current also puts it into the change-to field, through the
    // list's signal.
    m_suggestions->setCurrentRow(0);
}

// Puts the text in place of the current word; an empty text deletes it. m_word keeps the old
// length afterwards, so callers work out where to go on from the new text's size.
void SpellingDialog::replaceCurrent(const QString &text)
{
    QTextCursor c(m_box->document());
    c.setPosition(m_word.start);
    c.setPosition(m_word.start + m_word.length, QTextCursor::KeepAnchor);
    // The new word keeps the look of the word it replaces.
    QTextCursor first(m_box->document());
    // A cursor reports the format of the character before it. For a word at 10, position 11 gives
    // the format of its first letter, while 10 would normally give that of the character ahead of
    // the word.
    first.setPosition(m_word.start + 1);
    c.insertText(text, first.charFormat());
}

// On failure the present checker stays in use. Only the options are carried over to the new one; a
// user dictionary is not loaded again here.
bool SpellingControl::setLanguage(const QString &locale)
{
    auto checker = std::make_unique<SpellChecker>(locale);
    if (!checker->isLoaded())
        return false;
    checker->setOptions(m_checker->options());
    m_checker = std::move(checker);
    return true;
}

void SpellingControl::loadUserDictionary(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened is passed over silently, leaving the checker as it was.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // A user dictionary is a short word list; anything much larger is not one.
    for (int n = 0; n < 100000 && !file.atEnd(); ++n) {
        const QString word = QString::fromUtf8(file.readLine(256)).trimmed();
        // Blank lines and entries of several words are skipped; spaces around a word were trimmed
        // before, so they do no harm.
        if (!word.isEmpty() && !word.contains(QLatin1Char(' ')))
            m_checker->addWord(word);
    }
}

// Returns whether the check ran to its end. With no box or no loaded dictionary it returns false
// at once, without calling the end handler. Corrections go straight into the box as they are made,
// so cancelling does not take back earlier ones.
bool SpellingControl::checkWindow(QTextEdit *box)
{
    if (!box || !m_checker->isLoaded())
        return false;
    NormalPointerScope pointer;
    SpellingDialog dialog(*m_checker, box, box->window());
    dialog.setFont(m_font);
    if (!m_title.isEmpty())
        dialog.setWindowTitle(m_title);
    bool completed = true;
    // A text without misspelt words counts as completed, and no dialog appears.
    if (dialog.start())
        completed = showModal(&dialog) == QDialog::Accepted;
    if (m_endHandler)
        m_endHandler(!completed);
    else if (completed)
        MessageBox::show(QStringLiteral("The spelling check is complete."), MessageBox::Information);
    return completed;
}

// ---- thesaurus ----

namespace {

// The list shows a synonym with the thesaurus's note on it ("speech (generic term)"); the text takes the
// word alone.
QString synonymWord(const QString &shown)
{
    // "speech (generic term)" gives "speech". The text is kept whole if it does not end in a
    // bracket or if nothing precedes the note.
    const qsizetype note = shown.indexOf(QLatin1String(" ("));
    return (note > 0 && shown.endsWith(QLatin1Char(')')) ? shown.left(note) : shown).trimmed();
}

} // namespace

ThesaurusDialog::ThesaurusDialog(const Thesaurus &thesaurus, const QString &word, QWidget *parent)
    : QDialog(parent), m_thesaurus(thesaurus)
{
    setWindowTitle(QStringLiteral("Thesaurus"));
    m_lookedUp = new QLineEdit(this);
    m_lookedUp->setObjectName(QStringLiteral("lookedUp"));
    m_meaningList = new QListWidget(this);
    m_meaningList->setObjectName(QStringLiteral("meanings"));
    m_synonymList = new QListWidget(this);
    m_synonymList->setObjectName(QStringLiteral("synonyms"));
    m_replaceWith = new QLineEdit(this);
    m_replaceWith->setObjectName(QStringLiteral("replaceWith"));
    m_none = new QLabel(QStringLiteral("No synonyms were found."), this);
    m_none->setObjectName(QStringLiteral("noneFound"));

    QPushButton *lookUpButton = button(this, QStringLiteral("&Look Up"), "lookUp");
    QPushButton *replace = button(this, QStringLiteral("&Replace"), "replace");
    QPushButton *cancel = button(this, QStringLiteral("Cancel"), "cancel");
    replace->setDefault(true);

    auto *grid = new QGridLayout(this);
    auto *lookedUpLabel = new QLabel(QStringLiteral("Looked &up:"), this);
    lookedUpLabel->setBuddy(m_lookedUp);
    grid->addWidget(lookedUpLabel, 0, 0);
    grid->addWidget(m_lookedUp, 0, 1);
    grid->addWidget(lookUpButton, 0, 2);
    auto *meaningsLabel = new QLabel(QStringLiteral("&Meanings:"), this);
    meaningsLabel->setBuddy(m_meaningList);
    auto *synonymsLabel = new QLabel(QStringLiteral("&Synonyms:"), this);
    synonymsLabel->setBuddy(m_synonymList);
    grid->addWidget(meaningsLabel, 1, 0, 1, 2);
    grid->addWidget(synonymsLabel, 1, 2);
    grid->addWidget(m_meaningList, 2, 0, 1, 2);
    grid->addWidget(m_synonymList, 2, 2);
    grid->addWidget(m_none, 3, 0, 1, 3);
    auto *replaceLabel = new QLabel(QStringLiteral("Replace &with:"), this);
    replaceLabel->setBuddy(m_replaceWith);
    grid->addWidget(replaceLabel, 4, 0);
    grid->addWidget(m_replaceWith, 4, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(replace);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);

    connect(lookUpButton, &QPushButton::clicked, this, [this] { lookUpWord(m_lookedUp->text()); });
    connect(m_lookedUp, &QLineEdit::returnPressed, this, [this] { lookUpWord(m_lookedUp->text()); });
    connect(replace, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_meaningList, &QListWidget::currentRowChanged, this, [this](int row) { showMeaning(row); });
    connect(m_synonymList, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            m_replaceWith->setText(synonymWord(text));
    });
    connect(m_synonymList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lookUpWord(synonymWord(item->text())); });

    // Comes after the connections, because the look-up relies on them to fill the synonyms and the
    // replacement.
    lookUpWord(word);
}

QString ThesaurusDialog::replacement() const
{
    return m_replaceWith->text();
}

// Looks the word up and starts the chain of signals from its first meaning. The meanings are
// stored before the lists change, since showMeaning() reads them by row.
void ThesaurusDialog::lookUpWord(const QString &word)
{
    m_lookedUp->setText(word);
    m_meanings = m_thesaurus.lookUp(word);
    m_meaningList->clear();
    m_synonymList->clear();
    for (const Meaning &m : m_meanings)
        m_meaningList->addItem(m.definition);
    m_none->setVisible(m_meanings.isEmpty());
    // Set before a row is chosen, because choosing one overwrites it with the first synonym.
    // Without any meaning the word itself remains as the replacement.
    m_replaceWith->setText(word);
    if (!m_meanings.isEmpty())
        m_meaningList->setCurrentRow(0);
}

void ThesaurusDialog::showMeaning(int row)
{
    m_synonymList->clear();
    // The row is -1 when the list of meanings has no current item, as after clearing; the synonyms
    // then stay empty.
    if (row < 0 || row >= m_meanings.size())
        return;
    m_synonymList->addItems(m_meanings.at(row).synonyms);
    m_synonymList->setCurrentRow(0);
}

// As with the speller, a language that does not load leaves the present thesaurus in use.
bool ThesaurusControl::setLanguage(const QString &locale)
{
    auto thesaurus = std::make_unique<Thesaurus>(locale);
    if (!thesaurus->isLoaded())
        return false;
    m_thesaurus = std::move(thesaurus);
    return true;
}

// Returns the replacement chosen, or an empty string if the dialog was cancelled; the result of an
// earlier look-up is cleared first.
QString ThesaurusControl::lookUp(const QString &word)
{
    m_result.clear();
    NormalPointerScope pointer;
    ThesaurusDialog dialog(*m_thesaurus, word);
    dialog.setFont(m_font);
    if (!m_title.isEmpty())
        dialog.setWindowTitle(m_title);
    if (showModal(&dialog) == QDialog::Accepted)
        m_result = dialog.replacement();
    return m_result;
}

} // namespace vtx::platform::spell
