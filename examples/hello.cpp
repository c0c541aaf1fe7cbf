/*
 * Sends one command over a loopback connection, with both ends in one process and on one system.
 * The handler must be installed before the command arrives. Port 0 leaves the choice of port to
 * listen(), so the client asks the server for it. run() then carries both ends until OnEcho()
 * shuts the system down.
 */
#include <vornproto/vornproto.h>

struct Peer : CFrameworkClientSocket {
    explicit Peer(CCmdAnalyserSocket* analyser) : CFrameworkClientSocket(analyser) {}
};

struct Server : CFrameworkServerSocket {
    Server() : CFrameworkServerSocket(L"127.0.0.1", 0) {}
    void onAccept() override { accept(vorn::makeHandle<Peer>(&analyser).get()); }
    CCmdAnalyserSocket analyser;
} server;

void OnEcho(CCommandSocket*, CCmdHead* command, unsigned long, unsigned long) {
    std::printf("The server got %u\n", static_cast<CCmdServerEcho*>(command)->m_Data);
    server.getSystem()->shutdown();
}

int main() {
    vorn::System system;
    server.analyser.Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_ProcessSocket, OnEcho);
    Peer client(nullptr);
    CCmdServerEcho echo;
    echo.m_Data = 42;
    const bool sent = server.start(&system) && server.listen(0) && client.start(&system) &&
                      client.connect(L"127.0.0.1", server.getPort()) && client.send(echo);
    return sent && system.run() ? 0 : 1;
}
