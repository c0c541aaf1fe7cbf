#include <vornproto/util/utility.h>

#include <vornproto/util/digest.h>

// The folders are in folders.cpp, and the parameters in command_line.cpp.

using vornproto::AsBytes;

std::string CVORNUtility::GetMD5(std::string bytes) {
    vornproto::Md5Hasher hasher;
    hasher.Update(AsBytes(bytes));
    return hasher.HexDigest();
}

std::string CVORNUtility::GetMD5(std::ifstream& file) {
    vornproto::Md5Hasher hasher;
    hasher.Update(file);
    return hasher.HexDigest();
}

std::string CVORNUtility::GetHMACSHA1(std::string key, std::string text) {
    return vornproto::Base64Encode(vornproto::HmacSha1Hasher::Digest(AsBytes(text), AsBytes(key)));
}

std::string CVORNUtility::GetBase64(std::string bytes) { return vornproto::Base64Encode(AsBytes(bytes)); }
