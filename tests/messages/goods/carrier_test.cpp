#include <tests/support/payloads.h>
#include <vornproto/messages/goods/carriers.h>

using namespace test;

namespace {

/// Reads a payload with two zero integers and then `rest`.
bool ReadInner(CCmdDeskwardReply& carrier, const ByteVector& rest) {
    return ReadPayload(carrier, Sequence(0, 0) + rest);
}

TEST(Carrier, HasTheIdOfItsTool) {
    EXPECT_EQ(CCmdDeskwardRequest().GetID(), 270);
    EXPECT_EQ(CCmdDeskwardReply().GetID(), 271);
    EXPECT_EQ(CCmdShopControllerRequest().GetID(), 272);
    EXPECT_EQ(CCmdShopControllerReply().GetID(), 273);
}

TEST(Carrier, SendsAllInnerBytesWhereverTheirReadPositionIs) {
    CCmdDeskwardRequest carrier;
    EXPECT_EQ(Written(carrier), EmptyPlatformPart() + Hex("00000000 00000000 00000000"));

    carrier.m_iType = 5;
    carrier.m_iParam = -2;
    carrier.m_Packager = Holding(Hex("aa bb cc"));
    ASSERT_TRUE(carrier.m_Packager.Take(2));
    EXPECT_EQ(Written(carrier), EmptyPlatformPart() + Hex("00000005 fffffffe 00000003 aa bb cc"));
}

TEST(Carrier, ReadAppendsAndKeepsTheReadPosition) {
    CCmdDeskwardReply carrier;
    ASSERT_TRUE(ReadInner(carrier, Hex("00000002 aa bb")));
    ASSERT_TRUE(carrier.m_Packager.Take(1));
    ASSERT_TRUE(ReadInner(carrier, Hex("00000000")));
    ASSERT_TRUE(ReadInner(carrier, Hex("00000001 cc dd")));
    EXPECT_EQ(BytesOf(carrier.m_Packager), Hex("aa bb cc"));
    EXPECT_EQ(carrier.m_Packager.GetReadPointer(), 1);
}

TEST(Carrier, TakesNothingOnABadByteCount) {
    for (const int count : {-1, 3, INT_MAX}) {
        CCmdDeskwardReply carrier;
        const int capacity = carrier.m_Packager.GetBufferSize();
        EXPECT_FALSE(ReadInner(carrier, Sequence(count) + Hex("aa bb"))) << count;
        EXPECT_EQ(carrier.m_Packager.GetDataSize(), 0) << count;
        EXPECT_EQ(carrier.m_Packager.GetBufferSize(), capacity) << count;
    }
}

TEST(Carrier, CopiesAndMovesAreDeepAndLeaveTheSourceWhole) {
    // The first size lies inside the packager, the second on the heap.
    for (const std::size_t size : {10u, 100'000u}) {
        std::vector<CCmdDeskwardReply> copies(2);
        ByteVector payload;
        {
            CCmdDeskwardReply source;
            source.SetAccountName(L"店主");
            source.m_iType = 1;
            source.m_iParam = 2;
            source.m_Packager = Holding(ByteVector(size, 0x5a));
            ASSERT_TRUE(source.m_Packager.Take(3));
            payload = Written(source);

            copies[0] = source;
            copies[1] = std::move(source);
            copies.push_back(source);
            copies.push_back(std::move(source));
            EXPECT_EQ(Written(source), payload);

            source.m_Packager.Clear();
            ASSERT_TRUE(source.m_Packager.Write(0));
        }
        for (const CCmdDeskwardReply& copy : copies) {
            EXPECT_EQ(Written(copy), payload);
            EXPECT_EQ(copy.m_Packager.GetReadPointer(), 3);
        }
    }
}

} // namespace
