#pragma once
// A combo box that measures its items once a run. Qt sizes a combo by shaping every item's text, once for
// its size, once more for its minimum size, which comes out the same, and again at its first show; a window
// that fills a long combo with the same items at every opening paid for all of them three times each
// time. This one gives the sizes QComboBox gives: the minimum size is the size, and the size a combo takes
// at its first show is kept for the run, for every combo of the same items, font and style.

#include <QComboBox>

namespace vtx::platform {

class MeasuredCombo : public QComboBox {
public:
    explicit MeasuredCombo(QWidget *parent = nullptr) : QComboBox(parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the size depends on: the items' texts and whether each has an icon, the font, style, icon size,
    // frame, editing and the size rules.
    QString sizeKey() const;
    // The size of the first show, which the combo keeps however its items change later.
    QSize m_firstShown;
};

} // namespace vtx::platform
