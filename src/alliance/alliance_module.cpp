#include "alliance/alliance_module.hpp"

#include "alliance/gifts/alliance_gifts.hpp"
#include "alliance/help/alliance_help.hpp"
#include "alliance/membership/alliance_pushes.hpp"
#include "alliance/research/alliance_research_intake.hpp"
#include "alliance/research/alliance_research_operations.hpp"
#include "alliance/research/ui/ui_modal_alliance_expertise_details.hpp"
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "alliance/research/ui/ui_window_alliance_research.hpp"
#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_modal_join_alliance.hpp"
#include "alliance/ui/ui_modal_resource_center_members.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "alliance/ui/ui_window_alliance_store.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/localization/localization.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {
namespace {

// A construction timer of the login registers the player's own help entry (a slot without a timer
// sends an empty object).
void HelpOfConstruction(const JsonNode& timer) {
    if (const JsonObject* members = timer.if_object(); members != nullptr && !members->empty())
        alliance_help::UpdateUserHelpFromLogin(timer);
}

// The applications to the player's alliance: present, even as null, they replace the list.
void ReadApplications(const LoginValue& value) {
    if (!value.Message().contains(value.Key())) return;
    auto& applications = Game::Instance().AllianceApplications;
    applications.clear();
    if (value.Value().is_null()) return;
    for (const JsonNode& element : value.Array())
        applications.push_back(std::make_shared<AllianceRecruitmentUser>(element));
}

}  // namespace

void AllianceModule::Install(DomainContext& context) {
    // The ports the alliance answers.
    context.Provide<HudAllianceResearchPort, AlliancePort, ItemAlliancePort, AllianceHelpPort,
                    CityAlliancePort, military::MilitaryAlliancePort, CityMarketplacePort,
                    AllianceGatheringPort, MapAlliancePort, AllianceGiftLooksPort>(answers_);

    // The alliance pushes, in the route list's order.
    using Operations = alliance_research::AllianceResearchOperations;
    context.HandlePushes({
        {"onStartUnlockAllianceResearch", &Operations::OnStartUnlockAllianceResearch},
        {"onRefreshAllianceStorage", &Operations::OnRefreshAllianceStorage},
        {"onRefreshAllianceResearch", &Operations::OnRefreshAllianceResearch},
        {"onRefreshAllianceExpertise", &Operations::OnRefreshAllianceExpertise},
        {"onResetAllianceResearch", &Operations::OnResetAllianceResearch},
        {"onRefreshAllianceResearchDonations", &Operations::OnRefreshAllianceResearchDonations},
        {"onRefreshAllianceBonuses", &Operations::OnRefreshAllianceBonuses},
        {"onResetAllianceExpertises", &Operations::OnResetAllianceExpertises},
        {"onHelpRequest", &alliance_help::OnHelpRequest},
        {"onHelpReceived", &alliance_help::OnHelpReceived},
        {"onRefreshAlliancePoints", &alliance_pushes::OnRefreshAlliancePoints},
        {"onRefreshAllianceGift", &alliance_gifts::OnRefreshAllianceGift},
        {"onRefreshAllianceGiftLevel", &alliance_gifts::OnRefreshAllianceGiftLevel},
        {"onAutoInviteAlliance", &alliance_pushes::OnAutoInviteAlliance},
        {"onApplicationRefresh", &alliance_pushes::OnApplicationRefresh},
        {"onRefreshHelpsRequested", &alliance_help::OnRefreshHelpsRequested},
    });

    // The login data: the help entries of the construction timers, the gifts, the research state and
    // the help requests of the player object, and the applications of the post-init data.
    context.ReadLoginData({
        {"upgradeTimer", login_places::player::UpgradeTimers, &HelpOfConstruction},
        {"upgrade2Timer", login_places::player::UpgradeTimers, &HelpOfConstruction},
        {"allianceGifts", login_places::player::AllianceGifts,
         [](const LoginValue& value) { alliance_gifts::ReadLoginGifts(value.Array()); }},
        {"allianceResearch", login_places::player::AllianceResearch,
         [](const LoginValue& value) {
             value.Object();
             alliance_research::SetAllianceResearchData(value.Value());
         }},
        {"allianceExpertises", login_places::player::AllianceExpertises,
         [](const LoginValue& value) {
             value.Object();
             alliance_research::SetAllianceExpertiseInfo(value.Value());
         }},
        {"helpsRequested", login_places::player::HelpsRequested,
         [](const LoginValue& value) {
             value.Array();
             alliance_help::SetHelpRequests(value.Value());
         }},
        {"allianceApplications", login_places::post_init::AllianceApplications, &ReadApplications,
         LoginMessage::PostInit, LoginDataReader::When::Always},
    });

    // The alliance menu with its help and gift pages, the member list, the profile, the research window
    // the research details and the expertise details.
    context.RegisterScreens({
        {UIWindowAlliance::kScreenName, &UIWindowAlliance::Build},
        {UIWindowAllianceStore::kScreenName, &UIWindowAllianceStore::Build},
        {UIModalAllianceMembers::kScreenName, &UIModalAllianceMembers::Build},
        {UIModalJoinAlliance::kScreenName, &UIModalJoinAlliance::Build},
        {UIModalResourceCenterMembers::kScreenName, &UIModalResourceCenterMembers::Build},
        {UIWindowAllianceProfile::kScreenName, &UIWindowAllianceProfile::Build, ScreenPlacement::MainScene},
        {alliance_research::UIWindowAllianceResearch::kScreenName,
         &alliance_research::UIWindowAllianceResearch::Build},
        {alliance_research::UIModalAllianceResearchDetails::kScreenName,
         &alliance_research::UIModalAllianceResearchDetails::Build},
        {alliance_research::UIModalAllianceExpertiseDetails::kScreenName,
         &alliance_research::UIModalAllianceExpertiseDetails::Build},
    });
    // The gifts' reward texts are read with the gift records, often before the server's terms are
    // in: written again when the terms load, and the pages that show them refresh.
    const int localize = Localization::Instance().AddLocalizeListener([] {
        alliance_gifts::RefreshRewardTexts();
        GameManagerEvents::UpdateAllianceGifts.Invoke();
    });
    context.Keep(Subscription([localize] { Localization::Instance().RemoveLocalizeListener(localize); }));
    // The gifts of the login count in the bottom menu's alliance badge once the game has started.
    context.Keep(
        context.Lifecycle().GameStarted.Subscribe([] { GameManagerEvents::UpdateAllianceGifts.Invoke(); }));
}

}  // namespace bluegray
