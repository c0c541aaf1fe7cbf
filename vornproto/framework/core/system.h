#pragma once

#include <vornproto/framework/core/dictionary.h>
#include <vornproto/framework/core/poller.h>
#include <vornproto/framework/core/thread.h>
#include <vornproto/framework/core/unknown.h>

#include <atomic>
#include <exception>

namespace vorn {

/// A tick loop, and the tasks that it ticks.
///
/// The system and its tasks belong to one thread at a time, the run thread: the one that made the system, and from
/// the first `init` or `tick` the one that calls those. Other threads may call `shutdown` and the `getRunThreadId` of
/// the system and of its tasks, and what a task's own header allows them, such as a server's address ranges. A
/// connection goes to another thread as a copy made on the run thread; `TcpConnection` says what that thread may do
/// with it.
class System : public virtual Unknown {
public:
    /// Something that a system ticks. The system does not own it; a task that is destroyed leaves by itself.
    class Task : public virtual Unknown {
    public:
        ~Task() override;

        /// Joins the system and calls `init`. False when the task is already started or `init` refuses.
        virtual bool start(System* system);
        /// Calls `exit` and leaves the system. A call from within `exit` does nothing.
        virtual void stop();
        /// A sleeping task is not ticked.
        virtual void sleep() { m_asleep = true; }
        virtual void waken() { m_asleep = false; }
        virtual bool init() { return true; }
        virtual void exit() {}
        virtual void onTick(unsigned int /*elapsedMilliseconds*/) {}

        /// Null unless started.
        System* getSystem() const { return m_system; }
        /// The thread that ticks it: that of its system, which it follows, and keeps once it leaves; before its first
        /// start, the one that made it.
        Thread::Id getRunThreadId() const {
            return m_runThread.load(std::memory_order_acquire)->load(std::memory_order_relaxed);
        }

    protected:
        Task() = default;
        /// A copy is not started, and assignment leaves a task on the system where it is.
        Task(const Task& other) : Unknown(other) {}
        Task& operator=(const Task&) { return *this; }
        /// For a task that is ticked by something other than its system. Its next system names its own thread again.
        /// A task that ticks others passes the thread on to them.
        virtual void setRunThreadId(Thread::Id thread) {
            m_runThread.load(std::memory_order_relaxed)->store(thread, std::memory_order_relaxed);
        }
        /// For tasks that share their run thread: from now on it lies in `cell`, where `setRunThreadId` changes it for
        /// all of them. Null gives the task a cell of its own again, with the thread as it is. The cell must stay valid
        /// memory while any thread may still read the task.
        void keepRunThreadIn(std::atomic<Thread::Id>* cell);

        /// Runs one share of a tick, and gives what it throws to the system, so that the other shares still get their
        /// turn. Without a system the exception goes to whoever ticks the task.
        template <class Step> void guarded(Step step) {
            try {
                step();
            } catch (const std::exception& error) {
                if (!m_system) throw;
                m_system->onException(error);
            }
        }

    private:
        friend class System;

        void leave();

        System* m_system = nullptr;
        std::atomic<Thread::Id> m_ownRunThread = Thread::getCurrentThreadId();
        /// The one member that any thread may read: its own cell, or one that it shares.
        std::atomic<std::atomic<Thread::Id>*> m_runThread = &m_ownRunThread;
        bool m_asleep = false;
        bool m_stopping = false;
    };

    /// The longest sleep between two ticks.
    static constexpr int kTickMilliseconds = 10;
    /// The longest that the end of `run`, and the destructor, wait for what TCP peers have not yet received.
    static constexpr int kDeliveryMilliseconds = 2000;

    System();
    /// A copy has a loop of its own and no tasks; assignment changes nothing.
    System(const System&) : System() {}
    System& operator=(const System&) { return *this; }
    ~System() override;

    /// `init`, ticks until `shutdown`, then `exit`, and delivers what is queued. False when `init` refuses.
    virtual bool run();
    /// Ends `run` after the tick under way. Safe in a signal handler.
    virtual void shutdown() { m_shuttingDown = true; }
    /// Sleeps until there is work, ticks every task and then the system, and sends what they queued.
    virtual void tick();

    Thread::Id getRunThreadId() const { return m_runThread.load(std::memory_order_relaxed); }
    const std::shared_ptr<Poller>& getPoller() const { return m_poller; }

protected:
    virtual bool init();
    /// Stops every task.
    virtual void exit();
    virtual void onTick(unsigned int /*elapsedMilliseconds*/) {}
    /// Called with what a tick threw; logs it, and the loop goes on.
    virtual void onException(const std::exception& error);

private:
    /// Makes the calling thread the run thread, of the system and of its tasks.
    void moveToThisThread();

    std::shared_ptr<Poller> m_poller;
    Dictionary<Task*, bool> m_tasks;
    std::atomic<Thread::Id> m_runThread;
    std::atomic<bool> m_shuttingDown = false;
    std::uint32_t m_lastTick;
};

} // namespace vorn
