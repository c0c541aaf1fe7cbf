#include <vornproto/framework/core/poller.h>

#include <vornproto/framework/core/time.h>

#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <new>
#include <utility>

namespace vorn {

void Descriptor::close() {
    if (const int number = release(); number >= 0) ::close(number);
}

int Descriptor::release() {
    moveTo(nullptr);
    return m_number.exchange(-1, std::memory_order_relaxed);
}

void Descriptor::watch(Poller* poller) {
    if (!isOpen()) return; // nothing to watch, and copies of a closed socket may share it on several threads
    m_leaving = !poller && m_poller && m_poller->m_finishing;
    if (!m_leaving) moveTo(poller);
}

void Descriptor::moveTo(Poller* poller) {
    if (poller == m_poller || !isOpen()) return;
    if (m_poller) m_poller->remove(*this);
    // A descriptor that the poller has no room for still works: it is tried on every tick.
    m_poller = poller && poller->add(*this) ? poller : nullptr;
    m_readable = m_writable = true;
    if (std::exchange(m_flushPending, false)) flushSoon();
}

void Descriptor::hurry() {
    if (m_poller) m_poller->wakeWithin(0);
}

void Descriptor::flushSoon() {
    if (!m_poller) return flush();
    if (!std::exchange(m_flushPending, true)) m_poller->m_unflushed.push_back(this);
}

Poller::Poller() : m_epoll(epoll_create1(EPOLL_CLOEXEC)), m_limit(INT_MAX) {}

Poller::~Poller() {
    m_adopted.clear();
    while (!m_watched.empty()) m_watched.back()->moveTo(nullptr);
    if (m_epoll >= 0) ::close(m_epoll);
}

bool Poller::add(Descriptor& descriptor) {
    try {
        m_watched.reserve(std::bit_ceil(m_watched.size() + 1));
        m_unflushed.reserve(m_watched.capacity());
    } catch (const std::bad_alloc&) {
        return false;
    }
    epoll_event event{EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET, {&descriptor}};
    if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, descriptor.number(), &event) != 0) return false;
    descriptor.m_place = m_watched.size();
    m_watched.push_back(&descriptor);
    return true;
}

void Poller::remove(Descriptor& descriptor) {
    epoll_ctl(m_epoll, EPOLL_CTL_DEL, descriptor.number(), nullptr);
    if (descriptor.m_flushPending) std::erase(m_unflushed, &descriptor);
    m_watched.back()->m_place = descriptor.m_place;
    m_watched[descriptor.m_place] = m_watched.back();
    m_watched.pop_back();
}

void Poller::wait(int milliseconds) {
    milliseconds = std::min(milliseconds, std::exchange(m_limit, INT_MAX));
    std::array<epoll_event, 1024> events; // those beyond these end the next wait at once
    const int count = m_epoll < 0 ? ::poll(nullptr, 0, milliseconds)
                                  : epoll_wait(m_epoll, events.data(), events.size(), milliseconds);
    for (int i = 0; i < count; ++i) {
        Descriptor& descriptor = *static_cast<Descriptor*>(events[i].data.ptr);
        const bool hungUp = events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR);
        descriptor.m_hungUp |= hungUp;
        descriptor.m_readable |= hungUp || events[i].events & EPOLLIN;
        descriptor.m_writable |= hungUp || events[i].events & EPOLLOUT;
    }
    if (m_adopted.empty()) return;
    const std::uint32_t now = getTimeTick();
    for (const auto& descriptor : m_adopted) descriptor->linger(now);
    std::erase_if(m_adopted, [](const auto& descriptor) { return !descriptor->isOpen(); });
}

void Poller::wakeWithin(int milliseconds) { m_limit = std::clamp(milliseconds, 0, m_limit); }

void Poller::flush() {
    while (!m_unflushed.empty()) {
        Descriptor* descriptor = m_unflushed.back();
        m_unflushed.pop_back();
        descriptor->m_flushPending = false;
        descriptor->flush();
    }
}

void Poller::adopt(std::unique_ptr<Descriptor> descriptor) {
    descriptor->watch(this);
    m_adopted.push_back(std::move(descriptor));
}

void Poller::finish(int milliseconds) {
    constexpr int kLookAgain = 5; // nothing wakes the poller when a peer acknowledges
    const std::uint32_t start = getTimeTick();
    flush();
    for (;; wait(kLookAgain)) {
        bool isDelivering = false;
        for (Descriptor* descriptor : m_watched) isDelivering |= descriptor->deliver();
        if (!isDelivering || static_cast<int>(getTimeTick() - start) >= milliseconds) break;
    }
    for (const auto& descriptor : m_adopted) descriptor->abandon();
    m_adopted.clear();
    for (std::size_t i = m_watched.size(); i-- > 0;) {
        if (!m_watched[i]->m_leaving) continue;
        m_watched[i]->abandon();
        m_watched[i]->moveTo(nullptr);
    }
    m_finishing = false;
}

} // namespace vorn
