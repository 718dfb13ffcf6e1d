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
#include <QMap>
#include <QString>
#include <QStringList>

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

// What a judge finds wrong in one recording: each beat not at its place, by
// a key the judge gives the same beat alike in either recording (the moment
// the engine says it is heard, taken from the engine's record, not from the
// recording), and what it finds wrong of no beat in particular (nothing
// recorded, too few clicks found to judge).
struct Wrong
{
    QMap<qint64, QString> beats;
    QString ofNoBeat;

    bool isEmpty() const { return beats.isEmpty() && ofNoBeat.isEmpty(); }
    // All of it, one finding a line.
    QString told() const
    {
        QStringList lines;
        if (!ofNoBeat.isEmpty())
            lines << ofNoBeat;
        lines << beats.values();
        return lines.join('\n');
    }
};

// What `judge` finds wrong in both the first recordings (0) and the second
// ones (1, startSecond()): each beat wrong in both, with what each found of
// it; empty where no beat is. A beat one recording alone finds wrong is that
// recording's own loss or step: the other heard it at its place. A
// recording that finds something wrong of no beat vouches for no beat, so
// anything the other finds wrong fails with it. On PulseAudio the first
// alone are judged, and anything wrong in them fails.
inline QString wrongInBoth(SoundServerKind kind, std::function<Wrong(int)> const& judge)
{
    Wrong const wrong = judge(0);
    if (wrong.isEmpty() || kind != SoundServerKind::PipeWire)
        return wrong.told();
    Wrong const wrongToo = judge(1);
    if (wrongToo.isEmpty()) {
        qInfo("the second recording has every click at its place, the first not: %s", qPrintable(wrong.told()));
        return QString();
    }
    if (!wrong.ofNoBeat.isEmpty() || !wrongToo.ofNoBeat.isEmpty())
        return QString("%1; the second recording: %2").arg(wrong.told(), wrongToo.told());
    QStringList inBoth;
    for (auto b = wrong.beats.cbegin(); b != wrong.beats.cend(); ++b)
        if (wrongToo.beats.contains(b.key()))
            inBoth << QString("%1; the second recording: %2").arg(b.value(), wrongToo.beats.value(b.key()));
    if (inBoth.isEmpty())
        qInfo("each recording has at its place every beat the other finds wrong: %s; the second recording: %s",
              qPrintable(wrong.told()), qPrintable(wrongToo.told()));
    return inBoth.join('\n');
}

// The same for one sink's two recordings.
inline QString wrongInBoth(SoundServerKind kind, SinkRecorder const& first, SinkRecorder const& second,
                           std::function<Wrong(SinkRecorder const&)> const& judge)
{
    return wrongInBoth(kind, [&](int which) { return judge(which == 0 ? first : second); });
}

// For a judge that names no beat, only what is wrong: fails where both
// recordings find anything wrong.
inline QString wrongInBoth(SoundServerKind kind, std::function<QString(int)> const& judge)
{
    return wrongInBoth(kind, [&](int which) { return Wrong{{}, judge(which)}; });
}

// The same for one sink's two recordings.
inline QString wrongInBoth(SoundServerKind kind, SinkRecorder const& first, SinkRecorder const& second,
                           std::function<QString(SinkRecorder const&)> const& judge)
{
    return wrongInBoth(kind, [&](int which) { return Wrong{{}, judge(which == 0 ? first : second)}; });
}

} // namespace TwoRecordings
