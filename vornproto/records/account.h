#pragma once

#include <vornproto/framework/core/object.h>
#include <vornproto/records/account_data.h>
#include <vornproto/records/account_global_data.h>
#include <vornproto/records/account_home_data.h>
#include <vornproto/records/account_match_data.h>

/// A player as a framework object: an identity and the four account records.
///
/// A copy or a `clone` has the same identity and records. The stream form is the identity alone; the records travel
/// through their own `Write` and `Read`.
class CAccount : public vorn::Object {
public:
    AccountData m_AccountData;
    AccountMatchData3 m_MatchData;
    AccountGlobalData m_GlobalData;
    AccountHomeData m_HomeData;

    /// An account with a new identity. The handle is empty when memory runs out.
    static vorn::Handle<CAccount> createInstance();
    static vorn::Handle<CAccount> createInstance(const vorn::Uuid& id);

    // Moving copies.
    CAccount(const CAccount&) = default;
    CAccount& operator=(const CAccount&) = default;

    const wchar_t* getClassTimestamp() const override;

protected:
    CAccount() = default;
    explicit CAccount(const vorn::Uuid& id) : Object(id) {}

    vorn::Handle<vorn::Unknown> createCopy() const override;
};
