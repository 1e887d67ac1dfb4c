#include "profile/profile_module.hpp"

#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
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

PlayerProfile* OwnRecordProfile() {
    const auto& user = Game::Instance().m_User;
    return user ? user->PlayerProfile.get() : nullptr;
}

// The castle's level whenever the buildings list is read.
void ReadCastleLevel(const JsonNode& level) {
    if (PlayerProfile* profile = OwnRecordProfile()) profile->CastleLevel = ConvertJson::ToInt32(&level);
}

}  // namespace

void ProfileModule::Install(DomainContext& context) {
    context.Provide<ProfilePort, AllianceFlagPort>(answers_);

    context.HandlePushes({{profile::RefreshCountersRoute, &profile::OnRefreshCounters}});
    context.ReadLoginData({
        {profile::TroopsKilledKey, login_places::player::TroopsKilled, &profile::ReadTroopsKilled},
        {profile::CountersKey, login_places::player::Counters, &profile::ReadCounters},
        {social_links::kCollectedKey, login_places::player::SocialLinks, &social_links::ReadCollected},
    });
    context.ReadGameData({{GameDataPart::ProfileCastleLevel, &ReadCastleLevel}});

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
