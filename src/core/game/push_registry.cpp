#include "core/game/push_registry.hpp"

#include "core/game/player_record_pushes.hpp"
#include "core/game/push_routes.hpp"
#include "core/net/pomelo_client.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ownership_clash.hpp"
#include "platform/log/log.hpp"
#include "platform/memory/heap_shares.hpp"

#include <memory>
#include <set>
#include <utility>

namespace bluegray {

void ClientPushTarget::On(const std::string& route, PushHandler handler) {
    client_.onRelay(route, OnMainThread(route, std::move(handler)));
}

PushHandler StandInPushHandler(std::string route) {
    return [route = std::move(route)](const JsonNode&) {
        static std::set<std::string, std::less<>> reported;
        if (!reported.insert(route).second) return;
        log::Info("push {} arrived; it has no handler yet", route);
    };
}

PushHandler BuiltInControllerHandler(const std::string& route) {
    return PlayerRecordPushHandler(route);
}

PushRegistry::Entry PushRegistry::BuiltIn(const std::string& route) {
    if (PushHandler handler = BuiltInControllerHandler(route)) return Entry{std::move(handler), {}, false};
    return Entry{StandInPushHandler(route), {}, true};
}

PushRegistry::PushRegistry() {
    const auto& routes = AllPushRoutes();
    entries_.reserve(routes.size());
    for (std::size_t i = 0; i < routes.size(); ++i) {
        entries_.push_back(BuiltIn(routes[i]));
        // The index stores the same i as the entry's place in entries_, which Find and DefineAll
        // both depend on.
        index_.emplace(routes[i], i);
    }
}

const PushRegistry::Entry* PushRegistry::Find(std::string_view route) const {
    const auto found = index_.find(std::string(route));
    return found == index_.end() ? nullptr : &entries_[found->second];
}

PushRegistry::Entry* PushRegistry::Find(std::string_view route) {
    return const_cast<Entry*>(std::as_const(*this).Find(route));
}

bool PushRegistry::SetHandler(std::string_view route, PushHandler handler, std::string_view owner) {
    Entry* entry = Find(route);
    if (entry == nullptr) {
        log::Error("{}: {} is not a push route of the game; its handler is refused", owner, route);
        return false;
    }
    // Ownership is checked before the empty-handler test, so even an empty handler throws on
    // another domain's route. The same owner may replace its own handler.
    if (!entry->owner.empty() && entry->owner != owner)
        throw OwnershipClash("push route", route, entry->owner, owner);
    if (!handler) {
        log::Error("{}: an empty handler for the push route {} is refused", owner, route);
        return false;
    }
    // Checked when the handler is set, not when a push arrives.
    if (HeapShares::Enabled()) {
        // The memory report counts what each domain's pushes keep.
        handler = [owner = std::string(owner), inner = std::move(handler)](const JsonNode& body) {
            HeapShares::Around(owner, "push", [&] { inner(body); });
        };
    }
    *entry = Entry{std::move(handler), std::string(owner), false};
    return true;
}

void PushRegistry::ClearHandler(std::string_view route, std::string_view owner) {
    Entry* entry = Find(route);
    // Built-in entries have an empty owner, so a domain that never set the route changes nothing
    // here.
    if (entry == nullptr || entry->owner != owner) return;
    *entry = BuiltIn(std::string(route));
}

std::string PushRegistry::Owner(std::string_view route) const {
    const Entry* entry = Find(route);
    return entry != nullptr ? entry->owner : std::string();
}

bool PushRegistry::IsStandIn(std::string_view route) const {
    const Entry* entry = Find(route);
    return entry != nullptr && entry->standIn;
}

void PushRegistry::DefineAll(PushRouteTarget& target) const {
    const auto& routes = AllPushRoutes();
    for (std::size_t i = 0; i < routes.size(); ++i) target.On(routes[i], entries_[i].handler);
}

}  // namespace bluegray
