// The game accounts used on this device, kept in one file ("ac.bin" in the data folder) for the
// account switcher. Main thread only.
//
// Points of attention:
// - The file is sealed under a key derived from the device key of the secure preferences:
//   "BGA2", a random 12-byte nonce for every write, then the raw-Deflate-compressed JSON list
//   encrypted and authenticated with AES-256-GCM (the four leading bytes authenticated too). No
//   key is part of the program, and a changed byte makes the whole file unreadable.
// - No password is ever written: switching to a saved account signs in again through its provider
//   or asks for the password.
// - Older clients wrote the file under a fixed key and vector (AES-256-CBC, Base64, raw Deflate),
//   with the passwords inside. Such a file is read once, with the key and vector of the product
//   settings ("SavedAccounts"), and rewritten at once in the sealed form without its passwords.
// - A missing file is an empty list. A damaged, truncated or foreign file is an empty list and a
//   logged error (never its content); it stays until the next write replaces or deletes it.
// - Writes go to a temporary file beside it, flushed to the disk and renamed over it, so a crash
//   leaves the old list or the new one. A failed write throws std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/crypto/bytes.hpp"

namespace bluegray {

// One saved account. Texts the file holds as null read as empty texts.
struct UserCredentials {
    std::string username;  // what AddAccount and RefreshAccount match on
    std::string id;        // what RefreshAccount and RemoveAccount remove by
    std::string email;
    std::uint32_t avatarID = 0;
    std::string allianceAcronym;
    std::uint32_t kingdomID = 0;
    // When the account was last used here: ISO 8601 with the device's UTC offset,
    // "2024-05-01T10:20:30.1234567+02:00".
    std::string lastLogin;

    bool operator==(const UserCredentials&) const = default;
};

struct SavedAccountsKeys {
    crypto::Bytes sealKey;  // 32 bytes
    // The older clients' key text (32 characters) and vector (16 bytes); empty: such files are
    // not readable here.
    std::string legacyKey;
    crypto::Bytes legacyIv;

    // The device key's key for this file, and the older clients' key and vector from the product
    // settings. Throws std::logic_error before the secure preferences have their key.
    static SavedAccountsKeys ForThisDevice();
};

class SavedAccountsFile {
  public:
    static constexpr const char* Magic = "BGA2";

    SavedAccountsFile(std::filesystem::path file, SavedAccountsKeys keys);

    // Never throws (see the points of attention).
    std::vector<UserCredentials> Load() const;
    // An empty list deletes the file (a failure to delete is logged).
    void Save(const std::vector<UserCredentials>& accounts) const;

    const std::filesystem::path& File() const { return file_; }

    // The parts of the file formats, for tests and the older clients' format.
    static std::string ToJson(const std::vector<UserCredentials>& accounts);
    static std::vector<UserCredentials> FromJson(std::string_view text);
    // The older clients' bytes of a JSON text.
    static crypto::Bytes LegacySeal(std::string_view json, std::string_view key, crypto::ByteView iv);

  private:
    crypto::Bytes Seal(std::string_view json) const;
    std::string Open(crypto::ByteView bytes) const;
    std::string OpenLegacy(crypto::ByteView bytes) const;
    void Write(const crypto::Bytes& bytes) const;

    std::filesystem::path file_;
    SavedAccountsKeys keys_;
};

// Now (the device clock plus the game's time offset) as a last-login text with the device's UTC offset.
std::string LastLoginNow();

}  // namespace bluegray
