#pragma once
// The building blocks of the card tabs (Contacts and Radio, School Info): a frame under its title label,
// a caption-and-value row that greys as one, the small one-purpose toolbars with the main window's
// toolbar pictures, and hyperlink labels.

#include "frames/WebLinkToolbar.h"

#include <QString>

class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

namespace vtx::frames {
class ListFrame;
} // namespace vtx::frames

namespace vtx::teamproperties {

// A caption ("Voice:") with its value; disabled greys both.
struct ValueRow {
    QLabel *caption = nullptr;
    QLabel *value = nullptr;
    void show(const QString &text, bool available = true);
};

// A framed card: the title label above and the frame's own grid below it, both put into `grid`
// at (row, column).
struct Card {
    QLabel *title = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *body = nullptr;
};
Card addCard(QGridLayout *grid, int row, int column, const QString &frameName, const QString &titleName,
             const QString &title, int rowSpan = 1, int columnSpan = 1);
ValueRow addValueRow(QGridLayout *body, int row, const QString &caption, const QString &valueName);
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text = QString());
// A label whose text wraps at the card's width.
QLabel *addWrappedLabel(QWidget *parent, const QString &name);

// A toolbar of the main window's toolbar pictures; `name` like "tbrDial3".
platform::ToolBar *newSmallToolbar(QWidget *parent, const QString &name);
platform::ToolButton addPictureButton(platform::ToolBar *toolbar, const QString &key, int image,
                                      const QString &toolTip);
// The window's web-link toolbar tbrURL(index) made for a pane; `teamId` for the ticket kind.
frames::WebLinkToolbar *newWebLinkToolbar(frames::ListFrame *window, QWidget *parent, int index, bool dropDown,
                                          const QString &toolTip,
                                          frames::WebLinkToolbar::Kind kind = frames::WebLinkToolbar::Kind::Address,
                                          int teamId = 0);
// A button of the toolbar opening its own tag, disabled (no tag) when the address is not a web page.
void setWebTag(platform::ToolButton button, const QString &address);
// A web address from the datafile, kept only when it is a plain http or https page, or when it names
// another scheme (the click refuses it by name).
QString webAddressOrEmpty(const QString &address);

// A hyperlink label in the link colour, the hover colour and the hand pointer under the mouse.
void makeLinkLabel(QLabel *label);
// A link label's text colour while it is enabled; disabled, it greys as any label, since it is no link.
void setLinkColour(QLabel *label, qint32 colour);

} // namespace vtx::teamproperties
