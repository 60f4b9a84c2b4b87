#include "platform/ui/DatafileText.h"

#include "platform/ui/ElidedLabel.h"
#include "platform/ui/WrappedLabel.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace vtx::platform {

namespace {

bool breaksLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QString oneLine(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && !breaksLine(text.at(i)))
        ++i;
    if (i == text.size())
        return text;
    QString line;
    line.reserve(text.size());
    line += QStringView(text).left(i);
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!breaksLine(c))
            line += c;
        // "\r\n" is one break, one blank.
        else if (!(c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')))
            line += QLatin1Char(' ');
    }
    return line;
}

QString ampersandsAsTyped(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString cutToCharacters(const QString &text, int characters)
{
    const QString line = oneLine(text);
    if (line.size() <= characters)
        return line;
    qsizetype kept = std::max(0, characters - 1);
    // Never within a character made of two halves.
    if (kept > 0 && line.at(kept - 1).isHighSurrogate())
        --kept;
    return line.left(kept) + QChar(0x2026);
}

void setLineText(QLabel *label, const QString &text)
{
    if (auto *elided = dynamic_cast<ElidedLabel *>(label)) {
        elided->setFullText(oneLine(text));
        return;
    }
    label->setTextFormat(Qt::PlainText);
    // A wrapping label lays out and cuts its own lines.
    label->setText(dynamic_cast<WrappedLabel *>(label) ? text : oneLine(text));
}

void setMenuEntryText(QAction *entry, const QString &text, AccessKey key)
{
    // The text as shown, and which of its characters is the key.
    QString line = oneLine(text);
    qsizetype keyAt = key == AccessKey::FirstLetter ? 0 : -1;
    if (key == AccessKey::AsMarked) {
        QString shown;
        shown.reserve(line.size());
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line.at(i) == QLatin1Char('&') && i + 1 < line.size()) {
                const QChar next = line.at(i + 1);
                if (next == QLatin1Char('&')) {
                    ++i;
                } else if (keyAt < 0 && !next.isSpace()) {
                    keyAt = shown.size();
                    continue;
                }
            }
            shown += line.at(i);
        }
        line = shown;
    }
    const QString cut = cutToCharacters(line, kMenuEntryCharacters);
    QString caption = ampersandsAsTyped(cut);
    // The key stays where it shows, never on the "...".
    if (keyAt >= 0 && keyAt < cut.size() && !(cut.size() < line.size() && keyAt == cut.size() - 1)) {
        const qsizetype before = cut.left(keyAt).count(QLatin1Char('&'));
        caption.insert(keyAt + before, QLatin1Char('&'));
    }
    entry->setText(caption);
    entry->setStatusTip(cut.size() < line.size() ? line : QString());
}

void setWindowTitleText(QWidget *window, const QString &title)
{
    window->setWindowTitle(oneLine(title));
}

} // namespace vtx::platform
