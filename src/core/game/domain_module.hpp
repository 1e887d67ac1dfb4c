// How a domain plugs into the game: one module per domain folder, installed once by the composition
// root in the order of building (game/domain_modules.cpp, the one list of modules). Its Install is
// three short blocks, each one call on its context:
//
//     context.Provide<CityPort, BuildingsPort, ItemCityPort>(answers_);         // the ports it answers
//     context.HandlePushes({{"onRefreshBuildings", ...}, ...});                  // the pushes and data
//     context.ReadGameData({{GameDataPart::SetBuildingTile, ...}, ...});         //   it reads
//     context.RegisterScreens({{UIWindowBuildingDetails::kScreenName, &UIWindowBuildingDetails::Build,
//                               ScreenPlacement::MainScene}, ...});             // the screens it builds
//     context.HostScreens(UIWindowBuildingDetails::ContentHosts());              // and where it shows
//                                                                                //   others' screens
//
// Everything a module does through its context is undone when the module is uninstalled, last first.
//
// Points of attention:
// - A route is handled only when it is on the fixed route list and no other domain owns it; a part
//   of the initial data and a screen name have one reader and one builder. A refusal is logged and
//   the call answers false; the rest of the call goes ahead.
// - A port another provider answers already is refused loudly (PortAlreadyProvided).
// - Main thread only (checked in debug and test builds).
#pragma once

#include "core/game/controller_lifecycle.hpp"
#include "core/game/push_registry.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game_data_readers.hpp"
#include "platform/loop/main_thread_check.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_hosts.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class DomainContext {
  public:
    // One route's handler.
    struct Push {
        std::string route;
        PushHandler handler;
    };
    // One part of the initial data and its reader.
    struct Part {
        GameDataPart part;
        GameDataReaders::Reader reader;
    };
    // One screen: its name, its builder and where it lives.
    struct Screen {
        std::string name;
        ScreenBuilders::Builder builder;
        ScreenPlacement placement = ScreenPlacement::LoadedOnDemand;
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

    // The handler of one route of the route list; false (logged) for a route not on the list or
    // owned by another domain.
    bool HandlePush(std::string_view route, PushHandler handler);
    // The handlers of several routes; false when any of them was refused.
    bool HandlePushes(const std::vector<Push>& pushes);
    // The reader of one part of the initial data; false (logged) when another domain reads it.
    bool ReadGameData(GameDataPart part, GameDataReaders::Reader reader);
    bool ReadGameData(const std::vector<Part>& parts);
    // The domain's share of each login's configuration document (after the shared tables): the
    // reader asks the document for its tables (decoded then, released after the reader).
    void ReadConfig(std::function<void(const ConfigDocument&)> reader);
    // The domain's screens, built by name while the module is installed; false (logged) when a
    // name is registered by another domain already.
    bool RegisterScreens(const std::vector<Screen>& screens);
    // Where the program shows screens it never shows on their own (ScreenHosts), while the module
    // is installed. A host replaces the one registered before it, which comes back on uninstall.
    void HostScreens(const std::vector<ScreenHosts::Hosted>& hosts);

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
