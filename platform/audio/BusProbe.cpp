#include "platform/audio/BusProbe.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace TickwrenAudio {

namespace {

using Clock = std::chrono::steady_clock;

// A socket of our own that closes with its scope.
class Socket
{
public:
    Socket()
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(Socket const&) = delete;
    Socket& operator=(Socket const&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Connects without waiting: a daemon that takes connections has them queued
// at once, and one whose queue is full takes none.
bool connectTo(Socket const& socket, BusEndpoint const& endpoint)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    int const offset = endpoint.kind == BusEndpoint::Kind::Abstract ? 1 : 0;
    if (socket.fd() < 0 || endpoint.name.size() + offset >= int(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, endpoint.name.constData(), std::size_t(endpoint.name.size()));
    socklen_t const length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + endpoint.name.size()
                                       + (endpoint.kind == BusEndpoint::Kind::Path ? 1 : 0));
    return ::connect(socket.fd(), reinterpret_cast<sockaddr const*>(&address), length) == 0;
}

// Waits for `events` on the socket until `deadline`; false when it passed.
bool waitFor(Socket const& socket, short events, Clock::time_point deadline)
{
    for (;;) {
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd one{socket.fd(), events, 0};
        int const ready = ::poll(&one, 1, int(left));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Asks the connected daemon for its ways of authentication (after the one
// byte every client sends first) and waits for the line it answers with.
BusAnswer ask(Socket const& socket, Clock::time_point deadline)
{
    static char const kRequest[] = "\0AUTH\r\n";
    std::size_t sent = 0;
    while (sent < sizeof kRequest - 1) {
        if (!waitFor(socket, POLLOUT, deadline))
            return BusAnswer::Silent;
        ssize_t const n = ::send(socket.fd(), kRequest + sent, sizeof kRequest - 1 - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return BusAnswer::Closed;
        if (n > 0)
            sent += std::size_t(n);
    }
    char reply[256];
    std::size_t got = 0;
    for (;;) {
        if (!waitFor(socket, POLLIN, deadline))
            return BusAnswer::Silent;
        ssize_t const n = ::recv(socket.fd(), reply + got, sizeof reply - got, 0);
        if (n == 0)
            return BusAnswer::Closed;
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return BusAnswer::Closed;
        }
        got += std::size_t(n);
        // A whole line, or more than any answer to this needs: it answers.
        if (std::memchr(reply, '\n', got) || got == sizeof reply)
            return BusAnswer::Answers;
    }
}

} // namespace

BusAnswer probeBus(std::vector<BusEndpoint> const& endpoints, int timeoutMs)
{
    Clock::time_point const deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (BusEndpoint const& endpoint : endpoints) {
        // The bus library tries the places in order too, and would wait on
        // another transport without a bound of ours.
        if (endpoint.kind == BusEndpoint::Kind::Other)
            return BusAnswer::NotLocal;
        Socket const socket;
        if (connectTo(socket, endpoint))
            return ask(socket, deadline);
    }
    return BusAnswer::Absent;
}

} // namespace TickwrenAudio
