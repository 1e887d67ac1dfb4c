// The local cache of the game configuration: "config.json" (the last configuration as JSON text) and
// "configMd5Json.json" ({"configMd5Json":<the version value of the last gate reply>}), both in the
// persistent data folder.
//
// Points of attention:
// - Each file is written to a temporary file in the same folder, flushed to disk and renamed over the
//   old one, so a crash leaves either the old or the new file, never a torn one.
// - The configuration is written before its version: a crash between the two leaves an old version
//   with a newer configuration, which only makes the server send the configuration again.
// - The configuration is written as its text and read into a text of the file's size, which is
//   checked as JSON and kept as the document (model/config/config_document.hpp): never decoded
//   whole.
// - Read() checks both files together. A version without a readable configuration object (or the
//   reverse, or either unreadable) deletes both, so the server is asked for the full configuration.
// Main thread (or any one thread at a time).
#pragma once

#include "model/config/config_document.hpp"
#include "platform/json/json.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bluegray {

class ConfigCache {
  public:
    static constexpr const char* ConfigFile = "config.json";
    static constexpr const char* Md5File = "configMd5Json.json";

    explicit ConfigCache(std::filesystem::path folder);

    struct Contents {
        JsonNode configMd5Json;  // the version value as the gate sent it
        ConfigDocument config;   // an object
    };
    // Both files when both are readable; nothing otherwise (an unusable pair is deleted).
    std::optional<Contents> Read() const;
    // Only config.json, as the configuration of a reply without one; nothing when it is missing or
    // unreadable (an unreadable one is deleted).
    std::optional<ConfigDocument> ReadConfig() const;
    // Throws std::runtime_error when a file cannot be written; the old files then stay as they were.
    void WriteConfig(const ConfigDocument& config) const;
    void WriteMd5(const JsonNode& configMd5Json) const;
    void Delete() const;

    std::filesystem::path ConfigPath() const { return folder_ / ConfigFile; }
    std::filesystem::path Md5Path() const { return folder_ / Md5File; }

  private:
    std::filesystem::path folder_;
};

// Writes `text` to `file` through a temporary file and a rename. Throws std::runtime_error.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace bluegray
