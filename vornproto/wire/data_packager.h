#pragma once

#include <vornproto/wire/packer.h>

#include <climits>

/// The packer of stored records: the encodings of `CCmdPackager` in a fixed block of 64 KB, with no limit on a text.
///
/// To load a record, put its bytes into an empty packer with `Write(data, size)` and call the record's `Read`.
class CDataPackager : public vornproto::Packer<CDataPackager> {
public:
    static constexpr unsigned long kMaxTextUnits = ULONG_MAX;
    static constexpr int kMaxBufferSize = INT_MAX;

    CDataPackager() { Clear(); }
    CDataPackager(const CDataPackager& other) : Packer() { *this = other; }
    CDataPackager& operator=(const CDataPackager& other);

    /// Empties the packer and zeroes the package id and the whole block.
    void Clear();
    /// Empties the packer.
    void Reset() { m_iDataSize = m_iReadPointer = 0; }
    /// Whether `size` more bytes fit. A refusal is logged.
    bool Alloc(int size);

    /// A tag for the host's own use.
    unsigned short GetPackageID() const { return m_PackageID; }
    void SetPackageID(unsigned short id) { m_PackageID = id; }

    // Both convert as many whole characters as the destination holds, and return how many elements they wrote.
    // A lone surrogate passes unchanged.
    static int utf16Tutf32(unsigned long* destination, int capacity, const unsigned short* source, int count);
    static int utf32Tutf16(unsigned short* destination, int capacity, const unsigned long* source, int count);

private:
    unsigned short m_PackageID = 0;
};
