#include <vornproto/net/service_system.h>

#include <vornproto/framework/core/dll_module.h>
#include <vornproto/framework/core/files.h>
#include <vornproto/framework/core/log.h>

CMyServiceSystem::CMyServiceSystem(unsigned char serverType) : m_ServerType(serverType), m_ServerId(GenerateId()) {
    for (const wchar_t* plugin : {L"vorn_ConsoleLog.dll", L"vorn_FileLog.dll"})
        if (const auto loader = vorn::DllModule::createInstance()) loader->load(plugin);
}

CMyServiceSystem::~CMyServiceSystem() = default;

bool CMyServiceSystem::init() {
    if (!vorn::System::init()) return false;
    vorn::Log::setparam(L"FileLog@path=" + vorn::getAppPath() + L"log/" + getSystemName() + L"/");
    m_Yield = vorn::Yield::createInstance();
    if (m_Yield) m_Yield->start(this);
    return true;
}

void CMyServiceSystem::exit() {
    ServiceOff();
    vorn::System::exit();
}

bool CMyServiceSystem::ServiceOn() {
    vorn::Log::message(L"Service On...");
    return true;
}

void CMyServiceSystem::ServiceOff() { vorn::Log::message(L"Service Off..."); }

vorn::Uuid CMyServiceSystem::GenerateId() {
    vorn::Uuid id;
    vorn::uuid_create(id);
    return id;
}
