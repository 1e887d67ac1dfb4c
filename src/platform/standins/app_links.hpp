// Stand-in for the platform's app-link activation and its install-referrer service.
//
// AppLinks: the link the app was launched with (none on this device unless set) and the links
// opened while it runs, handed to each subscriber. The terminal's "link URL" command and tests
// activate links. Links are logged by scheme and keyword only, as their arguments may carry ids.
//
// InstallReferrer: the install referrer read once at start. Without a scripted answer it reads the
// referrer the environment's BLUEGRAY_INSTALL_REFERRER names (a query such as
// "utm_source=local&utm_campaign=X", which the local run sets); without that it answers as a device
// without the service: an error text and no referrer.
//
// A deployment puts the platform's link activation and install-referrer client behind these.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bluegray {

class AppLinks {
  public:
    using Handler = std::function<void(const std::string& url)>;

    static AppLinks& Instance();

    // The launch link; empty when the app was not started from one.
    const std::string& AbsoluteURL() const { return launchUrl_; }
    void SetLaunchUrl(std::string url) { launchUrl_ = std::move(url); }
    std::uint64_t Subscribe(Handler handler);
    void Unsubscribe(std::uint64_t id);
    std::size_t Subscribers() const { return handlers_.size(); }
    // A link opened while the app runs.
    void Activate(const std::string& url);
    void Reset();

  private:
    std::string launchUrl_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Handler> handlers_;
};

class InstallReferrer {
  public:
    struct Information {
        std::string referrer;
        std::vector<std::pair<std::string, std::string>> arguments;  // the referrer's query, decoded
        std::int64_t installTime = 0;
        std::int64_t clickTime = 0;
        std::string error;
        bool isException = false;
        // "referrer=...; arguments={k=v,...}; installTime=...; clickTime=..."
        std::string ToString() const;
    };
    using Handler = std::function<void(const Information&)>;

    static InstallReferrer& Instance();

    void SetCaching(bool on) { caching_ = on; }
    bool Caching() const { return caching_; }
    void Subscribe(Handler handler) { handler_ = std::move(handler); }
    // Asks for the referrer; the subscriber hears the answer at once.
    void Request();
    // The information of a referrer query: the text itself and its "&"-separated key=value
    // arguments, form-decoded; none for an empty text.
    static std::optional<Information> FromQuery(std::string_view query);
    std::size_t Requests() const { return requests_; }

    // Tests: the referrer the service reads from now on (nullopt: no service).
    void SetAnswer(std::optional<Information> answer) { answer_ = std::move(answer); }
    void Reset();

  private:
    bool caching_ = false;
    std::size_t requests_ = 0;
    Handler handler_;
    std::optional<Information> answer_;
};

}  // namespace bluegray
