#include "output/ExportCommon.h"

#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QRegularExpression>

namespace vtx::output::exportcommon {

using namespace vtx::core;

std::optional<FileChoice> askForFile(bool save, const QString &title, const QStringList &filters, int filterIndex,
                                     const QString &fileName, QString &folder, const QString &pathKey)
{
    if (folder.isEmpty() || !QDir(folder).exists()) {
        const QString setting = Read_Setting(QStringLiteral("Paths"), pathKey);
        if (!setting.isEmpty() && QDir(setting).exists())
            folder = setting;
        else
            folder = QDir(g_WindowsDir).exists() ? g_WindowsDir : QDir::homePath();
    }
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    const int index = std::clamp(filterIndex, 1, int(filters.size()));
    auto suffixOf = [](const QString &filter) {
        static const QRegularExpression star(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
        return star.match(filter).captured(1);
    };
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.at(index - 1));
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (platform::showModal(&dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    FileChoice choice;
    choice.path = QDir::cleanPath(chosen.first());
    choice.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (choice.filterIndex < 1)
        choice.filterIndex = index;
    // A name typed without an extension takes the chosen kind's; the dialog asked about the name as typed.
    const QString suffix = suffixOf(filters.value(choice.filterIndex - 1));
    if (save && QFileInfo(choice.path).suffix().isEmpty() && !suffix.isEmpty()) {
        choice.path += QLatin1Char('.') + suffix;
        if (QFileInfo::exists(choice.path) &&
            platform::MessageBox::show(QFileInfo(choice.path).fileName() +
                                           QLatin1String(" already exists.\nDo you want to replace it?"),
                                       platform::MessageBox::Exclamation, platform::MessageBox::YesNo, title,
                                       2) != platform::MessageBox::Yes)
            return std::nullopt;
    }
    return choice;
}

QString datafileDate(bool longForm)
{
    const QDate date = QLocale::c().toDate(g_DatafileDate, QStringLiteral("MMMM d, yyyy"));
    if (!date.isValid())
        return g_DatafileDate;
    return QLocale::c().toString(date, longForm ? QStringLiteral("MMMM d, yyyy") : QStringLiteral("M/d/yyyy"));
}

QString defaultFileName(const QString &title, const QString &separator, bool roundBrackets)
{
    QString name = title + separator + QLatin1String("(from ") + g_ProgramTitle + QLatin1String(" - ") +
                   datafileDate(true) + QLatin1Char(')');
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    name.remove(QLatin1Char('\r'));
    if (roundBrackets) {
        name.replace(QLatin1Char('['), QLatin1Char('('));
        name.replace(QLatin1Char(']'), QLatin1Char(')'));
    }
    return name;
}

QString creditLine(bool longDate, bool brackets)
{
    QString site;
    try {
        site = Read_Datafile_Registry(QStringLiteral("TOLVARURL"));
    } catch (const platform::db::DbError &) {
        // Without the datafile the line names no site; the export itself goes on.
    }
    const QString line = QLatin1String("Created using ") + g_ProgramTitle + QLatin1String(" (Datafile Date of ") +
                         datafileDate(longDate) + QLatin1String(") - Available for FREE DOWNLOAD AND TRIAL at ") +
                         site;
    return brackets ? QLatin1Char('[') + line + QLatin1Char(']') : line;
}

QString activeCaption()
{
    const QWidget *w = QApplication::activeWindow();
    return w ? w->windowTitle() : QString();
}

QString crLf2()
{
    return g_CrLf2.isEmpty() ? QStringLiteral("\r\n\r\n") : g_CrLf2;
}

void warn(const QStringList &paragraphs)
{
    platform::MessageBox::show(paragraphs.join(crLf2()), platform::MessageBox::Exclamation);
}

void exportFailed(const QString &first, const QString &fileName, const QString &error, bool tabbedName)
{
    warn({first, (tabbedName ? QLatin1String("\t") : QLatin1String("")) + QLatin1String("  '") + fileName +
                     QLatin1Char('\''),
          QStringLiteral("at this time."), QLatin1String("ERROR = ") + error,
          QStringLiteral("Please check your filename and destination drive and try again.")});
}

} // namespace vtx::output::exportcommon
