#pragma once

#include <vornproto/framework/core/text.h>

// What happens to a session. An `accept` or a `connect` that returns true leads to either `Evt_NetConnectOk` or
// `Evt_NetConnectFail`, and the first of these in the end to either `Evt_NetClosed` or `Evt_NetAbort`. A session that
// is closed on this side hears no more. The three events that end a connection find it closed already.

namespace vorn {

struct Event {
    virtual ~Event() = default;
};

/// The peer's greeting has arrived. Both sides get it, before any message.
struct Evt_NetConnectOk : Event {};

/// The connection ended without a greeting: nobody listened, the peer was not accepted, or it is no session.
struct Evt_NetConnectFail : Event {};

/// The peer closed the connection, and all that it sent has been delivered.
struct Evt_NetClosed : Event {};

/// A packet was no message, and has been dropped. The session goes on unless a handler closes it.
struct Evt_NetError : Event {
    String m_reason;
};

/// The connection was cut short: it was reset, its stream ended inside a packet or announced one beyond the limit,
/// the peer stopped reading, or the module was stopped.
struct Evt_NetAbort : Event {};

} // namespace vorn
