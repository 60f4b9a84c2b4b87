#include "output/Clipboard.h"

#include "platform/rtf/Rtf.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vtx::output {

void Copy_RTF_To_Clipboard(const QString &rtf, const QString &plainText)
{
    // The whole of the encoded document, no terminator: readers take the length from the data.
    const QByteArray bytes = platform::rtf::toSevenBit(rtf);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), bytes);
    data->setData(QStringLiteral("application/rtf"), bytes);
    data->setText(plainText.isEmpty() ? platform::rtf::plainText(bytes) : plainText);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace vtx::output
