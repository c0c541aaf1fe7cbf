#pragma once

#include <vornproto/framework/core/service.h>
#include <vornproto/framework/core/uuid.h>

/// The base of a server program's service: an identity, and a log on the console and in files.
///
/// The files lie in "log/" beside the program, in a folder that `init` creates and names after `getSystemName`.
class CMyServiceSystem : public vorn::ServiceSystem {
public:
    /// A copy has the same id and type, and shares the yield task. Moving copies.
    CMyServiceSystem(const CMyServiceSystem&) = default;
    ~CMyServiceSystem() override;

    /// For the host to call when it is ready to serve; the library never does.
    virtual bool ServiceOn();
    /// Called at every `exit`.
    virtual void ServiceOff();

    /// A new identifier, which leaves the server's own as it is.
    vorn::Uuid GenerateId();
    const vorn::Uuid& GetServerId() const { return m_ServerId; }
    unsigned char GetServerType() const { return m_ServerType; }
    const wchar_t* getClassTimestamp() const override { return L"Wed Oct 25 11:22:55 2023"; }

protected:
    /// The type's values are the host's. Loads the log plug-ins, which stay when the service is gone.
    explicit CMyServiceSystem(unsigned char serverType);

    bool init() override;
    void exit() override;

    unsigned char m_ServerType;
    vorn::Uuid m_ServerId;
    vorn::Handle<vorn::Yield> m_Yield; ///< empty until `init`
};
