/*
 * Holds the encodings that need more than a fixed-width copy: floats, texts, buffers and
 * variable-length numbers. Writers of floats and texts first try to encode straight into the free
 * room and count the bytes afterwards; otherwise they take a slower path that can grow the storage
 * through `Alloc`. Readers go through `Take`, which moves the read position only when all the
 * requested bytes are there.
 */
#include <vornproto/wire/packer.h>

#include <vornproto/wire/cmd_packager.h>
#include <vornproto/wire/data_packager.h>
#include <vornproto/wire/float_text.h>
#include <vornproto/wire/varint.h>

#include <algorithm>
#include <cwchar>
#include <functional>

namespace vornproto {
namespace {

namespace utf16 = vorn::utf16;

// Both conversions guess that a character is a unit, in a loop without branches, and say whether the guess held.

bool NarrowPlain(std::wstring_view text, unsigned char* units) {
    // Collects the bits of all characters, so one comparison at the end tells whether any needed
    // more than 16.
    char32_t all = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<char32_t>(text[i]);
        all |= c;
        vorn::storeLittleEndian(units + 2 * i, static_cast<std::uint16_t>(c));
    }
    return all <= 0xFFFF;
}

bool WidenPlain(const unsigned char* units, std::size_t count, wchar_t* text) {
    unsigned special = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto unit = vorn::loadLittleEndian<std::uint16_t>(units + 2 * i);
        special |= unit == 0;
        special |= utf16::isSurrogate(unit);
        // Stored even when the guess has failed, because `FinishWidening` then works on these
        // characters in place.
        text[i] = static_cast<wchar_t>(unit);
    }
    return special == 0;
}

/// Ends widened units at the first zero and, where a `wchar_t` can hold the result, joins pairs. Returns the length.
std::size_t FinishWidening(wchar_t* text, std::size_t count) {
    // `length` never passes `i`, so no character is overwritten before it is read. With a 32-bit
    // `wchar_t`, the units D83D DE00 0041 0000 become two characters.
    std::size_t length = 0;
    for (std::size_t i = 0; i < count && text[i] != 0; ++i) {
        auto c = static_cast<char32_t>(text[i]);
        if (WCHAR_MAX > 0xFFFF && i + 1 < count && utf16::isPair(c, static_cast<char32_t>(text[i + 1])))
            c = utf16::join(c, static_cast<char32_t>(text[++i]));
        text[length++] = static_cast<wchar_t>(c);
    }
    return length;
}

} // namespace

// `Alloc` may change `m_pBuffer`, so a source inside this packer is remembered as an offset and
// found again afterwards.
template <class Derived> bool Packer<Derived>::GrowAndWrite(const void* data, int size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The function objects order unrelated pointers too, which the plain operators do not
    // guarantee.
    const bool isOwn = std::greater_equal()(bytes, m_pBuffer) && std::less()(bytes, m_pBuffer + m_iDataSize);
    const std::ptrdiff_t offset = isOwn ? bytes - m_pBuffer : 0;
    if (!Self().Alloc(size)) return false;
    std::memcpy(Advance(size), isOwn ? m_pBuffer + offset : bytes, static_cast<std::size_t>(size));
    return true;
}

template <class Derived> bool Packer<Derived>::Write(float value) {
    // Strictly more, because the length byte comes on top of the longest text.
    if (GetRoom() > int{kMaxFloatText}) {
        unsigned char* at = m_pBuffer + m_iDataSize;
        *at = static_cast<unsigned char>(FormatFloat(value, reinterpret_cast<char*>(at + 1)));
        Advance(1 + *at);
        return true;
    }
    char text[kMaxFloatText];
    const auto length = static_cast<unsigned char>(FormatFloat(value, text));
    return Write(length) && Write(text, length);
}

template <class Derived> bool Packer<Derived>::Read(float& value) {
    unsigned char length = 0;
    const unsigned char* text = Read(length) ? Take(length) : nullptr;
    if (text) ParseFloat({reinterpret_cast<const char*>(text), length}, value);
    return text != nullptr;
}

template <class Derived> bool Packer<Derived>::WriteText(std::wstring_view text) {
    // The 2 stands for four bytes, the longest prefix. A room of 10 allows 3 characters: 4 + 6
    // bytes.
    if (text.size() + 2 <= static_cast<std::size_t>(GetRoom()) / 2) {
        unsigned char* at = m_pBuffer + m_iDataSize;
        const std::size_t prefix = varint30::Store(at, static_cast<std::uint32_t>(text.size()));
        if (NarrowPlain(text, at + prefix)) {
            Advance(static_cast<int>(prefix + 2 * text.size()));
            return true;
        }
    }
    // Clipped to `kMax`, twice which still fits an `int`.
    const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(utf16::countUnits(text), varint30::kMax));
    if (!Write30(count) || !MakeRoom(static_cast<int>(2 * count))) return false;
    utf16::forEachUnit(text, [this](char16_t unit) { vorn::storeLittleEndian<std::uint16_t>(Advance(2), unit); });
    return true;
}

template <class Derived> bool Packer<Derived>::Read(vorn::String& text) {
    unsigned long count = 0;
    if (!Read30(count)) return false;
    // Checked before the count is doubled and narrowed to an `int`.
    if (count > Derived::kMaxTextUnits) {
        text.clear();
        return false;
    }
    const unsigned char* units = Take(static_cast<int>(2 * count));
    if (!units) return false;
    text.overwrite(count, [&](wchar_t* characters) {
        return WidenPlain(units, count, characters) ? count : FinishWidening(characters, count);
    });
    return true;
}

template <class Derived> bool Packer<Derived>::Write(const vorn::Buffer& buffer) {
    const int size = buffer.getBufferSize();
    return size <= Derived::kMaxBufferSize && Write(size) && Write(buffer.getBuffer(), size);
}

template <class Derived> bool Packer<Derived>::Read(vorn::Buffer& buffer) {
    int size = 0;
    // A negative size passes the limit, but `Take` refuses it.
    const unsigned char* bytes = Read(size) && size <= Derived::kMaxBufferSize ? Take(size) : nullptr;
    if (bytes) buffer = vorn::Buffer({bytes, static_cast<std::size_t>(size)});
    return bytes != nullptr;
}

template <class Derived> bool Packer<Derived>::Write30(unsigned long value) {
    unsigned char bytes[4];
    // 300 is 0x012C and becomes 41 2C: the 0x40 in the first byte says that one byte follows.
    return Write(bytes, static_cast<int>(varint30::Store(bytes, static_cast<std::uint32_t>(value & varint30::kMax))));
}

template <class Derived> bool Packer<Derived>::Read30(unsigned long& value) {
    if (GetBytesLeft() == 0) return false;
    // Looks at the first byte without consuming it, so a number that is cut off leaves the read
    // position alone.
    const unsigned char* bytes = Take(static_cast<int>(varint30::SizeFrom(m_pBuffer[m_iReadPointer])));
    if (bytes) value = varint30::Load(bytes);
    return bytes != nullptr;
}

template <class Derived> bool Packer<Derived>::Write15(unsigned short value) {
    value &= 0x7FFF;
    // Big-endian order puts the flag 0x8000 into the first byte, where `Read15` looks for it: 300
    // becomes 81 2C.
    return value < 0x80 ? Write(static_cast<unsigned char>(value)) : Write(static_cast<unsigned short>(value | 0x8000));
}

template <class Derived> bool Packer<Derived>::Read15(unsigned short& value) {
    unsigned char first = 0, second = 0;
    if (!Read(first) || (first >= 0x80 && !Read(second))) return false;
    value = first < 0x80 ? first : static_cast<unsigned short>((first & 0x7F) << 8 | second);
    return true;
}

// The member templates are defined here and not in the header, so each packer that uses them needs
// its instantiation here.
template class Packer<CCmdPackager>;
template class Packer<CDataPackager>;

} // namespace vornproto
