// Two ends of a datagram connection, with the fuzzer as their hosts, their clock and the network between them. Then the
// same bytes, in pieces, from a raw peer on loopback to a host's command connection.

#include <fuzz/support/host.h>
#include <vornproto/framework/net/udp_protocol.h>
#include <vornproto/net/udp_socket.h>

#include <algorithm>
#include <deque>

using fuzz::Check;
using fuzz::Heard;
using vorn::UdpProtocol;

namespace {

using ByteVector = std::vector<unsigned char>;

/// The fuzzer's bytes, and zeros after them.
struct Choices : fuzz::Input {
    using Input::Input;

    // Past the end of the input this gives 0, so a step cut short still has defined choices.
    unsigned char Next() { return static_cast<unsigned char>(Byte()); }
    /// 0 to 65,025, and mostly small.
    std::size_t Size() {
        const std::size_t root = Next();
        return root * root;
    }
};

/// What both ends send, round and round. Its length is prime, so a segment out of place shows.
const ByteVector& Pattern() {
    static const ByteVector pattern = [] {
        ByteVector bytes(65537);
        std::uint32_t state = 1;
        // The state wraps at 32 bits, and only its top byte is used, because the low bits of such
        // a generator repeat after short periods.
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>((state = state * 1664525 + 1) >> 24);
        return bytes;
    }();
    return pattern;
}

// Stops at the pattern's end instead of wrapping, so it can return less than asked: offset 65,536
// with maxSize 100 gives 1 byte. Callers go by the size they get.
vorn::Bytes PatternAt(std::size_t offset, std::size_t maxSize) {
    const vorn::Bytes rest = vorn::Bytes(Pattern()).subspan(offset % Pattern().size());
    return rest.first(std::min(maxSize, rest.size()));
}

// One side of the connection. `arrivals` holds the datagrams under way to it. `sent` and
// `received` count stream bytes, and also serve as offsets into the pattern.
struct End {
    UdpProtocol::Token token = 0; ///< the answerer's is known once it exists
    std::optional<UdpProtocol> protocol{};
    std::deque<ByteVector> arrivals{};
    std::size_t sent = 0;
    std::size_t received = 0;
};

// End 0 is the caller and has its protocol from the start. End 1 is the answerer and gets one only
// when the gate admits the caller.
class World {
public:
    World() { m_Ends[0].protocol.emplace(m_Ends[0].token, vorn::Uuid{}, m_Now); }

    void Step(Choices& choices) {
        // Bit 0 picks the end and bits 1 to 4 the action. A choice of 7 is binary 00111: end 1,
        // action 3, which delivers one of its waiting datagrams.
        const unsigned char choice = choices.Next();
        End &end = m_Ends[choice & 1], &peer = m_Ends[~choice & 1];
        switch (choice >> 1 & 15) {
        case 0:
        case 1: return Exchange(choices.Next());
        case 2: return Transmit(end, peer);
        case 3: return Deliver(end, Pick(end, choices.Next()));
        case 4: return end.arrivals.clear();
        case 5: return Duplicate(end, Pick(end, choices.Next()));
        case 6: return Forge(end, choices);
        case 7: m_Now += static_cast<UdpProtocol::Time>(choices.Size()) * 100; return;
        }
        // The actions below need a connection, which the answerer may not have yet.
        if (!end.protocol) return;
        switch (choice >> 1 & 15) {
        case 8: return end.protocol->close();
        case 9: return end.protocol->abort();
        case 10:
        case 11: return Receive(end, peer, choices.Size());
        default: return Send(end, choices.Size());
        }
    }

    /// Once the network behaves, a connection that is left delivers everything, or ends.
    void Settle() {
        const auto isBusy = [](const End& end) { return end.protocol && end.protocol->queued() > 0; };
        // Skipped after a forgery that carried the right token, since such a datagram may have
        // upset the connection for good.
        for (int round = 0; !m_Forged && (isBusy(m_Ends[0]) || isBusy(m_Ends[1])); ++round) {
            Check(round < 2000, "no stall");
            m_Now += 10'000;
            Exchange(0);
            // Reading is part of good behaviour here: unread bytes are bounded, so an end that
            // never read would hold up its peer.
            for (int i : {0, 1})
                if (m_Ends[i].protocol) Receive(m_Ends[i], m_Ends[1 - i], UdpProtocol::kMaxUnread);
        }
    }

private:
    // Takes the datagram out of the queue, from any place in it, which is how datagrams overtake
    // each other. With none waiting it returns an empty one.
    static ByteVector Pick(End& end, std::size_t place) {
        if (end.arrivals.empty()) return {};
        const auto picked = end.arrivals.begin() + static_cast<std::ptrdiff_t>(place % end.arrivals.size());
        ByteVector datagram = std::move(*picked);
        end.arrivals.erase(picked);
        return datagram;
    }

    static void Duplicate(End& end, const ByteVector& datagram) {
        // One copy goes ahead of all that waits and one behind it, so the second may come long
        // after the first.
        end.arrivals.push_front(datagram);
        end.arrivals.push_back(datagram);
    }

    /// Each end speaks once. The bits say which of each eight datagrams are lost.
    void Exchange(unsigned char losses) {
        // The caller speaks first. A challenge that the gate returns lands in the caller's
        // arrivals and is delivered in the second turn of the same exchange.
        for (int i : {0, 1}) {
            End& peer = m_Ends[1 - i];
            Transmit(m_Ends[i], peer);
            for (int n = 0; !peer.arrivals.empty(); ++n) {
                const ByteVector datagram = Pick(peer, 0);
                // The eight bits repeat: with losses 2, datagrams 1, 9, 17 and so on are lost.
                // With 0 all arrive.
                if (!(losses >> n % 8 & 1)) Deliver(peer, datagram);
            }
        }
    }

    void Transmit(End& end, End& peer) {
        if (!end.protocol) return;
        std::size_t count = 0;
        // The protocol learns the time first, so that whatever has fallen due can go out in this
        // burst.
        end.protocol->onTime(m_Now);
        end.protocol->transmit(m_Now, [&](vorn::Bytes datagram) {
            Check(datagram.size() <= UdpProtocol::kMaxDatagramSize, "datagram size");
            Check(++count <= UdpProtocol::kMaxWindow, "bounded burst");
            peer.arrivals.emplace_back(datagram.begin(), datagram.end());
        });
    }

    void OfferToGate(const ByteVector& datagram) {
        End &caller = m_Ends[0], &answerer = m_Ends[1];
        if (UdpProtocol::Gate::isHello(datagram)) {
            m_Gate.challenge(datagram, {}, m_Now, [&](vorn::Bytes challenge) {
                Check(challenge.size() <= datagram.size(), "no amplification");
                caller.arrivals.emplace_back(challenge.begin(), challenge.end());
            });
        } else if (auto admitted = m_Gate.admit(datagram, {}, m_Now)) {
            // A repeated or late datagram must not be admitted a second time, unless a forgery has
            // been at work.
            Check(!answerer.protocol || m_Forged, "one connection for one caller");
            if (answerer.protocol) return;
            answerer.protocol = std::move(admitted);
            // Forge() needs the answerer's token, which first becomes known from the datagram that
            // was admitted.
            answerer.token = *UdpProtocol::tokenOf(datagram);
        }
    }

    void Deliver(End& end, const ByteVector& datagram) {
        // The gate sees every datagram for the answerer, even once it is connected. The one that
        // admits the caller also goes on to the new protocol below.
        if (&end == &m_Ends[1]) OfferToGate(datagram);
        if (!end.protocol) return;
        end.protocol->onDatagram(datagram, m_Now);
        Check(end.protocol->available() <= UdpProtocol::kMaxUnread, "bounded unread bytes");
        Check(end.protocol->held() < UdpProtocol::kMaxWindow, "bounded held segments");
    }

    /// Alters a datagram under way, or makes one up. Without the token it must do no harm at all.
    void Forge(End& end, Choices& choices) {
        // Bit 0 starts from a waiting datagram instead of an empty one, bit 1 resizes it, bit 2
        // makes that size five times larger, and bit 3 writes in the right token. The upper four
        // bits count the edits, 15 at most.
        const unsigned char how = choices.Next();
        ByteVector datagram = how & 1 ? Pick(end, choices.Next()) : ByteVector();
        if (how & 2) datagram.resize(choices.Next() * (how & 4 ? 5 : 1));
        // The token takes bytes 1 to 8, hence the minimum of 9.
        if (how & 8 && datagram.size() >= 9) vorn::storeLittleEndian(&datagram[1], end.token);
        for (int edits = how >> 4; edits > 0 && !datagram.empty(); --edits) {
            const std::size_t place = choices.Next() % datagram.size();
            datagram[place] = choices.Next();
        }
        // Once set, this stays set and turns the stream checks off. With a wrong token they stay
        // on, and so prove that the datagram changed nothing.
        m_Forged |= UdpProtocol::tokenOf(datagram) == end.token;
        Deliver(end, datagram);
    }

    static void Send(End& end, std::size_t size) {
        const vorn::Bytes bytes = PatternAt(end.sent, size);
        const std::size_t before = end.protocol->queued();
        const std::size_t taken = end.protocol->send(bytes) ? bytes.size() : 0;
        // A refused send must leave the queue as it was, and `sent` with it, or the pattern's
        // offset would drift.
        Check(end.protocol->queued() == before + taken, "all bytes or none");
        Check(end.protocol->queued() <= UdpProtocol::kMaxQueued, "bounded queue");
        end.sent += taken;
    }

    void Receive(End& end, const End& peer, std::size_t size) const {
        // Never asks for more than is available, so receive() has to fill the whole buffer.
        ByteVector bytes(std::min(size, end.protocol->available()));
        Check(end.protocol->receive(bytes) == bytes.size(), "available bytes can be read");
        if (m_Forged) return;
        // Compares in stretches, because the pattern ends every 65,537 bytes and begins anew.
        for (vorn::Bytes rest = bytes; !rest.empty();) {
            const vorn::Bytes expected = PatternAt(end.received, rest.size());
            Check(std::equal(expected.begin(), expected.end(), rest.begin()), "stream intact");
            end.received += expected.size();
            rest = rest.subspan(expected.size());
        }
        // Counts unread bytes too, since a peer's close may be known before everything has been
        // read.
        const std::size_t arrived = end.received + end.protocol->available();
        Check(arrived <= peer.sent, "nothing invented");
        Check(end.protocol->getState() != vorn::kClosedByPeer || arrived == peer.sent, "a clean close lost nothing");
    }

    End m_Ends[2] = {{0x1111111111111111}, {}};
    UdpProtocol::Gate m_Gate{{1, 2}, 0};
    UdpProtocol::Time m_Now = 0;
    bool m_Forged = false;
};

/// A host's connection, which counts the bytes that its reassembly takes.
struct Client : UdpClientSocket {
    Client() { fuzz::InstallCommands(getCmdAnalyser()); }

    int receive(void* data, int size) override {
        const int count = UdpClientSocket::receive(data, size);
        // A result below zero is no number of bytes, and must not reduce the count.
        taken += static_cast<std::size_t>(std::max(count, 0));
        return count;
    }

    std::size_t taken = 0;
};

struct Server : UdpServerSocket {
    void onAccept() override {
        const auto connection = vorn::makeHandle<Client>();
        // Only a pointer is kept here, and only if the server took the connection, which it then
        // holds itself.
        if (accept(connection.get())) client = connection.get();
    }

    Client* client = nullptr;
};

/// What the connection must dispatch of the stream: each whole message before the first impossible length, which
/// closes it.
Heard Expect(vorn::Bytes stream, bool& closes) {
    static const CCmdAnalyser analyser = [] {
        CCmdAnalyser installed;
        fuzz::InstallCommands(installed);
        return installed;
    }();
    return fuzz::Hear([&] {
        // A message is a signed 16-bit length, low byte first, then that many bytes: 03 00
        // announces three. The bytes 00 80 read as -32,768 and close the connection. An unfinished
        // message at the end is neither dispatched nor a reason to close.
        while (stream.size() >= 2) {
            const int length = vorn::loadLittleEndian<std::int16_t>(stream.data());
            closes = length <= 0;
            if (closes || stream.size() - 2 < static_cast<std::size_t>(length)) return;
            analyser.Analyse(stream.data() + 2, length, 0, 0);
            stream = stream.subspan(2 + static_cast<std::size_t>(length));
        }
    });
}

void SendInPieces(vorn::Bytes input) {
    const std::vector<vorn::Bytes> pieces = fuzz::Pieces(input);
    ByteVector stream;
    // Messages are expected from the joined stream, because a piece may end in the middle of one.
    for (const vorn::Bytes piece : pieces) stream.insert(stream.end(), piece.begin(), piece.end());
    bool closes = false;
    const Heard expected = Expect(stream, closes);

    vorn::System system;
    Server server;
    vorn::UdpStream peer;
    Check(server.listen(L"localhost", 0) && server.start(&system) &&
              peer.connect(&server, L"127.0.0.1", server.GetPort(), {}),
          "a connection begins");
    fuzz::TickUntil(
        system, [&] { return server.client && peer.getConnectionState() == vorn::kConnected; }, "a connection opens");
    Client& client = *server.client;
    const Heard heard = fuzz::Hear([&] {
        std::size_t sent = 0;
        for (const vorn::Bytes piece : pieces) {
            // A connection that an impossible length has closed takes no more, so the remaining
            // pieces stay unsent.
            if (!client.isAlive()) return;
            Check(peer.send(piece.data(), static_cast<int>(piece.size())) > 0, "the peer can send");
            sent += piece.size();
            // Each piece arrives in a tick of its own.
            fuzz::TickUntil(
                system, [&] { return client.taken == sent || !client.isAlive(); }, "what arrives is taken");
        }
    });
    fuzz::CheckHeard(heard, expected, "each whole message is dispatched, in order");
    Check(client.isAlive() != closes, "an impossible length closes the connection, and nothing else does");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    // Each step uses up at least one byte, so the loop ends.
    for (Choices choices(data, size); !choices.IsEmpty();) world.Step(choices);
    world.Settle();
    SendInPieces({data, size});
    return 0;
}
