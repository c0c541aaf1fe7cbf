#include <vornproto/wire/data_packager.h>

#include <vornproto/framework/core/log.h>

namespace utf16 = vorn::utf16;

CDataPackager& CDataPackager::operator=(const CDataPackager& other) {
    if (this == &other) return *this;
    Clear();
    m_PackageID = other.m_PackageID;
    CopyData(other);
    return *this;
}

void CDataPackager::Clear() {
    Reset();
    m_PackageID = 0;
    std::memset(m_Block, 0, sizeof m_Block);
}

bool CDataPackager::Alloc(int size) {
    if (size <= GetRoom()) return true;
    vorn::Log::error(L"CDataPackager Alloc Error: m_iBufSize %d, m_iDataSize %d, allocSize %d", m_iBufSize, m_iDataSize,
                     size);
    return false;
}

int CDataPackager::utf16Tutf32(unsigned long* destination, int capacity, const unsigned short* source, int count) {
    int written = 0;
    for (int i = 0; i < count && written < capacity; ++i) {
        char32_t c = source[i];
        if (i + 1 < count && utf16::isPair(c, source[i + 1])) c = utf16::join(c, source[++i]);
        destination[written++] = c;
    }
    return written;
}

int CDataPackager::utf32Tutf16(unsigned short* destination, int capacity, const unsigned long* source, int count) {
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const char32_t c = source[i] <= utf16::kLastCodePoint ? static_cast<char32_t>(source[i]) : utf16::kReplacement;
        if (written + (c > 0xFFFF ? 2 : 1) > capacity) break;
        utf16::split(c, [&](char16_t unit) { destination[written++] = unit; });
    }
    return written;
}
