#pragma once

#include <atomic>
#include <cstdint>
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

    /// -1 once closed. Any thread that holds the descriptor may ask, also while the thread that serves it closes it,
    /// but the answer tells it nothing else of the descriptor.
    int number() const { return m_number.load(std::memory_order_relaxed); }
    bool isOpen() const { return number() >= 0; }
    void close();
    /// Gives the number away, still open.
    int release();
    /// Closes without waiting, and sees to what is queued.
    virtual void shutDown() { close(); }
    /// Moves the descriptor to another poller, or to none. A flush that is due is not lost.
    void watch(Poller* poller);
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
    /// For `Poller::finish`: sends on, and says whether something has not reached the peer and still can. Never closes.
    virtual bool deliver() { return false; }
    /// For `Poller::finish`, when it stops waiting: what is still queued will never arrive, and the peer must not take
    /// the stream for a whole one. Only an adopted descriptor may close here.
    virtual void abandon() {}
    /// The turn of an adopted descriptor, after each wait, until it closes itself. `now` is the time tick.
    virtual void linger(std::uint32_t /*now*/) { close(); }
    Poller* getPoller() const { return m_poller; }

private:
    friend class Poller;

    void moveTo(Poller* poller);

    std::atomic<int> m_number; ///< the one member that any thread may read
    bool m_readable = true;
    bool m_writable = true;
    bool m_hungUp = false;
    bool m_flushPending = false;
    bool m_leaving = false; ///< once its poller has finished
    Poller* m_poller = nullptr;
    std::size_t m_place = 0; ///< among those that the poller watches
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
    /// Keeps a descriptor that nobody serves any more, and lets it `linger`.
    void adopt(std::unique_ptr<Descriptor> descriptor);

    /// From now on, a descriptor that is moved to no poller stays until the end of `finish`.
    void beginToFinish() { m_finishing = true; }
    /// Goes on while any descriptor is delivering, at most for the given time. Then it closes the adopted ones.
    void finish(int milliseconds);

private:
    friend class Descriptor;

    bool add(Descriptor& descriptor);
    void remove(Descriptor& descriptor);

    int m_epoll;
    int m_limit;
    bool m_finishing = false;
    std::vector<Descriptor*> m_watched;
    std::vector<Descriptor*> m_unflushed; ///< has room for all, since destructors ask for flushes too
    std::vector<std::unique_ptr<Descriptor>> m_adopted;
};

} // namespace vorn
