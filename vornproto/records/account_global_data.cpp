/*
 * Keeps the list of recently used servers and converts it to text and back. The text holds the ids
 * in list order, so the newest is still first after loading into an empty list.
 */
#include <vornproto/records/account_global_data.h>

#include <vornproto/records/number_text.h>

namespace {

constexpr std::size_t kServersRemembered = 3;
constexpr const wchar_t* kServerFormat = L"%d|";

} // namespace

void AccountGlobalData::Reset() {
    AccountGlobalData fresh;
    // Only this value is carried over, so a member added later is reset without a change here.
    fresh.m_iValue2 = m_iValue2;
    *this = fresh;
}

int AccountGlobalData::GetLastServerID() const { return m_LastServerIds.empty() ? 0 : m_LastServerIds.front(); }

void AccountGlobalData::AddLastServerID(int id) {
    if (id < 1) return;
    const auto known = std::find(m_LastServerIds.begin(), m_LastServerIds.end(), id);
    // Erasing first turns a repeat into a move: adding 9 to 11, 7, 9 gives 9, 11, 7, and nothing
    // is dropped.
    if (known != m_LastServerIds.end()) m_LastServerIds.erase(known);
    m_LastServerIds.insert(m_LastServerIds.begin(), id);
    if (m_LastServerIds.size() > kServersRemembered) m_LastServerIds.pop_back();
}

vorn::String AccountGlobalData::ConvertLastServerListToString() const {
    vorn::String text;
    for (const int id : m_LastServerIds) text += vorn::formatText(kServerFormat, {id});
    return text;
}

void AccountGlobalData::ConvertLastServerListFromString(vorn::String text) {
    vornproto::ForEachItem(text.view(), L'|', [this](std::wstring_view item) {
        // Stays 0 if the item does not begin with a number, which the check below then skips.
        int id = 0;
        vornproto::ScanNumbers(item, kServerFormat, {&id});
        if (id > 0) m_LastServerIds.push_back(id);
    });
}
