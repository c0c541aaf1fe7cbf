// A program of its own, since it replaces the allocator with one that can be made to fail.

#include <tests/support/network.h>
#include <vornproto/framework/net/posix.h>
#include <vornproto/net/command_socket.h>
#include <vornproto/net/session.h>
#include <vornproto/net/udp_socket.h>
#include <vornproto/records/account.h>

#include <climits>
#include <cstdlib>

namespace {

long g_granted = LONG_MAX; ///< how many more allocations succeed
long g_live = 0;
std::size_t g_largest = 0;

} // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_granted-- <= 0) return nullptr;
    ++g_live;
    g_largest = std::max(g_largest, size);
    return std::malloc(size);
}
void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    g_live -= block != nullptr;
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }

using namespace test;

namespace {

/// Memory runs out after so many allocations, for a scope.
struct Shortage {
    explicit Shortage(long granted) { g_granted = granted; }
    ~Shortage() { g_granted = LONG_MAX; }
};

struct Server : UdpServerSocket {
    void onAccept() override { accept(client.get()); }
    vorn::Handle<UdpClientSocket> client = UdpClientSocket::createInstance();
};

TEST(Allocation, WhicheverFailsTheHandleIsEmptyAndNothingIsLeft) {
    vorn::NetModule module;
    const std::function<vorn::Handle<vorn::Unknown>()> creators[] = {
        [] { return CAccount::createInstance(); },
        [] { return CAccount::createInstance({}); },
        [] { return CCommandSocket::createInstance(nullptr); },
        [] { return UdpClientSocket::createInstance(); },
        [] { return UdpServerSocket::createInstance(); },
        [] { return Msg_NetCommand::createInstance(); },
        [] { return vorn::makeHandle<vorn::System>(); },
        [&] { return CNetSession::createInstance(&module, nullptr); },
    };
    for (const auto& create : creators) {
        for (int i = 0; i < 100; ++i) create(); // so that the module's table has the room that it keeps
        const long before = g_live;
        bool created = false;
        for (long granted = 0; !created; ++granted) {
            {
                const Shortage shortage(granted);
                created = static_cast<bool>(create()); // and destroyed with no memory to be had
            }
            module.onTick(0);
            ASSERT_EQ(g_live, before) << "creator " << &create - creators << " with " << granted;
        }
    }
}

TEST(Allocation, DictionaryIsUnchangedByAFailedSet) {
    for (const long granted : {0, 1}) {
        vorn::Dictionary<int, int> dictionary;
        EXPECT_THROW((Shortage(granted), dictionary.set(1, 1)), std::bad_alloc);
        dictionary.foreach([](int key, int) { return ADD_FAILURE() << "visited " << key, true; });
        EXPECT_EQ(dictionary.count(), 0u);
    }
}

TEST(Allocation, ConnectionsCloseAndFailToAttachWithoutAny) {
    vorn::System system;
    const RawSocket listener = RawSocket::Listen();
    auto stream = CCommandSocket::createInstance(nullptr);
    ASSERT_TRUE(stream->start(&system) && stream->connect(L"127.0.0.1", listener.Port()));
    const RawSocket peer = listener.Accept(system);
    ASSERT_EQ(stream->TcpConnection::send("a", 1), 1);
    Shortage(0), stream.reset();
    EXPECT_EQ(peer.Receive(system, 2), ByteVector{'a'});

    vorn::TcpConnection connection;
    const vorn::Descriptor socket(vorn::posix::openConnecting({{127, 0, 0, 1}, listener.Port()}, false));
    EXPECT_FALSE((Shortage(0), connection.attach(socket.number())));

    const auto server = vorn::makeHandle<Server>();
    vorn::UdpStream caller;
    ASSERT_TRUE(server->listen(0) && server->start(&system));
    ASSERT_TRUE(caller.connect(server.get(), L"127.0.0.1", server->getPort(), {}));
    ASSERT_TRUE(TickUntil(system, [&] { return caller.getConnectionState() == vorn::kConnected; }));
    ASSERT_EQ(caller.send("a", 1), 1);
    EXPECT_NO_THROW((Shortage(0), server->close()));
}

TEST(Allocation, DatagramFrameClaimsMemoryAsItsBytesArrive) {
    Server server;
    vorn::System system;
    vorn::UdpStream peer;
    ASSERT_TRUE(server.listen(0) && server.start(&system) && peer.connect(&server, L"127.0.0.1", server.getPort(), {}));
    g_largest = 0;
    ASSERT_EQ(peer.send("\xff\x7f.", 3), 3);
    peer.close();
    ASSERT_TRUE(TickUntil(system, [&] { return server.getConnectionCount() == 0; }));
    EXPECT_LT(g_largest, 4096u);
}

} // namespace
