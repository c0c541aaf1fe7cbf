#pragma once

#include <tests/support/bytes.h>
#include <vornproto/framework/core/system.h>

#include <functional>
#include <optional>

namespace test {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif
#else
inline constexpr bool kUnderSanitizer = false;
#endif
/// A sanitizer slows the host down several times over, which a bound on how soon it answers must allow for.
inline constexpr int kSlowdown = kUnderSanitizer ? 5 : 1;

/// Ticks the system until the condition holds; false when it has not within 30 seconds.
[[nodiscard]] bool TickUntil(vorn::System& system, const std::function<bool()>& condition);

/// How many the process has open.
std::ptrdiff_t CountDescriptors();

/// The bytes behind their 32-bit length.
ByteVector Packet(const ByteVector& content);

/// A plain TCP socket on loopback, which plays a peer byte for byte. Only connecting and sending wait.
class RawSocket {
public:
    RawSocket() = default;
    RawSocket(RawSocket&& other) noexcept { *this = std::move(other); }
    RawSocket& operator=(RawSocket&& other) noexcept;
    ~RawSocket() { Close(); }

    static RawSocket Listen();
    /// `source` is the last number of the loopback address to connect from.
    static RawSocket Connect(unsigned short port, unsigned char source = 1);
    /// A port on which nothing listened a moment ago.
    static unsigned short FreePort() { return Listen().Port(); }

    bool IsOpen() const { return m_Socket >= 0; }
    unsigned short Port() const;
    /// Ticks the system until a peer has connected.
    RawSocket Accept(vorn::System& system) const;
    /// False once the connection has been reset.
    bool TrySend(const ByteVector& bytes) const;
    void Send(const ByteVector& bytes) const { EXPECT_TRUE(TrySend(bytes)); }
    /// Ticks the system until that many bytes have come, or the stream has ended, and returns what came.
    ByteVector Receive(vorn::System& system, std::size_t count) const;
    /// Ticks the system until the peer hangs up; false when a byte comes instead.
    [[nodiscard]] bool SeesHangUp(vorn::System& system) const;
    /// Ticks the system until the stream ends, and returns what came; nothing when it ends in a reset.
    std::optional<ByteVector> ReceiveToEnd(vorn::System& system) const;
    void EndSending() const;
    void Close();
    /// Closes with a reset in place of the end of the stream.
    void Reset();

private:
    explicit RawSocket(int socket) : m_Socket(socket) {}

    int m_Socket = -1;
};

} // namespace test
