#pragma once

#include <vornproto/framework/core/stream.h>

#include <initializer_list>
#include <memory>

// A packet is a 32-bit little-endian length and that many bytes.

namespace vorn {

/// The largest stream frame: its head with both addresses, and the largest payload.
inline constexpr std::size_t kMaxPacketSize = 38 + 0x0FFFFFFF;

/// The receiving side of a byte stream.
class Input {
public:
    virtual ~Input() = default;
    /// The bytes that have arrived and are not consumed. They stay where they are until the next `fill`.
    virtual Bytes peek() const = 0;
    virtual void consume(std::size_t count) = 0;
    /// Fetches more bytes without waiting; false when there are none.
    virtual bool fill() = 0;
};

/// The sending side of a byte stream.
class Output {
public:
    virtual ~Output() = default;
    /// Takes all the pieces, in order, or none.
    virtual bool put(std::initializer_list<Bytes> pieces) = 0;
};

class PacketReader {
public:
    enum class Result { Failed, Waiting, Packet };

    void attach(std::shared_ptr<Input> input) { m_input = std::move(input); }
    void detach() { m_input.reset(); }

    /// Points `packet` at the next whole packet, which is valid until the next `read` or until the stream closes.
    /// Fails when the reader is not attached, and at a length beyond `kMaxPacketSize`, which is logged.
    Result read(ViewStream& packet);

private:
    std::shared_ptr<Input> m_input;
};

class PacketWriter {
public:
    void attach(std::shared_ptr<Output> output) { m_output = std::move(output); }
    void detach() { m_output.reset(); }

    /// Writes one packet of the two pieces, whole or not at all.
    bool write(Bytes head, Bytes rest = {});

private:
    std::shared_ptr<Output> m_output;
};

} // namespace vorn
