#pragma once
// Real-time scheduling for the engine's thread, asked for where the engine
// never waits for it: by a thread of its own that nobody joins. The service is
// asked on the system bus, and a bus daemon that takes connections and never
// answers (stopped, or stuck) holds whoever asks there for 25 s and more; the
// engine's first beat and its stop must not wait for that. The request makes
// the thread real-time by its kernel id, so it works from any thread.
//
// The program may end at any moment of the request: a request still waiting
// for the bus daemon's first answer gives up when it wakes, and touches
// nothing of the program; one already asking the service is given the
// service's bound when the application object goes, so that it is done with
// the bus before the bus's own objects go.

#include <atomic>
#include <memory>

namespace TickwrenAudio {

class RealtimeRequest
{
public:
    // Asks for the calling thread. Without an application object the
    // service is not asked (the bus's own thread needs one), only the system.
    RealtimeRequest();
    // Withdraws the request if it has not been made yet; never waits for it.
    ~RealtimeRequest();
    RealtimeRequest(RealtimeRequest const&) = delete;
    RealtimeRequest& operator=(RealtimeRequest const&) = delete;

    // How long the bus daemon has to answer before the service is not asked.
    static constexpr int kBusAnswerMs = 2000;

private:
    std::shared_ptr<std::atomic<bool>> m_pWithdrawn;
};

} // namespace TickwrenAudio
