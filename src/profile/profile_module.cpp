/*
 * Plugs the profile into the game's domain context: a single Install provides the port answers,
 * handles a push route, names the readers of the login data and registers the screens by name. The
 * castle level reader writes into the signed-in player's profile, so the user record has to exist
 * when the buildings are read, or the level stays as it was.
 */
#include "profile/profile_module.hpp"

#include <algorithm>
#include <exception>

#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/player_data_loader.hpp"
#include "profile/country/ui_modal_set_country.hpp"
#include "profile/rankings/ui_rankings.hpp"
#include "profile/record/kill_counters.hpp"
#include "profile/settings/profile_settings.hpp"
#include "profile/social/social_links.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "profile/window/ui_modal_player_titles.hpp"
#include "profile/window/ui_sub_window_profile.hpp"
#include "profile/window/ui_window_player_profile.hpp"

namespace bluegray {
namespace {

// Null while no user is set or the user has no profile, so callers test it; the user keeps
// ownership of the record.
PlayerProfile* OwnRecordProfile() {
    const auto& user = Game::Instance().m_User;
    return user ? user->PlayerProfile.get() : nullptr;
}

// The castle's level whenever the buildings list is read: each castle the loader placed, in order
// (an entry it skipped or reported places none), for the player's own profile.
void ReadCastleLevel(const JsonNode& buildings) {
    PlayerProfile* profile = OwnRecordProfile();
    if (profile == nullptr || !buildings.is_array()) return;
    const JsonArray& entries = buildings.get_array();
    // The position in the array is the tile number, so entries past the last building tile are
    // ignored.
    const std::size_t count = std::min(entries.size(), PlayerLoginState::BuildingTileCount);
    for (std::size_t tile = 0; tile < count; ++tile) {
        const JsonObject* entry = entries[tile].if_object();
        const JsonNode* type = entry ? entry->if_contains("type") : nullptr;
        const JsonNode* level = entry ? entry->if_contains("level") : nullptr;
        // Empty tiles and entries whose type or level is missing, an object or an array are passed
        // over, without shifting the tile numbers that follow.
        if (type == nullptr || level == nullptr || type->is_structured() || level->is_structured()) continue;
        try {
            const std::int32_t kind = ConvertJson::ToInt32(*type);
            const std::int32_t levelValue = ConvertJson::ToByte(*level);
            const auto building =
                Ports::Get<BuildingsPort>().MakeBuilding(kind, static_cast<std::int32_t>(tile));
            if (!building) continue;
            building->Level(levelValue);
            // The level is read back from the building, so the profile gets what the building
            // reports after the set. If two castles are present, the later tile wins.
            if (building->Type() == 1) profile->CastleLevel = building->Level();
        } catch (const std::exception&) {
            // One unreadable entry costs only its own tile; a castle further on is still found.
            continue;
        }
    }
}

}  // namespace

void ProfileModule::Install(DomainContext& context) {
    context.Provide<ProfilePort, AllianceFlagPort>(answers_);

    context.HandlePushes({{profile::RefreshCountersRoute, &profile::OnRefreshCounters}});
    context.ReadLoginData({
        {profile::TroopsKilledKey, login_places::player::TroopsKilled, &profile::ReadTroopsKilled},
        {profile::CountersKey, login_places::player::Counters, &profile::ReadCounters},
        {"buildings", login_places::player::Buildings, &ReadCastleLevel},
        {social_links::kCollectedKey, login_places::player::SocialLinks, &social_links::ReadCollected},
    });

    context.RegisterScreens({
        {UIWindowPlayerProfile::kScreenName, &UIWindowPlayerProfile::Build},
        {UIModalPlayerProfile::kScreenName, &UIModalPlayerProfile::Build},
        {UIModalPlayerTitles::kScreenName, &UIModalPlayerTitles::Build},
        {UIModalSetCountry::kScreenName, &UIModalSetCountry::Build, ScreenPlacement::MainScene},
        {rankings::UIModalRankings::kScreenName, &rankings::UIModalRankings::Build},
        {rankings::UIModalRankingsList::kScreenName, &rankings::UIModalRankingsList::Build},
        {profile::UISubWindowProfileScreen::kScreenName, &profile::UISubWindowProfileScreen::Build},
    });
    context.KeepConnectedWhileOpen({UIWindowPlayerProfile::kScreenName, UIModalPlayerProfile::kScreenName});
    profile_settings::Install(context);
}

}  // namespace bluegray
