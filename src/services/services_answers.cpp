/*
 * Answers the game's service ports by passing calls to the service objects that Start builds and
 * Stop drops. When such an object is absent, before Start or after Stop, a call falls back to a
 * neutral value, to the port's own default or to doing nothing. Work that has to wait for a frame,
 * a connection or a reply runs as a coroutine on routines_. The hooks filled in by Start carry
 * control the other way, from the services into the game's windows, store, events and requests.
 * The rate prompt keeps its state in statics of UIModalRateApp.
 */
#include "services/services_answers.hpp"

#include <charconv>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/start_scene_port.hpp"
#include "core/start/start_scene_manager.hpp"
#include "events/ports/event_video_rewards_port.hpp"
#include "events/ports/events_windows.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "items/ports/items_windows.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/store_records.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/attribution_service.hpp"
#include "platform/store/settings.hpp"
#include "quests/ports/quests_windows.hpp"
#include "services/metrics/metrics_manager_handler.hpp"
#include "services/rate/rate_my_app.hpp"
#include "services/rate/ui_modal_rate_app.hpp"
#include "services/rate/ui_modal_rate_app_claim_reward.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::services {

namespace {

constexpr const char* kLinkRoute = "city.ecoHandler.link";

// Reads the leading decimal digits and ignores the result code of from_chars, so the value stays 0
// when nothing can be read. "12345" gives 12345, "12ab" gives 12, and "", "abc" or a number too
// large for 64 bits gives 0.
std::uint64_t NumberOf(std::string_view text) {
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Dropped without a trace when no GameManager exists, unlike StartMetric, which waits for its
// receiver.
void GameMetric(const std::string& name, const JsonObject& parameters) {
    if (GameManager* controller = GameManager::Instance()) controller->LogMetric(name, parameters);
}

// The start scene's manager sends a start metric once the player is known. The services start beside
// it: a metric asked for before it is up (the notification permission's) waits for it instead of
// going to the port's neutral answer, which drops it.
Routine StartMetricOnceTheStartSceneIsUp(std::string name, JsonObject parameters) {
    while (!Ports::IsProvided<StartScenePort>()) co_await NextFrame{};
    // The name and parameters are held by value in the coroutine, because the caller's references
    // may be gone by the time this line runs.
    Ports::Get<StartScenePort>().LogMetric(name, parameters);
}

// RequestManager::SendOneLinkValue: the reply is not read.
Routine SendOneLinkValue(std::string value, std::string param) {
    PomeloManager* session = PomeloManager::Instance();
    // Does not wait for a connection: without a session or client the value is dropped.
    // ClaimSpeedUpVideo, by contrast, keeps waiting.
    if (value.empty() || session == nullptr || !session->Client()) co_return;
    JsonObject body;
    body[param] = value;
    Response response;
    co_await RequestManager::Instance().Send(kLinkRoute, std::move(body), response);
}

// Without a GameManager the answer is "map".
std::string Location() {
    GameManager* controller = GameManager::Instance();
    return controller != nullptr && controller->IsCityViewActive() ? "city" : "map";
}

// The store's section for a link's tab; the tabs without a section of their own open the store's
// first one.
std::optional<StoreSection> SectionOf(const std::string& tab) {
    // Built once, on the first call. The match is exact and case sensitive, so "VIP" finds a
    // section and "vip" gives nullopt, in which case OpenStore leaves the tab unset.
    static const std::vector<std::pair<std::string, StoreSection>> kSections{
        {"Promos", StoreSection::Promos},
        {"DailyDeals", StoreSection::DailyDeals},
        {"Subscriptions", StoreSection::Subscriptions},
        {"ResourcesGoldPacks", StoreSection::GoldPacks},
        {"MidweekMadness", StoreSection::MidweekMadness},
        {"VIP", StoreSection::VIP},
        {"BeginnerPacks", StoreSection::BeginnerPacks},
        {"WelcomeBackPacks", StoreSection::WelcomeBackPacks},
    };
    for (const auto& [name, section] : kSections)
        if (name == tab) return section;
    return std::nullopt;
}

Routine OpenEvents(std::int32_t type) {
    UIWindow::CloseAll();
    // Gives the closing windows one frame before the new one opens. OpenCalendar waits in the same
    // way.
    co_await NextFrame{};
    events_windows::OpenEventsWindow(static_cast<EventListingType>(type));
}

Routine OpenCalendar() {
    UIWindow::CloseAll();
    co_await NextFrame{};
    events_windows::OpenEventCalendar();
}

// Takes the tab by value because it is read only after the screen has loaded, long after the hook
// that passed it has returned.
Routine OpenStore(std::string tab) {
    UIWindow::CloseAll();
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return;
    screens->HideAll();
    BaseScreen* store = co_await screens->LoadAndShowScreen<BaseScreen>(store_screens::Store, false);
    GameMetric("store", JsonObject{{"location", Location()}});
    if (store == nullptr) co_return;
    // The section can be chosen only now: the await above returns once the store screen has been
    // loaded, and a null screen has already ended the routine.
    if (const auto section = SectionOf(tab)) Ports::Get<StorePort>().SetStoreTab(*section);
}

// The rate prompt: once the interface is free, the version for the trigger, then the modal.
Routine IRateMyAppNativePopUp(RateMyAppTrigger trigger, std::int32_t level) {
    while (InterfaceBlocking::Instance().BlockUIActive) co_await NextFrame{};
    // Read after the wait, so the version is decided from the game state at the moment the
    // interface becomes free, not from the state when the trigger was fired.
    const Game& game = Game::Instance();
    const RateMyAppVersion version = GetRateMyAppVersion(game, trigger, level, AccountDays(game));
    if (version == RateMyAppVersion::DoNotShow) {
        // ShowRateMyApp raised this flag before starting the routine. No modal will open here to
        // lower it, so it has to be cleared or later triggers would be dropped.
        UIModalRateApp::RateMyAppActive = false;
        co_return;
    }
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return;
    // Already shown: the modal clears the flag when it closes.
    if (const auto shown = screens->Screens().find(UIModalRateApp::kScreenName);
        shown != screens->Screens().end() && shown->second.Get() != nullptr &&
        shown->second.Get()->Object().ActiveInHierarchy())
        co_return;
    UIWindow::CloseAll();
    co_await NextFrame{};
    // Has to precede Show, since the modal takes its trigger, level and version from these
    // statics.
    UIModalRateApp::SetTrigger(trigger, level, version);
    co_await NextFrame{};
    // Looked up again instead of reusing the earlier pointer, because two frames have passed and
    // the manager may have gone in the meantime.
    if (ScreenManager* live = ScreenManager::Find()) live->Show(UIModalRateApp::kScreenName);
}

// The claim of a watched speed-up video, once the connection is there again; the server applies the
// speed-up and pushes the timer's refresh.
Routine ClaimSpeedUpVideo(std::string type) {
    while (PomeloManager::Instance() == nullptr || !PomeloManager::Instance()->Client()) co_await NextFrame{};
    log::Info("video ad>SendVideoAdWatchedSuccesseful. {}", type);
    JsonObject body;
    body["speedUpType"] = type;
    Response response;
    co_await RequestManager::Instance().Send(VideoAdsHandler::RewardRoute, std::move(body), response);
    // Uses the server's clock rather than the device's, and is set before the refresh so the
    // speed-up window is updated with the new time already in place.
    Game::Instance().LastViewedVideoAd = Clock::ServerNow();
    items_windows::RefreshSpeedUpWindow();
}

// True once the game is loaded and the start scene has handed over to the main scene. When no
// StartSceneManager is found, the loaded flag alone decides.
bool GameReady() {
    if (!Game::Instance().GameLoaded) return false;
    StartSceneManager* start = FindKeptObjectOfType<StartSceneManager>(true);
    return start == nullptr || start->IsInMainScene;
}

// The screens of the home screen's shortcuts, each through its domain.
QuickActionsHandler::Openers ShortcutOpeners() {
    QuickActionsHandler::Openers openers;
    openers.boosters = [] {
        if (ServiceLocator::Has<ScreenManager>()) items_windows::OpenWindowBoosters(0);
    };
    openers.quests = [] { quests_windows::OpenMissionsWindow(MissionsTab::None); };
    // The chat window is a screen of the screen manager: shown through it, it opens on its room and
    // the back key closes it.
    openers.chat = [] { Ports::Get<ChatPort>().ShowFullWindow(); };
    // A different test from GameReady above: shortcuts need a GameManager and a user, and do not
    // look at the loaded flag or the scene.
    openers.gameReady = [] {
        return GameManager::Instance() != nullptr && Game::Instance().m_User != nullptr;
    };
    openers.dailyBonusAvailable = [] { return Game::Instance().isDailyBonusAvailable(); };
    openers.kingdomMapActive = [] { return !GameManager::inCityView; };
    openers.switchGameView = [] {
        if (GameManager* game = GameManager::Instance()) game->SwitchGameView();
    };
    return openers;
}

}  // namespace

ServicesAnswers::ServicesAnswers() = default;

// Logs at once when the start scene's port is provided. Otherwise a routine takes copies and logs
// as soon as the port appears; Stop cancels metrics still waiting.
void ServicesAnswers::StartMetric(const std::string& name, const JsonObject& parameters) {
    if (Ports::IsProvided<StartScenePort>()) {
        Ports::Get<StartScenePort>().LogMetric(name, parameters);
        return;
    }
    routines_.Start(StartMetricOnceTheStartSceneIsUp(name, parameters));
}

ServicesAnswers::~ServicesAnswers() {
    Stop();
}

// Builds the services in dependency order. Hooks capture this and look members up when called, not
// when created, so a hook may mention a service that is built further down. Push, attribution and
// links are woken only after the hooks, the performance manager and the ads handler exist, so
// whatever they report on waking finds its receivers.
void ServicesAnswers::Start() {
    // push_ is still null here. The null test makes the answer false until the push manager is
    // created on the next statement, and again after Stop has dropped it.
    metrics_ = std::make_unique<MetricsManager>([this] { return push_ && push_->Available(); });
    push_ = std::make_unique<PushMessagingManager>(
        [this](const std::string& name, const std::string& key, const std::string& value) {
            StartMetric(name, JsonObject{{key, value}});
        });
    const auto startMetric = [this](const std::string& name, const JsonObject& parameters) {
        StartMetric(name, parameters);
    };
    // Shared by attribution and deep links, each of which gets its own copy. The request runs on
    // routines_, so the caller does not wait for it.
    auto sendLink = [this](const std::string& value, const std::string& param) {
        routines_.Start(SendOneLinkValue(value, param));
    };
    attribution_ =
        std::make_unique<AttributionManager>(AttributionManager::Metrics{&GameMetric, startMetric}, sendLink);
    DeepLinkManager::Hooks hooks;
    hooks.gameMetric = &GameMetric;
    hooks.startMetric = startMetric;
    hooks.sendLink = sendLink;
    hooks.gameReady = &GameReady;
    hooks.tutorialActive = [] { return Ports::Get<TutorialPort>().IsTutorialActive(); };
    // Id 0 stands for "no user yet" here, while the ads hook below reports the same case as
    // nullopt.
    hooks.userId = [] {
        const Game& game = Game::Instance();
        return game.m_User ? game.m_User->Id : std::uint64_t{0};
    };
    hooks.openEvents = [this](std::int32_t type) { routines_.Start(OpenEvents(type)); };
    hooks.openStore = [this](const std::string& tab) { routines_.Start(OpenStore(tab)); };
    hooks.openCalendar = [this] { routines_.Start(OpenCalendar()); };
    // Unlike the event and store hooks this needs no routine, because it closes and shows within
    // the same call.
    hooks.showScreen = [](const std::string& screen) {
        UIWindow::CloseAll();
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAllAndShow(screen);
    };
    links_ = std::make_unique<DeepLinkManager>(std::move(hooks));
    // The closure keeps seen between calls, hence mutable. While the manager is missing or not
    // ready the answer is nullopt, meaning not known yet; once ready it is the remote flag. If the
    // manager was found in an earlier call and is missing now, it throws. So absent, present but
    // not ready, ready, absent gives nullopt, nullopt, the flag, then the exception.
    performance_ = std::make_unique<PerformanceManager>([seen = false]() mutable -> std::optional<bool> {
        // Asked every frame by the watchdog; the remote values never come once their reader has gone.
        const auto* remote = FindKeptObjectOfType<RemoteConfigManager>();
        if (remote == nullptr && seen) throw std::runtime_error("the remote configuration went away");
        seen = seen || remote != nullptr;
        if (remote == nullptr || !remote->IsRemoteConfigReady) return std::nullopt;
        return remote->IsANRSupervisorEnabled;
    });
    performance_->Start();
    VideoAdsHandler::Hooks ads;
    ads.claimSpeedUp = [this](const std::string& type) { routines_.Start(ClaimSpeedUpVideo(type)); };
    ads.claimEvent = [](std::int32_t eventId, const std::string& eventType) {
        Ports::Get<EventVideoRewardsPort>().ClaimEventVideoReward(eventId, eventType);
    };
    ads.trackVideoAd = [this] { TrackAttributionEvent("videoAd"); };
    ads.watchdogEnabled = [] {
        // Asked every frame by the watchdog.
        const auto* remote = FindKeptObjectOfType<RemoteConfigManager>();
        // A missing configuration counts as disabled here. There is no undecided state and no
        // exception, unlike the performance manager's question above.
        return remote != nullptr && remote->IsANRSupervisorEnabled;
    };
    ads.userId = []() -> std::optional<std::uint64_t> {
        const Game& game = Game::Instance();
        if (game.m_User == nullptr) return std::nullopt;
        return game.m_User->Id;
    };
    ads.storeLoaded = [] { return GameManager::isStoreLoaded; };
    ads.appKey = [] {
        return ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData().IronSourceAndroidKey;
    };
    ads_ = std::make_unique<VideoAdsHandler>(std::move(ads));
    // Needs ads_ to be set already, and runs alongside the rest of Start instead of holding it up.
    routines_.Start(ads_->InitVideoNetwork());

    push_->Awake();
    push_->Start();
    attribution_->Start();
    links_->Awake();

    country_ = std::make_unique<CountryDetectionHelper>();
    country_->Start(routines_);
    shortcuts_ = std::make_unique<QuickActionsHandler>(ShortcutOpeners(), routines_);
    debug_ = std::make_unique<DebugActions>(routines_);
    debug_->Start();
}

// Routines are halted first, because they and the hooks they call may still use the services. The
// services then go in the reverse of the order in which Start made them, so each is dropped before
// those it was built on top of. Calling it again is harmless, since resetting an empty pointer
// does nothing; the destructor relies on that after an explicit Stop.
void ServicesAnswers::Stop() {
    routines_.StopAll();
    debug_.reset();
    shortcuts_.reset();
    country_.reset();
    ads_.reset();
    performance_.reset();
    links_.reset();
    attribution_.reset();
    push_.reset();
    metrics_.reset();
}

// Does nothing until both the attribution manager and the user exist. Both times are passed as
// whole seconds since the epoch with the fraction cut off: an account created at 1000.9 s and
// checked at 87400.2 s is passed as 1000 and 87400. The current time is the server's, so changing
// the device clock has no effect on the pair.
void ServicesAnswers::CheckDay() {
    const Game& game = Game::Instance();
    if (!attribution_ || !game.m_User) return;
    auto seconds = [](Clock::TimePoint time) {
        return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    };
    attribution_->CheckDay(seconds(game.m_User->CreatedAt), seconds(Clock::ServerNow()));
}

// ---- ServicesPort

bool ServicesAnswers::CountryDetectionInProgress() const {
    return country_ && country_->InProgress();
}
std::string ServicesAnswers::DetectedCountry() const {
    // "XX" is the answer while there is no detection object, so callers always get a non-empty
    // text in that case.
    return country_ ? country_->DetectedCountry() : std::string("XX");
}
void ServicesAnswers::HandleShortcut() {
    if (shortcuts_) shortcuts_->HandleShortcut();
}

float ServicesAnswers::DeviceScore() const {
    return performance_ ? static_cast<float>(performance_->AverageScore()) : 0.0f;
}
std::string ServicesAnswers::AttributionDeviceId() const {
    // Goes straight to the shared service instead of attribution_, so it does not depend on Start
    // having run. SetCurrencyCode does the same.
    return AttributionService::Instance().DeviceId();
}
void ServicesAnswers::StartAttribution(const std::string& userId) {
    if (attribution_) attribution_->SetAppsFlyerParametersAfterPomeloConnect(userId);
}
std::string ServicesAnswers::PushToken() const {
    return push_ ? push_->Token() : std::string();
}
bool ServicesAnswers::PushSetupFinished() const {
    return push_ && push_->FirebaseFinished();
}
std::string ServicesAnswers::PushMessage() const {
    return push_ ? push_->PushMessage() : std::string();
}
void ServicesAnswers::ResetPushMessage() {
    if (push_) push_->ResetPushMessageData();
}
void ServicesAnswers::StartPushMessaging() {
    if (push_) push_->DoAwake(true);
}
void ServicesAnswers::SetMetricsUserId(const std::string& userId) {
    // The id arrives as text and is turned into a number by NumberOf, so an empty or non-numeric
    // id sets user 0.
    MetricsManager::SetUser(NumberOf(userId));
}
void ServicesAnswers::CheckReferrerInformation() {
    if (links_) links_->CheckReferrerInformation();
}
bool ServicesAnswers::IsVeldtrekDeepLinkEnabled() const {
    // A referrer still being held is matched before the flag is read, so the answer takes that
    // match into account. This is why a const query calls into links_. The flag is static and is
    // read even when links_ is null.
    if (links_) links_->MatchHeldReferrer();
    return DeepLinkManager::IsVeldtrekEnabled;
}
// Not a coroutine itself: it hands back the task of the attribution manager or, without one, the
// port's default task, so the caller can await the result either way.
Task<bool> ServicesAnswers::WaitForDeferredDeepLink() {
    if (attribution_) return attribution_->WaitForDeferredDeepLink();
    return ServicesPort::WaitForDeferredDeepLink();
}
void ServicesAnswers::TrackAttributionEvent(const std::string& name) {
    if (attribution_) attribution_->TrackAction(name);
}
void ServicesAnswers::TrackAttributionEvent(const std::string& name,
                                            const std::map<std::string, std::string>& values) {
    if (attribution_) attribution_->TrackAction(name, values);
}
void ServicesAnswers::LogCityViewAction(const std::string& category, const std::string& action) {
    MetricsManagerHandler::Log_ActionCityView({category, action});
}
void ServicesAnswers::LogQuestCompleted(const std::string& where, std::int32_t questId) {
    MetricsManagerHandler::Log_QuestCompleted(where, questId);
}
void ServicesAnswers::LogQuestDismissed(const std::string& where, std::int32_t questId) {
    MetricsManagerHandler::Log_DismissQuest(where, questId);
}

// The flag goes up before the routine starts, not when the modal appears. The routine may wait
// many frames for the interface to become free, and a second trigger in that time must be dropped
// instead of queuing another prompt.
void ServicesAnswers::ShowRateMyApp(const std::string& trigger, std::int32_t level) {
    if (UIModalRateApp::RateMyAppActive) return;
    UIModalRateApp::RateMyAppActive = true;
    routines_.Start(IRateMyAppNativePopUp(TriggerNamed(trigger), level));
}

// Makes the same decision as the prompt routine but shows nothing and leaves the flag alone. The
// prompt decides again when it runs, so a true answer here is no promise that the modal will open.
bool ServicesAnswers::IsRateMyAppOffered(const std::string& trigger, std::int32_t level) const {
    const Game& game = Game::Instance();
    return GetRateMyAppVersion(game, TriggerNamed(trigger), level, AccountDays(game)) !=
           Game::RateMyAppVersion::DoNotShow;
}

// Needs both a gift version and the stored marker. The claim button removes the marker, so closing
// the modal without claiming lets a later call show it again.
void ServicesAnswers::TryShowRateMyAppForce() {
    if (!IsGiftVersion(Game::Instance().RateMyAppVersion)) return;
    if (!Settings::Instance().HasKey(kRateAppRewardSetting)) return;
    if (ScreenManager* screens = ScreenManager::Find()) screens->Show(UIModalRateAppClaimReward::kScreenName);
}

void ServicesAnswers::InitVideoAds() {
    if (ads_)
        ads_->InitAds(ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData().AndroidGameId);
}

void ServicesAnswers::OnApplicationPause(bool paused) {
    if (ads_) ads_->OnApplicationPause(paused);
}

// ---- AnalyticsPort

void ServicesAnswers::LogEvent(const std::string& name, const MetricParameters& parameters) {
    // An empty map goes to the overload that takes a name only, so the event is sent without a
    // parameter set.
    if (parameters.empty()) return MetricsManager::LogEvent(name);
    MetricsManager::LogEvent(name, parameters);
}
void ServicesAnswers::StartTrackEvent(const std::string& name) {
    MetricsManager::StartTrackEvent(name);
}
void ServicesAnswers::StopTrackEvent(const std::string& name) {
    MetricsManager::StopTrackEvent(name);
}
void ServicesAnswers::LogScreen(const std::string& name) {
    MetricsManager::LogScreen(name);
}

// ---- AttributionPort

void ServicesAnswers::TrackEvent(const std::string& name) {
    // Ends in TrackAction on the attribution manager, as does CountValuePlayerEvent.
    // SendAttributionEvent takes the separate SendEvent path.
    TrackAttributionEvent(name);
}
void ServicesAnswers::LogActionKingdomView(const std::vector<std::string>& parameters) {
    MetricsManagerHandler::Log_ActionKingdomView(parameters);
}

// ---- CityServicesPort and MilitaryServicesPort

void ServicesAnswers::Log_StartBuild(const std::string& stringId, const std::string& level) {
    MetricsManagerHandler::Log_StartBuild(stringId, level);
}
void ServicesAnswers::Log_InstantBuild(const std::string& stringId, const std::string& level,
                                       std::int32_t gold) {
    MetricsManagerHandler::Log_InstantBuild(stringId, level, gold);
}
void ServicesAnswers::Log_ActionCityView(const std::string& action, const std::string& detail) {
    MetricsManagerHandler::Log_ActionCityView({action, detail});
}
void ServicesAnswers::CountValuePlayerEvent(const std::string& name) {
    TrackAttributionEvent(name);
}
void ServicesAnswers::CountCastleLevelUp(std::int32_t level) {
    if (attribution_) attribution_->TrackCastleLevelUp(level);
}
bool ServicesAnswers::CityAnimationsEnabled() const {
    // The explicitly qualified call runs the port's own default instead of dispatching back to
    // this override, which would recurse without end.
    return performance_ ? performance_->CityAnimationsEnabled() : CityServicesPort::CityAnimationsEnabled();
}
void ServicesAnswers::LogActionCityView(const std::vector<std::string>& texts) {
    MetricsManagerHandler::Log_ActionCityView(texts);
}
void ServicesAnswers::SendAttributionEvent(const std::string& name,
                                           const std::map<std::string, std::string>& values) {
    if (attribution_) attribution_->SendEvent(name, values);
}

// ---- StoreServicesPort

void ServicesAnswers::SetCurrencyCode(const std::string& code) {
    AttributionService::Instance().SetCurrencyCode(code);
}
bool ServicesAnswers::ShowDailyRewardAd(std::function<void()> collect) {
    // Without an ads handler, collect is not run or kept: the port's default gets an empty
    // function and its answer is returned.
    return ads_ ? ads_->ShowDailyRewardAd(std::move(collect)) : StoreServicesPort::ShowDailyRewardAd({});
}

// ---- EventServicesPort

bool ServicesAnswers::AreAdsAvailable() const {
    return ads_ != nullptr && ads_->AreAdsAvailable();
}

void ServicesAnswers::ShowEventVideoAd(std::int32_t eventId, const std::string& eventType) {
    if (ads_ != nullptr) ads_->ShowEventVideoAd(eventId, eventType);
}

// ---- DeviceOptionsPort

bool ServicesAnswers::PowerSavingMode() const {
    return performance_ ? performance_->PowerSavingMode() : DeviceOptionsPort::PowerSavingMode();
}
void ServicesAnswers::SetPowerSavingMode(bool on) {
    // The return ends the call here, so the port's default below runs only when there is no
    // performance manager. The city animations setter follows the same pattern.
    if (performance_) return performance_->SetPowerSavingMode(on);
    DeviceOptionsPort::SetPowerSavingMode(on);
}
void ServicesAnswers::SetCityAnimationsEnabled(bool on) {
    if (performance_) return performance_->SetCityAnimationsEnabled(on);
    DeviceOptionsPort::SetCityAnimationsEnabled(on);
}

}  // namespace bluegray::services
