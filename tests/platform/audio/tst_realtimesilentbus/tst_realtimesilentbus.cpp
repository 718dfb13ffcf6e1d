// Real-time scheduling asked for while the system bus takes connections and
// never answers (its daemon stopped or stuck), through a socket of the
// test's own: the engine's first beat comes on time and the engine stops at
// once, whatever the bus does; the request ends on its own, the engine's
// thread at normal priority with one line saying why.
#include "TestSupport/ChildNamespace.h"
#include "TestSupport/SilentBus.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/BeatTrack.h"
#include "platform/audio/RealtimeRequest.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QtTest>

using TickwrenAudio::AudioEngine;

namespace {

// Far below what a client of the bus library waits on a silent bus (25 s and
// more), far above what a loaded machine adds.
constexpr int kPromptMs = 3000;

// Lines of the real-time category, at info level and above; they come from
// the request's own thread.
QMutex g_logMutex;
QStringList g_logged;
QtMessageHandler g_previousHandler = nullptr;

void catchLog(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
    if (type != QtDebugMsg && qstrcmp(context.category, "tickwren.audio.realtime") == 0) {
        QMutexLocker lock(&g_logMutex);
        g_logged << message;
    } else {
        g_previousHandler(type, context, message);
    }
}

QStringList logged()
{
    QMutexLocker lock(&g_logMutex);
    return g_logged;
}

// Beats that sound nothing: only their times count here.
class Steps : public TickwrenAudio::BeatPattern
{
public:
    TickwrenAudio::BeatChoice beat(std::int64_t index) override
    {
        return TickwrenAudio::BeatChoice{-1, std::uint32_t(index)};
    }
};

} // namespace

class TestRealtimeSilentBus : public QObject
{
    Q_OBJECT
private:
    SilentBus m_bus;

private slots:
    void initTestCase()
    {
        QVERIFY(AudioEngine::silentByEnvironment());
        QString const address = m_bus.start();
        QVERIFY2(!address.isEmpty(), "the silent bus's socket did not listen");
        // The engine finds the system bus through the usual variable.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
        g_previousHandler = qInstallMessageHandler(catchLog);
    }

    void cleanupTestCase()
    {
        AudioEngine::shutdown();
        qInstallMessageHandler(g_previousHandler);
    }

    // Where the system grants no real-time priority (an ordinary user), the
    // request gives up on the bus after its bound and says so in one line.
    void requestEndsOnItsOwn()
    {
        TW_RUN_IN_CHILD_NAMESPACE(ChildNamespace::Unprivileged);
        AudioEngine::instance().prepare();
        QTRY_VERIFY_WITH_TIMEOUT(!logged().isEmpty(), TickwrenAudio::RealtimeRequest::kBusAnswerMs + 10000);
        QStringList const lines = logged();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.constFirst().contains(QStringLiteral("normal priority"))
                     && lines.constFirst().contains(QStringLiteral("did not answer")),
                 qPrintable(lines.constFirst()));
    }

    // The engine renders its first beat when it is due, not when the bus
    // would have answered, and stops at once.
    void firstBeatOnTimeAndStopAtOnce()
    {
        // A fresh engine, so that its thread asks as it starts.
        AudioEngine::shutdown();
        TickwrenAudio::BeatTrack track({}, std::make_unique<Steps>());
        constexpr std::int64_t kLeadNs = 1000000000;
        constexpr std::int64_t kIntervalNs = 100000000;
        track.start(AudioEngine::nowNs() + kLeadNs, kIntervalNs);
        QTRY_VERIFY_WITH_TIMEOUT(track.renderedCount() >= 1, int(kLeadNs / 1000000) + kPromptMs);
        std::vector<TickwrenAudio::RenderedBeat> const rendered = track.takeRendered();
        QCOMPARE(rendered.front().index, std::int64_t(0));
        QVERIFY2(!rendered.front().late, "the first beat was rendered after its place had gone by");
        track.stop();

        QElapsedTimer stopping;
        stopping.start();
        AudioEngine::shutdown();
        QVERIFY2(stopping.elapsed() < kPromptMs, qPrintable(QString("stopping took %1 ms").arg(stopping.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestRealtimeSilentBus)
#include "tst_realtimesilentbus.moc"
