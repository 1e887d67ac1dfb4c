// The alliance of a member played by taps against the local game server: the bottom menu's alliance
// button opens the alliance menu; its members entry opens the member list (rank 5 down to 1, each
// rank by power; it passes the layout check), where an officer expels a lower rank; its help entry
// lists the requests and helps one; the help-all button asks help on the player's own timers; its
// gifts entry collects a gift, refuses collect-all without the VIP privilege and clears the used
// gifts; its manage entry answers the applications and invitations and sets the admission status.
// The server plays its side: its state changes, and its refusals and pushes come back.
#include "alliance/membership/alliance_membership.hpp"
#include "alliance/research/ui/ui_modal_alliance_expertise_details.hpp"
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "alliance/research/ui/ui_window_alliance_research.hpp"
#include "alliance/ui/ui_alliance_pages.hpp"
#include "alliance/ui/ui_modal_alliance_buildings.hpp"
#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_modal_alliance_recruitment.hpp"
#include "alliance/ui/ui_modal_alliance_warehouse.hpp"
#include "alliance/ui/ui_modal_join_alliance.hpp"
#include "alliance/ui/ui_modal_manage_alliance.hpp"
#include "alliance/ui/ui_modal_manage_alliance_member.hpp"
#include "alliance/ui/ui_modal_resource_center_members.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "alliance/ui/ui_window_alliance_store.hpp"
#include "alliance/ui/ui_window_choose_alliance.hpp"
#include "core/game/game_manager.hpp"
#include "events/ui/ui_modal_how_it_works.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/alliance/alliance_taps_fixture.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/support/engine_pump.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/popups/ui_modal_gather.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "military/ui/ui_tree_item_listing.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/localization/localization.hpp"
#include "platform/standins/attribution_service.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/interface_terms.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

TEST_F(AllianceTapsTest, TheMemberListOpensFromTheMenuAndAnOfficerExpelsALowerRank) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_membersButton.Get()));
    UIModalAllianceMembers* modal = CurrentAs<UIModalAllianceMembers>();
    ASSERT_NE(modal, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return MemberRows(*modal).size() == 7; })) << MemberRows(*modal).size();
    EXPECT_EQ(Body("city.cityHandler.getAllianceMembers"), "{}");
    const std::vector<std::string> rows = MemberRows(*modal);
    // Rank 5, then the two of rank 4 by power (Ada 30 above the player's 20), then rank 1; the
    // player's own row has no manage button, and the escaped name shows its tags as text.
    EXPECT_NE(rows[0].find("5"), std::string::npos) << rows[0];
    const auto escaped = [](const char* name) { return Utils::EscapeRichText(std::string("<BGR> ") + name); };
    EXPECT_EQ(rows[1], escaped("Mira Vale") + " | Manage");
    EXPECT_EQ(rows[3], escaped("Ada Quill") + " | Manage");
    EXPECT_EQ(rows[4].substr(rows[4].size() - 4), " | -") << rows[4];
    EXPECT_EQ(rows[6], escaped("Ben <b>Rook</b>") + " | Manage");
    EXPECT_EQ(LayoutProblems(), "");

    // The rank-4 player manages the rank-1 member: the kick is offered, and the server agrees.
    UIComponentUserDisplay* ben = RowOf(*modal, 2003);
    ASSERT_NE(ben, nullptr);
    ASSERT_TRUE(Tap(ben->_actionButton.Get()));
    UIModalManageAllianceMember* manage = modal->_manageModal.Get();
    ASSERT_TRUE(Pump([&] { return manage->Object().ActiveInHierarchy(); }));
    EXPECT_FALSE(manage->_transferLeadershipButton.Get()->Object().ActiveSelf());
    ASSERT_TRUE(Tap(manage->_kickButton.Get()));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(Tap(popup->okButton.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.kick").empty(); }));
    EXPECT_EQ(Body("city.allianceHandler.kick"), R"({"memberId":2003})");
    ASSERT_TRUE(Pump([&] {
        const JsonNode members = StateAt({"alliances", "77", "members"});
        return members.is_array() && members.as_array().size() == 3;
    }));
}

// The server checks the privileges itself, whatever the client offers: a rank-4 player may neither
// expel the other officer nor give a rank that is not below its own.
TEST_F(AllianceTapsTest, TheServerChecksTheRankPrivilegesOfKicksAndRankChanges) {
    ASSERT_NE(OpenAllianceMenu(), nullptr) << Current();
    struct Case {
        const char* what;
        std::uint64_t member;
        std::int32_t newRank;  // 0: a kick
        bool accepted;
        std::int64_t rankAfter;  // the member's rank on the server afterwards (-1: gone)
    };
    const Case cases[] = {
        {"kick an equal rank", 2002, 0, false, 4},
        {"kick the leader", 2001, 0, false, 5},
        {"raise to the player's own rank", 2003, 4, false, 1},
        {"raise below the player's rank", 2003, 3, true, 3},
        {"change an equal rank", 2002, 1, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<bool> result;
        const std::size_t kicks = dev.Requests("city.allianceHandler.kick").size();
        if (c.newRank == 0) {
            alliance_membership::KickAllianceUser(c.member);
            ASSERT_TRUE(Pump([&] { return dev.Requests("city.allianceHandler.kick").size() > kicks; }));
        } else {
            alliance_membership::SetAllianceUserRank(c.member, c.newRank, [&](bool ok) { result = ok; });
            ASSERT_TRUE(Pump([&] { return result.has_value(); }));
            EXPECT_EQ(*result, c.accepted);
        }
        std::int64_t rank = -1;
        ASSERT_TRUE(Pump([&] {
            rank = -1;
            const JsonNode members = StateAt({"alliances", "77", "members"});
            for (const JsonNode& m : members.as_array()) {
                if (m.at("userId").to_number<std::uint64_t>() == c.member)
                    rank = m.at("rank").to_number<std::int64_t>();
            }
            return rank == c.rankAfter;
        })) << rank;
    }
}

TEST_F(AllianceTapsTest, TheHelpPageHelpsOneMemberAndHelpAllAsksHelpOnTheOwnTimers) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Pump([] { return Game::Instance().HelpRequests() == 1; }));
    ASSERT_TRUE(Tap(menu->_helpButton.Get()));
    UIModalAllianceHelpRequests* page =
        window_->Page<UIModalAllianceHelpRequests>(AllianceWindowType::HelpRequests);
    ASSERT_TRUE(Pump([&] { return page->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(LayoutProblems(), "");
    // The player's own requests first (no help button), then Ada's. A push may rebuild the rows, so
    // they are looked up afresh before the tap.
    const auto rows = [&] { return page->Object().GetComponentsInChildren<UIComponentAllianceHelp>(); };
    ASSERT_TRUE(Pump([&] { return rows().size() >= 2 && OnTop(rows().back()->_help.Get()->Object()); }));
    EXPECT_EQ(rows().back()->_userName.Get()->text, Utils::EscapeRichText("Ada <i>Quill</i>"));
    EXPECT_FALSE(rows().front()->_help.Get()->Object().ActiveSelf());
    // The row goes with the tap that helps it, so the tap is judged by what it sent.
    PlayerInput::Tap(rows().back()->_help.Get()->Object());
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.helpAll").empty(); }));
    EXPECT_EQ(rows().size(), 1u);
    const JsonArray sent = dev.Requests("city.cityHandler.helpAll").at(0).at("helpRequests").as_array();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.at(0).at("userId"), "2002");
    EXPECT_EQ(Game::Instance().HelpRequests(), 0);
    ASSERT_TRUE(Pump([&] { return StateAt({"helpRequests"}).as_array().size() == 1; }));
}

// A member's running timers offer help: the main help-all button asks the alliance for help on each
// and helps the members' requests, and the replies mark the timers as asked.
TEST_F(AllianceTapsTest, TheHelpAllButtonAsksHelpOnTheOwnTimersAndHelpsTheMembers) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return !Game::Instance().TimersWithHelpAvailableRx.Value().empty(); }));
    ASSERT_TRUE(Pump([] { return UIComponentHelpAllButton::Find()->IsShown(); }));
    const auto timers = Game::Instance().TimersWithHelpAvailableRx.Value();
    std::vector<std::string> offered;
    for (const auto& timer : timers) offered.push_back(R"({"type":")" + timer->GetStringType() + R"("})");
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Help All Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(OnTop(*button));
    ASSERT_TRUE(PlayerInput::Tap(*button));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.requestHelp").size() == offered.size(); }));
    std::vector<std::string> asked;
    for (std::size_t i = 0; i < offered.size(); ++i) asked.push_back(Body("city.cityHandler.requestHelp", i));
    EXPECT_EQ(asked, offered);
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.helpAll").empty(); }));
    EXPECT_EQ(dev.Requests("city.cityHandler.helpAll").at(0).at("helpRequests").as_array().size(), 1u);
    EXPECT_TRUE(Pump([&] {
        return std::all_of(timers.begin(), timers.end(), [](const auto& t) { return t->isHelpRequested(); });
    }));
}

TEST_F(AllianceTapsTest, TheGiftsPageCollectsAGiftAndClearsTheUsedOnes) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    EXPECT_EQ(menu->_giftsNotification.Get()->text, "2");
    ASSERT_TRUE(Tap(menu->_allianceGiftsButton.Get()));
    UIModalAllianceGifts* page = window_->Page<UIModalAllianceGifts>(AllianceWindowType::AllianceGifts);
    ASSERT_TRUE(Pump([&] { return page->Object().ActiveInHierarchy() && page->_data.size() == 3; }));
    EXPECT_EQ(LayoutProblems(), "");
    // Available gifts first: 501, 502, then the collected 503.
    EXPECT_EQ(page->_data[0]->ID, 501u);
    EXPECT_EQ(page->_data[2]->ID, 503u);
    UIComponentAllianceGift* first = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (RecyclingCellView* view : page->_scroller.Get()->ActiveCellViews()) {
            auto* row = dynamic_cast<UIComponentAllianceGift*>(view);
            if (row != nullptr && row->_allianceGift && row->_allianceGift->ID == 501) first = row;
        }
        return first != nullptr;
    }));
    ASSERT_TRUE(Tap(first->_actionButton.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.collectGift").empty(); }));
    EXPECT_EQ(Body("city.allianceHandler.collectGift"), R"({"id":501})");
    ASSERT_TRUE(Pump([&] { return StateAt({"gifts"}).as_array().at(0).at("status") == "collected"; }));
    ASSERT_TRUE(Pump([] {
        for (const auto& gift : Game::Instance().PlayerAllianceGifts) {
            if (gift->ID == 501) return gift->IsCollected;
        }
        return false;
    }));
    // The level push of the collect reaches the bar (1500 + 400 points).
    ASSERT_TRUE(Pump([] { return Game::Instance().AllianceGiftPointsCurrent == 1900u; }));

    // Clear-all takes the collected gifts away on both sides.
    ASSERT_TRUE(Tap(page->_clearAll.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.clearExpiredGifts").empty(); }));
    ASSERT_TRUE(Pump([&] { return StateAt({"gifts"}).as_array().size() == 1; }));
    EXPECT_TRUE(Pump([&] { return page->_data.size() == 1; }));

    // Collect-all needs the VIP privilege while VIP is active: the benefits of the player's level 3
    // grant it but their VIP is not active, so the player is asked to activate VIP and nothing is sent.
    ASSERT_TRUE(Pump([&] { return !Screens()->IsChangePending(); }));
    ASSERT_TRUE(Tap(page->_collectAll.Get()));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowGeneralPopup>() != nullptr; })) << Current();
    EXPECT_EQ(CurrentAs<UIWindowGeneralPopup>()->header.Get()->text, texts::Term("VipInactivePopupTitle"));
    EXPECT_TRUE(dev.Requests("city.allianceHandler.collectAllGifts").empty());
}

// The menu's profile entry shows the player's alliance as the server holds it; its officer edits the
// description in place (markup typed is stripped), and the members button opens the own list.
TEST_F(AllianceTapsTest, TheProfileShowsTheAllianceAndItsOfficerSavesTheDescription) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_profileButton.Get()));
    UIWindowAllianceProfile* profile = CurrentAs<UIWindowAllianceProfile>();
    ASSERT_NE(profile, nullptr) << Current();
    EXPECT_EQ(Body("city.allianceHandler.getAllianceDetails"), R"({"id":77})");
    ASSERT_TRUE(Pump([&] { return profile->_alliance && profile->_alliance->ID == 77; }));
    EXPECT_EQ(profile->_allianceName.Get()->text, Utils::EscapeRichText("<BGR> Blue Gray Riders"));
    EXPECT_EQ(profile->_leaderLabel.Get()->text, "Mira Vale");
    EXPECT_FALSE(profile->_joinButton.Get()->Object().ActiveSelf()) << "status join: apply only";
    EXPECT_FALSE(profile->_applyButton.Get()->interactable) << "the player is in an alliance";
    EXPECT_EQ(LayoutProblems(), "");

    ASSERT_TRUE(Tap(profile->_editDescriptionButton.Get()));
    InputField* input = profile->_inputField.Get();
    ASSERT_TRUE(Pump([&] { return input->Object().ActiveInHierarchy(); }));
    input->SetText("");
    input->TypeText("Ride <b>with</b> us");
    ASSERT_TRUE(Tap(profile->_saveDescriptionButton.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.updateDescription").empty(); }));
    EXPECT_EQ(Body("city.allianceHandler.updateDescription"), R"({"description":"Ride with us"})");
    ASSERT_TRUE(Pump([&] { return profile->_idleState.Get()->ActiveSelf(); }));
    EXPECT_EQ(profile->_descriptionLabel.Get()->text, "Ride with us");
    EXPECT_EQ(StateAt({"alliances", "77", "description"}), "Ride with us");

    ASSERT_TRUE(Tap(profile->_seeMembersButton.Get()));
    UIModalAllianceMembers* members = CurrentAs<UIModalAllianceMembers>();
    ASSERT_NE(members, nullptr) << Current();
    EXPECT_FALSE(members->IsVisitor());
}

// A player without an alliance: the alliance button opens the list of alliances to join (the
// choose page), and the join button of an open alliance makes the player its member; the server's
// player-record push brings the membership.
class AllianceChooseTapsTest : public AllianceTapsTest {
  protected:
    AllianceChooseTapsTest() : AllianceTapsTest(false) {}

    // The list of alliances a player outside one is offered, opened by the bottom menu's Alliance
    // button as a player taps it; null when the button is not on top or the list does not open.
    UIViewAlliancesList* OpenAlliancesList() {
        if (!Pump([] { return Localization::Instance().Has("NotInAlliance"); })) return nullptr;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Bottom Menu/Alliance");
        if (button == nullptr || !OnTop(*button) || !PlayerInput::Tap(*button)) return nullptr;
        UIWindowAlliance* window = CurrentAs<UIWindowAlliance>();
        return window == nullptr ? nullptr : window->Object().GetComponentInChildren<UIViewAlliancesList>();
    }

    // The "Alliance ID/Acronym" of each "joinAlliance" the attribution service received, in order.
    static std::vector<std::string> JoinsHeardByAttribution() {
        std::vector<std::string> joins;
        for (const AttributionService::Call& call : AttributionService::Instance().Events("joinAlliance")) {
            const auto value = call.values.find("Alliance ID/Acronym");
            joins.push_back(value != call.values.end() ? value->second : "(no value)");
        }
        return joins;
    }

    // The list's shown row of that alliance, once the list shows it; null when it never does.
    UIComponentAllianceItem* ShownRow(UIViewAlliancesList& page, std::int32_t allianceId) {
        UIComponentAllianceItem* found = nullptr;
        static_cast<void>(Pump([&] {
            for (RecyclingCellView* view : page._scroller.Get()->ActiveCellViews()) {
                auto* row = dynamic_cast<UIComponentAllianceItem*>(view);
                if (row != nullptr && row->_allianceId == allianceId) found = row;
            }
            return found != nullptr;
        }));
        return found;
    }
};

TEST_F(AllianceChooseTapsTest, APlayerWithoutAnAllianceJoinsAnOpenOneFromTheList) {
    ASSERT_TRUE(CityShown());
    UIViewAlliancesList* page = OpenAlliancesList();
    ASSERT_NE(page, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return page->_data.size() == 3; }));
    EXPECT_EQ(LayoutProblems(), "");
    UIComponentAllianceItem* oak = ShownRow(*page, 78);
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->_buttonLabel.Get()->text, Localization::Instance().Get("JoinAlliance"));
    // Without an alliance the help list holds the two requests of the player data, both asked by
    // members of another alliance.
    ASSERT_TRUE(Pump([] { return Game::Instance().HelpRequests() == 2; }));
    ASSERT_TRUE(Tap(oak->_button.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.join").empty(); }));
    EXPECT_EQ(Body("city.allianceHandler.join"), R"({"id":78})");
    // The attribution service hears the join with the alliance's id.
    EXPECT_EQ(JoinsHeardByAttribution(), std::vector<std::string>{"78"});
    ASSERT_TRUE(Pump([] { return Game::Instance().m_User->AllianceId == 78; }));
    // In the alliance, the help list holds its own members' requests only: none of them asked.
    EXPECT_TRUE(Pump([] { return Game::Instance().HelpRequests() == 0; })) << Game::Instance().HelpRequests();
    EXPECT_FALSE(UIComponentHelpAllButton::Find()->IsShown());
    EXPECT_EQ(Game::Instance().m_User->AllianceRank, 1);
    EXPECT_EQ(StateAt({"membership", "id"}), 78);
    // The refreshed record keeps the castle's kingdom, place and power: the profile's kingdom is no 0.
    const User& user = *Game::Instance().m_User;
    EXPECT_EQ(user.KingdomId, 12);
    EXPECT_EQ(user.X, 6456);
    EXPECT_GT(user.Power, 0);
    EXPECT_EQ(user.PlayerProfile->Power, user.Power);
    EXPECT_EQ(user.PlayerProfile->PlayerKingdomId, 12);
}

// A row of the list opens the alliance's profile from the server's details: a server error only
// tells the player to try again, a reply of any other code still shows what its message holds;
// the flag is the flags atlas's sprite of the country, "XX" for a country the atlas lacks.
TEST_F(AllianceChooseTapsTest, ARowOpensTheProfileOnAnyReplyButAServerErrorWithItsFlagOrTheUnknownOne) {
    ASSERT_TRUE(CityShown());
    UIViewAlliancesList* page = OpenAlliancesList();
    ASSERT_NE(page, nullptr) << Current();
    ResourcesHelper* resources = ResourcesHelper::Instance();
    ASSERT_NE(resources, nullptr);
    resources->FlagsAtlas.UpdateAtlas(
        std::make_shared<SpriteAtlas>("Flags", std::vector<std::string>{"FR", "XX"}));
    constexpr const char* kDetails = "city.allianceHandler.getAllianceDetails";
    const auto openProfileOf = [&](std::int32_t id) -> UIWindowAllianceProfile* {
        UIComponentAllianceItem* row = ShownRow(*page, id);
        if (row == nullptr || !Tap(row->_fullButton.Get())) return nullptr;
        UIWindowAllianceProfile* profile = nullptr;
        static_cast<void>(Pump([&] {
            profile = dynamic_cast<UIWindowAllianceProfile*>(Screens()->Current.Get());
            return profile != nullptr && profile->isVisible && !profile->IsTransitioning();
        }));
        return profile;
    };

    dev.Reply(kDetails, JsonObject{{"code", 500}, {"msg", JsonObject{}}});
    UIComponentAllianceItem* row = ShownRow(*page, 77);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_fullButton.Get()));
    const std::string again = texts::Term("Error") + " | " + texts::Term("PleaseTryAgainLater");
    EXPECT_TRUE(Pump([&] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast == again) return true;
        return false;
    }));
    EXPECT_EQ(dev.Requests(kDetails).size(), 1u);
    EXPECT_EQ(dynamic_cast<UIWindowAllianceProfile*>(Screens()->Current.Get()), nullptr) << Current();

    JsonObject details{
        {"id", 77},         {"acronym", "BGR"},    {"name", "Blue Gray Riders"},
        {"status", "join"}, {"countryCode", "FR"}, {"leader", JsonObject{{"name", "Mira Vale"}}}};
    dev.Reply(kDetails, JsonObject{{"code", 1001}, {"msg", details}});
    UIWindowAllianceProfile* profile = openProfileOf(77);
    ASSERT_NE(profile, nullptr) << Current();
    ASSERT_TRUE(profile->_alliance);
    EXPECT_EQ(profile->_allianceName.Get()->text, Utils::EscapeRichText("<BGR> Blue Gray Riders"));
    EXPECT_EQ(profile->_flagImage.Get()->spriteName, "FR");

    // The server's own details name "DE", which the atlas lacks.
    ASSERT_TRUE(Tap(profile->_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return !profile->Object().ActiveInHierarchy(); }));
    profile = openProfileOf(77);
    ASSERT_NE(profile, nullptr) << Current();
    EXPECT_EQ(dev.Requests(kDetails).size(), 3u);
    EXPECT_EQ(profile->_alliance->CountryCode, "DE");
    EXPECT_EQ(profile->_flagImage.Get()->spriteName, "XX");
}

// An alliance that takes applications only: its row's button applies, the player is told the
// application is sent, and the server lists it with the player's power.
TEST_F(AllianceChooseTapsTest, APlayerAppliesToAnAllianceThatTakesApplicationsOnly) {
    ASSERT_TRUE(CityShown());
    UIViewAlliancesList* page = OpenAlliancesList();
    ASSERT_NE(page, nullptr) << Current();
    UIComponentAllianceItem* grey = ShownRow(*page, 77);
    ASSERT_NE(grey, nullptr);
    ASSERT_TRUE(Tap(grey->_button.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.playerManagement").empty(); }));
    EXPECT_EQ(Body("city.allianceHandler.playerManagement"), R"({"action":"apply","allianceId":77})");
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find(Localization::Instance().Get("AllianceApplicationSuccessfulTitle")) !=
                std::string::npos)
                return true;
        return false;
    }));
    const JsonNode applications = StateAt({"alliances", "77", "applications"});
    ASSERT_TRUE(applications.is_array());
    const JsonNode* mine = nullptr;
    for (const JsonNode& entry : applications.as_array())
        if (entry.at("id").to_number<std::uint64_t>() == Game::Instance().m_User->Id) mine = &entry;
    ASSERT_NE(mine, nullptr) << boost::json::serialize(applications);
    const std::int64_t power = mine->at("power").to_number<std::int64_t>();
    EXPECT_GT(power, 0);
    EXPECT_EQ(power, static_cast<std::int64_t>(Game::Instance().m_User->Power));
    EXPECT_EQ(Game::Instance().m_User->AllianceId, 0) << "an application makes no member";
}

// A closed alliance takes no applications: its row still offers Apply, the server refuses, and the
// player is told so in a toast with a title and a text, over the city, which stays shown.
TEST_F(AllianceChooseTapsTest, AnApplicationToAClosedAllianceIsRefusedAndThePlayerIsTold) {
    ASSERT_TRUE(CityShown());
    UIViewAlliancesList* page = OpenAlliancesList();
    ASSERT_NE(page, nullptr) << Current();
    UIComponentAllianceItem* iron = ShownRow(*page, 79);
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(iron->_buttonLabel.Get()->text, Localization::Instance().Get("Apply"));
    ASSERT_TRUE(Tap(iron->_button.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.playerManagement").empty(); }));
    EXPECT_EQ(Body("city.allianceHandler.playerManagement"), R"({"action":"apply","allianceId":79})");
    const std::string told = Localization::Instance().Get("AllianceApplicationGenericErrorTitle") + " | " +
                             Localization::Instance().Get("AllianceApplicationGenericErrorText");
    EXPECT_GT(told.size(), 3u) << "the refusal's terms have texts";
    // With no term table come yet the toast reads the same, not an empty title and text.
    const auto builtIn = [](std::string_view key) {
        for (const InterfaceTerms::Term& term : InterfaceTerms::BuiltIn())
            if (term.key == key) return std::string(term.text);
        return std::string();
    };
    EXPECT_EQ(builtIn("AllianceApplicationGenericErrorTitle") + " | " +
                  builtIn("AllianceApplicationGenericErrorText"),
              told);
    EXPECT_TRUE(Pump([&] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast == told) return true;
        return false;
    })) << ::testing::PrintToString(testing::QueuedToastTexts());
    EXPECT_TRUE(Pump([] { return !InterfaceBlocking::Instance().BlockUIActive; }));
    const SceneObject* city = PlayerInput::Find("Interface/Widget Layer/Windows/City View");
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(Pump([&] { return city->ActiveInHierarchy() && UnsettledCurrent().empty(); })) << Current();
    EXPECT_EQ(LayoutProblems(), "");
    const JsonNode applications = StateAt({"alliances", "79", "applications"});
    EXPECT_TRUE(!applications.is_array() || applications.as_array().empty())
        << boost::json::serialize(applications);
    EXPECT_EQ(Game::Instance().m_User->AllianceId, 0);
}

// The server suggests an alliance: its invitation shows over the city, names the leader and the
// alliance, and its join button joins by the acronym; the server makes the player a member.
TEST_F(AllianceChooseTapsTest, TheServersSuggestionJoinsTheNamedAllianceByTaps) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("JoinAllianceModalDescription"); }));
    dev.Push("onAutoInviteAlliance", JsonObject{{"leaderAvatarId", 2},
                                                {"leaderSide", 1},
                                                {"leaderName", "Ada <i>Quill</i>"},
                                                {"allianceAcronym", "OAK"},
                                                {"allianceName", "Oak Wardens"}});
    UIModalJoinAlliance* modal = CurrentAs<UIModalJoinAlliance>();
    ASSERT_NE(modal, nullptr) << Current();
    EXPECT_NE(modal->joinText.Get()->text.find(Utils::EscapeRichText("Ada <i>Quill</i>")), std::string::npos)
        << modal->joinText.Get()->text;
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(modal->joinAllianceButton.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.join").empty(); }));
    EXPECT_EQ(Body("city.allianceHandler.join"), R"({"allianceAcronym":"OAK"})");
    EXPECT_EQ(JoinsHeardByAttribution(), std::vector<std::string>{"OAK"});
    ASSERT_TRUE(Pump([] { return Game::Instance().m_User->AllianceId == 78; }));
    EXPECT_EQ(StateAt({"membership", "id"}), 78);
}

// A player who has just joined an alliance donates to its research: the joined alliance's research
// starts with the day's twenty chances and the first gold donation at 50, and the donation counts:
// the server takes the resources and the chance, and its points fill the research's first level.
TEST_F(AllianceChooseTapsTest, ANewMembersResearchDonationCountsOnTheServer) {
    using alliance_research::UIModalAllianceResearchDetails;
    using alliance_research::UIWindowAllianceResearch;
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("JoinAllianceModalDescription"); }));
    dev.Push("onAutoInviteAlliance", JsonObject{{"leaderAvatarId", 2},
                                                {"leaderSide", 1},
                                                {"leaderName", "Ada Quill"},
                                                {"allianceAcronym", "OAK"},
                                                {"allianceName", "Oak Wardens"}});
    UIModalJoinAlliance* join = CurrentAs<UIModalJoinAlliance>();
    ASSERT_NE(join, nullptr) << Current();
    ASSERT_TRUE(Tap(join->joinAllianceButton.Get()));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_User->AllianceId == 78; }));
    ASSERT_TRUE(Pump([] {
        const auto& donated = Game::Instance().AllianceResearchDonated;
        return donated && donated->DonateChances.ChanceAmount() == 20;
    })) << "the joined alliance's donation state";
    // The welcome, answered.
    UIWindowGeneralPopup* welcome = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(welcome, nullptr) << Current();
    EXPECT_EQ(welcome->header.Get()->text, Localization::Instance().Get("JoinAlliance"));
    ASSERT_TRUE(Tap(welcome->okButton.Get()));

    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_researchButton.Get()));
    UIWindowAllianceResearch* window = CurrentAs<UIWindowAllianceResearch>();
    ASSERT_NE(window, nullptr) << Current();
    SceneObject* node = window->_economyTree.Get()->Find("Research");
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Tap(node->GetComponent<Button>()));
    UIModalAllianceResearchDetails* modal = CurrentAs<UIModalAllianceResearchDetails>();
    ASSERT_NE(modal, nullptr) << Current();
    auto* panel = modal->ResearchDonate();
    ASSERT_TRUE(Pump([&] { return panel->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(panel->_sliderDescription.Get()->text, "0/100");
    EXPECT_EQ(panel->_goldAmount.Get()->text, "<color=#FFFFFF>50</color>")
        << "the first gold donation's price";
    EXPECT_EQ(LayoutProblems(), "") << "the new member's donation panel";
    const std::int64_t food = StateAt({"resources", "4", "amount"}).to_number<std::int64_t>();

    ASSERT_TRUE(Tap(panel->_donateResourcesButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.allianceHandler.donateToResearch").size() == 1; }));
    EXPECT_EQ(Body("city.allianceHandler.donateToResearch"), R"({"type":"4","level":"1"})");
    ASSERT_TRUE(Pump([&] { return panel->_sliderDescription.Get()->text == "10/100"; }))
        << panel->_sliderDescription.Get()->text;
    EXPECT_EQ(Game::Instance().AllianceResearchDonated->DonateChances.ChanceAmount(), 19);
    EXPECT_EQ(StateAt({"resources", "4", "amount"}).to_number<std::int64_t>(), food - 500);
    EXPECT_EQ(StateAt({"alliance", "researches", "4", "points"}), 10);
}

// The research window from the alliance menu's entry, a research's details from its node, and a
// donation of one chance by the panel's button: the server takes the chance and the resources, and
// its push brings the points, which fill the research's next level and turn the panel into the
// start's costs.
TEST_F(AllianceTapsTest, AResearchDonationByTapsFromTheAllianceMenu) {
    using alliance_research::UIModalAllianceResearchDetails;
    using alliance_research::UIWindowAllianceResearch;
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_researchButton.Get()));
    UIWindowAllianceResearch* window = CurrentAs<UIWindowAllianceResearch>();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_EQ(LayoutProblems(), "");
    SceneObject* node = window->_economyTree.Get()->Find("Research");
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Tap(node->GetComponent<Button>()));
    UIModalAllianceResearchDetails* modal = CurrentAs<UIModalAllianceResearchDetails>();
    ASSERT_NE(modal, nullptr) << Current();
    EXPECT_EQ(LayoutProblems(), "");
    auto* panel = modal->ResearchDonate();
    ASSERT_TRUE(Pump([&] { return panel->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(panel->_sliderDescription.Get()->text, "195/200");

    ASSERT_TRUE(Tap(panel->_donateResourcesButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.allianceHandler.donateToResearch").size() == 1; }));
    EXPECT_EQ(Body("city.allianceHandler.donateToResearch"), R"({"type":"4","level":"2"})");
    ASSERT_TRUE(Pump([&] { return modal->_resourcesArea.Get()->ActiveInHierarchy(); }))
        << "the pushed points reach the start's 200";
    EXPECT_FALSE(panel->Object().ActiveInHierarchy());
    EXPECT_EQ(Game::Instance().AllianceResearchDonated->DonateChances.ChanceAmount(), 2);
}

// The research trees are the research tree's nodes filled with the alliance's state: the recommended
// research speed's level, its mark and the player's three donation chances on its badge; on the
// expertise tab the running expertise in progress and the one of level 0 locked.
TEST_F(AllianceTapsTest, TheResearchTreesShowTheAlliancesLevelsMarksAndChances) {
    using alliance_research::UIWindowAllianceResearch;
    using military::UITreeItemListing;
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_researchButton.Get()));
    UIWindowAllianceResearch* window = CurrentAs<UIWindowAllianceResearch>();
    ASSERT_NE(window, nullptr) << Current();
    const auto node = [](SceneObject& tree, const char* name) -> UITreeItemListing* {
        SceneObject* object = tree.Find(name);
        return object != nullptr ? object->GetComponent<UITreeItemListing>() : nullptr;
    };
    UITreeItemListing* speed = node(*window->_economyTree.Get(), "Research");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->_progressText->text, "1/3");
    EXPECT_TRUE(speed->_recommendedItem->ActiveSelf());
    UIComponentRedDot* badge = speed->_notificationCount.Get();
    EXPECT_TRUE(Pump([&] { return badge->_canvas->IsDrawn() && badge->Label()->text == "3"; }))
        << badge->Label()->text;
    EXPECT_FALSE(speed->_statusLocked->ActiveSelf());
    EXPECT_EQ(LayoutProblems(), "");

    ASSERT_TRUE(Tap(window->_expertiseTab.Get()));
    ASSERT_TRUE(Pump([&] { return window->_expertiseInfoButtonContainer.Get()->ActiveInHierarchy(); }));
    // Gathering speed (50) was activated ten minutes ago; resource points (51) has no level yet;
    // troop attack (45) has a level and was never activated.
    UITreeItemListing* gathering = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (gathering = node(*window->_expertiseTree.Get(), "GatheringSpeedExpertiseExpertise"));
    }));
    UITreeItemListing* points = node(*window->_expertiseTree.Get(), "ResourcePointExpertiseExpertise");
    UITreeItemListing* attack = node(*window->_expertiseTree.Get(), "TroopAttackExpertiseExpertise");
    ASSERT_NE(points, nullptr);
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(gathering->_statusInProgress->ActiveSelf());
    EXPECT_FALSE(gathering->_statusLocked->ActiveSelf());
    EXPECT_TRUE(points->_statusLocked->ActiveSelf());
    EXPECT_FALSE(points->_statusInProgress->ActiveSelf());
    EXPECT_FALSE(attack->_statusLocked->ActiveSelf());
    EXPECT_FALSE(attack->_statusInProgress->ActiveSelf());
    EXPECT_FALSE(attack->_title->text.empty());
    EXPECT_EQ(LayoutProblems(), "");
}

// The menu's header shows the alliance's record; its warehouse entry shows the alliance's storage
// against the capacities of the server's settings, and its close button brings the menu back.
TEST_F(AllianceTapsTest, TheWarehouseShowsTheAlliancesStorageByTaps) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    // The menu's header comes from the server's alliance record.
    ASSERT_TRUE(Pump([&] { return !menu->_membersLabel.Get()->text.empty(); }));
    EXPECT_NE(menu->_membersLabel.Get()->text.find("/100</color>"), std::string::npos)
        << menu->_membersLabel.Get()->text;
    EXPECT_NE(menu->_leaderLabel.Get()->text.find("Mira Vale"), std::string::npos)
        << menu->_leaderLabel.Get()->text;
    EXPECT_EQ(menu->_nameLabel.Get()->text, Utils::EscapeRichText("<BGR>Blue Gray Riders"));
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Pump([] { return Game::Instance().AllianceResearchSettings != nullptr; }));
    ASSERT_TRUE(Tap(menu->_warehouseButton.Get()));
    UIModalAllianceWarehouse* page = window_->Page<UIModalAllianceWarehouse>(AllianceWindowType::Warehouse);
    ASSERT_TRUE(Pump([&] { return page->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(page->_allianceFoodLabel.Get()->text, Utils::FormatNumberKilo(std::int64_t{20000}) + "/" +
                                                        Utils::FormatNumberKilo(std::int64_t{100000}));
    EXPECT_EQ(page->_allianceSilverLabel.Get()->text, Utils::FormatNumberKilo(std::int64_t{5000}) + "/" +
                                                          Utils::FormatNumberKilo(std::int64_t{50000}));
    EXPECT_EQ(page->_allianceLoyaltyPointsLabel.Get()->text, Utils::FormatNumberKilo(std::int64_t{400}));
    EXPECT_EQ(LayoutProblems(), "");
    // The information button's tooltip stands beneath it and stays open while the page is used.
    ASSERT_TRUE(Tap(page->_button.Get()));
    const DisplayedTooltip* tip = nullptr;
    ASSERT_TRUE(Pump([&] {
        tip = TooltipManager::Instance() != nullptr ? TooltipManager::Instance()->Current() : nullptr;
        return tip != nullptr && tip->root.Get() != nullptr;
    }));
    EXPECT_TRUE(tip->staysOpen);
    const auto tipCorners = tip->root->GetComponent<RectTransform>()->GetWorldCorners();
    const auto buttonCorners = page->_button->Object().GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_LE(tipCorners[1].y, buttonCorners[0].y) << "below the button";
    EXPECT_EQ(LayoutProblems(), "") << "the page under its open tooltip";
    TooltipManager::Instance()->Hide();
    ASSERT_TRUE(Tap(page->_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return menu->Object().ActiveInHierarchy(); }));
}

// The alliance store from the menu: the server's table of items for alliance points, the player's
// balance; an item bought by taps is paid on the server, whose push renews the balance and closes
// the selection.
TEST_F(AllianceTapsTest, AnItemIsBoughtWithAlliancePointsInTheStoreByTaps) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_allianceStoreButton.Get()));
    UIWindowAllianceStore* store = CurrentAs<UIWindowAllianceStore>();
    ASSERT_NE(store, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return store->Data().size() == 3; })) << store->Data().size();
    EXPECT_NE(store->_alliancePointsLabel.Get()->text.find("1,500"), std::string::npos)
        << store->_alliancePointsLabel.Get()->text;
    EXPECT_EQ(LayoutProblems(), "");
    SceneObject* row = store->_scroller.Get()->Object().Find("Content/Cell 0 to 3");
    ASSERT_NE(row, nullptr);
    ItemDisplayInventory* cell = row->GetComponent<InventoryRowView>()->GetCell(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(OnTop(cell->ToggleComponent()->Object()) &&
                PlayerInput::Tap(cell->ToggleComponent()->Object()));
    ASSERT_TRUE(Pump([&] { return store->SelectedItem() != nullptr; }));
    auto* bottom = dynamic_cast<UIInventoryBottomMenu*>(store->_bottomMenu.Get());
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(Pump([&] { return bottom->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(bottom->GetPurchaseType(), UIInventoryBottomMenu::PurchaseType::AlliancePoints);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(bottom->_buyButton.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.storeItemsHandler.purchaseItem").empty(); }));
    EXPECT_EQ(Body("city.storeItemsHandler.purchaseItem"), R"({"id":"1002","amount":1,"store":"alliance"})");
    ASSERT_TRUE(Pump([] { return Game::Instance().m_AlliancePoints == 1000; })) << "the server's push";
    EXPECT_NE(store->_alliancePointsLabel.Get()->text.find("1,000"), std::string::npos);
    EXPECT_EQ(store->SelectedItem(), nullptr) << "the balance's event clears the selection";
    EXPECT_EQ(StateAt({"alliancePoints", "total"}), 1000);
}

// A member without alliance points: the store's selected item still shows its buy button with its
// price, in red, but the button is switched off and a tap on it sends nothing.
class AllianceNoPointsTapsTest : public AllianceTapsTest {
  protected:
    AllianceNoPointsTapsTest()
        : AllianceTapsTest(true, [](JsonObject& fixture) {
              fixture["player"].as_object()["alliancePoints"].as_object()["total"] = 0;
          }) {}
};

TEST_F(AllianceNoPointsTapsTest, TheStoreShowsThePriceInRedOnASwitchedOffBuyButton) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_allianceStoreButton.Get()));
    UIWindowAllianceStore* store = CurrentAs<UIWindowAllianceStore>();
    ASSERT_NE(store, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return store->Data().size() == 3; })) << store->Data().size();
    SceneObject* row = store->_scroller.Get()->Object().Find("Content/Cell 0 to 3");
    ASSERT_NE(row, nullptr);
    ItemDisplayInventory* cell = row->GetComponent<InventoryRowView>()->GetCell(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(cell->ToggleComponent()->Object()));
    auto* bottom = dynamic_cast<UIInventoryBottomMenu*>(store->_bottomMenu.Get());
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(Pump([&] { return bottom->Object().ActiveInHierarchy(); }));
    Button* buy = bottom->_buyButton.Get();
    EXPECT_TRUE(buy->Object().ActiveInHierarchy());
    EXPECT_FALSE(buy->interactable) << "0 points buy nothing";
    Text* cost = bottom->_buyButtonItemCost.Get();
    EXPECT_EQ(cost->text, "500");
    EXPECT_EQ(cost->color, (Color{1, 0, 0, 1})) << "red";
    EXPECT_EQ(LayoutProblems(), "");
    PlayerInput::Tap(buy->Object());
    // The amount's plus stays off too (the most the points buy is one), so the price stays red.
    EXPECT_FALSE(bottom->_increaseAmount.Get()->interactable);
    EXPECT_NE(store->SelectedItem(), nullptr) << "the selection stays";
    EXPECT_TRUE(dev.Requests("city.storeItemsHandler.purchaseItem").empty());
}

// The troop-attack expertise ten points short of its activation.
class AllianceExpertiseTapsTest : public AllianceTapsTest {
  protected:
    AllianceExpertiseTapsTest()
        : AllianceTapsTest(true, [](JsonObject& fixture) {
              fixture["player"].as_object()["allianceExpertises"].as_object()["45"] =
                  JsonObject{{"1", JsonObject{{"researchPoints", 90}}}};
          }) {}
};

TEST_F(AllianceExpertiseTapsTest, AnOfficerChargesAndActivatesAnExpertiseByTaps) {
    using alliance_research::UIModalAllianceExpertiseDetails;
    using alliance_research::UIWindowAllianceResearch;
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_researchButton.Get()));
    UIWindowAllianceResearch* window = CurrentAs<UIWindowAllianceResearch>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(OnTop(window->_expertiseTab.Get()->Object()) &&
                PlayerInput::Tap(window->_expertiseTab.Get()->Object()));
    ASSERT_TRUE(Pump([&] { return window->_expertiseInfoButtonContainer.Get()->ActiveInHierarchy(); }));
    EXPECT_EQ(LayoutProblems(), "");

    // The help on expertise, and back.
    ASSERT_TRUE(Tap(window->_expertiseInfoButton.Get()));
    ASSERT_TRUE(Pump([&] { return Current() == alliance_research::kHowItWorksScreen; })) << Current();
    UIModalHowItWorks* help = CurrentAs<UIModalHowItWorks>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(Tap(help->_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowAllianceResearch>() == window; })) << Current();

    // The expertise's node is named after its type followed by "Expertise".
    SceneObject* node = window->_expertiseTree.Get()->Find("TroopAttackExpertiseExpertise");
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Tap(node->GetComponent<Button>()));
    UIModalAllianceExpertiseDetails* modal = CurrentAs<UIModalAllianceExpertiseDetails>();
    ASSERT_NE(modal, nullptr) << Current();
    auto* panel = modal->_expertiseDonate.Get();
    ASSERT_TRUE(Pump([&] { return panel->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(panel->_sliderDescription.Get()->text, "90/100");
    EXPECT_EQ(LayoutProblems(), "");

    // Its statistics, and back.
    ASSERT_TRUE(Tap(modal->_infoButton.Get()));
    ASSERT_TRUE(Pump([&] { return Current() == "Modal - Stats"; })) << Current();
    EXPECT_EQ(LayoutProblems(), "");
    InterfaceInput::Back();
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIModalAllianceExpertiseDetails>() == modal; })) << Current();

    ASSERT_TRUE(Tap(panel->_donateResourcesButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.allianceHandler.donateToExpertise").size() == 1; }));
    EXPECT_EQ(Body("city.allianceHandler.donateToExpertise"), R"({"type":"45"})");
    ASSERT_TRUE(Pump([&] { return modal->_activateArea.Get()->ActiveInHierarchy(); }))
        << "the pushed points reach the activation's 100";
    EXPECT_FALSE(panel->Object().ActiveInHierarchy());
    EXPECT_EQ(modal->_resourcesArea.Get()->RowCount(), 2u) << "food and the alliance points";
    EXPECT_EQ(LayoutProblems(), "");

    ASSERT_TRUE(Tap(modal->_activateButton.Get()));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(Tap(popup->okButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.allianceHandler.activateExpertise").size() == 1; }));
    EXPECT_EQ(Body("city.allianceHandler.activateExpertise"), R"({"type":45})");
    ASSERT_TRUE(Pump([&] { return modal->_expertiseInProgress.Get()->Object().ActiveInHierarchy(); }))
        << "the server's push starts the expertise";
    EXPECT_NE(modal->_expertiseInProgress.Get()->_endsInText.Get()->text.find('\n'), std::string::npos);
    EXPECT_FALSE(modal->_activateArea.Get()->ActiveInHierarchy());
    EXPECT_TRUE(StateAt({"alliance", "expertises", "45", "activatedAt"}).is_number());
}

// The rows of the recruitment page on screen, by the player ids they show.
std::vector<std::uint64_t> RecruitmentIds(const UIModalAllianceRecruitment& page) {
    std::vector<std::uint64_t> ids;
    for (const UIComponentRecruitmentUser* row : page.Rows())
        if (row->_user) ids.push_back(row->_user->Id);
    return ids;
}

// An officer runs the intake from the menu's manage entry: the applicants page accepts one player
// and rejects the other (the server changes its lists and pushes each removal), the invitations page
// cancels the open invitation, and the recruitment settings close the alliance; each page passes the
// layout check.
TEST_F(AllianceTapsTest, AnOfficerAnswersTheApplicationsCancelsAnInvitationAndClosesTheAlliance) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return Game::Instance().AllianceApplications.size() == 2; }));
    ASSERT_TRUE(Pump([&] { return menu->_applicationNotification.Get()->text == "2"; }));
    ASSERT_TRUE(Tap(menu->_manageAllianceButton.Get()));
    auto* manage = window_->Page<UIModalManageAlliance>(AllianceWindowType::ManageAlliance);
    ASSERT_NE(manage, nullptr);
    EXPECT_EQ(LayoutProblems(), "");

    // The applicants: accept Kit, reject Lor.
    ASSERT_TRUE(Tap(manage->_openApplicants.Get()));
    auto* page = window_->Page<UIModalAllianceRecruitment>(AllianceWindowType::AllianceRecruitment);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Pump([&] { return RecruitmentIds(*page) == std::vector<std::uint64_t>{2301, 2302}; }));
    EXPECT_NE(page->Rows()[0]->_userName.Get()->text.find(Utils::EscapeRichText("Kit <i>Hale</i>")),
              std::string::npos);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(page->Rows()[0]->_actionButton.Get()));
    ASSERT_TRUE(Pump([&] { return RecruitmentIds(*page) == std::vector<std::uint64_t>{2302}; }));
    ASSERT_TRUE(Tap(page->Rows()[0]->_rejectButton.Get()));
    ASSERT_TRUE(Pump([&] { return RecruitmentIds(*page).empty(); }));
    EXPECT_EQ(page->_usersCounter.Get()->text, Localization::Instance().Get("NoApplications"));
    EXPECT_TRUE(StateAt({"alliances", "77", "applications"}).as_array().empty());
    bool kitIsMember = false;
    const JsonNode members = StateAt({"alliances", "77", "members"});
    for (const JsonNode& m : members.as_array())
        kitIsMember = kitIsMember || m.at("userId").to_number<std::uint64_t>() == 2301;
    EXPECT_TRUE(kitIsMember) << "the accepted player joined";
    ASSERT_TRUE(Tap(page->_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return !page->Object().ActiveSelf() && manage->Object().ActiveInHierarchy(); }));

    // The invitations: the server's one, cancelled.
    ASSERT_TRUE(Tap(manage->_openInvites.Get()));
    ASSERT_TRUE(Pump([&] { return RecruitmentIds(*page) == std::vector<std::uint64_t>{2401}; }));
    EXPECT_NE(page->Rows()[0]->_userName.Get()->text.find(Utils::EscapeRichText("Mira <b>Vale</b>")),
              std::string::npos)
        << "the inviter, escaped";
    EXPECT_FALSE(page->Rows()[0]->_expiresIn.Get()->text.empty());
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(page->Rows()[0]->_rejectButton.Get()));
    ASSERT_TRUE(Pump([&] { return RecruitmentIds(*page).empty(); }));
    EXPECT_EQ(Body("city.allianceHandler.allianceManagement", 2), R"({"action":"cancel","userId":2401})");
    EXPECT_TRUE(StateAt({"alliances", "77", "invites"}).as_array().empty());
    ASSERT_TRUE(Tap(page->_closeButton.Get()));

    // The other alliances, listed as the choosing page lists them.
    ASSERT_TRUE(Tap(manage->_openOtherAlliances.Get()));
    auto* others = window_->Page<UIModalOtherAlliances>(AllianceWindowType::OtherAlliances);
    ASSERT_NE(others, nullptr);
    ASSERT_TRUE(Pump([&] { return !others->_notUsedInScript.Get()->_data.empty(); }));
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(others->_closeButton.Get()));

    // The admission status: "join" on the server, closed by a tap.
    ASSERT_TRUE(Tap(manage->_openAllianceSettings.Get()));
    auto* settings =
        manage->_recruitmentSettingsView.Get()->GetComponent<UIViewAllianceRecruitmentSettings>();
    ASSERT_TRUE(Pump([&] { return settings->_join.Get()->isOn(); }));
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(settings->_closed.Get()));
    ASSERT_TRUE(Pump([&] { return StateAt({"alliances", "77", "status"}) == JsonNode("closed"); }));
    EXPECT_EQ(Body("city.allianceHandler.setStatus"), R"({"status":"closed"})");
    EXPECT_TRUE(settings->_closed.Get()->isOn());
    ASSERT_TRUE(Tap(manage->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return manage->_manageView.Get()->ActiveInHierarchy(); }));
    ASSERT_TRUE(Tap(manage->_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return menu->Object().ActiveInHierarchy(); }));
}

// The menu's buildings entry lists the alliance's resource centre from the server: its reserve,
// its time left and the player free to send troops; the page passes the layout check and closes back
// to the menu. For an alliance without a centre the row shows only its way to build one.
TEST_F(AllianceTapsTest, TheBuildingsPageShowsTheAlliancesResourceCentreByTaps) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Pump([] { return Game::Instance().AllianceResearchDefinitions.count(51) > 0; }));
    ASSERT_TRUE(Tap(menu->_allianceBuildingsButton.Get()));
    auto* page = window_->Page<UIModalAllianceBuildings>(AllianceWindowType::AllianceBuildings);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Pump([&] { return page->Rows().size() == 1; }));
    EXPECT_EQ(Body("city.allianceHandler.getAllianceBuildings"), "{}");
    UIAllianceBuildingListItem& row = *page->Rows()[0];
    EXPECT_EQ(row._reservesValueLabel.Get()->text, Utils::FormatNumber(std::int64_t{60000}));
    EXPECT_EQ(row._icon.Get()->spriteName, "map_resource_center_food");
    ASSERT_TRUE(Pump([&] { return !row._timerLabel.Get()->text.empty(); }));
    EXPECT_TRUE(row._actionButton.Get()->Object().ActiveSelf()) << "the player has no troops there";
    EXPECT_FALSE(row._gathering.Get()->ActiveSelf());
    EXPECT_FALSE(row._marching.Get()->ActiveSelf());
    EXPECT_TRUE(row._locationButton.Get()->Object().ActiveSelf());
    EXPECT_FALSE(row._coordinates.Get()->text.empty()) << "the location button names the centre's place";
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(page->_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return menu->Object().ActiveInHierarchy(); }));

    // An alliance without a centre: the row offers only its way to the expertise that builds one,
    // with no gathering or marching mark and no location button.
    dev.Reply("city.allianceHandler.getAllianceBuildings",
              JsonObject{{"code", 200}, {"msg", JsonObject{{"resourceCenter", JsonObject{}}}}});
    ASSERT_TRUE(Tap(menu->_allianceBuildingsButton.Get()));
    ASSERT_TRUE(
        Pump([&] { return page->Rows().size() == 1 && !page->Rows()[0]->_allianceBuilding->IsActive; }));
    UIAllianceBuildingListItem& none = *page->Rows()[0];
    EXPECT_TRUE(none._inactiveState.Get()->ActiveSelf());
    EXPECT_FALSE(none._activeState.Get()->ActiveSelf());
    EXPECT_FALSE(none._gathering.Get()->ActiveSelf());
    EXPECT_FALSE(none._marching.Get()->ActiveSelf());
    EXPECT_FALSE(none._marchingIndicatorAnimation.Get()->ActiveSelf());
    EXPECT_FALSE(none._locationButton.Get()->Object().ActiveSelf());
    EXPECT_TRUE(none._actionButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(none._actionButtonLabel.Get()->text, texts::Term("AllianceBuildingGoToButton"));
    EXPECT_EQ(LayoutProblems(), "");
}

// On the map, the popup of the alliance's own resource centre leads to its members: the two
// gatherers and the march on the way from the server, the player not there yet (Join); the modal
// passes the layout check over the popup.
TEST_F(AllianceTapsTest, TheMapsResourceCentreOpensItsMembersByTaps) {
    ASSERT_TRUE(CityShown());
    SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(switchView, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*switchView));
    ASSERT_TRUE(Pump([] {
        SceneObject* view = GameManager::Instance()->uiWindows.kingdomView.Get();
        return view != nullptr && GameManager::ActiveView.Get() == view && view->ActiveInHierarchy();
    }));
    // The server shows the alliance's centre where the fixture world has one.
    constexpr GridVector kCentre{6450, 520};
    KingdomGridHandler::Instance->CenterGridPosition(kCentre);
    WorldTile* tile = nullptr;
    ASSERT_TRUE(Pump([&] {
        tile = KingdomGridHandler::GetWorldTile(kCentre);
        return tile != nullptr && tile->cacheResource != nullptr &&
               tile->GetTileType() == tile_looks::TileType::ResourceCenter;
    }));
    // Once the map holds the fixture world's centre there, the server hands it to the alliance.
    JsonObject centreTile = boost::json::parse(R"({"x": 6450, "y": 520, "allianceId": 77, "resourceType": 4,
        "amountLeft": 60000, "level": 1, "name": "Granary", "acronym": "WLF", "gatherers": 2})")
                                .as_object();
    centreTile["expireAt"] = static_cast<std::int64_t>(std::time(nullptr)) + 3600;
    JsonObject push;
    push["resourceCenter"] = centreTile;
    dev.Push("onRefreshTile", push);
    ASSERT_TRUE(Pump([&] {
        const auto* centre = dynamic_cast<const ResourceCenterCacheResource*>(tile->cacheResource.get());
        return centre != nullptr && centre->AllianceID == 77;
    }));
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    ASSERT_TRUE(PlayerInput::Tap(tile->Object())) << Topmost(tile->Object());
    ASSERT_TRUE(Showing("Map Modals")) << Current();
    UIModalGather* popup = nullptr;
    ASSERT_TRUE(Pump([&] {
        popup = Screens()->Current->Object().GetComponentInChildren<UIModalGather>();
        return popup != nullptr;
    }));
    ASSERT_TRUE(Tap(popup->_enter.Get()));
    ASSERT_TRUE(Showing(UIModalResourceCenterMembers::kScreenName)) << Current();
    auto* members = dynamic_cast<UIModalResourceCenterMembers*>(Screens()->Current.Get());
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(Pump([&] { return members->Rows().size() == 3; }))
        << members->Rows().size() << " rows, count " << members->_membersCountText->text;
    EXPECT_EQ(members->_membersCountText->text, "3");
    EXPECT_EQ(members->_actionButtonText->text, Localization::Instance().Get("Join"));
    const auto rows = members->Rows();
    EXPECT_EQ(rows[2]->_itemType, UIResourceCenterListItem::ItemType::AllianceMemberMarching);
    EXPECT_TRUE(Pump([&] { return !rows[2]->_allianceMemberMarchingTime->text.empty(); }));
    EXPECT_EQ(rows[2]->_username->text, Utils::EscapeRichText("Ben <b>Rook</b>"));
    EXPECT_FALSE(dev.Requests("city.allianceHandler.getAllianceGatherings").empty());
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Resource Center Members/"), "");
    // Join opens the troop selection for the centre.
    ASSERT_TRUE(Tap(members->_actionButton.Get()));
    EXPECT_TRUE(Pump([] { return Current().find("Select Troops") != std::string::npos; })) << Current();
}

class AllianceMemberTapsTest : public AllianceTapsTest {
  protected:
    AllianceMemberTapsTest()
        : AllianceTapsTest(true,
                           [](JsonObject& fixture) { fixture["user"].as_object()["allianceRank"] = 3; }) {}
};

// A rank-3 member sees no intake entries; a client that still believes itself an officer is refused
// the status change by the server, and the settings show the alliance's status again.
TEST_F(AllianceMemberTapsTest, BelowRankFourTheServerRefusesTheStatusAndTheSettingsGoBack) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return menu->CurrentAlliance != nullptr; }));
    ASSERT_TRUE(Tap(menu->_manageAllianceButton.Get()));
    auto* manage = window_->Page<UIModalManageAlliance>(AllianceWindowType::ManageAlliance);
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(Pump([&] { return manage->Object().ActiveInHierarchy(); }));
    EXPECT_FALSE(manage->_openAllianceSettings.Get()->Object().ActiveSelf());
    EXPECT_FALSE(manage->_openApplicants.Get()->Object().ActiveSelf());
    EXPECT_FALSE(manage->_openInvites.Get()->Object().ActiveSelf());
    EXPECT_EQ(LayoutProblems(), "");

    // A stale rank in the client: the entry shows, the server still says no.
    Game::Instance().m_User->AllianceRank = 4;
    manage->Object().SetActive(false);
    ASSERT_TRUE(Tap(menu->_manageAllianceButton.Get()));
    ASSERT_TRUE(Tap(manage->_openAllianceSettings.Get()));
    auto* settings =
        manage->_recruitmentSettingsView.Get()->GetComponent<UIViewAllianceRecruitmentSettings>();
    ASSERT_TRUE(Pump([&] { return settings->_join.Get()->isOn(); }));
    ASSERT_TRUE(Tap(settings->_open.Get()));
    EXPECT_TRUE(settings->_open.Get()->isOn()) << "shown at once";
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.setStatus").empty(); }));
    ASSERT_TRUE(Pump([&] { return settings->_join.Get()->isOn() && !settings->_open.Get()->isOn(); }));
    EXPECT_EQ(StateAt({"alliances", "77", "status"}), JsonNode("join"));
    EXPECT_EQ(UIWindowAlliance::SelectedAlliance->Status, "join");
}

}  // namespace
}  // namespace bluegray::integration
