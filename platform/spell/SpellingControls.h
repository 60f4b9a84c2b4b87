#pragma once
// The spelling and thesaurus controls of the notes editor: each works through a small modal window of
// its own, shown through the one modal show.

#include "platform/spell/SpellChecker.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace vtx::platform::spell {

class SpellingControl {
public:
    SpellingControl() : m_checker(std::make_unique<SpellChecker>()) {}
    void setFont(const QFont &font) { m_font = font; }
    QFont font() const { return m_font; }
    void setOptions(const SpellOptions &options) { m_checker->setOptions(options); }
    SpellChecker &checker() { return *m_checker; }
    // The system dictionary of a language ("en_US"); false, keeping the dictionary it had, when that
    // language is not installed.
    bool setLanguage(const QString &locale);
    // The words of a user dictionary file (one a line) count as correct; a missing file adds none.
    void loadUserDictionary(const QString &path);
    void setDialogTitle(const QString &title) { m_title = title; }
    // Told at the end of a check whether it was cancelled, in place of the closing message.
    void setCheckEndHandler(std::function<void(bool cancelled)> handler) { m_endHandler = std::move(handler); }

    // Walks the misspelled words of the box from its start in the spelling window, changing them in
    // the box as the user says, and tells when the check is complete. False when the user cancelled
    // or there is no dictionary.
    bool checkWindow(QTextEdit *box);

private:
    std::unique_ptr<SpellChecker> m_checker;
    QFont m_font;
    QString m_title;
    std::function<void(bool)> m_endHandler;
};

class ThesaurusControl {
public:
    ThesaurusControl() : m_thesaurus(std::make_unique<Thesaurus>()) {}
    void setFont(const QFont &font) { m_font = font; }
    QFont font() const { return m_font; }
    Thesaurus &thesaurus() { return *m_thesaurus; }
    // As the speller's.
    bool setLanguage(const QString &locale);
    void setDialogTitle(const QString &title) { m_title = title; }

    // Shows the thesaurus window for the word and gives the result text: the replacement the user
    // chose, or "" when the window was cancelled.
    QString lookUp(const QString &word);
    QString resultText() const { return m_result; }

private:
    std::unique_ptr<Thesaurus> m_thesaurus;
    QFont m_font;
    QString m_result;
    QString m_title;
};

// The spelling window: one misspelled word at a time. Its controls carry object names for tests:
// notInDictionary, changeTo, suggestions, ignore, ignoreAll, change, changeAll, suggest, cancel.
class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    SpellingDialog(SpellChecker &checker, QTextEdit *box, QWidget *parent = nullptr);
    // Shows the first misspelling; false when the text has none.
    bool start();

private:
    void showWord(const WordRange &word);
    void fillSuggestions();
    void replaceCurrent(const QString &text);
    void advance(int from);

    SpellChecker &m_checker;
    QTextEdit *m_box;
    WordRange m_word;
    QString m_wordText;
    QHash<QString, QString> m_changeAll;
    bool m_finished = false;
    QLineEdit *m_notInDictionary;
    QLineEdit *m_changeTo;
    QListWidget *m_suggestions;
    QPushButton *m_change;
    QPushButton *m_changeAllButton;
};

// The thesaurus window: meanings of the word, synonyms of the chosen meaning and the replacement.
// Object names: lookedUp, meanings, synonyms, replaceWith, replace, lookUp, cancel.
class ThesaurusDialog : public QDialog {
    Q_OBJECT
public:
    ThesaurusDialog(const Thesaurus &thesaurus, const QString &word, QWidget *parent = nullptr);
    QString replacement() const;

private:
    void lookUpWord(const QString &word);
    void showMeaning(int row);

    const Thesaurus &m_thesaurus;
    QList<Meaning> m_meanings;
    QLineEdit *m_lookedUp;
    QListWidget *m_meaningList;
    QListWidget *m_synonymList;
    QLineEdit *m_replaceWith;
    QLabel *m_none;
};

} // namespace vtx::platform::spell
