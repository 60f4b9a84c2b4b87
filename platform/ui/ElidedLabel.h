#pragma once
// A one-line label for a text of any length: shown whole where there is room, else cut short with "..."
// at the width the layout gives it, the whole text, however long, then in its tool tip. Its size hint never asks for
// more than a set width, so a text of thousands of characters leaves the window inside the screen.

#include <QLabel>

namespace vtx::platform {

class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_full; }
    // The label's own tool tip, shown below the whole text when the text is cut short.
    void setOwnToolTip(const QString &tip);
    // The widest the label asks to be, in average characters of its font.
    void setWidestCharacters(int characters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();
    int fullWidth() const;
    int lineHeight() const;

    QString m_full;
    QString m_ownTip;
    int m_widestCharacters = 60;
    mutable int m_fullWidth = -1; // measured once per text and font
};

} // namespace vtx::platform
