// Small commands one way over loopback, a thousand at a time, with both ends on one thread; and a file that one tick
// sends to a reader on a thread of its own.

#include <bench/require.h>
#include <vornproto/vornproto.h>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using benchmark::State;

constexpr std::int64_t kBatch = 1000;

// A plain integer will do, because the callbacks that raise it run inside tick(), on the thread
// that reads it.
std::int64_t g_Delivered = 0;

// For the datagram and session transports, whose callbacks get no socket. The stream's callback
// has another signature and is installed in its own benchmark.
void Install(CCmdAnalyser& analyser) {
    analyser.Install(CCmdKeyEvent::kID, CCmdKeyEvent::CCmdKeyEvent_Process,
                     [](CCmdHead*, unsigned long, unsigned long) { ++g_Delivered; });
}

// Sends a whole batch before the first tick that could carry it, then ticks until the callbacks
// have counted every command. The connection must therefore be able to queue kBatch commands, as a
// refused send ends the program.
template <class Send> void Measure(State& state, vorn::System& system, Send send) {
    const CCmdKeyEvent key;
    const auto carry = [&](std::int64_t count) {
        g_Delivered = 0;
        for (std::int64_t i = 0; i < count; ++i) Require(send(key), "a send");
        // The time limit keeps a command that never arrives from leaving this loop spinning for
        // good.
        for (const auto start = vorn::getTimeTick(); g_Delivered < count; system.tick())
            Require(vorn::getTimeTick() - start < 30'000, "a delivery");
    };
    carry(1); // leaves the connect out of the figure
    while (state.KeepRunningBatch(kBatch)) carry(kBatch);
    // KeepRunningBatch() adds kBatch to the iterations each time, so they already count commands:
    // 5 batches are 5,000 items, with no further factor.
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
    // No analyser, since nothing is ever sent to this end.
    Peer client(nullptr);
    Require(server.start(&system) && server.listen(0) && client.start(&system) &&
                client.connect(L"127.0.0.1", server.getPort()),
            "a connect");
    Measure(state, system, [&](const CCmdHead& command) { return client.send(command); });
}
// Rates go by the wall clock, so time spent waiting for the loopback counts too.
BENCHMARK(Transport_Stream)->UseRealTime();

void Transport_Datagram(State& state) {
    struct Server : UdpServerSocket {
        void onAccept() override {
            // This handle ends with the function; the server keeps the connection it accepts.
            const auto peer = UdpClientSocket::createInstance();
            // Installed before accept(), so that the first command already finds its callback.
            Install(peer->getCmdAnalyser());
            accept(peer.get());
        }
    };
    vorn::System system;
    Server server;
    // The client's connection runs through a started server of its own, which never listens here.
    vorn::UdpServer caller;
    const auto client = UdpClientSocket::createInstance();
    Require(server.start(&system) && server.listen(L"localhost", 0) && caller.start(&system) &&
                client->connect(&caller, L"127.0.0.1", server.GetPort(), {}),
            "a connect");
    Measure(state, system, [&](const CCmdHead& command) { return client->send(command); });
}
BENCHMARK(Transport_Datagram)->UseRealTime();

void Transport_Session(State& state) {
    // One module serves both ends. It holds a single session ready for the caller, so it can take
    // one caller only. The analyser stands before the session that points to it, and so outlives
    // it.
    struct Module : vorn::NetModule {
        void onAccept() override { peer->accept(); }
        CCmdAnalyser analyser;
        vorn::Handle<CNetSession> peer = CNetSession::createInstance(this, &analyser);
    };
    vorn::System system;
    Module sessions;
    Install(sessions.analyser);
    // Declared after the module, so the client's handle goes before the module does.
    const auto client = CNetSession::createInstance(&sessions, nullptr);
    Require(sessions.start(&system) && sessions.listen(0) && client->connect({L"127.0.0.1", sessions.getPort()}, {}),
            "a connect");
    Measure(state, system, [&](const CCmdHead& command) { return client->sendNetCommand(&command); });
}
BENCHMARK(Transport_Session)->UseRealTime();

/// What the heap holds for the program, in bytes.
double HeapInUse() {
    // Large blocks are mapped on their own and appear only in `hblkhd`; `uordblks` alone would
    // miss them.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// 64 file blocks of 4 MiB, sent as a server sends a file to a tool: from one callback, before the next tick. The reader
// takes them at once, or only once the tick is over. `heap_per_byte` is what the heap holds after the sends, over the
// bytes sent; `send_ms` is how long the sends took.
void Transport_FileInOneTick(State& state) {
    constexpr int kBlocks = 64;
    struct Peer : CFrameworkClientSocket {
        explicit Peer(CCmdAnalyserSocket* analyser) : CFrameworkClientSocket(analyser) {}
    };
    struct Server : CFrameworkServerSocket {
        Server() : CFrameworkServerSocket(L"localhost", 0) {}
        void onAccept() override {
            peer = vorn::makeHandle<Peer>(nullptr);
            accept(peer.get());
        }
        vorn::Handle<Peer> peer;
    };
    // Static, so that the callback can name it without a capture, and atomic, because the reader's
    // thread raises it while this one waits on it.
    static std::atomic<int> s_Received;
    const bool late = state.range(0) != 0;
    // Both objects are on the heap because a block of this size could overrun the stack.
    const auto reply = std::make_unique<CCmdToolUpdateReply>();
    const auto block = std::make_unique<TU_ToolFileBlockReply>();
    block->m_BlockLength = TU_ToolFileBlockReply::kBlockSize;
    block->m_Block.fill('v');
    Require(block->Write(&reply->m_Packager), "a block");

    // One system for each thread: this one ticks the server's, and the reader ticks the tool's.
    vorn::System system, toolSystem;
    Server server;
    CCmdAnalyserSocket analyser;
    analyser.Install(CCmdToolUpdateReply::kID, CCmdToolUpdateReply::CCmdToolUpdateReply_ProcessSocket,
                     [](CCommandSocket*, CCmdHead*, unsigned long, unsigned long) { ++s_Received; });
    Peer tool(&analyser);
    Require(server.start(&system) && server.listen(0) && tool.start(&toolSystem) &&
                tool.connect(L"127.0.0.1", server.getPort()),
            "a connect");
    while (!server.peer || !server.peer->isAlive()) system.tick();
    // While `reading` is false the reader sleeps in wait(). Late runs start that way, and the
    // others never sleep.
    std::atomic<bool> reading = !late, done = false;
    // Declared after all that it uses, so its destructor joins the thread before the sockets and
    // systems go.
    std::jthread reader([&] {
        while (!done) reading ? toolSystem.tick() : reading.wait(false);
    });
    double heap = 0, sending = 0;
    for (auto _ : state) {
        s_Received = 0;
        const double before = HeapInUse();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBlocks; ++i) Require(server.peer->send(*reply), "a send");
        sending += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Taken before this thread's next tick, so it includes whatever the sends have left
        // queued.
        heap += HeapInUse() - before;
        // Wakes a late reader. Without the notification it could sleep on although the value has
        // changed.
        reading = true;
        reading.notify_one();
        for (const auto begun = vorn::getTimeTick(); s_Received < kBlocks; system.tick())
            Require(vorn::getTimeTick() - begun < 60'000, "a delivery");
        // Everything has arrived, so a late reader can go back to sleep before the next iteration
        // measures its sends.
        reading = !late;
    }
    // Both flags are needed: a reader asleep on `reading` would never look at `done`, and the join
    // would hang.
    done = reading = true;
    reading.notify_one();
    const auto bytes = static_cast<double>(kBlocks) * reply->m_Packager.GetDataSize();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * static_cast<std::int64_t>(state.iterations()));
    // `heap` is a sum over the iterations and `bytes` belongs to one of them, hence both
    // divisions. A heap that holds each sent byte once gives about 1, and one that holds it twice
    // gives 2.
    state.counters["heap_per_byte"] = heap / bytes / static_cast<double>(state.iterations());
    state.counters["send_ms"] = sending / static_cast<double>(state.iterations());
}
BENCHMARK(Transport_FileInOneTick)->ArgName("late")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
