// User Notes' Import over names that are no ordinary files, as the dialog offers them to a user: a named pipe
// that no program writes to, a device without end, and an ordinary file past the limit of what comes in.
// Each is refused at once with one message naming the file, and the notes stay as they were.
#include "output/Export.h"
#include "platform/rtf/TextLimits.h"
#include "platform/ui/MessageBox.h"
#include "support/ExportFixture.h"
#include "support/PipeWatch.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vtx;
using vtx::platform::MessageBox;

namespace {

using ImportTest = test::ExportFixture;

TEST_F(ImportTest, ANamedPipeADeviceOrAFileTooLargeIsRefusedAtOnceAndTheNotesStay)
{
    const QString pipe = path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, path("pipe.rtf")));
    ASSERT_TRUE(QFile::link(pipe, path("pipe.txt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.rtf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.txt")));
    {
        QFile large(path("large.txt"));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        ASSERT_TRUE(large.resize(platform::rtf::kMaxInputSize + 1)); // sparse: no disk is spent on it
    }
    struct Case {
        const char *name;
        const char *pattern;
    };
    const Case cases[] = {{"pipe.rtf", "*.rtf"}, {"pipe.txt", "*.txt"}, {"pipe", "*.txt"},
                          {"zero.rtf", "*.rtf"}, {"zero.txt", "*.txt"}, {"large.txt", "*.txt"}};
    // Asked to confirm the replacement or not: the file is refused before the user is asked to give up the notes.
    for (const int confirm : {0, -1})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (confirm ? ", confirmed" : ""));
            QTextEdit notes;
            notes.setPlainText(QStringLiteral("old notes"));
            MessageBox::clearShownMessages();
            choose(QLatin1String(c.pattern), path(c.name));
            test::PipeWatch watch(pipe);
            output::Import_RTF(&notes, QStringLiteral("Import User Notes"), confirm, QStringLiteral("Importing"));
            EXPECT_FALSE(watch.stop()) << "the import waited for a program to write to the pipe";
            EXPECT_EQ(notes.toPlainText(), QStringLiteral("old notes"));
            EXPECT_EQ(MessageBox::shownMessages().size(), 1);
            const QString said = MessageBox::shownMessages().value(0).text;
            EXPECT_TRUE(said.startsWith(QLatin1String("Unable to import file"))) << said.toStdString();
            EXPECT_TRUE(said.contains(path(c.name))) << said.toStdString();
        }
}

// Rich text damaged so that its end is lost (groups left open, or cut short) replaces the notes with the part
// that was read, and the user is told that only part of the file came in; a whole file says nothing.
TEST_F(ImportTest, AFileReadOnlyInPartIsSaid)
{
    const struct Case {
        const char *name;
        QByteArray rtf;
        bool whole;
    } cases[] = {
        {"whole.rtf", "{\\rtf1\\ansi Scouting notes\\par {\\b Bold words}\\par}", true},
        {"unclosed.rtf", "{\\rtf1\\ansi Scouting notes\\par {\\b Bold words\\par {\\i lost", false},
        {"cut.rtf", "{\\rtf1\\ansi Scouting notes\\par Bold wo", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(path(c.name), c.rtf);
        QTextEdit notes;
        notes.setPlainText(QStringLiteral("old notes"));
        MessageBox::clearShownMessages();
        MessageBox::setNextAnswers({MessageBox::Yes});
        choose(QStringLiteral("*.rtf"), path(c.name));
        output::Import_RTF(&notes, QStringLiteral("Import User Notes"), -1, QStringLiteral("Importing"));
        EXPECT_TRUE(notes.toPlainText().startsWith(QLatin1String("Scouting notes")))
            << notes.toPlainText().toStdString();
        QList<MessageBox::Shown> told = MessageBox::shownMessages();
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.takeFirst().title, QStringLiteral("Confirm Replacement"));
        if (c.whole) {
            EXPECT_TRUE(told.isEmpty()) << told.value(0).text.toStdString();
        } else {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].text.startsWith(QLatin1String("Only part of the file could be imported")))
                << told[0].text.toStdString();
            EXPECT_TRUE(told[0].text.contains(path(c.name)));
        }
    }
}

} // namespace
