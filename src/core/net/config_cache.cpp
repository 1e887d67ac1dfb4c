#include "core/net/config_cache.hpp"

#include "platform/log/log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace bluegray {

namespace {

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<JsonNode> ParseFile(const std::filesystem::path& file, bool& present) {
    const auto text = ReadText(file);
    present = text.has_value();
    if (!text) return std::nullopt;
    boost::system::error_code ec;
    JsonNode node = boost::json::parse(*text, ec);
    if (ec) {
        log::Warn("configuration cache {} is unreadable ({}); discarding it", file.filename().string(), ec.message());
        return std::nullopt;
    }
    return node;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temp = file.string() + ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) throw std::runtime_error("cannot write " + temp.string() + ": " + std::strerror(errno));
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                         ::fsync(::fileno(out)) == 0;
    const int error = errno;
    if (std::fclose(out) != 0 || !written) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot write " + temp.string() + ": " + std::strerror(error));
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot replace " + file.string() + ": " + ec.message());
    }
}

ConfigCache::ConfigCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<ConfigCache::Contents> ConfigCache::Read() const {
    bool md5Present = false;
    bool configPresent = false;
    const auto md5 = ParseFile(Md5Path(), md5Present);
    const auto config = ParseFile(ConfigPath(), configPresent);
    const JsonNode* version = md5 && md5->is_object() ? md5->as_object().if_contains("configMd5Json") : nullptr;
    if (version != nullptr && config && config->is_object()) return Contents{*version, config->as_object()};
    if (md5Present || configPresent) {
        log::Warn("configuration cache incomplete or unreadable; asking for the full configuration");
        Delete();
    }
    return std::nullopt;
}

std::optional<JsonObject> ConfigCache::ReadConfig() const {
    bool present = false;
    const auto config = ParseFile(ConfigPath(), present);
    if (config && config->is_object()) return config->as_object();
    if (present) Delete();
    return std::nullopt;
}

void ConfigCache::WriteConfig(const JsonNode& config) const {
    WriteFileAtomically(ConfigPath(), boost::json::serialize(config));
}

void ConfigCache::WriteMd5(const JsonNode& configMd5Json) const {
    WriteFileAtomically(Md5Path(), "{\"configMd5Json\":" + boost::json::serialize(configMd5Json) + "}");
}

void ConfigCache::Delete() const {
    std::error_code ec;
    std::filesystem::remove(ConfigPath(), ec);
    std::filesystem::remove(Md5Path(), ec);
}

}  // namespace bluegray
