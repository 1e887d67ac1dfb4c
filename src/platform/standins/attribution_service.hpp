// Stand-in for the attribution service: its set-up (developer key, app id, the receiver of its
// callbacks), the customer user id it waits for, its start, the conversion-data request, the
// in-app events it is sent, the currency code and the uninstall-tracking token, and its deep-link
// callback. It answers as the service does for an install it does not know: the conversion data of
// an organic install (no attribution) arrive at once, and there is no device id; the local run may
// name the install (BLUEGRAY_INSTALL_REFERRER: empty for an organic one, a referrer query with
// "utm_campaign" for one through a campaign), whose conversion data then say so. Tests hand
// callbacks to the receiver themselves. Every call is kept in memory for tests; the log names calls
// only, never the developer key or a token. Main thread only.
//
// A deployment puts the real attribution client behind this interface; the developer key comes
// from the build's product settings, never from source.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class AttributionService {
  public:
    // The attribution callbacks (any thread in a real client; here the caller's).
    class Receiver {
      public:
        virtual ~Receiver() = default;
        virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
        virtual void onConversionDataFail(const std::string& error) = 0;
        virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
        virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    };
    // The deep-link callback's arguments.
    struct DeepLinkResult {
        enum class Status { Missing, NotFound, Error, Found };
        Status status = Status::Missing;
        bool deferred = false;
        std::string url;
        std::map<std::string, std::string> parameters;
    };
    using DeepLinkHandler = std::function<void(const DeepLinkResult&)>;
    // One call as it was made (values of events only; keys and tokens are left out).
    struct Call {
        std::string what;  // "init", "start", "customerUserId", "conversionData", "event", ...
        std::string name;  // the event name, the currency or the user id
        std::map<std::string, std::string> values;
    };

    static AttributionService& Instance();

    void SetDebugLog(bool on);
    void Init(std::string_view developerKey, std::string_view appId, Receiver* receiver);
    void WaitForCustomerUserId(bool wait);
    void SetCustomerUserId(std::string_view userId);
    void Start();
    void GetConversionData();
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values);
    void SetCurrencyCode(std::string_view code);
    void UpdateUninstallToken(std::string_view token);
    void SubscribeDeepLink(DeepLinkHandler handler);
    // The service's device id; empty without the service.
    std::string DeviceId() const { return {}; }

    bool Initialised() const { return initialised_; }
    bool HasDeveloperKey() const { return hasKey_; }
    Receiver* CurrentReceiver() const { return receiver_; }
    std::size_t DeepLinkSubscribers() const { return deepLink_.size(); }
    // Tests: the service reports a deep link to its subscribers.
    void DeliverDeepLink(const DeepLinkResult& result);
    std::vector<Call> Calls() const { return calls_; }
    // The events sent, by name, in order.
    std::vector<Call> Events(std::string_view name = {}) const;
    void Reset();

  private:
    void Record(std::string what, std::string name = {}, std::map<std::string, std::string> values = {});

    bool initialised_ = false;
    bool hasKey_ = false;
    Receiver* receiver_ = nullptr;
    std::vector<DeepLinkHandler> deepLink_;
    std::vector<Call> calls_;
};

}  // namespace bluegray
