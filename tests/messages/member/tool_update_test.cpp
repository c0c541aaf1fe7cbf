#include <tests/support/log_capture.h>
#include <tests/support/reading.h>
#include <vornproto/messages/member/tool_update.h>

using namespace test;
using Texts = std::vector<vorn::String>;

namespace {

constexpr int kFull = 4'194'304;

/// A fixture lives on the heap, as a block must. This one's block starts full of old bytes.
class FileBlock : public testing::Test {
protected:
    FileBlock() { m_Reply.m_Block.fill('o'); }

    static ByteVector Head(int length) { return Sequence(L"tool", length, L"file", 1.5f); }
    bool BlockIs(std::string start, char rest) const {
        start.resize(kFull, rest);
        return start == std::string_view(m_Reply.m_Block.data(), m_Reply.m_Block.size());
    }

    TU_ToolFileBlockReply m_Reply;
};

TEST_F(FileBlock, CarriesItsUsedBytesAndZeroesTheRest) {
    for (const int length : {kFull, 3, 0}) {
        const auto size = static_cast<std::size_t>(length);
        const ByteVector bytes = Head(length) + ByteVector(size, 'n');
        ASSERT_TRUE(ReadInto(m_Reply, bytes)) << length;
        EXPECT_TRUE(BlockIs(std::string(size, 'n'), 0)) << length;
        EXPECT_EQ(m_Reply.m_Text2, L"file");
        EXPECT_TRUE(Written(m_Reply) == bytes) << length;
    }
}

TEST_F(FileBlock, RefusesABadLengthBeforeTouchingAnyByte) {
    for (const int length : {-1, kFull + 1}) {
        EXPECT_FALSE(ReadInto(m_Reply, Head(length) + ByteVector(kFull + 1, 'n'))) << length;
        EXPECT_TRUE(BlockIs("", 'o')) << length;

        m_Reply.m_BlockLength = length;
        CCmdPackager packager;
        EXPECT_FALSE(m_Reply.Write(&packager)) << length;
        EXPECT_EQ(packager.GetDataSize(), 0) << length;
    }
}

TEST_F(FileBlock, KeepsOnlyTheBytesThatCameWhenCutShort) {
    EXPECT_FALSE(ReadInto(m_Reply, Head(3) + Hex("41 42")));
    EXPECT_TRUE(BlockIs("AB", 0));
}

TEST(ToolList, IsEmptiedEvenByARefusedCountAndKeepsWholeEntries) {
    TU_ToolListReply reply;
    reply.m_List1 = {L"old"};
    EXPECT_FALSE(ReadInto(reply, Sequence(L"", 2, L"a")));
    EXPECT_EQ(reply.m_List1, Texts{L"a"});
    EXPECT_FALSE(ReadInto(reply, Sequence(L"", -1)));
    EXPECT_EQ(reply.m_List1, Texts{});
}

TEST(ToolsMessages, TakeAnyIdAndAddToWhatTheyHold) {
    Cmd_Tools_ReplyToolsList tools;
    tools.m_List1 = {L"old"};
    ASSERT_TRUE(ReadInto(tools, Sequence(7, L"", 1, L"a")));
    EXPECT_EQ(Written(tools), Sequence(7, L"", 2, L"old", L"a"));

    Cmd_Tools_ReplyMD5Check result;
    result.m_List1 = {L"old"};
    ASSERT_TRUE(ReadInto(result, Sequence(7, 2, L"a", L"b")));
    EXPECT_EQ(Written(result), Sequence(7, 3, L"old", L"a", L"b"));

    Cmd_Tools_RequestMD5Check check;
    check.m_Map1 = {{L"B", L"old"}};
    ASSERT_TRUE(ReadInto(check, Sequence(7, L"", 3, L"B", L"new", L"A", L"first", L"A", L"second")));
    EXPECT_EQ(Written(check), Sequence(7, L"", 2, L"A", L"first", L"B", L"old"));
}

} // namespace
