// The key-value store of local settings, kept in an SQLite file in the data folder.
// Values are typed on write (text, whole number, decimal number); a read of another type, or of a
// missing key, answers the given default. Set and delete change the in-memory view at once; Save()
// commits every change since the last save in one transaction, so a crash keeps either all of a save
// or none of it. Any thread may call; calls are serialised by one lock.
//
// Points of attention:
// - The file is written in write-ahead-log mode with full syncs: a save that returned has reached
//   the disk, and a process killed in the middle of a save finds the previous save on reopening.
// - A file that is not a readable store is kept aside as "<file>.corrupt" and the store starts
//   empty; a file that cannot be opened at all leaves the store working in memory, and Save() throws.
// - Destroying the store saves what is still unsaved (errors are logged), as the engine's store does
//   when the application quits.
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
    // References taken from Instance() before the reset must not be used after it.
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

    // Commits all changes since the last save. Throws std::runtime_error when the file cannot be written;
    // the changes then stay pending for the next save.
    void Save();
    // Save() for callers that carry on when the disk refuses: the failure is logged and the changes
    // stay pending for the next save. False when the save failed.
    bool TrySave() noexcept;

    // The file this store writes.
    const std::filesystem::path& File() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The persistent data folder: the value of SetDataFolder, else $BLUEGRAY_DATA_DIR, else
// $XDG_DATA_HOME/bluegray, else ~/.local/share/bluegray. Any thread may call.
std::filesystem::path DataFolder();
// An empty path clears the folder set here, so the environment decides again.
void SetDataFolder(std::filesystem::path folder);

}  // namespace bluegray
