// The proxy handshake, and the packets behind it: any bytes in any pieces, over a real socket.

#include <fuzz/support/every_command.h>
#include <fuzz/support/input.h>
#include <vornproto/framework/net/posix.h>
#include <vornproto/net/proxy_socket.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

using fuzz::Check;

namespace {

struct Client : CFrameworkClientProxySocket {
    explicit Client(CCmdAnalyserSocket* analyser) : CFrameworkClientProxySocket(analyser) {}
    void OnProxyWorking() override { ++working; }

    int working = 0;
};

int Listen() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    const int on = 1;
    const linger reset{1, 0}; // or the runs would use up the ports
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(listener, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    Check(bind(listener, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 && listen(listener, 1) == 0,
          "loopback can be listened on");
    return listener;
}

fuzz::EveryCommand g_analysers;
const int g_listener = Listen();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    Client client(&g_analysers.stream);
    client.SetProxy(L"127.0.0.1", vorn::posix::localEndpoint(g_listener)->port, input.Byte() % 2 ? L"user" : L"",
                    L"pw");
    Check(client.connect(L"127.0.0.1", 80), "loopback can be connected to");
    const int proxy = TEMP_FAILURE_RETRY(accept(g_listener, nullptr, nullptr));

    const unsigned before = fuzz::EveryCommand::delivered;
    std::size_t sent = 0;
    while (!input.IsEmpty() && !client.isInvalid()) {
        const vorn::Bytes piece = input.Piece();
        send(proxy, piece.data(), piece.size(), MSG_NOSIGNAL);
        sent += piece.size();
        client.onTick(0);
        Check(client.working == (client.GetProxyState() == Client::kWorking), "the host is told once, when it works");
        Check(client.working || fuzz::EveryCommand::delivered == before, "no command passes during the handshake");
        Check(!client.working || sent >= 2 + 7, "only whole replies end the handshake");
    }
    close(proxy);
    client.onTick(0);
    return 0;
}
