#include "platform/rtf/RtfTextEdit.h"

#include "platform/rtf/Rtf.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace vtx::platform::rtf {

namespace {

const char *const kRtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

QByteArray rtfOf(const QMimeData *data)
{
    for (const char *type : kRtfTypes)
        if (data->hasFormat(QLatin1String(type))) {
            const QByteArray bytes = data->data(QLatin1String(type));
            if (isRtf(bytes))
                return bytes;
        }
    return {};
}

} // namespace

RtfTextEdit::RtfTextEdit(QWidget *parent) : QTextEdit(parent) {}

bool RtfTextEdit::holdsRtf(const QMimeData *data)
{
    return data && !rtfOf(data).isEmpty();
}

bool RtfTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return (acceptRichText() && holdsRtf(source)) || QTextEdit::canInsertFromMimeData(source);
}

void RtfTextEdit::insertFromMimeData(const QMimeData *source)
{
    const QByteArray bytes = acceptRichText() && source ? rtfOf(source) : QByteArray();
    QTextDocument pasted;
    // The pasted text takes the box's font where the rich text names none.
    pasted.setDefaultFont(document()->defaultFont());
    pasted.setIndentWidth(document()->indentWidth());
    if (bytes.isEmpty() || !readRtf(bytes, &pasted)) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor at = textCursor();
    at.insertFragment(QTextDocumentFragment(&pasted));
    setTextCursor(at);
    ensureCursorVisible();
}

} // namespace vtx::platform::rtf
