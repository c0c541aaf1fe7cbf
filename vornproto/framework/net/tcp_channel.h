#pragma once

#include <vornproto/framework/core/block_queue.h>
#include <vornproto/framework/core/byte_queue.h>
#include <vornproto/framework/core/packet.h>
#include <vornproto/framework/core/poller.h>
#include <vornproto/framework/net/address.h>
#include <vornproto/framework/net/connection_state.h>

namespace vorn {

/// One TCP socket with its two queues: what a `TcpConnection`, its copies, its reader and its writer share.
class TcpChannel final : public Descriptor, public Input, public Output {
public:
    /// While this much or more waits for the peer, the connection takes nothing more from it, and once the peer has
    /// also taken nothing for `kPatience`, it is dropped. So a peer that keeps reading gets all that it is sent, and
    /// one that only talks costs this much and what one of its requests adds to it.
    static constexpr std::size_t kMaxWaiting = std::size_t{64} << 20;
    /// In milliseconds; closing waits as long for a peer that takes nothing.
    static constexpr std::uint32_t kPatience = 10'000;

    /// Takes over a non-blocking socket that is connected or connecting.
    explicit TcpChannel(int socket);
    ~TcpChannel() override { shutDown(); }

    ConnectionState getState() const { return m_state; }
    bool isAlive() const { return m_state == kConnecting || m_state == kConnected; }
    bool isFull() const { return m_outbox.size() >= kMaxWaiting; }
    /// The peer is behind with what it is sent, so nothing that it sends is read.
    bool isHoldingBack() const { return m_state == kConnected && isFull(); }
    /// The peer takes no more. What it sent can still be read, and then the connection ends.
    bool hasSendFailed() const { return m_sendFailed; }
    /// A tick would find nothing to do. A full queue has its patience to keep, so it is never idle.
    bool isIdle() const {
        return m_state == kConnected && !isReadable() && m_inbox.isEmpty() && !m_inbox.isOversized() &&
               (m_outbox.isEmpty() || (!isWritable() && !isFull()));
    }
    const Endpoint& getPeer() const { return m_peer; }
    void expectPeer(const Endpoint& peer) { m_peer = peer; }

    // Both show nothing while the connection holds its peer back.
    Bytes peek() const override { return isHoldingBack() ? Bytes() : m_inbox.view(); }
    bool fill() override { return !isHoldingBack() && receive(); }
    void consume(std::size_t count) override { m_inbox.pop(count); }
    /// Fails once the peer is dropped.
    bool put(std::initializer_list<Bytes> pieces) override;

    /// Completes a connect and sends what the socket takes of the queue.
    void flush() override;
    /// Leaves the socket and the queue to the poller, if there is one. Without one, it sends what the socket takes at
    /// once, and resets when that is not all.
    void shutDown() override;

private:
    class Remains;

    bool deliver() override;
    /// The end of the stream changes the state only here, and so only after the reader has asked for all before it.
    bool receive();
    /// Drops a peer that has stopped taking a full queue.
    void transmit(bool evenIfFull);
    /// As if the peer had reset: it gets no more, what it sent is not read, and closing resets.
    void giveUp();
    /// Has the socket reset when it closes, as for a full queue.
    void abandon() override { m_givenUp |= !m_outbox.isEmpty(); }
    void checkConnect();

    ConnectionState m_state = kConnecting;
    bool m_sendFailed = false;
    bool m_givenUp = false;  ///< for a stalled queue, or with a queue at the end of run: nobody waits, closing resets
    std::uint32_t m_takenAt; ///< the time tick when the socket last took some of the queue
    std::uint32_t m_lookedAt = 0;     ///< when a full queue was last offered to the socket
    std::size_t m_queuedSinceTry = 0; ///< since the socket was last offered the queue
    ByteQueue m_inbox;
    BlockQueue m_outbox;
    Endpoint m_peer;
};

} // namespace vorn
