/*
 * Turns the account list into a sealed file and back. Save goes through ToJson, Seal and Write;
 * Load looks at the first four bytes, takes either Open or OpenLegacy, and hands the resulting
 * text to FromJson. These steps throw on input they cannot use: Load turns that into a logged
 * error and an empty list, while Save lets a failed write reach its caller. An older file goes
 * through Save within the same Load, so once that succeeds the next Load takes the sealed path.
 */
#include "core/start/saved_accounts.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include "foundation/text/text_cipher.hpp"
#include "model/config/client_service_settings.hpp"
#include "platform/clock/clock.hpp"
#include "platform/crypto/aes.hpp"
#include "platform/crypto/deflate.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/crypto/random.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/store/secure_preferences.hpp"

namespace bluegray {

namespace {

// Counts the characters of Magic without its closing zero. The two must change together, since
// Seal and Open place the nonce by this size.
constexpr std::size_t kMagicSize = 4;
// A list of saved accounts is a few kilobytes; anything near this is not one.
constexpr std::size_t kInflateLimit = std::size_t{4} << 20;

// The view points into a string literal, so it outlives the call, and two calls give iterators
// over the same bytes, as the comparison in Load needs.
crypto::ByteView MagicBytes() {
    return crypto::AsBytes(std::string_view(SavedAccountsFile::Magic, kMagicSize));
}

// A missing member or one of another kind reads as empty, so one odd field does not cost the user
// the whole list.
std::string TextOf(const boost::json::object& record, std::string_view key) {
    const JsonNode* value = record.if_contains(key);
    if (value == nullptr || !value->is_string()) return {};
    return std::string(value->get_string());
}

// Only a whole number from 0 to 4294967295 is taken; everything else becomes 0. So 7 gives 7,
// while -1, 4294967296, 7.5 and the text "7" all give 0.
std::uint32_t NumberOf(const boost::json::object& record, std::string_view key) {
    const JsonNode* value = record.if_contains(key);
    if (value == nullptr) return 0;
    // The parser stores a whole number as signed when it fits, and as unsigned only above the
    // signed 64-bit range, so both kinds are handled.
    if (value->is_uint64())
        return value->get_uint64() <= UINT32_MAX ? static_cast<std::uint32_t>(value->get_uint64()) : 0;
    if (value->is_int64()) {
        const std::int64_t v = value->get_int64();
        return v >= 0 && v <= static_cast<std::int64_t>(UINT32_MAX) ? static_cast<std::uint32_t>(v) : 0;
    }
    return 0;
}

}  // namespace

SavedAccountsKeys SavedAccountsKeys::ForThisDevice() {
    SavedAccountsKeys keys;
    keys.sealKey = SecurePreferences::Instance().DerivedKey("saved accounts file");
    const ClientServiceSettings settings = ClientServiceSettings::Load();
    keys.legacyKey = settings.LegacyAccountsKey;
    try {
        // A vector that cannot be decoded leaves legacyIv empty, which OpenLegacy refuses. Sealed
        // files stay readable, as they need only sealKey.
        keys.legacyIv = crypto::HexDecode(settings.LegacyAccountsIV);
    } catch (const std::exception&) {
        log::Warn("saved accounts: the older clients' vector in the product settings is not hexadecimal");
    }
    return keys;
}

SavedAccountsFile::SavedAccountsFile(std::filesystem::path file, SavedAccountsKeys keys)
    : file_(std::move(file)), keys_(std::move(keys)) {}

std::string SavedAccountsFile::ToJson(const std::vector<UserCredentials>& accounts) {
    boost::json::array list;
    for (const UserCredentials& account : accounts) {
        // The order of the members is the file's.
        boost::json::object record;
        record["username"] = account.username;
        record["id"] = account.id;
        record["email"] = account.email;
        record["avatarID"] = account.avatarID;
        record["allianceAcronym"] = account.allianceAcronym;
        record["kingdomID"] = account.kingdomID;
        record["lastLogin"] = account.lastLogin;
        list.push_back(std::move(record));
    }
    return boost::json::serialize(list);
}

// Strict about the shape and lenient about the fields: "null" and "[]" give no accounts, "{}" and
// "[1]" throw, and "[{}]" gives one account with empty texts and zeros.
std::vector<UserCredentials> SavedAccountsFile::FromJson(std::string_view text) {
    const JsonNode document = boost::json::parse(text);  // throws on a text that is not JSON
    std::vector<UserCredentials> accounts;
    if (document.is_null()) return accounts;
    if (!document.is_array()) throw std::runtime_error("the list is not a JSON array");
    for (const JsonNode& item : document.get_array()) {
        if (!item.is_object()) throw std::runtime_error("an entry of the list is not a JSON object");
        const boost::json::object& record = item.get_object();
        UserCredentials account;
        account.username = TextOf(record, "username");
        account.id = TextOf(record, "id");
        account.email = TextOf(record, "email");
        account.avatarID = NumberOf(record, "avatarID");
        account.allianceAcronym = TextOf(record, "allianceAcronym");
        account.kingdomID = NumberOf(record, "kingdomID");
        account.lastLogin = TextOf(record, "lastLogin");
        // "password" of an older file is not taken.
        accounts.push_back(std::move(account));
    }
    return accounts;
}

crypto::Bytes SavedAccountsFile::Seal(std::string_view json) const {
    // The nonce must be new for each call: repeating one under the same key breaks both the
    // secrecy and the authentication of GCM.
    const crypto::Bytes nonce = crypto::RandomBytes(crypto::kGcmNonceSize);
    // Compression comes first because encrypted bytes hardly compress. The result carries the
    // 16-byte tag, so 100 compressed bytes make a file of 4 + 12 + 100 + 16 = 132 bytes.
    const crypto::Bytes sealed =
        crypto::Aes256GcmEncrypt(keys_.sealKey, nonce, crypto::Deflate(crypto::AsBytes(json)), MagicBytes());
    const auto magic = MagicBytes();
    crypto::Bytes out(magic.size() + nonce.size() + sealed.size());
    auto at = std::copy(magic.begin(), magic.end(), out.begin());
    at = std::copy(nonce.begin(), nonce.end(), at);
    std::copy(sealed.begin(), sealed.end(), at);
    return out;
}

std::string SavedAccountsFile::Open(crypto::ByteView bytes) const {
    // The least possible size is 4 + 12 + 16 = 32 bytes. With fewer, the subspan calls below could
    // reach past the end or leave no room for the tag.
    if (bytes.size() < kMagicSize + crypto::kGcmNonceSize + crypto::kGcmTagSize) {
        throw std::runtime_error("the file is truncated");
    }
    const crypto::ByteView nonce = bytes.subspan(kMagicSize, crypto::kGcmNonceSize);
    const crypto::Bytes packed = crypto::Aes256GcmDecrypt(
        keys_.sealKey, nonce, bytes.subspan(kMagicSize + crypto::kGcmNonceSize), MagicBytes());
    return crypto::ToString(crypto::Inflate(packed, kInflateLimit));
}

crypto::Bytes SavedAccountsFile::LegacySeal(std::string_view json, std::string_view key,
                                            crypto::ByteView iv) {
    // Encrypts first and compresses second, the reverse of Seal; OpenLegacy therefore decompresses
    // before it decrypts.
    return Utils::CompressData(Utils::Encrypt(json, key, iv));
}

std::string SavedAccountsFile::OpenLegacy(crypto::ByteView bytes) const {
    // Also catches a product setting that is absent or of the wrong length, before the cipher sees
    // it.
    if (keys_.legacyKey.size() != crypto::kAesKeySize || keys_.legacyIv.size() != crypto::kAesBlockSize) {
        throw std::runtime_error("no key of the older clients' files is set");
    }
    return Utils::Decrypt(crypto::ToString(Utils::DecompressData(bytes, kInflateLimit)), keys_.legacyKey,
                          keys_.legacyIv);
}

std::vector<UserCredentials> SavedAccountsFile::Load() const {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return {};
    std::ifstream in(file_, std::ios::binary);
    const crypto::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading through buffer iterators does not set the stream's end flag, so a stream that opened
    // well is still good here. A failed open has set the fail flag and ends in this branch.
    if (!in.good() && !in.eof()) {
        log::Error("saved accounts: {} cannot be read; no saved accounts", file_.string());
        return {};
    }
    // The size is tested first so that the comparison never reads past the end of a file shorter
    // than four bytes.
    const bool sealed =
        bytes.size() >= kMagicSize && std::equal(MagicBytes().begin(), MagicBytes().end(), bytes.begin());
    if (sealed) {
        try {
            return FromJson(Open(bytes));
        } catch (const std::exception& e) {
            log::Error("saved accounts: {} is damaged ({}); no saved accounts", file_.string(), e.what());
            return {};
        }
    }
    std::vector<UserCredentials> accounts;
    // Older files carry no mark of their own, so whatever does not begin with Magic is tried as
    // one.
    try {
        accounts = FromJson(OpenLegacy(bytes));
    } catch (const std::exception& e) {
        log::Error("saved accounts: {} is damaged or of an unknown kind ({}); no saved accounts",
                   file_.string(), e.what());
        return {};
    }
    // The older form kept the passwords under a key every copy of the program knew: rewritten now
    // without them.
    try {
        // FromJson has already dropped the passwords, so none can be written back. If the rewrite
        // throws, the older file stays, the accounts are still returned, and the next Load tries
        // again.
        Save(accounts);
        log::Info("saved accounts: the file of an older version was rewritten sealed, without passwords");
    } catch (const std::exception& e) {
        log::Error("saved accounts: the file of an older version could not be rewritten: {}", e.what());
    }
    return accounts;
}

void SavedAccountsFile::Save(const std::vector<UserCredentials>& accounts) const {
    if (accounts.empty()) {
        std::error_code ec;
        // Removing a file that does not exist is no error here, so saving an empty list twice logs
        // nothing.
        std::filesystem::remove(file_, ec);
        if (ec) log::Error("saved accounts: {} could not be deleted: {}", file_.string(), ec.message());
        return;
    }
    Write(Seal(ToJson(accounts)));
}

void SavedAccountsFile::Write(const crypto::Bytes& bytes) const {
    // The temporary file shares the target's folder, hence normally its file system, which lets
    // the rename replace the target in one step.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) throw std::runtime_error("saved accounts: cannot write " + temp.string());
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents. The chain stops at the first failure, but the fclose below runs either
    // way and releases the handle.
    const bool flushed = written && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    const bool closed = std::fclose(out) == 0;
    std::error_code ec;
    if (!flushed || !closed) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("saved accounts: writing " + temp.string() + " failed");
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("saved accounts: cannot replace " + file_.string());
    }
}

std::string LastLoginNow() {
    using namespace std::chrono;
    const Clock::TimePoint utc = Clock::UtcNow() + Clock::Offset();
    const Clock::Ticks offset = Clock::LocalOffsetAt(utc);
    const Clock::TimePoint wall = utc + offset;
    // The day is taken from local time, not UTC: 23:30 UTC at +02:00 is written as 01:30 of the
    // next day.
    const auto day = floor<days>(wall);
    const year_month_day date{day};
    const hh_mm_ss<Clock::Ticks> time{wall - day};
    // The sign is split off so that hours and minutes print without one: -210 minutes gives '-',
    // 210 / 60 = 3 and 210 % 60 = 30, hence "-03:30".
    const auto offsetMinutes = duration_cast<minutes>(offset).count();
    const long long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}",
                       static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count(), time.subseconds().count(), offsetMinutes < 0 ? '-' : '+',
                       absMinutes / 60, absMinutes % 60);
}

}  // namespace bluegray
