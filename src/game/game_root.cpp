#include "game/game_root.hpp"

#include "core/game/game_manager.hpp"
#include "core/net/network_connection_manager.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/ref_object.hpp"
#include "game/domain_modules.hpp"
#include "model/config/game_config_manager.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/analytics_port.hpp"

namespace bluegray {

namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;

// The localisation table's address and version of the active product, trusting the same extra CA
// file as the game server's connection.
LocalizationHelper::Source ProductLocalization(const std::string& caFile) {
    const auto& settings = GameSwitcherSettings::Instance();
    if (!settings.Loaded()) return {};
    try {
        const auto& product = settings.ActiveGameData();
        return LocalizationHelper::Source{product.LocalizationFileURL, product.Version, caFile};
    } catch (const std::exception& e) {
        log::Error("product settings: no active product ({})", e.what());
        return {};
    }
}

MetricParameters Texts(const GameConfigManager::MetricParams& parameters) {
    return MetricParameters(parameters.begin(), parameters.end());
}

}  // namespace

GameRoot::GameRoot(Engine& engine, GameRootOptions options) : engine_(engine), options_(std::move(options)) {
    Ports::Provide<ApplicationPort>(*this);
    if (options_.installDomainModules) {
        for (auto& module : DomainModules()) Install(std::move(module));
    }
}

GameRoot::~GameRoot() {
    firstLogin_.Dispose();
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
    Ports::Withdraw<ApplicationPort>(*this);
}

void GameRoot::Install(std::unique_ptr<DomainModule> module) {
    if (!module) return;
    auto context = std::make_unique<DomainContext>(std::string(module->Name()), pushes_, GameManager::Lifecycle);
    log::Debug("installing the {} module", module->Name());
    module->Install(*context);
    contexts_.push_back(std::move(context));
    modules_.push_back(std::move(module));
}

void GameRoot::Start() {
    if (started_) return;
    started_ = true;
    GameSwitcherSettings::Instance().ActiveServer = options_.host;

    SceneManager& scenes = engine_.Scenes();
    if (!scenes.IsRegistered(MainSceneName)) scenes.RegisterScene(MainSceneName, [this](Scene&) { BuildMainScene(); });

    // The configuration download and the localisation refresh serve every scene.
    GameConfigManager::Options configOptions = GameConfigManager::Options::FromProductSettings();
    configOptions.ExtraCaFile = options_.caFile;
    GameConfigManager::Hooks configHooks;
    configHooks.StartTrackEvent = [](std::string_view name) { Ports::Get<AnalyticsPort>().StartTrackEvent(std::string(name)); };
    configHooks.StopTrackEvent = [](std::string_view name) { Ports::Get<AnalyticsPort>().StopTrackEvent(std::string(name)); };
    configHooks.LogEvent = [](std::string_view name, const GameConfigManager::MetricParams& parameters) {
        Ports::Get<AnalyticsPort>().LogEvent(std::string(name), Texts(parameters));
    };
    SceneObject* config = SceneObject::Create("GameConfigManager");
    config->AddComponent<GameConfigManager>(std::move(configOptions), std::move(configHooks));
    persistent_.emplace_back(config);

    LocalizationHelper::ProductSource = [caFile = options_.caFile] { return ProductLocalization(caFile); };
    SceneObject* localization = SceneObject::Create("LocalizationHelper");
    localization->AddComponent<LocalizationHelper>();
    persistent_.emplace_back(localization);

    SceneObject* sessionObject = SceneObject::Create("PomeloManager");
    session_ = sessionObject->AddComponent<PomeloManager>();
    session_->gatePort = options_.gatePort;
    session_->Tls.extraCaFile = options_.caFile;
    if (options_.clientFactory) session_->SetClientFactory(options_.clientFactory);
    persistent_.emplace_back(sessionObject);

    // The first login reply (accepted or not) lets the main scene load; its controller then
    // takes the replayed reply from the session's stream.
    firstLogin_ = session_->UserData.Subscribe([this](const JsonNode& reply) {
        if (reply.is_null() || mainLoaded_ || mainLoading_) return;
        mainLoading_ = true;
        if (auto operation = engine_.Scenes().LoadSceneAsync(MainSceneName)) {
            operation->OnCompleted([this] { mainLoaded_ = true; });
        }
    });

    reachability_ = options_.reachability ? options_.reachability()
                                          : std::make_unique<TcpReachability>(options_.host, options_.gatePort);
    SceneObject* monitorObject = SceneObject::Create("NetworkConnectionManager");
    monitor_ = monitorObject->AddComponent<NetworkConnectionManager>(*reachability_, popups_);
    persistent_.emplace_back(monitorObject);
}

GameManager* GameRoot::Controller() const { return mainLoaded_ || mainLoading_ ? GameManager::Instance() : nullptr; }

void GameRoot::BuildMainScene() {
    // The controller first: its ports (the snow switch among them) serve the objects below.
    SceneObject* controllerObject = SceneObject::Create("_Game Manager");
    auto* controller = controllerObject->AddComponent<GameManager>();
    controller->SetPushRegistry(&pushes_);

    SceneObject* kingdomView = SceneObject::Create("Kingdom View");
    kingdomView->SetActive(false);
    controller->uiWindows.kingdomView = kingdomView;

    // The full-screen loading screen that blocks input while the game loads.
    SceneObject* loading = SceneObject::Create("Loading Screen");
    loading->SetActive(false);
    loading->AddComponent<UIOverlayLoader>();
    InterfaceBlocking::Instance().canvasUILoadingScreen = loading;

    SceneObject* snow = SceneObject::Create("Snow");
    snow->SetActive(false);
    SceneObject* snowFx = SceneObject::Create("Snow FX", snow);
    snow->AddComponent<SnowFX>()->snowFx = snowFx;
    snow->SetActive(true);
}

bool GameRoot::IsPlaying() const { return !engine_.IsQuitRequested(); }

void GameRoot::Quit() {
    log::Info("the game asked to end");
    engine_.Quit();
}

}  // namespace bluegray
