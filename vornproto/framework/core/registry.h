#pragma once

#include <map>
#include <mutex>
#include <utility>

namespace vorn {

/// A process-wide table that libraries fill as they load and empty as they unload, for any thread.
///
/// It starts as a constant, and frees its memory with its last entry instead of in a destructor. So a global one works
/// whatever the order in which static objects are made and destroyed.
template <class Key, class Value> class Registry {
public:
    /// False when the key is taken.
    bool add(const Key& key, const Value& value) {
        const std::lock_guard lock(m_mutex);
        if (!m_entries) m_entries = new std::map<Key, Value>;
        return m_entries->emplace(key, value).second;
    }

    /// A default value when the key is not there.
    Value find(const Key& key) const {
        const std::lock_guard lock(m_mutex);
        if (!m_entries) return {};
        const auto entry = m_entries->find(key);
        return entry == m_entries->end() ? Value{} : entry->second;
    }

    /// Like `find`, and removes the entry.
    Value take(const Key& key) {
        const std::lock_guard lock(m_mutex);
        if (!m_entries) return {};
        const auto entry = m_entries->extract(key);
        if (m_entries->empty()) delete std::exchange(m_entries, nullptr);
        return entry ? entry.mapped() : Value{};
    }

private:
    mutable std::mutex m_mutex;
    std::map<Key, Value>* m_entries = nullptr;
};

} // namespace vorn
