#include <vornproto/framework/core/thread.h>

#include <pthread.h>

namespace vorn {

Thread::Id Thread::getCurrentThreadId() { return pthread_self(); }

} // namespace vorn
