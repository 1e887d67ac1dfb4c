/*
 * Remembers in the settings, once per player and section, that a permanent event's section was
 * opened, and hides the tab's notification along with that first record.
 */
#include "store/ui/sections/permanent_event_visits.hpp"

#include <string>

#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/store/settings.hpp"
#include "store/ui/window/ui_window_store.hpp"

namespace bluegray::store {

void MarkPermanentEventVisited(std::string_view sectionName) {
    const Game& game = Game::Instance();
    if (!game.m_User) return;
    const std::string key = std::string(sectionName) + "Event_" + std::to_string(game.m_User->Id);
    Settings& settings = Settings::Instance();
    // The key's presence alone counts, so a later visit writes and saves nothing.
    if (settings.HasKey(key)) return;
    settings.SetInt(key, 1);
    settings.TrySave();
    // The first visit clears the tab's dot.
    if (ServiceLocator::Has<UIWindowStore>())
        ServiceLocator::Get<UIWindowStore>()->HideNotification(StoreTab::PermanentEvents);
}

}  // namespace bluegray::store
