/*
 * Makes the domain modules that the game root installs one by one, front to back, after its
 * accounts module. A module's place in the list therefore decides which others are already
 * installed when its own Install runs.
 */
#include "game/domain_modules.hpp"
#include "alliance/alliance_module.hpp"
#include "ava/ava_module.hpp"
#include "chat/chat_module.hpp"
#include "city/city_module.hpp"
#include "commanders/commanders_module.hpp"
#include "events/events_module.hpp"
#include "hud/hud_module.hpp"
#include "items/items_module.hpp"
#include "mail/mail_module.hpp"
#include "map/map_module.hpp"
#include "marches/marches_module.hpp"
#include "military/military_module.hpp"
#include "profile/profile_module.hpp"
#include "quests/quests_module.hpp"
#include "services/services_module.hpp"
#include "store/store_module.hpp"
#include "trail/trail_module.hpp"
#include "tutorial/tutorial_module.hpp"

namespace bluegray {

// Only constructs the modules; nothing is registered until the root installs them. Each call makes
// a new set owned by the caller, and if a constructor throws, the vector frees those already made.
std::vector<std::unique_ptr<DomainModule>> DomainModules() {
    std::vector<std::unique_ptr<DomainModule>> modules;
    // One line per domain, in the order of building (scripts/check-stack's; ReadmeTest checks it):
    modules.push_back(std::make_unique<ItemsModule>());
    modules.push_back(std::make_unique<CityModule>());
    modules.push_back(std::make_unique<military::MilitaryModule>());
    modules.push_back(std::make_unique<HudModule>());
    modules.push_back(std::make_unique<MapModule>());
    modules.push_back(std::make_unique<CommandersModule>());
    modules.push_back(std::make_unique<MarchesModule>());
    modules.push_back(std::make_unique<AllianceModule>());
    modules.push_back(std::make_unique<EventsModule>());
    modules.push_back(std::make_unique<AvaModule>());
    modules.push_back(std::make_unique<QuestsModule>());
    modules.push_back(std::make_unique<MailModule>());
    modules.push_back(std::make_unique<ChatModule>());
    modules.push_back(std::make_unique<StoreModule>());
    modules.push_back(std::make_unique<ProfileModule>());
    modules.push_back(std::make_unique<TutorialModule>());
    modules.push_back(std::make_unique<TrailModule>());
    // Installed after all the others here. The root drops its contexts from the back, so this
    // module's context goes before those of the modules above it.
    modules.push_back(std::make_unique<ServicesModule>());
    return modules;
}

}  // namespace bluegray
