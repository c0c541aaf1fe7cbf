// A peer in a process of its own: it connects to a host on loopback, reads all that the host sends at a pace of its
// own, and then prints how many bytes came, their FNV-1a hash and how the stream ended.
//
// paced_reader PORT stream|session DELAY_MS MIB_PER_SECOND
// A negative delay waits for SIGUSR1 instead; a rate of 0 reads as fast as it can.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool ReceiveExactly(int socket, unsigned char* bytes, std::size_t count) {
    for (std::size_t done = 0; done < count;) {
        const ssize_t got = ::recv(socket, bytes + done, count - done, 0);
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: paced_reader PORT stream|session DELAY_MS MIB_PER_SECOND\n");
        return 2;
    }
    const bool isSession = std::strcmp(argv[2], "session") == 0;
    const long delay = std::atol(argv[3]);
    const double bytesPerSecond = std::atof(argv[4]) * (1 << 20);

    sigset_t start;
    sigemptyset(&start);
    sigaddset(&start, SIGUSR1);
    sigprocmask(SIG_BLOCK, &start, nullptr);

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[1])));
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&host), sizeof host) != 0) return 1;
    if (isSession) { // the greeting, with a nil id, and the host's answer
        const unsigned char greeting[24] = {20, 0, 0, 0, 0x56, 0x4e, 0x53, 0x31};
        unsigned char answer[24];
        if (::send(socket, greeting, sizeof greeting, 0) != sizeof greeting || !ReceiveExactly(socket, answer, 24))
            return 1;
    }

    if (delay < 0) {
        int signal = 0;
        sigwait(&start, &signal);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }

    const Clock::time_point began = Clock::now();
    std::uint64_t hash = 0xcbf29ce484222325, count = 0;
    const char* end = "FIN";
    for (unsigned char batch[65536];;) {
        std::size_t wanted = sizeof batch;
        if (bytesPerSecond > 0) {
            const double allowed = std::chrono::duration<double>(Clock::now() - began).count() * bytesPerSecond;
            if (allowed < static_cast<double>(count) + 1) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            wanted = std::min(wanted, static_cast<std::size_t>(allowed - static_cast<double>(count)));
        }
        const ssize_t got = ::recv(socket, batch, wanted, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) end = errno == ECONNRESET ? "RST" : "error";
            break;
        }
        for (ssize_t i = 0; i < got; ++i) hash = (hash ^ batch[i]) * 0x100000001b3;
        count += static_cast<std::uint64_t>(got);
    }
    std::printf("bytes=%llu hash=%016llx end=%s\n", static_cast<unsigned long long>(count),
                static_cast<unsigned long long>(hash), end);
    return 0;
}
