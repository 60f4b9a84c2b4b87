#include "platform/ui/LabelFit.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace vtx::platform {

void fitLabelHeight(QLabel *label)
{
    if (!label)
        return;
    int needs = 0;
    if (label->wordWrap()) {
        needs = label->heightForWidth(label->width());
    } else {
        // An empty label keeps room for the line its text will take.
        const QString text = label->text().isEmpty() ? QStringLiteral("X") : label->text();
        const int flags = Qt::AlignLeft | Qt::AlignTop | (label->buddy() ? Qt::TextShowMnemonic : 0);
        const QMargins m = label->contentsMargins();
        needs = label->fontMetrics().boundingRect(QRect(), flags, text).height() + m.top() + m.bottom() +
                2 * label->margin();
    }
    if (needs <= label->height())
        return;
    int top = label->y();
    if (const QWidget *parent = label->parentWidget())
        top = std::max(0, std::min(top, parent->height() - needs));
    label->setGeometry(label->x(), top, label->width(), needs);
}

} // namespace vtx::platform
