#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace vorn {

/// A map that is visited in insertion order, and that a visitor may change.
template <class Key, class Value> class Dictionary {
public:
    Dictionary() = default;
    Dictionary(const Dictionary& other) { insertAll(other); }
    Dictionary& operator=(const Dictionary& other) {
        if (this == &other) return *this;
        foreach([this](const Key& key, const Value&) {
            remove(key);
            return true;
        });
        insertAll(other);
        return *this;
    }

    /// Inserts the key, or replaces its value and keeps its place. When memory runs out, nothing has changed.
    void set(const Key& key, Value value) {
        if (const auto found = m_slots.find(key); found != m_slots.end()) {
            std::swap(found->second.value, value);
        } else {
            m_order.push_back({key}); // a gap, until its slot exists
            m_order.back().slot = &m_slots.emplace(key, Slot{std::move(value), m_order.size() - 1}).first->second;
        }
    }

    /// False when the key is not there. During a visit the value is destroyed only when the visit ends. It claims no
    /// memory, so a destructor may call it.
    bool remove(const Key& key) {
        auto node = m_slots.extract(key);
        if (!node) return false;
        m_order[node.mapped().place].slot = nullptr;
        m_removed.insert(std::move(node));
        tidy();
        return true;
    }

    /// Null when the key is not there.
    const Value* find(const Key& key) const {
        const auto found = m_slots.find(key);
        return found == m_slots.end() ? nullptr : &found->second.value;
    }

    std::size_t count() const { return m_slots.size(); }

    /// Calls `visit(key, value)` until it returns false. Entries added meanwhile are left to the next visit.
    template <class Visitor> void foreach(Visitor&& visit) const {
        const Visit scope(*this);
        for (std::size_t i = 0, end = m_order.size(); i < end; ++i) {
            const Entry entry = m_order[i];
            if (entry.slot && !visit(entry.key, std::as_const(entry.slot->value))) break;
        }
    }

private:
    struct Slot {
        Value value;
        std::size_t place; ///< in `m_order`
    };

    struct Entry {
        Key key;
        Slot* slot = nullptr; ///< null in a gap
    };

    struct Visit {
        explicit Visit(const Dictionary& visited) : dictionary(visited) { ++dictionary.m_visits; }
        ~Visit() {
            --dictionary.m_visits;
            dictionary.tidy();
        }
        const Dictionary& dictionary;
    };

    void insertAll(const Dictionary& other) {
        for (const Entry& entry : other.m_order)
            if (entry.slot) set(entry.key, entry.slot->value);
    }

    /// Lets removed values go, and closes the gaps once they outnumber the entries.
    void tidy() const {
        if (m_visits > 0 || m_removed.empty()) return;
        const auto released = std::exchange(m_removed, {}); // destroyed last, as their destructors may come back here
        if (m_order.size() <= 2 * m_slots.size()) return;
        std::erase_if(m_order, [](const Entry& entry) { return !entry.slot; });
        for (std::size_t i = 0; i < m_order.size(); ++i) m_order[i].slot->place = i;
    }

    std::map<Key, Slot> m_slots;
    // Mutable because the end of any visit, a const one too, finishes the removals made during it.
    mutable std::vector<Entry> m_order;
    mutable std::multimap<Key, Slot> m_removed;
    mutable int m_visits = 0;
};

} // namespace vorn
