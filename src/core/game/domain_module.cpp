#include "core/game/domain_module.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

DomainContext::DomainContext(std::string domain, PushRegistry& pushes, ControllerLifecycle& lifecycle)
    : domain_(std::move(domain)), pushes_(pushes), lifecycle_(lifecycle) {}

DomainContext::~DomainContext() {
    Uninstall();
}

bool DomainContext::HandlePush(std::string_view route, PushHandler handler) {
    if (!pushes_.SetHandler(route, std::move(handler), domain_)) return false;
    undo_.push_back([this, route = std::string(route)] { pushes_.ClearHandler(route, domain_); });
    return true;
}

bool DomainContext::ReadGameData(GameDataPart part, GameDataReaders::Reader reader) {
    if (!GameDataReaders::Instance().Set(part, std::move(reader))) {
        log::Error("{}: {} is read by another domain", domain_, GameDataPartName(part));
        return false;
    }
    undo_.push_back([part] { GameDataReaders::Instance().Clear(part); });
    return true;
}

void DomainContext::Uninstall() {
    subscriptions_.clear();
    while (!undo_.empty()) {
        auto undo = std::move(undo_.back());
        undo_.pop_back();
        undo();
    }
}

}  // namespace bluegray
