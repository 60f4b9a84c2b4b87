// Exports, saves and prints to a disk that is full: each one fails (and says why), a file it would have replaced
// stays as it was, and no file, empty or partial, is left behind.
#include "core/Datafiles.h"
#include "core/globals.h"
#include "output/Capture.h"
#include "output/Export.h"
#include "output/PrintJob.h"
#include "output/frmPrint.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/ExportFixture.h"
#include "support/FullFolder.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace vtx;
using namespace vtx::core;
using vtx::platform::MessageBox;

using test::FullFolder;

namespace {

constexpr char kOld[] = "keep these bytes";

// A list and User Notes to export or print.
class FullDiskTest : public test::ExportFixture {
protected:
    void SetUp() override
    {
        test::ExportFixture::SetUp();
        list.columnHeaders().add({}, QStringLiteral("Team"), 2000);
        list.columnHeaders().add({}, QStringLiteral("Wins"), 800, platform::ColumnAlignment::Right);
        for (int r = 1; r <= 40; ++r)
            list.listItems().add({}, QStringLiteral("Team %1").arg(r)).listSubItems().add(QString::number(r));
        notes.setPlainText(QStringLiteral("The notes of a team, more than a buffer holds. ").repeated(100));
    }

    // The one message shown since the last clear, checked to say that `first` failed on `file` for want of room.
    static void expectFullDiskSaid(const QString &first, const QString &file)
    {
        QStringList said;
        for (const MessageBox::Shown &shown : MessageBox::shownMessages())
            said << shown.text;
        ASSERT_EQ(said.size(), 1) << "the failure is said, once: " << said.join(QLatin1String("\n---\n")).toStdString();
        EXPECT_TRUE(said[0].startsWith(first)) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QFileInfo(file).fileName())) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QLatin1String("No space left on device"))) << said[0].toStdString();
    }

    platform::ListView list;
    QTextEdit notes;
};

QByteArray storedBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// User Notes exported as rich text and as text, and a list in each of its kinds (the PDF through the print
// job), each over a file that is there and as a new one, on a disk without a byte left and on one without room
// for another file: each box names the full disk, whichever library wrote the file. A list of one row is held
// by some writers until the file is closed, where a failure is easily missed.
TEST_F(FullDiskTest, EveryExportSaysItFailedAndLeavesTheFolderAsItWas)
{
    platform::ListView row;
    row.columnHeaders().add({}, QStringLiteral("Team"), 2000);
    row.columnHeaders().add({}, QStringLiteral("Wins"), 800, platform::ColumnAlignment::Right);
    row.listItems().add({}, QStringLiteral("Team 1")).listSubItems().add(QStringLiteral("1"));
    struct Case {
        const char *kind;
        const char *source; // "notes", "list" or "row"
    };
    QList<Case> cases = {{"rtf", "notes"}, {"txt", "notes"}};
    for (const char *kind : {"txt", "csv", "xml", "xlsx", "dbf", "sqlite", "htm", "rtf", "pdf"})
        for (const char *source : {"list", "row"})
            cases.append(Case{kind, source});

    for (const bool noFileLeft : {false, true}) {
        SCOPED_TRACE(noFileLeft ? "no room for another file" : "no byte left");
        FullFolder folder;
        if (!folder.mounted())
            GTEST_SKIP() << "No file system of our own can be mounted here";
        for (const Case &c : cases)
            folder.put(QStringLiteral("old-%1.%2").arg(QLatin1String(c.source), QLatin1String(c.kind)), kOld);
        if (noFileLeft)
            folder.fillNames();
        else
            folder.fill();
        const QStringList before = folder.entries();

        for (const Case &c : cases) {
            // Without room for a file, a writer fails before it writes a row.
            if (noFileLeft && QLatin1String(c.source) == QLatin1String("row"))
                continue;
            for (const char *which : {"old", "new"}) {
                const QString name = QStringLiteral("%1-%2.%3")
                                         .arg(QLatin1String(which), QLatin1String(c.source), QLatin1String(c.kind));
                SCOPED_TRACE(name.toStdString());
                MessageBox::clearShownMessages();
                choose(QStringLiteral("*.") + QLatin1String(c.kind), folder.path(name), QStringLiteral("Teams"));
                if (QLatin1String(c.source) == QLatin1String("notes"))
                    output::Export_RTF(&notes, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
                else
                    output::Export_ListView(QLatin1String(c.source) == QLatin1String("row") ? &row : &list, 1, 0,
                                            QStringLiteral("Team List"), 0);
                expectFullDiskSaid(QStringLiteral("Unable to export"), folder.path(name));
                const QString text = MessageBox::shownMessages().value(0).text;
                EXPECT_TRUE(text.contains(folder.path(name))) << text.toStdString();
                if (QLatin1String(which) == QLatin1String("old")) {
                    EXPECT_EQ(storedBytes(folder.path(name)), QByteArray(kOld)) << "the file is kept as it was";
                }
                EXPECT_EQ(folder.entries().join(QLatin1Char(' ')).toStdString(),
                          before.join(QLatin1Char(' ')).toStdString())
                    << "no file is left behind";
            }
        }
    }
}

// A Word document, made by the word processor from the rich text, that the disk has no room for although the
// rich text would fit: the export says the disk is full and the old file stays whole, from User Notes and from
// a list (through the print job). The word processor is a stand-in whose documents are large, so that the
// same holds with LibreOffice installed or not.
TEST_F(FullDiskTest, AWordDocumentTheDiskHasNoRoomForLeavesTheOldFileWhole)
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    test::writeWordConverter(bin, true, 256 * 1024);
    const test::ScopedEnv programs("PATH", bin);
    FullFolder folder;
    if (!folder.mounted())
        GTEST_SKIP() << "No file system of our own can be mounted here";
    folder.put(QStringLiteral("old-notes.doc"), kOld);
    folder.put(QStringLiteral("old-list.doc"), kOld);
    folder.fill(16 * 1024); // room for the rich text, not for the Word document
    const QStringList before = folder.entries();
    for (const bool ofNotes : {true, false}) {
        for (const char *which : {"old", "new"}) {
            const QString name = QStringLiteral("%1-%2.doc").arg(QLatin1String(which), ofNotes ? "notes" : "list");
            SCOPED_TRACE(name.toStdString());
            MessageBox::clearShownMessages();
            choose(QStringLiteral("*.doc"), folder.path(name), QStringLiteral("Teams"));
            if (ofNotes)
                output::Export_RTF(&notes, QStringLiteral("Export User Notes"), QStringLiteral("Notes"));
            else
                output::Export_ListView(&list, 1, 0, QStringLiteral("Team List"), 0);
            expectFullDiskSaid(QStringLiteral("Unable to export"), folder.path(name));
            if (QLatin1String(which) == QLatin1String("old")) {
                EXPECT_EQ(storedBytes(folder.path(name)), QByteArray(kOld)) << "the file is kept as it was";
            }
            EXPECT_EQ(folder.entries(), before) << "no file is left behind";
        }
    }
}

// File > Print with no printer installed prints to a PDF file: on a full disk the print says it failed and
// why, and the old file stays whole; from a list and from User Notes (printed without a preview) and from
// the preview's Print button.
TEST_F(FullDiskTest, PrintingToAPdfFileOnAFullDiskSaysSoAndLeavesTheOldFileWhole)
{
    FullFolder folder;
    if (!folder.mounted())
        GTEST_SKIP() << "No file system of our own can be mounted here";
    folder.put(QStringLiteral("old.pdf"), kOld);
    folder.fill();
    const QStringList before = folder.entries();
    struct Case {
        const char *what;
        QWidget *source;
        int preview;
    };
    const Case cases[] = {{"list", &list, 0}, {"notes", &notes, 0}, {"preview of the list", &list, -1}};
    for (const Case &c : cases) {
        for (const char *name : {"old.pdf", "new.pdf"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + name);
            const QString target = folder.path(QLatin1String(name));
            MessageBox::clearShownMessages();
            platform::setModalHandler([&](QDialog *d) {
                if (auto *preview = qobject_cast<output::frmPrint *>(d)) {
                    preview->Print_Document();
                    return int(QDialog::Rejected);
                }
                auto *dialog = qobject_cast<QPrintDialog *>(d);
                if (!dialog)
                    return int(QDialog::Rejected);
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setOutputFileName(target);
                return int(QDialog::Accepted);
            });
            output::Print_Object(c.source, QStringLiteral("Teams"), c.preview);
            if (c.preview == 0) {
                EXPECT_FALSE(output::Print_Succeeded());
            }
            expectFullDiskSaid(QStringLiteral("Unable to print at this time."), target);
            EXPECT_EQ(storedBytes(folder.path(QStringLiteral("old.pdf"))), QByteArray(kOld)) << "the old file is kept";
            EXPECT_EQ(folder.entries(), before) << "no file is left behind";
        }
    }
}

// The picture of the screen kept for the desktop wallpaper, saved again on a full disk: the save fails and
// the picture the desktop shows now stays whole.
TEST_F(FullDiskTest, AScreenPictureSavedOnAFullDiskLeavesTheOldPictureWhole)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    FullFolder folder;
    if (!folder.mounted())
        GTEST_SKIP() << "No file system of our own can be mounted here";
    folder.put(QStringLiteral("old.bmp"), kOld);
    folder.fill();
    const QStringList before = folder.entries();
    for (const char *name : {"old.bmp", "new.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(output::Save_Capture(&window, folder.path(QLatin1String(name)), -1, nullptr, 0));
        EXPECT_EQ(folder.entries(), before) << "no file is left behind";
    }
    EXPECT_EQ(storedBytes(folder.path(QStringLiteral("old.bmp"))), QByteArray(kOld)) << "the old picture is kept";
}

} // namespace
