/*
 * Records opened links in full under a lock, and logs a shortened form of web and mail links.
 */
#include "platform/standins/url_opener.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

UrlOpener& UrlOpener::Instance() {
    static UrlOpener instance;
    return instance;
}

void UrlOpener::Open(std::string_view url) {
    {
        std::lock_guard lock(mutex_);
        opened_.emplace_back(url);
    }
    // Mail links keep their scheme alone. For others the search starts at scheme + 3, past the
    // slashes of "://", which would otherwise end the cut at once; with no later delimiter the
    // text stays whole.
    std::string_view where = url;
    if (where.starts_with("mailto:")) {
        where = "mailto:";
    } else if (auto scheme = where.find("://"); scheme != std::string_view::npos) {
        where = where.substr(0, where.find_first_of("/?#", scheme + 3));
    }
    log::Info("open link: {}", where);
}

std::vector<std::string> UrlOpener::Opened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

void UrlOpener::Clear() {
    std::lock_guard lock(mutex_);
    opened_.clear();
}

}  // namespace bluegray
