#pragma once

#include <cstddef>
#include <deque>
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

    /// Inserts the key, or replaces its value and keeps its place.
    void set(const Key& key, Value value) {
        if (const auto place = m_places.find(key); place != m_places.end()) {
            std::swap(m_entries[place->second].value, value);
        } else {
            m_entries.push_back({key, std::move(value)});
            m_places.emplace(key, m_entries.size() - 1);
        }
    }

    /// False when the key is not there. During a visit the value is destroyed only when the visit ends.
    bool remove(const Key& key) {
        const auto place = m_places.find(key);
        if (place == m_places.end()) return false;
        m_entries[place->second].removed = true;
        m_unreleased.push_back(place->second);
        m_places.erase(place);
        tidy();
        return true;
    }

    /// Null when the key is not there.
    const Value* find(const Key& key) const {
        const auto place = m_places.find(key);
        return place == m_places.end() ? nullptr : &m_entries[place->second].value;
    }

    std::size_t count() const { return m_places.size(); }

    /// Calls `visit(key, value)` until it returns false. Entries added meanwhile are left to the next visit.
    template <class Visitor> void foreach(Visitor&& visit) const {
        const Visit scope(*this);
        for (std::size_t i = 0, end = m_entries.size(); i < end; ++i) {
            const Entry& entry = m_entries[i];
            if (!entry.removed && !visit(entry.key, entry.value)) break;
        }
    }

private:
    struct Entry {
        Key key;
        Value value;
        bool removed = false;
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
        for (const Entry& entry : other.m_entries)
            if (!entry.removed) set(entry.key, entry.value);
    }

    /// Lets removed values go, and closes the gaps once they outnumber the entries.
    void tidy() const {
        if (m_visits > 0 || m_unreleased.empty()) return;
        std::vector<Value> released; // destroyed last, since their destructors may come back here
        for (const std::size_t place : m_unreleased) released.push_back(std::move(m_entries[place].value));
        m_unreleased.clear();
        if (m_entries.size() <= 2 * m_places.size()) return;
        std::erase_if(m_entries, [](const Entry& entry) { return entry.removed; });
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_places[m_entries[i].key] = i;
    }

    // Mutable because the end of any visit, a const one too, finishes the removals made during it.
    mutable std::deque<Entry> m_entries;
    mutable std::map<Key, std::size_t> m_places;
    mutable std::vector<std::size_t> m_unreleased;
    mutable int m_visits = 0;
};

} // namespace vorn
