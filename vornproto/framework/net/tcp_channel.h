#pragma once

#include <vornproto/framework/core/byte_queue.h>
#include <vornproto/framework/core/packet.h>
#include <vornproto/framework/core/poller.h>
#include <vornproto/framework/net/address.h>
#include <vornproto/framework/net/connection_state.h>

namespace vorn {

/// One TCP socket with its two queues: what a `TcpConnection`, its copies, its reader and its writer share.
class TcpChannel final : public Descriptor, public Input, public Output {
public:
    /// Once this much waits, the first `put` still succeeds, and then the queue may grow only by what the peer takes
    /// meanwhile, else `put` fails. So a reply of any size reaches a peer that reads, and one that has stopped costs
    /// about this much and two replies.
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
    void transmit(bool evenIfFull);
    /// Has the socket reset when it closes, as for a full queue.
    void abandon() override { m_givenUp |= !m_outbox.isEmpty(); }
    void checkConnect();

    ConnectionState m_state = kConnecting;
    bool m_sendFailed = false;
    std::size_t m_ceiling = 0; ///< the most that may wait, once `kMaxWaiting` does
    bool m_givenUp = false; ///< for a full queue, or with a queue at the end of run: nobody waits, and closing resets
    ByteQueue m_inbox;
    ByteQueue m_outbox;
    Endpoint m_peer;
};

} // namespace vorn
