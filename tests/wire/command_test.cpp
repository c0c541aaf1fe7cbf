#include <tests/support/bytes.h>
#include <tests/support/log_capture.h>
#include <vornproto/commands/account/server_info.h>
#include <vornproto/net/command_socket.h>

using namespace test;

namespace {

const vorn::Uuid kOne{{1}, {}}, kTwo{{2}, {}};

CCmdPackager Packed(unsigned short id, const ByteVector& payload) {
    CCmdPackager packager = Holding(payload);
    packager.SetCmdID(id);
    return packager;
}

TEST(Command, PutsItsIdAndAddressesBesideThePayload) {
    CCmdPlatform command(0x13);
    EXPECT_EQ(Written(command), EmptyPlatformPart());
    command.SetClientIndex(7);
    command.SetClientAddress(kTwo);
    command.SetAccountName(L"abc");
    command.SetAddress(kOne, kTwo);
    command.SetAddress(command.GetTargetAddress(), command.GetFromAddress());
    CCmdPackager packager;
    ASSERT_TRUE(command.Write(&packager));
    EXPECT_EQ(BytesOf(packager), Hex("0002 0007 02") + ByteVector(15) + Hex("03 6100 6200 6300"));

    EXPECT_FALSE(CCmdSystem(0x14).Read(&packager));
    CCmdSystem back(0x13);
    ASSERT_TRUE(back.Read(&packager));
    EXPECT_EQ(Written(back), BytesOf(packager));
    EXPECT_EQ(std::pair(back.GetFromAddress(), back.GetTargetAddress()), std::pair(kTwo, kOne));

    packager = Packed(0x13, Hex("0003 0000"));
    EXPECT_FALSE(CCmdHead(0x13).Read(&packager)) << "another head version";
    EXPECT_FALSE(command.Send(nullptr));
}

TEST(Command, FollowsItsBasesFieldsUnderItsOwnId) {
    CCmdHostnameResponse response;
    response.m_ServerType = 9;
    response.m_IP = L"h";
    response.m_Port = 0x1234;
    response.SetAccountName(L"ignored");
    EXPECT_EQ(Written(response), Hex("0002 0000 09 01 6800 1234"));
    EXPECT_EQ(response.GetID(), 0x0001);
    EXPECT_EQ(CCmdServerEcho(0x77).GetID(), 0x77);
}

/// Callbacks and handlers log their calls, so that one list shows all that a frame caused.
struct Dispatch : testing::Test {
    static void OnEcho(CCmdHead* command, unsigned long a, unsigned long b) {
        vorn::Log::message(L"echo %u %u %u", static_cast<CCmdServerEcho*>(command)->m_Data, a, b);
    }
    static void OnOther(CCmdPackager* packager, unsigned long a, unsigned long b) {
        vorn::Log::message(L"handler %x %u %u", packager->GetCmdID(), a, b);
    }
    template <auto Function, class T> static void OnSocket(CCommandSocket*, T* what, unsigned long a, unsigned long b) {
        Function(what, a, b);
    }

    struct Case {
        unsigned short id;
        ByteVector payload;
        bool delivered;
        Lines lines;
    };

    const ByteVector m_Echo = EmptyPlatformPart() + Hex("00000102");
    LogCapture m_Log;
    vorn::Handle<CCommandSocket> m_Socket = CCommandSocket::createInstance(nullptr);

    void Check(CCmdAnalyserSocket analyser, const std::vector<Case>& cases) {
        for (const unsigned short id : {0x20d, 0x901, 0x902})
            analyser.Install(id, CCmdServerEcho::CCmdServerEcho_ProcessSocket, OnSocket<OnEcho>, 1, 2);
        for (const Case& c : cases) {
            CCmdPackager packager = Packed(c.id, c.payload);
            EXPECT_EQ(analyser.Analyse(m_Socket.get(), packager), c.delivered);
            EXPECT_EQ(m_Log.Take(), c.lines);
        }
    }

    void Check(CCmdAnalyser analyser, const std::vector<Case>& cases) {
        for (const unsigned short id : {0x20d, 0x902})
            analyser.Install(id, CCmdServerEcho::CCmdServerEcho_Process, OnEcho);
        for (const Case& c : cases) {
            unsigned char frame[64];
            EXPECT_EQ(analyser.Analyse(frame, Packed(c.id, c.payload).Pack(frame, sizeof frame), 8, 9), 0);
            EXPECT_EQ(m_Log.Take(), c.lines);
        }
    }
};

TEST_F(Dispatch, OnAConnectionReachesTheCallbackAHandlerOrTheLog) {
    const std::string parseError = "指令(0x020d)解析出错 ()";
    Check(CCmdAnalyserSocket(),
          {{0x20d, m_Echo, true, {"echo 258 1 2"}},
           {0x901, m_Echo, false, {parseError, "CCmdAnalyserSocket cannot Analyse ERROR command(0x0901) \t()"}},
           {0x005, m_Echo, false, {"CCmdAnalyserSocket cannot Analyse NULL command(0x0005) \t()"}}});
    EXPECT_EQ(m_Log.TakeWhistles(), 1u);
    Check(CCmdAnalyserSocket(OnSocket<OnOther>, 3, 4, OnSocket<OnOther>, 5, 6),
          {{0x005, m_Echo, true, {"handler 5 3 4"}},
           {0x20d, m_Echo + Hex("00"), true, {parseError, "handler 20d 5 6"}},
           {0x902, m_Echo, false, {"CCmdAnalyserSocket cannot Analyse OverFlow CMD(0x0902) \t()"}}});

    vorn::ViewStream nothing;
    CCmdPackager packager;
    EXPECT_FALSE(CCmdAnalyserSocket().Analyse(nullptr, nothing) || CCmdAnalyserSocket().Analyse(nullptr, packager));
    EXPECT_EQ(m_Log.Take(), (Lines{"CCmdAnalyserSocket error Socket NULL",
                                   "CCmdAnalyserSocket cannot Analyse CMD(0xffff), Socket NULL"}));
}

TEST_F(Dispatch, WithoutAConnectionReachesTheCallbackAHandlerOrTheLog) {
    const std::string parseError = "指令(0x020d)解析出错";
    Check(CCmdAnalyser(), {{0x20d, m_Echo, true, {"echo 258 8 9"}},
                           {0x20d, {}, false, {parseError, "CCmdAnalyser cannot Analyse ERROR command(0x020d))"}},
                           {0x005, {}, false, {"CCmdAnalyser cannot Analyse NULL command(0x0005)"}}});
    Check(CCmdAnalyser(OnOther, OnOther), {{0x005, {}, true, {"handler 5 8 9"}},
                                           {0x20d, {}, true, {parseError, "handler 20d 8 9"}},
                                           {0x902, {}, false, {"CCmdAnalyser cannot Analyse OverFlow CMD(0x0902)"}}});

    CCmdAnalyser().Analyse(nullptr, 3, 0, 0);
    CCmdAnalyser().Analyse("x", 1, 0, 0);
    EXPECT_EQ(m_Log.Take(), (Lines{"CCmdAnalyser cannot Analyse NULL data", "cmdPackager Unpack data error"}));
}

TEST_F(Dispatch, LetsACallbackReplaceItsOwnSlot) {
    CCmdAnalyserSocket analyser;
    const auto replace = [](CCommandSocket*, CCmdHead*, unsigned long self, unsigned long) {
        reinterpret_cast<CCmdAnalyserSocket*>(self)->Install(0x20d, CCmdServerEcho::CCmdServerEcho_ProcessSocket,
                                                             OnSocket<OnEcho>, 7, 7);
    };
    analyser.Install(0x20d, CCmdServerEcho::CCmdServerEcho_ProcessSocket, replace,
                     reinterpret_cast<unsigned long>(&analyser));
    for (int i = 0; i < 2; ++i) {
        CCmdPackager packager = Packed(0x20d, m_Echo);
        EXPECT_TRUE(analyser.Analyse(m_Socket.get(), packager));
    }
    EXPECT_EQ(m_Log.Take(), Lines{"echo 258 7 7"});
}

} // namespace
