#include <vornproto/records/ranking_rules.h>

#include <vornproto/framework/core/time.h>

namespace vornproto {

bool IsEarlier(const vorn::String& dateTime, const vorn::String& other) {
    vorn::Time time, otherTime;
    time.convertFromString(dateTime.getBuffer());
    otherTime.convertFromString(other.getBuffer());
    return time < otherTime;
}

} // namespace vornproto
