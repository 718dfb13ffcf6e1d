#pragma once
// On PipeWire, a second recording of a sink beside the first, by a client of
// the graph of its own, and a judgment that fails only on what both
// recordings find wrong. Each recording of the graph now and then loses a
// cycle of its own, or falls a cycle behind the clock with nothing lost,
// which its stamps cannot tell from a cycle the sink missed (about one row
// in a hundred held to two cores), and the other rarely does so at the same
// moment; a click the sink misplaced is misplaced in both. Nothing on
// PulseAudio, whose reference stream tells the recording's own losses.

#include "TestSupport/PrivateSoundServer.h"
#include "TestSupport/SinkRecorder.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace TwoRecordings {

// Starts `second` on `monitor` where the server is PipeWire, its right
// channel kept, where a reference the first plays may sound; true there when
// it started, and always elsewhere.
inline bool startSecond(SinkRecorder& second, PrivateSoundServer const& server,
                        QByteArray const& monitor = "discard.monitor", bool asIdle = false)
{
    if (server.kind() != SoundServerKind::PipeWire)
        return true;
    second.keepRight();
    return second.start(server, monitor, asIdle);
}

// What `judge` finds wrong in the first recordings (0), where it finds it in
// the second ones (1, startSecond()) too; empty where either have every
// click at its place. On PulseAudio the first alone are judged.
inline QString wrongInBoth(SoundServerKind kind, std::function<QString(int)> const& judge)
{
    QString const wrong = judge(0);
    if (wrong.isEmpty() || kind != SoundServerKind::PipeWire)
        return wrong;
    QString const wrongToo = judge(1);
    if (wrongToo.isEmpty()) {
        qInfo("the second recording has every click at its place, the first not: %s", qPrintable(wrong));
        return QString();
    }
    return QString("%1; the second recording: %2").arg(wrong, wrongToo);
}

// The same for one sink's two recordings.
inline QString wrongInBoth(SoundServerKind kind, SinkRecorder const& first, SinkRecorder const& second,
                           std::function<QString(SinkRecorder const&)> const& judge)
{
    return wrongInBoth(kind, [&](int which) { return judge(which == 0 ? first : second); });
}

} // namespace TwoRecordings
