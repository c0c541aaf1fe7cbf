#include <vornproto/records/account.h>

vorn::Handle<CAccount> CAccount::createInstance() {
    return vorn::tryCreate([] { return new CAccount; });
}

vorn::Handle<CAccount> CAccount::createInstance(const vorn::Uuid& id) {
    return vorn::tryCreate([&] { return new CAccount(id); });
}

const wchar_t* CAccount::getClassTimestamp() const { return L"Wed Oct 25 11:22:44 2023"; }

vorn::Handle<vorn::Unknown> CAccount::createCopy() const { return vorn::makeHandle<CAccount>(*this); }
