/*
 * Keeps a list of registered objects keyed by type, behind the static templates of the header.
 * Register passes an entry to Put, while Get and Has go through Find, which treats a tracked entry
 * as missing once its object is destroyed. All of them share the one instance made on first use.
 */
#include "foundation/engine/service_locator.hpp"

#include "platform/log/log.hpp"

#include <algorithm>

namespace bluegray {

namespace {
// Set by the first construction, so that a second one throws.
bool g_made = false;
}

ServiceLocator::CannotHaveTwoInstancesException::CannotHaveTwoInstancesException()
    : std::logic_error("There can be only one instance of a the Services class. It is a singleton...") {}

ServiceLocator::ServiceAlreadyRegisteredException::ServiceAlreadyRegisteredException(
    const std::type_info& type)
    : std::logic_error("A service of that name (" + TypeName(type) + ")  has already been registered!") {}

ServiceLocator::ServiceNotFoundException::ServiceNotFoundException(const std::type_info& type)
    : std::runtime_error(
          "Service (" + TypeName(type) +
          ") not found.\nServices register themselves when their component is created; do not look "
          "one up at that moment, since it depends on the order in which components are created.") {}

ServiceLocator::ServiceLocator() {
    if (g_made) throw CannotHaveTwoInstancesException();
    g_made = true;
}

ServiceLocator& ServiceLocator::Instance() {
    static ServiceLocator instance;
    return instance;
}

void ServiceLocator::Put(const std::type_info& type, Entry entry) {
    for (auto& [key, existing] : services) {
        // Compares the type_info objects, not their addresses, as one type may have several of
        // them across libraries.
        if (*key != type) continue;
        // An entry left behind by a destroyed component is replaced quietly.
        if (!existing.tracked || existing.life.Get() != nullptr) {
            // The exception is built only for its text and is not thrown; the new entry still
            // takes the place of the old one, at the same position in the list.
            log::Error("{}", ServiceAlreadyRegisteredException(type).what());
        }
        existing = std::move(entry);
        return;
    }
    services.emplace_back(&type, std::move(entry));
}

const ServiceLocator::Entry* ServiceLocator::Find(const std::type_info& type) {
    for (const auto& [key, entry] : services) {
        if (*key != type) continue;
        // Only tracked entries can be checked for life. Any other object must be unregistered
        // before it is freed, because its pointer is handed out as stored.
        if (entry.tracked && entry.life.Get() == nullptr) return nullptr;
        return &entry;
    }
    return nullptr;
}

void ServiceLocator::Remove(const std::type_info& type) {
    std::erase_if(services, [&type](const auto& service) { return *service.first == type; });
}

void ServiceLocator::Clear() {
    Instance().services.clear();
}

void ServiceLocator::Debug() {
    std::string text = "Debug Services List:\n";
    std::size_t count = 0;
    for (const auto& [key, entry] : Instance().services) {
        // Destroyed components are skipped before describe, which would read their name. With
        // three entries, one of them destroyed, the total is 2.
        if (entry.tracked && entry.life.Get() == nullptr) continue;
        text += "* " + TypeName(*key) + " = " + entry.describe(entry.object) + "\n";
        ++count;
    }
    text += "Total: " + std::to_string(count) + " services registered.";
    log::Info("{}", text);
}

}  // namespace bluegray
