// Whether a bus daemon answers, found out within a bound: the places a bus
// address names, and the probe against a daemon of the test's own, a socket
// that takes connections and never answers, and places where nothing listens
// or that are no local socket.
#include "TestSupport/PrivateBus.h"
#include "TestSupport/SilentBus.h"
#include "platform/audio/BusAddress.h"
#include "platform/audio/BusProbe.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using TickwrenAudio::BusAnswer;
using TickwrenAudio::BusEndpoint;

namespace {

// "path /a", "abstract /b", "other tcp": what a test table can hold.
QStringList describe(std::vector<BusEndpoint> const& endpoints)
{
    // The order of the list is kept, so a comparison with the expected strings also checks the
    // order in which the places were named.
    QStringList described;
    for (BusEndpoint const& endpoint : endpoints) {
        // Any kind but the two socket kinds becomes "other", followed by the endpoint's name: for
        // "tcp:host=localhost,port=1" that is "other tcp", without host or port.
        QString const kind = endpoint.kind == BusEndpoint::Kind::Path       ? QStringLiteral("path")
                             : endpoint.kind == BusEndpoint::Kind::Abstract ? QStringLiteral("abstract")
                                                                            : QStringLiteral("other");
        described << kind + QLatin1Char(' ') + QString::fromUtf8(endpoint.name);
    }
    return described;
}

} // namespace

class TestBusProbe : public QObject
{
    Q_OBJECT
private slots:
    void parseBusAddress_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QStringList>("endpoints");
        QTest::newRow("the system's socket") << QByteArray("unix:path=/var/run/dbus/system_bus_socket")
                                             << QStringList{"path /var/run/dbus/system_bus_socket"};
        // Keys after the path, here the guid, leave no trace in the endpoint.
        QTest::newRow("with the daemon's id")
            << QByteArray("unix:path=/tmp/dbus-x,guid=1c9270e8") << QStringList{"path /tmp/dbus-x"};
        QTest::newRow("abstract") << QByteArray("unix:abstract=/tmp/dbus-y") << QStringList{"abstract /tmp/dbus-y"};
        // %3b stands for a semicolon, which also separates addresses, so it may be decoded only
        // after the list is split; decoded earlier, this one path would break in two.
        QTest::newRow("escaped") << QByteArray("unix:path=/tmp/a%20b%3bc") << QStringList{"path /tmp/a b;c"};
        // The tcp entry keeps its place in the list instead of being dropped, and the closing
        // semicolon adds no empty endpoint.
        QTest::newRow("in order, another transport named")
            << QByteArray("unix:path=/a;tcp:host=localhost,port=1;") << QStringList{"path /a", "other tcp"};
        QTest::newRow("empty") << QByteArray() << QStringList();
        // From here on the addresses are malformed or name no single place to connect to; each
        // gives an empty list.
        QTest::newRow("broken escape") << QByteArray("unix:path=/a%2") << QStringList();
        QTest::newRow("no transport") << QByteArray("path=/a") << QStringList();
        QTest::newRow("only where a daemon listens") << QByteArray("unix:tmpdir=/tmp") << QStringList();
        QTest::newRow("two sockets in one") << QByteArray("unix:path=/a,abstract=/b") << QStringList();
    }
    void parseBusAddress()
    {
        QFETCH(QByteArray, address);
        QFETCH(QStringList, endpoints);
        QCOMPARE(describe(TickwrenAudio::parseBusAddress(address)), endpoints);
    }

    // The probe's answer comes within its bound, whatever is at the socket.
    void probe_data()
    {
        QTest::addColumn<QString>("bus");
        // Held as an int, so that the column and the comparison need nothing registered for the
        // enum.
        QTest::addColumn<int>("answer");
        QTest::newRow("a daemon") << "daemon" << int(BusAnswer::Answers);
        QTest::newRow("a socket that never answers") << "silent" << int(BusAnswer::Silent);
        // A place where nothing listens does not settle the answer: the next one is tried.
        QTest::newRow("nothing listens, then a daemon") << "missing;daemon" << int(BusAnswer::Answers);
        QTest::newRow("nothing listens") << "missing" << int(BusAnswer::Absent);
        // Here the first place does settle it, although a daemon would answer at the second.
        QTest::newRow("another transport first") << "tcp;daemon" << int(BusAnswer::NotLocal);
    }
    void probe()
    {
        QFETCH(QString, bus);
        QFETCH(int, answer);
        // Declared outside the loop so that the daemon, the silent socket and the directory last
        // until the probe has returned.
        PrivateBus daemon;
        SilentBus silent;
        QTemporaryDir dir;
        QStringList addresses;
        for (QString const& part : bus.split(QLatin1Char(';'))) {
            if (part == QLatin1String("daemon"))
                addresses << daemon.start();
            else if (part == QLatin1String("silent"))
                addresses << silent.start();
            else if (part == QLatin1String("missing"))
                addresses << QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("none"));
            else
                addresses << QStringLiteral("tcp:host=127.0.0.1,port=9");
            // A helper that failed to start ends the row here, before its empty address could be
            // taken for a result of the probe.
            QVERIFY(!addresses.constLast().isEmpty());
        }
        constexpr int kBoundMs = 300;
        QElapsedTimer probing;
        // Started only now, so that the time a daemon takes to start does not count against the
        // bound.
        probing.start();
        BusAnswer const got = TickwrenAudio::probeBus(
            TickwrenAudio::parseBusAddress(addresses.join(QLatin1Char(';')).toUtf8()), kBoundMs);
        // Read before the comparisons, so that only parsing and probing are measured; the limit
        // below comes to 3300 ms.
        qint64 const took = probing.elapsed();
        QCOMPARE(int(got), answer);
        // Generous for a loaded machine, far below the bus library's wait.
        QVERIFY2(took < kBoundMs + 3000, qPrintable(QString("the probe took %1 ms").arg(took)));
    }
};

QTEST_GUILESS_MAIN(TestBusProbe)
#include "tst_busprobe.moc"
