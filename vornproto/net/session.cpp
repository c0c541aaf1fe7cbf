#include <vornproto/net/session.h>

CNetSession::CNetSession(vorn::NetModule* module, CCmdAnalyser* analyser) : NetSession(module), m_Analyser(analyser) {
    vorn::uuid_create(m_SessionId);
    vorn::EventDispenser& events = getEventDispenser();
    events.addEventHandler(&CNetSession::onConnectOk);
    events.addEventHandler(&CNetSession::onConnectFail);
    events.addEventHandler(&CNetSession::onClosed);
    events.addEventHandler(&CNetSession::onError);
    events.addEventHandler(&CNetSession::onAbort);
    getMessageDispenser().addMessageHandler(&CNetSession::onMsg_NetCommand);
}

vorn::Handle<CNetSession> CNetSession::createInstance(vorn::NetModule* module, CCmdAnalyser* analyser) {
    return vorn::tryCreate([=] { return new CNetSession(module, analyser); });
}

bool CNetSession::sendNetCommand(const CCmdHead* command) {
    CCmdPackager packager;
    return command && command->Write(&packager) && sendNetCommand(&packager);
}

bool CNetSession::sendNetCommand(const CCmdPackager* packager) {
    const auto message = convertToNetMessage(packager);
    return message && send(message.get());
}

void CNetSession::onMsg_NetCommand(Msg_NetCommand* message) {
    const auto packager = convertToNetCommand(message);
    if (!packager || !m_Analyser) return;
    packager->SetFromAddress(m_SessionId);
    m_Analyser->Analyse(*packager, reinterpret_cast<std::uintptr_t>(this), 0);
}
