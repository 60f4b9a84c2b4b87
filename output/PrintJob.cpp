#include "output/PrintJob.h"

#include "core/Format.h"
#include "output/ExportCommon.h"
#include "output/ExportWriters.h"
#include "output/frmPrint.h"
#include "platform/os/WholeFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <functional>

namespace vtx::output {

namespace {

bool g_LastJobSucceeded = false;

// The file appears whole or not at all: written beside the target and renamed over it once complete.
bool writeWhole(const QString &path, const std::function<bool(QIODevice *, QString *)> &write, QString *error)
{
    if (path.isEmpty()) {
        *error = QStringLiteral("No file name was given.");
        return false;
    }
    if (!mayReplace(path, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Cannot write '%1': %2").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    if (!write(&file, error)) {
        file.cancelWriting();
        return false;
    }
    if (!platform::os::commitWhole(file)) {
        *error = QStringLiteral("Cannot write '%1': %2").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeWhole(
        path,
        [&bytes](QIODevice *device, QString *why) {
            if (platform::os::writeAll(*device, bytes))
                return true;
            *why = device->errorString();
            return false;
        },
        error);
}

} // namespace

bool Save_As_PDF(PrintDocument &document, const QString &path, QString *error, int fromPage, int toPage,
                 const std::optional<QPageLayout> &paper)
{
    return writeWhole(
        path,
        [&](QIODevice *device, QString *why) {
            QPdfWriter writer(device);
            writer.setResolution(600);
            writer.setTitle(document.name);
            writer.setCreator(QStringLiteral("Varsitex Football"));
            writer.setPageLayout(paper ? *paper
                                       : QPageLayout(document.pageLayout.pageSize(), document.pageLayout.orientation(),
                                                     QMarginsF(0, 0, 0, 0)));
            QPainter painter;
            if (!painter.begin(&writer)) {
                *why = QStringLiteral("The PDF document could not be started.");
                return false;
            }
            const bool ok = document.paintAll(painter, &writer, fromPage, toPage);
            if (!painter.end() || !ok) {
                *why = QStringLiteral("The PDF document could not be completed.");
                return false;
            }
            return true;
        },
        error);
}

bool frmPrint::runHiddenJob(QString *error)
{
    if (g_ExportPDF == -1)
        return Save_As_PDF(m_Document, g_ExportPDFFile, error);
    if (g_ExportDOC == -1) {
        // A Word document where a word processor makes one, else the rich text under the .doc name; either is
        // made whole before the file is written.
        QString why;
        const QByteArray rtf = m_Document.toRtf();
        const QByteArray bytes = exportcommon::wordDocumentOrRichText(rtf, &why);
        if (!writeBytes(g_ExportDOCFile, bytes, error))
            return false;
        if (!why.isEmpty())
            exportcommon::noticeRichTextUnderWordName(g_ExportDOCFile, why);
        return true;
    }
    if (g_ExportRTF == -1)
        return writeBytes(g_ExportRTFFile, m_Document.toRtf(), error);
    if (g_ExportHTML == -1)
        return writeBytes(g_ExportHTMLFile, m_Document.toHtml(), error);
    bool cancelled = false;
    if (m_Document.pageCount(&m_Printer) == 0)
        return true;
    return printToPrinter(error, &cancelled);
}

void Print_Object(QWidget *object, const QString &title, int preview, double pictureLeft, double pictureTop,
                  int exportCall, int rawTitle)
{
    Q_UNUSED(exportCall);
    platform::setMousePointer(platform::MousePointer::Hourglass);
    g_LastJobSucceeded = false;
    g_PrintObject = object;
    g_PrintTitle = rawTitle == -1 ? title : core::Add_As_Of_Date(title);
    g_PrintPreview = preview == -1 ? -1 : 0;
    g_PrintPictureLeft = pictureLeft;
    g_PrintPictureTop = pictureTop;
    {
        frmPrint window(object ? object->window() : nullptr);
        window.Form_Load();
        if (g_PrintPreview == -1 && window.succeeded())
            platform::showModal(&window);
        g_LastJobSucceeded = window.succeeded();
        window.done(QDialog::Rejected);
    }
    // Whatever happened, the next job is not taken for an export.
    g_ExportPDF = g_ExportHTML = g_ExportRTF = g_ExportDOC = 0;
    g_PrintTitle.clear();
    g_PrintObject = nullptr;
    platform::setMousePointer(platform::MousePointer::Default);
}

QString printToolTip(const QString &action, const QString &printerName)
{
    return printerName.isEmpty() ? action : action + QLatin1String("  (") + printerName + QLatin1Char(')');
}

bool Print_Succeeded()
{
    return g_LastJobSucceeded;
}

} // namespace vtx::output
