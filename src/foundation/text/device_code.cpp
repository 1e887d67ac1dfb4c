#include "foundation/text/device_code.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "platform/localization/localization.hpp"

namespace bluegray::Utils {

namespace {

std::string Hex(const unsigned char* bytes, std::size_t count, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
    }
    return out;
}

std::string Md5Hex(std::string_view text, bool upper) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest failed");
    }
    return Hex(digest.data(), length, upper);
}

}  // namespace

std::string GenerateUniqueCode() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("secure random source failed; no device code made");
    }
    return Hex(bytes.data(), bytes.size(), true);
}

std::string GenerateMD5(std::string_view text) { return Md5Hex(text, true); }

std::string HashEmailForGravatar(std::string_view email) {
    return Md5Hex(Localization::Instance().CurrentCulture().ToLower(email), false);
}

}  // namespace bluegray::Utils
