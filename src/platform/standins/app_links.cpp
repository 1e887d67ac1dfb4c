#include "platform/standins/app_links.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

AppLinks& AppLinks::Instance() {
    static AppLinks instance;
    return instance;
}

std::uint64_t AppLinks::Subscribe(Handler handler) {
    const std::uint64_t id = nextId_++;
    handlers_.emplace(id, std::move(handler));
    return id;
}

void AppLinks::Unsubscribe(std::uint64_t id) {
    handlers_.erase(id);
}

void AppLinks::Activate(const std::string& url) {
    const auto scheme = url.find("://");
    log::Info("[links] a link was opened ({})",
              scheme == std::string::npos ? "no scheme" : url.substr(0, scheme));
    const auto handlers = handlers_;  // a handler may unsubscribe
    for (const auto& [id, handler] : handlers)
        if (handler) handler(url);
}

void AppLinks::Reset() {
    launchUrl_.clear();
    handlers_.clear();
}

std::string InstallReferrer::Information::ToString() const {
    std::string text = "referrer=" + referrer + "; arguments={";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text += (i ? "," : "") + arguments[i].first + "=" + arguments[i].second;
    text += "}; installTime=" + std::to_string(installTime) + "; clickTime=" + std::to_string(clickTime);
    return text;
}

InstallReferrer& InstallReferrer::Instance() {
    static InstallReferrer instance;
    return instance;
}

void InstallReferrer::Request() {
    ++requests_;
    Information information;
    if (answer_) {
        information = *answer_;
    } else {
        information.error = "the install-referrer service is not available on this device";
    }
    if (handler_) handler_(information);
}

void InstallReferrer::Reset() {
    *this = InstallReferrer();
}

}  // namespace bluegray
