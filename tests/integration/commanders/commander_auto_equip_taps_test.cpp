// The automatic equip window as a player reaches it by taps against the local server: the
// commanders screen's auto-equip button equips commander 7 with the best owned pieces for the
// purpose that is on, and its unequip-all button takes every piece off commander 7; with the other
// commanders' box checked the plan takes commander 8's pieces,
// asks first and the server moves them. A slot's items window filters its list through the window,
// and the skill tree's automatic assignment spends the free points along a skill purpose.
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/ui_window_commander_auto_equip.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/scale_button.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

// The fixture world: commander 7 wears the helmet (piece 1) and the mail (2); commander 8, at home,
// the sabre (3) and the boots (4); the gloves (5) and the ring (21) lie unworn. The purpose Fight
// weighs attack (the helmet and the sabre) and defence (the mail); the skill purpose Fight asks
// skill 2 for 4 points and skill 46 for 1 of commander 7, who has 2 free points.
constexpr std::uint32_t kAutoEquipCommander = 7;
constexpr std::size_t kHelmetSlot = 0;

class CommanderAutoEquipTapsTest : public CityTapsTest {
  protected:
    CommanderAutoEquipTapsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderAutoEquipTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    ::testing::AssertionResult TapObject(const std::string& path) {
        SceneObject* object = nullptr;
        if (!Pump([&] {
                object = PlayerInput::Find(path);
                return object != nullptr && object->ActiveInHierarchy();
            }))
            return ::testing::AssertionFailure() << "no " << path;
        if (!OnTop(*object) || !PlayerInput::TapIfReached(*object))
            return ::testing::AssertionFailure() << "on top of " << path << ": " << Topmost(*object);
        return ::testing::AssertionSuccess();
    }
    std::int64_t ServerWearer(std::int64_t piece) const {
        const JsonObject state = dev.State();
        for (const JsonNode& record : state.at("equipment").as_array()) {
            const JsonObject& object = record.as_object();
            if (object.at("id").to_number<std::int64_t>() != piece) continue;
            const JsonNode* commander = object.if_contains("commanderId");
            return commander != nullptr ? commander->to_number<std::int64_t>() : 0;
        }
        return -1;
    }
    // Bottom menu → commanders → commander 7, past the description that opens over it once.
    UIWindowCommandersFullscreen* OpenCommander() {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2.Get())) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        if (ShowsWithinFrames("Commander Description", 30)) {
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::TapIfReached(*close)) return nullptr;
            screen = CurrentAs<UIWindowCommandersFullscreen>();
            if (screen == nullptr) return nullptr;
        }
        for (std::size_t i = 0;
             i < screen->PickerIds().size() && screen->selectedCommanderId != kAutoEquipCommander; ++i)
            if (!TapWhenReady(screen->nextButton.Get())) return nullptr;
        return screen->selectedCommanderId == kAutoEquipCommander ? screen : nullptr;
    }
    UIWindowCommanderAutoEquip* AutoEquipShown() {
        UIWindowCommanderAutoEquip* window = nullptr;
        Pump([&] {
            window = CurrentAs<UIWindowCommanderAutoEquip>();
            return window != nullptr && !window->IsTransitioning();
        });
        return window;
    }
    static std::string Label(const Weak<Text>& text) {
        return text.Get() != nullptr ? text.Get()->text : "<none>";
    }
};

TEST_F(CommanderAutoEquipTapsTest, TheAutoEquipButtonEquipsTheBestUnwornPiecesForThePurpose) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(screen->autoEquipButton.Get()));
    UIWindowCommanderAutoEquip* window = AutoEquipShown();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_EQ(Label(window->_windowTitle), "Auto Equip");
    EXPECT_TRUE(window->_checkBoxArea.Get()->ActiveSelf());
    ASSERT_NE(window->CurrentPurpose, nullptr);
    EXPECT_EQ(window->CurrentPurpose->NameId, "Fight") << "the first purpose is on";
    ASSERT_TRUE(TapWhenReady(window->_mainButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.heroHandler.autoEquip").size() == 1; }));
    // The sabre and the boots stay with commander 8: the box is not checked.
    EXPECT_EQ(
        Body("city.heroHandler.autoEquip"),
        R"({"equipment":{"1":"1","2":"1","5":"1","21":"1"},"commanderId":7,"fromOthers":false,"preset":"Fight"})");
    ASSERT_TRUE(Pump([&] { return ServerWearer(5) == 7 && ServerWearer(21) == 7; }));
    EXPECT_EQ(ServerWearer(3), 8);
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowCommandersFullscreen>() == screen; })) << Current();
}

// Unequip all on commander 7 at home: the server takes off the helmet and the mail, the commander's
// slots empty, and commander 8 keeps its pieces.
TEST_F(CommanderAutoEquipTapsTest, UnequipAllTakesOffEveryPieceOfTheCommanderAtHome) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_EQ(ServerWearer(1), 7);
    ASSERT_EQ(ServerWearer(2), 7);
    ASSERT_TRUE(TapWhenReady(screen->unequipAllButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.heroHandler.unequipAll").size() == 1; }));
    EXPECT_EQ(Body("city.heroHandler.unequipAll"), R"({"commanderId":7})");
    ASSERT_TRUE(Pump([&] { return ServerWearer(1) == 0 && ServerWearer(2) == 0; }));
    EXPECT_EQ(ServerWearer(3), 8);
    const auto worn = [](std::uint32_t id) {
        std::size_t pieces = 0;
        for (const auto& slot :
             CommandersHandler::Instance().GetCommander(id)->staticData.CommanderExtraItems)
            if (dynamic_cast<const CommanderEquipmentSlot*>(slot.get()) != nullptr && !slot->IsEmpty())
                ++pieces;
        return pieces;
    };
    ASSERT_TRUE(Pump([&] { return worn(kAutoEquipCommander) == 0; }));
    EXPECT_EQ(worn(8), 2u);
}

TEST_F(CommanderAutoEquipTapsTest, WithTheBoxCheckedThePlanTakesTheOtherCommandersPiecesAfterAsking) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(screen->autoEquipButton.Get()));
    UIWindowCommanderAutoEquip* window = AutoEquipShown();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_FALSE(window->_infoButton.Get()->Object().ActiveSelf());
    ASSERT_TRUE(TapObject(window->_checkBox.Get()->Object().Path()));
    EXPECT_TRUE(window->_infoButton.Get()->Object().ActiveSelf()) << "the info button shows while checked";
    EXPECT_EQ(window->ToBeUnEquippedItems.size(), 2u);
    ASSERT_TRUE(TapWhenReady(window->_mainButton.Get()));
    ASSERT_TRUE(Showing("Modal - Commander Unequip")) << Current();
    EXPECT_TRUE(dev.Requests("city.heroHandler.autoEquip").empty()) << "nothing is sent before the OK";
    SceneObject* confirm = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Panel/Confirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(TapWhenReady(confirm->GetComponent<Button>()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.heroHandler.autoEquip").size() == 1; }));
    // The server's record lists the pieces by id.
    EXPECT_EQ(
        Body("city.heroHandler.autoEquip"),
        R"({"equipment":{"1":"1","2":"1","3":"1","4":"1","5":"1","21":"1"},"commanderId":7,"fromOthers":true,"preset":"Fight"})");
    ASSERT_TRUE(Pump([&] { return ServerWearer(3) == 7 && ServerWearer(4) == 7; }));
    ASSERT_TRUE(Pump([&] { return UnsettledCurrent() != "Modal - Commander Unequip"; })) << Current();
}

TEST_F(CommanderAutoEquipTapsTest, TheItemsWindowsFilterListsThePiecesThatSuitThePurpose) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(screen->slots[kHelmetSlot].button.Get()));
    auto* items = CurrentAs<UIWindowCommanderItems>();
    ASSERT_NE(items, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(items->_filterButton.Get()));
    UIWindowCommanderAutoEquip* window = AutoEquipShown();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_EQ(Label(window->_windowTitle), "Filter");
    EXPECT_FALSE(window->_checkBoxArea.Get()->ActiveSelf());
    EXPECT_EQ(Label(window->_mainButtonLabel), "Filter (1)") << "the helmet weighs 2 for Fight";
    // Gather weighs nothing the helmet gives: nothing to list, and the button does not work.
    ASSERT_TRUE(TapObject(window->_purposesContent.Get()->Path() + "/FilterPurposeGather/Gather"));
    EXPECT_EQ(Label(window->_mainButtonLabel), "Filter (0)");
    ASSERT_TRUE(TapWhenReady(window->_mainButton.Get()));
    EXPECT_EQ(CurrentAs<UIWindowCommanderAutoEquip>(), window) << "a filter of nothing keeps the window";
    ASSERT_TRUE(TapObject(window->_purposesContent.Get()->Path() + "/FilterPurposeFight/Fight"));
    ASSERT_TRUE(TapWhenReady(window->_mainButton.Get()));
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowCommanderItems>() == items; })) << Current();
    EXPECT_TRUE(items->_isListFiltered);
    EXPECT_EQ(items->_commanderItems.size(), 1u);
    EXPECT_EQ(Label(items->_filterButtonLabel), "Clear filters");
}

TEST_F(CommanderAutoEquipTapsTest, TheTreesAutomaticAssignmentSpendsTheFreePointsAlongTheSkillPurpose) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(screen->recruitSkillsButton.Get()));
    auto* tree = CurrentAs<UIWindowCommanderSkills>();
    ASSERT_NE(tree, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(tree->_autoAssignButton.Get()));
    UIWindowCommanderAutoEquip* window = AutoEquipShown();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_EQ(Label(window->_windowTitle), "Auto Assign");
    ASSERT_TRUE(TapObject(window->_purposesContent.Get()->Path() + "/AutoSkillPurposeFight/Fight"));
    ASSERT_TRUE(TapWhenReady(window->_mainButton.Get()));
    // Skill 2 takes both points up to its maximum of 5; skill 46 finds the budget spent.
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.commanderHandler.useHeroSkillPoints").size() == 1; }));
    EXPECT_EQ(Body("city.commanderHandler.useHeroSkillPoints"), R"({"skills":{"2":"2"},"commanderId":7})");
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowCommanderSkills>() == tree; })) << Current();
    ASSERT_TRUE(Pump([] {
        const auto commander = CommandersHandler::Instance().GetCommander(kAutoEquipCommander);
        return commander && commander->playerData.SkillsServerLevel[2] == 5;
    }));
}

}  // namespace
}  // namespace bluegray::integration
