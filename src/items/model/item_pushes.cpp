/*
 * Applies a push of owned counts member by member, collecting the ids that went through, and only
 * then raises the events, so one bad member does not hold back the rest.
 */
#include "items/model/item_pushes.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "items/model/items_handler.hpp"
#include "model/config/convert_json.hpp"
#include "model/items/item_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

std::vector<std::string> OnRefreshItems(const JsonNode& message) {
    std::vector<std::string> changed;
    const JsonNode* items = item_json::Field(message, "items");
    const JsonObject* members = items != nullptr ? items->if_object() : nullptr;
    // A push without the object returns here, before any event fires; an empty object still goes
    // on and fires them with an empty list.
    if (members == nullptr) {
        log::Warn("[items] onRefreshItems without an \"items\" object");
        return changed;
    }
    ItemsHandler& handler = ItemsHandler::Instance();
    for (const auto& [key, value] : *members) {
        try {
            handler.RefreshOwnedItem(std::string_view(key), ConvertJson::ToInt32(value));
        } catch (const std::exception& error) {
            log::Warn("[items] onRefreshItems member \"{}\" skipped: {}", std::string_view(key),
                      error.what());
            continue;
        }
        std::string id(key);
        // Reached only when the refresh did not throw. Ids are compared as text, so "45" and "045"
        // would count as two.
        if (std::find(changed.begin(), changed.end(), id) == changed.end()) changed.push_back(std::move(id));
    }
    GameManager::CallUpdatePlayerItems();
    GameManager::OnRefreshPlayerItemsList.Invoke(changed);
    GameManager::OnRefreshPlayerItems.Invoke();
    handler.ResetPlayerTokens();
    if (GameManager::OnUpdatePrisonCampWindow.HasSubscribers())
        GameManager::OnUpdatePrisonCampWindow.Invoke();
    return changed;
}

}  // namespace bluegray
