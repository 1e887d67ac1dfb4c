// Secure local preferences: an encrypted key-value store kept inside the settings store.
// Each value is encrypted on its own with AES-256-CBC under a fresh random vector and stored as the Base64
// text of vector and ciphertext, under the settings key "secure:" + name. The 32-byte key is handed in by
// the caller, who reads it from its configuration; no key is built into this code.
// Any thread may call (the settings store serialises the calls).
//
// Points of attention:
// - Typed like the settings store: a read of another type, or of a missing key, answers the default.
// - A value that cannot be decrypted (another key, damaged text, a value copied from another name) reads
//   as missing and is logged by name only, never with its content.
// - Save() saves the whole settings store, the plain settings included.
#pragma once

#include "platform/crypto/bytes.hpp"
#include "platform/store/settings.hpp"

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace bluegray {

class SecurePreferences {
  public:
    // Throws std::invalid_argument unless `key` is 32 bytes. `store` must outlive this object.
    SecurePreferences(Settings& store, crypto::ByteView key);

    // Sets the key of the process-wide instance, which lives on Settings::Instance() (and follows its
    // resets); a later call changes the key. Throws std::invalid_argument unless `key` is 32 bytes.
    static void Configure(crypto::ByteView key);
    // The process-wide instance; throws std::logic_error before Configure.
    static SecurePreferences& Instance();

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    double GetFloat(std::string_view key, double fallback = 0.0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, double value);
    void SetBool(std::string_view key, bool value);

    // True when the key holds a value that decrypts, whatever its type.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Throws std::runtime_error when the file cannot be written (see Settings::Save).
    void Save();

    // A 32-byte key of its own for `purpose` (the device key's HMAC-SHA-256 of the purpose), for
    // files that are to be sealed under the device key; the device key itself is never handed out.
    // Throws std::logic_error before Configure.
    crypto::Bytes DerivedKey(std::string_view purpose) const;

    // The settings key under which `key` is stored.
    static std::string StoredKey(std::string_view key);

  private:
    SecurePreferences() = default;  // the process-wide instance, without a key until Configure
    static SecurePreferences& Shared();
    Settings& Store() const;
    std::array<std::uint8_t, 32> Key() const;
    void Set(std::string_view key, char type, std::string_view text);
    // The decrypted value of `key` when it holds one of `type` (any type for 0).
    std::optional<std::string> Get(std::string_view key, char type) const;

    Settings* store_ = nullptr;    // null: Settings::Instance()
    mutable std::mutex keyMutex_;  // Configure may run while other threads read
    std::array<std::uint8_t, 32> key_{};
    bool hasKey_ = false;
};

}  // namespace bluegray
