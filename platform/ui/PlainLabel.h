#pragma once
// A plain-text label that measures its text once per text and font. QLabel shapes its whole text three
// times for its size hints alone and again for every width a layout tries on a wrapped one, so a sheet of
// many labels pays for each text several times before it is drawn. This one gives the sizes QLabel gives
// (same alignment, wrap, indent, margins and mnemonic rules) from measures it keeps until the text or the
// font changes, and draws as QLabel draws.
//
// A line of more than 100 characters (a name from a datafile may run to thousands of characters) asks
// for no more than about thirty characters' width and lets a layout give it as little as one letter: where it is given
// less than it needs, each of its lines is drawn cut short with "..." and its tool tip shows the whole text.

#include <QLabel>

#include <vector>

namespace vtx::platform {

class PlainLabel : public QLabel {
public:
    explicit PlainLabel(QWidget *parent = nullptr);
    explicit PlainLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // Whether the text is drawn cut short, its whole in the tool tip.
    bool isElided() const;
    // The text as the label shows it: for a buddy's label, its ampersands once and without the access-key mark.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    // A one-line text that may be cut short.
    bool isLong() const;
    // The size the label wants at a width; -1 for its preferred size.
    QSize sizeForWidth(int width) const;
    // The text's bounding box in a box `room` pixels wide, measured once per room (once in all for text
    // that does not wrap: its box does not depend on the room).
    QRect textBox(int room, int flags) const;

    struct Measure {
        int room;
        int flags;
        QRect box;
    };
    mutable QString m_Text;
    mutable QFont m_Font;
    mutable std::vector<Measure> m_Measures;
};

} // namespace vtx::platform
