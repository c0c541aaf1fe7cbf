/*
 * Checks how a reply with rows and two keyed maps is written and read when the lists in the first
 * map carry no counts of their own. A reader takes the length of each list from the row count, and
 * the size of both maps from one key count. Write must therefore refuse a reply whose sizes
 * disagree, and a read must refuse a false key count while the old contents are still whole.
 */
#include <tests/support/reading.h>
#include <vornproto/messages/query/channel_check.h>

using namespace test;

namespace {

CCT_PayOverview_Reply TwoRowsAndTwoKeys() {
    CCT_PayOverview_Reply reply;
    reply.m_Text1 = L"t";
    reply.m_Value1 = 11;
    reply.m_Value6 = 66;
    reply.m_Column1 = {L"a1", L"b1"};
    reply.m_Column2 = {L"a2", L"b2"};
    reply.m_Column3 = {L"a3", L"b3"};
    // K2 is entered before K1 so that the expected bytes, which begin with K1, show that keys
    // travel in sorted order.
    reply.m_Map1 = {{L"K2", {L"y1", L"y2"}}, {L"K1", {L"x1", L"x2"}}};
    reply.m_Map2 = {{L"K2", 20}, {L"K1", 10}};
    return reply;
}

TEST(PaymentOverview, SendsBothCountsFirstAndNoneForItsLists) {
    CCT_PayOverview_Reply reply = TwoRowsAndTwoKeys();
    reply.m_Value2 = 22;
    reply.m_Column4 = {L"never travels"};
    // The counts are 2 rows and 2 keys. Cells go row by row across three columns, and neither the
    // 22 in m_Value2 nor m_Column4 appears.
    EXPECT_EQ(Written(reply), Sequence(L"t", 2, 2, 11, 66) + Sequence(L"a1", L"a2", L"a3", L"b1", L"b2", L"b3") +
                                  Sequence(L"K1", L"x1", L"x2", L"K2", L"y1", L"y2") + Sequence(L"K1", 10, L"K2", 20));
}

TEST(PaymentOverview, IsNotWrittenWhenAReaderWouldLoseItsPlace) {
    using Damage = void (*)(CCT_PayOverview_Reply&);
    // Each case puts one size out of step with the counts of 2.
    const std::pair<const char*, Damage> cases[] = {
        {"short list", [](auto& reply) { reply.m_Map1[L"K2"].pop_back(); }},
        {"long list", [](auto& reply) { reply.m_Map1[L"K2"].emplace_back(); }},
        {"small second map", [](auto& reply) { reply.m_Map2.erase(L"K1"); }},
        {"large second map", [](auto& reply) { reply.m_Map2[L"K3"] = 30; }},
        {"short column", [](auto& reply) { reply.m_Column3.pop_back(); }},
    };
    for (const auto& [name, damage] : cases) {
        CCT_PayOverview_Reply reply = TwoRowsAndTwoKeys();
        damage(reply);
        CCmdPackager packer;
        EXPECT_FALSE(reply.Write(&packer)) << name;
    }
}

TEST(PaymentOverview, ReadReplacesOldEntriesAndKeepsTheLastOfARepeatedKey) {
    CCT_PayOverview_Reply reply = TwoRowsAndTwoKeys();
    const ByteVector row = Sequence(L"a", L"b", L"c");
    // One row and two keys, so each list is one text long. K comes twice in both maps, and the
    // later y and 2 win, which is why the key count is written back as 1.
    ASSERT_TRUE(ReadInto(reply, Sequence(L"", 1, 2, 0, 0) + row + Sequence(L"K", L"x", L"K", L"y", L"K", 1, L"K", 2)));
    EXPECT_EQ(Written(reply), Sequence(L"", 1, 1, 0, 0) + row + Sequence(L"K", L"y", L"K", 2));
}

TEST(PaymentOverview, AFalseKeyCountIsRefusedBeforeAnythingIsEmptied) {
    // A negative count, and a count of 1 with no bytes left for the key.
    for (const int keys : {-1, 1}) {
        CCT_PayOverview_Reply reply = TwoRowsAndTwoKeys();
        // The text, 11 and 66 equal what the reply already holds, so the comparison speaks for the
        // rows and maps, not for those fields.
        EXPECT_FALSE(ReadInto(reply, Sequence(L"t", 0, keys, 11, 66)));
        EXPECT_EQ(Written(reply), Written(TwoRowsAndTwoKeys()));
    }
}

} // namespace
