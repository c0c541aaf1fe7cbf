#pragma once

#include <vornproto/framework/net/net_session.h>
#include <vornproto/net/net_message.h>
#include <vornproto/wire/analyser.h>

/// A session that carries commands, each in a `Msg_NetCommand`.
///
/// A command that arrives gets the session's id as its source, whatever the peer claimed, and reaches its callback
/// with the address of this `CNetSession` as the first context value and 0 as the second. A copy has the same id.
class CNetSession : public vorn::NetSession {
public:
    /// The dispatcher must outlive the session. Without one, what arrives is dropped.
    static vorn::Handle<CNetSession> createInstance(vorn::NetModule* module, CCmdAnalyser* analyser);

    bool accept() override { return NetSession::accept(); }
    bool connect(const vorn::NetAddress& address, const vorn::Uuid& id) override {
        return NetSession::connect(address, id);
    }
    const wchar_t* getClassTimestamp() const override { return L"Wed Oct 25 11:22:44 2023"; }

    // A host overrides these to hear the events.
    virtual void onConnectOk(vorn::Evt_NetConnectOk*) {}
    virtual void onConnectFail(vorn::Evt_NetConnectFail*) { close(); }
    virtual void onClosed(vorn::Evt_NetClosed*) { close(); }
    virtual void onError(vorn::Evt_NetError*) { close(); }
    virtual void onAbort(vorn::Evt_NetAbort*) { close(); }

    /// Queues a command. False for a null one, for one that cannot be written, and when `send` refuses.
    bool sendNetCommand(const CCmdHead* command);
    bool sendNetCommand(const CCmdPackager* packager);

    /// Only for a session that has one.
    CCmdAnalyser& getCmdAnalyser() const { return *m_Analyser; }
    const vorn::Uuid& getSessionId() const { return m_SessionId; }

protected:
    CNetSession(vorn::NetModule* module, CCmdAnalyser* analyser);

private:
    void onMsg_NetCommand(Msg_NetCommand* message);

    CCmdAnalyser* m_Analyser;
    vorn::Uuid m_SessionId;
};
