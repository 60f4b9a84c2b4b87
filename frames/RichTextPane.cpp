/*
 * Shows a document in a text box and hands it on to the clipboard, an export file or the printer.
 * Text comes in through setRtf, either directly or from the datafile by key, and falls back to
 * plain words when it cannot be read as RTF. toolbarAction turns the frame's keys into exportTo
 * and print, which use the titles from setTitles unless the caller passes its own. A check box
 * made by addShowSwitch can drive the pane's visibility.
 */
#include "frames/RichTextPane.h"

#include "core/Datafiles.h"
#include "core/SoundEvents.h"
#include "output/Clipboard.h"
#include "output/Export.h"
#include "output/PrintJob.h"
#include "platform/db/DbError.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfTextEdit.h"
#include "platform/ui/HandlerGuard.h"

#include <QCheckBox>
#include <QEvent>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vtx::frames {

namespace {

// The switch's tip says what a click will do, read afresh each time the pointer comes over it.
class SwitchTip : public QObject {
public:
    // The box is the filter's parent as well as its target, so the filter is destroyed with it and
    // m_box does not outlive its object.
    explicit SwitchTip(QCheckBox *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Enter comes before the tip is shown, so the text matches the state at that moment. It
        // also replaces the tip given to addShowSwitch.
        if (watched == m_box && event->type() == QEvent::Enter)
            m_box->setToolTip(m_box->isChecked() ? QStringLiteral("Uncheck to Hide Key")
                                                 : QStringLiteral("Check to Show Key"));
        // False passes the event on, so the box still reacts to the pointer.
        return false;
    }

private:
    QCheckBox *m_box;
};

} // namespace

RichTextPane::RichTextPane(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rtbText = new platform::rtf::RtfTextEdit(this);
    rtbText->setObjectName(QStringLiteral("rtbText"));
    rtbText->setReadOnly(true);
    rtbText->setAcceptRichText(true);
    layout->addWidget(rtbText);
}

bool RichTextPane::isReadOnly() const
{
    return rtbText->isReadOnly();
}

void RichTextPane::setReadOnly(bool readOnly)
{
    rtbText->setReadOnly(readOnly);
}

bool RichTextPane::setRtf(const QByteArray &rtf)
{
    // The reading replaces the whole document with formats of its own.
    const bool read = platform::rtf::isRtf(rtf) && platform::rtf::readRtf(rtf, rtbText->document());
    // Reached both for text that is not RTF and for RTF whose reading failed; clearing also drops
    // anything a failed reading left behind.
    if (!read) {
        // Plain words take none of the last text's formats: the box inserts with the caret's format.
        rtbText->clear();
        rtbText->setCurrentCharFormat(QTextCharFormat());
        rtbText->setPlainText(QString::fromUtf8(rtf)); // text kept as plain words still reads
    }
    // A new document opens at its first line: the caret the reading left at its end would scroll there.
    rtbText->moveCursor(QTextCursor::Start);
    // False does not mean an empty box: the text is then shown as plain words.
    return read;
}

QByteArray RichTextPane::rtf() const
{
    return platform::rtf::writeRtf(*rtbText->document());
}

void RichTextPane::showDatafileDocument(const QString &key)
{
    // Cleared before the read, so a missing key or a failed read does not leave the previous
    // document on show.
    rtbText->clear();
    QString stored;
    try {
        stored = core::Read_Datafile_Registry(key);
    } catch (const platform::db::DbError &) {
        // The error ends here, but a surrounding ReadScope can still hear of it through the
        // engine's failure listener and say it at its end.
        return;
    }
    if (!stored.isEmpty())
        setRtf(platform::rtf::toBytes(stored));
}

void RichTextPane::setTitles(const QString &dialogTitle, const QString &documentTitle, int rawTitle)
{
    // An empty dialog title is replaced at once, while an empty document title is kept and
    // resolved at each use, so it follows later changes of the window's caption.
    m_dialogTitle = dialogTitle.isEmpty() ? QStringLiteral("Export") : dialogTitle;
    m_documentTitle = documentTitle;
    m_rawTitle = rawTitle;
}

QString RichTextPane::documentTitle() const
{
    if (!m_documentTitle.isEmpty())
        return m_documentTitle;
    return window() ? window()->windowTitle() : QString();
}

bool RichTextPane::toolbarAction(const QString &key)
{
    if (key == QLatin1String("export"))
        exportTo(1);
    else if (key == QLatin1String("copy"))
        exportTo(2);
    else if (key == QLatin1String("print"))
        print(0);
    else if (key == QLatin1String("printpreview"))
        print(-1);
    else
        return false;
    return true;
}

void RichTextPane::exportTo(int mode, const QString &title)
{
    // Latin-1 maps each byte to one character, so the RTF bytes keep their values in the string.
    // The title plays no part in a copy.
    if (mode == 2)
        output::Copy_RTF_To_Clipboard(QString::fromLatin1(rtf()), rtbText->toPlainText());
    else
        output::Export_RTF(rtbText, m_dialogTitle, title.isEmpty() ? documentTitle() : title);
}

void RichTextPane::print(int preview, const QString &title, std::optional<int> rawTitle)
{
    // The optional tells "not given" from 0: with m_rawTitle at -1, passing 0 prints with 0,
    // passing nothing prints with -1.
    output::Print_Object(rtbText, title.isEmpty() ? documentTitle() : title, preview, 1, 1, 0,
                         rawTitle.value_or(m_rawTitle));
}

QCheckBox *RichTextPane::addShowSwitch(const QString &caption, const QString &toolTip, QWidget *parent,
                                       std::function<bool()> ready)
{
    auto *box = new QCheckBox(caption, parent);
    box->installEventFilter(new SwitchTip(box));
    box->setToolTip(toolTip);
    // Matches the new box, which starts unchecked; toggled fires only on a change, so it would not
    // hide the pane at the start.
    setVisible(false);
    // Setting the box from code fires toggled too, so `ready` keeps a loading window silent;
    // without a `ready` no sound plays. The pane changes before the signal, so a receiver that
    // lays out its list sees the new state.
    platform::connectHandler(box, &QCheckBox::toggled, this, [this, ready](bool on) {
        if (ready && ready())
            core::Play_Sound(6);
        setVisible(on);
        emit shownChanged(on);
    });
    return box;
}

} // namespace vtx::frames
