#pragma once

#include <vornproto/framework/core/text.h>

class CCommandSocket;

namespace vornproto {

/// The peer's name for a log line; empty without a socket. Defined beside `CCommandSocket`.
vorn::String PeerNameOf(const CCommandSocket* socket);

} // namespace vornproto
