#pragma once
// Spelling and thesaurus of the notes editor: the routines its buttons call.

class QTextEdit;

namespace vtx::platform::spell {
class SpellingControl;
class ThesaurusControl;
struct SpellOptions;
} // namespace vtx::platform::spell

namespace vtx::core {

// The spelling options of section Language (a key never written counts as its first-run default).
platform::spell::SpellOptions languageSpellOptions();

// Checks the box's words in the spelling window, with the team list's font and the language options,
// and puts the box's selection back afterwards.
void Spell_Check(QTextEdit *box, platform::spell::SpellingControl *speller);

// Looks up the selected word, without trailing blanks and punctuation, in the thesaurus window and puts
// the chosen synonym in its place. Returns the selection start the box had when called.
int Lookup_Thesaurus(QTextEdit *box, platform::spell::ThesaurusControl *thesaurus);

} // namespace vtx::core
