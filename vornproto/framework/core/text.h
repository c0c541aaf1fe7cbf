#pragma once

#include <vornproto/framework/core/format.h>
#include <vornproto/framework/core/utf16.h>

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

template <class Char> class String_T;

/// The wide text of every command, message and record.
///
/// It is counted and ordered by UTF-16 units whatever the width of `wchar_t`, so that all peers agree on limits and
/// on the order of maps. Moving copies: the source keeps its value. Short texts, which are most of any table, lie
/// inside the object.
template <> class String_T<wchar_t> {
public:
    String_T() noexcept { m_inline[0] = L'\0'; }
    String_T(std::wstring_view text) : String_T() { assign(text); }
    String_T(const std::wstring& text) : String_T(std::wstring_view(text)) {}
    /// A null pointer gives the empty text.
    String_T(const wchar_t* text) : String_T(std::wstring_view(text ? text : L"")) {}
    String_T(const String_T& other) : String_T(other.view()) {}
    String_T& operator=(const String_T& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    ~String_T() {
        if (isOnHeap()) delete[] m_heap;
    }

    /// The characters and a terminator, valid until the text changes.
    const wchar_t* getBuffer() const { return isOnHeap() ? m_heap : m_inline; }
    std::wstring_view view() const { return {getBuffer(), m_size}; }
    /// The number of UTF-16 units.
    std::size_t getLength() const { return utf16::countUnits(view()); }
    bool isEmpty() const { return m_size == 0; }

    void clear() { assign({}); }
    String_T& operator+=(const String_T& tail);

    /// Replaces the text with `formatText` of the arguments, which may refer to the text itself.
    template <class... Args> String_T& format(const wchar_t* pattern, const Args&... arguments) {
        assign(formatText(pattern, {FormatArg(arguments)...}));
        return *this;
    }

    /// Replaces the text with what `fill(wchar_t*)` writes; it returns how many characters that was, `most` at most.
    template <class Fill> void overwrite(std::size_t most, Fill fill) {
        if (most > m_capacity) reallocate(most, 0);
        wchar_t* characters = data();
        m_size = static_cast<unsigned>(fill(characters));
        characters[m_size] = L'\0';
    }

    explicit operator FormatArg() const { return view(); }

    friend String_T operator+(String_T head, const String_T& tail) { return head += tail; }
    friend bool operator==(const String_T& a, const String_T& b) { return utf16::compare(a.view(), b.view()) == 0; }
    friend std::strong_ordering operator<=>(const String_T& a, const String_T& b) {
        return utf16::compare(a.view(), b.view()) <=> 0;
    }

private:
    static constexpr unsigned kInlineCapacity = 56 / sizeof(wchar_t) - 1; // makes the object 64 bytes

    bool isOnHeap() const { return m_capacity > kInlineCapacity; }
    wchar_t* data() { return isOnHeap() ? m_heap : m_inline; }
    void assign(std::wstring_view text);
    void reallocate(std::size_t capacity, std::size_t keep);

    unsigned m_size = 0;
    unsigned m_capacity = kInlineCapacity;
    union {
        wchar_t* m_heap;
        wchar_t m_inline[kInlineCapacity + 1];
    };
};

using String = String_T<wchar_t>;

/// Conversions that do not depend on the locale. What is not a character becomes U+FFFD.
struct StringHelper {
    static std::string wideToUtf8(const String& text);
    static String utf8ToWide(std::string_view text);
};

} // namespace vorn
