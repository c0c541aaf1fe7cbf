#include <vornproto/vornproto.h>

void OnEcho(CCmdHead* command, unsigned long socket, unsigned long) {
    reinterpret_cast<UdpClientSocket*>(socket)->send(*command);
}

struct Peer : UdpClientSocket {
    explicit Peer(UdpServerSocket* owner) : server(owner) {
        getCmdAnalyser().Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_Process, OnEcho);
    }
    void onClose() override { // once the connection has ended in any way
        UdpClientSocket::onClose();
        server->abandon(this); // the server keeps what it accepts until then
        std::printf("The server let its caller go and keeps %d\n", server->GetClientCount());
        server->getSystem()->shutdown(); // this example serves one caller
    }
    UdpServerSocket* server;
};

struct Server : UdpServerSocket { // or UdpServerSocket::createInstance(), which accepts nobody
    void onAccept() override { accept(vorn::makeHandle<Peer>(this).get()); }
} server;

void OnReply(CCmdHead* command, unsigned long socket, unsigned long) {
    std::printf("The client got %u back\n", static_cast<CCmdServerEcho*>(command)->m_Data);
    reinterpret_cast<UdpClientSocket*>(socket)->close();
}

int main() {
    vorn::System system;
    const auto client = UdpClientSocket::createInstance();
    client->getCmdAnalyser().Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_Process, OnReply);
    CCmdServerEcho echo;
    echo.m_Data = 42;
    // The client goes through a started server, here the same one. The server's end sees the id as getId().
    const bool sent = server.start(&system) && server.listen(0) &&
                      client->connect(&server, L"127.0.0.1", server.getPort(), vorn::Uuid{}) && client->send(echo);
    return sent && system.run() ? 0 : 1;
}
