#pragma once
// The link label under the pro lists: "All pro teams adjusted to reflect current NFL® franchises", in
// the link colour with the hand pointer; a click shows the former names of today's franchises.

#include <QLabel>

namespace vtx::history {

class FranchiseLink : public QLabel {
    Q_OBJECT
public:
    explicit FranchiseLink(QWidget *parent);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setColour(qint32 value);
};

} // namespace vtx::history
