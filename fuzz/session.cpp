// The receiving side of a session: arbitrary bytes, in arbitrary pieces, through packets and messages to commands.
// They are read here, and then sent by a raw peer on loopback to a host's `CNetSession`, which must make the same of
// them.

#include <fuzz/support/host.h>
#include <vornproto/framework/core/byte_queue.h>
#include <vornproto/framework/core/packet.h>
#include <vornproto/net/session.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

using fuzz::Check;
using fuzz::Heard;
using fuzz::Note;
using Pieces = std::vector<vorn::Bytes>;

namespace {

/// Hands out a stream piece by piece.
class PiecewiseInput final : public vorn::Input {
public:
    explicit PiecewiseInput(const Pieces& pieces) : m_Pieces(pieces) {}

    vorn::Bytes peek() const override { return m_Arrived.view(); }
    void consume(std::size_t count) override { m_Arrived.pop(count); }
    bool fill() override {
        if (m_Next == m_Pieces.size()) return false;
        m_Arrived.push(m_Pieces[m_Next++]);
        return true;
    }

private:
    const Pieces& m_Pieces;
    std::size_t m_Next = 0;
    vorn::ByteQueue m_Arrived;
};

/// Calls `take` with each whole packet until the stream fails or ends, and then returns true; or until `take` refuses
/// one, and then returns false.
template <class Take> bool ReadPackets(const Pieces& pieces, Take take) {
    vorn::PacketReader reader;
    reader.attach(std::make_shared<PiecewiseInput>(pieces));
    for (;;) {
        vorn::ViewStream packet;
        if (reader.read(packet) != vorn::PacketReader::Result::Packet) return true;
        if (!take(packet)) return false;
    }
}

void CheckRoundTrip(const vorn::Message& message) {
    vorn::MemoryStream form;
    vorn::writeMessage(form, message);
    const auto again = vorn::readMessage(form);
    Check(again->getClassId() == message.getClassId(), "a message keeps its class");
    const auto& before = dynamic_cast<const NetMessage&>(message);
    const auto& after = dynamic_cast<const NetMessage&>(*again);
    Check(after.m_FromAddress == before.m_FromAddress && after.m_TargetAddress == before.m_TargetAddress,
          "a message keeps its addresses");
    if (const auto* command = dynamic_cast<const Msg_NetCommand*>(&message))
        Check(again.cast<Msg_NetCommand>()->m_Data == command->m_Data, "a message keeps its data");
}

void CheckCommand(const Msg_NetCommand* message) {
    const auto packager = convertToNetCommand(message);
    if (!packager) return;
    const auto again = convertToNetCommand(convertToNetMessage(packager.get()).get());
    Check(again && again->GetCmdID() == packager->GetCmdID(), "a command keeps its id");
    Check(again->GetFromAddress() == packager->GetFromAddress(), "a command keeps its source");
    Check(again->GetTargetAddress() == packager->GetTargetAddress(), "a command keeps its target");
    Check(std::equal(again->GetBuffer(), again->GetBuffer() + again->GetDataSize(), packager->GetBuffer(),
                     packager->GetBuffer() + packager->GetDataSize()),
          "a command keeps its payload");
}

void TakePacket(vorn::InputStream& packet) {
    vorn::Handle<vorn::Message> message;
    try {
        message = vorn::readMessage(packet);
    } catch (const vorn::Exception&) {
        return;
    }
    CheckRoundTrip(*message);
    CheckCommand(message.cast<Msg_NetCommand>().get());
}

bool IsGreeting(vorn::InputStream& packet) {
    unsigned char greeting[21];
    return packet.read(greeting, sizeof greeting) == 20 && std::memcmp(greeting, "VNS1", 4) == 0;
}

/// What a session must make of the stream, after which its peer resets the connection: its events, and each command
/// that it dispatches.
Heard Expect(const Pieces& pieces, const CCmdAnalyser& analyser, const vorn::Uuid& sessionId) {
    return fuzz::Hear([&] {
        bool greeted = false;
        const bool readToTheEnd = ReadPackets(pieces, [&](vorn::InputStream& packet) {
            if (!greeted) {
                greeted = IsGreeting(packet);
                Note(greeted ? "connect ok" : "connect fail");
                return greeted;
            }
            vorn::Handle<vorn::Message> message;
            try {
                message = vorn::readMessage(packet);
            } catch (const std::exception&) {
                Note("error");
                return false;
            }
            if (message->getClassId() != Msg_NetCommand::getClassId_()) return true;
            if (const auto packager = convertToNetCommand(message.cast<Msg_NetCommand>().get())) {
                packager->SetFromAddress(sessionId);
                analyser.Analyse(*packager, 0, 0);
            }
            return true;
        });
        if (readToTheEnd) Note(greeted ? "abort" : "connect fail");
    });
}

/// A host's session, which notes its events.
struct Session : CNetSession {
    Session(vorn::NetModule* module, CCmdAnalyser* analyser) : CNetSession(module, analyser) {}

    void onConnectOk(vorn::Evt_NetConnectOk* event) override { Note("connect ok"), CNetSession::onConnectOk(event); }
    void onConnectFail(vorn::Evt_NetConnectFail* event) override {
        Note("connect fail"), CNetSession::onConnectFail(event);
    }
    void onClosed(vorn::Evt_NetClosed* event) override { Note("closed"), CNetSession::onClosed(event); }
    void onError(vorn::Evt_NetError* event) override { Note("error"), CNetSession::onError(event); }
    void onAbort(vorn::Evt_NetAbort* event) override { Note("abort"), CNetSession::onAbort(event); }
};

struct Module : vorn::NetModule {
    Module() { fuzz::InstallCommands(analyser); }

    void onAccept() override {
        session = vorn::makeHandle<Session>(this, &analyser);
        Check(session->accept(), "a session takes the peer");
    }

    CCmdAnalyser analyser;
    vorn::Handle<Session> session;
};

/// A plain TCP socket, which sends each piece at once. It ends with a reset, so that no closed connection is left to
/// wait out its time.
class RawPeer {
public:
    explicit RawPeer(unsigned short port) : m_Socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        const sockaddr_in module{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        Check(setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0, "the peer sends at once");
        // A signal, such as the fuzzer's timer, may interrupt the connect, which goes on; asking again tells when it is
        // done.
        int result = 0;
        while ((result = connect(m_Socket, reinterpret_cast<const sockaddr*>(&module), sizeof module)) != 0 &&
               (errno == EINTR || errno == EALREADY)) {
        }
        Check(result == 0 || errno == EISCONN, "the peer connects");
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer() { Reset(); }

    void Reset() {
        if (m_Socket < 0) return;
        const linger reset{1, 0};
        setsockopt(m_Socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        close(std::exchange(m_Socket, -1));
    }
    /// Whatever became of the connection, which the session may have closed.
    void Send(vorn::Bytes piece) const {
        while (!piece.empty()) {
            const ssize_t sent = send(m_Socket, piece.data(), piece.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent <= 0) return;
            piece = piece.subspan(static_cast<std::size_t>(sent));
        }
    }

private:
    int m_Socket;
};

void SendInPieces(const Pieces& pieces) {
    vorn::System system;
    Module module;
    Check(module.listen(0) && module.start(&system), "the module listens");
    RawPeer peer(module.getPort());
    fuzz::TickUntil(
        system, [&] { return module.session; }, "the module accepts");
    Session& session = *module.session;
    const Heard expected = Expect(pieces, module.analyser, session.getSessionId());
    const Heard heard = fuzz::Hear([&] {
        for (const vorn::Bytes piece : pieces) {
            if (!session.isOpen()) break;
            peer.Send(piece);
            system.tick(); // loopback delivers at once, so the piece arrives in a tick of its own
        }
        peer.Reset();
        fuzz::TickUntil(
            system, [&] { return !session.isOpen(); }, "the session ends with its stream");
    });
    fuzz::CheckHeard(heard, expected, "the session makes of a stream what its reader does");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t kGreeting[4 + 20] = {20, 0, 0, 0, 'V', 'N', 'S', '1'}; // and a nil id
    Pieces pieces = fuzz::Pieces({data, size});
    ReadPackets(pieces, [](vorn::InputStream& packet) { return TakePacket(packet), true; });
    // The peer greets first when the input's first byte is odd, so that any input of packets may also reach the
    // session's taking of messages. Otherwise the input must greet by itself, as its first byte can be the 20 of one.
    if (size > 0 && data[0] % 2 == 1) pieces.insert(pieces.begin(), kGreeting);
    SendInPieces(pieces);
    return 0;
}
