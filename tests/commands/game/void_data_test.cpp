#include <tests/support/log_capture.h>
#include <tests/support/payloads.h>
#include <tests/support/reading.h>
#include <vornproto/commands/game/classes.h>

using namespace test;

namespace {

TEST(VoidData, CarriesItsWholeBodyWhateverHasBeenReadOfIt) {
    CCmdVoidDataRequest sent, received;
    Enumerate(sent.m_Value1, sent.m_Value2);
    CmdBuyItemRequest record{7, 8};
    ASSERT_TRUE(record.Write(&sent.m_Body) && record.Read(&sent.m_Body));
    EXPECT_EQ(PayloadOf(sent), Sequence(1, 2, 8) + Sequence(7, 8));

    record = {};
    ASSERT_TRUE(ReadPayload(received, PayloadOf(sent)) && record.Read(&received.m_Body));
    EXPECT_EQ(record.m_Value2, 8);
}

TEST(VoidData, AppendsAllOfABodyOrNone) {
    constexpr int kFull = 65536;
    const struct {
        int held, count, present;
        bool requestReads, replyReads;
        std::size_t logLines;
    } cases[] = {
        {3, 0, 0, true, false, 0},
        {3, -1, 0, true, false, 0},
        {3, 100, 40, false, false, 0},
        {0, kFull, kFull, true, true, 0},
        {0, kFull + 1, kFull + 1, false, false, 0},
        {kFull - 6, 6, 6, true, true, 0},
        {kFull - 6, 7, 7, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " bytes after " << c.held);
        const ByteVector held(c.held, 'h'), data(c.present, 'd');
        const auto check = [&](auto command, bool reads) {
            LogCapture log;
            command.m_Body = Holding<CDataPackager>(held);
            EXPECT_EQ(ReadPayload(command, Sequence(0, 0, c.count) + data), reads);
            EXPECT_EQ(BytesOf(command.m_Body), reads ? held + data : held);
            EXPECT_EQ(log.Take().size(), c.logLines);
        };
        check(CCmdVoidDataRequest(), c.requestReads);
        check(CCmdVoidDataReply(), c.replyReads);
    }
}

TEST(MatchPlayers, AreFiledByTheirFirstTextAndTheLaterOneStays) {
    const auto player = [](const wchar_t* key, const wchar_t* text) {
        return Sequence(key, text, 0.0f, 0.0f, 0.0f, 0);
    };
    CmdMatchPlayerReply reply;
    reply.m_Map1[L"old"] = {};
    ASSERT_TRUE(ReadInto<CDataPackager>(reply, Sequence(3) + player(L"b", L"first") + player(L"", L"x") +
                                                   player(L"b", L"second")));
    EXPECT_EQ(Written<CDataPackager>(reply), Sequence(2) + player(L"", L"x") + player(L"b", L"second"));
}

TEST(AvatarData, EmptiesEachContainerBeforeItsCountAndLeavesTheLaterOnes) {
    CmdAvatarLoadDataReply avatar;
    for (auto& list : avatar.m_ItemLists) list.resize(1);
    EXPECT_FALSE(ReadInto<CDataPackager>(avatar, Sequence(0, L"", 0, 1'000'000) + ByteVector(300)));
    EXPECT_TRUE(avatar.m_ItemLists[0].empty() && avatar.m_ItemLists[1].empty());
    EXPECT_EQ(avatar.m_ItemLists[2].size(), 1u);

    CmdAvatarSaveDataRequest save;
    save.m_Maps.fill({{1, 1}});
    EXPECT_FALSE(ReadInto<CDataPackager>(save, Sequence(0, 2, 3, 7, 3, 9, -1)));
    EXPECT_EQ(save.m_Maps[0], (std::map<int, int>{{3, 9}}));
    EXPECT_TRUE(save.m_Maps[1].empty());

    CmdAvatarBuyDataRequest buy{0, 0, {1}};
    EXPECT_FALSE(ReadInto<CDataPackager>(buy, Sequence(0, 0)));
    EXPECT_TRUE(buy.m_List1.empty());
}

} // namespace
