#pragma once

#include <vornproto/wire/fields.h>

// The rows of the Ombrec statistics.

/// One row of the statistics of activated or new players.
struct CPlayerItem {
    vorn::String m_Text1;
    unsigned short m_Word1 = 0, m_Word2 = 0, m_Word3 = 0;

    void Reset() { *this = {}; }

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Word1, m_Word2, m_Word3)
};

/// One row of recharge counts.
struct CRechargeCountItem {
    vorn::String m_Text1;
    unsigned short m_Word1 = 0, m_Word2 = 0;
    unsigned short m_Word3 = 0; ///< never travels

    /// Leaves `m_Word3` as it is.
    void Reset() {
        m_Text1.clear();
        m_Word1 = m_Word2 = 0;
    }

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Word1, m_Word2)
};

/// One row of batter counts.
struct CBatterCountItem {
    vorn::String m_Text1;
    unsigned short m_Word1 = 0, m_Word2 = 0, m_Word3 = 0, m_Word4 = 0, m_Word5 = 0, m_Word6 = 0, m_Word7 = 0,
                   m_Word8 = 0, m_Word9 = 0, m_Word10 = 0, m_Word11 = 0, m_Word12 = 0;

    void Reset() { *this = {}; }

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Word1, m_Word2, m_Word3, m_Word4, m_Word5, m_Word6, m_Word7, m_Word8, m_Word9,
                            m_Word10, m_Word11, m_Word12)
};

/// One row of movie upgrades.
struct CMovieUpgradeItem {
    vorn::String m_Text1;
    unsigned short m_Word1 = 0, m_Word2 = 0, m_Word3 = 0, m_Word4 = 0, m_Word5 = 0, m_Word6 = 0, m_Word7 = 0,
                   m_Word8 = 0, m_Word9 = 0, m_Word10 = 0;

    void Reset() { *this = {}; }

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Word1, m_Word2, m_Word3, m_Word4, m_Word5, m_Word6, m_Word7, m_Word8, m_Word9,
                            m_Word10)
};

/// One row of diamonds gained.
struct CDiamondsGainItem {
    vorn::String m_Text1, m_Text2;
    std::uint32_t m_Dword1 = 0, m_Dword2 = 0, m_Dword3 = 0, m_Dword4 = 0, m_Dword5 = 0, m_Dword6 = 0, m_Dword7 = 0,
                  m_Dword8 = 0;

    void Reset() { *this = {}; }

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Dword1, m_Dword2, m_Dword3, m_Dword4, m_Dword5, m_Dword6, m_Dword7,
                            m_Dword8)
};

/// One row of diamonds consumed.
struct CDiamondsConsumeItem {
    vorn::String m_Text1, m_Text2;
    std::uint32_t m_Dword1 = 0, m_Dword2 = 0, m_Dword3 = 0, m_Dword4 = 0, m_Dword5 = 0, m_Dword6 = 0, m_Dword7 = 0,
                  m_Dword8 = 0;

    void Reset() { *this = {}; }

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Dword1, m_Dword2, m_Dword3, m_Dword4, m_Dword5, m_Dword6, m_Dword7,
                            m_Dword8)
};

/// One row of U-fragments gained.
struct CUFragmentsGainItem {
    vorn::String m_Text1, m_Text2;
    std::uint32_t m_Dword1 = 0, m_Dword2 = 0, m_Dword3 = 0, m_Dword4 = 0, m_Dword5 = 0, m_Dword6 = 0, m_Dword7 = 0;

    void Reset() { *this = {}; }

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Dword1, m_Dword2, m_Dword3, m_Dword4, m_Dword5, m_Dword6, m_Dword7)
};

/// One row of U-fragments consumed.
struct CUFragmentsConsumeItem {
    vorn::String m_Text1, m_Text2;
    std::uint32_t m_Dword1 = 0, m_Dword2 = 0;
    int m_Value1 = -1;

    void Reset() { *this = {}; }

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Dword1, m_Dword2, m_Value1)
};

/// One row of a player's details.
struct CPlayerInfoItem {
    vorn::String m_Text1;
    unsigned short m_Word1 = 0, m_Word2 = 0, m_Word3 = 0, m_Word4 = 0, m_Word5 = 0, m_Word6 = 0, m_Word7 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Word1, m_Word2, m_Word3, m_Word4, m_Word5, m_Word6, m_Word7)
};

/// One row of the ranking.
struct CRankItem {
    unsigned short m_Word1 = 0;
    vorn::String m_Text1, m_Text2;
    std::uint32_t m_Dword1 = 0, m_Dword2 = 0;
    vorn::String m_Text3;

    VORNPROTO_PLAIN_MESSAGE(m_Word1, m_Text1, m_Text2, m_Dword1, m_Dword2, m_Text3)
};
