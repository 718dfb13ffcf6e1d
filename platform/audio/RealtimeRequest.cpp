#include "platform/audio/RealtimeRequest.h"

#include "platform/audio/BusAddress.h"
#include "platform/audio/BusProbe.h"
#include "platform/audio/RealtimeScheduling.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace TickwrenAudio {

namespace {

// Past the service's own bound: the bus delivers its answer, or its error.
constexpr int kEndSlackMs = 200;

// What the requests' threads share with the end of the program.
struct Requests
{
    std::mutex mutex;
    std::condition_variable settled;
    // Requests using the bus and the log now.
    int asking = 0;
    // The application object is going: requests not asking yet give up.
    bool ending = false;
    bool routineAdded = false;
};

// Never destroyed: a request's thread may still wait on the bus daemon's
// socket while the program's static objects go, and finds this when it wakes.
Requests& requests()
{
    static Requests* const s_requests = new Requests;
    return *s_requests;
}

void endRequests()
{
    Requests& r = requests();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.ending = true;
    r.routineAdded = false;
    r.settled.wait_for(lock, std::chrono::milliseconds(kRealtimeServiceAnswerMs + kEndSlackMs),
                       [&r] { return r.asking == 0; });
}

QString whyNoBus(BusAnswer answer)
{
    switch (answer) {
    case BusAnswer::Answers:
    case BusAnswer::Absent:
        break;
    case BusAnswer::NotLocal:
        return QStringLiteral("the system bus is not on a local socket");
    case BusAnswer::Silent:
        return QStringLiteral("the system bus did not answer within %1 ms").arg(RealtimeRequest::kBusAnswerMs);
    case BusAnswer::Closed:
        return QStringLiteral("the system bus closed the connection unanswered");
    }
    return QString();
}

// The service on the system bus when its daemon answered, then the system.
void askFor(pid_t tid, BusAnswer answer)
{
    QDBusConnection const bus =
        answer == BusAnswer::Answers ? QDBusConnection::systemBus() : QDBusConnection(QString());
    makeThreadRealtime(tid, bus, setSchedulerDirectly, whyNoBus(answer));
}

void request(pid_t tid, QByteArray const& address, std::shared_ptr<std::atomic<bool>> const& withdrawn)
{
    BusAnswer const answer = probeBus(parseBusAddress(address), RealtimeRequest::kBusAnswerMs);
    Requests& r = requests();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        if (r.ending || withdrawn->load())
            return;
        ++r.asking;
    }
    askFor(tid, answer);
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        --r.asking;
    }
    r.settled.notify_all();
}

} // namespace

RealtimeRequest::RealtimeRequest()
    : m_pWithdrawn(std::make_shared<std::atomic<bool>>(false))
{
    pid_t const tid = gettid();
    if (!QCoreApplication::instance()) {
        // Nothing to wait for: the system answers at once.
        makeThreadRealtime(tid, QDBusConnection(QString()), setSchedulerDirectly);
        return;
    }
    Requests& r = requests();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        if (!r.routineAdded) {
            qAddPostRoutine(&endRequests);
            r.routineAdded = true;
            r.ending = false;
        }
    }
    try {
        std::thread(request, tid, systemBusAddress(), m_pWithdrawn).detach();
    } catch (std::system_error const& error) {
        makeThreadRealtime(tid, QDBusConnection(QString()), setSchedulerDirectly,
                           QStringLiteral("no thread to ask it from (%1)").arg(QString::fromLocal8Bit(error.what())));
    }
}

RealtimeRequest::~RealtimeRequest()
{
    *m_pWithdrawn = true;
}

} // namespace TickwrenAudio
