/*
 * Runs a listening server and a command dispatcher for stream tests, both driven by ticks of one
 * system. A new connection reaches Server::onAccept, which makes a Client on the fixture's own
 * analyser, so echoes from different connections end up in the same m_Echoes in the order of their
 * dispatch. The Until helpers tick the system until a condition holds, and their result has to be
 * checked because the wait can fail.
 */
#pragma once

#include <tests/support/log_capture.h>
#include <tests/support/network.h>
#include <vornproto/commands/account/server_info.h>
#include <vornproto/net/server_socket.h>

namespace test {

inline CCmdServerEcho Echo(std::uint32_t value) {
    CCmdServerEcho echo;
    echo.m_Data = value;
    return echo;
}

/// An echo as it lies on a stream.
inline ByteVector EchoPacket(std::uint32_t value) {
    return Hex("1f000000 0d02 64000000") + EmptyPlatformPart() + Sequence(value);
}

struct Client : CFrameworkClientSocket {
    explicit Client(CCmdAnalyserSocket* analyser) : CFrameworkClientSocket(analyser) {}
    using CFrameworkClientSocket::m_PeerServerId;
};

/// A system with a listening server, and a dispatcher that notes the echoes it gets.
struct StreamFixture : testing::Test {
    struct Server : CFrameworkServerSocket {
        explicit Server(CCmdAnalyserSocket& analyser) : CFrameworkServerSocket(L"test", 7), m_Analyser(analyser) {}
        void onAccept() override {
            const auto client = vorn::makeHandle<Client>(&m_Analyser);
            // The handle lives only as long as this call, so m_Newest is a plain pointer that owns
            // nothing. It keeps its former value when accept refuses.
            if (accept(client.get())) m_Newest = client.get();
        }

        CCmdAnalyserSocket& m_Analyser;
        Client* m_Newest = nullptr;
    };

    StreamFixture() {
        // Without captures the lambda converts to a plain function pointer. The fixture therefore
        // travels as the number `self`, which needs an unsigned long as wide as a pointer.
        const auto onEcho = [](CCommandSocket* socket, CCmdHead* command, unsigned long self, unsigned long) {
            auto& fixture = *reinterpret_cast<StreamFixture*>(self);
            fixture.m_Echoes.push_back(static_cast<CCmdServerEcho*>(command)->m_Data);
            // The value is stored first, so m_OnEcho already finds it at the end of m_Echoes.
            if (fixture.m_OnEcho) fixture.m_OnEcho(*socket);
        };
        m_Analyser.Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_ProcessSocket, onEcho,
                           reinterpret_cast<unsigned long>(this));
        EXPECT_TRUE(m_Server.start(&m_System) && m_Server.listen(0));
    }

    [[nodiscard]] bool Until(const std::function<bool()>& condition) { return TickUntil(m_System, condition); }
    [[nodiscard]] bool UntilEchoes(std::size_t count) {
        return Until([&] { return m_Echoes.size() >= count; });
    }
    [[nodiscard]] bool UntilClients(int count) {
        return Until([&] { return m_Server.GetClientCount() == count; });
    }

    /// A peer that the server has accepted, as `m_Newest`.
    RawSocket ConnectPeer() {
        // Taken before connecting, because the wait is for exactly one client more; no other
        // connection may come or go meanwhile.
        const int before = m_Server.GetClientCount();
        RawSocket peer = RawSocket::Connect(m_Server.getPort());
        EXPECT_TRUE(UntilClients(before + 1));
        return peer;
    }

    using Values = std::vector<std::uint32_t>;

    LogCapture m_Log;
    Values m_Echoes;
    std::function<void(CCommandSocket&)> m_OnEcho;
    CCmdAnalyserSocket m_Analyser;
    vorn::System m_System;
    // Declared after the analyser, to which it keeps a reference, and after the system, so it is
    // destroyed before both.
    Server m_Server{m_Analyser};
};

} // namespace test
