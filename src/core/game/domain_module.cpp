#include "core/game/domain_module.hpp"

#include <optional>

#include "core/game/config_reader_watch.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/main_thread_check.hpp"

namespace bluegray {

DomainContext::DomainContext(std::string domain, PushRegistry& pushes, ControllerLifecycle& lifecycle)
    : domain_(std::move(domain)), pushes_(pushes), lifecycle_(lifecycle) {}

DomainContext::~DomainContext() {
    Uninstall();
}

bool DomainContext::HandlePush(std::string_view route, PushHandler handler) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    if (!pushes_.SetHandler(route, std::move(handler), domain_)) return false;
    undo_.push_back([this, route = std::string(route)] { pushes_.ClearHandler(route, domain_); });
    return true;
}

bool DomainContext::HandlePushes(const std::vector<Push>& pushes) {
    bool all = true;
    for (const Push& push : pushes) all = HandlePush(push.route, push.handler) && all;
    return all;
}

bool DomainContext::ReadGameData(GameDataPart part, GameDataReaders::Reader reader) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    if (!GameDataReaders::Instance().Set(part, std::move(reader))) {
        log::Error("{}: {} is read by another domain", domain_, GameDataPartName(part));
        return false;
    }
    undo_.push_back([part] { GameDataReaders::Instance().Clear(part); });
    return true;
}

bool DomainContext::ReadGameData(const std::vector<Part>& parts) {
    bool all = true;
    for (const Part& part : parts) all = ReadGameData(part.part, part.reader) && all;
    return all;
}

void DomainContext::ReadConfig(std::function<void(const ConfigDocument&)> reader) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    Keep(lifecycle_.ConfigData.Subscribe(
        [domain = domain_, reader = std::move(reader)](const ConfigDocument& config) {
            ConfigReaderWatch::Around(domain, [&] { reader(config); });
        }));
}

bool DomainContext::RegisterScreens(const std::vector<Screen>& screens) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    ScreenBuilders& builders = ScreenBuilders::Instance();
    bool all = true;
    for (const Screen& screen : screens) {
        const std::string owner = builders.Owner(screen.name);
        if (!owner.empty() && owner != domain_) {
            log::Error("{}: the screen \"{}\" is built by {} already", domain_, screen.name, owner);
            all = false;
            continue;
        }
        builders.Register(screen.name, screen.builder, screen.placement, domain_);
        undo_.push_back([name = screen.name, this] {
            if (ScreenBuilders::Instance().Owner(name) == domain_)
                ScreenBuilders::Instance().Unregister(name);
        });
    }
    return all;
}

void DomainContext::HostScreens(const std::vector<ScreenHosts::Hosted>& hosts) {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    ScreenHosts& registry = ScreenHosts::Instance();
    for (const ScreenHosts::Hosted& hosted : hosts) {
        std::optional<ScreenHosts::Host> before;
        if (const ScreenHosts::Host* found = registry.Find(hosted.screen)) before = *found;
        registry.Register(hosted.screen, hosted.host);
        undo_.push_back([screen = hosted.screen, before = std::move(before)] {
            if (before)
                ScreenHosts::Instance().Register(screen, *before);
            else
                ScreenHosts::Instance().Unregister(screen);
        });
    }
}

void DomainContext::Uninstall() {
    BLUEGRAY_MAIN_THREAD_ONLY("DomainContext");
    subscriptions_.clear();
    while (!undo_.empty()) {
        auto undo = std::move(undo_.back());
        undo_.pop_back();
        undo();
    }
}

}  // namespace bluegray
