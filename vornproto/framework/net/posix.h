#pragma once

#include <vornproto/framework/core/bytes.h>
#include <vornproto/framework/net/address.h>

#include <cstdint>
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

/// Has `receiveDatagram` tell which local address was called.
void learnLocalAddresses(int socket);
/// A datagram that the socket cannot take is lost, as it might be anywhere on its way.
void sendDatagram(int socket, const Route& route, Bytes datagram);
/// The next waiting datagram, in the buffer and cut to its size; nothing when none is waiting.
std::optional<Bytes> receiveDatagram(int socket, std::span<unsigned char> buffer, Route& route);
/// A number that nobody can guess; nothing when the system has no random bytes to give.
std::optional<std::uint64_t> randomNumber();

std::optional<Endpoint> localEndpoint(int socket);
/// Nothing while the socket is not connected.
std::optional<Endpoint> peerEndpoint(int socket);
bool makeNonBlocking(int socket);

} // namespace vorn::posix
