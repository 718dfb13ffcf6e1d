#pragma once
// Whether the machine holds its real-time threads up. A thread of its own, at
// real-time priority where the process may take it, sleeps 2 ms at a time and
// keeps the longest it woke late. The host of a virtual machine may stop its
// processors for a tenth of a second and more now and then (175 ms once in
// 45 s on an idle 8-core Intel Xeon one here); PipeWire's real-time graph
// stands still with them and makes up only part of the time, so the sink's
// count of frames no longer keeps to the wall clock, which the program keeps
// its beat on. Without real-time priority it tells nothing (heldUpNs() stays
// 0): a thread at normal priority waits for the machine's busy programs too.

#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <pthread.h>
#include <sched.h>
#include <thread>

class RealtimeWatch
{
public:
    // Held up longer than a few of PipeWire's graph cycles: no server keeps
    // its graph's time through that. A real-time thread of an idle machine
    // wakes within a tenth of a millisecond, of a busy one within ten.
    static constexpr std::int64_t kHeldUpNs = 25000000;

    RealtimeWatch()
        : m_thread([this] { run(); })
    {
    }
    ~RealtimeWatch()
    {
        m_bRun = false;
        m_thread.join();
    }
    RealtimeWatch(RealtimeWatch const&) = delete;
    RealtimeWatch& operator=(RealtimeWatch const&) = delete;

    // The longest the watching thread woke late since reset().
    std::int64_t heldUpNs() const { return m_iLongestNs.load(); }
    void reset() { m_iLongestNs = 0; }

private:
    void run()
    {
        sched_param realtime{};
        realtime.sched_priority = 80;
        bool const watching = ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &realtime) == 0;
        constexpr auto kStep = std::chrono::milliseconds(2);
        while (m_bRun) {
            auto const before = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(kStep);
            std::int64_t const late =
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - before - kStep)
                    .count();
            if (watching && late > m_iLongestNs.load())
                m_iLongestNs = late;
        }
    }

    std::atomic<bool> m_bRun{true};
    std::atomic<std::int64_t> m_iLongestNs{0};
    std::thread m_thread;
};

// A sound case on a server whose graph does not keep its time through a
// stall (PipeWire), whose machine held real-time threads up meanwhile: the
// sink's frames tell nothing of the program's grid there, and the case says so.
// With TW_JUDGE_WHEN_HELD_UP set it is judged all the same (to see what such
// a machine does), and tells how long the machine held up.
#define TW_SKIP_IF_THE_MACHINE_HELD_UP(watch, pipeWire)                                                                \
    do {                                                                                                               \
        if (qEnvironmentVariableIsSet("TW_JUDGE_WHEN_HELD_UP"))                                                        \
            qInfo("the machine held its real-time threads up %.1f ms meanwhile", double((watch).heldUpNs()) / 1e6);    \
        else if ((pipeWire) && (watch).heldUpNs() > RealtimeWatch::kHeldUpNs)                                          \
            QSKIP(qPrintable(QStringLiteral("the machine held its real-time threads up %1 ms meanwhile (PipeWire's "   \
                                            "graph with them): the sink's frames no longer keep to the wall clock")    \
                                 .arg(double((watch).heldUpNs()) / 1e6, 0, 'f', 1)));                                  \
    } while (false)
