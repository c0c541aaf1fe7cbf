#include <tests/support/bytes.h>
#include <tests/support/log_capture.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <random>

using namespace test;
using vorn::String;

namespace {

ByteVector FloatText(std::string_view text) {
    return ByteVector{static_cast<unsigned char>(text.size())} + ByteVector(text.begin(), text.end());
}

template <class Packer> struct BothPackers : testing::Test {
    /// The value gives these bytes, they give the value, and no shorter piece of them reads.
    template <class T> static void Check(const T& value, const ByteVector& bytes) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        Packer packer;
        T back{};
        EXPECT_TRUE(packer.Write(value) && packer.Read(&back));
        EXPECT_EQ(BytesOf(packer), bytes);
        EXPECT_EQ(back, value);
        EXPECT_EQ(packer.GetBytesLeft(), 0);
        for (auto end = bytes.begin(); end != bytes.end(); ++end)
            EXPECT_FALSE(Holding<Packer>({bytes.begin(), end}).Read(back));
    }
};

using Packers = testing::Types<CCmdPackager, CDataPackager>;
TYPED_TEST_SUITE(BothPackers, Packers, );

TYPED_TEST(BothPackers, EncodeEveryPrimitive) {
    this->Check(258, Hex("00 00 01 02"));
    this->Check(-2, Hex("ff ff ff fe"));
    this->Check(0xFEDCBA98ul, Hex("fe dc ba 98"));
    this->Check(static_cast<unsigned short>(0x1234), Hex("12 34"));
    this->Check(short{-2}, Hex("ff fe"));
    this->Check('a', Hex("61"));
    this->Check(true, Hex("01"));
    this->Check(1.5f, FloatText("1.500000"));
    this->Check(-2.0f, FloatText("-2.000000"));
    this->Check(String(), Hex("00"));
    this->Check(String(L"abc"), Hex("03 6100 6200 6300"));
    this->Check(String(L"张\U0001F600"), Hex("03 205f 3dd8 00de"));
    this->Check(String(L"\xDC00z\xD800"), Hex("03 00dc 7a00 00d8"));
    this->Check(vorn::Buffer(Hex("aa bb cc")), Hex("00 00 00 03 aa bb cc"));
    this->Check(vorn::Uuid{{1, 2}, {{3, 4}}}, Hex("0102 0000000000000000 0304 00000000"));
    EXPECT_EQ(Sequence(L"a"), Hex("01 6100")) << "a literal is a text, not a bool";
}

TYPED_TEST(BothPackers, EncodeVariableLengthNumbers) {
    const std::pair<unsigned long, const char*> thirties[] = {
        {63, "3f"},           {64, "40 40"},          {16383, "7f ff"},          {16384, "80 40 00"},
        {100000, "81 86 a0"}, {0x3FFFFF, "bf ff ff"}, {0x400000, "c0 40 00 00"}, {0xFFFFFFFF, "ff ff ff ff"}};
    for (const auto& [value, bytes] : thirties) {
        TypeParam packer;
        unsigned long back = 0;
        EXPECT_TRUE(packer.Write30(value) && packer.Read30(back));
        EXPECT_EQ(BytesOf(packer), Hex(bytes));
        EXPECT_EQ(back, value & 0x3FFFFFFF);
    }
    const std::pair<unsigned short, const char*> fifteens[] = {
        {127, "7f"}, {200, "80 c8"}, {0x1234, "92 34"}, {0x8001, "01"}};
    for (const auto& [value, bytes] : fifteens) {
        TypeParam packer;
        unsigned short back = 0;
        EXPECT_TRUE(packer.Write15(value) && packer.Read15(&back));
        EXPECT_EQ(BytesOf(packer), Hex(bytes));
        EXPECT_EQ(back, value & 0x7FFF);
    }
}

TYPED_TEST(BothPackers, ReadOddInputAsPeersExpect) {
    auto packer = Holding<TypeParam>(Hex("07  03 6100 0000 6300") + FloatText("abc") + Hex("00 00 10 00 aa"));
    bool flag = false;
    String text;
    float number = 7;
    EXPECT_TRUE(packer.Read(flag) && packer.Read(text) && packer.Read(number));
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, L"a");
    EXPECT_EQ(number, 7);

    vorn::Buffer buffer;
    EXPECT_FALSE(packer.Read(buffer));
    EXPECT_EQ(buffer.getBufferSize(), 0) << "nothing is claimed for bytes that are not there";
    int value = 0;
    EXPECT_FALSE(packer.Read(value) || packer.Read(&value, -1) || packer.Write(&value, -1));
    EXPECT_EQ(packer.GetBytesLeft(), 1);
}

TYPED_TEST(BothPackers, FitTextsAndFloatsIntoTheLastBytesOfTheBlock) {
    auto packer = Holding<TypeParam>(ByteVector(65536 - 12));
    ASSERT_TRUE(packer.Write(1.5f) && packer.Write(L"a"));
    EXPECT_EQ(packer.GetBufferSize(), 65536);
    EXPECT_EQ(BytesOf(packer), ByteVector(65536 - 12) + Sequence(1.5f, L"a"));
}

TYPED_TEST(BothPackers, SurviveAssignmentToThemselves) {
    auto packer = Holding<TypeParam>(Hex("01 02"));
    const TypeParam& same = packer;
    packer = same;
    EXPECT_EQ(BytesOf(packer), Hex("01 02"));
}

TEST(FloatText, IsWhatPrintfWritesAndScanfReads) {
    std::vector<float> values{0.0f,          -0.0f, 0.0078125f,     0.0234375f, 1e-7f,     -1e-7f,
                              3999999744.0f, 4e9f,  -3.4028235e38f, INFINITY,   -INFINITY, NAN};
    std::mt19937 random(1);
    for (int i = 0; i < 20'000; ++i) {
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
        values.push_back(std::ldexp(static_cast<float>(random() >> 8), static_cast<int>(random() % 48) - 40));
    }
    for (const float value : values) {
        char text[64];
        std::snprintf(text, sizeof text, "%f", double{value});
        ASSERT_EQ(Sequence(value), FloatText(text)) << text;
        float back = 0;
        ASSERT_TRUE(Holding(FloatText(text)).Read(back));
        ASSERT_TRUE(std::isnan(value) ? std::isnan(back) : back == std::strtof(text, nullptr)) << text;
    }
    for (const char* text : {"", " +1.5x", "-.5", "1e3", "1e99", "-1e-99", "1e999", "1e-999", "1e-42", "0x1.8p1",
                             "0x1p200", "Infinity", "--1", "+-1", ".", "1,5", "12.34567x"}) {
        float expected = 7, actual = 7;
        std::sscanf(text, "%f", &expected);
        EXPECT_TRUE(Holding(FloatText(text)).Read(actual));
        EXPECT_EQ(actual, expected) << text;
    }
    // C libraries differ on an exponent without digits, which glibc refuses from 2.43: the packers read the number
    // before it, as they always have.
    const std::pair<const char*, float> noExponent[] = {
        {"1e", 1.0f}, {"1e+", 1.0f}, {"1e-", 1.0f}, {"1.5e", 1.5f}, {"-2Ex", -2.0f}, {"0x1p", 1.0f}, {"0x1.8p-", 1.5f}};
    for (const auto& [text, expected] : noExponent) {
        float actual = 7;
        EXPECT_TRUE(Holding(FloatText(text)).Read(actual));
        EXPECT_EQ(actual, expected) << text;
    }
}

TEST(FloatText, IgnoresTheHostsLocale) {
    ASSERT_EQ(setenv("LOCPATH", LOCALE_FOLDER, 1), 0);
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE"));
    ASSERT_EQ(std::to_string(1.5), "1,500000");
    float back = 0;
    EXPECT_EQ(Sequence(1.5f), FloatText("1.500000"));
    EXPECT_TRUE(Holding(FloatText("2.5")).Read(back) && back == 2.5f);
    EXPECT_EQ(vorn::StringHelper::wideToUtf8(String().format(L"%.1f %s", 1.5, L"张")), "1.5 张");
    std::setlocale(LC_ALL, "C");
}

TEST(CommandPackager, ReadsTextsOfUpToAThousandUnits) {
    const std::wstring longest = std::wstring(998, L'x') + L"\U0001F600";
    String text;
    EXPECT_TRUE(Holding(Sequence(String(longest))).Read(text));
    EXPECT_EQ(text.view(), longest);
    EXPECT_FALSE(Holding(Sequence(String(longest + L'x'))).Read(text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(Holding<CDataPackager>(Sequence(String(longest + L'x'))).Read(text));
}

TEST(CommandPackager, TakesBuffersOfUpToTenMebibytes) {
    vorn::Buffer buffer;
    buffer.setBufferSize(10 << 20);
    CCmdPackager packer;
    EXPECT_TRUE(packer.Write(buffer) && packer.Read(buffer));
    buffer.setBufferSize((10 << 20) + 1);
    EXPECT_FALSE(packer.Write(buffer));
    EXPECT_TRUE(packer.Write(buffer.getBufferSize()) && packer.Write(buffer.getBuffer(), buffer.getBufferSize()));
    EXPECT_FALSE(packer.Read(buffer));
}

TEST(CommandPackager, GrowsInStepsEvenFromItsOwnBytesAndCopiesDeeply) {
    ByteVector expected(50'000);
    std::generate(expected.begin(), expected.end(), std::minstd_rand(1));
    auto packer = std::make_unique<CCmdPackager>(Holding(expected));
    for (const int capacity : {131072, 262144, 458752}) {
        ASSERT_TRUE(packer->Write(packer->GetBuffer(), packer->GetDataSize()));
        expected = expected + expected;
        EXPECT_EQ(packer->GetBufferSize(), capacity);
    }
    packer->SetCmdID(7);
    packer->Take(3);
    const CCmdPackager copy = *packer;
    packer.reset();
    EXPECT_EQ(BytesOf(copy), expected);
    EXPECT_EQ(std::pair(copy.GetCmdID(), copy.GetReadPointer()), (std::pair<unsigned short, int>(7, 3)));
}

TEST(CommandPackager, RefusesToGrowBeyondItsLimit) {
    LogCapture log;
    CCmdPackager packer = Holding(Hex("01"));
    EXPECT_FALSE(packer.Alloc(INT_MAX) || packer.Alloc(0x0FFFFFFF));
    EXPECT_EQ(log.Take(), Lines(2, "Command Package extends max length limit(268435455)"));
    EXPECT_EQ(log.TakeWhistles(), 2u);
    EXPECT_TRUE(packer.Alloc(0x0FFFFFFE));
    EXPECT_EQ(packer.GetBufferSize(), 0x0FFFFFFF);
    EXPECT_EQ(BytesOf(packer), Hex("01"));
}

TEST(RecordPackager, HoldsOneFixedBlock) {
    LogCapture log;
    auto packer = Holding<CDataPackager>(ByteVector(65536, 1));
    EXPECT_FALSE(packer.Write('x'));
    EXPECT_EQ(log.Take(), Lines{"CDataPackager Alloc Error: m_iBufSize 65536, m_iDataSize 65536, allocSize 1"});
    EXPECT_EQ(log.TakeWhistles(), 0u);

    packer.SetPackageID(9);
    packer.Reset();
    EXPECT_EQ(std::pair(packer.GetDataSize(), +packer.GetPackageID()), std::pair(0, 9));
    packer.Clear();
    EXPECT_EQ(std::pair(+packer.GetBuffer()[65535], +packer.GetPackageID()), std::pair(0, 0));
}

TEST(RecordPackager, ConvertsUnitsWithinTheDestination) {
    const std::array<unsigned short, 4> units{'a', 0xD83D, 0xDE00, 0xD800};
    std::array<unsigned long, 3> points{};
    EXPECT_EQ(CDataPackager::utf16Tutf32(points.data(), 2, units.data(), 4), 2);
    EXPECT_EQ(points, (std::array<unsigned long, 3>{'a', 0x1F600, 0}));
    EXPECT_EQ(CDataPackager::utf16Tutf32(points.data(), 3, units.data(), 4), 3);

    std::array<unsigned short, 4> back{};
    EXPECT_EQ(CDataPackager::utf32Tutf16(back.data(), 2, points.data(), 3), 1);
    EXPECT_EQ(back, (std::array<unsigned short, 4>{'a'}));
    EXPECT_EQ(CDataPackager::utf32Tutf16(back.data(), 4, points.data(), 3), 4);
    EXPECT_EQ(back, units);
}

} // namespace
