// A program asks another to close by its exact title over the user's own local channel.
#include "platform/os/LocalChannel.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vtx::platform::os;

namespace {

// Three tests listen under this title in turn. Each server is a local that ends with its test,
// which frees the name for the next; two runs at once under one user could refuse each other.
const QString kTitle = QStringLiteral("Varsitex Football Readyrun");

} // namespace

TEST(LocalChannel, CloseRequestReachesTheListenerOfThatTitleOnly)
{
    LocalChannelServer server(kTitle);
    ASSERT_TRUE(server.listen());
    // A counter rather than a flag, connected before the near misses, so a signal set off by one
    // of them or sent twice would show in the final count.
    int closes = 0;
    QObject::connect(&server, &LocalChannelServer::closeRequested, [&] { ++closes; });

    // Near misses of the title reach no listener at all.
    for (const QString &other :
         {QStringLiteral("Varsitex Football"), QStringLiteral("varsitex football readyrun"), kTitle + QLatin1Char(' ')})
        EXPECT_FALSE(postCloseRequest(other)) << other.toStdString();

    EXPECT_TRUE(postCloseRequest(kTitle));
    ASSERT_TRUE(vtx::test::waitUntil([&] { return closes > 0; }));
    EXPECT_EQ(closes, 1);
}

TEST(LocalChannel, NoListenerMeansNothingHappens)
{
    EXPECT_FALSE(postCloseRequest(QStringLiteral("Nobody Listens Here")));
}

TEST(LocalChannel, ListenerIgnoresARequestNamingAnotherTitle)
{
    LocalChannelServer server(kTitle);
    ASSERT_TRUE(server.listen());
    bool closed = false;
    QObject::connect(&server, &LocalChannelServer::closeRequested, [&] { closed = true; });

    // A valid command with only the start of the title, an unknown command, and 8192 bytes with no
    // line end, which must not keep the listener waiting for one.
    for (const QByteArray &request :
         {QByteArray("CLOSE Varsitex Football\n"), QByteArray("QUIT\n"), QByteArray(8192, 'x')}) {
        QLocalSocket socket;
        // Connecting straight to the path of kTitle lets a request that names another title reach
        // this listener.
        socket.connectToServer(localChannelPath(kTitle));
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(request);
        socket.flush();
        // The listener hangs up once it has judged the request.
        ASSERT_TRUE(vtx::test::waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    }
    // Checked after all three hang-ups, so false means refused and not merely unread.
    EXPECT_FALSE(closed);
}

TEST(LocalChannel, SecondListenerForATitleInUseIsRefused)
{
    LocalChannelServer first(kTitle);
    ASSERT_TRUE(first.listen());
    LocalChannelServer second(kTitle);
    EXPECT_FALSE(second.listen());
    // The refused attempt must leave the running listener in place.
    EXPECT_TRUE(first.isListening());
}

TEST(LocalChannel, SocketLeftByAProgramThatDiedIsTakenOver)
{
    const QString title = QStringLiteral("Launcher That Died");
    const QByteArray path = QFile::encodeName(localChannelPath(title));
    // A bound socket closed without unlinking is what a killed program leaves behind.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Strictly less keeps a zero byte after the path: with the 108 bytes Linux has here, 107 is
    // the longest that passes.
    ASSERT_LT(size_t(path.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
    ::close(fd);
    // Without the leftover file, the listen below would prove nothing about taking over.
    ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));

    LocalChannelServer restarted(title);
    ASSERT_TRUE(restarted.listen());
    bool closed = false;
    QObject::connect(&restarted, &LocalChannelServer::closeRequested, [&] { closed = true; });
    EXPECT_TRUE(postCloseRequest(title));
    EXPECT_TRUE(vtx::test::waitUntil([&] { return closed; }));
}
