// The per-user registry store: names without case, missing keys and values, damaged files, and two
// programs writing at the same time.
#include "platform/registry/Registry.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using vtx::platform::Registry;
using vtx::platform::RootKey;

namespace {

constexpr RootKey HKCU = RootKey::CurrentUser;

class RegistryStore : public ::testing::Test {
protected:
    void SetUp() override { Registry::setStoreFolder(m_dir.path()); }
    void TearDown() override { Registry::setStoreFolder(QString()); }
    QString storeFile() const { return Registry::storeFile(HKCU); }
    QByteArray storeBytes() const
    {
        QFile f(storeFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

QString readText(const QString &key, const QString &name, long *error = nullptr)
{
    const auto v = Registry::readValue(HKCU, key, name, error);
    return v ? v->toString() : QStringLiteral("<missing>");
}

} // namespace

TEST_F(RegistryStore, KeyAndValueNamesAreOneWhateverTheirCase)
{
    ASSERT_EQ(Registry::writeString(HKCU, QStringLiteral("Software\\Maker\\Windows"), QStringLiteral("PrintXpos"),
                                    QStringLiteral("-1")),
              Registry::Success);
    EXPECT_EQ(readText(QStringLiteral("software\\MAKER\\windows"), QStringLiteral("PrintXPos")), QStringLiteral("-1"));

    // A second spelling replaces the value instead of adding another.
    Registry::writeString(HKCU, QStringLiteral("SOFTWARE\\maker\\Windows"), QStringLiteral("printxpos"),
                          QStringLiteral("120"));
    EXPECT_EQ(readText(QStringLiteral("Software\\Maker\\Windows"), QStringLiteral("PrintXpos")), QStringLiteral("120"));
    EXPECT_EQ(storeBytes().count("\"PrintXpos\""), 1) << "the first spelling stays the stored name";
    EXPECT_EQ(storeBytes().toLower().count("printxpos"), 1);
}

TEST_F(RegistryStore, MissingKeysAndValuesAreToldApart)
{
    Registry::writeString(HKCU, QStringLiteral("A\\B\\C"), QStringLiteral("x"), QStringLiteral("1"));
    Registry::writeDword(HKCU, QStringLiteral("A\\B\\C"), QStringLiteral("n"), 0xFFFFFFFFu);

    struct Case {
        const char *key;
        const char *name;
        long error;
    } cases[] = {
        {"A\\B\\C", "x", Registry::Success},  {"A\\B\\C", "n", Registry::Success},
        {"A\\B\\C", "y", Registry::NotFound}, // the key exists without the value
        {"A\\B", "x", Registry::NotFound},    // a key above it exists, with no values
        {"A\\Z", "x", Registry::NotFound},
    };
    for (const Case &c : cases) {
        long error = -1;
        Registry::readValue(HKCU, QString::fromLatin1(c.key), QString::fromLatin1(c.name), &error);
        EXPECT_EQ(error, c.error) << c.key << " " << c.name;
    }
    EXPECT_TRUE(Registry::keyExists(HKCU, QStringLiteral("a\\b")));
    EXPECT_FALSE(Registry::keyExists(HKCU, QStringLiteral("A\\Z")));
    EXPECT_EQ(Registry::readValue(HKCU, QStringLiteral("A\\B\\C"), QStringLiteral("n"))->toUInt(), 0xFFFFFFFFu);

    // The key's default value has the empty name.
    Registry::writeString(HKCU, QStringLiteral(".sdf"), QString(), QStringLiteral("Varsitex.Datafile"));
    EXPECT_EQ(readText(QStringLiteral(".sdf"), QString()), QStringLiteral("Varsitex.Datafile"));
}

TEST_F(RegistryStore, DeletingWhatIsNotThereChangesNothing)
{
    Registry::writeString(HKCU, QStringLiteral("Run"), QStringLiteral("Launcher"), QStringLiteral("\"/p/vtxquick\""));
    const QByteArray before = storeBytes();

    EXPECT_EQ(Registry::deleteValue(HKCU, QStringLiteral("Run-"), QStringLiteral("Launcher")), Registry::NotFound);
    EXPECT_EQ(Registry::deleteValue(HKCU, QStringLiteral("Run"), QStringLiteral("Other")), Registry::NotFound);
    EXPECT_EQ(storeBytes(), before);

    EXPECT_EQ(Registry::deleteValue(HKCU, QStringLiteral("run"), QStringLiteral("LAUNCHER")), Registry::Success);
    long error = 0;
    Registry::readValue(HKCU, QStringLiteral("Run"), QStringLiteral("Launcher"), &error);
    EXPECT_EQ(error, Registry::NotFound);
    EXPECT_TRUE(Registry::keyExists(HKCU, QStringLiteral("Run"))) << "deleting a value keeps its key";
}

TEST_F(RegistryStore, DamagedStoreIsReportedAndNotOverwritten)
{
    struct Case {
        const char *what;
        QByteArray content;
    } cases[] = {
        {"not JSON", "garbage {"},
        {"another JSON file", "{\"keys\": {}}"},
        {"a value of a foreign type", "{\"varsitex-registry\": 1, \"keys\": {\"A\": {\"x\": [1]}}}"},
    };
    for (const Case &c : cases) {
        vtx::test::writeFile(storeFile(), c.content);
        long error = 0;
        EXPECT_FALSE(Registry::readValue(HKCU, QStringLiteral("A"), QStringLiteral("x"), &error)) << c.what;
        EXPECT_EQ(error, Registry::Corrupt) << c.what;
        EXPECT_EQ(Registry::writeString(HKCU, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1")),
                  Registry::Corrupt)
            << c.what;
        EXPECT_EQ(storeBytes(), c.content) << c.what << ": a write must not replace what it cannot read";
    }

    // A store that cannot be read at all.
    QFile::remove(storeFile());
    QDir().mkpath(storeFile());
    long error = 0;
    EXPECT_FALSE(Registry::readValue(HKCU, QStringLiteral("A"), QStringLiteral("x"), &error));
    EXPECT_EQ(error, Registry::CannotRead);
    EXPECT_NE(Registry::writeString(HKCU, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1")),
              Registry::Success);
}

// Run by TwoProgramsWritingAtOnceLoseNothing in child processes: writes its share of values. Disabled so
// that the suite itself never runs it.
TEST(RegistryStoreChild, DISABLED_WritesItsShare)
{
    const QString folder = qEnvironmentVariable("VTX_REGISTRY_CHILD_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as a child of TwoProgramsWritingAtOnceLoseNothing";
    Registry::setStoreFolder(folder);
    const QString who = qEnvironmentVariable("VTX_REGISTRY_CHILD_NAME");
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(Registry::writeString(HKCU, QStringLiteral("Software\\Shared\\") + who, QStringLiteral("v%1").arg(i),
                                        who + QString::number(i)),
                  Registry::Success);
}

TEST_F(RegistryStore, TwoProgramsWritingAtOnceLoseNothing)
{
    // This program's cached copy must notice what the others write.
    Registry::writeString(HKCU, QStringLiteral("Software\\Shared\\parent"), QStringLiteral("v"), QStringLiteral("p"));
    ASSERT_EQ(readText(QStringLiteral("Software\\Shared\\parent"), QStringLiteral("v")), QStringLiteral("p"));

    const QStringList names = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString &name : names) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VTX_REGISTRY_CHILD_FOLDER"), m_dir.path());
        env.insert(QStringLiteral("VTX_REGISTRY_CHILD_NAME"), name);
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=RegistryStoreChild.DISABLED_WritesItsShare"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
        children.push_back(std::move(p));
    }
    for (auto &p : children) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }

    for (const QString &name : names)
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(readText(QStringLiteral("Software\\Shared\\") + name, QStringLiteral("V%1").arg(i)),
                      name + QString::number(i));
    EXPECT_EQ(readText(QStringLiteral("Software\\Shared\\parent"), QStringLiteral("v")), QStringLiteral("p"));
}

TEST_F(RegistryStore, ABatchIsStoredAllAtOnceOrNotAtAll)
{
    const QString folder = m_dir.path() + QLatin1String("/store");
    Registry::setStoreFolder(folder);
    Registry::writeString(HKCU, QStringLiteral("K"), QStringLiteral("before"), QStringLiteral("0"));

    ASSERT_EQ(Registry::beginBatch(HKCU), Registry::Success);
    Registry::writeString(HKCU, QStringLiteral("K"), QStringLiteral("a"), QStringLiteral("1"));
    Registry::writeString(HKCU, QStringLiteral("K"), QStringLiteral("b"), QStringLiteral("2"));
    EXPECT_EQ(readText(QStringLiteral("K"), QStringLiteral("a")), QStringLiteral("1")) << "reads see the batch";
    EXPECT_FALSE(storeBytes().contains("\"a\"")) << "nothing reaches the file before the commit";
    ASSERT_EQ(Registry::commitBatch(HKCU), Registry::Success);
    EXPECT_TRUE(storeBytes().contains("\"a\"") && storeBytes().contains("\"b\""));

    // A commit that cannot write leaves the file as it was and forgets the gathered values.
    ASSERT_EQ(Registry::beginBatch(HKCU), Registry::Success);
    Registry::writeString(HKCU, QStringLiteral("K"), QStringLiteral("c"), QStringLiteral("3"));
    const QByteArray before = storeBytes();
    ASSERT_TRUE(QFile::rename(folder, folder + QLatin1String(".moved")));
    vtx::test::writeFile(folder, "not a folder");
    EXPECT_NE(Registry::commitBatch(HKCU), Registry::Success);
    EXPECT_FALSE(Registry::inBatch(HKCU));
    QFile::remove(folder);
    ASSERT_TRUE(QFile::rename(folder + QLatin1String(".moved"), folder));
    EXPECT_EQ(storeBytes(), before);
    long error = 0;
    Registry::readValue(HKCU, QStringLiteral("K"), QStringLiteral("c"), &error);
    EXPECT_EQ(error, Registry::NotFound);
    EXPECT_EQ(readText(QStringLiteral("K"), QStringLiteral("b")), QStringLiteral("2"));
}

TEST_F(RegistryStore, AValueWrittenAgainUnchangedLeavesTheFileAlone)
{
    const QString key = QStringLiteral("Software\\Maker\\Options");
    ASSERT_EQ(Registry::writeString(HKCU, key, QStringLiteral("Tab"), QStringLiteral("3")), Registry::Success);
    const auto inode = [this] {
        struct stat st {};
        return ::stat(QFile::encodeName(storeFile()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t first = inode();
    ASSERT_NE(first, ino_t(0));

    // The same value under another spelling of its names: nothing to write.
    EXPECT_EQ(Registry::writeString(HKCU, key.toUpper(), QStringLiteral("tab"), QStringLiteral("3")), Registry::Success);
    EXPECT_EQ(inode(), first);

    // Another value, or the same digits as a number, is written.
    struct {
        bool dword;
        const char *text;
    } const changes[] = {{false, "4"}, {true, "4"}};
    ino_t last = first;
    for (const auto &c : changes) {
        const long rc = c.dword ? Registry::writeDword(HKCU, key, QStringLiteral("Tab"), 4u)
                                : Registry::writeString(HKCU, key, QStringLiteral("Tab"), QLatin1String(c.text));
        EXPECT_EQ(rc, Registry::Success);
        EXPECT_NE(inode(), last) << c.text << (c.dword ? " as a number" : " as text");
        last = inode();
    }
    const auto v = Registry::readValue(HKCU, key, QStringLiteral("Tab"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->toUInt(), 4u);

    // A change by the other program is seen before a write is skipped.
    {
        QTemporaryDir other;
        QFile::copy(storeFile(), other.filePath(QStringLiteral("copy")));
        Registry::writeString(HKCU, key, QStringLiteral("Tab"), QStringLiteral("5"));
        QFile::remove(storeFile());
        QFile::copy(other.filePath(QStringLiteral("copy")), storeFile());
    }
    EXPECT_EQ(Registry::writeString(HKCU, key, QStringLiteral("Tab"), QStringLiteral("5")), Registry::Success);
    EXPECT_EQ(readText(key, QStringLiteral("Tab")), QStringLiteral("5"));
}

// The settings file has a plain name; a store left under the earlier name is taken over whole at the first
// read, so that no setting is lost, and the earlier name is gone afterwards.
TEST_F(RegistryStore, TheSettingsFileHasAPlainNameAndTheEarlierOneIsTakenOverOnce)
{
    for (RootKey root : {RootKey::CurrentUser, RootKey::ClassesRoot})
        EXPECT_FALSE(Registry::storeFile(root).contains(QLatin1String("HKEY")))
            << Registry::storeFile(root).toStdString();
    EXPECT_EQ(QFileInfo(storeFile()).fileName(), QStringLiteral("settings.json"));

    Registry::writeString(HKCU, QStringLiteral("Software\\Maker\\Options"), QStringLiteral("TipoftheDay"),
                          QStringLiteral("0"));
    const QString old = m_dir.filePath(QStringLiteral("HKEY_CURRENT_USER.json"));
    ASSERT_TRUE(QFile::rename(storeFile(), old));
    Registry::setStoreFolder(m_dir.path()); // a new run of the program

    EXPECT_EQ(readText(QStringLiteral("Software\\Maker\\Options"), QStringLiteral("TipoftheDay")), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(storeFile()));
    EXPECT_FALSE(QFile::exists(old));

    // Written and read again under the plain name only.
    Registry::writeString(HKCU, QStringLiteral("Software\\Maker\\Options"), QStringLiteral("TipoftheDay"),
                          QStringLiteral("1"));
    Registry::setStoreFolder(m_dir.path());
    EXPECT_EQ(readText(QStringLiteral("Software\\Maker\\Options"), QStringLiteral("TipoftheDay")), QStringLiteral("1"));
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files),
              QStringList{QStringLiteral("settings.json")});
}
