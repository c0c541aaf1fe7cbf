/*
 * Sends a command from one session to another and back, with a single module behind both ends. The
 * two analysers tell the directions apart: the module's echoes what it gets, and the client's
 * prints the reply and shuts the system down. Each callback receives its session as a number and
 * casts it back.
 */
#include <vornproto/vornproto.h>

void OnEcho(CCmdHead* command, unsigned long session, unsigned long) {
    reinterpret_cast<CNetSession*>(session)->sendNetCommand(command);
}

struct Module : vorn::NetModule { // the module keeps no session: one closes when its last handle goes
    Module() { analyser.Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_Process, OnEcho); }
    void onAccept() override {
        // The handle is stored before accept(), because the session would close if its last handle
        // went.
        sessions.push_back(CNetSession::createInstance(this, &analyser));
        sessions.back()->accept();
    }
    void onTick(unsigned int elapsedMilliseconds) override {
        vorn::NetModule::onTick(elapsedMilliseconds);
        // Runs after the base class's tick, so sessions that ended in it go at once.
        std::erase_if(sessions, [](const auto& session) { return !session->isOpen(); }); // lets ended ones go
    }
    CCmdAnalyser analyser;
    std::vector<vorn::Handle<CNetSession>> sessions;
} module;

void OnReply(CCmdHead* command, unsigned long session, unsigned long) {
    std::printf("The client got %u back\n", static_cast<CCmdServerEcho*>(command)->m_Data);
    reinterpret_cast<CNetSession*>(session)->close();
    module.getSystem()->shutdown();
}

int main() {
    vorn::System system;
    CCmdAnalyser replies; // the client's own
    replies.Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_Process, OnReply);
    const auto client = CNetSession::createInstance(&module, &replies);
    CCmdServerEcho echo;
    echo.m_Data = 42;
    const bool sent = module.start(&system) && module.listen(0) &&
                      client->connect({L"127.0.0.1", module.getPort()}, vorn::Uuid{}) && client->sendNetCommand(&echo);
    return sent && system.run() ? 0 : 1;
}
