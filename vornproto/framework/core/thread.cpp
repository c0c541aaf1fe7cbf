#include <vornproto/framework/core/thread.h>

#include <atomic>

namespace vorn {

Thread::Id Thread::getCurrentThreadId() {
    // The system hands a joined thread's id to the next, and a run thread that has ended must not pass for a new one.
    // The model makes reading it a single load, and a library that a host loads later still finds room for one word.
    static std::atomic<Id> s_lastId = 0;
    [[gnu::tls_model("initial-exec")]] static thread_local Id t_id = 0;
    if (t_id == 0) t_id = s_lastId.fetch_add(1, std::memory_order_relaxed) + 1;
    return t_id;
}

} // namespace vorn
