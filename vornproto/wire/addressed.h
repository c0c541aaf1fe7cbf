#pragma once

#include <vornproto/framework/core/uuid.h>

namespace vornproto {

/// The source and the target of a command, which travel in its frame. Both are nil at first.
struct Addressed {
    const vorn::Uuid& GetFromAddress() const { return m_FromAddress; }
    const vorn::Uuid& GetTargetAddress() const { return m_TargetAddress; }
    void GetAddress(vorn::Uuid& from, vorn::Uuid& target) const {
        from = m_FromAddress;
        target = m_TargetAddress;
    }
    void SetFromAddress(const vorn::Uuid& from) { m_FromAddress = from; }
    void SetTargetAddress(const vorn::Uuid& target) { m_TargetAddress = target; }
    /// By value, so that a reply can swap the two in one call.
    void SetAddress(vorn::Uuid from, vorn::Uuid target) {
        m_FromAddress = from;
        m_TargetAddress = target;
    }

    vorn::Uuid m_FromAddress;
    vorn::Uuid m_TargetAddress;
};

} // namespace vornproto
