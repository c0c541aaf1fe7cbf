#pragma once

#include <vornproto/framework/core/buffer.h>
#include <vornproto/framework/core/bytes.h>
#include <vornproto/framework/core/text.h>
#include <vornproto/framework/core/uuid.h>

#include <cstdint>
#include <cstring>

namespace vornproto {

/// The primitive encodings, which are the same on both packers.
///
/// `Derived` supplies the storage and the limits: `Alloc`, `kMaxTextUnits` and `kMaxBufferSize`. Every operation
/// returns false when it fails. A fixed-width one has then moved nothing; a float, text, buffer or variable-length
/// number may have moved its prefix.
template <class Derived> class Packer {
public:
    const unsigned char* GetBuffer() const { return m_pBuffer; }
    int GetBufferSize() const { return m_iBufSize; }
    /// The bytes written so far, which is where the next one goes.
    int GetDataSize() const { return m_iDataSize; }
    int GetReadPointer() const { return m_iReadPointer; }
    int GetBytesLeft() const { return m_iDataSize - m_iReadPointer; }

    // Integers are big-endian. An `unsigned long` takes four bytes whatever its width.
    bool Write(int value) { return WriteInteger<std::int32_t>(value); }
    bool Write(unsigned int value) { return WriteInteger<std::uint32_t>(value); }
    bool Write(unsigned long value) { return WriteInteger<std::uint32_t>(value); }
    bool Write(short value) { return WriteInteger<std::int16_t>(value); }
    bool Write(unsigned short value) { return WriteInteger<std::uint16_t>(value); }
    bool Write(char value) { return WriteInteger<std::uint8_t>(value); }
    bool Write(unsigned char value) { return WriteInteger<std::uint8_t>(value); }
    bool Write(bool value) { return WriteInteger<std::uint8_t>(value); }
    /// A length byte and the "%f" text.
    bool Write(float value);
    /// The unit count in the 30-bit form, then UTF-16LE. A text too long to be read back is still written.
    bool Write(const vorn::String& text) { return WriteText(text.view()); }
    bool Write(const wchar_t* text) { return WriteText(text ? text : L""); }
    bool Write(const vorn::Uuid& id) { return Write(&id, sizeof id); }
    /// The size as an int, then the bytes.
    bool Write(const vorn::Buffer& buffer);
    /// Raw bytes, which may be this packer's own.
    bool Write(const void* data, int size) {
        if (size <= 0) return size == 0;
        if (size > GetRoom()) return GrowAndWrite(data, size);
        std::memmove(Advance(size), data, static_cast<std::size_t>(size));
        return true;
    }
    /// No other pointer may slip through as a `bool`.
    bool Write(const void*) = delete;
    /// The low 30 bits in one to four bytes.
    bool Write30(unsigned long value);
    /// The low 15 bits in one or two bytes.
    bool Write15(unsigned short value);

    bool Read(int& value) { return ReadInteger<std::int32_t>(value); }
    bool Read(unsigned int& value) { return ReadInteger<std::uint32_t>(value); }
    bool Read(unsigned long& value) { return ReadInteger<std::uint32_t>(value); }
    bool Read(short& value) { return ReadInteger<std::int16_t>(value); }
    bool Read(unsigned short& value) { return ReadInteger<std::uint16_t>(value); }
    bool Read(char& value) { return ReadInteger<std::uint8_t>(value); }
    bool Read(unsigned char& value) { return ReadInteger<std::uint8_t>(value); }
    bool Read(bool& value) { return ReadInteger<std::uint8_t>(value); }
    /// A text that is no number reads with success and leaves the value as it is.
    bool Read(float& value);
    /// A zero unit ends the text. A count beyond the packer's limit fails and empties the text.
    bool Read(vorn::String& text);
    bool Read(vorn::Uuid& id) { return Read(&id, sizeof id); }
    bool Read(vorn::Buffer& buffer);
    bool Read(void* data, int size) {
        const unsigned char* bytes = Take(size);
        if (bytes && size > 0) std::memcpy(data, bytes, static_cast<std::size_t>(size));
        return bytes != nullptr;
    }
    bool Read30(unsigned long& value);
    bool Read15(unsigned short& value);

    template <class T> bool Read(T* value) { return Self().Read(*value); }
    bool Read30(unsigned long* value) { return Read30(*value); }
    bool Read15(unsigned short* value) { return Read15(*value); }

    /// Consumes bytes where they lie, valid until the next write. Null when that many are not there.
    const unsigned char* Take(int size) {
        if (size < 0 || size > GetBytesLeft()) return nullptr;
        m_iReadPointer += size;
        return m_pBuffer + m_iReadPointer - size;
    }

    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;

protected:
    static constexpr int kBlockSize = 65536;

    /// Leaves the block as it is: clearing 64 KB would cost more than packing a command.
    Packer() : m_pBuffer(m_Block) {}
    ~Packer() = default;

    int GetRoom() const { return m_iBufSize - m_iDataSize; }

    /// Counts bytes as written and returns their place. The room must be there.
    unsigned char* Advance(int size) {
        m_iDataSize += size;
        return m_pBuffer + m_iDataSize - size;
    }

    /// Fills this empty packer with the other's bytes and read position.
    void CopyData(const Packer& other) {
        if (Write(other.m_pBuffer, other.m_iDataSize)) m_iReadPointer = other.m_iReadPointer;
    }

    unsigned char* m_pBuffer;
    int m_iBufSize = kBlockSize;
    int m_iDataSize = 0;
    int m_iReadPointer = 0;
    unsigned char m_Block[kBlockSize];

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    bool MakeRoom(int size) { return size <= GetRoom() || Self().Alloc(size); }

    template <class Wire, class T> bool WriteInteger(T value) {
        if (!MakeRoom(sizeof(Wire))) return false;
        vorn::storeBigEndian(Advance(sizeof(Wire)), static_cast<Wire>(value));
        return true;
    }

    template <class Wire, class T> bool ReadInteger(T& value) {
        if (GetBytesLeft() < int{sizeof(Wire)}) return false;
        value = static_cast<T>(vorn::loadBigEndian<Wire>(Take(sizeof(Wire))));
        return true;
    }

    bool WriteText(std::wstring_view text);
    bool GrowAndWrite(const void* data, int size);
};

} // namespace vornproto
