// The commanders world of the local server (7 at the level cap of its rank with 5 of the 25 rank
// points of its promotion and three rank-point items; 10 and 12 not recruited, 10 without its
// parts) as a player reaches it by taps: the promote button opens the upgrade window in promotion
// mode, each rank-point item used there goes to the server, whose push redraws the points, and the
// use that reaches the points promotes the commander and opens the promotion result. The server
// refuses rank points for a commander at its last rank and of another rarity. The locked
// commanders show where they come from: 12 its parts on a tap of the grey Recruit, 10 its
// research after a drag of the portrait that snapped back (12's part over its medal, 10's research
// without one); the sections' info buttons and the
// grey plus of the level at its cap open their tooltips.
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/commander_window_sections.hpp"
#include "commanders/ui/ui_commanders_portrait_swipe.hpp"
#include "commanders/ui/ui_window_commander_promote_result.hpp"
#include "commanders/ui/ui_window_commander_upgrade.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "items/ui/use_items_helper.hpp"
#include "items/use/item_use.hpp"
#include "model/items/item.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

constexpr std::uint32_t kAtCap = 7;
constexpr std::int32_t kRankPointItem = 2211;

class CommanderPromotionTapsTest : public CityTapsTest {
  protected:
    CommanderPromotionTapsTest() {
        dev.Reset();
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderPromotionTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
        dev.Reset();
    }
    // The bottom menu's commanders button, the description closed, then the arrows to `id`.
    UIWindowCommandersFullscreen* OpenOn(std::uint32_t id) {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2)) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        if (ShowsWithinFrames("Commander Description", 30)) {
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::TapIfReached(*close)) return nullptr;
            screen = CurrentAs<UIWindowCommandersFullscreen>();
            if (screen == nullptr) return nullptr;
        }
        for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != id; ++i)
            if (!TapWhenReady(screen->nextButton)) return nullptr;
        return screen->selectedCommanderId == id ? screen : nullptr;
    }
    static std::string Label(const Weak<Text>& text) {
        return text.Get() != nullptr ? text.Get()->text : "<none>";
    }
    // The commander's record in the server's state.
    JsonObject ServerCommander(std::uint32_t id) const {
        const JsonObject state = dev.State();
        for (const JsonNode& entry : state.at("commanders").as_array())
            if (entry.is_object() && entry.as_object().at("id").to_number<std::int64_t>() == id)
                return entry.as_object();
        return {};
    }
    static UIItemForUse* OnlyRow(const UIWindowCommanderUpgrade& upgrade) {
        const auto rows = upgrade.Object().GetComponentsInChildren<UIItemForUse>();
        return rows.size() == 1 ? rows[0] : nullptr;
    }
    ::testing::AssertionResult TapUse(UIItemForUse& row) {
        for (Button* button : row.Object().GetComponentsInChildren<Button>())
            if (button->Object().Name() == "Use") return TapWhenReady(Weak<Button>(button));
        return ::testing::AssertionFailure() << "no Use button";
    }
    std::string LayoutProblems(const std::string& screen) {
        return SettledLayoutProblemsUnder("/Screens/" + screen + "/");
    }
    // The tooltip shown, once the one `trigger` asked for is up: its texts, one line each.
    std::string ShownTooltip(const Weak<TooltipTrigger>& trigger) {
        const TooltipTrigger* asking = trigger.Get();
        TooltipManager* manager = TooltipManager::Instance();
        if (asking == nullptr || manager == nullptr) return "<none>";
        const bool up = Pump([&] {
            const DisplayedTooltip* shown = manager->Current();
            const SceneObject* root = shown != nullptr ? shown->root.Get() : nullptr;
            return root != nullptr && root->ActiveInHierarchy() && shown->trigger.Get() == &asking->Object();
        });
        if (!up) return "<not shown>";
        std::string all;
        for (const auto& field : manager->Current()->textFields)
            if (const Text* label = field.label.Get(); label && label->Object().ActiveInHierarchy())
                all += label->text + "\n";
        return all;
    }
    std::string TooltipLayoutProblems() {
        return SettledLayoutProblems([](const LayoutProblem& problem) {
            return problem.Line().rfind("Interface/Tooltips Canvas/", 0) == 0;
        });
    }
    ScopedFixtureFile world_{"commanders-world.json", "commanders.json"};
};

TEST_F(CommanderPromotionTapsTest, RankPointsUsedInThePromotionWindowPromoteTheCommanderAtItsCap) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenOn(kAtCap);
    ASSERT_NE(screen, nullptr) << Current();
    // At the cap the experience's plus is grey and names the promotion; the promote button leads on.
    ASSERT_TRUE(TapWhenReady(screen->rankUpButton));
    UIWindowCommanderUpgrade* upgrade = CurrentAs<UIWindowCommanderUpgrade>();
    ASSERT_NE(upgrade, nullptr) << Current();
    EXPECT_EQ(upgrade->Type, UIWindowCommanderUpgrade::PopupType::IncreaseRank);
    EXPECT_EQ(Label(upgrade->progressLabel), "5/25");
    // Promoting: the commander's button and its rank's stars.
    const auto litStars = [](CommanderWindowRanksHelper* stars) {
        int lit = 0;
        for (const Weak<Image>& star : stars->RankStars())
            if (star.Get()->Object().ActiveSelf() &&
                star.Get()->spriteName == TroopsAndCommandersCommonData::Instance().rankStarSprite)
                ++lit;
        return lit;
    };
    ASSERT_NE(upgrade->rankCommanderIcon.Get(), nullptr);
    EXPECT_TRUE(upgrade->rankCommanderIcon.Get()->Object().ActiveSelf());
    EXPECT_FALSE(upgrade->levelCommanderIcon.Get()->Object().ActiveSelf());
    ASSERT_NE(upgrade->rankCommanderIcon.Get()->AttachedCommander, nullptr);
    EXPECT_EQ(upgrade->rankCommanderIcon.Get()->AttachedCommander->CommanderID, kAtCap);
    EXPECT_TRUE(upgrade->rankStarsHelper.Get()->Object().ActiveInHierarchy());
    EXPECT_EQ(litStars(upgrade->rankStarsHelper.Get()), 1);
    EXPECT_EQ(LayoutProblems(UIWindowCommanderUpgrade::kScreenName), "");

    // One item of 10 points: the server keeps 15 and pushes them; the window stays and offers the
    // one item that covers the 10 missing.
    UIItemForUse* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        row = OnlyRow(*upgrade);
        return row != nullptr && row->AttachedItem && row->AttachedItem->IntegerId() == kRankPointItem;
    }));
    const std::shared_ptr<Item> rankPoints = row->AttachedItem;
    ASSERT_TRUE(TapUse(*row));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem")[0]),
              R"({"id":"2211","amount":1,"commanderId":7})");
    ASSERT_TRUE(Pump([&] { return Label(upgrade->progressLabel) == "15/25"; }))
        << Label(upgrade->progressLabel);
    EXPECT_EQ(ServerCommander(kAtCap).at("rankPoints").to_number<std::int64_t>(), 15);
    ASSERT_TRUE(Pump([&] {
        row = OnlyRow(*upgrade);
        return row != nullptr && row->multipleUseCount == 1;
    }));
    EXPECT_EQ(UnsettledCurrent(), UIWindowCommanderUpgrade::kScreenName);

    // The second reaches the 25: promoted to rank 2, the window hands over to the result.
    ASSERT_TRUE(TapUse(*row));
    auto* result = CurrentAs<UIWindowCommanderPromoteResult>();
    ASSERT_NE(result, nullptr) << Current();
    EXPECT_EQ(result->Type, UIWindowCommanderPromoteResult::PopupType::CommandePromote);
    ASSERT_NE(result->AttachedCommander, nullptr);
    EXPECT_EQ(result->AttachedCommander->CommanderID, kAtCap);
    EXPECT_EQ(result->AttachedCommander->playerData.Rank, 2);
    EXPECT_EQ(result->UnlockedTalentSlot, -1) << "the promotion unlocks no talent slot";
    // The commander's button, and the stars of rank 1 beside those of rank 2.
    ASSERT_NE(result->commanderIcon.Get()->AttachedCommander, nullptr);
    EXPECT_EQ(result->commanderIcon.Get()->AttachedCommander->CommanderID, kAtCap);
    EXPECT_EQ(litStars(result->previousRank.Get()), 1);
    EXPECT_EQ(litStars(result->currentRank.Get()), 2);
    EXPECT_FALSE(upgrade->isVisible);
    const JsonObject promoted = ServerCommander(kAtCap);
    EXPECT_EQ(promoted.at("rank").to_number<std::int64_t>(), 2);
    EXPECT_EQ(promoted.at("rankPoints").to_number<std::int64_t>(), 0);
    EXPECT_EQ(LayoutProblems(UIWindowCommanderPromoteResult::kScreenName), "");

    // Refused: at its last rank 7 takes no more points, nor does the rare 8 take epic ones; the
    // item stays with the player.
    const auto owned = [&] { return dev.State().at("items").at("2211").to_number<std::int64_t>(); };
    ASSERT_EQ(owned(), 1);
    for (const std::uint32_t id : {kAtCap, 8u}) {
        ASSERT_TRUE(Pump([] { return !ItemUse::Instance().IsInFlight(kRankPointItem); })) << id;
        const std::size_t before = dev.Requests("city.cityHandler.useItem").size();
        JsonObject extra;
        extra["commanderId"] = id;
        Ports::Get<ItemUseListPort>().UseItem(rankPoints, 1, extra);
        ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == before + 1; }))
            << id;
        ASSERT_TRUE(Pump([] { return !ItemUse::Instance().IsInFlight(kRankPointItem); })) << id;
        EXPECT_EQ(owned(), 1) << id;
    }
    EXPECT_EQ(ServerCommander(kAtCap).at("rank").to_number<std::int64_t>(), 2);
}

TEST_F(CommanderPromotionTapsTest, LockedCommandersShowTheirSourceAndTheSectionsTheirTooltips) {
    ASSERT_TRUE(CityShown());
    // 12 waits for its parts (10 of 35 held): the grey Recruit names them.
    UIWindowCommandersFullscreen* screen = OpenOn(12);
    ASSERT_NE(screen, nullptr) << Current();
    EXPECT_FALSE(screen->selectedCommanderSummoned);
    EXPECT_FALSE(screen->selectedCommaderSummonable);
    ASSERT_TRUE(TapWhenReady(screen->recruitSkillsButton));
    EXPECT_TRUE(dev.Requests("city.commanderHandler.create").empty());
    const std::string parts = ShownTooltip(screen->summonCommanderTooltipItem);
    EXPECT_EQ(parts.rfind("Collect 35 ", 0), 0u) << parts;
    const auto* row = TooltipManager::Instance()
                          ->Current()
                          ->root.Get()
                          ->GetComponentInChildren<CommanderEquipmentTooltipHelper>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Label(row->itemText), "10/35");
    // The part stands over 12's medal.
    const std::string medal = CommandersHandler::Instance().GetCommander(12)->TalentImagePath();
    ASSERT_TRUE(Pump([&] {
        const CommanderTalentHelper* picture = row->item.Get();
        const Image* behind = picture != nullptr ? picture->backgroundImage.Get() : nullptr;
        return behind != nullptr && behind->spriteName == medal && behind->color.a == 1;
    })) << medal;
    const SceneObject* inCopy = &row->item->Object();
    while (inCopy != nullptr && inCopy != TooltipManager::Instance()->Current()->root.Get())
        inCopy = inCopy->Parent();
    EXPECT_NE(inCopy, nullptr) << "the shown copy's own picture";
    EXPECT_EQ(TooltipLayoutProblems(), "");

    // 10 waits for its research: a short drag snaps back and names it, with the research's count.
    // A tap anywhere closes it.
    SceneObject* dismiss = PlayerInput::Find("Interface/Tooltips Canvas/Dismiss");
    ASSERT_NE(dismiss, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*dismiss));
    ASSERT_TRUE(Pump([] { return TooltipManager::Instance()->Current() == nullptr; }));
    for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != 10; ++i)
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
    ASSERT_EQ(screen->selectedCommanderId, 10u);
    EXPECT_FALSE(screen->selectedCommaderSummonable);
    ASSERT_TRUE(Pump([&] {
        return !screen->portraitSwipe.Get()->SwipeAnimationInProgress &&
               screen->uiElements.Get()->interactable;
    }));
    ASSERT_TRUE(PlayerInput::Drag(screen->portraitSwipe.Get()->Object(), {-120, 0}, 6));
    const std::string research = ShownTooltip(screen->summonCommanderTooltipBuilding);
    EXPECT_NE(research.find("Finish the research "), std::string::npos) << research;
    EXPECT_NE(research.find("/3"), std::string::npos) << research;
    EXPECT_EQ(screen->selectedCommanderId, 10u);
    // A research stands in its picture: no part and no medal.
    EXPECT_EQ(
        TooltipManager::Instance()->Current()->root.Get()->GetComponentInChildren<CommanderTalentHelper>(
            true),
        nullptr);
    // A step to another commander closes it.
    ASSERT_TRUE(Pump([&] { return screen->uiElements.Get()->interactable; }));
    screen->ScrollThroughCommanders(1);
    ASSERT_TRUE(Pump([] { return TooltipManager::Instance()->Current() == nullptr; }));

    // The talents' and the equipment's info buttons, and the grey plus of 7 at its cap.
    for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != kAtCap; ++i)
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
    ASSERT_EQ(screen->selectedCommanderId, kAtCap);
    ASSERT_TRUE(TapWhenReady(screen->talentsInfoButton));
    EXPECT_EQ(ShownTooltip(screen->talentsTooltip),
              Localization::Instance().Get("CommanderUpgradeTalentTooltipText") + "\n");
    EXPECT_EQ(TooltipLayoutProblems(), "");
    TooltipManager::Instance()->Hide();
    ASSERT_TRUE(TapWhenReady(screen->equipmentsInfoButton));
    EXPECT_NE(ShownTooltip(screen->equipmentsTooltip)
                  .find(Localization::Instance().Get("CommanderEquipmentTooltipText")),
              std::string::npos);
    TooltipManager::Instance()->Hide();
    ASSERT_TRUE(TapWhenReady(screen->addXPButton));
    EXPECT_FALSE(ShowsWithinFrames(UIWindowCommanderUpgrade::kScreenName, 30));
    EXPECT_NE(ShownTooltip(screen->upgradeCommanderTooltipItem).find("Promote the commander"),
              std::string::npos);
    EXPECT_EQ(TooltipLayoutProblems(), "");
    // A tap anywhere closes it, and the screen takes touches again.
    ASSERT_TRUE(PlayerInput::Tap(*dismiss));
    ASSERT_TRUE(Pump([] { return TooltipManager::Instance()->Current() == nullptr; }));
    EXPECT_EQ(LayoutProblems(UIWindowCommandersFullscreen::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
