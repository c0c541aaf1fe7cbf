#pragma once

#include <string>
#include <vector>

namespace test {

/// A child program, found on the PATH, with both its outputs captured. It is killed with this object.
class Process {
public:
    explicit Process(const std::vector<std::string>& arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// False when nothing has accepted a connection on that loopback port within 30 seconds.
    [[nodiscard]] static bool WaitForListener(unsigned short port);

    void Signal(int number) const;
    /// Waits for the end, and returns the exit code or minus the signal.
    int Wait();
    /// Whole once `Wait` has returned.
    const std::string& Output() const { return m_Output; }

private:
    int m_Id = -1;
    int m_Pipe = -1;
    std::string m_Output;
};

} // namespace test
