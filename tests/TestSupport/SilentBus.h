#pragma once
// A bus that takes connections and never answers, as a bus daemon that is
// stopped or stuck: a Unix socket of the test's own in a temporary folder. A
// client that waits for its first answer waits for ever.

#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <QTemporaryDir>

class SilentBus
{
public:
    SilentBus() = default;
    SilentBus(SilentBus const&) = delete;
    SilentBus& operator=(SilentBus const&) = delete;

    // Listens; returns its address ("unix:path=..."), empty on failure.
    QString start()
    {
        if (!m_dir.isValid())
            return QString();
        QString const path = m_dir.filePath(QStringLiteral("bus"));
        // Every connection is taken, and kept open unanswered.
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            while (m_server.hasPendingConnections())
                m_server.nextPendingConnection();
        });
        if (!m_server.listen(path))
            return QString();
        return QStringLiteral("unix:path=") + path;
    }

private:
    QTemporaryDir m_dir;
    QLocalServer m_server;
};
