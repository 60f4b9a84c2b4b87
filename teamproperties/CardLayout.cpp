#include "teamproperties/CardLayout.h"

#include "core/Controls.h"
#include "core/ImageLists.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "frames/ListFrame.h"
#include "frames/WebLinkToolbar.h"
#include "output/SafeLinks.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace vtx::teamproperties {

namespace c = core;

void ValueRow::show(const QString &text, bool available)
{
    platform::setLineText(value, text);
    caption->setEnabled(available);
    value->setEnabled(available);
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text)
{
    // Datafile texts show as stored, ampersands and angle brackets included; a text of any length keeps
    // its card's width, cut short with its whole text in the tool tip.
    auto *label = new platform::PlainLabel(text, parent);
    label->setObjectName(name);
    return label;
}

Card addCard(QGridLayout *grid, int row, int column, const QString &frameName, const QString &titleName,
             const QString &title, int rowSpan, int columnSpan)
{
    QWidget *parent = grid->parentWidget();
    auto *box = new QWidget(parent);
    // The tab's columns share the window's width; a long datafile text never widens the window.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *outer = new QGridLayout(box);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(1);
    Card card;
    card.title = addLabel(box, titleName, title);
    QFont bold = card.title->font();
    bold.setBold(true);
    card.title->setFont(bold);
    card.frame = new QFrame(box);
    card.frame->setObjectName(frameName);
    card.frame->setFrameShape(QFrame::StyledPanel);
    card.body = new QGridLayout(card.frame);
    card.body->setContentsMargins(4, 3, 4, 3);
    // A caption and its value stand a blank apart at any text size.
    card.body->setHorizontalSpacing(platform::twipsToPixelsX(60));
    card.body->setVerticalSpacing(1);
    outer->addWidget(card.title, 0, 0);
    outer->addWidget(card.frame, 1, 0);
    outer->setRowStretch(1, 1);
    grid->addWidget(box, row, column, rowSpan, columnSpan);
    return card;
}

QLabel *addWrappedLabel(QWidget *parent, const QString &name)
{
    // A word longer than the card is wide is cut short too, its whole text in the tool tip.
    auto *label = new platform::WrappedLabel(parent);
    label->setObjectName(name);
    return label;
}

ValueRow addValueRow(QGridLayout *body, int row, const QString &caption, const QString &valueName)
{
    QWidget *parent = body->parentWidget();
    ValueRow r{addLabel(parent, valueName + QStringLiteral("Lbl"), caption), addLabel(parent, valueName)};
    body->addWidget(r.caption, row, 0);
    body->addWidget(r.value, row, 1);
    return r;
}

platform::ToolBar *newSmallToolbar(QWidget *parent, const QString &name)
{
    auto *bar = new platform::ToolBar(parent);
    bar->setObjectName(name);
    c::Set_ImageList(bar, &c::mainImageLists().imlToolbarIcons, 0);
    // A card's buttons stand in a tight column: no toolbar margin around each button.
    bar->layout()->setContentsMargins(0, 0, 0, 0);
    bar->keepButtonHeight();
    return bar;
}

platform::ToolButton addPictureButton(platform::ToolBar *toolbar, const QString &key, int image, const QString &toolTip)
{
    platform::ToolButton b = toolbar->buttons().add(key, QString(), platform::ButtonStyle::Default, image);
    b.setToolTipText(toolTip);
    return b;
}

frames::WebLinkToolbar *newWebLinkToolbar(frames::ListFrame *window, QWidget *parent, int index, bool dropDown,
                                          const QString &toolTip, frames::WebLinkToolbar::Kind kind, int teamId)
{
    auto *bar = new frames::WebLinkToolbar(kind, parent);
    bar->setObjectName(QStringLiteral("tbrURL%1").arg(index));
    if (teamId != 0)
        bar->setTeamId(teamId);
    bar->addLinkButton(dropDown, toolTip);
    if (window->tbrURL.size() <= index)
        window->tbrURL.resize(index + 1);
    window->tbrURL[index] = bar;
    return bar;
}

QString webAddressOrEmpty(const QString &address)
{
    // A link of another scheme is kept too: its click says why it is not opened.
    return output::isWebAddress(address) || output::isForeignLink(address) ? address : QString();
}

void setWebTag(platform::ToolButton button, const QString &address)
{
    const QString web = webAddressOrEmpty(address);
    button.setTag(web);
    button.setEnabled(!web.isEmpty());
}

namespace {

class LinkHover : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = static_cast<QLabel *>(watched);
        if (event->type() == QEvent::Enter)
            paint(label, c::g_LinkHoverColor);
        else if (event->type() == QEvent::Leave)
            paint(label, c::g_LinkColor);
        return false;
    }

public:
    static void paint(QLabel *label, qint32 colour) { setLinkColour(label, colour); }
};

} // namespace

void setLinkColour(QLabel *label, qint32 colour)
{
    QPalette p = label->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::WindowText, platform::colorFromValue(colour));
    label->setPalette(p);
}

void makeLinkLabel(QLabel *label)
{
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->setCursor(c::resourceCursor(101));
    LinkHover::paint(label, c::g_LinkColor);
    label->installEventFilter(new LinkHover(label));
}

} // namespace vtx::teamproperties
