#include <vornproto/framework/core/poller.h>

#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace vorn {

void Descriptor::close() {
    if (!isOpen()) return;
    watch(nullptr);
    ::close(std::exchange(m_number, -1));
}

void Descriptor::watch(std::shared_ptr<Poller> poller) {
    if (poller == m_poller || !isOpen()) return;
    const bool flushPending = std::exchange(m_flushPending, false);
    if (m_poller) {
        epoll_ctl(m_poller->m_epoll, EPOLL_CTL_DEL, m_number, nullptr);
        if (flushPending) std::erase(m_poller->m_unflushed, this);
    }
    epoll_event event{EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET, {this}};
    // A descriptor that the poller has no room for still works: it is tried on every tick.
    const bool added = poller && epoll_ctl(poller->m_epoll, EPOLL_CTL_ADD, m_number, &event) == 0;
    m_poller = added ? std::move(poller) : nullptr;
    m_readable = m_writable = true;
    if (flushPending) flushSoon();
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
    if (m_epoll >= 0) ::close(m_epoll);
}

void Poller::wait(int milliseconds) {
    milliseconds = std::min(milliseconds, std::exchange(m_limit, INT_MAX));
    if (m_epoll < 0) {
        ::poll(nullptr, 0, milliseconds);
        return;
    }
    std::array<epoll_event, 1024> events; // those beyond these end the next wait at once
    const int count = epoll_wait(m_epoll, events.data(), events.size(), milliseconds);
    for (int i = 0; i < count; ++i) {
        Descriptor& descriptor = *static_cast<Descriptor*>(events[i].data.ptr);
        const bool hungUp = events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR);
        descriptor.m_hungUp |= hungUp;
        descriptor.m_readable |= hungUp || events[i].events & EPOLLIN;
        descriptor.m_writable |= hungUp || events[i].events & EPOLLOUT;
    }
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

} // namespace vorn
