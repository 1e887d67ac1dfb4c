/*
 * Answers with the fixed model and system texts when they are set and otherwise builds them from
 * uname on each call, while the installation's identifier is worked out once and then reused.
 */
#include "platform/standins/device_info.hpp"

#include "platform/crypto/digest.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include <sys/utsname.h>

namespace bluegray {

DeviceInfo& DeviceInfo::Instance() {
    static DeviceInfo instance;
    return instance;
}

std::string DeviceInfo::DeviceModel() const {
    // An empty text counts as not set, so setting "" brings the host's value back.
    if (!model_.empty()) return model_;
    utsname name{};
    if (uname(&name) != 0) return "headless";
    return std::string(name.sysname) + " " + name.machine + " (headless)";
}

std::string DeviceInfo::OperatingSystem() const {
    if (!os_.empty()) return os_;
    utsname name{};
    if (uname(&name) != 0) return "unknown";
    return std::string(name.sysname) + " " + name.release + " " + name.version;
}

std::string DeviceInfo::DeviceUniqueIdentifier() const {
    // The initialiser runs on the first call only; later changes to the file are not seen until
    // the process restarts.
    static const std::string id = [] {
        std::ifstream in("/etc/machine-id");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        // The trailing newline is trimmed above so that it does not alter the digest. A file that
        // is absent or empty leads to the digest of a fixed text, which is the same on each such
        // host.
        std::string digest = crypto::Md5Hex(text.empty() ? std::string("bluegray-headless") : text);
        std::transform(digest.begin(), digest.end(), digest.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        return digest;
    }();
    return id;
}

}  // namespace bluegray
