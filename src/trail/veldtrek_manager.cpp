#include "trail/veldtrek_manager.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/net/network_connection_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/widgets/page_container.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/journey/intro_message.hpp"
#include "trail/journey/ui_component_promo_button.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"
#include "trail/model/game_data.hpp"
#include "trail/ntp_time.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/scene/landmark_handler.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/trail_requests.hpp"
#include "trail/ui/ui_component_bottom_menu.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/ui_component_overlay_loader.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_helper.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

namespace tj = tolerant_json;

StartSceneManager* StartScene() {
    return FindObjectOfType<StartSceneManager>(true);
}

bool IsSignInRefusal(std::int32_t code) {
    return code == static_cast<std::int32_t>(ResponseCode::UserNotFound) ||
           code == static_cast<std::int32_t>(ResponseCode::UserIsSignedOut) ||
           code == static_cast<std::int32_t>(ResponseCode::UserBanned);
}

bool LandmarkLocked() {
    const GameData& data = GameData::Instance();
    return data.ActiveTrail && data.ActiveTrail->LandmarkEvent && data.ActiveTrail->LandmarkEvent->IsLocked();
}

UIComponentOutcomeOverlay* Overlay() {
    return ServiceLocator::Has<UIComponentOutcomeOverlay>() ? ServiceLocator::Get<UIComponentOutcomeOverlay>()
                                                            : nullptr;
}

void ShowRefusal() {
    if (UIComponentOutcomeOverlay* overlay = Overlay()) overlay->OnChoiceRefused();
}

void ShowNoAnswer() {
    if (UIComponentOutcomeOverlay* overlay = Overlay()) overlay->OnChoiceUnanswered();
}

UIComponentBottomMenu* BottomMenu() {
    return ServiceLocator::Has<UIComponentBottomMenu>() ? ServiceLocator::Get<UIComponentBottomMenu>()
                                                        : nullptr;
}

bool IsOnboarding() {
    const Trail* definition = GameData::Instance().GetCurrentTrail();
    return definition != nullptr && definition->Name.find("onboarding") != std::string::npos;
}

}  // namespace

VeldMapSections VeldtrekManager::DefaultMapSections() {
    VeldMapSections sections;
    // Three stretches of the trail: to mile 45, to 120 and to 200; the landmark behind the party
    // stands on the left of the map, the one ahead on the right.
    const std::int32_t ends[] = {45, 120, 200};
    for (std::int32_t index = 0; index < 3; ++index) {
        MapSection section;
        section.TriggerMile = ends[index];
        section.Index = index;
        const std::string number = std::to_string(index + 1);
        section.Background = "vt_map_background_" + number;
        section.Path = "vt_map_path_" + number;
        section.Landmarks = "vt_map_landmarks_" + number;
        section.ModalArtwork = "vt_map_artwork_" + number;
        section.PreviousLandmarkPercentPosition = 0.1f;
        section.NextLandmarkPercentPosition = 0.9f;
        section.PreviousLandmarkPosition = {-250, 300};
        section.NextLandmarkPosition = {250, -300};
        sections.MapSections[section.TriggerMile] = section;
    }
    return sections;
}

void VeldtrekManager::Awake() {
    if (ServiceLocator::Has<VeldtrekManager>()) ServiceLocator::Unregister<VeldtrekManager>();
    ServiceLocator::Register<VeldtrekManager>(this);
    // A new trail scene starts from the server's trail: the trail and event of an earlier visit
    // would otherwise be presented again by the screens as they come up.
    GameData& data = GameData::Instance();
    data.ActiveTrail.reset();
    data.ActiveEvent.reset();
    data.SetIsWalking(false);
}

void VeldtrekManager::OnEnable() {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayLoadingMusic(false);
    // A first entry opens with the intro video, shown once the scene's video layer exists (Start);
    // its message modal starts the trail.
    if (!UIComponentVideoPlayer::WasIntroVideoSeen()) {
        introDue_ = true;
        return;
    }
    StartRoutine(RunStartTrail());
    PlayInGameMusic(true);
}

void VeldtrekManager::Start() {
    if (StartSceneManager* start = StartScene()) start->IsInMainScene = true;
    Game::Instance().IsVeldtrekActive = true;
    GameData& data = GameData::Instance();
    subscriptions_.push_back(data.IsEventCompletedObservable().Subscribe(
        [](const bool& completed) { GameData::Instance().SetIsTrailPaused(completed); }));
    if (PomeloManager* session = PomeloManager::Instance()) {
        subscriptions_.push_back(
            session->UserData.Subscribe([this](const JsonNode& reply) { OnUserData(reply); }));
        subscriptions_.push_back(
            session->VeldConfigData.Subscribe([this](const JsonNode& config) { OnConfigData(config); }));
        subscriptions_.push_back(
            session->VeldInitData.Subscribe([this](const JsonNode& init) { OnInitData(init); }));
    }
    StartNetworkTime();
    if (StartSceneManager* start = StartScene()) {
        start->CanLoadScene.SetValue(false);
        start->HideSplashScreen();
    }
    if (introDue_) {
        introDue_ = false;
        if (ServiceLocator::Has<UIComponentVideoPlayer>()) {
            ServiceLocator::Get<UIComponentVideoPlayer>()->ShowVideo(UIComponentVideoPlayer::VideoType::Intro,
                                                                     true);
        } else {
            StartRoutine(RunStartTrail());
            PlayInGameMusic(true);
        }
    }
}

void VeldtrekManager::OnDestroy() {
    _trailTimer.Dispose();
    subscriptions_.clear();
    if (ServiceLocator::Has<VeldtrekManager>() && ServiceLocator::Get<VeldtrekManager>() == this)
        ServiceLocator::Unregister<VeldtrekManager>();
    Game::Instance().IsVeldtrekActive = false;
    // The next trail scene waits for fresh init data; the configuration stays.
    if (PomeloManager* session = PomeloManager::Instance()) session->VeldInitData.SetValue(JsonNode());
}

void VeldtrekManager::OnApplicationPause(bool paused) {
    // The store pack's purchase sends the app to the platform's dialog and back: no pause then.
    if (VeldtrekStorePack::IsOpenNow()) return;
    if (paused) {
        PauseTrail();
        if (PomeloManager* session = PomeloManager::Instance()) session->Disconnect();
    } else {
        ReInitGame();
    }
}

void VeldtrekManager::StartNetworkTime() {
    try {
        if (NetworkTimeQuery) {
            NetworkTimeQuery();
            return;
        }
        (void)NTPTime::GetOffset();
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("[Veldtrek] network time: ") + e.what());
    }
}

// ---------------------------------------------------------------- data

void VeldtrekManager::OnUserData(const JsonNode& reply) {
    if (reply.is_null()) return;
    if (IsSignInRefusal(tj::Int(tj::Member(reply, "code"), "login code"))) return;
    if (PomeloManager* session = PomeloManager::Instance()) session->GetGameData(true);
    GameData& data = GameData::Instance();
    if (const JsonNode* user = tj::Member(tj::Member(reply, "msg"), "user"); user != nullptr && !data.User)
        data.User.emplace(*user);
}

void VeldtrekManager::OnConfigData(const JsonNode& config) {
    if (config.is_null()) return;
    GameData& data = GameData::Instance();
    data.LoadConfigData(config);
    _hasConfigData = !data.TrailDefinitions.empty();
}

void VeldtrekManager::OnInitData(const JsonNode& init) {
    if (init.is_null()) return;
    GameData::Instance().LoadInitData(init);
    // The trail's offers may have changed: the header's offer button looks again.
    if (tj::Member(init, "store") != nullptr) UIComponentPromoButton::CheckForPromoButtons();
    // After a login again the trail's data are back: the cover goes and the walk goes on.
    ShowOverlayLoader(false);
    if (NetworkConnectionManager* monitor = NetworkConnectionManager::Instance())
        monitor->StartHeartbeatCheck();
    _hasInitData = true;
    if (resumeAfterLogin_) {
        resumeAfterLogin_ = false;
        ResumeTrail();
    }
}

// ---------------------------------------------------------------- the trail start and the walk

Routine VeldtrekManager::RunStartTrail() {
    const bool started = co_await StartTrail();
    log::Info("[Veldtrek] the trail {}", started ? "started" : "did not start");
}

Task<bool> VeldtrekManager::StartTrail() {
    Engine& engine = Engine::Current();
    const double deadline = engine.UnscaledTime() + StartTimeoutSeconds;
    auto timedOut = [&engine, deadline] { return engine.UnscaledTime() >= deadline; };
    while (!_hasConfigData) {
        if (timedOut()) co_return false;
        co_await NextFrame{};
    }
    const GameData& data = GameData::Instance();
    if (data.TrailDefinitions.empty()) co_return false;
    const std::int32_t trailId = data.TrailDefinitions.begin()->first;
    const Response reply = co_await TrailRequests::StartTrail(trailId);
    if (reply.Code() != Response::OK) {
        log::Warn("[Veldtrek] the trail start was answered {}", ResponseCodeName(reply.Code()));
        co_return false;
    }
    while (!_hasInitData) {
        if (timedOut()) co_return false;
        co_await NextFrame{};
    }
    GameData::Instance().SetCurrentTrail(reply.Message());
    if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing()) {
        cameras->SetTrailCameraSize(VeldtrekCameraManager::kTrailRestingSize);
        cameras->EnterTransitionTrailCamera();
    }
    co_await WaitSeconds(0.2);
    // A landmark the castle is too low for holds the party: the map shows it and its lock.
    if (LandmarkLocked()) {
        if (UIComponentBottomMenu* menu = BottomMenu()) menu->ToggleVeldMap(true);
    } else {
        ResumeTrail();
    }
    co_return true;
}

void VeldtrekManager::PauseTrail() {
    GameData& data = GameData::Instance();
    data.SetIsTrailPaused(true);
    data.SetIsWalking(false);
}

void VeldtrekManager::ResumeTrail() {
    // Logging in again: the walk goes on once the trail's data are back, whoever asks before.
    if (resumeAfterLogin_) return;
    // Handed over to the main game, the trail stays where it is until it is left (a landmark left
    // behind at the hand-over would otherwise walk it on under the video).
    if (handedOver_) return;
    GameData& data = GameData::Instance();
    if (!data.ActiveTrail || !data.ActiveTrail->LandmarkEvent || data.ActiveTrail->LandmarkEvent->IsLocked())
        return;
    data.SetIsTrailPaused(false);
    data.SetIsWalking(!data.IsEventCompleted());
    UpdateTrailTimer();
}

void VeldtrekManager::UpdateTrailTimer() {
    GameData& data = GameData::Instance();
    if (!data.ActiveEvent) return;
    timerCounter_ = data.ActiveEvent->MilesLeft();
    _trailTimer.Dispose();
    const double period = std::max<double>(data.ClientConfig.InGameHourToSeconds, MinimumTickSeconds);
    TimerOptions options;
    options.owner = &Object();
    _trailTimer = Interval(
        period,
        [this](std::int64_t) {
            GameData& game = GameData::Instance();
            if (game.IsEventCompleted() || game.IsTrailPaused() || !game.ActiveEvent) {
                _trailTimer.Dispose();
                return;
            }
            if (game.ActiveEvent->MilesToGo > 0) {
                --timerCounter_;
                game.ActiveEvent->SetMilesLeft(timerCounter_);
            }
        },
        options);
}

// ---------------------------------------------------------------- requests

void VeldtrekManager::MarkEventAsReached() {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail) return;
    StartRoutine(RunMarkEventAsReached(data.ActiveTrail->TrailType));
}

Routine VeldtrekManager::RunMarkEventAsReached(std::int32_t trailType) {
    // The reached report waits for the reply being applied (an event may complete while it is built).
    co_await NextFrame{};
    if (const auto& trail = GameData::Instance().ActiveTrail) trailType = trail->TrailType;
    try {
        (void)co_await TrailRequests::MarkEventAsReached(trailType);
    } catch (const std::exception& e) {
        log::Error("[Veldtrek] MarkEventAsReached: {}", e.what());
    }
}

void VeldtrekManager::ChooseEventOption(const EventChoice& choice,
                                        std::shared_ptr<Character> chosenCharacter) {
    if (!GameData::Instance().ActiveTrail) return;
    StartRoutine(RunChooseEventOption(choice, std::move(chosenCharacter)));
}

Routine VeldtrekManager::RunChooseEventOption(EventChoice choice,
                                              std::shared_ptr<Character> chosenCharacter) {
    GameData& data = GameData::Instance();
    if (!data.ActiveTrail || !data.ActiveEvent) co_return;
    const std::int32_t memberId = chosenCharacter ? chosenCharacter->Id : 0;
    const std::shared_ptr<ActiveEvent> asked = data.ActiveEvent;
    std::optional<Response> answered;
    try {
        answered = co_await TrailRequests::EventChooseOptionWithin(
            ChoiceReplySeconds, data.ActiveTrail->TrailType, data.ActiveEvent->Id, choice.Id, memberId);
    } catch (const std::exception& e) {
        log::Error("[Veldtrek] ChooseEventOption: {}", e.what());
        ShowRefusal();
        co_return;
    }
    if (!answered) {
        // No answer in time: nothing applies and the event offers its choices again, so the player
        // is not held at it. Should the server have taken the choice after all, the next one is
        // answered 409 and the trail comes again.
        ++unansweredChoices_;
        log::Warn("[Veldtrek] the choice had no answer within {} s; the choices are offered again",
                  ChoiceReplySeconds);
        if (data.ActiveEvent == asked) ShowNoAnswer();
        co_return;
    }
    const Response& reply = *answered;
    lastChoiceCode_ = reply.Code();
    if (reply.Code() == Response::OUTDATED) {
        // The server's trail moved on: nothing of this reply applies; the trail data and the trail
        // come again.
        log::Warn("[Veldtrek] the choice was answered 409; the trail is asked for again");
        if (PomeloManager* session = PomeloManager::Instance()) session->GetGameData(true);
        StartRoutine(RunStartTrail());
        co_return;
    }
    if (reply.Code() != Response::OK) {
        log::Warn("[Veldtrek] the choice was answered {}; nothing applied", ResponseCodeName(reply.Code()));
        ShowRefusal();
        co_return;
    }
    const JsonNode& message = reply.Message();
    if (IsOnboarding()) {
        const std::vector<EventChoiceOutcome> party =
            GameData::GetEventChoiceOutcomeList(message, OutcomeEntity::Party);
        const bool gameOver =
            std::any_of(party.begin(), party.end(), [](const auto& o) { return o.IsGameOver; });
        const bool handOver = std::any_of(party.begin(), party.end(),
                                          [](const auto& o) { return o.TransitionToMainGameEnabled; });
        // A store pack the outcome names is offered first; bought, the trail has started afresh.
        if (co_await VeldtrekStorePack::OfferOutcomePack(party)) co_return;
        if (gameOver) {
            PlayInGameMusic(true);
            if (ServiceLocator::Has<UIModalIntroMessage>())
                ServiceLocator::Get<UIModalIntroMessage>()->Open(UIModalIntroMessage::VideoType::Outro);
            co_return;
        }
        if (handOver) {
            if (ServiceLocator::Has<UIComponentVideoPlayer>())
                ServiceLocator::Get<UIComponentVideoPlayer>()->ShowVideo(
                    UIComponentVideoPlayer::VideoType::Transition, true);
            SecurePreferences::Instance().SetBool("VeldTransitionEnabled", true);
            try {
                SecurePreferences::Instance().Save();
            } catch (const std::exception& e) {
                log::Error("[Veldtrek] saving the hand-over: {}", e.what());
            }
            // The landmark the party stands at is left behind with the trail.
            if (ServiceLocator::Has<LandmarkHandler>())
                if (LandmarkAsset* landmark = ServiceLocator::Get<LandmarkHandler>()->ActiveLandmarkAsset())
                    landmark->ExitLandmark();
            if (UIComponentBottomMenu* menu = BottomMenu()) menu->CheckIfVeldTransitionEnabled();
            handedOver_ = true;
            PauseTrail();
            co_return;
        }
    }
    if (data.ActiveEvent && data.ActiveEvent->HasUpdatedPace) data.ActiveTrail->DeleteIntermediaryPace();
    if (data.ActiveEvent && data.ActiveEvent->HasUpdatedRation) data.ActiveTrail->DeleteIntermediaryRation();
    PartyAndWagon* group =
        ServiceLocator::Has<PartyAndWagon>() ? ServiceLocator::Get<PartyAndWagon>() : nullptr;
    // The outcome is typed after this reply: the numbers stay until it has been read, unless no
    // outcome will show.
    const bool outcomeComes = data.ActiveEvent && !data.ActiveEvent->IsHiddenEvent &&
                              data.ActiveEvent->Id != NoOutcomeEventId && Overlay() != nullptr;
    const auto party = GameData::GetEventChoiceOutcomes(message, OutcomeEntity::Party);
    if (!party.empty() && group != nullptr && data.ActiveEvent && !data.ActiveEvent->IsLandmarkEvent())
        group->UpdatePartyStats(
            party, outcomeComes ? PartyAndWagon::StatsFor::ComingOutcome : PartyAndWagon::StatsFor::DayShare);
    const auto memberChanges = [group](Character& member,
                                       const std::vector<std::pair<std::string, std::int32_t>>& changes) {
        if (changes.empty()) return;
        member.OnDemandUpdateAttributesDict(changes);
        if (group != nullptr) group->UpdateCharacter(member);
        if (ServiceLocator::Has<UIComponentCharacterCards>())
            ServiceLocator::Get<UIComponentCharacterCards>()->UpdateCardInstantly(member);
    };
    if (chosenCharacter)
        memberChanges(*chosenCharacter,
                      GameData::GetEventChoiceOutcomes(message, OutcomeEntity::ChosenCharacter));
    if (data.ActiveEvent && data.ActiveEvent->TriggeredCharacter)
        memberChanges(*data.ActiveEvent->TriggeredCharacter,
                      GameData::GetEventChoiceOutcomes(message, OutcomeEntity::TriggerCharacter));
    // At a landmark its picture plays the chosen outcome, then the party's numbers float over it.
    if (data.ActiveEvent && data.ActiveEvent->IsLandmarkEvent()) {
        LandmarkHandler* landmarks =
            ServiceLocator::Has<LandmarkHandler>() ? ServiceLocator::Get<LandmarkHandler>() : nullptr;
        const Weak<LandmarkAsset> scene(landmarks != nullptr ? landmarks->ActiveLandmarkAsset() : nullptr);
        if (LandmarkAsset* active = scene.Get()) {
            co_await active->WaitForOutcome(choice.Id);
            if (LandmarkAsset* still = scene.Get(); still != nullptr && !party.empty())
                still->UpdatePartyStats(party);
        }
    }
    co_await NextFrame{};
    if (const auto event = GameData::Instance().ActiveEvent; event && !event->IsHiddenEvent) {
        if (event->Id == NoOutcomeEventId) {
            if (UIComponentOutcomeOverlay* overlay = Overlay()) overlay->CloseEventWithoutOutcome();
        } else if (Overlay() != nullptr) {
            const std::string text = OutcomeText(*event, choice, chosenCharacter.get());
            co_await WaitSeconds{1.0};
            if (UIComponentOutcomeOverlay* overlay = Overlay()) (void)co_await overlay->DisplayOutcome(text);
        }
    }
    // A death on the trail leaves a grave of the option's kind.
    if (const auto event = GameData::Instance().ActiveEvent;
        event && event->IsDeathEvent() && ServiceLocator::Has<TrailEnvironment>())
        ServiceLocator::Get<TrailEnvironment>()->ShowGrave(choice.Id);
    GameData::Instance().SetCurrentTrail(message);
    if (UIComponentBottomMenu* menu = BottomMenu()) menu->ToggleMapButton(true, !LandmarkLocked());
}

std::string VeldtrekManager::OutcomeText(const ActiveEvent& event, const EventChoice& choice,
                                         const Character* chosenCharacter) {
    std::string text = read::TermOrItalic(fmt::format("Event{}Choice{}Outcome", event.Id, choice.Id));
    // Names come from the server: escaped before they go into the rich text.
    const auto bold = [](const std::string& name) { return "<b>" + Utils::EscapeRichText(name) + "</b>"; };
    if (chosenCharacter != nullptr) {
        text = Utils::ReplaceAll(text, "{ACTOR_CHARACTER}", bold(chosenCharacter->Name));
        text = Utils::ReplaceAll(text, "{TARGET_CHARACTER}", bold(chosenCharacter->Name));
    } else if (event.TriggeredCharacter) {
        text = Utils::ReplaceAll(text, "{TARGET_CHARACTER}", bold(event.TriggeredCharacter->Name));
    }
    return text;
}

// ---------------------------------------------------------------- music, background, leaving

void VeldtrekManager::PlayInGameMusic(bool isEnabled) {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayVeldMusic(isEnabled);
}

void VeldtrekManager::ShowOverlayLoader(bool isVisible) {
    if (UIComponentOverlayLoader* cover = OverlayLoader.Get()) cover->Object().SetActive(isVisible);
}

void VeldtrekManager::ReInitGame() {
    // The walk waits for the login: an event reached meanwhile would be reported on a connection
    // not yet signed in, and the server, never told, would refuse its choice. (Closing the map
    // below would resume it.)
    resumeAfterLogin_ = true;
    ShowOverlayLoader(true);
    if (NetworkConnectionManager* monitor = NetworkConnectionManager::Instance())
        monitor->StopCheckServerHeartbeat();
    ClearState();
    if (PomeloManager* session = PomeloManager::Instance()) session->InitGame(std::nullopt);
}

void VeldtrekManager::ClearState() {
    // The loaded landmark pictures go.
    if (ServiceLocator::Has<LandmarkHandler>())
        for (SceneObject* landmark : ServiceLocator::Get<LandmarkHandler>()->Object().Children())
            Destroy(landmark);
    // The trail view's navigator lets go of a modal and a page, without their animations.
    if (ServiceLocator::Has<VeldUIView>()) {
        VeldUIView* view = ServiceLocator::Get<VeldUIView>();
        if (ModalContainer* modals = view->_modalContainer.Get(); modals && modals->Count() > 0)
            (void)modals->Pop();
        if (PageContainer* pages = view->_pageContainer.Get(); pages && pages->Count() > 0)
            (void)pages->Pop();
    }
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

void VeldtrekManager::ExitTrail(bool isTrailCompleted) {
    if (VeldtrekHelper::Instance() != nullptr) {
        UnloadVeldtrekScene();
        return;
    }
    PauseTrail();
    PlayInGameMusic(false);
    if (StartSceneManager* start = StartScene()) {
        start->CanLoadScene.SetValue(true);
        start->ShowSplashScreen();
        start->ChangeScene(std::string(Constants::MAIN_SCENE));
        start->StartNextScene();
        if (isTrailCompleted) StartSceneManager::SetIsVeldtrekCompleted(true);
    }
}

void VeldtrekManager::UnloadVeldtrekScene() {
    // The trail scene's objects go at the end of this frame (this one with them); the main scene's
    // objects come back on the next.
    // Every trail scene loaded: the engine keeps a scene whose objects have gone, so after a second
    // visit the first one found by name is the emptied one of the first visit.
    bool found = false;
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        if (scene->Name() != Constants::VELDTREK_SCENE) continue;
        found = true;
        for (SceneObject* root : scene->GetRootObjects()) Destroy(root);
    }
    if (!found) return;
    if (VeldtrekHelper::Instance() != nullptr) {
        Engine::Current().MainThread().Post([] {
            if (VeldtrekHelper* back = VeldtrekHelper::Instance()) back->EnableObjects();
        });
    }
}

}  // namespace bluegray::ZOLT::Veldtrek
