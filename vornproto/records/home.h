#pragma once

#include <vornproto/wire/fields.h>

/// One part of a member's appearance.
struct Prop {
    int m_iValue1 = 0;
    unsigned m_uValue1 = 0, m_uValue2 = 0;
    int m_iValue2 = 0, m_iValue3 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_iValue1, m_uValue1, m_uValue2, m_iValue2, m_iValue3)
};

/// A member's appearance.
struct MemberVisual {
    int m_iValue1 = 0;
    unsigned m_uValue1 = 0;
    int m_iValue2 = 0;
    unsigned m_uValue2 = 0;
    int m_iValue3 = 0;
    unsigned m_uValue3 = 0;
    Prop m_Prop1, m_Prop2, m_Prop3, m_Prop4, m_Prop5, m_Prop6, m_Prop7;

    VORNPROTO_PLAIN_MESSAGE(m_iValue1, m_uValue1, m_iValue2, m_uValue2, m_iValue3, m_uValue3, m_Prop1, m_Prop2, m_Prop3,
                            m_Prop4, m_Prop5, m_Prop6, m_Prop7)
};

/// One member of a home.
struct MemberData {
    int m_iValue1 = 0;
    vorn::String m_Str1, m_Str2, m_Str3;
    bool m_bFlag1 = false;
    MemberVisual m_Visual;
    vorn::String m_Str4, m_Str5, m_Str6;

    VORNPROTO_PLAIN_MESSAGE(m_iValue1, m_Str1, m_Str2, m_Str3, m_bFlag1, m_Visual, m_Str4, m_Str5, m_Str6)
};

/// A home and its members.
struct HomeData {
    int m_iValue1 = -1, m_iValue2 = -1;
    vorn::String m_Str1;
    int m_iValue3 = -1;
    vorn::String m_Str2;
    int m_iValue4 = -1;
    vorn::String m_Str3;
    std::vector<MemberData> m_Members;

    VORNPROTO_PLAIN_MESSAGE(m_iValue1, m_iValue2, m_Str1, m_iValue3, m_Str2, m_iValue4, m_Str3,
                            ListWith<kLenient>(m_Members))
};
