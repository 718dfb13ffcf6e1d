/*
 * Cuts an address at ";" into entries and a Unix entry at "," into key=value pairs, and decodes
 * escapes only after both cuts, so an escaped separator stays part of its value. Endpoints gather
 * in address order, but one unreadable entry discards those already gathered. The result of
 * systemBusAddress() is in the form parseBusAddress() reads.
 */
#include "platform/audio/BusAddress.h"

#include <QList>
#include <QtGlobal>

namespace TickwrenAudio {

namespace {

constexpr char kDefaultSystemBus[] = "unix:path=/var/run/dbus/system_bus_socket";

// A value with its %XX escapes decoded; false when an escape is broken.
bool unescape(QByteArray const& value, QByteArray* out)
{
    out->clear();
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out->append(value[i]);
            continue;
        }
        // Both digits must be there: "%2f" at i = 0 needs a size of at least 3.
        if (i + 2 >= value.size())
            return false;
        bool ok = false;
        int const byte = value.mid(i + 1, 2).toInt(&ok, 16);
        if (!ok)
            return false;
        out->append(char(byte));
        // Skips the two digits; the loop's own step passes the "%", so a decoded "%" never starts
        // another escape.
        i += 2;
    }
    return true;
}

} // namespace

std::vector<BusEndpoint> parseBusAddress(QByteArray const& address)
{
    std::vector<BusEndpoint> endpoints;
    for (QByteArray const& entry : address.split(';')) {
        if (entry.isEmpty())
            continue;
        int const colon = entry.indexOf(':');
        // Catches a missing colon (-1) and an empty transport (0).
        if (colon <= 0)
            return {};
        QByteArray const transport = entry.left(colon);
        BusEndpoint endpoint;
        endpoint.name = transport;
        // Values of other transports are not parsed, so a bad escape there rejects nothing.
        if (transport != "unix") {
            endpoints.push_back(endpoint);
            continue;
        }
        bool named = false;
        for (QByteArray const& pair : entry.mid(colon + 1).split(',')) {
            int const equals = pair.indexOf('=');
            if (equals <= 0)
                return {};
            QByteArray const key = pair.left(equals);
            QByteArray value;
            if (!unescape(pair.mid(equals + 1), &value))
                return {};
            if (key == "path" || key == "abstract") {
                // A second path or abstract key, even a mix of both, makes the entry ambiguous.
                if (named || value.isEmpty())
                    return {};
                endpoint.kind = key == "path" ? BusEndpoint::Kind::Path : BusEndpoint::Kind::Abstract;
                endpoint.name = value;
                named = true;
            }
        }
        // "dir", "tmpdir" and "runtime" only say where a daemon listens.
        if (!named)
            return {};
        endpoints.push_back(endpoint);
    }
    return endpoints;
}

QByteArray systemBusAddress()
{
    if (qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"))
        return qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    return QByteArray(kDefaultSystemBus);
}

} // namespace TickwrenAudio
