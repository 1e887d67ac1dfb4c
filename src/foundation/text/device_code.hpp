// The device code that identifies an installation at login, and MD5 digest texts.
#pragma once

#include <string>
#include <string_view>

namespace bluegray::Utils {

// A new device code: 32 upper-case hexadecimal digits from 16 bytes of the cryptographically
// secure random source. The code is the installation's login credential, so it must not be
// guessable from the clock or the device. Throws crypto::CryptoError when the source fails.
std::string GenerateUniqueCode();
// MD5 of the UTF-8 bytes, upper-case hexadecimal.
std::string GenerateMD5(std::string_view text);
// MD5 of the lower-cased address, lower-case hexadecimal.
std::string HashEmailForGravatar(std::string_view email);

}  // namespace bluegray::Utils
