/*
 * Stores the game configuration on disk as two files, the configuration text and its version,
 * which are useful only as a pair. Read returns both or nothing, and removes what is left when one
 * is absent or damaged, so the caller then asks for the full configuration. Writes go to a
 * temporary file that is renamed into place, so a failed write leaves the old file as it was.
 */
#include "core/net/config_cache.hpp"

#include "platform/json/json_decoder.hpp"
#include "platform/log/log.hpp"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <system_error>

namespace bluegray {

namespace {

// Returns nothing for a file that is absent, can't be opened or fails while being read. An empty
// file is different: it gives an empty text.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return std::nullopt;
    // Read into a text of the file's size at once, not one that grows as it is read.
    std::string text;
    // Only a saving: if the size can't be read, the text simply grows in the loop below.
    if (const auto size = std::filesystem::file_size(file, ec); !ec)
        text.reserve(static_cast<std::size_t>(size));
    // Reads up to 65536 bytes at a time, so a 150000-byte file takes blocks of 65536, 65536 and
    // 18928.
    char chunk[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, read);
    // fread returns 0 both at the end and on an error, so the stream is asked which it was before
    // it is closed.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) return std::nullopt;
    return text;
}

void ReportUnreadable(const std::filesystem::path& file, const boost::system::error_code& ec) {
    log::Warn("configuration cache {} is unreadable ({}); discarding it", file.filename().string(),
              ec.message());
}

std::optional<JsonNode> ParseFile(const std::filesystem::path& file, bool& present) {
    auto text = ReadText(file);
    // Lets the caller tell two empty results apart: present false means no text could be read,
    // present true means the text was read but didn't parse.
    present = text.has_value();
    if (!text) return std::nullopt;
    boost::system::error_code ec;
    JsonDecoder decoder;
    JsonNode node = decoder.Decode(*text, ec);
    // Frees the raw text as soon as it is decoded.
    text.reset();
    if (ec) {
        ReportUnreadable(file, ec);
        return std::nullopt;
    }
    return std::optional<JsonNode>(std::move(node));
}

// The configuration file as a document: checked, kept as text.
std::optional<ConfigDocument> ReadDocument(const std::filesystem::path& file, bool& present) {
    auto text = ReadText(file);
    present = text.has_value();
    if (!text) return std::nullopt;
    boost::system::error_code ec;
    // The text is moved in, not copied, so a large configuration isn't held twice.
    ConfigDocument document = ConfigDocument::FromText(std::move(*text), ec);
    if (ec) {
        ReportUnreadable(file, ec);
        return std::nullopt;
    }
    return document;
}

}  // namespace

namespace {

// Writes through `write` to a temporary file beside `file`, flushed to disk, and renames it over
// `file`. Throws std::runtime_error; the old file then stays as it was.
void WriteAtomically(const std::filesystem::path& file, const std::function<bool(std::FILE*)>& write) {
    const std::filesystem::path temp = file.string() + ".tmp";
    std::error_code ec;
    // The error is not checked here; without the folder, the fopen below fails and throws.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr)
        throw std::runtime_error("cannot write " + temp.string() + ": " + std::strerror(errno));
    // The order matters: fflush hands the buffered bytes to the system, and fsync forces them to
    // disk before the rename can expose the new file.
    const bool written = write(out) && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    // Saved at once, because fclose and remove may change errno.
    const int error = errno;
    // fclose comes first in the condition so that the file is closed even when writing failed.
    if (std::fclose(out) != 0 || !written) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot write " + temp.string() + ": " + std::strerror(error));
    }
    // The temporary file is in the same folder, so the rename stays within one file system and
    // replaces the old file in one step.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot replace " + file.string() + ": " + ec.message());
    }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    WriteAtomically(file, [&text](std::FILE* out) {
        // A short write counts as failure; an empty text passes, as 0 equals 0.
        return std::fwrite(text.data(), 1, text.size(), out) == text.size();
    });
}

ConfigCache::ConfigCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<ConfigCache::Contents> ConfigCache::Read() const {
    bool md5Present = false;
    bool configPresent = false;
    const auto md5 = ParseFile(Md5Path(), md5Present);
    auto config = ReadDocument(ConfigPath(), configPresent);
    // Points into md5, so md5 must live until the version is copied into Contents.
    const JsonNode* version =
        md5 && md5->is_object() ? md5->as_object().if_contains("configMd5Json") : nullptr;
    if (version != nullptr && config && config->IsObject()) return Contents{*version, std::move(*config)};
    // With neither file present, as on a first start, nothing is logged. A good version file
    // without its configuration does get here, and both are deleted.
    if (md5Present || configPresent) {
        log::Warn("configuration cache incomplete or unreadable; asking for the full configuration");
        Delete();
    }
    return std::nullopt;
}

std::optional<ConfigDocument> ConfigCache::ReadConfig() const {
    bool present = false;
    auto config = ReadDocument(ConfigPath(), present);
    if (config && config->IsObject()) return config;
    // Delete removes the version file too, so no version outlives the configuration it describes.
    if (present) Delete();
    return std::nullopt;
}

void ConfigCache::WriteConfig(const ConfigDocument& config) const {
    WriteFileAtomically(ConfigPath(), config.Text());
}

void ConfigCache::WriteMd5(const JsonNode& configMd5Json) const {
    // Wraps the value under the key that Read looks up; {"a":"x"} is stored as
    // {"configMd5Json":{"a":"x"}}.
    WriteFileAtomically(Md5Path(), "{\"configMd5Json\":" + boost::json::serialize(configMd5Json) + "}");
}

void ConfigCache::Delete() const {
    // Errors are ignored, and removing a file that doesn't exist is not an error, so this can be
    // called in any state of the cache.
    std::error_code ec;
    std::filesystem::remove(ConfigPath(), ec);
    std::filesystem::remove(Md5Path(), ec);
}

}  // namespace bluegray
