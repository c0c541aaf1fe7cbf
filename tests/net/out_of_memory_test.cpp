#include <tests/net/stream_fixture.h>
#include <tests/support/host_state.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

using namespace test;

namespace {

struct OutOfMemory : StreamFixture {
    /// Lets the process grow by 8 MiB and no more.
    static void LimitMemory() {
        rlim_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t bytes = pages * static_cast<rlim_t>(getpagesize()) + (8 << 20);
        const rlimit limit{bytes, bytes};
        ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    }
};

TEST_F(OutOfMemory, EndsAConnectionRatherThanLeaveAGapInItsStream) {
    if (kUnderSanitizer) GTEST_SKIP() << "a sanitizer ends the process when memory runs out";
    InChildProcess([&] {
        const CCmdPackager large = Holding(ByteVector(100 << 20));
        Client sender(nullptr);
        ASSERT_TRUE(sender.start(&m_System) && sender.connect(L"127.0.0.1", m_Server.getPort()) && sender.send(large));
        ASSERT_TRUE(UntilClients(1));
        const RawSocket peer = ConnectPeer();
        LimitMemory();

        EXPECT_FALSE(m_Server.m_Newest->send(large));
        EXPECT_TRUE(peer.SeesHangUp(m_System)) << "no part of the packet went out";
        EXPECT_TRUE(UntilClients(0)) << "the packet that is arriving cannot be held";
    });
}

} // namespace
