#pragma once
// The places a D-Bus address names ("unix:path=/run/dbus/system_bus_socket",
// several separated by ";", values escaped as %XX), in the order a client
// tries them. Only a local socket is told apart: a bus on any other transport
// (tcp, a command to run) cannot tell who asks, and is only named.

#include <QByteArray>

#include <vector>

namespace TickwrenAudio {

struct BusEndpoint
{
    enum class Kind { Path, Abstract, Other };
    Kind kind = Kind::Other;
    // The socket's path, or its abstract name; the transport for Other.
    QByteArray name;

    bool operator==(BusEndpoint const& other) const { return kind == other.kind && name == other.name; }
};

// The endpoints of `address`, in order; none when it cannot be read (an
// entry without a transport, a value badly escaped, a Unix entry naming no
// socket a client can connect to).
std::vector<BusEndpoint> parseBusAddress(QByteArray const& address);

// The system bus as a client finds it: DBUS_SYSTEM_BUS_ADDRESS when set (even
// empty), else the system's usual socket.
QByteArray systemBusAddress();

} // namespace TickwrenAudio
