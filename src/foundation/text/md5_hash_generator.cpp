/*
 * Holds the parts of key generation that do not depend on the object's type: the byte writer, the
 * shared lock, the failure log and the final hash.
 */
#include "foundation/text/md5_hash_generator.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/crypto/digest.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

void BinaryObjectWriter::WriteBytes(const void* data, std::size_t size) {
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + size);
}

// The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a", "bc"
// give different bytes.
void BinaryObjectWriter::Write(std::string_view text) {
    WriteInteger(text.size(), 8);
    WriteBytes(text.data(), text.size());
}

void BinaryObjectWriter::WriteInteger(std::uint64_t value, std::size_t size) {
    // Lowest byte first: 0x0102 in size 4 gives 02 01 00 00. The size must not exceed 8.
    for (std::size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::mutex& MD5HashGenerator::Lock() {
    static std::mutex lock;
    return lock;
}

void MD5HashGenerator::LogFailure(const std::string& message) {
    log::Error("Error occured during serialization. Message: {}", message);
    log::Error("Hash has not been generated.");
}

std::string MD5HashGenerator::Hash(const std::vector<std::uint8_t>& bytes) {
    std::string hex = crypto::Md5Hex(crypto::ByteView(bytes.data(), bytes.size()));
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return hex;
}

}  // namespace bluegray
