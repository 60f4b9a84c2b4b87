#include "platform/os/LocalChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace vtx::platform::os {

namespace {

constexpr int kConnectMs = 1000;
constexpr qsizetype kMaxRequest = 4096;

QByteArray closeRequest(const QString &title)
{
    return QByteArrayLiteral("CLOSE ") + title.toUtf8() + '\n';
}

} // namespace

QString localChannelPath(const QString &title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // A digest keeps the socket name short and free of the title's blanks and slashes.
    const QByteArray digest = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return folder + QLatin1String("/varsitex-") + QString::fromLatin1(digest) + QLatin1String(".sock");
}

bool postCloseRequest(const QString &title)
{
    QLocalSocket socket;
    socket.connectToServer(localChannelPath(title), QIODevice::WriteOnly);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(closeRequest(title));
    const bool sent = socket.waitForBytesWritten(kConnectMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectMs);
    return sent;
}

LocalChannelServer::LocalChannelServer(const QString &title, QObject *parent)
    : QObject(parent), m_title(title), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &LocalChannelServer::acceptConnections);
}

LocalChannelServer::~LocalChannelServer() = default;

bool LocalChannelServer::listen()
{
    if (m_server->isListening())
        return true;
    const QString path = localChannelPath(m_title);
    // Asked first because listening would replace the socket of a live program without a word. Someone
    // answering means a running program holds the title; a socket file nobody answers on is left over.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(kConnectMs)) {
        probe.abort();
        return false;
    }
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

bool LocalChannelServer::isListening() const
{
    return m_server->isListening();
}

void LocalChannelServer::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readRequest = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxRequest)
                    socket->abort();
                return;
            }
            const QByteArray request = socket->readLine(kMaxRequest + 1);
            socket->disconnectFromServer();
            // Only the exact title closes this program, as a window is found by its exact caption.
            if (request == closeRequest(m_title))
                emit closeRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        if (socket->bytesAvailable() > 0)
            readRequest();
    }
}

} // namespace vtx::platform::os
