/*
 * Fills the developer console with labelled actions and variable handlers, all registered under
 * one owner so that Stop can take them out together. Start defines the console variables and, in a
 * debug build, calls Register; after that, control comes back through the console, which calls the
 * lambdas when a developer presses or changes something. Short actions finish inside their lambda,
 * while those that must wait run as routines on the Routines object given to the constructor. With
 * NDEBUG the actions and their helpers are left out, but SwitchServer and AutoLoginText stay.
 */
#include "services/debug/debug_actions.hpp"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

#include <fmt/format.h>

#include "core/accounts/google_play_games.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/debug_variables.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/trail_port.hpp"
#include "model/state/game.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/run_in_background.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_figures.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "ui/ports/web_shop_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::services {
namespace {

void HideConsole() {
    DeveloperConsole::Instance().Hide();
}

#ifndef NDEBUG
void Notify(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* notification = UINotification::Instance()) notification->Show(title, text, icon);
}

std::string Localized(const char* key) {
    return Localization::Instance().Get(key);
}
#endif

}  // namespace

DebugActions::~DebugActions() {
    Stop();
}

// With the name "Ana" and the token "x1", the 10 bytes of u=Ana&t=x1 become the 14 characters
// dT1BbmEmdD14MQ; padded Base64 would add two equal signs.
std::string DebugActions::AutoLoginText(const std::string& playerName, const std::string& token) {
    return crypto::Base64UrlNoPadding("u=" + playerName + "&" + "t=" + token);
}

void DebugActions::SwitchServer(const std::string& address) {
    Settings& settings = Settings::Instance();
    settings.SetString(kActiveServerSetting, address);
    settings.TrySave();
    log::Info("[console] the next login goes to {}", address);
    // The address is stored first, so that the login started here finds it. With no game manager
    // yet, only the setting changes, for a later login.
    if (GameManager* game = GameManager::Instance()) game->InitGame(std::nullopt, false);
    HideConsole();
}

void DebugActions::Start() {
    // Comes before the guard, so the variables are defined in every build; the change handlers in
    // Register refer to them.
    DebugVariables::Define();
#ifndef NDEBUG
    // NDEBUG decides what is compiled, the device's answer what is registered at run time.
    // started_ keeps a second Start from registering everything twice.
    if (started_ || !DeviceInfo::Instance().IsDebugBuild()) return;
    started_ = true;
    Register();
#endif
}

// Removes by the same owner pointer that Register passed. Clearing started_ lets a later Start
// register again, and makes the destructor's call after an explicit Stop return at once.
void DebugActions::Stop() {
    if (!started_) return;
    started_ = false;
    DeveloperConsole::Instance().UnregisterAll(this);
    DeveloperConsole::Instance().RemoveChangeHandlers(this);
}

#ifndef NDEBUG
void DebugActions::Register() {
    DeveloperConsole& console = DeveloperConsole::Instance();
    auto add = [this, &console](const char* label, DeveloperConsole::Action action) {
        console.RegisterAction(this, label, std::move(action));
    };
    add("Skip Veld Trail", [] {
        SecurePreferences::Instance().SetBool("VeldTransitionEnabled", true);
        Settings::Instance().TrySave();
        Ports::Get<TrailPort>().ExitTrail(false);
        HideConsole();
    });
    add("Remote Inspector", [] {
        HideConsole();
        const bool hasPassword = Settings::Instance().GetString(kInspectorPasswordSetting).size() == 9;
        log::Warn("[console] this platform has no remote inspector{}",
                  hasPassword ? "" : " (and no password of 9 characters is set)");
    });
    add("Clear Caches", [] {
        HideConsole();
        ClearCaches();
    });
    add("Reset game from GPGS popup", [] {
        if (GooglePlayGamesManager* manager = GooglePlayGamesManager::Instance()) manager->ResetGame();
        HideConsole();
    });
    add("Copy webshop auto-login link", [this] {
        HideConsole();
        routines_.Start(CopyWebShopLink());
    });
    add("Crash Game", [this] {
        HideConsole();
        NativePopups::Instance().Show(Localized("Warning"), "Continuing will crash the app. Are you sure?",
                                      {"Yes", "No"}, [this](int button) {
                                          // 0 is the position of "Yes" in the button list above.
                                          if (button == 0) routines_.Start(ForceCrash());
                                      });
    });
    add("Unload unused assets", [] {
        // Assets here live as long as their handles: nothing is held without a user.
        log::Info("[console] no unused assets are held");
    });
    add("Test ANR", [] {
        NotRespondingWatchdog::Instance().Invoke("start");
        NotRespondingWatchdog::Instance().Invoke("generateANROnMainThreadTEST");
    });
    add("Switch to Production", [] {
        auto& product = ZOLT::GameSwitcher::GameSwitcherSettings::Instance();
        // Set before the address is read and left set in the shared settings, so later readers of
        // the flag see the same choice.
        product.ProductionBuild = true;
        SwitchServer(product.ActiveGameData().GameServerProductionURL);
    });
    add("Switch to Staging", [] {
        auto& product = ZOLT::GameSwitcher::GameSwitcherSettings::Instance();
        product.ProductionBuild = false;
        SwitchServer(product.ActiveGameData().GameServerStagingURL);
    });
    add("Switch to Local", [] {
        ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ProductionBuild = false;
        SwitchServer(DebugVariables::Text(DebugVariables::LocalServerAddress));
    });
    add("Link GPGS", [] {
        GooglePlayGames::SocialAuthenticate(PlayGamesConnectionType::ForceConnect, true, true);
        HideConsole();
    });
    add("Test Route", [this] {
        const std::string route = DebugVariables::Text(DebugVariables::TestRoute);
        // The route goes in as a parameter, which the coroutine's frame keeps. A capture would
        // live in the lambda object, a temporary destroyed at the end of this statement, and would
        // be gone when the log line runs after the wait.
        routines_.Start([](std::string route) -> Routine {
            co_await RequestManager::Instance().TestRoute(route);
            log::Info("[console] {} answered", route);
        }(route));
    });

    console.AddChangeHandler(DebugVariables::RunInBackground, this, [](const DeveloperConsole::Value& value) {
        const bool* run = std::get_if<bool>(&value);
        if (run == nullptr) return;
        run_in_background::Set(*run);
    });
    console.AddChangeHandler(DebugVariables::FPS, this, [](const DeveloperConsole::Value& value) {
        const std::int64_t* fps = std::get_if<std::int64_t>(&value);
        // Zero and negative rates are ignored and the current target stays.
        if (fps == nullptr || *fps <= 0) return;
        if (Engine* engine = Engine::TryCurrent()) engine->SetTargetFrameRate(static_cast<int>(*fps));
    });
    console.AddChangeHandler(DebugVariables::DeviceScore, this, [](const DeveloperConsole::Value& value) {
        NativePopups::Instance().Show(
            Localized("Information"),
            fmt::format("Device score set to {}. Please restart the app to apply changes.",
                        DeveloperConsole::Text(value)),
            {"OK"}, [](int) {
                if (Engine* engine = Engine::TryCurrent()) engine->Quit();
            });
    });
}

void DebugActions::ClearCaches() {
    // Only the game's own folder, and never a root: the settings store inside it is emptied rather
    // than deleted under the open store.
    const std::filesystem::path folder = DataFolder();
    const std::filesystem::path store = Settings::Instance().File();
    std::error_code error;
    // Three tests, each for a different path: an empty one is refused, "data" is refused because
    // it has no parent path, and "/" counts as its own parent, so only the last test refuses it.
    // "/srv/game" passes. After a refusal the settings below are still emptied.
    if (!folder.empty() && folder.has_parent_path() && folder != folder.root_path()) {
        // A folder that cannot be opened sets error and gives an end iterator, so the loop is
        // skipped and the failure logged after it.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::filesystem::path name = entry.path().filename();
            // rfind at position 0 is a starts-with test that also spares files named after the
            // store: for a store s.db, s.db-wal stays and old-s.db goes.
            if (entry.path() == store || name.string().rfind(store.filename().string(), 0) == 0) continue;
            // Each entry has its own code, so one failed removal is logged and the loop goes on to
            // the next.
            std::error_code removed;
            std::filesystem::remove_all(entry.path(), removed);
            if (removed) log::Error("DELETE PERSISTENT DATA ERROR: {}", removed.message());
        }
    }
    if (error) log::Error("DELETE PERSISTENT DATA ERROR: {}", error.message());
    Settings::Instance().DeleteAll();
    Settings::Instance().TrySave();
    log::Info("[console] the game's data and settings are cleared");
}

Routine DebugActions::CopyWebShopLink() {
    const std::optional<WebShopToken> token = co_await Ports::Get<WebShopPort>().GetWebShopToken();
    if (!token) {
        log::Error("[console] Copy webshop auto-login link: no web-shop token");
        co_return;
    }
    // Read after the wait, so the name is that of the user at this moment; with no user it is
    // empty and the text is still copied.
    const Game& game = Game::Instance();
    const std::string name = game.m_User ? game.m_User->Name : std::string();
    Clipboard::Instance().SetText(AutoLoginText(name, token->Token));
    Notify(Localized("ConfirmationGetItemTitle"), Localized("CoordinatesCopiedConfirmationTitle"),
           "advisor_circle");
}

Routine DebugActions::ForceCrash() {
    static constexpr const char* kKinds[] = {"AccessViolation", "FatalError", "Abort", "PureVirtualFunction",
                                             "MonoAbort"};
    std::mt19937 generator{std::random_device{}()};
    const std::size_t kind = std::uniform_int_distribution<std::size_t>(0, std::size(kKinds) - 1)(generator);
    Notify(fmt::format("Force Crash: {}", kKinds[kind]), "The app will crash in 3 seconds.", "_empty");
    // Handed to the reporter before the wait, because nothing can run after the crash to say which
    // kind was drawn.
    CrashReporter::Instance().SetCustomKey("Force crash", kKinds[kind]);
    CrashReporter::Instance().Log(kKinds[kind]);
    co_await WaitRealtime{3.0};
    // The numbers are positions in kKinds, so reordering the names changes which crash each one
    // gets. 0 raises SIGSEGV, 1 and 3 terminate, 2 and 4 fall through to the abort, as does 0 if a
    // signal handler returns.
    if (kind == 0) std::raise(SIGSEGV);
    if (kind == 1 || kind == 3) std::terminate();
    std::abort();
}
#else
void DebugActions::Register() {}
#endif

}  // namespace bluegray::services
