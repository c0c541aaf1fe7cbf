#include <tests/support/class_checks.h>
#include <tests/support/log_capture.h>
#include <vornproto/wire/define.h>

using namespace test;
using vorn::String;
using Ints = std::vector<int>;

namespace {

struct Row {
    int m_Key = 0;
    String m_Text;

    VORNPROTO_FIELDS(m_Key, m_Text)
};

struct Table {
    Ints m_Numbers;
    std::vector<String> m_Texts;

    VORNPROTO_MESSAGE(Rows(m_Numbers, m_Texts))
};

struct Apart {
    Ints m_First, m_Second;
    std::array<char, 2> m_Between{};

    VORNPROTO_RECORD(CountsFirst(Rows(m_First), m_Between, List(m_Second)))
};

struct Maps {
    std::map<int, int> m_LastWins, m_FirstWins;
    std::map<int, Row> m_Keyed;

    VORNPROTO_PLAIN_MESSAGE(Map(m_LastWins), MapWith<kKeepOld | kFirstWins>(m_FirstWins), KeyedBy<&Row::m_Key>(m_Keyed))
};

struct Wide {
    std::array<String, 25> m_Texts;

    VORNPROTO_FIELDS(m_Texts)
};

struct ManyLists {
    std::vector<Wide> m_Wide;
    std::vector<String> m_A, m_B, m_C;

    VORNPROTO_MESSAGE(CountsFirst(Rows(m_A), List(m_B), Rows(m_C), Rows(m_Wide)))

    std::size_t Claimed() const {
        return m_Wide.capacity() * sizeof(Wide) + (m_A.capacity() + m_B.capacity() + m_C.capacity()) * sizeof(String);
    }
};

#define SAMPLE_CLASSES(X) X(MESSAGE, Table) X(RECORD, Apart) X(MESSAGE, Maps) X(MESSAGE, ManyLists)
SAMPLE_CLASSES(VORNPROTO_DEFINE)

const Oddities kOddities{};
SAMPLE_CLASSES(VORNPROTO_CHECK_CLASS)

template <class T> bool ReadFrom(const ByteVector& bytes, T&& field) {
    CCmdPackager packer = Holding(bytes);
    return vornproto::ReadFields(field, packer);
}

TEST(Rows, TravelRowByRowUnderTheFirstColumnsCount) {
    Table table;
    table.m_Numbers = {7, 8};
    table.m_Texts = {L"a", L"b", L"left out"};
    EXPECT_EQ(Written(table), Sequence(2, 7, L"a", 8, L"b"));

    table.m_Texts.resize(1);
    CCmdPackager packer;
    EXPECT_FALSE(table.Write(&packer));
}

TEST(Rows, AreSizedOnceTheCountIsAccepted) {
    Table table;
    table.m_Numbers = {9};
    EXPECT_FALSE(ReadFrom(Sequence(-1), table));
    EXPECT_FALSE(ReadFrom(Sequence(5, 7), table));
    EXPECT_EQ(table.m_Numbers, Ints{9});

    EXPECT_FALSE(ReadFrom(Sequence(3, 7, L"a"), table));
    EXPECT_EQ(table.m_Numbers, (Ints{7, 0, 0}));
    EXPECT_EQ(table.m_Texts, (std::vector<String>{L"a", L"", L""}));
}

TEST(List, FollowsItsRules) {
    using enum vornproto::Rule;
    using vornproto::forms::ListWith;
    const auto check = [](auto form, const ByteVector& bytes, bool succeeds, const Ints& expected) {
        Ints list{9};
        EXPECT_EQ(ReadFrom(bytes, form(list)), succeeds) << testing::PrintToString(bytes);
        EXPECT_EQ(list, expected) << testing::PrintToString(bytes);
    };
    check(ListWith<kUsual>, Sequence(3, 1, 2), false, {1, 2});
    check(ListWith<kUsual>, Sequence(-1), false, {9});
    check(ListWith<kEmptyFirst>, Sequence(-1), false, {});
    check(ListWith<kKeepOld>, Sequence(1, 5), true, {9, 5});
    check(ListWith<kLenient>, Sequence(-1), true, {});
    check(ListWith<kLenient>, Sequence(INT_MAX, 4), false, {4});
}

TEST(List, KeepsTheEntriesBeforeACutThoughItsCountIsTooDearToReserve) {
    std::vector<Wide> list;
    EXPECT_FALSE(ReadFrom(Sequence(1000) + ByteVector(25 * 50 + 3), vornproto::forms::List(list)));
    EXPECT_EQ(list.size(), 50u);
    EXPECT_LT(list.capacity(), 100u);
}

TEST(List, IsNotMovedByEveryReadThatAddsToIt) {
    Ints list;
    int moves = 0;
    for (int i = 0; i < 1000; ++i) {
        const int* before = list.data();
        ASSERT_TRUE(ReadFrom(Sequence(1, i), vornproto::forms::ListWith<vornproto::kKeepOld>(list)));
        moves += list.data() != before;
    }
    EXPECT_LT(moves, 20);
}

TEST(CountsFirst, SendsAllCountsBeforeAnyEntry) {
    Apart apart;
    apart.m_First = {1, 2};
    apart.m_Between = {'x', 'y'};
    apart.m_Second = {3};
    EXPECT_EQ(Written(apart), Sequence(2, 'x', 'y', 1, 1, 2, 3));

    EXPECT_FALSE(ReadFrom(Sequence(1, 'x', 'y', -1, 7), apart));
    EXPECT_EQ(apart.m_First, (Ints{1, 2})) << "no list is touched before every count is accepted";
}

TEST(Map, TravelsInKeyOrderAndSettlesRepeatedKeys) {
    Maps maps;
    maps.m_LastWins = {{5, 50}, {-2, 20}};
    maps.m_FirstWins = {{1, 10}};
    maps.m_Keyed[4] = {4, L"d"};
    EXPECT_EQ(Written(maps), Sequence(2, -2, 20, 5, 50, 1, 1, 10, 1, 4, L"d"));

    ASSERT_TRUE(ReadFrom(Sequence(2, 7, 1, 7, 2) + Sequence(2, 7, 1, 7, 2) + Sequence(2, 6, L"a", 6, L"b"), maps));
    EXPECT_EQ(Written(maps), Sequence(1, 7, 2) + Sequence(2, 1, 10, 7, 1) + Sequence(1, 6, L"b"));
}

TEST(Counts, ClaimAtMostAHundredBytesForEachByteOverAllLists) {
    constexpr int kLeft = 10'000;
    for (const ByteVector& counts : {Sequence(kLeft, kLeft, kLeft, 0), Sequence(0, 0, 0, kLeft)}) {
        const ByteVector payload = counts + ByteVector(kLeft);
        ManyLists lists;
        lists.m_Wide.resize(1);
        EXPECT_FALSE(ReadFrom(payload, lists));
        EXPECT_TRUE(lists.m_Wide.empty()) << "no old entry stays, whichever list the bound refuses";
        EXPECT_LE(lists.Claimed(), 100 * payload.size() + sizeof(Wide));
    }
}

} // namespace
