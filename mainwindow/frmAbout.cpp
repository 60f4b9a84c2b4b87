/*
 * Builds the About dialog, with contact details read from the datafile, a logo and two links. The
 * constructor makes the widgets, lays them out and then installs eventFilter on them, since plain
 * labels have no click signal. From there the filter drives the link handlers, the hover colours
 * and the double-click that starts or stops the message animation. The toolbar button fills a
 * contact card from the same datafile keys and hands it to the vCard export. Closing ends in done,
 * which stops the timer before the base class finishes.
 */
#include "mainwindow/frmAbout.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/Placement.h"
#include "core/SoundEvents.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "output/OutsidePrograms.h"
#include "output/SafeLinks.h"
#include "output/WebLinks.h"
#include "platform/ui/Colors.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace vtx::mainwindow {

namespace c = vtx::core;

namespace {

const QString kCompany = QStringLiteral("Tolvar Software");
const QString kDuplex = QStringLiteral("Please support duplex printing");

// A failing datafile read is not caught here as it is in datafileValue; the exception leaves the
// caller, and when the window is made by name it reaches the read guard in RegisterWindows.
QString key(const char *name)
{
    return c::Read_Datafile_Registry(QLatin1String(name));
}

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Datafile text is shown as it stands; with Qt's automatic format, text that looks like HTML
    // would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void colourLabel(QLabel *label, qint32 colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, platform::colorFromValue(colour));
    label->setPalette(p);
}

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QLatin1String("About ") + c::programTitle());
    platform::setMousePointer(platform::MousePointer::Hourglass);
    c::Read_Link_Colors();
    c::Show_Progress(30);
    c::Show_Status_Text(QLatin1String("Loading ") + windowTitle() + QLatin1String("..."));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    platform::ImageList iml48, imlLogo;
    // The picture is set only when the strip loads; otherwise the label stays empty and the dialog
    // still opens. The lists can be local because a label keeps its own copy of the pixmap.
    if (c::Load_ImageList_Strip(&iml48, c::Pick_By_Color_Depth(QStringLiteral("4816.dll"), QStringLiteral("4832.dll")), 1))
        picIcon->setPixmap(iml48.picture(1));
    lblTitle = plainLabel(this, QStringLiteral("lblTitle"), c::g_ProgramVersionTitle);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    lblTitle->setFont(titleFont);
    c::Show_Progress(50);
    c::Show_Progress(80);

    QFont addressFont(QStringLiteral("Arial"), 12);
    addressFont.setBold(true);
    for (int i = 0; i < 3; ++i) {
        lblAddress[i] = plainLabel(this, QStringLiteral("lblAddress_%1").arg(i));
        lblAddress[i]->setFont(addressFont);
    }
    lblAddress[0]->setText(key("TOLVARADDRESSLINE1"));
    lblAddress[1]->setText(key("TOLVARADDRESSLINE2"));
    // The comma and spaces are added whether or not the values are there, giving City, State  Zip
    // Country on one line.
    lblAddress[2]->setText(key("TOLVARCITY") + QLatin1String(", ") + key("TOLVARSTATE") + QLatin1String("  ") +
                           key("TOLVARZIPCODE") + QLatin1String("  ") + key("TOLVARCOUNTRY"));
    lblPhone[0] = plainLabel(this, QStringLiteral("lblPhone_0"), QStringLiteral("Phone:"));
    lblPhone[1] = plainLabel(this, QStringLiteral("lblPhone_1"));
    const QString tollFree = key("TOLVARTOLLFREEPHONE");
    // With a toll-free number both are shown, as in 111  or  222; without one the ordinary number
    // stands alone.
    lblPhone[1]->setText(tollFree.isEmpty() ? key("TOLVARPHONE")
                                            : tollFree + QLatin1String("  or  ") + key("TOLVARPHONE"));
    lblFAX[0] = plainLabel(this, QStringLiteral("lblFAX_0"), QStringLiteral("FAX:"));
    lblFAX[1] = plainLabel(this, QStringLiteral("lblFAX_1"), key("TOLVARFAX"));
    lblEMail = plainLabel(this, QStringLiteral("lblEMail"), key("FEEDBACKEMAIL"));
    lblEMail->setToolTip(QStringLiteral("Send Us Feedback via E-Mail"));
    lblURL = plainLabel(this, QStringLiteral("lblURL"), key("TOLVARURL"));
    lblURL->setToolTip(QStringLiteral("Visit Our Internet Website"));
    colourLabel(lblURL, c::g_LinkColor);
    colourLabel(lblEMail, c::g_LinkColor);

    tbrVCard = new platform::ToolBar(this);
    tbrVCard->setObjectName(QStringLiteral("tbrVCard"));
    c::Set_ImageList(tbrVCard, &c::mainImageLists().imlToolbarIcons, 0);
    platform::ToolButton vcard = tbrVCard->buttons().add(QStringLiteral("vcard"), QString(),
                                                          platform::ButtonStyle::Default, 54);
    vcard.setToolTipText(QStringLiteral("Export and Open as vCard"));
    connect(tbrVCard, &platform::ToolBar::buttonClick, this, [this](platform::ToolButton b) {
        if (b.key() == QLatin1String("vcard"))
            tbrVCard_Click();
    });
    c::Show_Progress(90);

    picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setToolTip(kCompany);
    // A label normally lets its parent's background through; without the automatic fill the white
    // set below would not show.
    picLogo->setAutoFillBackground(true);
    QPalette white = picLogo->palette();
    white.setColor(QPalette::Window, Qt::white);
    picLogo->setPalette(white);
    if (c::Load_ImageList_Strip(&imlLogo, c::Pick_By_Color_Depth(QStringLiteral("about16.dll"), QStringLiteral("about32.dll")), 1))
        picLogo->setPixmap(imlLogo.picture(1));
    lblMessage = plainLabel(this, QStringLiteral("lblMessage"), kDuplex);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setToolTip(QStringLiteral("Save Trees (and Your Budget) by Using 1/2 as Much Paper"));
    lblMessage->setAutoFillBackground(true);
    QPalette blackWhite = lblMessage->palette();
    blackWhite.setColor(QPalette::Window, Qt::black);
    blackWhite.setColor(QPalette::WindowText, Qt::white);
    lblMessage->setPalette(blackWhite);
    lblMessage->setFont(addressFont);
    // Set up but not started; lblMessage_DblClick turns it on, and the text then changes four
    // times a second.
    timAnimation = new QTimer(this);
    timAnimation->setInterval(250);
    platform::connectHandler(timAnimation, &QTimer::timeout, this, &frmAbout::timAnimation_Timer);

    cmdButton[0] = new QPushButton(QStringLiteral("&Close"), this);
    cmdButton[1] = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdButton[1]->setToolTip(QStringLiteral("Show System Information"));
    cmdButton[0]->setDefault(true);
    platform::connectHandler(cmdButton[0], &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        // reject leads to done, the same path as the Escape key, so the clean-up there covers
        // both.
        reject();
    });
    platform::connectHandler(cmdButton[1], &QPushButton::clicked, this, [] {
        c::Play_Sound(9);
        output::Run_System_Info();
    });

    // row moves on only after the second cell of a pair is placed, so the phone label and number
    // share row 3 and the fax pair row 4, below address rows 0 to 2.
    auto *grid = new QGridLayout;
    int row = 0;
    for (QLabel *l : lblAddress)
        grid->addWidget(l, row++, 0, 1, 2);
    grid->addWidget(lblPhone[0], row, 0);
    grid->addWidget(lblPhone[1], row++, 1);
    grid->addWidget(lblFAX[0], row, 0);
    grid->addWidget(lblFAX[1], row++, 1);
    grid->addWidget(lblEMail, row++, 0, 1, 2);
    grid->addWidget(lblURL, row++, 0, 1, 2);
    grid->addWidget(tbrVCard, row++, 0, 1, 2);
    auto *top = new QHBoxLayout;
    top->addWidget(picIcon);
    top->addWidget(lblTitle, 1);
    auto *logo = new QVBoxLayout;
    logo->addWidget(picLogo);
    logo->addWidget(lblMessage);
    auto *middle = new QHBoxLayout;
    middle->addLayout(grid, 1);
    middle->addLayout(logo);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdButton[1]);
    buttons->addWidget(cmdButton[0]);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // Mouse tracking makes Qt report moves with no button held. The filter goes on after the
    // widgets exist, because eventFilter compares against these members.
    for (QWidget *w : {static_cast<QWidget *>(lblURL), static_cast<QWidget *>(lblEMail),
                       static_cast<QWidget *>(lblMessage), static_cast<QWidget *>(picLogo),
                       static_cast<QWidget *>(this)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (QLabel *l : lblAddress)
        l->installEventFilter(this);

    // Twips are 1/1440 inch: at 96 DPI 15 of them make a pixel, so this is 433 x 396.
    resize(platform::twipsToPixelsX(6495), platform::twipsToPixelsY(5940));
    c::Center_In_Work_Area(this);
    // In the middle of the work area again as it is shown, on the frame it gets.
    c::placeAgainWhenShown(this, true);
    c::Apply_Display_Font(this, 1);
    if (c::g_UseSoundEffects == 1)
        c::Play_Sound(0);
    c::Show_Progress(100);
    platform::setMousePointer(platform::MousePointer::Default);
}

frmAbout::~frmAbout() = default;

void frmAbout::lblURL_Click()
{
    // The link is built from the text the label shows, so both come from one datafile read.
    output::Launch_Browser(output::joinLink(QStringLiteral("http://"), lblURL->text()));
}

void frmAbout::lblEMail_Click()
{
    output::Launch_Browser(output::mailtoAddress(key("FEEDBACKEMAIL"), c::g_ProgramTitle + QLatin1String(" Feedback")));
}

void frmAbout::tbrVCard_Click()
{
    c::Play_Sound(9);
    // Starts from a blank card, so no field from an earlier click remains in the member.
    m_card = output::ContactCard();
    // The card names no person, so the company name fills the name field as well as Organization.
    m_card.LastName = kCompany;
    m_card.Organization = kCompany;
    m_card.Street1 = key("TOLVARADDRESSLINE1");
    m_card.Street2 = key("TOLVARADDRESSLINE2");
    m_card.City = key("TOLVARCITY");
    m_card.State = key("TOLVARSTATE");
    m_card.PostalCode = key("TOLVARZIPCODE");
    m_card.WorkPhone = key("TOLVARPHONE");
    m_card.Fax = key("TOLVARFAX");
    m_card.URL = QLatin1String("http://") + key("TOLVARURL");
    m_card.Note = key("TOLVARDESCRIPTION");
    output::Export_VCard(kCompany, m_card, -1);
}

void frmAbout::lblMessage_DblClick()
{
    // The running timer is itself the on/off state. Stopping puts back the one-line text, so the
    // message does not stay on whichever half of the animation was showing.
    if (timAnimation->isActive()) {
        timAnimation->stop();
        lblMessage->setText(kDuplex);
    } else {
        timAnimation->start();
    }
}

void frmAbout::timAnimation_Timer()
{
    // The first letters on show decide the next text, so no counter is kept. The one-line text
    // begins with Ple, so the first tick puts duplex printing on top and the next swaps the lines
    // back.
    lblMessage->setText(lblMessage->text().startsWith(QLatin1String("Ple"))
                            ? QStringLiteral("duplex printing\nPlease support")
                            : QStringLiteral("Please support\nduplex printing"));
}

void frmAbout::setLinkHover(QLabel *hovered)
{
    // Both links are repainted each time, so going from one straight to the other cannot leave the
    // first highlighted; null gives both their normal colour.
    colourLabel(lblURL, hovered == lblURL ? c::g_LinkHoverColor : c::g_LinkColor);
    colourLabel(lblEMail, hovered == lblEMail ? c::g_LinkHoverColor : c::g_LinkColor);
    c::Set_Hand_Cursor(this, hovered ? 1 : 0);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            // Anything watched other than the two links passes null, which is why the dialog and
            // its other labels are watched too.
            if (watched == lblURL || watched == lblEMail)
                setLinkHover(static_cast<QLabel *>(watched));
            else
                setLinkHover(nullptr);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == lblURL)
                lblURL_Click();
            else if (watched == lblEMail)
                lblEMail_Click();
        } else if (event->type() == QEvent::MouseButtonDblClick && watched == lblMessage) {
            lblMessage_DblClick();
        }
        // Events are looked at, not consumed; the base class decides what is returned, so normal
        // handling goes on.
        return QDialog::eventFilter(watched, event);
    });
}

void frmAbout::done(int result)
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    hide();
    timAnimation->stop();
    picLogo->clear();
    c::Play_Sound(11);
    platform::setMousePointer(platform::MousePointer::Default);
    // Comes last because the base class emits finished and ends exec, after which the caller may
    // delete the dialog.
    QDialog::done(result);
}

} // namespace vtx::mainwindow
