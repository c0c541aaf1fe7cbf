// Small commands one way over loopback, a thousand at a time, with both ends on one thread.

#include <bench/require.h>
#include <vornproto/vornproto.h>

#include <benchmark/benchmark.h>

namespace {

using benchmark::State;

constexpr std::int64_t kBatch = 1000;

std::int64_t g_Delivered = 0;

void Install(CCmdAnalyser& analyser) {
    analyser.Install(CCmdKeyEvent::kID, CCmdKeyEvent::CCmdKeyEvent_Process,
                     [](CCmdHead*, unsigned long, unsigned long) { ++g_Delivered; });
}

template <class Send> void Measure(State& state, vorn::System& system, Send send) {
    const CCmdKeyEvent key;
    const auto carry = [&](std::int64_t count) {
        g_Delivered = 0;
        for (std::int64_t i = 0; i < count; ++i) Require(send(key), "a send");
        for (const auto start = vorn::getTimeTick(); g_Delivered < count; system.tick())
            Require(vorn::getTimeTick() - start < 30'000, "a delivery");
    };
    carry(1); // leaves the connect out of the figure
    while (state.KeepRunningBatch(kBatch)) carry(kBatch);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void Transport_Stream(State& state) {
    struct Peer : CFrameworkClientSocket {
        explicit Peer(CCmdAnalyserSocket* analyser) : CFrameworkClientSocket(analyser) {}
    };
    struct Server : CFrameworkServerSocket {
        Server() : CFrameworkServerSocket(L"localhost", 0) {}
        void onAccept() override { accept(vorn::makeHandle<Peer>(&analyser).get()); }
        CCmdAnalyserSocket analyser;
    };
    vorn::System system;
    Server server;
    server.analyser.Install(CCmdKeyEvent::kID, CCmdKeyEvent::CCmdKeyEvent_ProcessSocket,
                            [](CCommandSocket*, CCmdHead*, unsigned long, unsigned long) { ++g_Delivered; });
    Peer client(nullptr);
    Require(server.start(&system) && server.listen(0) && client.start(&system) &&
                client.connect(L"127.0.0.1", server.getPort()),
            "a connect");
    Measure(state, system, [&](const CCmdHead& command) { return client.send(command); });
}
BENCHMARK(Transport_Stream)->UseRealTime();

void Transport_Datagram(State& state) {
    struct Server : UdpServerSocket {
        void onAccept() override {
            const auto peer = UdpClientSocket::createInstance();
            Install(peer->getCmdAnalyser());
            accept(peer.get());
        }
    };
    vorn::System system;
    Server server;
    vorn::UdpServer caller;
    const auto client = UdpClientSocket::createInstance();
    Require(server.start(&system) && server.listen(L"localhost", 0) && caller.start(&system) &&
                client->connect(&caller, L"127.0.0.1", server.GetPort(), {}),
            "a connect");
    Measure(state, system, [&](const CCmdHead& command) { return client->send(command); });
}
BENCHMARK(Transport_Datagram)->UseRealTime();

void Transport_Session(State& state) {
    struct Module : vorn::NetModule {
        void onAccept() override { peer->accept(); }
        CCmdAnalyser analyser;
        vorn::Handle<CNetSession> peer = CNetSession::createInstance(this, &analyser);
    };
    vorn::System system;
    Module sessions;
    Install(sessions.analyser);
    const auto client = CNetSession::createInstance(&sessions, nullptr);
    Require(sessions.start(&system) && sessions.listen(0) && client->connect({L"127.0.0.1", sessions.getPort()}, {}),
            "a connect");
    Measure(state, system, [&](const CCmdHead& command) { return client->sendNetCommand(&command); });
}
BENCHMARK(Transport_Session)->UseRealTime();

} // namespace
