/*
 * Makes a thread real-time by trying two ways in turn and reports which one worked. The bus
 * service comes first: its limits are read as properties, the process's CPU time limit is lowered
 * to match, and then the priority is requested. A priority of 0 stands for a refusal and sends
 * makeThreadRealtime() on to the direct scheduler it was handed. The lowered limit is process-wide
 * and outlasts the request, even a refused one.
 */
#include "platform/audio/RealtimeScheduling.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/resource.h>

namespace TickwrenAudio {

namespace {

// At this threshold the debug lines about a grant stay hidden unless logging rules enable them,
// while the line about a refusal is shown.
Q_LOGGING_CATEGORY(lcRealtime, "tickwren.audio.realtime", QtInfoMsg)

QString const kService = QStringLiteral("org.freedesktop.RealtimeKit1");
QString const kPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
// What the service allows when it does not say: its usual limits.
constexpr int kDefaultMaxPriority = 20;
constexpr qlonglong kDefaultRtTimeUs = 200000;

QString describe(QDBusMessage const& reply)
{
    return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
}

// What is left of the service's bound, at least a millisecond (a call
// without a time limit would wait for the bus's own).
int timeLeftMs(QDeadlineTimer const& deadline)
{
    // Once the deadline has passed remainingTime() is 0, so a late call still goes out, with 1 ms
    // to be answered.
    return int(std::max<qint64>(1, deadline.remainingTime()));
}

// One of the service's properties; an invalid value (with `error` set) when
// it cannot be read.
QVariant serviceProperty(QDBusConnection const& bus, QString const& name, QDeadlineTimer const& deadline,
                         QString* error)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kService << name;
    QDBusMessage const reply = bus.call(get, QDBus::Block, timeLeftMs(deadline));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        *error = describe(reply);
        return QVariant();
    }
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// The service grants real-time scheduling only to a process whose threads
// cannot hold the processor for longer than it allows without blocking.
bool limitRealtimeTime(qlonglong maxUs, QString* error)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    rlim_t const most = rlim_t(maxUs);
    // A hard limit already this low is enough, since the soft one cannot exceed it. With maxUs at
    // 200000, a hard limit of 150000 is left alone, while an unlimited one is cut to 200000.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= most)
        return true;
    limit.rlim_cur = most;
    limit.rlim_max = most;
    if (setrlimit(RLIMIT_RTTIME, &limit) != 0) {
        *error =
            QStringLiteral("no CPU time limit for real-time threads: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// Asks the service; the priority granted, or 0 with `error` set.
int askService(QDBusConnection const& bus, pid_t tid, QString const& noBus, QString* error)
{
    if (!bus.isConnected()) {
        *error = noBus.isEmpty() ? QStringLiteral("no system bus") : noBus;
        return 0;
    }
    // Started once for the three calls: if the first property takes 300 ms, 200 ms remain for the
    // other two.
    QDeadlineTimer const deadline(kRealtimeServiceAnswerMs);
    QVariant const maxPriority = serviceProperty(bus, QStringLiteral("MaxRealtimePriority"), deadline, error);
    if (!maxPriority.isValid())
        return 0;
    QVariant const rtTimeMax = serviceProperty(bus, QStringLiteral("RTTimeUSecMax"), deadline, error);
    if (!rtTimeMax.isValid())
        return 0;
    bool ok = false;
    int most = maxPriority.toInt(&ok);
    if (!ok)
        most = kDefaultMaxPriority;
    qlonglong rtTimeUs = rtTimeMax.toLongLong(&ok);
    if (!ok || rtTimeUs <= 0)
        rtTimeUs = kDefaultRtTimeUs;
    // A service maximum of 20 gives 5 here, a maximum of 3 gives 3. Anything below 1 must end as
    // an error, because the caller reads 0 as a refusal.
    int const priority = std::min(kRealtimePriority, most);
    if (priority < 1) {
        *error = QStringLiteral("the service allows no real-time priority");
        return 0;
    }
    // Has to come before the request, which the service turns down while the process's limit is
    // missing or too high.
    if (!limitRealtimeTime(rtTimeUs, error))
        return 0;
    QDBusMessage make = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("MakeThreadRealtime"));
    // D-Bus matches argument types exactly: the method takes an unsigned 64-bit thread id and an
    // unsigned 32-bit priority, hence the casts.
    make << quint64(tid) << quint32(priority);
    QDBusMessage const reply = bus.call(make, QDBus::Block, timeLeftMs(deadline));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        *error = describe(reply);
        return 0;
    }
    return priority;
}

} // namespace

RealtimeScheduling makeThreadRealtime(pid_t tid, QDBusConnection const& bus, DirectScheduler const& direct,
                                      QString const& noBus)
{
    RealtimeScheduling result;
    QString serviceError;
    if (int const priority = askService(bus, tid, noBus, &serviceError)) {
        result.grant = RealtimeScheduling::Grant::Service;
        result.priority = priority;
        qCDebug(lcRealtime) << "The sound thread runs in real time at priority" << priority
                            << "(from the desktop's real-time service)";
        return result;
    }
    // An empty scheduler counts as a lack of permission, so the refusal below names a reason for
    // both ways.
    int const error = direct ? direct(tid, kRealtimePriority) : EPERM;
    if (error == 0) {
        result.grant = RealtimeScheduling::Grant::Direct;
        result.priority = kRealtimePriority;
        qCDebug(lcRealtime) << "The sound thread runs in real time at priority" << kRealtimePriority;
        return result;
    }
    // Both texts go in with one arg() call, so a %1 inside the service's message is not taken for
    // a placeholder.
    result.refusal = QStringLiteral("real-time service: %1; directly: %2")
                         .arg(serviceError, QString::fromLocal8Bit(std::strerror(error)));
    qCInfo(lcRealtime).noquote() << "The sound thread runs at normal priority (" + result.refusal
                                        + "): on a loaded machine a beat may come late.";
    return result;
}

int setSchedulerDirectly(pid_t tid, int priority)
{
    sched_param param{};
    param.sched_priority = priority;
    // Not passed on to a process started from that thread.
    return sched_setscheduler(tid, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0 ? 0 : errno;
}

} // namespace TickwrenAudio
