#include "game/game_root.hpp"

#include <map>
#include <string>

#include "core/accounts/accounts_module.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/start/intro_video_manager.hpp"
#include "core/start/start_scene.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/haptics_manager.hpp"
#include "foundation/engine/http_request_manager.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/network_time.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/ref_object.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/engine/text_translation.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/interface_context.hpp"
#include "game/domain_modules.hpp"
#include "model/config/game_config_manager.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/assets/assets.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/standins/video_player.hpp"
#include "platform/store/settings.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/interface_terms.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/widgets/ui_native_popup.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;

// `url` with its scheme, host and port replaced by `origin` ("https://host:port"); unchanged without
// an origin or when the address has none.
std::string WithOrigin(const std::string& url, const std::string& origin) {
    if (origin.empty()) return url;
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const auto path = url.find('/', scheme + 3);
    return origin + (path == std::string::npos ? std::string("/") : url.substr(path));
}

// The localisation table's address and version of the active product, trusting the same extra CA
// file as the game server's connection.
LocalizationHelper::Source ProductLocalization(const std::string& caFile, const std::string& origin) {
    const auto& settings = GameSwitcherSettings::Instance();
    if (!settings.Loaded()) return {};
    try {
        const auto& product = settings.ActiveGameData();
        return LocalizationHelper::Source{WithOrigin(product.LocalizationFileURL, origin), product.Version,
                                          caFile};
    } catch (const std::exception& e) {
        log::Error("product settings: no active product ({})", e.what());
        return {};
    }
}

MetricParameters Texts(const GameConfigManager::MetricParams& parameters) {
    return MetricParameters(parameters.begin(), parameters.end());
}

// The sound manager with its two sources and a clip for every effect, named after it; the clips
// play into the audio stand-in.
SceneObject* MakeSoundManager() {
    SceneObject* holder = SceneObject::Create(SoundManager::TemplateName);
    // Marked before the first scene load: the manager marks itself only in its start step, and the
    // load of the start scene drops every object not marked by then.
    DontDestroyOnLoad(holder);
    holder->SetActive(false);  // the fields first, then the creation hook
    auto* sound = holder->AddComponent<SoundManager>();
    sound->audioSourceMusic = SceneObject::Create("Music", holder)->AddComponent<AudioSource>();
    sound->audioSourceSFX = SceneObject::Create("SFX", holder)->AddComponent<AudioSource>();
    const auto clip = [](const char* name) {
        return std::make_shared<const AudioClip>(AudioClip{name, 1.0});
    };
    sound->loadingGameMusic = clip("loadingGameMusic");
    sound->inGameMusic = clip("inGameMusic");
    sound->veldInGameMusic = clip("veldInGameMusic");
    for (auto [field, name] :
         std::initializer_list<std::pair<SoundManager::Clip SoundManager::*, const char*>>{
             {&SoundManager::tapSound, "tapSound"},
             {&SoundManager::attackMarchSound, "attackMarchSound"},
             {&SoundManager::buildingPlacementSound, "buildingPlacementSound"},
             {&SoundManager::completeActionSound, "completeActionSound"},
             {&SoundManager::notificationSound, "notificationSound"},
             {&SoundManager::rewardSound, "rewardSound"},
             {&SoundManager::taskCompletionSound, "taskCompletionSound"},
             {&SoundManager::scoutingSound, "scoutingSound"},
             {&SoundManager::skillPointSound, "skillPointSound"},
             {&SoundManager::speedupSound, "speedupSound"},
             {&SoundManager::startBuildingSound, "startBuildingSound"},
             {&SoundManager::storeAccessSound, "storeAccessSound"},
             {&SoundManager::troopTrainingSound, "troopTrainingSound"},
             {&SoundManager::gatherMarchSound, "gatherMarchSound"},
             {&SoundManager::mailSound, "mailSound"},
             {&SoundManager::ongoingAttackSound, "ongoingAttackSound"},
             {&SoundManager::wheelSegmentSound, "wheelSegmentSound"}}) {
        sound->*field = clip(name);
    }
    holder->SetActive(true);
    return holder;
}

}  // namespace

GameRoot::GameRoot(Engine& engine, GameRootOptions options) : engine_(engine), options_(std::move(options)) {
    Ports::Provide<ApplicationPort>(*this);
    engine_.MainThread().SetDrainBudget(QueueBudgetPerFrame);
    // The rewards toast of the shared helpers (a claim's items) is the interface's toast service.
    InterfaceContext::SetRewardsToast(
        [](const std::string& title, const RewardLines& lines, const std::string& iconName) {
            if (UINotification* toasts = UINotification::Instance())
                toasts->ShowWithRewards(title, lines, iconName);
        });
    // The shared scene-tree helpers leave the tree alone while the main scene's controller shuts down.
    InterfaceContext::SetShuttingDownSource([] { return GameManager::isShuttingDown; });
    try {
        // The game core's accounts and sign-in providers, before the domains.
        Install(MakeAccountsModule());
        if (options_.installDomainModules) {
            for (auto& module : DomainModules()) Install(std::move(module));
        }
    } catch (...) {
        // Two modules claimed one thing (OwnershipClash): what was installed goes, and the start stops.
        while (!contexts_.empty()) contexts_.pop_back();
        modules_.clear();
        engine_.MainThread().SetDrainBudget(std::chrono::nanoseconds{0});
        InterfaceContext::SetRewardsToast(nullptr);
        InterfaceContext::SetShuttingDownSource(nullptr);
        Ports::Withdraw<ApplicationPort>(*this);
        throw;
    }
}

GameRoot::~GameRoot() {
    sceneLoaded_.Dispose();
    if (GameManager* controller = Controller()) {
        controller->SetPushRegistry(nullptr);
        DestroyImmediate(&controller->Object());
    }
    // The monitor holds the reachability check and the popups by reference: it goes first.
    for (auto it = persistent_.rbegin(); it != persistent_.rend(); ++it) {
        if (SceneObject* object = it->Get()) DestroyImmediate(object);
    }
    while (!contexts_.empty()) contexts_.pop_back();
    modules_.clear();
    // The run's unanswered native popups go with it (their answers reach into the run's objects).
    NativePopups::Instance().Clear();
    LocalizationHelper::FillMissingTerms = nullptr;
    LocalizationMetrics::Sink = {};
    engine_.MainThread().SetDrainBudget(std::chrono::nanoseconds{0});
    InterfaceContext::SetRewardsToast(nullptr);
    InterfaceContext::SetShuttingDownSource(nullptr);
    Ports::Withdraw<ApplicationPort>(*this);
}

void GameRoot::Install(std::unique_ptr<DomainModule> module) {
    if (!module) return;
    auto context =
        std::make_unique<DomainContext>(std::string(module->Name()), pushes_, GameManager::Lifecycle);
    log::Debug("installing the {} module", module->Name());
    HeapShares::Around(module->Name(), "install", [&] { module->Install(*context); });
    contexts_.push_back(std::move(context));
    modules_.push_back(std::move(module));
}

void GameRoot::Start() {
    if (started_) return;
    started_ = true;
    GameSwitcherSettings::Instance().ActiveServer = options_.host;
    // The device's platform store: its catalogue answers the store's product query.
    InAppStore::Instance().Load(options_.platformStoreCatalogue);
    // Its purchases not consumed yet outlive the program, as on a device.
    InAppStore::Instance().KeepPurchasesIn((DataFolder() / "platform_store_purchases.json").string());

    // The native popups first: the modal reads the back key before every other interface.
    if (UINativePopupModal* popups = UINativePopupModal::Build()) persistent_.emplace_back(&popups->Object());

    SceneManager& scenes = engine_.Scenes();
    if (!scenes.IsRegistered(StartSceneName))
        scenes.RegisterScene(StartSceneName, [this](Scene&) { BuildStartScene(); });
    if (!scenes.IsRegistered(MainSceneName))
        scenes.RegisterScene(MainSceneName, [this](Scene&) { BuildMainScene(); });
    // The intro video between the start scene and the main scene, for the players it is due for.
    if (!scenes.IsRegistered(Constants::INTRO_VIDEO_SCENE)) {
        scenes.RegisterScene(std::string(Constants::INTRO_VIDEO_SCENE),
                             [](Scene&) { BuildIntroVideoScene(); });
    }
    // This platform's catalogue has the intro as a stand-in clip (nothing is drawn).
    if (!Addressables::Instance().Has(IntroVideoAsset)) {
        Addressables::Instance().Register<VideoClip>(
            IntroVideoAsset,
            [] {
                return std::make_shared<VideoClip>(VideoClip{IntroVideoAsset, 12.0});
            },
            3);
    }
    sceneLoaded_ = scenes.sceneLoaded.Subscribe(
        [this](Scene& scene, LoadSceneMode) { mainLoaded_ = scene.Name() == MainSceneName; });

    // The configuration download and the localisation refresh serve every scene.
    GameConfigManager::Options configOptions = GameConfigManager::Options::FromProductSettings();
    configOptions.ExtraCaFile = options_.caFile;
    GameConfigManager::Hooks configHooks;
    configHooks.StartTrackEvent = [](std::string_view name) {
        Ports::Get<AnalyticsPort>().StartTrackEvent(std::string(name));
    };
    configHooks.StopTrackEvent = [](std::string_view name) {
        Ports::Get<AnalyticsPort>().StopTrackEvent(std::string(name));
    };
    configHooks.LogEvent = [](std::string_view name, const GameConfigManager::MetricParams& parameters) {
        Ports::Get<AnalyticsPort>().LogEvent(std::string(name), Texts(parameters));
    };
    SceneObject* config = SceneObject::Create("GameConfigManager");
    config->AddComponent<GameConfigManager>(std::move(configOptions), std::move(configHooks));
    persistent_.emplace_back(config);

    LocalizationHelper::ProductSource = [caFile = options_.caFile, origin = options_.localizationOrigin,
                                         refresh = options_.refreshTerms] {
        return refresh ? ProductLocalization(caFile, origin) : LocalizationHelper::Source{};
    };
    LocalizationMetrics::Sink = {
        [](const std::string& name) { Ports::Get<AnalyticsPort>().StartTrackEvent(name); },
        [](const std::string& name) { Ports::Get<AnalyticsPort>().StopTrackEvent(name); },
        [](const std::string& name, const std::map<std::string, std::string>& parameters) {
            Ports::Get<AnalyticsPort>().LogEvent(name,
                                                 MetricParameters(parameters.begin(), parameters.end()));
        }};
    SceneObject* localization = SceneObject::Create("LocalizationHelper");
    localization->AddComponent<LocalizationHelper>();
    persistent_.emplace_back(localization);

    // The interface's own texts until the term table arrives (the connection popups come first), and
    // beside every table imported, for the terms it lacks.
    InterfaceTerms::AddMissing();
    LocalizationHelper::FillMissingTerms = [] { InterfaceTerms::AddMissing(); };

    // The sound and haptics the interface plays (the tap and notification sounds, the haptics).
    persistent_.emplace_back(MakeSoundManager());
    SceneObject* haptics = SceneObject::Create("HapticsManager");
    haptics->AddComponent<HapticsManager>();
    persistent_.emplace_back(haptics);

    SceneObject* sessionObject = SceneObject::Create("PomeloManager");
    session_ = sessionObject->AddComponent<PomeloManager>();
    session_->gatePort = options_.gatePort;
    session_->Tls.extraCaFile = options_.caFile;
    if (options_.clientFactory) session_->SetClientFactory(options_.clientFactory);
    persistent_.emplace_back(sessionObject);

    // The callback-style web requests and the machine translation of texts (chat and mail
    // translate through them), trusting the same extra CA file as the game server's connection.
    SceneObject* http = SceneObject::Create("HTTPRequestManager");
    http->AddComponent<HTTPRequestManager>()->extraCaFile = options_.caFile;
    persistent_.emplace_back(http);
    SceneObject* translation = SceneObject::Create("TextTranslationManager");
    translation->AddComponent<TextTranslationManager>()->textTranslationAsset =
        std::make_shared<TextTranslationAssetGoogle>();
    persistent_.emplace_back(translation);

    SceneObject* resources = SceneObject::Create("ResourcesHelper");
    resources->AddComponent<ResourcesHelper>();
    persistent_.emplace_back(resources);

    remoteConfig_ = options_.remoteConfig
                        ? options_.remoteConfig()
                        : std::make_unique<LocalRemoteConfig>(LocalRemoteConfig::FileFromEnvironment());
    // The start scene's controller chooses the next scene once the first login reply arrives.
    scenes.LoadScene(StartSceneName);
}

void GameRoot::BuildStartScene() {
    if (startScene_.Get() != nullptr) return;
    StartSceneSetup setup;
    setup.remoteConfig = remoteConfig_.get();
    setup.startClockOffsetQuery =
        options_.clockOffsetQuery ? options_.clockOffsetQuery : [] { (void)NTPTime::GetOffset(); };
    setup.firstScene = options_.firstScene;
    const StartSceneObjects start = bluegray::BuildStartScene(setup);
    if (start.manager != nullptr) {
        startScene_ = &start.manager->Object();
        persistent_.emplace_back(&start.manager->Object());
    }
    // The check starts at once; the monitor made right after it hears its first answer.
    reachability_ = options_.reachability
                        ? options_.reachability()
                        : std::make_unique<TcpReachability>(options_.host, options_.gatePort);
    // Last, so that it goes first: it holds the reachability check and the popups by reference.
    SceneObject* monitorObject = SceneObject::Create("NetworkConnectionManager");
    monitor_ = monitorObject->AddComponent<NetworkConnectionManager>(*reachability_, popups_);
    persistent_.emplace_back(monitorObject);
}

GameManager* GameRoot::Controller() const {
    return mainLoaded_ ? GameManager::Instance() : nullptr;
}

StartSceneManager* GameRoot::StartScene() const {
    SceneObject* object = startScene_.Get();
    return object != nullptr ? object->GetComponent<StartSceneManager>() : nullptr;
}

MainInterface* GameRoot::Interface() const {
    return mainLoaded_ ? MainInterface::Current() : nullptr;
}

void GameRoot::BuildMainScene() {
    // The controller first: its ports (the snow switch among them) serve the objects below.
    SceneObject* controllerObject = SceneObject::Create("_Game Manager");
    auto* controller = controllerObject->AddComponent<GameManager>();
    controller->SetPushRegistry(&pushes_);

    // The interface, once: screens, popups, toasts, both layers' input and the loading overlay.
    MainInterface* ui = MainInterface::Build();
    controller->uiWindows.windowHolder = ui->uiWindows.windowHolder;
    controller->uiWindows.overCanvasWindowHolder = ui->uiWindows.overCanvasWindowHolder;

    SceneObject* kingdomView = SceneObject::Create("Kingdom View", ui->uiWindows.windowHolder.Get());
    kingdomView->SetActive(false);
    controller->uiWindows.kingdomView = kingdomView;
    ui->uiWindows.kingdomView = kingdomView;

    SceneObject* snow = SceneObject::Create("Snow");
    snow->SetActive(false);
    SceneObject* snowFx = SceneObject::Create("Snow FX", snow);
    snow->AddComponent<SnowFX>()->snowFx = snowFx;
    snow->SetActive(true);

    InterfaceBuilt.Invoke(*ui);
}

bool GameRoot::IsPlaying() const {
    return !engine_.IsQuitRequested();
}

void GameRoot::Quit() {
    log::Info("the game asked to end");
    engine_.Quit();
}

}  // namespace bluegray
