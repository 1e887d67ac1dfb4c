/*
 * Makes code and digest texts by passing the crypto helpers' hexadecimal output through Upper,
 * except for the e-mail digest, which stays in lower case.
 */
#include "foundation/text/device_code.hpp"

#include <algorithm>
#include <cctype>

#include "platform/crypto/digest.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/crypto/random.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray::Utils {

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

std::string GenerateUniqueCode() {
    return Upper(crypto::HexEncode(crypto::RandomBytes(16)));
}

std::string GenerateMD5(std::string_view text) {
    return Upper(crypto::Md5Hex(text));
}

std::string HashEmailForGravatar(std::string_view email) {
    // Lower-casing comes before hashing, since a single differing letter case would give an
    // unrelated digest.
    return crypto::Md5Hex(Localization::Instance().CurrentCulture().ToLower(email));
}

}  // namespace bluegray::Utils
