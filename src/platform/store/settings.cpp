// The settings store on SQLite: an in-memory view in front of one table, written by Save() in one
// transaction.
#include "platform/store/settings.hpp"

#include "platform/log/log.hpp"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <system_error>
#include <variant>

namespace bluegray {

namespace {

using Value = std::variant<std::string, std::int64_t, double>;

// The table holds one row per key; `value` has no declared type, so SQLite keeps each value's own type
// (TEXT, INTEGER or REAL) and the type written is the type read back.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Keeps the SQLite result code next to the message, because Open() chooses by that code between
// setting the file aside and carrying on in memory.
class SqliteError : public std::runtime_error {
  public:
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

// A file that is not a store (or a damaged one) is set aside; any other failure is not the file's fault.
bool IsDamagedFile(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT. Without the mask such variants would not be recognised,
    // since OpenFile() turns extended codes on.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The message is the connection's latest error, so call this before another SQLite call on `db`
// can replace it.
void Check(sqlite3* db, int rc, const char* step) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
    throw SqliteError(rc, std::string(step) + ": " + sqlite3_errmsg(db));
}

void Exec(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

// Owns one prepared statement. If preparing fails the constructor throws and the destructor does
// not run, but SQLite then leaves `stmt_` null, so nothing leaks.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        Check(db, sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr), sql);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    // Runs the statement to completion with its current bindings, then makes it ready for new ones.
    void Run(const char* step) {
        // The result is held back until the statement is reset and its bindings are dropped, so
        // the pointers bound with SQLITE_STATIC are gone even when Check() throws.
        int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        Check(db_, rc, step);
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    // SQLITE_STATIC means SQLite does not copy the bytes: the key must stay alive and unchanged
    // until Run() has finished. Write() binds strings that live in `pending`, which it clears only
    // after the commit.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// The alternative held by the variant picks the SQLite type, which the switch in OpenFile() later
// maps back to the same alternative. The text is not copied here either.
void BindValue(sqlite3_stmt* stmt, const Value& value) {
    if (auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(stmt, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (auto* whole = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(stmt, 2, *whole);
    } else {
        sqlite3_bind_double(stmt, 2, std::get<double>(value));
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    // Appends to the name itself, so "settings.db" becomes "settings.db.corrupt"; the `/` operator
    // would name an entry inside a folder instead.
    out += std::string(suffix);
    return out;
}

}  // namespace

// `values` is the full current view that reads answer from, `pending` only the difference to the
// file. The methods here take no lock: the public methods hold `mutex` around them, while the
// constructor runs Open() before other threads can know the object.
struct Settings::Impl {
    std::filesystem::path file;
    mutable std::mutex mutex;
    sqlite3* db = nullptr;  // null when the file could not be opened: the store then lives in memory
    std::map<std::string, Value, std::less<>> values;
    // Changes since the last save: a value to write, or none for a key to delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool clearAll = false;  // DeleteAll() since the last save; applied before `pending`

    bool Dirty() const { return clearAll || !pending.empty(); }

    // Leaves the store either with an open `db` or with a null one, which means memory only. A
    // failure to create the folder is not examined, because opening the file then fails and is
    // reported.
    void Open() {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        try {
            OpenFile();
        } catch (const SqliteError& e) {
            // SQLite usually hands out a connection even when opening fails, so it has to be
            // closed here. Close() also nulls `db`, which is what Write() tests, and lets go of
            // the file before it is renamed.
            Close();
            if (!IsDamagedFile(e.code())) {
                log::Error("settings: cannot open {} ({}); settings are kept in memory only", file.string(),
                           e.what());
                return;
            }
            log::Error("settings: {} is damaged ({}); it is kept as {} and the settings start empty",
                       file.string(), e.what(), WithSuffix(file, ".corrupt").string());
            SetAside();
            // One more attempt only: if the damaged file could not be moved, the same error comes
            // back and the store stays in memory.
            try {
                OpenFile();
            } catch (const SqliteError& again) {
                Close();
                log::Error("settings: cannot open {} ({}); settings are kept in memory only", file.string(),
                           again.what());
            }
        }
    }

    void OpenFile() {
        // On the second attempt this drops rows that were read before the damage was met.
        values.clear();
        // Success here does not prove that the file is a database: SQLite reads the header lazily,
        // so a foreign file shows up as SQLITE_NOTADB in one of the statements below.
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // The handle is null only when SQLite could not allocate it; the text then has to come
            // from the code alone.
            std::string what = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            throw SqliteError(rc, "open: " + what);
        }
        sqlite3_extended_result_codes(db, 1);
        // Another client process on the same folder may hold the write lock for a moment.
        sqlite3_busy_timeout(db, 5000);
        // WAL keeps the last committed save readable whatever happens to a later one; FULL syncs the log
        // at every commit, so a save that returned survives a power cut, not only a killed process.
        Exec(db, "PRAGMA journal_mode=WAL");
        Exec(db, "PRAGMA synchronous=FULL");
        Exec(db, kSchema);
        Statement select(db, "SELECT key, value FROM settings");
        int step;
        while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
            // The text is fetched before its byte count, since fetching may convert the value and
            // change the count. Passing the length keeps any zero bytes inside the text.
            auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            std::string key(keyText ? keyText : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
            switch (sqlite3_column_type(select.get(), 1)) {
                case SQLITE_INTEGER:
                    values.emplace(std::move(key), std::int64_t{sqlite3_column_int64(select.get(), 1)});
                    break;
                case SQLITE_FLOAT:
                    values.emplace(std::move(key), sqlite3_column_double(select.get(), 1));
                    break;
                case SQLITE_TEXT: {
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                    auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1));
                    values.emplace(std::move(key), std::string(text ? text : "", size));
                    break;
                }
                // Reached for NULL and BLOB values. The key has not been moved from on this path,
                // so it can still be logged. The row stays in the table although the view lacks
                // it.
                default:
                    log::Warn("settings: key {} has a value of no known type; it is ignored", key);
            }
        }
        // The loop ends on SQLITE_DONE or on an error; without this check a read that broke off
        // early would pass for a complete load.
        Check(db, step, "load");
    }

    void Close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    void SetAside() {
        std::error_code ec;
        auto aside = WithSuffix(file, ".corrupt");
        // An existing ".corrupt" file is replaced, so only the latest damaged store is kept.
        std::filesystem::rename(file, aside, ec);
        // SQLite finds the log and its index by the database's name. They move along, giving
        // "settings.db.corrupt-wal", so that the fresh database does not meet a log belonging to
        // the old one. Either may be absent, hence the ignored error.
        for (const char* part : {"-wal", "-shm"}) {
            std::filesystem::rename(WithSuffix(file, part), WithSuffix(aside, part), ec);
        }
    }

    // Needs the lock held. Either every change reaches the table and the change record is emptied,
    // or an exception leaves both the table and the record as they were.
    void Write() {
        if (!db)
            throw std::runtime_error("settings: " + file.string() + " is not open; nothing can be saved");
        // IMMEDIATE takes the write lock up front, so a busy file fails here and not half-way through.
        Exec(db, "BEGIN IMMEDIATE");
        try {
            // Must precede the loop: after DeleteAll() and SetInt("a", 1) the table is emptied
            // first and then receives "a"; the other way round the new row would be lost.
            if (clearAll) Exec(db, "DELETE FROM settings");
            Statement upsert(db, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
            Statement erase(db, "DELETE FROM settings WHERE key = ?1");
            for (const auto& [key, value] : pending) {
                if (value) {
                    BindKey(upsert.get(), key);
                    BindValue(upsert.get(), *value);
                    upsert.Run("save");
                } else {
                    BindKey(erase.get(), key);
                    erase.Run("save");
                }
            }
            Exec(db, "COMMIT");
        } catch (...) {
            // Calls SQLite directly because Exec() could throw and hide the original error. A
            // failing rollback is ignored; SQLite may already have ended the transaction by
            // itself.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // Only reached after a successful COMMIT, so a failed save can be repeated with the same
        // changes.
        pending.clear();
        clearAll = false;
    }

    template <typename T>
    const T* Find(std::string_view key) const {
        // A missing key and a value of another type both give null, with no conversion: after
        // SetInt("n", 3), GetFloat("n") answers its fallback. The pointer is valid only under the
        // lock, so the getters copy the value before releasing it.
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }

    void Set(std::string_view key, Value value) {
        std::string name(key);
        // Both maps must change together. Repeated sets of one key collapse into the last value,
        // and a set replaces a delete still waiting for that key.
        values.insert_or_assign(name, value);
        pending.insert_or_assign(std::move(name), std::move(value));
    }
};

Settings::Settings(std::filesystem::path file) : impl_(std::make_unique<Impl>()) {
    impl_->file = std::move(file);
    impl_->Open();
}

Settings::~Settings() {
    try {
        std::lock_guard lock(impl_->mutex);
        // In a memory-only store Write() throws, so leftover changes end in the log line below.
        // Exceptions must not leave a destructor.
        if (impl_->Dirty()) impl_->Write();
    } catch (const std::exception& e) {
        log::Error("settings: unsaved changes to {} are lost: {}", impl_->file.string(), e.what());
    }
    impl_->Close();
}

namespace {

std::mutex& InstanceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<Settings>& InstanceSlot() {
    static std::unique_ptr<Settings> instance;
    return instance;
}

}  // namespace

Settings& Settings::Instance() {
    // Held while the file is opened, so threads racing for the first use share one store. The
    // folder is read only at this moment; a later SetDataFolder() has no effect until
    // ResetInstance().
    std::lock_guard lock(InstanceMutex());
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<Settings>(DataFolder() / "settings.db");
    return *slot;
}

void Settings::ResetInstance() {
    // Declared outside the inner block so that the old store's destructor, with its save, runs
    // after the lock is released.
    std::unique_ptr<Settings> old;
    {
        std::lock_guard lock(InstanceMutex());
        old = std::move(InstanceSlot());
    }
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(impl_->mutex);
    auto* value = impl_->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t fallback) const {
    std::lock_guard lock(impl_->mutex);
    auto* value = impl_->Find<std::int64_t>(key);
    return value ? *value : fallback;
}

double Settings::GetFloat(std::string_view key, double fallback) const {
    std::lock_guard lock(impl_->mutex);
    auto* value = impl_->Find<double>(key);
    return value ? *value : fallback;
}

void Settings::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Set(key, std::string(value));
}

void Settings::SetInt(std::string_view key, std::int64_t value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Set(key, value);
}

void Settings::SetFloat(std::string_view key, double value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Set(key, value);
}

bool Settings::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->values.find(key) != impl_->values.end();
}

void Settings::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    // A key absent from the view leaves nothing to record. One set but never saved does get a
    // delete recorded, which replaces the waiting write and matches no row if the file never had
    // the key.
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->pending.insert_or_assign(std::string(key), std::nullopt);
}

void Settings::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    // Earlier waiting changes are dropped because the wipe overrides them. The flag is set even
    // when the view is already empty, so the next save also removes rows that loading ignored.
    impl_->values.clear();
    impl_->pending.clear();
    impl_->clearAll = true;
}

void Settings::Save() {
    std::lock_guard lock(impl_->mutex);
    // With nothing changed this returns before Write(), so even a memory-only store does not throw
    // here.
    if (!impl_->Dirty()) return;
    impl_->Write();
}

const std::filesystem::path& Settings::File() const {
    // Needs no lock, as the path is set once in the constructor and not changed afterwards.
    return impl_->file;
}

namespace {

std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& ChosenFolder() {
    // Handed out by reference, so callers must hold FolderMutex() while they use it.
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path HomeFolder() {
    // An empty variable counts as unset; otherwise the data folder would become relative to the
    // working directory.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

bool Settings::TrySave() noexcept {
    try {
        Save();
        return true;
    } catch (const std::exception& e) {
        log::Error("local settings not saved: {}", e.what());
        return false;
    }
}

std::filesystem::path DataFolder() {
    {
        std::lock_guard lock(FolderMutex());
        // The returned copy is made while the lock is held.
        if (!ChosenFolder().empty()) return ChosenFolder();
    }
    if (const char* dir = std::getenv("BLUEGRAY_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bluegray";
    return HomeFolder() / ".local" / "share" / "bluegray";
}

void SetDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(FolderMutex());
    ChosenFolder() = std::move(folder);
}

}  // namespace bluegray
