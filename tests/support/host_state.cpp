/*
 * Changes something that the whole process shares, for one call or for a scope, and then restores
 * it. Both capturing functions hand a descriptor to one redirection and read the text back
 * afterwards: from a file, or from the other side of a pseudo-terminal. Descriptor 1 itself is
 * exchanged, so text written past stdio is caught as well.
 */
#include <tests/support/host_state.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace test {
namespace {

void RunWithOutputTo(int descriptor, const std::function<void()>& body) {
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(descriptor, STDOUT_FILENO);
    body();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

std::string ReadAndClose(int descriptor) {
    std::string text;
    char block[4096];
    for (ssize_t size; (size = read(descriptor, block, sizeof block)) > 0;) text.append(block, block + size);
    close(descriptor);
    return text;
}

} // namespace

void InChildProcess(const std::function<void()>& body) {
    // Text still buffered here would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EXPECT_NO_THROW(body());
        // Expectations that fail in the child do not reach the parent's test, so the exit code
        // carries them: 1 after a failure, else 0.
        std::exit(testing::Test::HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the child process failed";
}

std::string OutputOf(const std::function<void()>& body) {
    const ScratchFolder scratch;
    const int file = open((scratch / "output").c_str(), O_RDWR | O_CREAT, 0600);
    RunWithOutputTo(file, body);
    lseek(file, 0, SEEK_SET);
    return ReadAndClose(file);
}

std::string TerminalOutputOf(const std::function<void()>& body) {
    const int screen = posix_openpt(O_RDWR | O_NOCTTY);
    if (screen < 0 || unlockpt(screen) != 0) return "(no terminal)";
    const int terminal = open(ptsname(screen), O_WRONLY | O_NOCTTY);
    // Nothing reads the screen side until the body has returned, so a body that outgrows the
    // terminal's buffer would block here for good.
    RunWithOutputTo(terminal, body);
    close(terminal);
    std::string text = ReadAndClose(screen);
    std::erase(text, '\r');
    return text;
}

TimeZone::TimeZone(const char* rule) {
    if (const char* previous = std::getenv("TZ")) m_Previous = previous;
    setenv("TZ", rule, 1);
    tzset();
}

TimeZone::~TimeZone() {
    if (m_Previous)
        setenv("TZ", m_Previous->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

ScratchFolder::ScratchFolder() {
    std::string pattern = testing::TempDir() + "vornproto-XXXXXX";
    EXPECT_TRUE(mkdtemp(pattern.data()));
    m_Path = std::filesystem::canonical(pattern);
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace test
