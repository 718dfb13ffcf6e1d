#pragma once
// The resident memory of the running process, for tests and benchmarks that
// check what a piece of work holds on to.

#include <QByteArray>
#include <QFile>

namespace ProcessMemory {

// A field of /proc/self/status ("VmRSS", "VmHWM") in KiB; -1 when it cannot be read.
inline long statusKiB(QByteArray const& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    QByteArray const prefix = field + ':';
    for (QByteArray const& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// VmRSS, what the process holds resident now, in KiB; -1 when it cannot be read.
inline long residentKiB()
{
    return statusKiB("VmRSS");
}

// VmHWM, the most the process has held resident since it started or since
// resetPeak(), in KiB; -1 when it cannot be read. A peak catches a large
// allocation that was freed again before the test could look.
inline long peakResidentKiB()
{
    return statusKiB("VmHWM");
}

// Sets the peak back to what the process holds now; false where the system
// does not allow it (then peakResidentKiB() keeps the peak since the start).
inline bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace ProcessMemory
