// App links and the install referrer: a link (the launch link or one opened while the game runs)
// opens the events window on one event type, the store on one tab, or one of the few screens a
// link may show; a link whose keyword names the trail mode marks the launch; every handled link is
// reported as the metric "deepLink", and links of the attribution service's short-link host go on
// to the game server. The install referrer, read once at start, marks a trail-mode install when it
// carries the trail campaign. Owned by the services' module. Main thread only.
//
// Points of attention:
// - Routing waits until the main game has loaded; nothing is routed while the tutorial runs.
// - A "window" link shows only a screen of LinkScreens(); anything else is logged and ignored, as
//   a link comes from outside the game.
// - The referrer's campaign is compared with the remote "CampaignId" only when that is set.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"
#include "platform/standins/app_links.hpp"
#include "services/services_routines.hpp"

namespace bluegray::services {

// A link's keyword (the third "/"-part, cut at its first "?") and argument (between the first and
// the second "?").
struct AppLink {
    std::string keyword;
    std::string argument;
    static AppLink Split(std::string_view url);
};

class DeepLinkManager {
  public:
    struct Hooks {
        // GameManager::LogMetric and the start scene's metric path.
        std::function<void(const std::string&, const JsonObject&)> gameMetric;
        std::function<void(const std::string&, const JsonObject&)> startMetric;
        // The link request ("city.ecoHandler.link" with the body field named by the second text).
        std::function<void(const std::string& url, const std::string& param)> sendLink;
        // Whether the main game has loaded and the tutorial runs.
        std::function<bool()> gameReady;
        std::function<bool()> tutorialActive;
        std::function<std::uint64_t()> userId;
        // Opening the targets.
        std::function<void(std::int32_t eventListingType)> openEvents;
        // The event calendar ("event?Calendar").
        std::function<void()> openCalendar;
        std::function<void(const std::string& storeTab)> openStore;
        std::function<void(const std::string& screen)> showScreen;
        // The remote "CampaignId" (empty: unset); the remote configuration's when left empty.
        std::function<std::string()> campaignId;
    };

    static constexpr double VerdictWaitSeconds = 10.0;

    explicit DeepLinkManager(Hooks hooks);
    ~DeepLinkManager();
    DeepLinkManager(const DeepLinkManager&) = delete;
    DeepLinkManager& operator=(const DeepLinkManager&) = delete;

    // Subscribes to the link activation and handles the launch link.
    void Awake();
    void OnDeepLinkActivated(const std::string& url);
    Task<bool> WaitForDeepLink();
    const std::string& DeepLinkURL() const { return DeepLinkURL_; }

    // The install referrer, asked once by the start scene.
    void CheckReferrerInformation();
    void OnReferrerInformationCollected(const InstallReferrer::Information& data);
    // A referrer that answered while the campaign's flag was still unknown is compared with it
    // now that it may be known (the start scene asks before it decides on the trail).
    void MatchHeldReferrer();
    // What the referrer is, for the log: "none", "the trail's campaign", "organic" or "another
    // source (N arguments)"; never its text.
    static std::string ReferrerKind(const InstallReferrer::Information& data, const std::string& campaign);
    static bool IsVeldtrekEnabled;

    // The short-link host of the attribution service (a setting of the build; empty: none).
    static constexpr const char* ShortLinkHostSetting = "attributionShortLinkHost";
    // The screens a "window" link may show.
    static const std::vector<std::string>& LinkScreens();
    // An event listing type's value by its exact name; none for anything else.
    static std::optional<std::int32_t> EventListingTypeNamed(std::string_view name);
    static bool IsStoreTabName(std::string_view name);

  private:
    Routine IOnDeepLinkActivated(std::string url);
    void Route(const AppLink& link);
    void SetVerdict(bool verdict);
    void MatchCampaign(const std::vector<std::pair<std::string, std::string>>& arguments,
                       const std::string& campaign);

    Hooks hooks_;
    std::optional<std::vector<std::pair<std::string, std::string>>> heldReferrer_;
    std::string DeepLinkURL_;
    std::optional<bool> verdict_;
    std::vector<TaskCompletion<bool>> waiters_;
    std::uint64_t subscription_ = 0;
    Routines routines_;
};

}  // namespace bluegray::services
