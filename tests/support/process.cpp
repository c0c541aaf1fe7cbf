/*
 * Runs a child with both outputs on one pipe, then reads that pipe to its end and collects the
 * exit status. `Wait` forgets the id when it takes the status, so the destructor's kill and wait
 * do nothing after it.
 */
#include <tests/support/process.h>

#include <tests/support/network.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace test {

Process::Process(const std::vector<std::string>& arguments) {
    std::vector<char*> table;
    table.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) table.push_back(const_cast<char*>(argument.c_str()));
    table.push_back(nullptr);

    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    EXPECT_EQ(posix_spawnp(&m_Id, table[0], &actions, nullptr, table.data(), environ), 0) << "cannot run " << table[0];
    posix_spawn_file_actions_destroy(&actions);
    // If this end stayed open here, the read in `Wait` would find no end of the stream.
    close(ends[1]);
    m_Pipe = ends[0];
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
    close(m_Pipe);
}

bool Process::WaitForListener(unsigned short port) {
    vorn::System pacer;
    return TickUntil(pacer, [port] { return RawSocket::Connect(port).IsOpen(); });
}

void Process::Signal(int number) const {
    if (m_Id > 0) kill(m_Id, number);
}

int Process::Wait() {
    if (m_Id <= 0) return -1;
    char block[4096];
    // Draining comes first, as a child that fills the pipe would block and not exit.
    for (ssize_t size; (size = read(m_Pipe, block, sizeof block)) > 0;) m_Output.append(block, block + size);
    int status = 0;
    waitpid(std::exchange(m_Id, -1), &status, 0);
    // Exit code 3 gives 3, and a death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace test
