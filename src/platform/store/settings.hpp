// The key-value store of local settings, kept in an SQLite file in the data folder.
// Values are typed on write (text, whole number, decimal number); a read of another type, or of a
// missing key, answers the given default. Set and delete change the in-memory view at once; Save()
// commits every change since the last save in one transaction, so a crash keeps either all of a save
// or none of it. Any thread may call; calls are serialised by one lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace bluegray {

class Settings {
public:
    // Opens (or creates) the store in `file`; its folder is created when missing.
    explicit Settings(std::filesystem::path file);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The process-wide store: "settings.db" in DataFolder(), opened on first use.
    static Settings& Instance();
    // Closes the process-wide store so the next Instance() reopens it (tests, data-folder change).
    static void ResetInstance();

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    double GetFloat(std::string_view key, double fallback = 0.0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, double value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits all changes since the last save. Throws std::runtime_error when the file cannot be written.
    void Save();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The persistent data folder: the value of SetDataFolder, else $BLUEGRAY_DATA_DIR, else
// $XDG_DATA_HOME/bluegray, else ~/.local/share/bluegray.
std::filesystem::path DataFolder();
void SetDataFolder(std::filesystem::path folder);

}  // namespace bluegray
