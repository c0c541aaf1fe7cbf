// A server that answers echoes and requests for the goods table: goods_server -port=N

#include <vornproto/vornproto.h>

#include <csignal>
#include <cwchar>

namespace {

// Everything the asker put in comes back unchanged, the client index included.
void OnEcho(CCommandSocket* socket, const CCmdServerEcho& echo) {
    CCmdServerEchoReply reply;
    reply.SetClientIndex(echo.GetClientIndex());
    reply.m_ClientAddress = echo.m_ClientAddress;
    reply.m_AccountName = echo.m_AccountName;
    reply.m_Data = echo.m_Data;
    reply.Send(socket);
}

void OnGoodsRequest(CCommandSocket* socket, CCmdDeskwardRequest& carrier) {
    // This server takes one kind of request. One that takes more would agree with its tools on `m_iType`.
    GT_ReadGoodsTable_Request request;
    // A request that can't be read is logged and gets no reply, so the asker has to bring its own
    // time limit.
    if (!request.Read(&carrier.m_Packager)) return vorn::Log::warning(L"Bad request from %s", socket->getPeerName());

    GT_ReadGoodsTable_Reply table;
    table.m_Text1 = L"商品表";
    // Row i is entry i of every column, so all seven lists must have the same length.
    table.m_Column1 = {L"G001", L"G002", L"G003"};
    table.m_Column2 = {L"体感游戏手柄", L"跳舞毯", L"会员年卡"};
    table.m_Column3 = {L"配件", L"配件", L"服务"};
    table.m_Column4 = {L"只", L"张", L"张"};
    table.m_Column5 = {L"在售", L"在售", L"停售"};
    table.m_Column6 = {199, 129, 298};
    table.m_Column7 = {40, 15, 0};

    CCmdDeskwardReply reply;
    // Type and parameter go back as they came, so the asker can tell which request this answers.
    reply.m_iType = carrier.m_iType;
    reply.m_iParam = carrier.m_iParam;
    if (table.Write(&reply.m_Packager)) reply.Send(socket);
}

class GoodsServer : public CFrameworkServerSocket {
public:
    GoodsServer(unsigned short port, SystemCmdInfo& statistics)
        : CFrameworkServerSocket(L"127.0.0.1", port), m_Statistics(statistics) {
        addPermissionAddress({127, 0, 0, 0}, {127, 255, 255, 255});
        Install<CCmdServerEcho, OnEcho>(CCmdServerEcho::CCmdServerEcho_ProcessSocket);
        Install<CCmdDeskwardRequest, OnGoodsRequest>(CCmdDeskwardRequest::CCmdDeskwardRequest_ProcessSocket);
    }

private:
    struct Client : CFrameworkClientSocket {
        explicit Client(CCmdAnalyserSocket* analyser) : CFrameworkClientSocket(analyser) {}
    };

    // Handle is a template argument, not a capture, so the lambda still converts to a plain
    // function pointer. The statistics travel as a number, which needs an `unsigned long` as wide
    // as a pointer. The cast to Command holds because the callback is installed under that
    // command's own kID.
    template <class Command, auto Handle> void Install(CCmdAnalyserSocket::ProcessFunction process) {
        const auto callback = [](CCommandSocket* socket, CCmdHead* command, unsigned long statistics, unsigned long) {
            reinterpret_cast<SystemCmdInfo*>(statistics)->AddCmd(command);
            Handle(socket, *static_cast<Command*>(command));
        };
        m_Analyser.Install(Command::kID, process, callback, reinterpret_cast<unsigned long>(&m_Statistics));
    }

    void onAccept() override {
        // Only a connection that was really accepted is counted.
        if (accept(vorn::makeHandle<Client>(&m_Analyser).get())) m_Statistics.AddConnect();
    }
    void Abandon(vorn::TcpConnection* connection) override {
        // Counted first, since the connection is the base class's to deal with after that.
        m_Statistics.DelConnect();
        CFrameworkServerSocket::Abandon(connection);
    }

    // Owned by the service, and must outlive this server.
    SystemCmdInfo& m_Statistics;
    CCmdAnalyserSocket m_Analyser;
};

// The service is itself the system that its server runs on.
class GoodsService : public CMyServiceSystem {
public:
    explicit GoodsService(unsigned short port) : CMyServiceSystem(1), m_Server(port, m_Statistics) {}

private:
    bool init() override {
        if (!CMyServiceSystem::init()) return false;
        // The server is started before it listens, and ServiceOn() comes last, once the port is
        // open.
        if (!m_Server.start(this) || !m_Server.listen(m_Server.GetPort())) {
            vorn::Log::error(L"Cannot listen on port %d: %s", m_Server.GetPort(), vorn::getLastErrorString());
            return false;
        }
        vorn::Log::message(L"Listening on port %d", m_Server.getPort());
        return ServiceOn();
    }
    void onTick(unsigned int elapsedMilliseconds) override { m_Statistics.Tick(elapsedMilliseconds); }

    // Stands before m_Server, which keeps a reference to it from construction to destruction.
    SystemCmdInfo m_Statistics;
    GoodsServer m_Server;
};

} // namespace

int main() {
    const vorn::String option = CVORNUtility::ParseParameterStr(vorn::getCommandLine().getBuffer(), L"port", L"");
    wchar_t* end = nullptr;
    const long port = std::wcstol(option.getBuffer(), &end, 10);
    // The test for an empty option matters: wcstol() turns an empty text into 0 with nothing left
    // over, which would pass for port 0. A text such as "80x" is caught by `*end`.
    if (option.isEmpty() || *end || port < 0 || port > 65535) {
        std::fputs("usage: goods_server -port=N (0 picks a free port)\n", stderr);
        return 2;
    }
    vorn::Socket::raiseDescriptorLimit();
    // Static, so that the signal handler can name it without a capture; the handlers are set only
    // once it exists.
    static GoodsService service(static_cast<unsigned short>(port));
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { service.shutdown(); });
    return service.run() ? 0 : 1;
}
