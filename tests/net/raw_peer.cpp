// A peer in a process of its own: it connects to a host on loopback, takes the steps named, reads until the stream
// ends, and then prints how many bytes its reads took, their FNV-1a hash and how the stream ended.
//
// raw_peer PORT stream|session STEP...
//   send HEX           sends these bytes
//   flood HEX          sends these bytes again and again, as fast as the host takes them, until the connection fails
//   read COUNT         reads that many bytes
//   pace MIB           reads at most that many MiB a second from then on; 0, as at first, reads as fast as it can
//   sleep MS           does nothing for that long
//   wait               does nothing until SIGUSR1
//   probe HEX ANSWER   until SIGUSR1, sends HEX every 100 ms and reads an answer as long as ANSWER, and then prints
//                      how many it sent, how many answers were ANSWER and the longest round trip
//   end                shuts its sending side
// On a session it first greets, with a nil id, and reads the host's greeting.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

Bytes FromHex(const char* text) {
    Bytes bytes;
    for (const char* at = text; at[0] && at[1]; at += 2) bytes.push_back(std::stoi(std::string(at, 2), nullptr, 16));
    return bytes;
}

class Peer {
public:
    explicit Peer(int socket) : m_Socket(socket) { sigaddset(&m_Signal, SIGUSR1); }

    bool Send(const Bytes& bytes) { return SendSome(bytes.data(), bytes.size()) == bytes.size(); }

    void Flood(const Bytes& bytes) {
        Bytes batch;
        while (batch.size() + bytes.size() <= 65536 || batch.empty())
            batch.insert(batch.end(), bytes.begin(), bytes.end());
        while (Send(batch)) {
        }
    }

    /// Reads until that many more bytes have come or the stream has ended.
    void Read(std::uint64_t count) {
        unsigned char batch[65536];
        for (std::uint64_t done = 0; done < count && m_End.empty();) {
            std::size_t wanted = std::min<std::uint64_t>(sizeof batch, count - done);
            if (m_BytesPerSecond > 0) {
                const double allowed =
                    std::chrono::duration<double>(Clock::now() - m_PacedFrom).count() * m_BytesPerSecond - m_Paced;
                if (allowed < 1) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                wanted = std::min(wanted, static_cast<std::size_t>(allowed));
            }
            const ssize_t got = ::recv(m_Socket, batch, wanted, 0);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                m_End = got == 0 ? "FIN" : Failure();
                break;
            }
            for (ssize_t i = 0; i < got; ++i) m_Hash = (m_Hash ^ batch[i]) * 0x100000001b3;
            m_Count += got, done += got, m_Paced += got;
        }
    }

    void Pace(double mebibytesPerSecond) {
        m_BytesPerSecond = mebibytesPerSecond * (1 << 20);
        Rest();
    }
    void Sleep(long milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        Rest();
    }
    void Wait() {
        int signal = 0;
        sigwait(&m_Signal, &signal);
        Rest();
    }

    void Probe(const Bytes& request, const Bytes& answer) {
        const timeval patience{5, 0};
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        int probes = 0, right = 0;
        Clock::duration worst{};
        for (const timespec interval{0, 100'000'000}; m_End.empty();) {
            const Clock::time_point sent = Clock::now();
            if (!Send(request)) break;
            Bytes got(answer.size());
            if (!ReceiveExactly(got.data(), got.size())) break;
            worst = std::max(worst, Clock::now() - sent);
            ++probes, right += got == answer;
            if (sigtimedwait(&m_Signal, nullptr, &interval) == SIGUSR1) break;
        }
        const timeval forever{};
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &forever, sizeof forever);
        std::printf("probes=%d right=%d worst=%lldms\n", probes, right,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(worst).count()));
    }

    bool ReceiveExactly(unsigned char* bytes, std::size_t count) {
        for (std::size_t done = 0; done < count;) {
            const ssize_t got = ::recv(m_Socket, bytes + done, count - done, 0);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                if (m_End.empty()) m_End = got == 0 ? "FIN" : Failure();
                return false;
            }
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

    void Print() const {
        std::printf("bytes=%llu hash=%016llx end=%s\n", static_cast<unsigned long long>(m_Count),
                    static_cast<unsigned long long>(m_Hash), m_End.c_str());
    }

private:
    static std::string Failure() {
        return errno == ECONNRESET ? "RST" : std::string("error:") + strerrorname_np(errno);
    }

    std::size_t SendSome(const unsigned char* bytes, std::size_t count) {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t sent = ::send(m_Socket, bytes + done, count - done, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0) {
                if (m_End.empty()) m_End = Failure();
                break;
            }
            done += static_cast<std::size_t>(sent);
        }
        return done;
    }
    /// A pause does not save up reading for later.
    void Rest() { m_PacedFrom = Clock::now(), m_Paced = 0; }

    int m_Socket;
    sigset_t m_Signal{};
    std::uint64_t m_Hash = 0xcbf29ce484222325, m_Count = 0;
    std::string m_End; ///< how the stream ended; empty while it goes on
    double m_BytesPerSecond = 0;
    Clock::time_point m_PacedFrom = Clock::now();
    double m_Paced = 0; ///< bytes read since `m_PacedFrom`
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: raw_peer PORT stream|session STEP...\n");
        return 2;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGUSR1);
    sigprocmask(SIG_BLOCK, &signals, nullptr);

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[1])));
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&host), sizeof host) != 0) return 1;
    Peer peer(socket);
    if (std::strcmp(argv[2], "session") == 0) {
        const Bytes greeting = FromHex("14000000564e5331"
                                       "00000000000000000000000000000000");
        unsigned char answer[24];
        if (!peer.Send(greeting) || !peer.ReceiveExactly(answer, sizeof answer)) return 1;
    }

    for (int i = 3; i < argc; ++i) {
        const std::string step = argv[i];
        const int arguments = step == "probe" ? 2 : step == "wait" || step == "end" ? 0 : 1;
        if (i + arguments >= argc) {
            std::fprintf(stderr, "%s wants %d arguments\n", argv[i], arguments);
            return 2;
        }
        const char* argument = argv[i + 1];
        if (step == "send") {
            peer.Send(FromHex(argument));
        } else if (step == "flood") {
            peer.Flood(FromHex(argument));
        } else if (step == "read") {
            peer.Read(std::strtoull(argument, nullptr, 10));
        } else if (step == "pace") {
            peer.Pace(std::atof(argument));
        } else if (step == "sleep") {
            peer.Sleep(std::atol(argument));
        } else if (step == "wait") {
            peer.Wait();
        } else if (step == "probe") {
            peer.Probe(FromHex(argument), FromHex(argv[i + 2]));
        } else if (step == "end") {
            ::shutdown(socket, SHUT_WR);
        } else {
            std::fprintf(stderr, "unknown step: %s\n", argv[i]);
            return 2;
        }
        i += arguments;
    }
    peer.Read(UINT64_MAX);
    peer.Print();
    return 0;
}
