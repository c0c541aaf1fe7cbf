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
    /// A tick that begins with less than this waiting may queue any amount. Once one begins with more, the queue may
    /// grow only by what the peer takes, else `put` fails. So a file sent in one tick reaches a peer that reads, at
    /// any speed, and a peer that has stopped reading costs about this much and what one tick sent it.
    static constexpr std::size_t kMaxWaiting = std::size_t{64} << 20;

    /// Takes over a non-blocking socket that is connected or connecting.
    explicit TcpChannel(int socket);
    ~TcpChannel() override { shutDown(); }

    ConnectionState getState() const { return m_state; }
    bool isAlive() const { return m_state == kConnecting || m_state == kConnected; }
    bool isFull() const { return m_outbox.size() >= kMaxWaiting; }
    /// The peer takes no more. What it sent can still be read, and then the connection ends.
    bool hasSendFailed() const { return m_sendFailed; }
    /// A tick would find nothing to do.
    bool isIdle() const {
        return m_state == kConnected && !isReadable() && m_inbox.isEmpty() && !m_inbox.isOversized() &&
               (m_outbox.isEmpty() || !isWritable());
    }
    const Endpoint& getPeer() const { return m_peer; }
    void expectPeer(const Endpoint& peer) { m_peer = peer; }

    Bytes peek() const override { return m_inbox.view(); }
    void consume(std::size_t count) override { m_inbox.pop(count); }
    /// The end of the stream changes the state only here, and so only after the reader has asked for all before it.
    bool fill() override;
    /// A peer for which this fails with a full queue is given up on: it gets no more, and closing resets.
    bool put(std::initializer_list<Bytes> pieces) override;

    /// Completes a connect and sends what the socket takes of the queue.
    void flush() override;
    /// Leaves the socket and the queue to the poller, if there is one. Without one, it sends what the socket takes at
    /// once, and resets when that is not all.
    void shutDown() override;

private:
    class Remains;

    bool deliver() override;
    /// Weighs the queue at the first `put` of a tick: past `kMaxWaiting`, the tick is limited.
    void beginTick();
    /// For a limited tick. It tries the socket first where that decides it.
    bool fitsUnderCeiling(std::initializer_list<Bytes> pieces);
    void transmit(bool evenIfFull);
    /// Has the socket reset when it closes, as for a full queue.
    void abandon() override { m_givenUp |= !m_outbox.isEmpty(); }
    void checkConnect();

    ConnectionState m_state = kConnecting;
    bool m_sendFailed = false;
    bool m_givenUp = false; ///< for a full queue, or with a queue at the end of run: nobody waits, and closing resets
    // The tick of the last `put`, and whether it began with `kMaxWaiting` or more waiting.
    const Poller* m_tickPoller = nullptr;
    std::uint64_t m_tick = 0;
    bool m_isLimited = false;
    std::size_t m_ceiling = 0;        ///< what waited after the last `put` of a tick that was not limited
    std::size_t m_queuedSinceTry = 0; ///< since the socket was last offered the queue
    ByteQueue m_inbox;
    BlockQueue m_outbox;
    Endpoint m_peer;
};

} // namespace vorn
