#include "platform/ui/FileDialogs.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <unistd.h>

namespace vtx::platform {

namespace {

QList<std::optional<FileDialogAnswer>> &queuedAnswers()
{
    static QList<std::optional<FileDialogAnswer>> answers;
    return answers;
}

QList<FileDialogRequest> &requests()
{
    static QList<FileDialogRequest> list;
    return list;
}

// "A (*.a)|*.a|B (*.b)|*.b|" as Qt's filter list: the names, which carry their patterns.
QStringList qtFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts.at(i);
        const QString pattern = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!name.contains(QLatin1Char('(')) || !name.contains(pattern))
            name += QLatin1String(" (") + pattern + QLatin1Char(')');
        out << name;
    }
    return out;
}

} // namespace

namespace {

// A file name's extension: the letters and digits after its last dot. "St. Louis Stats" has none, so a
// title with a dot in it still gets the chosen kind's extension.
QString fileExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    if (dot <= 0 || dot == name.size() - 1)
        return QString();
    const QString suffix = name.mid(dot + 1);
    for (QChar c : suffix)
        if (!c.isLetterOrNumber())
            return QString();
    return suffix;
}

// The extensions of one kind of the "Name|*.a;*.b|..." list (1-based), in order.
QStringList kindExtensions(const QString &filter, int index)
{
    static const QRegularExpression star(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    QStringList out;
    const QString patterns = filter.split(QLatin1Char('|')).value((index - 1) * 2 + 1);
    for (auto it = star.globalMatch(patterns); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

QString firstExtension(const QString &filter, int index)
{
    return kindExtensions(filter, index).value(0);
}

// The 1-based kind whose extensions hold this one (the chosen kind first), or 0 when none offers it.
int kindOfExtension(const QString &filter, const QString &extension, int chosen)
{
    const int kinds = int(filter.split(QLatin1Char('|')).size()) / 2;
    if (kindExtensions(filter, chosen).contains(extension, Qt::CaseInsensitive))
        return chosen;
    for (int i = 1; i <= kinds; ++i)
        if (kindExtensions(filter, i).contains(extension, Qt::CaseInsensitive))
            return i;
    return 0;
}

// Whether the dialog would read a typed name as something else than the name: it takes double quotes as
// a list of names ("a.csv" "b.csv") and keeps one of them. One name in quotes alone still means itself.
bool splitByDialog(const QString &typed)
{
    const QString name = typed.trimmed();
    if (!name.contains(QLatin1Char('"')))
        return false;
    return !(name.size() > 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')) &&
             name.count(QLatin1Char('"')) == 2);
}

// The longest file name the folder takes; 255, the common limit, when the folder cannot say.
long longestName(const QString &folder)
{
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : 255;
}

// The file dialog that refuses a typed name it would split, saying so, instead of choosing another file;
// and that says why Save is greyed out while the name typed is longer than the folder takes.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        // Over the window that asks, as the toolkit puts it, and whole in the work area as a box is.
        holdWholeInWorkArea(this);
        auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *grid = qobject_cast<QGridLayout *>(layout());
        if (m_nameTooLong || !edit || !grid)
            return;
        m_nameTooLong = new QLabel(this);
        m_nameTooLong->setObjectName(QStringLiteral("lblNameTooLong"));
        m_nameTooLong->setWordWrap(true);
        m_nameTooLong->hide();
        grid->addWidget(m_nameTooLong, grid->rowCount(), 0, 1, grid->columnCount());
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &typed) { sayWhenTooLong(typed); });
        sayWhenTooLong(edit->text());
    }

private:
    void sayWhenTooLong(const QString &typed)
    {
        const QFileInfo file(QDir(directory()).absoluteFilePath(typed.trimmed()));
        const long longest = longestName(file.absolutePath());
        const bool tooLong = QFile::encodeName(file.fileName()).size() > longest;
        m_nameTooLong->setText(tooLong ? QStringLiteral("The file name is too long: a name in this folder can be at "
                                                        "most %1 characters long (fewer with accented letters), "
                                                        "and this one has %2.  Please type a shorter name.")
                                             .arg(longest)
                                             .arg(file.fileName().size())
                                       : QString());
        m_nameTooLong->setVisible(tooLong);
    }

    QLabel *m_nameTooLong = nullptr;

public:
    void accept() override
    {
        // The desktop's own dialog has no such line and takes the name whole.
        const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (edit && splitByDialog(edit->text())) {
            MessageBox::show(QStringLiteral("The name ") + edit->text().trimmed() +
                                 QStringLiteral(" holds a double quote (\"), which this dialog reads as a list of "
                                                "names.\r\n\r\nPlease type the name without double quotes."),
                             MessageBox::Exclamation, MessageBox::Ok, windowTitle());
            return;
        }
        QFileDialog::accept();
    }
};

std::optional<FileDialogAnswer> askUser(const FileDialogRequest &request)
{
    const QStringList filters = qtFilters(request.filter);
    FileDialog dialog(dialogOwner(), request.title, request.folder);
    if (request.kind == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setNameFilters(filters);
    const int index = qBound(1, request.filterIndex, qMax(1, int(filters.size())));
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.at(index - 1));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (showModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty() ||
        dialog.selectedFiles().constFirst().isEmpty())
        return std::nullopt;
    FileDialogAnswer answer;
    answer.path = QDir::cleanPath(dialog.selectedFiles().constFirst());
    answer.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (answer.filterIndex < 1)
        answer.filterIndex = index;
    return answer;
}

} // namespace

std::optional<FileDialogAnswer> showFileDialog(const FileDialogRequest &request)
{
    requests().append(request);
    if (requests().size() > 50)
        requests().removeFirst();
    std::optional<FileDialogAnswer> answer =
        queuedAnswers().isEmpty() ? askUser(request) : queuedAnswers().takeFirst();
    if (!answer || request.kind != FileDialogRequest::Save)
        return answer;
    // The name decides the kind when its extension is one of the kinds offered, so a file never holds
    // another kind than its name says; a name without one takes the chosen kind's, so the desktop knows
    // what opens it. The dialog asked about the name as typed.
    const QString typed = fileExtension(answer->path);
    const int named = typed.isEmpty() ? 0 : kindOfExtension(request.filter, typed, answer->filterIndex);
    if (named > 0) {
        answer->filterIndex = named;
        return answer;
    }
    const QString suffix = firstExtension(request.filter, answer->filterIndex);
    if (typed.isEmpty() && !suffix.isEmpty()) {
        answer->path += QLatin1Char('.') + suffix;
        if (QFileInfo::exists(answer->path) &&
            MessageBox::show(QFileInfo(answer->path).fileName() +
                                 QLatin1String(" already exists.\nDo you want to replace it?"),
                             MessageBox::Exclamation, MessageBox::YesNo, request.title, 2) != MessageBox::Yes)
            return std::nullopt;
    }
    return answer;
}

void setNextFileDialogAnswers(const QList<std::optional<FileDialogAnswer>> &answers)
{
    queuedAnswers() = answers;
    requests().clear();
}

QList<FileDialogRequest> fileDialogRequests()
{
    return requests();
}

} // namespace vtx::platform
