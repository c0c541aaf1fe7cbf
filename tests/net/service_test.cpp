#include <vornproto/net/cmd_info.h>
#include <vornproto/net/service_system.h>

#include <tests/support/host_state.h>
#include <tests/support/log_capture.h>
#include <vornproto/framework/core/files.h>

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Runs for one tick.
struct Lobby : CMyServiceSystem {
    explicit Lobby(const std::string& name) : CMyServiceSystem(7) { setSystemName(test::Wide(name)); }
    void onTick(unsigned int) override {
        EXPECT_EQ(m_Yield->getSystem(), this);
        shutdown();
    }
    using CMyServiceSystem::m_Yield;
};

/// Services live in a child process, because their log plug-ins stay.
class Service : public testing::Test {
protected:
    ~Service() override { fs::remove_all(m_LogFolder); }

    const std::string m_Name = "大厅" + std::to_string(getpid());
    const fs::path m_LogFolder = fs::canonical("/proc/self/exe").parent_path() / "log" / m_Name;
};

TEST_F(Service, LogsToTheConsoleAndFromInitToItsOwnFolder) {
    test::InChildProcess([&] {
        Lobby lobby(m_Name);
        EXPECT_THAT(test::OutputOf([&] { EXPECT_TRUE(lobby.ServiceOn()); }), testing::EndsWith(" Service On...\n"));
        EXPECT_FALSE(fs::exists(m_LogFolder));
        EXPECT_FALSE(lobby.m_Yield);

        test::LogCapture log;
        EXPECT_TRUE(lobby.run());
        EXPECT_EQ(log.Take(), test::Lines{"Service Off..."});
        EXPECT_EQ(lobby.m_Yield->getSystem(), nullptr);
        std::string file;
        EXPECT_TRUE(vorn::readFile(test::Wide(m_LogFolder / test::NamesIn(m_LogFolder).at(0)), file));
        EXPECT_THAT(file, testing::MatchesRegex("[-0-9: ]+Service Off\\.\\.\\.\n"));
    });
}

TEST_F(Service, HasAnIdentityThatOnlyACopyShares) {
    test::InChildProcess([&] {
        auto source = std::make_unique<Lobby>(m_Name);
        ASSERT_TRUE(source->run());
        EXPECT_NE(Lobby(m_Name).GetServerId(), source->GetServerId());
        EXPECT_NE(source->GenerateId(), source->GetServerId());

        Lobby copy(std::move(*source));
        EXPECT_EQ(copy.GetServerId(), source->GetServerId());
        EXPECT_EQ(copy.GetServerType(), 7);
        EXPECT_EQ(copy.m_Yield, source->m_Yield);
        source.reset();
        EXPECT_TRUE(copy.run());
    });
}

TEST_F(Service, UsesTheHostsOverrides) {
    struct Custom : Lobby {
        explicit Custom(const std::string& name) : Lobby(""), m_Name(test::Wide(name)) {}
        vorn::String getSystemName() const override { return m_Name; }
        void ServiceOff() override { vorn::Log::message(L"tasks still run: %d", m_Yield->getSystem() != nullptr); }
        vorn::String m_Name;
    };
    test::InChildProcess([&] {
        EXPECT_EQ(Lobby("").getSystemName(), L"net_test");
        test::LogCapture log;
        EXPECT_TRUE(Custom(m_Name).run());
        EXPECT_EQ(log.Take(), test::Lines{"tasks still run: 1"});
        EXPECT_TRUE(fs::is_directory(m_LogFolder));
    });
}

struct Statistics : SystemCmdInfo {
    void SetUptime(std::uint32_t seconds) { m_iStartTick = vorn::getTimeTick() - seconds * 1000; }
    void EndCmd(CCmdHead*) override { m_iCmdTimeSum += ++m_iCmdTimeCount; }
};

TEST(CmdInfo, DescribesUptimeAndRates) {
    Statistics info;
    info.DelConnect();
    info.Tick(0);
    EXPECT_EQ(info.ToString(), L"运行:0天0时0分,连接-1,命令0.00次/秒,平均耗时:0.0ms, FPS:0.0");

    for (int i = 0; i < 3; ++i) info.AddConnect();
    for (int i = 0; i < 27'000; ++i) info.AddCmd(nullptr);
    for (int i = 0; i < 2; ++i) info.EndCmd(nullptr);
    info.Tick(16);
    info.SetUptime(86'400 + 2 * 3600 + 3 * 60);
    EXPECT_EQ(info.ToString(), L"运行:1天2时3分,连接2,命令0.29次/秒,平均耗时:1.5ms, FPS:62.5");
}

TEST(CmdInfo, PrintsInGreenEachTimeMoreThanThirtySecondsHaveGathered) {
    struct Terse : SystemCmdInfo {
        vorn::String ToString() override { return L"100%s"; }
    } info;
    EXPECT_EQ(test::OutputOf([&] { info.Tick(30'000); }), "");
    EXPECT_EQ(test::OutputOf([&] { info.Tick(16); }), "\n100%s");
    EXPECT_EQ(test::OutputOf([&] { info.Tick(30'000); }), "");
    EXPECT_EQ(test::TerminalOutputOf([&] { info.Tick(1); }), "\n\x1b[32m100%s\x1b[0m");
}

} // namespace
