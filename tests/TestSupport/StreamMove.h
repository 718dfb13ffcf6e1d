#pragma once
// Moves a playback stream of a sound server to another sink, as a desktop's
// sound settings do, and holds the connection that asked until another
// connection finds the stream on that sink. Link libpulse to use it.
//
// pactl will not do on PipeWire: pipewire-pulse answers a move as done as
// soon as it has taken it, before the stream's new target has reached
// PipeWire, and pactl hangs up on that answer; now and then the target goes
// with the connection, and the stream stays where it was though the move was
// answered as done. A settings window stays connected, and so does this.
// Nor may the connection that asked tell when it may hang up: pipewire-pulse
// lists the stream to it on the sink it asked for at once, whether or not
// the move is carried out, so a connection of its own tells where the stream
// really is.

#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

namespace StreamMove {

namespace Detail {

using Context = std::unique_ptr<pa_context, void (*)(pa_context*)>;

// Two connections to one server, run by one loop: the one that asks and the
// one that looks.
struct Connection
{
    std::unique_ptr<pa_mainloop, void (*)(pa_mainloop*)> loop{pa_mainloop_new(), pa_mainloop_free};
    Context asker{nullptr, nullptr};
    Context watcher{nullptr, nullptr};
    QElapsedTimer clock;
    int timeoutMs = 0;

    // Runs the loop until `done` or the time given is up; false then.
    bool runUntil(std::function<bool()> const& done)
    {
        while (!done()) {
            qint64 const left = timeoutMs - clock.elapsed();
            if (left <= 0 || pa_mainloop_prepare(loop.get(), int(std::min<qint64>(left, 20)) * 1000) < 0
                || pa_mainloop_poll(loop.get()) < 0 || pa_mainloop_dispatch(loop.get()) < 0)
                return done();
        }
        return true;
    }

    // Runs `operation` to its end; false where it failed or did not end.
    bool finish(pa_operation* operation)
    {
        if (!operation)
            return false;
        bool const ended = runUntil([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
        bool const done = ended && pa_operation_get_state(operation) == PA_OPERATION_DONE;
        if (!ended)
            pa_operation_cancel(operation);
        pa_operation_unref(operation);
        return done;
    }

    // A new connection to `server`, ready; empty where it could not connect.
    Context connect(QByteArray const& server, char const* name)
    {
        Context context(pa_context_new(pa_mainloop_get_api(loop.get()), name), [](pa_context* c) {
            pa_context_disconnect(c);
            pa_context_unref(c);
        });
        pa_context* const c = context.get();
        auto const answered = [c] {
            return !PA_CONTEXT_IS_GOOD(pa_context_get_state(c)) || pa_context_get_state(c) == PA_CONTEXT_READY;
        };
        if (!c || pa_context_connect(c, server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 || !runUntil(answered)
            || pa_context_get_state(c) != PA_CONTEXT_READY)
            return Context(nullptr, nullptr);
        return context;
    }
};

struct Lookup
{
    std::uint32_t index = PA_INVALID_INDEX;
    bool ok = true;
};

// Keeps the index `Field` of what the server tells of one object (a sink's
// own, or the sink a stream plays to) in the Lookup given as `data`.
template <typename Info, std::uint32_t Info::*Field>
void keep(pa_context*, Info const* info, int eol, void* data)
{
    auto* const lookup = static_cast<Lookup*>(data);
    if (eol < 0)
        lookup->ok = false;
    else if (info)
        lookup->index = info->*Field;
}

} // namespace Detail

// Moves stream `input` to the sink named `sink` of the server at `server`,
// asking again where the server answered but left it, up to `asks` times,
// each followed by up to a second's wait. An empty string where another
// connection finds it there, within `timeoutMs` in all; otherwise why not.
inline QString toSink(QByteArray const& server, std::uint32_t input, QByteArray const& sink, int asks = 3,
                      int timeoutMs = 10000)
{
    Detail::Connection c;
    c.timeoutMs = timeoutMs;
    c.clock.start();
    if (!c.loop)
        return QStringLiteral("no main loop");
    c.asker = c.connect(server, "StreamMove");
    c.watcher = c.connect(server, "StreamMove watcher");
    if (!c.asker || !c.watcher)
        return QStringLiteral("could not connect to %1").arg(QString::fromLatin1(server));
    pa_context* const context = c.asker.get();

    Detail::Lookup target;
    bool const found = c.finish(pa_context_get_sink_info_by_name(
        context, sink.constData(), Detail::keep<pa_sink_info, &pa_sink_info::index>, &target));
    if (!found || !target.ok || target.index == PA_INVALID_INDEX)
        return QStringLiteral("no sink %1").arg(QString::fromLatin1(sink));

    Detail::Lookup where;
    auto const whereNow = [&] {
        where = Detail::Lookup();
        return c.finish(pa_context_get_sink_input_info(
                   c.watcher.get(), input, Detail::keep<pa_sink_input_info, &pa_sink_input_info::sink>, &where))
               && where.ok;
    };
    int refused = 0;
    for (int ask = 0; ask < asks; ++ask) {
        bool succeeded = false;
        bool const answered = c.finish(pa_context_move_sink_input_by_name(
            context, input, sink.constData(),
            [](pa_context*, int success, void* data) { *static_cast<bool*>(data) = success != 0; }, &succeeded));
        if (!answered || !succeeded) {
            ++refused;
            continue;
        }
        QElapsedTimer sinceAsked;
        sinceAsked.start();
        while (sinceAsked.elapsed() < 1000 && c.clock.elapsed() < timeoutMs) {
            if (whereNow() && where.index == target.index)
                return QString();
            qint64 const until = c.clock.elapsed() + 20;
            static_cast<void>(c.runUntil([&] { return c.clock.elapsed() >= until; }));
        }
    }
    static_cast<void>(whereNow());
    return QStringLiteral("stream %1 not on sink %2 (%3) after %4 asks, %5 of them refused; it is on sink %6")
        .arg(input)
        .arg(QString::fromLatin1(sink))
        .arg(target.index)
        .arg(asks)
        .arg(refused)
        .arg(where.index == PA_INVALID_INDEX ? QStringLiteral("none") : QString::number(where.index));
}

} // namespace StreamMove
