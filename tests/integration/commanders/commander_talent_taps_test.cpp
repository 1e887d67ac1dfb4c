// A commander's talent as a player raises it by taps against the local server, from the city's
// bottom menu to the commanders screen: a tap on the talent's slot in the screen's row opens the
// talent window (70 of the 90 parts of level 2, so no upgrade yet); the
// exchange button opens the conversion, where the needed-amount button selects the 20 missing of
// the 25 universal parts and confirm converts them; the server's item push fills the bar, the
// upgrade goes out once for two quick taps, and the accepted upgrade opens the result from level
// 1 to 2. The sources window lists the part's sources in order (a talent part is always on the
// black market too).
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/ui_window_commander_promote_result.hpp"
#include "commanders/ui/ui_window_commander_talent_convert.hpp"
#include "commanders/ui/ui_window_commander_talent_upgrade.hpp"
#include "commanders/ui/ui_window_commander_talents_how_to_get.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

// Commander 8's first talent: level 1, level 2 takes 90 of part 2081 (70 owned); the universal part
// 2201 (25 owned) converts into it.
constexpr std::uint32_t kCommander = 8;

class CommanderTalentTapsTest : public CityTapsTest {
  protected:
    CommanderTalentTapsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderTalentTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    // The commanders screen by the bottom menu, its description closed, on the commander (the
    // arrows step to it).
    UIWindowCommandersFullscreen* OpenOnCommander(std::uint32_t commander = kCommander) {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2)) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        // The description opens two frames after the screen, once per newly owned commander.
        const bool description = Pump(
            [] {
                const BaseScreen* current = Screens()->Current.Get();
                return current != nullptr && current->Object().Name() == "Commander Description" &&
                       !current->IsTransitioning();
            },
            std::chrono::seconds(1));
        if (description) {
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::TapIfReached(*close)) return nullptr;
        }
        if (CurrentAs<UIWindowCommandersFullscreen>() != screen) return nullptr;
        for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != commander;
             ++i)
            if (!TapWhenReady(screen->nextButton)) return nullptr;
        // The commander's information fades back in once its slide has ended; a finger waits for it.
        if (!Pump([&] { return screen->uiElements.Get()->interactable; })) return nullptr;
        return screen->selectedCommanderId == commander ? screen : nullptr;
    }
    // The first slot of the screen's row of talent slots.
    static CommanderWindowTalentSlot* FirstTalentSlot(UIWindowCommandersFullscreen& screen) {
        CommanderWindowTalentsHelper* row = screen.commanderTalentsHelper.Get();
        if (row == nullptr) return nullptr;
        const auto slots = row->TalentsList();
        return slots.empty() ? nullptr : slots[0];
    }
    static std::string Label(const Weak<Text>& text) {
        return text.Get() != nullptr ? text.Get()->text : "<none>";
    }
};

TEST_F(CommanderTalentTapsTest, UniversalPartsMakeUpTheMissingPartsAndTheTalentIsRaisedOnce) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenOnCommander();
    ASSERT_NE(screen, nullptr) << Current();
    CommanderWindowTalentSlot* slot = FirstTalentSlot(*screen);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->AttachedCommander, CommandersHandler::Instance().GetCommander(kCommander));
    EXPECT_EQ(Label(slot->talentLevelLabel), "1");
    ASSERT_TRUE(OnTop(slot->Object())) << Topmost(slot->Object());
    ASSERT_TRUE(PlayerInput::Tap(slot->Object()));

    auto* talent = CurrentAs<UIWindowCommanderTalentUpgrade>();
    ASSERT_NE(talent, nullptr) << Current();
    EXPECT_EQ(talent->SelectedTalentSlot, 0);
    EXPECT_EQ(Label(talent->talentUpgradePartsLabel), "70 / 90");
    EXPECT_EQ(Label(talent->talentUpgradeNextLevel), "2");
    EXPECT_FALSE(talent->upgradeButton.Get()->interactable);
    EXPECT_EQ(Label(talent->exchangeButtonCountLabel), "25");
    // Its bonus and its benefit with their next values, a separator line between the two rows.
    std::vector<std::string> talentRows;
    for (SceneObject* row : talent->bonusesArea.Get()->Children()) {
        const Text* name = row->GetComponentInChildren<Text>();
        talentRows.push_back(name != nullptr ? name->text : row->Name().substr(0, 9));
    }
    ASSERT_EQ(talentRows.size(), 3u);
    EXPECT_EQ(talentRows[1], "Separator");
    EXPECT_EQ(talentRows[2], Localization::Instance().Get("ResearchTroopLoad"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Screens/Commander Talent Upgrade/"), "");

    // The conversion: 20 missing, the needed-amount button selects them.
    ASSERT_TRUE(TapWhenReady(talent->exchangeButton));
    auto* convert = CurrentAs<UIWindowCommanderTalentConvert>();
    ASSERT_NE(convert, nullptr) << Current();
    EXPECT_NE(Label(convert->neededItemsToUpgradeLabel).find(">20<"), std::string::npos)
        << Label(convert->neededItemsToUpgradeLabel);
    EXPECT_EQ(Label(convert->amountNeededButtonLabel), "+20");
    EXPECT_FALSE(convert->confirmButton.Get()->interactable);
    ASSERT_TRUE(TapWhenReady(convert->amountNeededButton));
    EXPECT_EQ(convert->universalItemsInputField.Get()->text(), "20");
    ASSERT_TRUE(TapWhenReady(convert->confirmButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem")[0]),
              R"({"id":"2201","amount":20,"talentPartId":2081})");
    ASSERT_TRUE(Pump([&] { return Label(convert->talentPartsLabel) == "90 / 90"; }))
        << Label(convert->talentPartsLabel);
    EXPECT_EQ(Label(convert->ownedUniversalTalentItemsCountLabel), "5");
    EXPECT_EQ(convert->counts.Selected(), 0);
    // The universal part is its icon alone, on no medal and no white square.
    CommanderTalentHelper* universal = convert->ownedUniversalTalentItemSlot.Get();
    ASSERT_NE(universal, nullptr);
    EXPECT_EQ(universal->backgroundImage.Get()->color.a, 0.0f);
    EXPECT_EQ(universal->backgroundImage.Get()->spriteName, "");
    EXPECT_TRUE(universal->Medal().Address().empty());
    EXPECT_FALSE(universal->talentImage.Get()->spriteName.empty());

    // Back on the talent: the bar is full; two quick taps send one upgrade.
    Screens()->Hide(convert);
    ASSERT_TRUE(Pump(
        [] { return Screens()->Current.Get() == nullptr || !Screens()->Current.Get()->IsTransitioning(); }));
    screen = OpenOnCommander();
    ASSERT_NE(screen, nullptr) << Current();
    slot = FirstTalentSlot(*screen);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(slot->Object()));
    talent = CurrentAs<UIWindowCommanderTalentUpgrade>();
    ASSERT_NE(talent, nullptr) << Current();
    EXPECT_EQ(Label(talent->talentUpgradePartsLabel), "90 / 90");
    ASSERT_TRUE(TapWhenReady(talent->upgradeButton));
    ASSERT_TRUE(PlayerInput::Tap(talent->upgradeButton.Get()->Object()));
    auto* result = CurrentAs<UIWindowCommanderPromoteResult>();
    ASSERT_NE(result, nullptr) << Current();
    EXPECT_EQ(dev.Requests("city.commanderHandler.upgradeTalent").size(), 1u);
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.commanderHandler.upgradeTalent")[0]),
              R"({"commanderId":8,"talent":1})");
    EXPECT_EQ(result->Type, UIWindowCommanderPromoteResult::PopupType::TalentUpgrade);
    EXPECT_EQ(Label(result->previousLevelLabel), "1");
    EXPECT_EQ(Label(result->currentLevelLabel), "2");
    // The talent's picture, then its bonus and its benefit under the research's name, a
    // separator between them.
    ASSERT_NE(result->talent.Get(), nullptr);
    EXPECT_EQ(result->talent.Get()->AttachedCommander,
              CommandersHandler::Instance().GetCommander(kCommander));
    EXPECT_FALSE(result->talent.Get()->talentImage.Get()->spriteName.empty());
    std::vector<std::string> rows;
    for (SceneObject* row : result->talentBonusesArea.Get()->Children()) {
        const Text* name = row->GetComponentInChildren<Text>();
        rows.push_back(name != nullptr ? name->text : row->Name().substr(0, 9));
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "Separator");
    EXPECT_EQ(rows[2], Localization::Instance().Get("ResearchTroopLoad"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Screens/Window - Commander Promote Result/"), "");
    ASSERT_TRUE(Pump([] {
        const auto commander = CommandersHandler::Instance().GetCommander(kCommander);
        return commander && commander->staticData.Talents[0]->CurrentLevel == 2;
    }));
}

// The screen's sections follow the commander on show: its specialization's row, and a slot for
// each of its talents only (commander 7 has two, 8 one, 10 is not owned), each tapping through to
// that commander's talent window.
TEST_F(CommanderTalentTapsTest, TheScreensTalentRowAndSpecializationFollowTheCommanderOnShow) {
    ASSERT_TRUE(CityShown());
    struct Case {
        std::uint32_t commander;
        const char* specialization;
        std::vector<std::string> slots;  // the shown slots' levels ("" for none)
    };
    const Case cases[] = {
        {7, "Infantry", {"1", "", "", ""}},
        {8, "Cavalry", {"1", "", "", ""}},
        {10, "Artillery", {"", "", "", ""}},
        {7, "Infantry", {"1", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commander);
        UIWindowCommandersFullscreen* screen = OpenOnCommander(c.commander);
        ASSERT_NE(screen, nullptr) << Current();
        const auto rows = screen->Object().GetComponentsInChildren<CommanderSpecializationItem>();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(Label(rows[0]->specName), c.specialization);
        std::vector<std::string> shown;
        CommanderWindowTalentSlot* first = nullptr;
        for (CommanderWindowTalentSlot* slot : screen->commanderTalentsHelper.Get()->TalentsList()) {
            if (!slot->Object().ActiveInHierarchy()) continue;
            if (first == nullptr) first = slot;
            const Text* level = slot->talentLevelLabel.Get();
            shown.push_back(level->Object().ActiveSelf() ? level->text : "");
        }
        EXPECT_EQ(shown, c.slots);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(OnTop(first->Object())) << Topmost(first->Object());
        ASSERT_TRUE(PlayerInput::Tap(first->Object()));
        auto* talent = CurrentAs<UIWindowCommanderTalentUpgrade>();
        ASSERT_NE(talent, nullptr) << Current();
        EXPECT_EQ(talent->SelectedCommanderId, c.commander);
        EXPECT_EQ(talent->SelectedTalentSlot, 0);
    }
}

TEST_F(CommanderTalentTapsTest, TheGetMoreButtonListsThePartsSourcesInOrder) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenOnCommander();
    ASSERT_NE(screen, nullptr) << Current();
    CommanderWindowTalentSlot* slot = FirstTalentSlot(*screen);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(slot->Object()));
    auto* talent = CurrentAs<UIWindowCommanderTalentUpgrade>();
    ASSERT_NE(talent, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(talent->HowToGetButton));
    auto* sources = CurrentAs<UIWindowCommanderTalentsHowToGet>();
    ASSERT_NE(sources, nullptr) << Current();
    std::vector<talent_slot::ItemOrigin> rows;
    for (const auto* row : sources->Object().GetComponentsInChildren<CommanderTalentHowToGetItem>())
        rows.push_back(row->Type);
    const std::vector<talent_slot::ItemOrigin> expected{
        talent_slot::ItemOrigin::Tavern, talent_slot::ItemOrigin::IAPShop,
        talent_slot::ItemOrigin::ConvertItem, talent_slot::ItemOrigin::BlackMarket};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Label(sources->talentPartsLabel), "70 / 90");
    // The conversion row's go opens the conversion for the same slot.
    SceneObject* go = sources->Object().Find("Sources/Content/Source 3/Go");
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(OnTop(*go)) << Topmost(*go);
    ASSERT_TRUE(PlayerInput::Tap(*go));
    auto* convert = CurrentAs<UIWindowCommanderTalentConvert>();
    ASSERT_NE(convert, nullptr) << Current();
    EXPECT_EQ(Label(convert->amountNeededButtonLabel), "+20");
}

}  // namespace
}  // namespace bluegray::integration
