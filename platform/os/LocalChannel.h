#pragma once
// One program asks another to close by the title of its window, as a close message posted to a window
// found by its title would. The listener owns a local socket named from the title in the user's runtime
// folder, which only the user can reach.

#include <QObject>
#include <QString>

class QLocalServer;

namespace vtx::platform::os {

// The socket that a program titled `title` listens on.
QString localChannelPath(const QString &title);

// Posts a close request to the program listening under exactly `title`. Returns whether one was listening
// and took the request; it does not wait for that program to close.
bool postCloseRequest(const QString &title);

// The listening side, for a program that others may ask to close.
class LocalChannelServer : public QObject {
    Q_OBJECT
public:
    explicit LocalChannelServer(const QString &title, QObject *parent = nullptr);
    ~LocalChannelServer() override;

    // Starts listening. False when another running program already listens under the title; a socket
    // left behind by a program that ended is taken over.
    bool listen();
    bool isListening() const;
    QString title() const { return m_title; }

signals:
    void closeRequested();

private:
    void acceptConnections();

    QString m_title;
    QLocalServer *m_server;
};

} // namespace vtx::platform::os
