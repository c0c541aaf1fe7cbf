/*
 * Runs the loop that polls, ticks and flushes, and keeps the link between a system and its tasks
 * the same on both sides. `start` enters the task in `m_tasks` and sets `m_system`; `leave` undoes
 * both, whether after `stop`, a refused `init` or in a destructor. Code that calls out to
 * overridable methods first holds its object with `keepAlive`.
 */
#include <vornproto/framework/core/system.h>

#include <vornproto/framework/core/log.h>
#include <vornproto/framework/core/time.h>

namespace vorn {

// Only detaches: a task destroyed while started does not get its `exit` call.
System::Task::~Task() { leave(); }

bool System::Task::start(System* system) {
    if (!system || m_system) return false;
    // The task is linked before `init`, which can therefore already use `getSystem` and the run
    // thread.
    system->m_tasks.set(this, true);
    m_system = system;
    setRunThreadId(system->getRunThreadId());
    if (init()) return true;
    leave();
    return false;
}

void System::Task::stop() {
    if (!m_system || std::exchange(m_stopping, true)) return;
    const auto self = keepAlive();
    const auto finish = [](Task* task) { task->leave(); };
    // Destroyed before `self`, so `leave` runs on a live task, and does so even when `exit`
    // throws.
    const std::unique_ptr<Task, decltype(finish)> stopping(this);
    exit();
}

void System::Task::keepRunThreadIn(std::atomic<Thread::Id>* cell) {
    if (!cell) {
        m_ownRunThread.store(getRunThreadId(), std::memory_order_relaxed);
        cell = &m_ownRunThread;
    }
    // Pairs with the acquire in `getRunThreadId`: whoever sees the new cell also sees the thread
    // stored in it before.
    m_runThread.store(cell, std::memory_order_release);
}

void System::Task::leave() {
    m_stopping = false;
    if (m_system) std::exchange(m_system, nullptr)->m_tasks.remove(this);
}

System::System()
    : m_poller(std::make_shared<Poller>()), m_runThread(Thread::getCurrentThreadId()), m_lastTick(getTimeTick()) {}

System::~System() {
    m_poller->beginToFinish();
    System::exit();
    m_tasks.foreach([](Task* task, bool) {
        task->leave(); // one that started meanwhile, or whose own `stop` kept it here
        return true;
    });
    m_poller->finish(kDeliveryMilliseconds);
}

// The loop clears the shutdown request as it reads it. One made before the loop begins ends it
// without a tick.
bool System::run() {
    const auto self = keepAlive();
    if (!init()) return false;
    while (!m_shuttingDown.exchange(false)) tick();
    m_poller->beginToFinish();
    exit();
    m_poller->finish(kDeliveryMilliseconds);
    return true;
}

bool System::init() {
    moveToThisThread();
    m_lastTick = getTimeTick();
    return true;
}

void System::exit() {
    m_poller->flush();
    m_tasks.foreach([](Task* task, bool) {
        task->stop();
        return true;
    });
}

void System::tick() {
    const auto self = keepAlive();
    moveToThisThread();
    m_poller->flush();
    m_poller->wait(kTickMilliseconds);
    const std::uint32_t now = getTimeTick();
    // Unsigned subtraction survives the wrap of the counter: from 0xFFFFFFF6 to 10 is 20
    // milliseconds.
    const std::uint32_t elapsed = now - std::exchange(m_lastTick, now);

    const auto guarded = [this](auto&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            onException(error);
        }
    };
    m_tasks.foreach([&](Task* task, bool) {
        const auto alive = task->keepAlive();
        if (!task->m_asleep) guarded([&] { task->onTick(elapsed); });
        return true;
    });
    guarded([&] { onTick(elapsed); });
    m_poller->flush();
}

void System::moveToThisThread() {
    const Thread::Id thread = Thread::getCurrentThreadId();
    // While the thread stays the same, a tick is spared the walk over the tasks.
    if (m_runThread.exchange(thread, std::memory_order_relaxed) == thread) return;
    m_tasks.foreach([thread](Task* task, bool) {
        task->setRunThreadId(thread);
        return true;
    });
}

void System::onException(const std::exception& error) { Log::error(L"Exception in a tick: %s", error.what()); }

} // namespace vorn
