#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

// The two visitors of a field list. A field is one of:
//   - a value that the packer knows,
//   - a `std::array` of fields, which travels without a count,
//   - a class with a field list of its own,
//   - a form (forms.h), which says how a container travels.

namespace vornproto {

/// The base of every form. A form refers to members, and has `Write(out) const` and `Read(in) const` as templates
/// over the visitor.
struct Form {};

template <class T> inline constexpr bool kIsArray = false;
template <class T, std::size_t N> inline constexpr bool kIsArray<std::array<T, N>> = true;

template <class T, class Visitor>
concept HasFields = requires(T& object, Visitor& visitor) {
    object.VisitFields(visitor);
};

template <class Packer> class FieldWriter {
public:
    explicit FieldWriter(Packer& packer) : m_Packer(packer) {}

    /// Writes the fields in order, up to the first that fails.
    template <class... Fields> bool operator()(const Fields&... fields) { return (Write(fields) && ...); }

    bool WriteCount(std::size_t count) { return count <= INT32_MAX && m_Packer.Write(static_cast<int>(count)); }
    bool WriteBytes(const void* data, int size) { return m_Packer.Write(data, size); }

private:
    template <class T> bool Write(const T& field) {
        if constexpr (std::derived_from<T, Form>)
            return field.Write(*this);
        else if constexpr (HasFields<const T, FieldWriter>)
            return field.VisitFields(*this);
        else if constexpr (kIsArray<T>)
            return std::all_of(field.begin(), field.end(), std::ref(*this));
        else
            return m_Packer.Write(field);
    }

    Packer& m_Packer;
};

/// One reader serves a whole `Read`, nested records included, and so can bound the memory of all its lists together.
template <class Packer> class FieldReader {
public:
    /// What the counts of one `Read` may claim for each byte left when it began. No honest payload needs more: the
    /// dearest entry, an empty text, is one byte on the wire and 64 in memory.
    static constexpr std::int64_t kMemoryPerByte = 100;

    explicit FieldReader(Packer& packer) : m_Packer(packer), m_Allowance(kMemoryPerByte * packer.GetBytesLeft()) {}

    /// Reads the fields in order, up to the first that fails.
    template <class... Fields> bool operator()(Fields&&... fields) { return (Read(fields) && ...); }

    /// Gets the text of each list that is entered. The tests' stand-in for a reader learns the members' names from it.
    void NoteList(const char*) const {}

    /// Reads a count without judging it.
    bool ReadCount(int& count) { return m_Packer.Read(count); }
    /// The rule for a count: it is not negative, and every entry takes at least a byte.
    bool Accepts(int count) const { return count >= 0 && count <= m_Packer.GetBytesLeft(); }

    /// Must allow it before memory is set aside on the word of an accepted count. One row may overdraw.
    bool Claim(int count, std::size_t rowSize) {
        if (count == 0) return true;
        const auto row = static_cast<std::int64_t>(rowSize);
        if ((count - 1) * row > m_Allowance) return false;
        m_Allowance -= count * row;
        return true;
    }

    /// Raw bytes where they lie; null when that many are not there.
    const unsigned char* TakeBytes(int size) { return m_Packer.Take(size); }

private:
    template <class T> bool Read(T& field) {
        if constexpr (std::derived_from<T, Form>)
            return field.Read(*this);
        else if constexpr (HasFields<T, FieldReader>)
            return field.VisitFields(*this);
        else if constexpr (kIsArray<T>)
            return std::all_of(field.begin(), field.end(), std::ref(*this));
        else
            return m_Packer.Read(field);
    }

    Packer& m_Packer;
    std::int64_t m_Allowance;
};

template <class T, class Packer> bool WriteFields(const T& object, Packer& packer) {
    return FieldWriter<Packer>(packer)(object);
}

template <class T, class Packer> bool ReadFields(T& object, Packer& packer) {
    return FieldReader<Packer>(packer)(object);
}

} // namespace vornproto
