/*
 * Scans the kernel's status lines once, offering each to every wanted key; a file that cannot be
 * opened or a number that cannot be parsed leaves the fields at zero.
 */
#include "platform/memory/resident_memory.hpp"

#include <exception>
#include <fstream>
#include <string>

namespace bluegray {

ResidentMemory ResidentMemory::Now() {
    ResidentMemory memory;
    std::ifstream in("/proc/self/status");
    std::string line;
    // Lines of "Key:   N kB".
    const auto value = [&line](const char* key, double& into) {
        const std::string prefix = std::string(key) + ":";
        if (line.rfind(prefix, 0) != 0) return;
        try {
            // stod skips the leading blanks and stops before "kB"; adding instead of assigning
            // lets RssFile and RssShmem sum into one field.
            into += std::stod(line.substr(prefix.size())) * 1024.0;
        } catch (const std::exception&) {
        }
    };
    while (std::getline(in, line)) {
        value("VmHWM", memory.peak);
        value("VmRSS", memory.resident);
        value("RssAnon", memory.anonymous);
        value("RssFile", memory.files);
        value("RssShmem", memory.files);
    }
    return memory;
}

}  // namespace bluegray
