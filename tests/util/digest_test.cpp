#include <vornproto/util/digest.h>
#include <vornproto/util/utility.h>

#include <tests/support/bytes.h>
#include <tests/support/host_state.h>

#include <fstream>

namespace {

using vornproto::AsBytes;

/// The bytes 0 to 250, over and over.
std::string Counting(int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(i % 251);
    return bytes;
}

TEST(Digest, Md5GivesTheVectorsOfRfc1321) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) EXPECT_EQ(CVORNUtility::GetMD5(text), digest);
}

TEST(Digest, HmacGivesTheVectorsOfRfc2202) {
    const struct {
        std::string key, text, digest;
    } vectors[] = {
        {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {Counting(26).substr(1), std::string(50, '\xcd'), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {std::string(20, '\x0c'), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const auto& [key, text, digest] : vectors) {
        const auto bytes = vornproto::HmacSha1Hasher::Digest(AsBytes(text), AsBytes(key));
        EXPECT_EQ(test::ByteVector(bytes.begin(), bytes.end()), test::Hex(digest));
    }
}

TEST(Digest, Base64GivesTheVectorsOfRfc4648) {
    const char* const encoded[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (std::size_t size = 0; size < std::size(encoded); ++size)
        EXPECT_EQ(CVORNUtility::GetBase64(std::string("foobar", size)), encoded[size]);
    EXPECT_EQ(CVORNUtility::GetBase64(std::string("\xfb\xff\xfe\0", 4)), "+//+AA==");
}

// The expected texts are those of Python's hashlib and hmac.
TEST(Digest, HoldsAtEveryBlockBoundaryAndForLongTexts) {
    std::string digests, signatures;
    for (int size = 0; size < 200; ++size) {
        digests += CVORNUtility::GetMD5(Counting(size));
        signatures += CVORNUtility::GetHMACSHA1(Counting(size), Counting(size));
    }
    EXPECT_EQ(CVORNUtility::GetMD5(digests), "987e7e0e8d0969610f0a061b7e3fc520");
    EXPECT_EQ(CVORNUtility::GetMD5(signatures), "291d590114fa4b086d134e0585a8e008");
    EXPECT_EQ(CVORNUtility::GetHMACSHA1("key", Counting(100'000)), "iA7qZuYPsg+GK+xkA/J00JP58j0=");
}

TEST(Digest, Md5TakesTheRestOfAFileAndClosesItUnlessItHasFailed) {
    const test::ScratchFolder scratch;
    for (const int rest : {0, 1024, 5000}) {
        const std::string bytes = Counting(3 + rest);
        std::ofstream(scratch / "file", std::ios::binary) << bytes;
        std::ifstream file(scratch / "file", std::ios::binary);
        file.seekg(3);
        EXPECT_EQ(CVORNUtility::GetMD5(file), CVORNUtility::GetMD5(bytes.substr(3)));
        EXPECT_FALSE(file.is_open());
    }
    std::ifstream failed(scratch / "file");
    failed.setstate(std::ios::failbit);
    EXPECT_EQ(CVORNUtility::GetMD5(failed), CVORNUtility::GetMD5(""));
    EXPECT_TRUE(failed.is_open());
}

} // namespace
