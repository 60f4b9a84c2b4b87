#pragma once
// Windows over datafiles whose texts run to 10,000 characters: the rows of the sample team (its coaches
// and its stadium among them) and the first row of every table get a long text in each text column. A
// label then shows its text whole, or cut short with "..." and the whole text in the tool tip the user
// gets by resting the pointer on it.

#include "platform/ui/ElidedLabel.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ReadableToolTip.h"
#include "platform/ui/WrappedLabel.h"
#include "tools/HostileRows.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QToolTip>
#include <QWidget>
#include <optional>

#include <gtest/gtest.h>

namespace vtx::test {

constexpr int kLongTextTeam = 768;
constexpr int kLongTextLength = 10000;

inline void makeDatafilesHostile(const QString &dataPath)
{
    for (const char *file : {"zezidudu.sdf", "vtxmain.sdf"}) {
        QString error;
        EXPECT_TRUE(tools::makeRowsHostile(dataPath + QLatin1Char('/') + QLatin1String(file), kLongTextTeam,
                                           kLongTextLength, &error))
            << file << ": " << qPrintable(error);
    }
}

// The tool tip shown when the pointer rests on the widget, at its middle unless told where, as the user reads
// it (without the places a long word may break); empty when none is shown.
inline QString toolTipShownFor(QWidget *widget, std::optional<QPoint> where = std::nullopt)
{
    // The last tip emptied (hidden, it stays on the screen a moment), so that it is not read for this one; the
    // tip is used again for the next, not made anew.
    QToolTip::hideText();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *tip = qobject_cast<QLabel *>(w); tip && w->windowType() == Qt::ToolTip)
            tip->clear();
    const QPoint at = where.value_or(widget->rect().center());
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString shown = QToolTip::isVisible() ? platform::withoutBreaks(QToolTip::text()) : QString();
    QToolTip::hideText();
    return shown;
}

// The label draws its text cut short with "...": the whole text is then what its tool tip holds.
inline bool drawnCutShort(const QLabel *label)
{
    if (const auto *plain = dynamic_cast<const platform::PlainLabel *>(label))
        return plain->isElided();
    if (const auto *wrapped = dynamic_cast<const platform::WrappedLabel *>(label))
        return wrapped->isElided();
    return false;
}

// One line per shown label that is cut short without its whole text in the tool tip.
inline QStringList cutWithoutWholeText(QWidget *window)
{
    QStringList found;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        QString whole;
        if (const auto *elided = dynamic_cast<const platform::ElidedLabel *>(label)) {
            if (!label->text().endsWith(QChar(0x2026)) || label->text() == elided->fullText())
                continue;
            whole = elided->fullText();
        } else if (drawnCutShort(label)) {
            whole = label->text();
        } else {
            continue;
        }
        const QString tip = toolTipShownFor(label);
        if (!tip.contains(whole))
            found << QStringLiteral("%1 %2 is cut short; its tool tip holds %3 of its %4 characters")
                         .arg(QLatin1String(label->metaObject()->className()), label->objectName())
                         .arg(tip.size())
                         .arg(whole.size());
    }
    // A frame's caption drawn cut short with "..." by the frame's width: the whole in the tool tip.
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!box->isVisible() || !platform::captionCutShort(box))
            continue;
        QString whole = box->title();
        whole.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QLatin1String("&&"), QLatin1String("&"));
        // On the caption, above the frame's contents.
        const QString tip = toolTipShownFor(box, QPoint(box->width() / 2, box->contentsRect().top() / 2));
        if (!tip.contains(whole))
            found << QStringLiteral("QGroupBox %1's caption is cut short; its tool tip holds %2 of its %3 characters")
                         .arg(box->objectName())
                         .arg(tip.size())
                         .arg(whole.size());
    }
    return found;
}

} // namespace vtx::test
