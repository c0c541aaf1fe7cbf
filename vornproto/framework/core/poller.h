#pragma once

#include <memory>
#include <vector>

namespace vorn {

class Poller;

/// An open, non-blocking descriptor, and what is known of its readiness.
///
/// A poller only ever raises the flags; whoever moves the bytes lowers them. So a descriptor that nobody serves wakes
/// nobody twice. Without a poller nothing is known, and the descriptor always counts as ready.
class Descriptor {
public:
    /// Takes ownership.
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    virtual ~Descriptor() { close(); }

    /// -1 once closed.
    int number() const { return m_number; }
    bool isOpen() const { return m_number >= 0; }
    void close();
    /// Finishes what it can without waiting, and closes.
    virtual void shutDown() { close(); }
    /// Moves the descriptor to another poller, or to none. A flush that is due is not lost.
    void watch(std::shared_ptr<Poller> poller);
    bool isWatched() const { return m_poller != nullptr; }

    bool isReadable() const { return m_readable; }
    bool isWritable() const { return m_writable; }
    /// The peer has hung up or the descriptor has failed, which a read will tell after the bytes still waiting.
    bool hasHungUp() const { return m_hungUp; }
    /// Call these when a read or a write would block.
    void markDrained() { m_readable = !isWatched(); }
    void markFull() { m_writable = !isWatched(); }

    /// Work is left over: the poller's next wait returns at once.
    void hurry();

protected:
    /// Has `flush` called before the poller next waits; at once when there is no poller.
    void flushSoon();
    virtual void flush() {}

private:
    friend class Poller;

    int m_number;
    bool m_readable = true;
    bool m_writable = true;
    bool m_hungUp = false;
    bool m_flushPending = false;
    std::shared_ptr<Poller> m_poller;
};

/// The one place where a system's thread sleeps. It and its descriptors belong to that thread.
class Poller {
public:
    Poller();
    Poller(const Poller&) = delete;
    Poller& operator=(const Poller&) = delete;
    ~Poller();

    /// Sleeps until a descriptor becomes ready, at most for the given time, and raises the flags.
    void wait(int milliseconds);
    /// Shortens the next wait.
    void wakeWithin(int milliseconds);
    /// Flushes every descriptor that asked for it.
    void flush();

private:
    friend class Descriptor;

    int m_epoll;
    int m_limit;
    std::vector<Descriptor*> m_unflushed;
};

} // namespace vorn
