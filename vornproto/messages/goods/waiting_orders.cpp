#include <vornproto/messages/goods/waiting_orders.h>

WaitForSendInfo::WaitForSendInfo(const vorn::String& text1, const vorn::String& text2, const vorn::String& text3,
                                 const vorn::String& text4, const vorn::String& text5, const vorn::String& text6,
                                 const vorn::String& text7, const vorn::String& text8, const vorn::String& text9,
                                 const vorn::String& text10, const vorn::String& text11, const vorn::String& text12,
                                 const vorn::String& text13, const vorn::String& text14, const vorn::String& text15,
                                 const vorn::String& text16, const vorn::String& text17, const vorn::String& text18,
                                 const vorn::String& text19, const vorn::String& text20, const vorn::String& text21,
                                 const vorn::String& text22, const vorn::String& text23, const vorn::String& text24,
                                 const vorn::String& text25)
    : m_Text1(text1), m_Text2(text2), m_Text3(text3), m_Text4(text4), m_Text5(text5), m_Text6(text6), m_Text7(text7),
      m_Text8(text8), m_Text9(text9), m_Text10(text10), m_Text11(text11), m_Text12(text12), m_Text13(text13),
      m_Text14(text14), m_Text15(text15), m_Text16(text16), m_Text17(text17), m_Text18(text18), m_Text19(text19),
      m_Text20(text20), m_Text21(text21), m_Text22(text22), m_Text23(text23), m_Text24(text24), m_Text25(text25) {}
