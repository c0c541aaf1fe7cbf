#include <vornproto/wire/cmd_packager.h>

#include <vornproto/framework/core/log.h>

#include <algorithm>
#include <cstdlib>

CCmdPackager::CCmdPackager() = default;

CCmdPackager::CCmdPackager(const CCmdPackager& other) : CCmdPackager() { *this = other; }

CCmdPackager& CCmdPackager::operator=(const CCmdPackager& other) {
    if (this == &other) return *this;
    Clear();
    SetCmdID(other.m_CmdID);
    SetAddress(other.m_FromAddress, other.m_TargetAddress);
    CopyData(other);
    return *this;
}

CCmdPackager::~CCmdPackager() {
    if (m_pBuffer != m_Block) std::free(m_pBuffer);
}

bool CCmdPackager::Alloc(int size) {
    if (size <= GetRoom()) return true;
    if (!IsWithinLimit(size)) return false;
    const int capacity = std::min((m_iDataSize + size + kBlockSize - 1) / kBlockSize * kBlockSize, kMaxDataSize);
    // Reserving by doubling keeps the cost of a large payload linear although the capacity grows by steps.
    const int generous = std::clamp(2 * m_iReserved, capacity, kMaxDataSize);
    if (capacity > m_iReserved && !Reserve(generous) && !Reserve(capacity)) {
        vorn::Log::error(L"Error: malloc(%d) error!", capacity);
        vorn::Log::whistle(false);
        return false;
    }
    m_iBufSize = capacity;
    return true;
}

bool CCmdPackager::IsWithinLimit(int moreBytes) const {
    if (moreBytes <= kMaxDataSize - m_iDataSize) return true;
    vorn::Log::error(L"Command Package extends max length limit(%d)", kMaxDataSize);
    vorn::Log::whistle(false);
    return false;
}

bool CCmdPackager::Reserve(int capacity) {
    const bool wasInline = m_pBuffer == m_Block;
    void* block = std::realloc(wasInline ? nullptr : m_pBuffer, static_cast<std::size_t>(capacity));
    if (!block) return false;
    if (wasInline) std::memcpy(block, m_Block, static_cast<std::size_t>(m_iDataSize));
    m_pBuffer = static_cast<unsigned char*>(block);
    m_iReserved = capacity;
    return true;
}
