// The alliance research of a member against the local game server: the member's login brings the
// research state, the donation chances reach the queue display and the bottom menu's badge, and the
// five requests carry their bodies (research types and levels as texts of digits), change the
// server's state or are refused, and come back as the server's pushes.
#include "alliance/research/alliance_research_operations.hpp"
#include "alliance/research/alliance_research_requests.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>

namespace bluegray::integration {
namespace {

using alliance_research::AllianceResearchOperations;
using alliance_research::AllianceResearchRequests;

// The member's fixture switched on for this test only (the server's tests run one at a time).
class AllianceResearchTest : public LoadedGameTest {
  protected:
    AllianceResearchTest() {
        dev.Reset();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }

    static bool DonationsIn() { return Game::Instance().AllianceResearchDonated != nullptr; }
    bool Sent(const char* route, std::size_t count) {
        return Pump([&] { return dev.Requests(route).size() >= count; });
    }
    static std::shared_ptr<AllianceResearch> Research(std::int32_t type) {
        return Game::Instance().AllianceResearchDefinitions.at(type);
    }
    static std::int32_t Chances() {
        return Game::Instance().AllianceResearchDonated->DonateChances.ChanceAmount();
    }
    JsonObject Alliance() { return dev.State().at("alliance").as_object(); }
    static std::size_t ToastCount() {
        UINotification* toasts = UINotification::Instance();
        return toasts != nullptr ? toasts->Queued().size() : 0;
    }

    // The queue display's donations row (its icon is the research point's): "description | count".
    static std::string DonationsRow() {
        SceneObject* rows = PlayerInput::Find("Interface/Main UI/New Queue Display/Content/Scroll/Rows");
        if (rows == nullptr) return "no rows";
        const auto text = [](const SceneObject& row, std::string_view name) {
            const SceneObject* part = row.Find(name);
            const Text* label = part != nullptr ? part->GetComponent<Text>() : nullptr;
            return label != nullptr ? label->text : std::string();
        };
        for (SceneObject* row : rows->Children()) {
            const SceneObject* icon = row->Find("Icon");
            const Image* image = icon != nullptr ? icon->GetComponent<Image>() : nullptr;
            if (row->ActiveInHierarchy() && image != nullptr && image->spriteName == "research_point_icon")
                return text(*row, "Description") + " | " + text(*row, "Timer");
        }
        return "no donations row";
    }
    // The bottom menu's alliance badge: its number, empty while hidden.
    static std::string AllianceBadge() {
        SceneObject* dot = PlayerInput::Find("Interface/Main UI/Bottom Menu/Alliance/Red Dot");
        const Canvas* canvas = dot != nullptr ? dot->GetComponent<Canvas>() : nullptr;
        if (canvas == nullptr || !canvas->IsDrawn()) return "";
        const SceneObject* count = dot->Find("Count");
        const Text* text = count != nullptr ? count->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text : "";
    }

  private:
    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
};

TEST_F(AllianceResearchTest, AMembersLoginBringsTheResearchState) {
    ASSERT_TRUE(Loaded(DonationsIn));
    const Game& game = Game::Instance();
    ASSERT_TRUE(game.m_User->IsInAlliance());
    EXPECT_EQ(game.m_User->AllianceRank, 4);
    EXPECT_EQ(Chances(), 3);
    EXPECT_EQ(Game::GetAllianceLoyaltyPoints(), 400u);
    EXPECT_EQ(Research(4)->Player.CurrentLevel, 1);
    EXPECT_EQ(Research(4)->Player.CurrentResearchPoints, 195);
    EXPECT_EQ(game.RecommendedResearch->Type, AllianceResearchType::Research);
    EXPECT_TRUE(Research(50)->IsExpertiseActive());
    EXPECT_FLOAT_EQ(game.GetAllianceResearchBonus(8), 5.0f);
    EXPECT_EQ(game.AllianceBonuses.count(57), 0u) << "a bonus of 0 is not kept";
}

// What a member sees of it on the main scene: the chances in the queue display's donations row and
// in the bottom menu's alliance badge, both following a donation.
TEST_F(AllianceResearchTest, TheChancesReachTheQueueDisplayAndTheAllianceBadge) {
    ASSERT_TRUE(Loaded(DonationsIn));
    // The badge counts the chances beside the application, the members' help requests and the gifts
    // waiting to be opened.
    const Game& game = Game::Instance();
    const auto gifts = std::count_if(game.PlayerAllianceGifts.begin(), game.PlayerAllianceGifts.end(),
                                     [](const auto& gift) { return gift && gift->IsAvailable; });
    const std::int32_t others = static_cast<std::int32_t>(game.AllianceApplications.size() +
                                                          game._AllianceHelpRequests.size() + gifts);
    EXPECT_TRUE(Pump([&] { return AllianceBadge() == std::to_string(others + 3); })) << AllianceBadge();
    ASSERT_TRUE(Pump([] { return DonationsRow() != "no donations row"; })) << DonationsRow();
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AllianceResearchQueueIdle"); }));
    AllianceResearchOperations::DonateToAlliance(Research(4), nullptr, false, false, false);
    EXPECT_TRUE(Pump([] { return DonationsRow() == "Alliance research | Alliance research idle 2/20"; }))
        << DonationsRow();
    EXPECT_TRUE(Pump([&] { return AllianceBadge() == std::to_string(others + 2); })) << AllianceBadge();
}

TEST_F(AllianceResearchTest, TheFiveRequestsAgainstTheServer) {
    ASSERT_TRUE(Loaded(DonationsIn));
    Game& game = Game::Instance();

    // A resource donation to level 2 of the research speed: its points reach the start's 200.
    AllianceResearchOperations::DonateToAlliance(Research(4), nullptr, false, false, false);
    ASSERT_TRUE(Sent(AllianceResearchRequests::DonateToResearchRoute, 1));
    EXPECT_EQ(Body(AllianceResearchRequests::DonateToResearchRoute, 0), R"({"type":"4","level":"2"})");
    ASSERT_TRUE(Pump([&] { return Research(4)->Player.CurrentResearchPoints == 205; }));
    EXPECT_TRUE(Pump([&] { return game.AllianceResearchDonated->DonatedPoints == 40 && Chances() == 2; }));

    // Every chance left to an expertise, then one more: refused, the last success's chance stays.
    AllianceResearchOperations::DonateToAlliance(Research(45), nullptr, true, false, true);
    ASSERT_TRUE(Sent(AllianceResearchRequests::DonateToExpertiseRoute, 1));
    EXPECT_EQ(Body(AllianceResearchRequests::DonateToExpertiseRoute, 0),
              R"({"type":"45","allChancesAvailable":true})");
    // The points come by push, the chances with the reply: either may come first.
    ASSERT_TRUE(
        Pump([&] { return Research(45)->Player.CurrentExpertiseResearchPoints == 80 && Chances() == 0; }));
    const std::size_t toasts = ToastCount();
    AllianceResearchOperations::DonateToAlliance(Research(13), nullptr, false, false, false);
    ASSERT_TRUE(Sent(AllianceResearchRequests::DonateToResearchRoute, 2));
    ASSERT_TRUE(Pump([&] { return ToastCount() > toasts; }));
    EXPECT_EQ(Chances(), 0);
    EXPECT_EQ(Alliance().at("donated").at("chances").as_int64(), 0);

    // Gold pays when the chances are spent; the price rises.
    AllianceResearchOperations::DonateToAlliance(Research(13), nullptr, false, true, false);
    ASSERT_TRUE(Sent(AllianceResearchRequests::DonateToResearchRoute, 3));
    EXPECT_EQ(Body(AllianceResearchRequests::DonateToResearchRoute, 2),
              R"({"type":"13","level":"2","spendGold":true})");
    ASSERT_TRUE(Pump([&] { return game.AllianceResearchDonated->GoldAmount == 100; }));

    // The recommendation moves to the troop load.
    AllianceResearchOperations::RecommendAllianceResearch(Research(13), false);
    ASSERT_TRUE(Sent(AllianceResearchRequests::SetAsRecommendedRoute, 1));
    EXPECT_EQ(Body(AllianceResearchRequests::SetAsRecommendedRoute, 0), R"({"type":"13"})");
    ASSERT_TRUE(Pump([&] { return game.RecommendedResearch->Type == AllianceResearchType::TroopLoad; }));

    // The research speed's level 2 starts, runs on the server's clock and is reached.
    AllianceResearchOperations::StartResearch(Research(4));
    ASSERT_TRUE(Sent(AllianceResearchRequests::StartResearchRoute, 1));
    EXPECT_EQ(Body(AllianceResearchRequests::StartResearchRoute, 0), R"({"type":"4","level":"2"})");
    ASSERT_TRUE(Pump([&] { return game.AllianceResearchInProgress != nullptr; }));
    EXPECT_EQ(game.AllianceResearchInProgress->ResearchLevel, 2);
    EXPECT_TRUE(Research(4)->Player.ResearchInProgress);
    EXPECT_TRUE(Pump([&] {
        return Game::GetAllianceLoyaltyPoints() == 400u &&
               game.AllianceResearchCurrentResources.at("4") == 19000u;
    }));
    dev.AdvanceClock(120);
    ASSERT_TRUE(Pump([&] { return Research(4)->Player.CurrentLevel == 2; }));

    // An active expertise is refused quietly; a ready one is activated (the type as a number).
    AllianceResearchOperations::ActivateExpertise(50, 4);
    AllianceResearchOperations::ActivateExpertise(45, 0);
    ASSERT_TRUE(Sent(AllianceResearchRequests::ActivateExpertiseRoute, 2));
    EXPECT_EQ(Body(AllianceResearchRequests::ActivateExpertiseRoute, 0), R"({"type":50,"resourceId":4})");
    EXPECT_EQ(Body(AllianceResearchRequests::ActivateExpertiseRoute, 1), R"({"type":45})");
    ASSERT_TRUE(Pump([&] { return Research(45)->IsExpertiseActive(); }));
}

}  // namespace
}  // namespace bluegray::integration
