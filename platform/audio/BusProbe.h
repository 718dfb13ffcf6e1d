#pragma once
// Whether a bus daemon answers at all, found out within a bound of our own: a
// daemon that takes connections and never answers (stopped, or stuck) holds a
// client of the bus library for as long as that library waits, 25 s and more,
// before any call with a time limit of its own can begin. The probe connects
// to the first local socket of the address that takes a connection, asks what
// ways of authentication the daemon offers (the first thing any client of the
// bus asks) and closes the connection at its answer. It uses nothing but the
// socket, so a thread may still wait in it while the program ends.

#include "platform/audio/BusAddress.h"

#include <vector>

namespace TickwrenAudio {

enum class BusAnswer {
    Answers,
    // No socket of the address takes a connection (no daemon), or the address
    // names none.
    Absent,
    // The first place to try is not a local socket.
    NotLocal,
    // Connected, and no answer within the bound.
    Silent,
    // Connected, and the daemon closed the connection without an answer.
    Closed,
};

BusAnswer probeBus(std::vector<BusEndpoint> const& endpoints, int timeoutMs);

} // namespace TickwrenAudio
