#include <vornproto/util/utility.h>

#include <tests/support/host_state.h>
#include <tests/support/log_capture.h>
#include <tests/support/process.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using test::InChildProcess;
using test::NamesIn;
using test::Wide;

/// The folders are the process's, so each test changes them in a child.
class Folders : public testing::Test {
protected:
    static void SetWorkPath(const fs::path& folder) { CVORNUtility::SetWorkPath(Wide(folder).getBuffer()); }
    static vorn::String SetTempPath(const fs::path& folder) {
        return CVORNUtility::SetTempPath(Wide(folder).getBuffer());
    }

    /// An existing folder whose path has that many characters.
    fs::path FolderOfLength(std::size_t length) const {
        std::string path = m_Scratch / std::string(100, 'a') / "";
        path.resize(length, 'b');
        fs::create_directories(path);
        return path;
    }

    test::ScratchFolder m_Scratch;
};

TEST_F(Folders, TheWorkingFolderIsAtFirstTheProgramsAndIsMadeCurrentOnce) {
    InChildProcess([&] {
        const fs::path own = fs::canonical("/proc/self/exe").parent_path();
        fs::current_path("/");
        EXPECT_EQ(CVORNUtility::GetWorkPath(), Wide(own));
        EXPECT_EQ(fs::current_path(), own);
        fs::current_path("/");
        EXPECT_EQ(CVORNUtility::GetWorkPath(), Wide(own));
        EXPECT_EQ(fs::current_path(), "/");
    });
}

TEST_F(Folders, TheProgramKeepsItsNameWhenItsFileIsReplaced) {
    fs::copy_file(UPGRADED_HOST, m_Scratch / "host");
    test::Process host({m_Scratch / "host"});
    EXPECT_EQ(host.Wait(), 0);
    EXPECT_EQ(host.Output(), "host");
}

TEST_F(Folders, AMissingOrOverlongFolderIsRefused) {
    InChildProcess([&] {
        test::LogCapture log;
        const fs::path longest = FolderOfLength(275), overlong = FolderOfLength(276);
        SetWorkPath(longest);
        for (const fs::path& refused : {m_Scratch / "没有", overlong}) {
            SetWorkPath(refused);
            EXPECT_EQ(log.Take(), test::Lines{"不能设置当前目录[" + refused.native() + "]"});
            EXPECT_EQ(log.TakeWhistles(), 1u);
        }
        EXPECT_EQ(CVORNUtility::GetWorkPath(), Wide(longest));
        EXPECT_EQ(fs::current_path(), longest);
        EXPECT_EQ(SetTempPath(overlong), Wide(longest / "tmp"));
        EXPECT_EQ(SetTempPath(""), Wide(longest / "tmp"));
    });
}

TEST_F(Folders, OneMarkerFollowsTheTemporaryFolderAndGoesAtExit) {
    const fs::path first = m_Scratch / "一/二", second = m_Scratch / "second";
    InChildProcess([&] {
        EXPECT_EQ(SetTempPath(first), Wide(first));
        EXPECT_EQ(CVORNUtility::SetTempPath(CVORNUtility::GetTempPathW()), Wide(first));
        EXPECT_EQ(NamesIn(first).size(), 1u);
        CVORNUtility::DeleteTempFile();
        EXPECT_TRUE(fs::is_empty(first));

        SetTempPath(first);
        SetWorkPath(m_Scratch / "");
        EXPECT_EQ(SetTempPath("second"), L"second");
        EXPECT_TRUE(fs::is_empty(first));
        EXPECT_EQ(NamesIn(second).size(), 1u);
        SetWorkPath("/");
    });
    EXPECT_TRUE(fs::is_empty(second));
}

TEST_F(Folders, TheSystemsTemporaryFolderServesUntilTheWorkingFolderCan) {
    InChildProcess([&] {
        const fs::path work = m_Scratch / "work", system = m_Scratch / "system";
        fs::create_directory(work);
        fs::create_directory(system);
        setenv("TMPDIR", system.c_str(), 1);
        std::ofstream(work / "tmp") << "in the way";
        SetWorkPath(work);

        EXPECT_EQ(SetTempPath(work / "tmp/below"), Wide(system));
        EXPECT_TRUE(fs::is_empty(system));
        fs::remove(work / "tmp");
        EXPECT_EQ(CVORNUtility::GetTempPathW(), Wide(work / "tmp"));
        EXPECT_EQ(NamesIn(work / "tmp").size(), 1u);
    });
}

} // namespace
