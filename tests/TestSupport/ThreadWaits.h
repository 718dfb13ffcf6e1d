#pragma once
// How often a thread of this process has waited so far: its voluntary context
// switches, each one sleep and one wake-up, found by the thread's name (what
// pthread_setname_np gave it). -1 when no thread has that name.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline long threadWaits(QByteArray const& name)
{
    QDir const tasks(QStringLiteral("/proc/self/task"));
    for (QString const& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (QByteArray const& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.mid(24).trimmed().toLong();
    }
    return -1;
}
