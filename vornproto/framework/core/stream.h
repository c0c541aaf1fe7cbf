#pragma once

#include <vornproto/framework/core/buffer.h>
#include <vornproto/framework/core/uuid.h>

#include <cstdint>
#include <vector>

namespace vorn {

class InputStream {
public:
    virtual ~InputStream() = default;
    /// Takes up to `size` bytes and returns how many there were.
    virtual std::size_t read(void* data, std::size_t size) = 0;
    /// The bytes that the stream still holds. Readers check a length against it before they claim memory.
    virtual std::size_t available() const = 0;
};

class OutputStream {
public:
    virtual ~OutputStream() = default;
    /// Returns how many of the bytes the stream took.
    virtual std::size_t write(const void* data, std::size_t size) = 0;
};

/// Reads bytes that someone else owns.
class ViewStream final : public InputStream {
public:
    ViewStream() = default;
    explicit ViewStream(Bytes bytes) : m_rest(bytes) {}

    std::size_t read(void* data, std::size_t size) override;
    std::size_t available() const override { return m_rest.size(); }

private:
    Bytes m_rest;
};

/// Gives back, in order, the bytes written into it.
class MemoryStream final : public InputStream, public OutputStream {
public:
    std::size_t read(void* data, std::size_t size) override;
    std::size_t available() const override { return view().size(); }
    std::size_t write(const void* data, std::size_t size) override;

    /// The bytes not yet read, valid until the next write.
    Bytes view() const { return Bytes(m_bytes).subspan(m_position); }

private:
    std::vector<unsigned char> m_bytes;
    std::size_t m_position = 0;
};

/// A count in one to five bytes: seven bits in each, lowest first, the top bit set in all but the last.
struct Varint {
    std::uint32_t value = 0;
};

// The operators throw `Exception` when they cannot move all their bytes. A `Buffer` is a `Varint` size and the bytes.
OutputStream& operator<<(OutputStream& out, unsigned char byte);
OutputStream& operator<<(OutputStream& out, Varint count);
OutputStream& operator<<(OutputStream& out, const Uuid& id);
OutputStream& operator<<(OutputStream& out, const Buffer& buffer);
InputStream& operator>>(InputStream& in, unsigned char& byte);
InputStream& operator>>(InputStream& in, Varint& count);
InputStream& operator>>(InputStream& in, Uuid& id);
InputStream& operator>>(InputStream& in, Buffer& buffer);

} // namespace vorn
