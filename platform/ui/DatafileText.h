#pragma once
// The one way a text from a datafile reaches a label, menu entry, caption or title. A datafile text is shown as
// typed: never read as markup nor as access-key marks ("Texas A&M" keeps its "&"); where its room is one line,
// its line breaks and tabs read as blanks; it is cut short with "..." at its room and shows whole in a plain
// tool tip that wraps (a menu entry's in its status text). Every tool tip of the program is plain text
// (ReadableToolTip), so a tip is given the datafile text as it is.

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QAction;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace vtx::platform {

// The text on one line: line breaks, tabs and the other control characters as blanks.
QString oneLine(const QString &text);

// The text as a control that reads "&" as an access-key mark (a button, menu entry, tab or frame caption)
// shows it as typed.
QString ampersandsAsTyped(const QString &text);

// The one-line text cut to at most `characters` characters, its last one "..." where it is cut.
QString cutToCharacters(const QString &text, int characters);

// The most characters a menu entry from a datafile shows: a readable width.
constexpr int kMenuEntryCharacters = 50;

// A label of the family (ElidedLabel, PlainLabel) given a text for its one line: shown as plain text on one
// line, cut short with "..." at the label's width and whole in its tool tip. A WrappedLabel, whose room is
// lines, is given the text as plain text as it is.
void setLineText(QLabel *label, const QString &text);

// A tree or a plain list whose items are datafile texts (a ListView draws its own cells so): each item on one
// line, cut short with "..." at its room and whole in the tool tip at the item, above the item's own tip.
void showItemsOnOneLine(QAbstractItemView *view);

// A read-only box of lines that does not scroll, its tab stops kept (a caption, a tab and a datafile text): each
// line on one line, cut short with "..." at the box's width, and every line whole in the box's tool tip when
// one is cut.
void setBoxLines(QPlainTextEdit *box, const QStringList &lines);

// Which letter of a menu entry's datafile text is its access key: none (a name: every "&" as typed), the
// first, or the one the text marks itself (a caption made for a menu, "&Official Site": its first mark is
// the key, any other "&" as typed).
enum class AccessKey { None, FirstLetter, AsMarked };

// A menu entry given a datafile text: one line, at most kMenuEntryCharacters characters, and whole in the
// entry's status text when cut short.
void setMenuEntryText(QAction *entry, const QString &text, AccessKey key = AccessKey::None);

// A window's title holding a datafile text: one line, as a title bar shows it.
void setWindowTitleText(QWidget *window, const QString &title);

} // namespace vtx::platform
