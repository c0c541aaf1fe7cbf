#pragma once

#include <vornproto/wire/fields.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace test {

/// Stands in for a `FieldReader`, and so fills any class through its own field list and forms.
class Filler {
public:
    struct Style {
        int outerCount = 3;    ///< the entries of a list or map
        int innerCount = 2;    ///< the entries of one inside another's entry
        bool smallest = false; ///< empty texts in place of distinct ones
        bool byMember = false; ///< values that tell which member holds them, and not only where it comes in the list
    };

    explicit Filler(Style style) : m_Style(style) {}

    template <class... Fields> bool operator()(Fields&&... fields) { return (Fill(fields) && ...); }

    void NoteList(const char* text) { m_Lists += text; }
    /// The text of every field list that was entered.
    const std::string& Lists() const { return m_Lists; }

    bool ReadCount(int& count) const {
        count = m_Depth > 1 ? m_Style.innerCount : m_Style.outerCount;
        return true;
    }
    bool Accepts(int) const { return true; }
    bool Claim(int, std::size_t) const { return true; }
    const unsigned char* TakeBytes(int size) {
        m_Bytes.resize(static_cast<std::size_t>(size) + 1);
        for (unsigned char& byte : m_Bytes) byte = static_cast<unsigned char>(++m_Serial);
        return m_Bytes.data();
    }

private:
    template <class T> bool Fill(T& field) {
        if constexpr (std::derived_from<T, vornproto::Form>) {
            ++m_Depth;
            const bool filled = field.Read(*this);
            --m_Depth;
            return filled;
        } else if constexpr (vornproto::HasFields<T, Filler>) {
            m_Owners.push_back({reinterpret_cast<const unsigned char*>(&field), sizeof(T)});
            const bool filled = field.VisitFields(*this);
            m_Owners.pop_back();
            return filled;
        } else if constexpr (vornproto::kIsArray<T>) {
            return std::all_of(field.begin(), field.end(), std::ref(*this));
        } else {
            Set(field, ++m_Serial + (m_Style.byMember ? 7 * PlaceOf(&field) : 0));
            return true;
        }
    }

    /// Where a member lies in the innermost object that holds it. A form's own code may change its order in both
    /// directions at once, which values that go by the order alone cannot show.
    int PlaceOf(const void* member) const {
        const auto* at = static_cast<const unsigned char*>(member);
        for (auto owner = m_Owners.rbegin(); owner != m_Owners.rend(); ++owner)
            if (at >= owner->first && at < owner->first + owner->second) return static_cast<int>(at - owner->first);
        return 0; // an entry of a list, whose place is its turn
    }

    template <std::integral T> static void Set(T& number, int serial) { number = static_cast<T>(serial); }
    static void Set(float& number, int serial) { number = static_cast<float>(serial) + 0.25f; }
    /// A text that travels twice keeps its first value, so that it does not depend on the lists in between.
    void Set(vorn::String& text, int serial) const {
        if (!text.view().starts_with(L'文')) text.format(m_Style.smallest ? L"" : L"文%d", serial);
    }
    static void Set(vorn::uuid_node_t& node, int serial) { vorn::storeBigEndian(node.bytes.data(), serial); }
    static void Set(vorn::Uuid& id, int serial) { Set(id.node, serial); }
    void Set(vorn::Buffer& buffer, int) { buffer = vorn::Buffer({TakeBytes(5), 5}); }

    Style m_Style;
    std::string m_Lists;
    int m_Serial = 0;
    int m_Depth = 0;
    std::vector<unsigned char> m_Bytes;
    std::vector<std::pair<const unsigned char*, std::size_t>> m_Owners;
};

/// Lets a class go on the heap: some are too large for the stack, and their destructors are not virtual.
template <class T> struct Boxed { T object; };

} // namespace test
