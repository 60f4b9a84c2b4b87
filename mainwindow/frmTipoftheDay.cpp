/*
 * Shows one tip at a time from the weekly datafile, in a panel coloured like a tool tip, and
 * remembers between visits which tip comes next. The constructor builds the widgets, reads the
 * stored index and calls Show_Tip(), which the Next Tip button calls again. Show_Tip() fetches the
 * record for m_TipIndex, fills the labels and moves the index on. Every way of closing that goes
 * through done() writes the checkbox state, the index and the window position back to the
 * settings, where the next constructor picks them up.
 */
#include "mainwindow/frmTipoftheDay.h"

#include "platform/ui/WrappedLabel.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Startup.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace vtx::mainwindow {

namespace c = vtx::core;

frmTipoftheDay::frmTipoftheDay(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTipoftheDay"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    // The hourglass stays up while the tip is read and the window is placed; it goes back to the
    // default pointer at the end of this constructor.
    platform::setMousePointer(platform::MousePointer::Hourglass);

    auto *picTip = new QWidget(this);
    picTip->setObjectName(QStringLiteral("picTip"));
    picTip->setAutoFillBackground(true);
    QPalette tipColours = picTip->palette();
    tipColours.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
    tipColours.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipText));
    picTip->setPalette(tipColours);
    picTipIcon = new QLabel(picTip);
    picTipIcon->setObjectName(QStringLiteral("picTipIcon"));
    picTipIcon->setPixmap(c::mainImageLists().imlMisc32.picture(3));
    for (int i = 0; i < 3; ++i) {
        // A tip from the datafile wraps in the tip's room, cut short with its whole in the tool tip.
        lblTipText[i] = i == 0 ? new QLabel(picTip) : new platform::WrappedLabel(picTip);
        lblTipText[i]->setObjectName(QStringLiteral("lblTipText_%1").arg(i));
        lblTipText[i]->setWordWrap(true);
        // Plain text keeps Qt from reading angle brackets in a datafile tip as markup.
        lblTipText[i]->setTextFormat(Qt::PlainText);
    }
    lblTipText[0]->setText(QStringLiteral("Did you know..."));
    QFont bold = lblTipText[0]->font();
    bold.setBold(true);
    lblTipText[0]->setFont(bold);
    lblWelcome = new QLabel(this);
    lblWelcome->setObjectName(QStringLiteral("lblWelcome"));
    lblWelcome->setFont(QFont(QStringLiteral("Times New Roman"), 14, QFont::Bold));
    // A hidden widget takes no room in a Qt layout, so the tip panel starts at the top although
    // this label is added first.
    lblWelcome->hide();

    chkShowTips = new QCheckBox(this);
    chkShowTips->setObjectName(QStringLiteral("chkShowTips"));
    // Only the exact text "1" ticks the box; a missing or different value leaves it clear.
    chkShowTips->setChecked(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("TipoftheDay")) ==
                            QLatin1String("1"));
    chkShowTips->setText(QLatin1String("&Show Tip of the Day next time you start ") + c::programTitle());
    platform::connectHandler(chkShowTips, &QCheckBox::clicked, this, [this] {
        // m_Loaded turns true at the end of the constructor, so the click sound waits until the
        // window is complete.
        if (m_Loaded)
            c::Play_Sound(6);
    });
    // Routes the checkbox's events through eventFilter(), which picks its tool tip.
    chkShowTips->installEventFilter(this);

    cmdButton[0] =
        new QPushButton(QLatin1String("&New for ") + QString::number(c::g_SettingsYear) + QLatin1String("..."), this);
    cmdButton[0]->setToolTip(QStringLiteral("View List of New Features and Functionality in This Version"));
    cmdButton[4] = new QPushButton(QStringLiteral("Next &Tip"), this);
    cmdButton[5] = new QPushButton(QStringLiteral("&Close"), this);
    // Slots 1 to 3 are never filled and stay null from the header's initialiser, hence the null
    // test.
    for (QPushButton *b : cmdButton)
        if (b) {
            b->setObjectName(QStringLiteral("cmdButton_%1").arg(int(&b - cmdButton.data())));
            b->setToolTip(b->toolTip().replace(QLatin1String("[PRODUCT NAME]"), c::g_ProgramTitle));
        }
    platform::connectHandler(cmdButton[0], &QPushButton::clicked, this, [] {
        c::Play_Sound(9);
        c::Show_Whats_New();
    });
    platform::connectHandler(cmdButton[4], &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        Show_Tip();
    });
    platform::connectHandler(cmdButton[5], &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        // reject() ends in the done() override, so this button saves the settings as well.
        reject();
    });
    cmdButton[4]->setDefault(true);

    auto *tipText = new QVBoxLayout;
    tipText->addWidget(lblTipText[0]);
    tipText->addWidget(lblTipText[1]);
    tipText->addWidget(lblTipText[2], 1);
    auto *tipLayout = new QHBoxLayout(picTip);
    tipLayout->addWidget(picTipIcon, 0, Qt::AlignTop);
    tipLayout->addLayout(tipText, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdButton[0]);
    buttons->addWidget(cmdButton[4]);
    buttons->addStretch();
    buttons->addWidget(cmdButton[5]);
    auto *top = new QHBoxLayout;
    top->addWidget(picTip, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblWelcome);
    layout->addLayout(top, 1);
    layout->addWidget(chkShowTips);
    resize(platform::twipsToPixelsX(7185), platform::twipsToPixelsY(3240));

    // The stored index is the number of the tip last shown, counted from zero for none. A negative
    // value is raised to 0, so the first TipID asked for is never below 1.
    m_TipIndex = qMax(0, c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("TipIndex"))));
    Show_Tip();
    c::Window_Position_Restore(this, false);
    m_Loaded = true;
    platform::setMousePointer(platform::MousePointer::Default);
    c::Play_Sound(10);
}

frmTipoftheDay::~frmTipoftheDay()
{
    c::Play_Sound(11);
    platform::setMousePointer(platform::MousePointer::Default);
}

// Asks for TipID m_TipIndex + 1, at most twice. With 50 tips and an index of 50, TipID 51 finds
// nothing, the index drops to 0 and the second pass fetches TipID 1. An empty result at index 0
// means there are no tips, and the labels keep what they had.
void frmTipoftheDay::Show_Tip()
{
    platform::db::Recordset rs;
    // Past the last tip the tips start again at the first; with no tips at all none is shown.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TIP_OF_THE_DAY"));
            q.setParameter(QStringLiteral("TipID"), m_TipIndex + 1);
            rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        } catch (const platform::db::DbError &) {
            // A database error ends the call quietly: the labels stay as they are and the index
            // does not move on.
            return;
        }
        if (!rs.eof())
            break;
        if (m_TipIndex == 0)
            return;
        m_TipIndex = 0;
    }
    if (rs.eof())
        return;
    // The tip label shows its text as typed: no access keys, so no doubled ampersands.
    QString text = rs.value(QStringLiteral("Tip Text")).toString();
    // Placeholders in the stored text are filled in here; the paragraph mark becomes g_CrLf2
    // followed by eight spaces.
    text.replace(QLatin1String("[FULLVERSIONNAME]"), c::g_ProgramTitle);
    text.replace(QLatin1String("[NEWPARAGRAPHANDINDENT]"), c::g_CrLf2 + QString(8, QLatin1Char(' ')));
    text.replace(QLatin1String("[EMAILADDRESS]"), c::Read_Datafile_Registry(QStringLiteral("TOLVAREMAIL")));
    QFont f = lblTipText[1]->font();
    QPalette p = lblTipText[1]->palette();
    // A tip marked New puts a green bold heading in label 1 and its text in label 2; an ordinary
    // tip goes into label 1 alone. Both branches set colour and weight, because the label still
    // carries the look of the tip before.
    if (rs.value(QStringLiteral("New")).toBool()) {
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        f.setBold(true);
        lblTipText[1]->setText(QLatin1String("New in ") + c::g_ProgramTitle + QLatin1Char('!'));
        lblTipText[2]->setText(text);
    } else {
        p.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipText));
        f.setBold(false);
        lblTipText[1]->setText(text);
        // Without this, the text of an earlier New tip would stay below the ordinary one.
        lblTipText[2]->clear();
    }
    lblTipText[1]->setPalette(p);
    lblTipText[1]->setFont(f);
    // Reached only once a tip has been shown, so the index now points to the next one.
    ++m_TipIndex;
}

bool frmTipoftheDay::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // The text is chosen as the pointer enters, so it fits the box's state at that moment. The
        // event is still passed on to the base class.
        if (watched == chkShowTips && event->type() == QEvent::Enter)
            chkShowTips->setToolTip(chkShowTips->isChecked()
                                        ? QStringLiteral("Uncheck to Stop Loading This Screen at Program Startup")
                                        : QStringLiteral("Check to Load This Screen at Program Startup"));
        return QDialog::eventFilter(watched, event);
    });
}

void frmTipoftheDay::done(int result)
{
    // The reminder appears only when the box is clear and its alert setting is "1"; writing 0
    // afterwards makes it a one-time message.
    if (!chkShowTips->isChecked() &&
        c::Read_Setting(QStringLiteral("Alerts"), QStringLiteral("AccessReminderTipoftheDay")) == QLatin1String("1")) {
        platform::MessageBox::show(QStringLiteral("To view the Tip of the Day screen again simply select Help / Tip "
                                                  "of the Day from the main menu."),
                                   platform::MessageBox::Information);
        c::Write_Setting(QStringLiteral("Alerts"), QStringLiteral("AccessReminderTipoftheDay"), 0);
    }
    platform::setMousePointer(platform::MousePointer::Hourglass);
    hide();
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("TipoftheDay"), chkShowTips->isChecked() ? 1 : 0);
    // Opened with a stored 4, the window shows tip 5; one press of Next Tip shows 6 and 6 is
    // saved, so the next visit begins with tip 7.
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("TipIndex"), m_TipIndex);
    c::Window_Position_Save(this);
    QDialog::done(result);
}

} // namespace vtx::mainwindow
