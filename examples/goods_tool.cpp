// A tool that fetches the goods table and prints it:
//   goods_tool -host=H -port=N [-proxy=HOST:PORT [-proxy-user=NAME]]
// The proxy's password comes from the environment variable PROXY_PASSWORD.

#include <vornproto/vornproto.h>

#include <cstdlib>
#include <thread>

namespace {

/// Any thread may call this, so it ends the process without running destructors.
[[noreturn]] void Fail(const char* reason) {
    std::fprintf(stderr, "goods_tool: %s\n", reason);
    std::_Exit(EXIT_FAILURE);
}

vorn::String Option(const wchar_t* name) {
    return CVORNUtility::ParseParameterStr(vorn::getCommandLine().getBuffer(), name, L"");
}

unsigned short ToPort(const wchar_t* text) {
    wchar_t* end = nullptr;
    const long port = std::wcstol(text, &end, 10);
    if (*end || port < 1 || port > 65535) Fail("usage: -host=H -port=N [-proxy=HOST:PORT [-proxy-user=NAME]]");
    return static_cast<unsigned short>(port);
}

void OnReply(CCommandSocket* socket, CCmdHead* command, unsigned long, unsigned long) {
    GT_ReadGoodsTable_Reply table;
    if (!table.Read(&static_cast<CCmdDeskwardReply*>(command)->m_Packager)) Fail("the reply is not a goods table");
    vorn::Console::output(L"%s\n", table.m_Text1);
    for (std::size_t row = 0; row < table.m_Column1.size(); ++row)
        vorn::Console::output(L"%s\t%s\t%s\t%s\t%s\t%d\t%d\n", table.m_Column1[row], table.m_Column2[row],
                              table.m_Column3[row], table.m_Column4[row], table.m_Column5[row], table.m_Column6[row],
                              table.m_Column7[row]);
    socket->getSystem()->shutdown(); // this socket was started; one that a server has accepted has no system
    socket->close();
    socket->stop();
}

struct Connection : CFrameworkClientProxySocket {
    explicit Connection(CCmdAnalyserSocket* analyser) : CFrameworkClientProxySocket(analyser) {}

    void OnProxyWorking() override {
        CCmdDeskwardRequest carrier;
        if (GT_ReadGoodsTable_Request().Write(&carrier.m_Packager)) carrier.Send(this);
    }
    void onTick(unsigned int elapsedMilliseconds) override {
        CFrameworkClientProxySocket::onTick(elapsedMilliseconds);
        if (!getSystem() || isAlive()) return;
        Fail(GetProxyState() == kWorking ? "cannot connect to the server, or it hung up"
                                         : "cannot connect through the proxy");
    }
};

} // namespace

int main() {
    // On a thread of its own, the time limit also covers a name lookup that hangs.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        Fail("no reply within 4 seconds");
    }).detach();

    CCmdAnalyserSocket analyser;
    analyser.Install(CCmdDeskwardReply::kID, CCmdDeskwardReply::CCmdDeskwardReply_ProcessSocket, OnReply);
    vorn::System system;
    Connection connection(&analyser);
    connection.start(&system);

    if (const vorn::String proxy = Option(L"proxy"); !proxy.isEmpty()) {
        const std::size_t colon = proxy.view().rfind(L':');
        const char* password = std::getenv("PROXY_PASSWORD");
        if (colon == 0 || colon == std::wstring_view::npos) Fail("give the proxy as -proxy=HOST:PORT");
        connection.SetProxy(proxy.view().substr(0, colon), ToPort(proxy.getBuffer() + colon + 1), Option(L"proxy-user"),
                            vorn::StringHelper::utf8ToWide(password ? password : ""));
    }
    const unsigned short port = ToPort(Option(L"port").getBuffer());
    if (!connection.connect(Option(L"host").getBuffer(), port))
        Fail("cannot connect: the host is unknown or unreachable");
    return system.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
