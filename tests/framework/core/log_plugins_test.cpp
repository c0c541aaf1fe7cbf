#include <vornproto/framework/core/log_plugins.h>

#include <tests/support/host_state.h>
#include <vornproto/framework/core/console.h>
#include <vornproto/framework/core/dll_module.h>
#include <vornproto/framework/core/files.h>

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;
using vorn::Log;

const std::string kStamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ";

/// The ordinary or the engine's log of all days, so that midnight may pass during a test.
std::string Logged(const fs::path& folder, bool engine = false) {
    std::string all, day;
    for (const std::string& name : test::NamesIn(folder))
        if (name.ends_with(".engine.log") == engine && vorn::readFile(test::Wide(folder / name), day)) all += day;
    return all;
}

TEST(ConsoleLog, PrintsWholeLinesAndColoursOnlyATerminal) {
    const auto log = [] {
        const vorn::ConsoleLog console;
        vorn::Console::output(L"status");
        Log::message(L"连接 %s", L"100%d");
        Halvern::appLog(L"repeated");
        Log::error(L"bad");
    };
    const std::string head = "status\n" + kStamp + "连接 100%d\n", error = kStamp + "\\[error] bad\n";
    EXPECT_THAT(test::OutputOf(log), MatchesRegex(head + error));
    EXPECT_THAT(test::TerminalOutputOf(log), MatchesRegex(head + "\x1b\\[31m" + error + "\x1b\\[0m"));
}

TEST(Console, WritesUtf8InOrderWithAHostsWideOutput) {
    const std::string output = test::OutputOf([] {
        test::InChildProcess([] {
            ASSERT_TRUE(std::freopen(nullptr, "a", stdout)); // forgets that it has carried bytes
            std::wprintf(L"host ");
            vorn::Console::output(L"运行");
        });
    });
    EXPECT_EQ(output, "host 运行");
}

TEST(FileLog, AppendsAtOnceAndKeepsTheEnginesLinesApart) {
    const test::ScratchFolder scratch;
    const fs::path folder = scratch / "log/大厅";
    std::ofstream(scratch / "file");
    for (const wchar_t* run : {L"一", L"二"}) {
        vorn::FileLog log;
        Log::message(L"nowhere yet");
        ASSERT_TRUE(log.setFolder(test::Wide(folder)));
        EXPECT_FALSE(log.setFolder(test::Wide(scratch / "file/below")));
        Log::warning(L"run %s", run);
        EXPECT_THAT(Logged(folder), testing::EndsWith(vorn::StringHelper::wideToUtf8(run) + "\n"));
        Halvern::appLog(L"engine");
    }
    EXPECT_THAT(Logged(folder), MatchesRegex(kStamp + "\\[warning] run 一\n" + kStamp + "\\[warning] run 二\n"));
    EXPECT_THAT(Logged(folder, true), MatchesRegex("(" + kStamp + "engine\n){2}"));
}

TEST(FileLog, StartsAFileForEachDay) {
    const test::ScratchFolder scratch;
    vorn::FileLog log;
    ASSERT_TRUE(log.setFolder(test::Wide(scratch / "")));
    for (const char* rule : {"WEST+12", "EAST-12"}) {
        const test::TimeZone zone(rule);
        Log::message(L"line");
    }
    const auto named = MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}\\.log");
    EXPECT_THAT(test::NamesIn(scratch / ""), testing::ElementsAre(named, named));
}

TEST(FileLog, LosesNoLineWhileAnotherThreadMovesIt) {
    const test::ScratchFolder scratch;
    vorn::FileLog log;
    ASSERT_TRUE(log.setFolder(test::Wide(scratch / "a")));
    std::thread writer([] {
        for (int i = 0; i < 500; ++i) Log::message(L"line");
    });
    for (int i = 0; i < 500; ++i) EXPECT_TRUE(log.setFolder(test::Wide(scratch / (i % 2 ? "a" : "b"))));
    writer.join();
    const std::string all = Logged(scratch / "a") + Logged(scratch / "b");
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 500);
}

TEST(DllModule, SwitchesEachPluginOnOnceAndForGood) {
    const test::ScratchFolder scratch;
    test::InChildProcess([&] {
        const auto load = [](const wchar_t* name) { return vorn::DllModule::createInstance()->load(name); };
        const vorn::String parameter = L"FileLog@path=" + test::Wide(scratch / "log/");
        EXPECT_FALSE(load(L"vorn_Other.dll"));
        EXPECT_FALSE(Log::setparam(parameter));

        EXPECT_TRUE(load(L"vorn_ConsoleLog.dll") && load(L"vorn_FileLog.dll"));
        EXPECT_TRUE(Log::setparam(parameter));
        EXPECT_TRUE(load(L"vorn_ConsoleLog.dll") && load(L"vorn_FileLog.dll"));
        EXPECT_FALSE(Log::setparam(L"FileLog@path="));
        EXPECT_FALSE(Log::setparam(L"FileLog@size=1"));

        EXPECT_THAT(test::OutputOf([] { Log::message(L"once"); }), MatchesRegex(kStamp + "once\n"));
        EXPECT_THAT(Logged(scratch / "log"), MatchesRegex(kStamp + "once\n"));
    });
}

} // namespace
