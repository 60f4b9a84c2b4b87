#include "platform/ui/MeasuredCombo.h"

#include <QEvent>
#include <QHash>
#include <QStyle>

namespace vtx::platform {

namespace {

// The sizes combos took at their first show, by what they depend on.
QHash<QString, QSize> &firstShownSizes()
{
    static QHash<QString, QSize> sizes;
    return sizes;
}

} // namespace

QString MeasuredCombo::sizeKey() const
{
    QString key = font().key() + QLatin1Char('\t') + style()->objectName() +
                  QString::asprintf("\t%p\t%d\t%d\t%d\t%d\t%d\t%d\t", static_cast<const void *>(style()),
                                    iconSize().width(), iconSize().height(), int(hasFrame()), int(isEditable()),
                                    int(sizeAdjustPolicy()), minimumContentsLength()) +
                  placeholderText();
    for (int i = 0; i < count(); ++i) {
        key += itemIcon(i).isNull() ? QLatin1String("\n") : QLatin1String("\n*");
        key += itemText(i);
    }
    return key;
}

QSize MeasuredCombo::sizeHint() const
{
    if (sizeAdjustPolicy() != AdjustToContentsOnFirstShow)
        return QComboBox::sizeHint();
    if (m_firstShown.isValid())
        return m_firstShown;
    // Before the first show: the size these items took in another combo, if one has shown them.
    const auto found = firstShownSizes().constFind(sizeKey());
    return found != firstShownSizes().constEnd() ? *found : QComboBox::sizeHint();
}

QSize MeasuredCombo::minimumSizeHint() const
{
    // Without a minimum length Qt measures the items for the minimum size as it does for the size.
    if (minimumContentsLength() == 0 && sizeAdjustPolicy() != AdjustToMinimumContentsLengthWithIcon)
        return sizeHint();
    return QComboBox::minimumSizeHint();
}

void MeasuredCombo::showEvent(QShowEvent *event)
{
    if (m_firstShown.isValid() || sizeAdjustPolicy() != AdjustToContentsOnFirstShow) {
        QComboBox::showEvent(event);
        return;
    }
    const QString key = sizeKey();
    const auto found = firstShownSizes().constFind(key);
    if (found != firstShownSizes().constEnd())
        m_firstShown = *found;
    // QComboBox measures its items afresh at its first show; that size is the one it keeps.
    QComboBox::showEvent(event);
    if (!m_firstShown.isValid()) {
        m_firstShown = QComboBox::sizeHint();
        firstShownSizes().insert(key, m_firstShown);
    }
}

void MeasuredCombo::changeEvent(QEvent *event)
{
    // A new font or style sizes the combo again to the items it has then, as QComboBox does.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_firstShown = QSize();
    QComboBox::changeEvent(event);
}

} // namespace vtx::platform
