/*
 * Splits an incoming link into a keyword and an argument, routes it to an event, store tab or
 * screen, and reports it as a metric. Each link runs as its own routine, which first settles a
 * one-time verdict for anyone in `WaitForDeepLink` and then waits until the game is ready. The
 * install referrer is a second, independent path: its arguments are compared with the campaign
 * identifier, or held until that identifier is known. Outside effects mostly go through optional
 * hooks, which are tested before use.
 */
#include "services/links/deep_link_manager.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "events/ports/events_windows.hpp"
#include "mail/ports/mail_windows.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/store/settings.hpp"
#include "services/trail_campaign.hpp"
#include "store/ports/store_windows.hpp"

namespace bluegray::services {

bool DeepLinkManager::IsVeldtrekEnabled = false;

namespace {

// The event listing types in their fixed order (value = index).
constexpr std::array<std::string_view, 40> kEventListingTypes{
    "Gather",        "Monsters",      "Train",           "Kill",
    "Build",         "Research",      "Forts",           "SuperWonder",
    "Misc",          "SpecialFort",   "MultiPeaceful",   "MonstersAndForts",
    "BuildResearch", "Challenge",     "SuperShop",       "GenericShop",
    "StPatrickShop", "MultiAction",   "Grind",           "BattlePass",
    "MightyGeneral", "Permanent",     "Login",           "Immigrate",
    "PiggyBank",     "BlackMarket",   "VipShop",         "MiniWonders",
    "ChristmasShop", "EasterShop",    "MonsterProgress", "AvA",
    "WelcomeBack",   "Tasks",         "FathersDayShop",  "WheelOfFortune",
    "CrossPromo",    "HalloweenShop", "ChineseShop",     "BingoWithTasks",
};

constexpr std::array<std::string_view, 13> kStoreTabs{
    "Featured",           "Promos",         "ChainPromo",    "Event",
    "ConversionPath",     "DailyDeals",     "Subscriptions", "PermanentEvents",
    "ResourcesGoldPacks", "MidweekMadness", "VIP",           "BeginnerPacks",
    "WelcomeBackPacks",
};

}  // namespace

// For "a/b/store?VIP" the scan stops after the second slash, so the part is "store?VIP", the
// keyword "store" and the argument "VIP". Fewer than two slashes leave the keyword empty. The
// argument is looked for in the whole text, independently of the slashes, and ends at a second
// question mark: "?x?y" gives "x".
AppLink AppLink::Split(std::string_view url) {
    AppLink link;
    // The third "/"-part: after the second "/", up to the next "/".
    std::size_t start = 0;
    for (int slash = 0; slash < 2; ++slash) {
        const std::size_t found = url.find('/', start);
        if (found == std::string_view::npos) {
            start = std::string_view::npos;
            break;
        }
        start = found + 1;
    }
    if (start != std::string_view::npos) {
        std::string_view part = url.substr(start);
        part = part.substr(0, part.find('/'));
        link.keyword = std::string(part.substr(0, part.find('?')));
    }
    if (const std::size_t first = url.find('?'); first != std::string_view::npos) {
        const std::string_view rest = url.substr(first + 1);
        link.argument = std::string(rest.substr(0, rest.find('?')));
    }
    return link;
}

// The complete list of screens a "window" link can open; `Route` compares names exactly.
const std::vector<std::string>& DeepLinkManager::LinkScreens() {
    static const std::vector<std::string> screens{events_screens::Events, store_screens::Store,
                                                  mail_screens::Mail};
    return screens;
}

// The match is exact and case-sensitive. "Train" gives 2 and "Gather" gives 0, so callers must
// test whether a value is present rather than whether it is non-zero.
std::optional<std::int32_t> DeepLinkManager::EventListingTypeNamed(std::string_view name) {
    const auto found = std::find(kEventListingTypes.begin(), kEventListingTypes.end(), name);
    if (found == kEventListingTypes.end()) return std::nullopt;
    return static_cast<std::int32_t>(std::distance(kEventListingTypes.begin(), found));
}

bool DeepLinkManager::IsStoreTabName(std::string_view name) {
    return std::find(kStoreTabs.begin(), kStoreTabs.end(), name) != kStoreTabs.end();
}

DeepLinkManager::DeepLinkManager(Hooks hooks) : hooks_(std::move(hooks)) {}

// Routines stop first, so none resumes while the object is being torn down. A zero `subscription_`
// means `Awake` never subscribed. Callers still waiting get false instead of being left without an
// answer.
DeepLinkManager::~DeepLinkManager() {
    routines_.StopAll();
    if (subscription_ != 0) AppLinks::Instance().Unsubscribe(subscription_);
    for (TaskCompletion<bool>& waiter : waiters_) waiter.TrySetResult(false);
}

// Subscribes for links that arrive while the game runs, then handles the one that launched it, if
// there is one. Without a launch link the verdict is false at once, and a later link is still
// routed but cannot change it.
void DeepLinkManager::Awake() {
    subscription_ =
        AppLinks::Instance().Subscribe([this](const std::string& url) { OnDeepLinkActivated(url); });
    const std::string launch = AppLinks::Instance().AbsoluteURL();
    if (!launch.empty()) {
        DeepLinkURL_ = launch;
        OnDeepLinkActivated(launch);
        CrashReporter::Instance().Log("DeepLink URL: " + AppLink::Split(launch).keyword);
    } else {
        DeepLinkURL_ = "none";
        SetVerdict(false);
    }
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    routines_.Start(IOnDeepLinkActivated(url));
}

// The URL is taken by value because the routine outlives the call that started it, and a reference
// could dangle after the first suspension.
Routine DeepLinkManager::IOnDeepLinkActivated(std::string url) {
    co_await NextFrame{};
    const AppLink link = AppLink::Split(url);
    // Settled before the wait for the game, so that start-up code awaiting the verdict is not held
    // until the game is ready.
    SetVerdict(link.keyword == "vt");
    while (hooks_.gameReady && !hooks_.gameReady()) co_await NextFrame{};
    const bool tutorial = hooks_.tutorialActive && hooks_.tutorialActive();
    // During the tutorial the link opens nothing, but it is still reported, with an extra
    // parameter saying so.
    if (!tutorial) Route(link);
    JsonObject parameters{{"link", link.keyword},
                          {"parameter", link.argument},
                          {"userId", hooks_.userId ? hooks_.userId() : 0}};
    if (tutorial) parameters["tutorialActive"] = true;
    if (hooks_.gameMetric) hooks_.gameMetric("deepLink", parameters);
    const std::string host = Settings::Instance().GetString(ShortLinkHostSetting);
    // The empty check matters because an empty string is found in every URL.
    if (!host.empty() && url.find(host) != std::string::npos && hooks_.sendLink)
        hooks_.sendLink(url, "deepLink");
}

// Unknown keywords and arguments open nothing. "event" with "Calendar" is handled before the type
// lookup since it is not a listing type, while "event" with "Train" calls `openEvents(2)`.
void DeepLinkManager::Route(const AppLink& link) {
    if (link.keyword == "event") {
        if (link.argument == "Calendar") {
            if (hooks_.openCalendar) hooks_.openCalendar();
        } else if (const auto type = EventListingTypeNamed(link.argument); type && hooks_.openEvents) {
            hooks_.openEvents(*type);
        }
    } else if (link.keyword == "store") {
        if (IsStoreTabName(link.argument) && hooks_.openStore) hooks_.openStore(link.argument);
    } else if (link.keyword == "window") {
        const auto& screens = LinkScreens();
        if (std::find(screens.begin(), screens.end(), link.argument) == screens.end()) {
            log::Warn("[links] a link asked for the screen \"{}\", which links may not open", link.argument);
        } else if (hooks_.showScreen) {
            hooks_.showScreen(link.argument);
        }
    }
}

// The first verdict stands for the life of the object; later calls change nothing.
void DeepLinkManager::SetVerdict(bool verdict) {
    if (verdict_) return;
    verdict_ = verdict;
    // The list is taken out before anyone is answered, because a caller that resumes may ask
    // again. By then `verdict_` is set, so that request is answered directly and does not touch
    // the list being walked.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (TaskCompletion<bool>& waiter : waiters) waiter.TrySetResult(verdict);
}

// A debug build is always told true. Otherwise a known verdict is returned at once, and an unknown
// one is awaited for `VerdictWaitSeconds` at most.
Task<bool> DeepLinkManager::WaitForDeepLink() {
    TaskCompletion<bool> waiter;
    if (DeviceInfo::Instance().IsDebugBuild()) {
        waiter.TrySetResult(true);
    } else if (verdict_) {
        waiter.TrySetResult(*verdict_);
    } else {
        // One copy goes to the list and one to the timer, and whichever fires first decides. After
        // a timeout the listed copy remains until the verdict arrives, when its `TrySetResult` has
        // no further effect.
        waiters_.push_back(waiter);
        routines_.Start(AfterSeconds(VerdictWaitSeconds, [waiter]() mutable { waiter.TrySetResult(false); }));
    }
    return waiter.GetTask();
}

// ---- install referrer

std::string DeepLinkManager::ReferrerKind(const InstallReferrer::Information& data,
                                          const std::string& campaign) {
    // A value equal to the campaign returns at once and so outranks "organic", even when the
    // organic argument came earlier in the list. An empty campaign is not compared, since it would
    // match any argument with an empty value.
    if (data.referrer.empty()) return "none";
    bool organic = false;
    for (const auto& [key, value] : data.arguments) {
        if (!campaign.empty() && value == campaign) return "the trail's campaign";
        if (key == "utm_medium" && value == "organic") organic = true;
    }
    if (organic) return "organic";
    return "another source (" + std::to_string(data.arguments.size()) + " arguments)";
}

void DeepLinkManager::CheckReferrerInformation() {
    log::Info("[Deep link] Checking referrer information");
    InstallReferrer& referrer = InstallReferrer::Instance();
    referrer.SetCaching(true);
    referrer.Subscribe(
        [this](const InstallReferrer::Information& data) { OnReferrerInformationCollected(data); });
    referrer.Request();
}

void DeepLinkManager::OnReferrerInformationCollected(const InstallReferrer::Information& data) {
    if (!data.error.empty()) {
        log::Info("[Deep link] Deferred Deep Link Error!\n{}\nIs Exception: {}", data.error,
                  data.isException);
        return;
    }
    // The hook takes precedence, with `TrailCampaignId` as the fallback. An empty result means the
    // identifier is not known yet.
    const std::string campaign = hooks_.campaignId ? hooks_.campaignId() : TrailCampaignId();
    // The referrer may carry campaign and click identifiers: the log names its kind only.
    log::Info("[Deep link] Install referrer: {}", ReferrerKind(data, campaign));
    const std::string whole = data.ToString();
    if (hooks_.startMetric)
        hooks_.startMetric("deferredDeepLink", JsonObject{{"OnReferrerInformationCollected", whole}});
    // The referrer may answer before the remote values are known: it is compared once they are.
    if (campaign.empty()) {
        // Only the latest answer is held; a newer one replaces it.
        heldReferrer_ = data.arguments;
        return;
    }
    MatchCampaign(data.arguments, campaign);
}

// Can be called repeatedly: it does nothing without a held referrer, and keeps the referrer while
// the campaign is still empty.
void DeepLinkManager::MatchHeldReferrer() {
    if (!heldReferrer_) return;
    const std::string campaign = hooks_.campaignId ? hooks_.campaignId() : TrailCampaignId();
    if (campaign.empty()) return;
    const auto arguments = std::move(*heldReferrer_);
    // Moving out of an optional leaves it engaged, so it is reset to keep a later call from
    // comparing emptied arguments.
    heldReferrer_.reset();
    MatchCampaign(arguments, campaign);
}

// Compares values only, whatever their key. Both callers rule out an empty campaign first, as it
// would match an argument without a value. The flag is only ever raised here, so a referrer that
// does not match leaves an earlier match in force.
void DeepLinkManager::MatchCampaign(const std::vector<std::pair<std::string, std::string>>& arguments,
                                    const std::string& campaign) {
    for (const auto& [key, value] : arguments) {
        if (value != campaign) continue;
        IsVeldtrekEnabled = true;
        if (hooks_.startMetric) hooks_.startMetric("deferredDeepLink", JsonObject{{"Veldtrek", "enabled"}});
    }
}

}  // namespace bluegray::services
