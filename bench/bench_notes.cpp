// Large User Notes opened in Team Properties on the sample datafiles, offscreen, with spelling as you type
// on: the time from the opener to a shown, filled User Notes tab that takes a key typed where the note
// opens, and then one typed at its end (which lays out the whole note), against a plain editor in a plain
// dialog reading the same document as HTML (QTextEdit::setHtml), shown and typed into the same way, in
// the same run. A year of notes: formatted paragraphs, bulleted lists and pasted tables, made to the asked
// size. Sizes of 2 MB and 50 MB (pass the sizes in MB to choose others). Then keys are typed at the end
// for two seconds while the rest of the note is spelled in the background: the longest of them is shown
// (typing must not freeze).
// Target: the 2 MB note under a second and the 50 MB one under ten of processor time (the wall clock of a
// busy machine counts its waits too); loading grows with the text (the large note's time per MB is at most
// twice the small one's).
//
// First, a note of one paragraph of 10,000 characters (the longest a paste leaves whole), its end in view:
// the processor time of a key typed at its end and of the idle window (the caret blinking) when its words
// are names the speller does not know, each marked, against the same paragraph of words it knows, in the
// same run; then ten such paragraphs joined into one with Delete. Target: a key within twice the known
// words' (the marks in view cost, not the paragraph's). `bench_notes paragraph` runs this part alone.

#include "bench/SampleProgram.h"
#include "core/Datafiles.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/registry/Registry.h"
#include "platform/rtf/Rtf.h"
#include "platform/spell/SpellHighlighter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramFont.h"
#include "teamproperties/RegisterWindows.h"
#include "teamproperties/UserNotesPane.h"
#include "teamproperties/UserNotesStore.h"
#include "teamproperties/frmTeamProperties.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <ctime>

using namespace vtx;

namespace {

constexpr int kTeam = 768; // West Virginia
constexpr int kTypingMs = 2000;

// A season's worth of notes, repeated until the RTF reaches `bytes`.
QTextDocument *yearOfNotes(qsizetype bytes)
{
    auto *doc = new QTextDocument;
    QTextCursor c(doc);
    QTextCharFormat plain, bold, colour;
    bold.setFontWeight(QFont::Bold);
    colour.setForeground(QColor(0, 0, 128));
    colour.setFontFamilies({QStringLiteral("Courier New")});
    // Few edits: the document's frames are found again after each edit, which for a table at a time would
    // grow as the square of the document.
    c.beginEditBlock();
    // The RTF's size per character is measured on the first weeks, once their edit has ended (until then
    // the tables are not yet the document's frames and are written as plain paragraphs); the rest is made
    // to that measure.
    constexpr int kMeasuredWeeks = 50;
    qsizetype characters = bytes;
    for (int week = 1; doc->characterCount() < characters; ++week) {
        if (week == kMeasuredWeeks + 1) {
            c.endEditBlock();
            characters = qsizetype(double(bytes) * doc->characterCount() / platform::rtf::writeRtf(*doc).size());
            c.beginEditBlock();
        }
        c.insertText(QStringLiteral("Week %1: ").arg(week), bold);
        c.insertText(QStringLiteral("Scouted the opponent on film. Their quarterback throws well to the left "
                                    "side and the defense blitzes on third and long; the kicker missed twice "
                                    "beyond forty yards at M\u00fcnster Field. "),
                     plain);
        c.insertText(QStringLiteral("Attendance 105,708."), colour);
        c.insertBlock();
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDisc);
        c.insertList(lf);
        c.insertText(QStringLiteral("Run game strong, pass protection weak"), plain);
        c.insertBlock();
        c.insertText(QStringLiteral("Injuries: the starting tailback and a guard"), plain);
        c.insertBlock();
        c.setBlockFormat(QTextBlockFormat());
        // A pasted box score.
        QTextTable *t = c.insertTable(6, 4);
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 4; ++col)
                t->cellAt(r, col).firstCursorPosition().insertText(
                    r == 0 ? QStringLiteral("Quarter %1").arg(col + 1) : QString::number((r * 7 + col * 3) % 21));
        c.movePosition(QTextCursor::End);
        c.insertBlock();
    }
    c.endEditBlock();
    return doc;
}

// The process's processor time in milliseconds: on a busy machine the wall clock also counts the waits.
double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Times {
    double wall = 1e99;
    double cpu = 1e99;
};

// The times until the first key was taken where the editor opened, and until one more at the end.
struct KeyTimes {
    Times open;
    Times end;
    double worstKey = 0; // the longest of the keys typed after the end
};

KeyTimes fastest(const KeyTimes &a, const KeyTimes &b)
{
    auto min = [](const Times &x, const Times &y) { return Times{std::min(x.wall, y.wall), std::min(x.cpu, y.cpu)}; };
    return {min(a.open, b.open), min(a.end, b.end), std::max(a.worstKey, b.worstKey)};
}

void typeKey(QTextEdit *box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(box, &press);
    QApplication::processEvents();
}

void typeAtEnd(QTextEdit *box)
{
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    box->setTextCursor(end);
    typeKey(box);
}

// Opens Team Properties on its User Notes tab and gives the milliseconds until the tab shows the note and
// takes a typed key where it opens, and until one more typed at its end; `typed` tells whether both keys
// reached the note.
KeyTimes openNotes(bool *typed)
{
    QElapsedTimer clock;
    KeyTimes ms;
    double cpu0 = 0;
    platform::setModalHandler([&](QDialog *dialog) {
        auto *w = qobject_cast<teamproperties::frmTeamProperties *>(dialog);
        if (!w)
            return int(QDialog::Rejected);
        w->show();
        QApplication::processEvents();
        auto *pane = static_cast<teamproperties::UserNotesPane *>(w->m_Panes[8]);
        QTextEdit *box = pane ? pane->rtfNotes : nullptr;
        const int characters = box ? box->document()->characterCount() : 0;
        if (box)
            typeKey(box);
        ms.open = {clock.nsecsElapsed() / 1e6, cpuMs() - cpu0};
        if (box)
            typeAtEnd(box);
        ms.end = {clock.nsecsElapsed() / 1e6, cpuMs() - cpu0};
        // More keys at the end while the rest of the note is spelled in the background.
        int keys = 2;
        for (QElapsedTimer typing; box && (!typing.isValid() || typing.elapsed() < kTypingMs); ++keys) {
            if (!typing.isValid())
                typing.start();
            QElapsedTimer key;
            key.start();
            typeKey(box);
            ms.worstKey = std::max(ms.worstKey, key.nsecsElapsed() / 1e6);
        }
        *typed = box && box->document()->characterCount() == characters + keys &&
                 box->document()->lastBlock().text().endsWith(QLatin1Char('x'));
        if (box)
            box->document()->setModified(false);
        w->NotesChanged = 0;
        w->close();
        return int(QDialog::Rejected);
    });
    clock.start();
    cpu0 = cpuMs();
    core::g_PropertiesTeamID = kTeam;
    core::Show_Team_Properties();
    return ms;
}

// The same document read as HTML by a plain editor in a plain dialog, shown and typed into the same way.
KeyTimes openBare(const QString &html)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = cpuMs();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QTextEdit(&dialog);
    layout->addWidget(box);
    box->setHtml(html);
    dialog.resize(640, 480);
    dialog.show();
    QApplication::processEvents();
    typeKey(box);
    KeyTimes ms;
    ms.open = {clock.nsecsElapsed() / 1e6, cpuMs() - cpu0};
    typeAtEnd(box);
    ms.end = {clock.nsecsElapsed() / 1e6, cpuMs() - cpu0};
    return ms;
}

constexpr int kParagraph = 10000;
constexpr int kParagraphKeys = 20;
constexpr int kIdleMs = 2000;

// Made-up surnames, as a list of players pasted in: none of them in the dictionary.
QStringList unknownNames(const platform::spell::SpellChecker &checker)
{
    const QStringList first = {QStringLiteral("Kov"), QStringLiteral("Zub"),  QStringLiteral("Trem"),
                               QStringLiteral("Ny"),  QStringLiteral("Quel"), QStringLiteral("Barsh")};
    const QStringList middle = {QStringLiteral("ar"), QStringLiteral("il"), QStringLiteral("odz"), QStringLiteral("uv"),
                                QStringLiteral("enk")};
    const QStringList last = {QStringLiteral("ski"), QStringLiteral("ak"), QStringLiteral("owicz"),
                              QStringLiteral("ueth"), QStringLiteral("imba")};
    QStringList names;
    for (const QString &a : first)
        for (const QString &b : middle)
            for (const QString &c : last)
                if (!checker.isCorrect(a + b + c))
                    names << a + b + c;
    return names;
}

// Words of the same lengths the dictionary knows.
QStringList knownWords(const platform::spell::SpellChecker &checker)
{
    QStringList words;
    for (const char *w : {"Anderson", "quarterback", "Robinson", "defensive", "Thompson", "receiver", "Williams",
                          "linebacker", "Jackson", "tailback", "Harrison", "kicker"})
        if (checker.isCorrect(QLatin1String(w)))
            words << QLatin1String(w);
    return words;
}

// Paragraphs of the words in turn, each `kParagraph` characters long, as RTF.
QString paragraphsRtf(const QStringList &words, int paragraphs)
{
    QString text;
    for (int i = 0; text.size() < kParagraph; ++i)
        text += words[i % words.size()] + QLatin1Char(' ');
    text.truncate(kParagraph);
    QStringList all(paragraphs, text);
    return QStringLiteral("{\\rtf1 ") + all.join(QStringLiteral("\\par ")) + QLatin1Char('}');
}

struct ParagraphCost {
    double keyCpu = 1e99;  // processor milliseconds per key typed
    double idleCpu = 1e99; // processor milliseconds per second of the window left alone
    int characters = 0;
    int marked = 0; // words marked in the paragraph
    bool typed = true;

    void add(const ParagraphCost &run)
    {
        keyCpu = std::min(keyCpu, run.keyCpu);
        idleCpu = std::min(idleCpu, run.idleCpu);
        characters = run.characters;
        marked = run.marked;
        typed = typed && run.typed;
    }
};

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void press(QTextEdit *box, Qt::Key key, const QString &text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &event);
    QApplication::processEvents();
}

// The note opened in Team Properties, its paragraphs joined into one with Delete, the caret at its end;
// keys typed there, each with its repaint, then the window left alone.
ParagraphCost typeInParagraph(const QString &rtf)
{
    teamproperties::saveUserNotes(kTeam, rtf);
    ParagraphCost cost;
    cost.typed = false;
    platform::setModalHandler([&](QDialog *dialog) {
        auto *w = qobject_cast<teamproperties::frmTeamProperties *>(dialog);
        if (!w)
            return int(QDialog::Rejected);
        w->show();
        QApplication::processEvents();
        auto *pane = static_cast<teamproperties::UserNotesPane *>(w->m_Panes[8]);
        QTextEdit *box = pane ? pane->rtfNotes : nullptr;
        if (box) {
            // The caret blinks in the active window's focus.
            QApplication::setActiveWindow(w);
            box->setFocus();
            QTextDocument *doc = box->document();
            while (doc->blockCount() > 1) {
                QTextCursor join(doc);
                join.movePosition(QTextCursor::EndOfBlock);
                box->setTextCursor(join);
                press(box, Qt::Key_Delete, QString());
            }
            QTextCursor end(doc);
            end.movePosition(QTextCursor::End);
            box->setTextCursor(end);
            box->ensureCursorVisible();
            settle(300);
            if (pane->m_SpellMarks)
                cost.marked = int(pane->m_SpellMarks->misspelt(doc->firstBlock()).size());
            cost.characters = doc->characterCount() - 1;
            const double cpu0 = cpuMs();
            for (int i = 0; i < kParagraphKeys; ++i)
                typeKey(box);
            cost.keyCpu = (cpuMs() - cpu0) / kParagraphKeys;
            settle(300);
            const double idle0 = cpuMs();
            settle(kIdleMs);
            cost.idleCpu = (cpuMs() - idle0) * 1000 / kIdleMs;
            cost.typed = doc->blockCount() == 1 && doc->characterCount() - 1 == cost.characters + kParagraphKeys;
            doc->setModified(false);
        }
        w->NotesChanged = 0;
        w->close();
        return int(QDialog::Rejected);
    });
    core::g_PropertiesTeamID = kTeam;
    core::Show_Team_Properties();
    return cost;
}

void paragraphOfNames()
{
    const platform::spell::SpellChecker checker;
    if (!checker.isLoaded()) {
        std::printf("no en_US dictionary: the paragraph of names is not timed\n");
        return;
    }
    std::printf("A paragraph of names against one of known words: processor ms per key typed at its end, and per\n"
                "second of the window left alone\n");
    std::printf("%12s %8s %10s %10s %14s %10s %10s\n", "characters", "marked", "key ms", "idle ms/s", "known: key ms",
                "idle ms/s", "ratio key");
    for (const int paragraphs : {1, 10}) {
        const QString names = paragraphsRtf(unknownNames(checker), paragraphs);
        const QString words = paragraphsRtf(knownWords(checker), paragraphs);
        ParagraphCost unknown, known;
        for (int i = 0; i < 3; ++i) {
            unknown.add(typeInParagraph(names));
            known.add(typeInParagraph(words));
        }
        const double ratio = unknown.keyCpu / known.keyCpu;
        std::printf("%12d %8d %10.2f %10.2f %14.2f %10.2f %10.2f%s%s\n", unknown.characters, unknown.marked,
                    unknown.keyCpu, unknown.idleCpu, known.keyCpu, known.idleCpu, ratio,
                    ratio <= 2 ? "" : "  (over target 2)",
                    unknown.typed && known.typed ? "" : "  [A TYPED KEY DID NOT REACH THE NOTE]");
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::SampleProgram sample;
    platform::MessageBox::setUnattended(true);
    core::Open_Datafiles();
    teamproperties::registerWindows();
    core::g_LoadTabsOnDemand = 1;
    core::g_DictionaryID = 1;
    core::g_ThesaurusID = 100;
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QStringLiteral("9"));
    core::Write_Setting(QStringLiteral("Language"), QStringLiteral("SpellCheckAsYouType"), QStringLiteral("1"));

    QList<int> sizes;
    bool paragraphOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "paragraph")
            paragraphOnly = true;
        else
            sizes << QByteArray(argv[i]).toInt();
    }
    paragraphOfNames();
    if (paragraphOnly)
        return 0;
    if (sizes.isEmpty())
        sizes = {2, 50};
    std::printf("%8s %24s %24s %10s %10s %12s %14s\n", "note MB", "notes tab ms cpu open/end",
                "setHtml ms cpu open/end", "ratio open", "ratio end", "end ms/MB", "worst key ms");
    double firstPerMb = 0;
    for (const int mb : sizes) {
        std::unique_ptr<QTextDocument> doc(yearOfNotes(qsizetype(mb) * 1024 * 1024));
        const QByteArray rtf = platform::rtf::writeRtf(*doc);
        const QString html = doc->toHtml();
        doc.reset();
        teamproperties::saveUserNotes(kTeam, QString::fromLatin1(rtf));
        const int runs = mb <= 4 ? 3 : 1;
        bool typed = true;
        KeyTimes notes, bare;
        for (int i = 0; i < runs; ++i) {
            bool reached = false;
            notes = fastest(notes, openNotes(&reached));
            typed = typed && reached;
            bare = fastest(bare, openBare(html));
        }
        const double megabytes = rtf.size() / 1048576.0;
        const double perMb = notes.end.cpu / megabytes;
        if (firstPerMb == 0)
            firstPerMb = perMb;
        const double limit = mb <= 2 ? 1000 : 10000;
        std::printf("%8.1f %12.0f / %9.0f %12.0f / %9.0f %10.2f %10.2f %12.0f %14.0f%s%s\n", megabytes,
                    notes.open.cpu, notes.end.cpu, bare.open.cpu, bare.end.cpu, notes.open.cpu / bare.open.cpu,
                    notes.end.cpu / bare.end.cpu, perMb, notes.worstKey,
                    notes.open.cpu <= limit ? "" : "  (open over target)",
                    typed ? "" : "  [A TYPED KEY DID NOT REACH THE NOTE]");
    }
    return 0;
}
