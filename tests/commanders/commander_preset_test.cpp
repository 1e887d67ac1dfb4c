// Commander presets in a main scene with the commanders installed and a fake server: reading the
// player data's entries into their states, the draft with its restore copy, the skill-point edits,
// saving (its body, a refusal, the applied-preset marker), applying and clearing with items, and
// the local application of a saved preset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commanders/commanders_fakes.hpp"
#include "commanders/commanders_module.hpp"
#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ports/commanders_windows.hpp"
#include "commanders/presets/preset_operations.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "support/scene_fixture.hpp"
#include "ui/screens/placeholder_screen.hpp"
#include "ui/screens/screen_builders.hpp"

namespace bluegray {
namespace {

using State = CommanderPreset::CommanderPresetState;

// There is one piece of each type, so a single accessory can fill place 6 or place 7 but never
// both. Ids are keys here and are repeated inside each piece.
constexpr const char* kPresetConfig = R"({
  "commanders": {"8": {}, "12": {}},
  "heroEquipment": {"pieces": {
      "101": {"id": 101, "type": "Helmet", "maxLevel": 6, "levels": [{}]},
      "102": {"id": 102, "type": "BodyArmor", "maxLevel": 6, "levels": [{}]},
      "103": {"id": 103, "type": "Weapon", "maxLevel": 6, "levels": [{}]},
      "104": {"id": 104, "type": "Gauntlet", "maxLevel": 6, "levels": [{}]},
      "105": {"id": 105, "type": "Boots", "maxLevel": 6, "levels": [{}]},
      "205": {"id": 205, "type": "Accessory", "maxLevel": 6, "levels": [{}]}}}
})";

// Fixture with commanders 8 and 12, a player who owns all six pieces, and a fake server whose
// answers the tests give by hand. Commander 12 is the selected one, which matters because new
// drafts and the local application take no commander argument and work on the selection.
class CommanderPresetTest : public testing::SceneTest {
  protected:
    CommanderPresetTest() {
        BuildScene<CommandersModule>();
        // The presets are edited over the commanders screen, which shows the selected commander;
        // these tests keep to the presets, so a refusal's reopening of the screen meets its
        // placeholder and leaves the selection as the test set it.
        ScreenBuilders::Instance().Unregister(commanders_screens::Commanders);
        ScreenBuilders::Instance().Register(commanders_screens::Commanders, [](SceneObject& parent) {
            return PlaceholderScreen::Build(commanders_screens::Commanders, parent);
        });
        ProvideController();
        Connect();
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        // The user's id becomes part of the settings key under which the applied preset is kept,
        // "7_12_PresetIndex" for commander 12.
        game.m_User->Id = 7;
        const JsonNode config = boost::json::parse(kPresetConfig);
        Game::List<EquipmentItem> equipment;
        for (const auto& [id, piece] : config.at("heroEquipment").at("pieces").as_object())
            equipment.push_back(std::make_shared<EquipmentItem>(piece));
        game.EquipmentItemsDefinitions = std::move(equipment);
        // The commanders exist only after this, so the lines below that reach for commander 12
        // have to follow it.
        lifecycle.ConfigData.Invoke(config);
        JsonArray pieces;
        // The player owns each piece at level 1. Ownership matters, since a preset gives no place
        // to a piece the player lacks.
        for (const std::int32_t id : {101, 102, 103, 104, 105, 205})
            pieces.push_back(JsonObject{{"id", id}, {"level", 1}});
        LoginDataReaders::Instance().Read(LoginMessage::Player, JsonObject{{"equipment", pieces}});
        // Ten points to assign are the base of the counts in the tests: a preset with 4 points in
        // a skill has 6 left.
        Twelve().playerData.AvailableSkillPoints = 10;
        CommandersHandler::Instance().SelectedCommander = CommandersHandler::Instance().GetCommander(12);
        // Both events go into one list, so a test can check their order as well as their slots.
        events.push_back(GameManagerEvents::OnUpdateCommanderPreset.Subscribe(
            [this](std::int32_t slot) { fired.push_back("preset " + std::to_string(slot)); }));
        events.push_back(GameManagerEvents::OnUpdateCommanderPresetSlot.Subscribe(
            [this](std::int32_t slot) { fired.push_back("slot " + std::to_string(slot)); }));
        Steps(1);
    }
    // The subscriptions go first, while the list they write to still exists: members are destroyed
    // in reverse order, so fired would otherwise go before events. The rest takes the test's data
    // off the singletons, which live on into the next test.
    ~CommanderPresetTest() override {
        events.clear();
        equipment_state::ResetPendingEdit();
        Game& game = Game::Instance();
        game.CommanderEquipmentItems.clear();
        game.EquipmentItemsDefinitions.reset();
        game.m_User = nullptr;
        game.m_GoldAmount = 0;
        CommandersHandler::Instance().SelectedCommander = nullptr;
    }
    static Commander& Twelve() { return *CommandersHandler::Instance().GetCommander(12); }
    // Builds a preset for slot 1 of commander 12 straight from an entry, without putting it among
    // the commander's presets.
    static std::shared_ptr<CommanderPreset> Read(const char* entry) {
        return std::make_shared<CommanderPreset>(1, boost::json::parse(entry), 12);
    }
    static std::shared_ptr<CommanderEquipmentItem> Piece(std::int32_t id) {
        return equipment_state::GetEquipmentItemState(id);
    }
    // The body of the newest request to a route. With none sent it gives an empty text, so the
    // comparison fails with a readable message instead of reading past an empty list.
    std::string LastBody(const char* route) {
        const auto sent = Sent(route);
        return sent.empty() ? std::string() : boost::json::serialize(sent.back().body);
    }

    testing::FakeNeighbours neighbours;
    std::vector<Subscription> events;
    std::vector<std::string> fired;
};

// The number beside a piece is its place among pieces of its type, so accessory 205 with 2 fills
// place 7 and with 1 place 6. Counts may be numbers or texts, as "103": "1" shows.
TEST_F(CommanderPresetTest, TheEntriesOfThePlayerDataReadIntoTheirStates) {
    using Places = std::vector<std::int32_t>;
    struct Case {
        const char* name;
        const char* entry;
        float extraSlot;
        State state;
        std::int32_t unassigned;
        // The places still free to fill. A complete preset has no list at all, which differs from
        // an empty one.
        std::optional<Places> editable;
        const char* presetName;
    };
    // Fills places 1 to 6 and spends all ten points. Whether that is complete depends on the extra
    // slot: locked, the preset is set; open, place 7 is still missing. A preset that is incomplete
    // anyway lists 7 even while the slot is locked.
    const char* fullKit =
        R"({"name": "Kit", "preset": {"equipment": {"101": 1, "102": 1, "103": "1", "104": 1,
        "105": 1, "205": 1}, "skills": {"3": "10"}}})";
    const Case cases[] = {
        {"a helmet, a second accessory and 4 points",
         R"({"name": "Attack", "preset": {"equipment": {"101": 1, "205": 2}, "skills": {"3": 4}}})", 0,
         State::PartiallySet, 6, Places{2, 3, 4, 5, 6}, "Attack"},
        {"an entry without preset or name", "{}", 0, State::PartiallySet, 10, Places{1, 2, 3, 4, 5, 6, 7},
         ""},
        {"six pieces and every point, the extra slot locked", fullKit, 0, State::Set, 0, std::nullopt, "Kit"},
        {"the same with the extra slot open", fullKit, 1, State::PartiallySet, 0, Places{7}, "Kit"},
        // A piece the player no longer owns holds no place.
        {"a piece not owned", R"({"preset": {"equipment": {"999": 1}, "skills": {}}})", 0,
         State::PartiallySet, 10, Places{1, 2, 3, 4, 5, 6, 7}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This has to be set before the entry is read, because the preset works out its state as
        // it is built.
        neighbours.equipmentSlotBenefit = c.extraSlot;
        const auto preset = Read(c.entry);
        EXPECT_EQ(preset->State, c.state);
        EXPECT_EQ(preset->AvailableSkillPoints, c.unassigned);
        EXPECT_EQ(preset->EditableItemSlots, c.editable);
        EXPECT_EQ(preset->Name, c.presetName);
    }
    EXPECT_EQ(CommanderPresetItemSlot::GetPresetSlotId("boots"), 5);
    // An unknown type gives 0, which is no place, as places start at 1.
    EXPECT_EQ(CommanderPresetItemSlot::GetPresetSlotId("cape"), 0);
}

// Making a saved preset a draft keeps a copy of it, and discarding the draft puts that copy in the
// slot. Pieces, skill points and name are each changed in between, so a copy that shared any of
// them would show.
TEST_F(CommanderPresetTest, ADraftDiscardedLeavesTheEditedPresetAsItWas) {
    Twelve().SetCommanderPresets(boost::json::parse(
        R"({"1": {"name": "Attack", "preset": {"equipment": {"101": 1}, "skills": {"3": 4}}}})"));
    const auto saved = Twelve().GetPresetBySlot(1);
    ASSERT_EQ(saved->State, State::PartiallySet);
    saved->SetAsDraft();
    ASSERT_EQ(Twelve().GetDraftPreset(), saved);
    EXPECT_TRUE(saved->IsPartiallySetDraft());
    saved->AddEquipment(102, 1);
    saved->AddOrUpdateSkillPoints(7, 5, 0);
    saved->UpdateName("Changed");
    Twelve().DeleteDraftPreset();
    ASSERT_EQ(Twelve().Presets.size(), 1u);
    const auto back = Twelve().GetPresetBySlot(1);
    // The preset in the slot is a different object from the edited one, so a pointer taken before
    // the discard no longer leads to the commander's preset.
    EXPECT_NE(back, saved);
    EXPECT_EQ(back->State, State::PartiallySet);
    EXPECT_EQ(back->Name, "Attack");
    EXPECT_EQ(back->AvailableSkillPoints, 6);
    EXPECT_EQ(back->Equipments, (CommanderPreset::IntMap{{101, 1}}));
    EXPECT_EQ(back->Skills, (CommanderPreset::IntMap{{3, 4}}));
    EXPECT_FALSE(Twelve().IsDraftInProgress());
}

// With an id, a level and the former level, the level is set and the difference is paid from the
// points: 5 after 2 costs 3, so 10 becomes 7. Going from 5 to 1 gives 4 back, making 11. The
// former level is the caller's word, not looked up.
TEST_F(CommanderPresetTest, SkillPointsAreSetOrAdded) {
    const auto draft = CommanderPreset::NewDraft(2);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->Name, "HeroPreset 2");
    EXPECT_EQ(draft->AvailableSkillPoints, 10);
    draft->AddOrUpdateSkillPoints(7, 5, 2);
    EXPECT_EQ(draft->GetSkillCurrentLevel(7), 5);
    EXPECT_EQ(draft->AvailableSkillPoints, 7);
    draft->AddOrUpdateSkillPoints(7, 1, 5);
    EXPECT_EQ(draft->AvailableSkillPoints, 11);
    fired.clear();
    // The form taking an object adds to the levels instead of setting them: skill 7 goes from 1 to
    // 3, skill 9 from 0 to 1, and the 3 points spent turn 11 into 8. An empty object changes
    // nothing and fires no event.
    draft->AddOrUpdateSkillPoints(JsonObject{{"7", "2"}, {"9", 1}});
    EXPECT_EQ(draft->Skills, (CommanderPreset::IntMap{{7, 3}, {9, 1}}));
    EXPECT_EQ(draft->AvailableSkillPoints, 8);
    EXPECT_EQ(fired.size(), 2u);  // once per member
    draft->AddOrUpdateSkillPoints(JsonObject{});
    EXPECT_EQ(fired.size(), 2u);
}

// The draft takes its saved state as soon as it is sent, before the server answers. A refusal has
// to turn it back into a draft in edit mode, so that the player's changes stay and can be sent
// again.
TEST_F(CommanderPresetTest, SavingSendsTextsInTheMapsAndARefusalKeepsTheDraftInEditMode) {
    const auto draft = CommanderPreset::NewDraft(3);
    draft->AddEquipment(101, 1);
    draft->AddOrUpdateSkillPoints(7, 3, 0);
    draft->Save();
    // A frame has to run before the request is looked at or answered; the other tests here do the
    // same.
    Steps(1);
    EXPECT_EQ(LastBody(preset_operations::kSavePreset),
              R"({"type":"commander","name":"HeroPreset 3","slot":3,"commanderId":12,)"
              R"("preset":{"equipment":{"101":"1"},"skills":{"7":"3"}}})");
    EXPECT_EQ(draft->State, State::PartiallySet);
    Answer(preset_operations::kSavePreset, R"({"code": 500})");
    EXPECT_EQ(draft->State, State::InEditMode);
    EXPECT_EQ(Twelve().GetDraftPreset(), draft);

    // Saved: the slot holds the one preset.
    draft->Save();
    Steps(1);
    fired.clear();
    Answer(preset_operations::kSavePreset, R"({"code": 200, "msg": {}})");
    EXPECT_EQ(draft->State, State::PartiallySet);
    // Only the helmet's place 1 is filled, so 2 to 7 stay open. The list is worked out anew once
    // the save succeeds.
    EXPECT_EQ(draft->EditableItemSlots, (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(Twelve().Presets.size(), 1u);
    // Saving keeps the very object that was the draft, unlike discarding, which replaces it.
    EXPECT_EQ(Twelve().Presets[0], draft);
    EXPECT_EQ(fired, (std::vector<std::string>{"preset 3", "preset 0"}));
}

// The marker says which preset the commander wears. Once an edit of that preset is saved, the
// commander's outfit no longer matches it, so the marker becomes -1; a refusal or a save in
// another slot changes nothing about it.
TEST_F(CommanderPresetTest, SavingAnEditOfTheAppliedPresetEndsTheMarker) {
    CommandersHandler& handler = CommandersHandler::Instance();
    Twelve().SetCommanderPresets(
        boost::json::parse(R"({"1": {"name": "A", "preset": {"equipment": {"101": 1}}},
                                                        "2": {"name": "B", "preset": {"skills": {"3": 1}}}})"));
    handler.SetCommanderPresetIndex(12, 1);
    // A new draft in another slot leaves the marker.
    const auto other = CommanderPreset::NewDraft(4);
    other->Save();
    Steps(1);
    Answer(preset_operations::kSavePreset, R"({"code": 200})");
    EXPECT_EQ(handler.GetCommanderPresetIndex(12), 1);
    // A refused edit of the applied one keeps it; a saved one ends it.
    const auto applied = Twelve().GetPresetBySlot(1);
    applied->SetAsDraft();
    applied->AddEquipment(102, 1);
    applied->Save();
    Steps(1);
    Answer(preset_operations::kSavePreset, R"({"code": 500})");
    EXPECT_EQ(handler.GetCommanderPresetIndex(12), 1);
    // The restore copy outlives the refusal, so the edit can still be discarded.
    EXPECT_NE(applied->InitialPreset, nullptr);
    // The refused preset is still in edit mode, so it is saved again without another SetAsDraft.
    applied->Save();
    Steps(1);
    Answer(preset_operations::kSavePreset, R"({"code": 200})");
    EXPECT_EQ(handler.GetCommanderPresetIndex(12), -1);
}

// The steps build on each other: the marker goes from 4 to 2 with the first application, stays at
// 2 through the next two, and is ended by the unequip.
TEST_F(CommanderPresetTest, ApplyingAPresetMovesTheMarkerAndAnUnequipEndsIt) {
    CommandersHandler& handler = CommandersHandler::Instance();
    handler.SetCommanderPresetIndex(12, 4);
    bool applied = false;
    preset_operations::EquipHeroPreset(
        "55", 2, [&] { applied = true; }, 12, false);
    Steps(1);
    EXPECT_EQ(LastBody(preset_operations::kUsePresetItem), R"({"id":"55","slot":2,"commanderId":12})");
    fired.clear();
    Answer(preset_operations::kUsePresetItem, R"({"code": 200})");
    EXPECT_TRUE(applied);
    EXPECT_EQ(handler.GetCommanderPresetIndex(12), 2);
    EXPECT_EQ(Settings::Instance().GetInt("7_12_PresetIndex", -1), 2);
    // The slot that loses the marker is named first, then the one that gains it.
    EXPECT_EQ(fired, (std::vector<std::string>{"preset 4", "slot 2"}));

    // Buying and applying, and a first application for commander 0 (left out).
    preset_operations::EquipHeroPreset("55", 2, {}, 12, true);
    Steps(1);
    EXPECT_EQ(LastBody(preset_operations::kUsePresetItem),
              R"({"id":"55","slot":2,"commanderId":12,"spendGold":true})");
    Answer(preset_operations::kUsePresetItem, R"({"code": 200})");
    preset_operations::EquipHeroPreset("55", 1, {}, 0, false);
    Steps(1);
    EXPECT_EQ(LastBody(preset_operations::kUsePresetItem), R"({"id":"55","slot":1})");
    // The refusal leaves commander 12 marked with slot 2, which the unequip below then reports.
    Answer(preset_operations::kUsePresetItem, R"({"code": 500})");

    // A successful unequip on the commander ends the marker and names its slot.
    fired.clear();
    equipment_operations::UnequipEquipment(101, 1, 12);
    Steps(1);
    Answer(equipment_operations::kUnequip, R"({"code": 200})");
    EXPECT_EQ(handler.GetCommanderPresetIndex(12), -1);
    EXPECT_EQ(fired, (std::vector<std::string>{"slot 2"}));

    // Clearing a slot with a bought reset item: "spendGold" before "commanderId"; any slot ends the marker.
    handler.SetCommanderPresetIndex(12, 2);
    // Slot 3 gets a preset so that the clearing has something to remove, while the marker stands
    // on slot 2.
    Twelve().SetCommanderPresets(boost::json::parse(R"({"3": {"name": "C"}})"));
    preset_operations::ResetHeroPreset("56", 3, 12, true);
    Steps(1);
    EXPECT_EQ(LastBody(preset_operations::kUsePresetItem),
              R"({"id":"56","slot":3,"spendGold":true,"commanderId":12})");
    Answer(preset_operations::kUsePresetItem, R"({"code": 200})");
    EXPECT_EQ(Twelve().GetPresetBySlot(3), nullptr);
    EXPECT_EQ(handler.GetCommanderPresetIndex(12), -1);
}

// The server's answer is the same in each case, so the reason has to come from the player's gold:
// 10 against a price of 100 is short, 500 is not. Without buying, the gold plays no part, even at
// 0.
TEST_F(CommanderPresetTest, ARefusedApplicationSaysNotEnoughGoldOnlyWhenTheGoldIsShort) {
    struct Case {
        std::uint64_t gold;
        bool buy;
        const char* toast;
    };
    const Case cases[] = {
        {10, true, "HeroPreset | NotEnoughGold"},
        {500, true, "Error | PleaseTryAgainLater"},
        {0, false, "Error | PleaseTryAgainLater"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        Game::Instance().m_GoldAmount = c.gold;
        preset_operations::EquipHeroPreset("55", 2, {}, 12, c.buy, 100);
        Steps(1);
        Answer(preset_operations::kUsePresetItem, R"({"code": 500})");
        ASSERT_FALSE(Toasts().empty());
        EXPECT_EQ(Toasts().back(), c.toast);
        EXPECT_EQ(CommandersHandler::Instance().GetCommanderPresetIndex(12), -1);
    }
}

// Commander 8 wears helmet 101 under its own applied preset, and 12 wears gauntlet 104. Applying
// 12's preset of 101 and 205 moves the helmet over, which empties 8's slot and ends 8's marker,
// and takes off 104, which the preset does not contain.
TEST_F(CommanderPresetTest, ThePresetAppliedLocallyTakesPiecesFromOtherCommanders) {
    CommandersHandler& handler = CommandersHandler::Instance();
    // The slot is set before Equip, so the piece is worn in a known place.
    Piece(101)->SlotId = 1;
    Piece(101)->Equip(8);
    Piece(104)->SlotId = 1;
    Piece(104)->Equip(12);
    auto eight = handler.GetCommander(8);
    eight->SetCommanderPresets(boost::json::parse(R"({"1": {"preset": {"equipment": {"101": 1}}}})"));
    handler.SetCommanderPresetIndex(8, 1);
    Twelve().SetCommanderPresets(
        boost::json::parse(R"({"2": {"preset": {"equipment": {"101": 1, "205": 2}, "skills": {"3": 4}}}})"));
    // The number of requests is taken before and compared at the end, because this application
    // must stay local and send nothing.
    const std::size_t sent = testing::FakeServer::Requests(server.Last()).size();
    equipment_state::EquipCommanderPreset(2);
    Steps(1);
    EXPECT_EQ(Piece(101)->CommanderId, 12u);
    EXPECT_EQ(Piece(205)->CommanderId, 12u);
    EXPECT_EQ(Piece(205)->SlotId, 2);
    EXPECT_EQ(Piece(104)->CommanderId, 0u);
    EXPECT_EQ(Twelve().GetItemSlot("accessory", 2)->ItemID, 205);
    EXPECT_EQ(eight->GetItemSlot("helmet", 1)->ItemID, 0);
    EXPECT_EQ(handler.GetCommanderPresetIndex(8), -1);
    EXPECT_EQ(Twelve().GetSkillCurrentLevel(3), 4);
    // The points left are those that GetLevelSkillPoints(0) gives, less the 4 the preset puts into
    // skill 3.
    EXPECT_EQ(Twelve().playerData.AvailableSkillPoints, Twelve().GetLevelSkillPoints(0) - 4);
    EXPECT_EQ(testing::FakeServer::Requests(server.Last()).size(), sent);
}

// Of the preset's three pieces only 101 is reported: 102 is worn by commander 12 itself, and
// nobody wears 103. An unknown type such as "cape" gives an empty list rather than failing.
TEST_F(CommanderPresetTest, ThePiecesOtherCommandersWearAreNamedWithTheirWearer) {
    EXPECT_EQ(equipment_state::AvailableEquipmentIds("helmet"), (std::vector<std::int32_t>{101}));
    EXPECT_TRUE(equipment_state::AvailableEquipmentIds("cape").empty());
    Piece(101)->SlotId = 1;
    Piece(101)->Equip(8);
    Piece(102)->SlotId = 1;
    Piece(102)->Equip(12);  // the selected commander's own
    Twelve().SetCommanderPresets(
        boost::json::parse(R"({"1": {"preset": {"equipment": {"101": 1, "102": 1, "103": 1}}}})"));
    const auto worn = Twelve().GetPresetBySlot(1)->GetItemsEquippedOnOtherCommanders();
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->ItemId, 101);
    EXPECT_EQ(worn[0]->CommanderId, 8u);
    EXPECT_TRUE(worn[0]->IsEquipped);
}

}  // namespace
}  // namespace bluegray
