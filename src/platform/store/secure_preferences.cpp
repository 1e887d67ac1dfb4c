/*
 * Seals typed values into the settings store and opens them again through one private pair, Set
 * and Get. A typed writer turns its value into text, and Set encrypts type, name and text
 * together; Get reverses this and yields nothing for an entry it cannot open, so the typed readers
 * answer the caller's fallback. The key is shared state, guarded by keyMutex_ and copied out for
 * each operation. The process-wide instance starts without a key, so Configure has to run before
 * Instance.
 */
#include "platform/store/secure_preferences.hpp"

#include "platform/crypto/aes.hpp"
#include "platform/crypto/digest.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/crypto/random.hpp"
#include "platform/log/log.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace bluegray {

namespace {

// The plain text of a stored value is <type><name>\0<value>: the type answers typed reads, and the name
// makes a value copied under another name read as missing instead of as someone else's value.
constexpr char kText = 's';
// These letters are part of the stored format: after changing one, values already stored under it
// read as missing.
constexpr char kWhole = 'i';
constexpr char kDecimal = 'f';
constexpr char kBool = 'b';

bool KnownType(char type) {
    return type == kText || type == kWhole || type == kDecimal || type == kBool;
}

// Copies the key into a fixed array, or throws before the caller has changed anything.
std::array<std::uint8_t, 32> CheckedKey(crypto::ByteView key) {
    if (key.size() != crypto::kAesKeySize) {
        throw std::invalid_argument("secure preferences need a 32-byte key, not " +
                                    std::to_string(key.size()) + " bytes");
    }
    std::array<std::uint8_t, 32> out{};
    std::copy(key.begin(), key.end(), out.begin());
    return out;
}

// Accepts the text only when the number uses all of it: "12" parses, while "12x", an empty text or
// a value out of range for T gives none.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The shortest form that parses back to the same value, independent of the locale. The buffer
// needs no error check: an int64 takes at most 20 characters and a double 24.
template <typename T>
std::string FormatNumber(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

SecurePreferences::SecurePreferences(Settings& store, crypto::ByteView key)
    : store_(&store), key_(CheckedKey(key)), hasKey_(true) {}

SecurePreferences& SecurePreferences::Shared() {
    static SecurePreferences instance;
    return instance;
}

void SecurePreferences::Configure(crypto::ByteView key) {
    // Checked before the lock and the assignment, so a key of the wrong size leaves the earlier
    // one in force.
    auto checked = CheckedKey(key);
    SecurePreferences& shared = Shared();
    std::lock_guard lock(shared.keyMutex_);
    shared.key_ = checked;
    shared.hasKey_ = true;
}

// Shared() gives the object without this check, as Configure needs it before there is a key.
SecurePreferences& SecurePreferences::Instance() {
    SecurePreferences& shared = Shared();
    std::lock_guard lock(shared.keyMutex_);
    if (!shared.hasKey_) throw std::logic_error("secure preferences used before their key was configured");
    return shared;
}

// Returns a copy made under the lock, so a concurrent Configure cannot leave an operation with a
// half-written key.
std::array<std::uint8_t, 32> SecurePreferences::Key() const {
    std::lock_guard lock(keyMutex_);
    return key_;
}

crypto::Bytes SecurePreferences::DerivedKey(std::string_view purpose) const {
    const std::array<std::uint8_t, 32> key = Key();
    return crypto::HmacSha256(crypto::ByteView(key.data(), key.size()), crypto::AsBytes(purpose));
}

Settings& SecurePreferences::Store() const {
    // Looked up on each call instead of being kept, which is how the process-wide instance follows
    // resets of the settings.
    return store_ ? *store_ : Settings::Instance();
}

std::string SecurePreferences::StoredKey(std::string_view key) {
    return "secure:" + std::string(key);
}

// Storing 250 under "gold" gives 'i', "gold", a zero byte and "250": 9 plain bytes, which fill one
// 16-byte block, so 32 bytes with the vector before Base64.
void SecurePreferences::Set(std::string_view key, char type, std::string_view text) {
    std::string plain;
    plain.reserve(1 + key.size() + 1 + text.size());
    plain += type;
    plain += key;
    plain += '\0';
    plain += text;
    // `stored` holds just the random vector while it serves the encryption; the ciphertext is
    // appended afterwards, because Get takes the first block as the vector.
    crypto::Bytes stored = crypto::RandomBytes(crypto::kAesBlockSize);
    crypto::Bytes cipher = crypto::Aes256CbcEncrypt(Key(), stored, crypto::AsBytes(plain));
    stored.insert(stored.end(), cipher.begin(), cipher.end());
    Store().SetString(StoredKey(key), crypto::Base64Encode(stored));
}

std::optional<std::string> SecurePreferences::Get(std::string_view key, char type) const {
    Settings& store = Store();
    const std::string name = StoredKey(key);
    if (!store.HasKey(name)) return std::nullopt;
    // A stored value that is not text cannot be one of ours; GetString answers the empty default for it.
    const std::string stored = store.GetString(name);
    std::string plain;
    try {
        crypto::Bytes bytes = crypto::Base64Decode(stored);
        // The shortest valid entry is the vector and one cipher block. The throw joins the other
        // decoding failures in the handler below.
        if (bytes.size() < 2 * crypto::kAesBlockSize) throw crypto::CryptoError("too short");
        crypto::ByteView all(bytes);
        plain = crypto::ToString(crypto::Aes256CbcDecrypt(Key(), all.first(crypto::kAesBlockSize),
                                                          all.subspan(crypto::kAesBlockSize)));
    } catch (const std::exception&) {
        log::Warn("secure preference {} cannot be decrypted; it counts as missing", key);
        return std::nullopt;
    }
    // The size test keeps the index of the zero byte in range. That byte ends the name: read as
    // "gold", an entry made for "goldbar" has 'b' there and is rejected. Bytes from a wrong key
    // that decrypt without an error are almost sure to fail here too.
    const bool sameName = plain.size() >= key.size() + 2 && plain.compare(1, key.size(), key) == 0 &&
                          plain[1 + key.size()] == '\0';
    if (!sameName || !KnownType(plain[0])) {
        log::Warn("secure preference {} holds a value that is not its own; it counts as missing", key);
        return std::nullopt;
    }
    // Another type is an intact value, so nothing is logged; 0 matches all four types.
    if (type != 0 && plain[0] != type) return std::nullopt;
    // May be empty, which is a stored empty text and differs from none: GetString then returns ""
    // and not the fallback.
    return plain.substr(key.size() + 2);
}

std::string SecurePreferences::GetString(std::string_view key, std::string_view fallback) const {
    auto value = Get(key, kText);
    return value ? *value : std::string(fallback);
}

std::int64_t SecurePreferences::GetInt(std::string_view key, std::int64_t fallback) const {
    auto value = Get(key, kWhole);
    auto number = value ? ParseNumber<std::int64_t>(*value) : std::nullopt;
    return number.value_or(fallback);
}

double SecurePreferences::GetFloat(std::string_view key, double fallback) const {
    auto value = Get(key, kDecimal);
    auto number = value ? ParseNumber<double>(*value) : std::nullopt;
    return number.value_or(fallback);
}

bool SecurePreferences::GetBool(std::string_view key, bool fallback) const {
    auto value = Get(key, kBool);
    if (!value) return fallback;
    // A stored bool with other text reads as false, not as the fallback.
    return *value == "True";
}

void SecurePreferences::SetString(std::string_view key, std::string_view value) {
    Set(key, kText, value);
}
void SecurePreferences::SetInt(std::string_view key, std::int64_t value) {
    Set(key, kWhole, FormatNumber(value));
}
void SecurePreferences::SetFloat(std::string_view key, double value) {
    Set(key, kDecimal, FormatNumber(value));
}
void SecurePreferences::SetBool(std::string_view key, bool value) {
    Set(key, kBool, value ? "True" : "False");
}

bool SecurePreferences::HasKey(std::string_view key) const {
    // Decrypts the entry, so one that is present but cannot be opened answers false.
    return Get(key, 0).has_value();
}

void SecurePreferences::DeleteKey(std::string_view key) {
    // Removes the entry without opening it, so this also works for values that read as missing.
    Store().DeleteKey(StoredKey(key));
}

void SecurePreferences::Save() {
    Store().Save();
}

}  // namespace bluegray
