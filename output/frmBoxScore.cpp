/*
 * Builds a read-only text window with a footer toolbar, loads rich or plain text into it and saves
 * its size and place on closing. The constructor only lays out the controls; Form_Load then reads
 * the viewer globals and adds the toolbar buttons. Load the form before setting the text, because
 * both text setters look at m_DocKind to decide whether the user's font is laid over the text.
 * Kinds 1 and 2 share one stored type size, which the grow and shrink buttons change and done()
 * writes back.
 */
#include "output/frmBoxScore.h"

#include "core/ImageLists.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "output/Clipboard.h"
#include "output/Export.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#if __has_include("output/PrintJob.h")
#include "output/PrintJob.h"
#include "platform/ui/HandlerGuard.h"
// Both the print buttons and the branch that answers them depend on this, so a build without the
// print header shows neither.
#define VTX_HAVE_PRINT_JOB 1
#endif

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vtx::output {

using namespace vtx::core;

namespace {

constexpr int kSoundButtonPush = 9;
constexpr int kSoundWindowOpen = 10;
constexpr int kSoundWindowClose = 11;

} // namespace

frmBoxScore::frmBoxScore(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("frmBoxScore"));
    // Closing only hides the window; the object lives until its owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(platform::twipsToPixelsX(13080), platform::twipsToPixelsY(8595));
    setMinimumSize(platform::twipsToPixelsX(2600), platform::twipsToPixelsY(2600));

    rtfBoxScore = new QTextEdit(this);
    rtfBoxScore->setObjectName(QStringLiteral("rtfBoxScore"));
    rtfBoxScore->setReadOnly(true);
    // setReadOnly replaces the interaction flags, so this line has to follow it for selection by
    // keyboard to work.
    rtfBoxScore->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    picFooter = new QWidget(this);
    picFooter->setObjectName(QStringLiteral("picFooter"));
    picFooter->setFixedHeight(platform::twipsToPixelsY(350) + 8);
    lblFootnote = new QLabel(picFooter);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    QFont small = lblFootnote->font();
    small.setPointSizeF(6.75);
    lblFootnote->setFont(small);
    tbrCopy = new platform::ToolBar(picFooter);
    tbrCopy->setObjectName(QStringLiteral("tbrCopy"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), picFooter);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral("Close Window"));
    // Push buttons in a QDialog are auto-default, so Return could otherwise close the window.
    cmdClose->setAutoDefault(false);

    auto *footer = new QHBoxLayout(picFooter);
    footer->setContentsMargins(4, 0, 4, 0);
    footer->addWidget(lblFootnote, 1);
    footer->addWidget(tbrCopy);
    footer->addSpacing(platform::twipsToPixelsX(240));
    footer->addWidget(cmdClose);

    barStatus = new QStatusBar(this);
    barStatus->setObjectName(QStringLiteral("barStatus"));
    barStatus->setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(rtfBoxScore, 1);
    layout->addWidget(picFooter);
    layout->addWidget(barStatus);

    // Escape presses the Cancel button, as QDialog does.
    platform::connectHandler(cmdClose, &QPushButton::clicked, this, [this] {
        Play_Sound(kSoundButtonPush);
        // reject() ends in done(), so the button, Escape and the title bar's close box all go
        // through the same saving.
        reject();
    });
    connect(tbrCopy, &platform::ToolBar::buttonClick, this,
            [this](const platform::ToolButton &button) { tbrCopy_ButtonClick(button); });
}

frmBoxScore::~frmBoxScore() = default;

// Call it once for each window: a second call would add every toolbar button again.
void frmBoxScore::Form_Load()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    Stop_Popup_Timer();
    Window_Size_Restore(this);
    setWindowIcon(Load_Res_Icon(g_ViewerIconID));
    Read_System_Metrics();

    tbrCopy->setImageList(&mainImageLists().imlRTFToolbarIcons);
    platform::ToolButtons buttons = tbrCopy->buttons();
    // The key is what tbrCopy_ButtonClick compares, so a button renamed here must be renamed there
    // too.
    auto add = [&](const char *key, int image, const char *tip) {
        buttons.add(QLatin1String(key), QString(), platform::ButtonStyle::Default, image)
            .setToolTipText(QLatin1String(tip));
    };
    add("export", 21, "Export");
    add("copy", 4, "Copy");
    buttons.add(QString(), QString(), platform::ButtonStyle::Separator);
#ifdef VTX_HAVE_PRINT_JOB
    add("print", 2, "Print");
    add("printpreview", 22, "Print Preview");
    buttons.add(QString(), QString(), platform::ButtonStyle::Separator);
#endif
    add("growfont", 12, "Grow Font");
    add("shrinkfont", 13, "Shrink Font");

    // Kept as a copy because done() sets the global back to 0 and other methods go by the kind
    // this window was opened with.
    m_DocKind = g_ViewerDocKind;
    const bool sized = m_DocKind == 1 || m_DocKind == 2;
    if (sized) {
        // A stored value that is no number reads as 0 and becomes 8. A size shrunk to 6 and saved
        // also comes back as 8.
        m_FontSize = std::max(8, Read_Setting(QStringLiteral("Options"), QStringLiteral("RTFFontSize")).toInt());
        applyFont();
    }
    buttons.item(QStringLiteral("growfont")).setEnabled(sized);
    buttons.item(QStringLiteral("shrinkfont")).setEnabled(sized);

    Window_Position_Restore(this);
    m_Ready = 1;
    platform::setMousePointer(platform::MousePointer::Default);
    Play_Sound(kSoundWindowOpen);
}

// Sets the default font for text without a format of its own, then lays the same font over
// everything already in the document. Kind 1 gets the proportional face.
void frmBoxScore::applyFont()
{
    QFont font(m_DocKind == 1 ? QStringLiteral("Arial") : QStringLiteral("Courier New"));
    if (m_DocKind == 2)
        font.setStyleHint(QFont::Monospace); // the columns of a box score line up only in a fixed font
    font.setPointSize(m_FontSize);
    rtfBoxScore->document()->setDefaultFont(font);
    // Text already in the box follows the new size too.
    QTextCursor all(rtfBoxScore->document());
    all.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFont(font);
    // Merging replaces the font properties but leaves others, such as the text colour, as they
    // were.
    all.mergeCharFormat(f);
}

// A string the RTF reader refuses is shown as it stands, as plain text.
void frmBoxScore::setDocumentRTF(const QString &rtf)
{
    const QByteArray bytes = platform::rtf::toBytes(rtf);
    if (!platform::rtf::readRtf(bytes, rtfBoxScore->document()))
        rtfBoxScore->setPlainText(rtf);
    // A box score stored as rich text carries sizes of its own: it is shown at the user's size all the same.
    if (m_DocKind == 1 || m_DocKind == 2)
        applyFont();
    rtfBoxScore->moveCursor(QTextCursor::Start);
}

// The font goes on after the text, since applyFont formats only what is in the document when it
// runs.
void frmBoxScore::setDocumentText(const QString &text)
{
    rtfBoxScore->setPlainText(text);
    if (m_DocKind == 1 || m_DocKind == 2)
        applyFont();
    rtfBoxScore->moveCursor(QTextCursor::Start);
}

void frmBoxScore::setFootnote(const QString &text)
{
    lblFootnote->setText(text);
}

void frmBoxScore::tbrCopy_ButtonClick(const platform::ToolButton &button)
{
    Play_Sound(kSoundButtonPush);
    const QString key = button.key();
    if (key == QLatin1String("export")) {
        Export_RTF(rtfBoxScore, QStringLiteral("Export"), windowTitle());
    } else if (key == QLatin1String("copy")) {
        // Passes on the whole document, whatever is selected, once as RTF and once as plain text.
        Copy_RTF_To_Clipboard(QString::fromLatin1(platform::rtf::writeRtf(*rtfBoxScore->document())),
                              rtfBoxScore->toPlainText());
#ifdef VTX_HAVE_PRINT_JOB
    } else if (key == QLatin1String("print") || key == QLatin1String("printpreview")) {
        // The caption is the whole title: no date line.
        Print_Object(rtfBoxScore, windowTitle(), key == QLatin1String("print") ? 0 : -1, 1, 1, 0, -1);
#endif
    } else if (key == QLatin1String("growfont")) {
        // Steps of two keep an even size even: from 8 the last step is 126 to 128, from 9 it is
        // 127 to 129.
        if (m_FontSize <= 127) {
            m_FontSize += 2;
            applyFont();
        }
    } else if (key == QLatin1String("shrinkfont")) {
        // The last step down is 6 to 4 or 5 to 3, so the size stays above zero, as setPointSize
        // requires.
        if (m_FontSize >= 5) {
            m_FontSize -= 2;
            applyFont();
        }
    }
}

// m_closed lets the saving run once, even if done() is called again; the base class is still told
// each time.
void frmBoxScore::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        hide();
        platform::setMousePointer(platform::MousePointer::Hourglass);
        // For other kinds m_FontSize still holds its initial 9, which would overwrite the size the
        // user chose for lyrics and box scores.
        if (m_DocKind == 1 || m_DocKind == 2)
            Write_Setting(QStringLiteral("Options"), QStringLiteral("RTFFontSize"), QString::number(m_FontSize));
        g_ViewerDocKind = 0;
        Window_Size_Save(this);
        Window_Position_Save(this);
        Play_Sound(kSoundWindowClose);
        platform::setMousePointer(platform::MousePointer::Default);
    }
    QDialog::done(result);
}

} // namespace vtx::output
