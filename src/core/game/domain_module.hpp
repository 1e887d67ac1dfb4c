// How a domain plugs into the game: one module per domain folder, installed once by the composition
// root in the order of building (game/domain_modules.cpp, the one list of modules). Its Install is
// three short blocks, each one call on its context:
//
//     context.Provide<CityPort, BuildingsPort, ItemCityPort>(answers_);         // the ports it answers
//     context.HandlePushes({{"onRefreshBuildings", ...}, ...});                  // the pushes and the
//     context.ReadLoginData({{"buildings", login_places::player::Buildings,      //   login data's keys
//                              &ShowBuildings}, ...});                           //   it reads
//     context.RegisterScreens({{UIWindowBuildingDetails::kScreenName, &UIWindowBuildingDetails::Build,
//                               ScreenPlacement::MainScene}, ...});             // the screens it builds
//     context.RegisterScene("Veldtrek", &BuildVeldtrekScene);                    // the scenes it builds
//     context.KeepConnectedWhileOpen({mail_screens::Mail});                      // its screens that keep
//                                                                                //   the connection in
//                                                                                //   the background
//     context.SetHook(User::SetCityEnvironment, &DressTheCity);                  // the process-wide
//                                                                                //   hooks it sets
//
// Everything a module does through its context is undone when the module is uninstalled, last first.
//
// Points of attention:
// - A route is handled only when it is on the fixed route list; a key of the login data is read
//   once by each domain that reads it. A refusal is logged and the call answers false; the rest of
//   the call goes ahead.
// - Two owners of one push route, screen name, screen builder or screen host stop the start: the
//   second claim throws OwnershipClash, naming both. A screen still on the list of screens not
//   built yet (ui/screens/screen_names.cpp) counts as owned by that list.
// - A port another provider answers already is refused loudly (PortAlreadyProvided).
// - Main thread only (checked in debug and test builds).
#pragma once

#include "core/game/controller_lifecycle.hpp"
#include "core/game/push_registry.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/process_hook.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/loop/main_thread_check.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_hosts.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bluegray {

class Scene;

class DomainContext {
  public:
    // One route's handler.
    struct Push {
        std::string route;
        PushHandler handler;
    };
    // One screen: its name, its builder and where it lives; `host` names the screen (or view) the
    // program shows it inside, for a screen never shown on its own (empty: shown by its name).
    struct Screen {
        std::string name;
        ScreenBuilders::Builder builder;
        ScreenPlacement placement = ScreenPlacement::LoadedOnDemand;
        std::string host = {};
    };

    DomainContext(std::string domain, PushRegistry& pushes, ControllerLifecycle& lifecycle);
    ~DomainContext();
    DomainContext(const DomainContext&) = delete;
    DomainContext& operator=(const DomainContext&) = delete;

    const std::string& Domain() const { return domain_; }

    // `answers` answers each of the ports P... while the module is installed; it must outlive the
    // installation. A port that another provider answers already is refused (PortAlreadyProvided).
    template <typename... P, typename A>
    void Provide(A& answers) {
        static_assert(sizeof...(P) > 0, "name the ports the answers are provided as");
        (ProvideOne<P>(answers), ...);
    }

    // The handler of one route of the route list; false (logged) for a route not on the list;
    // OwnershipClash for a route another domain handles.
    bool HandlePush(std::string_view route, PushHandler handler);
    // The handlers of several routes; false when any of them was refused.
    bool HandlePushes(const std::vector<Push>& pushes);
    // The domain's readers of the login data's keys, each at its place in the loaders' order
    // (login_data_readers.hpp); false (logged) when the domain reads one of the keys already.
    bool ReadLoginData(const std::vector<LoginDataReader>& readers);
    // The domain's share of each login's configuration document (after the shared tables): the
    // reader asks the document for its tables (decoded then, released after the reader).
    void ReadConfig(std::function<void(const ConfigDocument&)> reader);
    // The domain's screens, built by name while the module is installed, with their hosts
    // (ScreenHosts). OwnershipClash for a name another domain registered, or one still listed as
    // not built yet.
    void RegisterScreens(const std::vector<Screen>& screens);
    // A scene the domain builds, loaded by name (SceneManager), registered with the current engine
    // while the module is installed; without an engine (a test of the module alone) nothing.
    void RegisterScene(std::string name, std::function<void(Scene&)> builder);
    // The domain's screens that keep the connection while the application is in the background
    // (core/game/connected_screens.hpp), while the module is installed.
    void KeepConnectedWhileOpen(const std::vector<std::string>& screens);

    // Sets one of the process-wide hooks (process_hook.hpp), or one key's hook of a table of them,
    // while the module is installed; the uninstall puts back what it held.
    template <typename F, typename V>
    void SetHook(ProcessHook<F>& hook, V&& value) {
        BLUEGRAY_MAIN_THREAD_ONLY("DomainContext::SetHook");
        F before = hook.Set(F(std::forward<V>(value)));
        undo_.push_back([&hook, before = std::move(before)]() mutable { hook.Set(std::move(before)); });
    }
    template <typename K, typename F, typename V>
    void SetHook(ProcessHookTable<K, F>& table, std::type_identity_t<K> key, V&& value) {
        BLUEGRAY_MAIN_THREAD_ONLY("DomainContext::SetHook");
        F before = table.Set(key, F(std::forward<V>(value)));
        undo_.push_back([&table, key = std::move(key), before = std::move(before)]() mutable {
            table.Set(key, std::move(before));
        });
    }

    ControllerLifecycle& Lifecycle() { return lifecycle_; }
    // Keeps a subscription (to a life-cycle event or anything else) while the module is installed.
    void Keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    // Undoes everything above, last first.
    void Uninstall();

  private:
    template <typename P>
    void ProvideOne(P& provider) {
        BLUEGRAY_MAIN_THREAD_ONLY("DomainContext::Provide");
        Ports::Provide<P>(provider);
        PortCatalog::SetDomain(typeid(P), domain_);
        undo_.push_back([&provider] {
            Ports::Withdraw<P>(provider);
            PortCatalog::SetDomain(typeid(P), {});
        });
    }

    std::string domain_;
    PushRegistry& pushes_;
    ControllerLifecycle& lifecycle_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::function<void()>> undo_;
};

class DomainModule {
  public:
    virtual ~DomainModule() = default;
    // The domain folder's name ("items", "city", ...).
    virtual std::string_view Name() const = 0;
    virtual void Install(DomainContext& context) = 0;
};

}  // namespace bluegray
