#pragma once

#include <vornproto/framework/net/address.h>

#include <optional>

/// The socket calls that the transports share. Every descriptor made here is non-blocking and closes on exec.
namespace vorn::posix {

enum class Protocol { Tcp, Udp };

/// A socket bound to the port on every interface, or -1. Port 0 picks a free one.
int openBound(Protocol protocol, unsigned short port);
/// A stream socket whose connect has begun, or -1.
int openConnecting(const Endpoint& peer, bool keepAlive);
/// The next waiting peer of a listening socket, or -1.
int acceptPeer(int listener, Endpoint& peer);

std::optional<Endpoint> localEndpoint(int socket);
/// Nothing while the socket is not connected.
std::optional<Endpoint> peerEndpoint(int socket);
bool makeNonBlocking(int socket);

} // namespace vorn::posix
