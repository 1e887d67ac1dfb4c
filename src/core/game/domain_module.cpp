/*
 * Carries out a domain's registrations and remembers how to take them back. Handlers, readers,
 * screens and scenes each push a closure onto undo_ once they are registered, while the
 * configuration reader is held as a subscription. Uninstall drops the subscriptions and then runs
 * the closures from the newest to the oldest; the destructor calls it too, so a domain's claims
 * end with its context at the latest.
 */
#include "core/game/domain_module.hpp"

#include "core/game/config_reader_watch.hpp"
#include "core/game/connected_screens.hpp"
#include "foundation/engine/ownership_clash.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_check.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/scene/scene_manager.hpp"
#include "ui/screens/screen_names.hpp"

namespace bluegray {
namespace {

// The owner a screen on the list of screens not built yet has.
constexpr const char* kNotBuiltList = "the list of screens not built yet (ui/screens/screen_names.cpp)";

}  // namespace

// The registry and the life cycle are held by reference and must outlive the context, whose
// destructor still clears routes in the registry.
DomainContext::DomainContext(std::string domain, PushRegistry& pushes, ControllerLifecycle& lifecycle)
    : domain_(std::move(domain)), pushes_(pushes), lifecycle_(lifecycle) {}

DomainContext::~DomainContext() {
    Uninstall();
}

bool DomainContext::HandlePush(std::string_view route, PushHandler handler) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    if (!pushes_.SetHandler(route, std::move(handler), domain_)) return false;
    // Recorded only after the registry accepted the handler, so a refused route is never cleared
    // later. The route is copied because the view may not live until the uninstall.
    undo_.push_back([this, route = std::string(route)] { pushes_.ClearHandler(route, domain_); });
    return true;
}

bool DomainContext::HandlePushes(const std::vector<Push>& pushes) {
    bool all = true;
    // The call stands left of the && so that it runs even after a refusal. With three routes and
    // the second refused, the first and third are installed and the result is false.
    for (const Push& push : pushes) all = HandlePush(push.route, push.handler) && all;
    return all;
}

void DomainContext::ReadConfig(std::function<void(const ConfigDocument&)> reader) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    Keep(lifecycle_.ConfigData.Subscribe(
        [domain = domain_, reader = std::move(reader)](const ConfigDocument& config) {
            ConfigReaderWatch::Around(domain,
                                      [&] { HeapShares::Around(domain, "config", [&] { reader(config); }); });
        }));
}

bool DomainContext::ReadLoginData(const std::vector<LoginDataReader>& readers) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    bool all = true;
    for (const LoginDataReader& reader : readers) {
        if (!LoginDataReaders::Instance().Add(reader, domain_)) {
            all = false;
            // A refused reader gets no undo step: removing it would take away the domain's earlier
            // reader, which has an undo step of its own.
            continue;
        }
        undo_.push_back([this, message = reader.message, key = reader.key, place = reader.place] {
            LoginDataReaders::Instance().Remove(message, key, place, domain_);
        });
    }
    return all;
}

void DomainContext::RegisterScreens(const std::vector<Screen>& screens) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    ScreenBuilders& builders = ScreenBuilders::Instance();
    // The screens are claimed one at a time, so a clash on the third leaves the first two
    // registered. Their undo steps are already recorded and Uninstall takes them back.
    for (const Screen& screen : screens) {
        if (ScreenNames::IsListed(screen.name))
            throw OwnershipClash("screen", screen.name, kNotBuiltList, domain_);
        const std::string owner = builders.Owner(screen.name);
        if (!owner.empty() && owner != domain_) throw OwnershipClash("screen", screen.name, owner, domain_);
        builders.Register(screen.name, screen.builder, screen.placement, domain_);
        undo_.push_back([name = screen.name, this] {
            // Ownership is checked again at undo time. If one domain registered a name twice, the
            // first undo step removes the builder and the second finds no owner and does nothing.
            if (ScreenBuilders::Instance().Owner(name) == domain_)
                ScreenBuilders::Instance().Unregister(name);
        });
        if (screen.host.empty()) continue;
        ScreenHosts::Instance().Register(screen.name, screen.host, domain_);
        undo_.push_back([name = screen.name, this] { ScreenHosts::Instance().Unregister(name, domain_); });
    }
}

void DomainContext::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    engine->Scenes().RegisterScene(name, std::move(builder));
    undo_.push_back([engine, name = std::move(name)] {
        // Only the engine it was registered with, while it is still the current one.
        if (Engine::TryCurrent() == engine) engine->Scenes().RegisterScene(name, nullptr);
    });
}

void DomainContext::KeepConnectedWhileOpen(const std::vector<std::string>& screens) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    for (const std::string& name : screens) {
        connected_screens::Add(name);
        undo_.push_back([name] { connected_screens::Remove(name); });
    }
}

void DomainContext::Uninstall() {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    // Subscriptions go first, so no configuration document reaches a domain whose registrations
    // are already being taken apart.
    subscriptions_.clear();
    while (!undo_.empty()) {
        // Each step is taken off the list before it runs, so it cannot run twice, even if it
        // throws. A second Uninstall finds both lists empty.
        auto undo = std::move(undo_.back());
        undo_.pop_back();
        undo();
    }
}

}  // namespace bluegray
