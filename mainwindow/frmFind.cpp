/*
 * Steps through the matches in the text box that g_FindTarget points to, one for each press of the
 * button. Two fields carry the state between presses: m_StartPosition, where the pass began, and
 * m_HitEnd, set once the search has gone on from the top. cmdFindNext_Click moves them along,
 * while a changed search word or the closing message prepares a new pass. The check box options
 * are loaded in the constructor and saved in done.
 */
#include "mainwindow/frmFind.h"

#include "core/Controls.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Startup.h"
#include "core/globals.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vtx::mainwindow {

namespace c = vtx::core;

namespace {

// The match of `text` in the box between two positions, or a null cursor.
QTextCursor findBetween(QTextEdit *box, const QString &text, int from, int to, QTextDocument::FindFlags flags)
{
    // Only the first match needs testing, since later ones end further on. A match may end exactly
    // at the limit: with a limit of 50, one at 45 to 50 counts and one at 48 to 53 does not.
    const QTextCursor found = box->document()->find(text, from, flags);
    if (found.isNull() || found.selectionEnd() > to)
        return QTextCursor();
    return found;
}

} // namespace

frmFind::frmFind(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    auto *label = new QLabel(QStringLiteral("Fi&nd what:"), this);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setToolTip(QStringLiteral("Word or Phrase for Which to Search"));
    label->setBuddy(txtFind);
    chkWholeWord = new QCheckBox(QStringLiteral("Match &whole word or phrase only"), this);
    chkWholeWord->setObjectName(QStringLiteral("chkWholeWord"));
    chkMatchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));
    cmdButton[0] = new QPushButton(QStringLiteral("&Find Next"), this);
    cmdButton[0]->setObjectName(QStringLiteral("cmdButton_0"));
    cmdButton[0]->setToolTip(QStringLiteral("Find Next Occurence of Word or Phrase"));
    cmdButton[0]->setDefault(true);
    cmdButton[0]->setEnabled(false);
    cmdButton[1] = new QPushButton(QStringLiteral("Cancel"), this);
    cmdButton[1]->setObjectName(QStringLiteral("cmdButton_1"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(txtFind, 0, 1);
    grid->addWidget(cmdButton[0], 0, 2);
    grid->addWidget(chkWholeWord, 1, 0, 1, 2);
    grid->addWidget(cmdButton[1], 1, 2);
    grid->addWidget(chkMatchCase, 2, 0, 1, 2);
    resize(platform::twipsToPixelsX(5310), platform::twipsToPixelsY(1530));

    // Only the text 1 ticks the box; another value, or an empty one, leaves it clear. done writes
    // 1 or 0 to the same names.
    chkWholeWord->setChecked(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("FindMatchWholeWord")) ==
                             QLatin1String("1"));
    chkMatchCase->setChecked(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("FindMatchCase")) ==
                             QLatin1String("1"));
    platform::connectHandler(txtFind, &QLineEdit::textChanged, this, [this](const QString &text) {
        cmdButton[0]->setEnabled(!text.isEmpty());
        // Another word is a new search: a pass of the last word must not hide it behind its start.
        m_StartPosition = -1;
        m_HitEnd = false;
    });
    // textEdited comes only from the user's typing, so text set by code makes no sound, while
    // textChanged above reacts to both.
    platform::connectHandler(txtFind, &QLineEdit::textEdited, this, [] { c::Play_Sound(7); });
    txtFind->installEventFilter(this);
    for (QCheckBox *box : {chkWholeWord, chkMatchCase})
        platform::connectHandler(box, &QCheckBox::clicked, this, [] { c::Play_Sound(6); });
    platform::connectHandler(cmdButton[0], &QPushButton::clicked, this, &frmFind::cmdFindNext_Click);
    platform::connectHandler(cmdButton[1], &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        reject();
    });
    c::Window_Position_Restore(this, false);
    c::Play_Sound(10);
}

// Puts back the pointer that done turned into an hourglass.
frmFind::~frmFind()
{
    c::Play_Sound(11);
    platform::setMousePointer(platform::MousePointer::Default);
}

// The flag only chooses which title opens the message. Afterwards the next pass starts from the
// end of the present selection, or from -1 when there is no box, which lets the next search set
// its own start.
void frmFind::finished(bool withYear)
{
    platform::MessageBox::show((withYear ? c::g_ProgramTitle : c::programTitle()) +
                                   QLatin1String(" has finished searching the document."),
                               platform::MessageBox::Information);
    m_HitEnd = false;
    QTextEdit *box = c::g_FindTarget;
    m_StartPosition = box ? box->textCursor().selectionEnd() : -1;
}

void frmFind::cmdFindNext_Click()
{
    c::Play_Sound(9);
    QTextEdit *box = c::g_FindTarget;
    const QString text = txtFind->text();
    if (!box || text.isEmpty())
        return;
    QTextDocument::FindFlags flags;
    if (chkWholeWord->isChecked())
        flags |= QTextDocument::FindWholeWords;
    if (chkMatchCase->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    // Starting from the end of the selection steps past the match that the last press selected.
    const int from = box->textCursor().selectionEnd();
    if (m_StartPosition == -1)
        m_StartPosition = from;
    // The count includes the final paragraph separator, so this limit lies beyond the end of the
    // last possible match.
    const int docEnd = box->document()->characterCount();

    auto select = [box](const QTextCursor &found) {
        box->setTextCursor(found);
        box->ensureCursorVisible();
    };
    // After the wrap only the text before the starting point is left, so the limit is
    // m_StartPosition instead of the document's end.
    if (m_HitEnd) {
        const QTextCursor found = findBetween(box, text, from, m_StartPosition, flags);
        if (!found.isNull())
            select(found);
        else
            finished(true);
        return;
    }
    const QTextCursor found = findBetween(box, text, from, docEnd, flags);
    if (!found.isNull()) {
        select(found);
        return;
    }
    // A pass that began at 120 has covered 120 to the end and still needs 0 to 120. One that began
    // at 0 has already covered everything, so it goes straight to the message.
    if (m_StartPosition != 0) {
        m_HitEnd = true;
        const QTextCursor wrapped = findBetween(box, text, 0, m_StartPosition, flags);
        if (!wrapped.isNull())
            select(wrapped);
        return;
    }
    finished(false);
}

// Selecting the old word on focus lets typing replace it; the event still goes on to the base
// class.
bool frmFind::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == txtFind && event->type() == QEvent::FocusIn)
            c::Select_All_Text(txtFind);
        return QDialog::eventFilter(watched, event);
    });
}

// Both accept() and reject() end here, as does the title bar's close button, so options and
// position are saved whichever way the window is closed.
void frmFind::done(int result)
{
    hide();
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("FindMatchWholeWord"), chkWholeWord->isChecked() ? 1 : 0);
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("FindMatchCase"), chkMatchCase->isChecked() ? 1 : 0);
    platform::setMousePointer(platform::MousePointer::Hourglass);
    c::Window_Position_Save(this);
    QDialog::done(result);
}

} // namespace vtx::mainwindow
