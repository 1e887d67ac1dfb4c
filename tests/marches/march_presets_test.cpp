// The march presets of the select-troops window: each slot's state (locked beyond the research,
// set, empty, all selected with the local key), the first entry of a slot winning, a reset taking
// every entry of its slot and no other, and the row's taps (a locked slot's explanation, a set slot
// applied when its commander rests, refused with a toast when the commander is away).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "city/ports/city_research_port.hpp"
#include "commanders/ports/select_troops_commanders_port.hpp"
#include "marches/presets/march_presets.hpp"
#include "marches/ui/ui_march_presets.hpp"
#include "model/state/game.hpp"
#include "model/state/march_preset.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/tooltip.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

namespace mp = march_presets;
using State = mp::PresetState;

// The march-preset research gives one slot a level.
class PresetsResearch final : public CityResearchPort {
  public:
    float GetTotalBenefits(std::int32_t type, std::int32_t level) const override {
        return type == 41 ? static_cast<float>(level) : 0;
    }
};

class PresetsCommanders final : public SelectTroopsCommandersPort {
  public:
    std::vector<CommanderCard> Commanders(std::int32_t) const override {
        CommanderCard resting;
        resting.id = 7;
        resting.resting = true;
        resting.name = "Ava";
        CommanderCard away;
        away.id = 8;
        away.name = "Bo";
        return {resting, away};
    }
};

Game::List<MarchPreset> PresetsOf(std::vector<std::pair<int, std::uint32_t>> slots) {
    Game::List<MarchPreset> presets;
    for (const auto& [slot, commander] : slots)
        presets.push_back(std::make_shared<MarchPreset>(static_cast<std::uint8_t>(slot), commander, "P"));
    return presets;
}

TEST(MarchPresetsTest, SlotStates) {
    const auto presets = PresetsOf({{1, 7}, {3, 8}});
    struct Case {
        std::uint8_t slot;
        bool key;
        State expected;
    };
    const std::vector<Case> cases = {
        {1, false, State::Active}, {2, false, State::NotSet},  {3, false, State::Active},
        {4, false, State::Locked}, {10, false, State::Locked}, {1, true, State::Selected},
        {2, true, State::NotSet},  {4, true, State::Locked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mp::StateOf(c.slot, 3, presets, c.key), c.expected) << int(c.slot) << " " << c.key;
}

TEST(MarchPresetsTest, TheFirstEntryOfASlotWinsAndAResetTakesThemAll) {
    auto presets = PresetsOf({{2, 7}, {1, 7}, {2, 8}, {3, 8}});
    EXPECT_EQ(mp::FirstOf(presets, 2)->CommanderId, 7u);
    mp::RemoveSlot(presets, 2);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0]->PresetIndex, 1);
    EXPECT_EQ(presets[1]->PresetIndex, 3);
    EXPECT_EQ(boost::json::serialize(mp::ResetBody("1048", 2)), R"({"id":"1048","slot":2})");
}

class MarchPresetsRowTest : public testing::SceneTest {
  protected:
    MarchPresetsRowTest() {
        BuildScene();
        Steps(1);
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        auto research = std::make_shared<Research>();
        research->level = 3;
        Game::Instance().m_Researches[41] = research;
        Game::Instance().MarchPresetsList = PresetsOf({{1, 7}, {2, 8}});
    }
    ~MarchPresetsRowTest() override {
        Game::Instance().m_Researches[41] = nullptr;
        Game::Instance().MarchPresetsList.clear();
        Settings::Instance().DeleteKey(mp::kMarchPresetIndexKey);
        texts::SetTermLookup({});
    }
    UIMarchPresets* Row() {
        SceneObject* parent = SceneObject::Create("Holder", nullptr);
        UIMarchPresets* row = UIMarchPresets::Create(*parent, {});
        row->onApply = [this](std::uint8_t index) { applied.push_back(index); };
        // As each showing of the row does.
        row->Setup();
        return row;
    }

    PresetsResearch research;
    PresetsCommanders commanders;
    testing::ScopedPort<CityResearchPort> researchPort{research};
    testing::ScopedPort<SelectTroopsCommandersPort> commandersPort{commanders};
    std::vector<std::uint8_t> applied;
};

TEST_F(MarchPresetsRowTest, TenButtonsAndTheirTaps) {
    UIMarchPresets* row = Row();
    const auto buttons = row->Buttons();
    ASSERT_EQ(buttons.size(), 10u);
    std::vector<State> states;
    for (const UIMarchPresetButton* button : buttons) states.push_back(button->State);
    EXPECT_EQ(states, (std::vector<State>{State::Active, State::Active, State::NotSet, State::Locked,
                                          State::Locked, State::Locked, State::Locked, State::Locked,
                                          State::Locked, State::Locked}));
    EXPECT_TRUE(buttons[3]->_lockedState.Get()->ActiveSelf());
    EXPECT_FALSE(buttons[3]->_activeState.Get()->ActiveSelf());

    // A locked slot explains itself; nothing is applied.
    buttons[4]->OnClick();
    EXPECT_EQ(buttons[4]->_tooltipTrigger.Get()->Parameters().at("BodyText"), "MarchPresetLockedToolTip");
    // Slot 2's commander is away: a toast, nothing applied.
    const std::size_t toasts = UINotification::Instance()->Queued().size();
    buttons[1]->OnClick();
    EXPECT_EQ(UINotification::Instance()->Queued().size(), toasts + 1);
    EXPECT_TRUE(applied.empty());
    // Slot 1's commander rests: applied and selected; changing the troops ends the selection.
    buttons[0]->OnClick();
    EXPECT_EQ(applied, (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(buttons[0]->State, State::Selected);
    EXPECT_EQ(row->SelectedButton.Get(), buttons[0]);
    row->ClearSelection();
    EXPECT_EQ(buttons[0]->State, State::Active);
}

TEST_F(MarchPresetsRowTest, TooltipsTakeTheirStylesByName) {
    const auto buttons = Row()->Buttons();
    const auto styleOf = [](const UIMarchPresetButton* button) {
        const SceneObject* style = button->_tooltipTrigger.Get()->tooltipStyle.Get();
        return style != nullptr ? style->Name() : std::string("none");
    };
    // An empty and a locked slot: the body-only style.
    EXPECT_EQ(styleOf(buttons[2]), "CleanSimpleNoTitle");
    EXPECT_EQ(styleOf(buttons[3]), "CleanSimpleNoTitle");
    // Over the button's middle, letting taps through, at most 300 wide, opened by the button's own
    // tap handling and staying until closed.
    for (const UIMarchPresetButton* button : {buttons[2], buttons[3]}) {
        const TooltipOptions& options = button->_tooltipTrigger.Get()->options;
        EXPECT_FALSE(options.blocking);
        EXPECT_EQ(options.position, TooltipPosition::Above);
        EXPECT_EQ(options.alignment, TooltipAlignment::Middle);
        EXPECT_EQ(options.maxTextWidth, 300);
        EXPECT_TRUE(options.staysOpen);
        EXPECT_TRUE(options.openedByCode);
    }
    // A locked slot's tap explains with a title: the titled style, shown with both texts.
    buttons[3]->OnClick();
    EXPECT_EQ(styleOf(buttons[3]), "CleanSimpleTitle");
    Steps(2);
    const DisplayedTooltip* shown = TooltipManager::Instance()->Current();
    ASSERT_NE(shown, nullptr);
    std::vector<std::string> texts;
    for (const auto& field : shown->textFields) texts.push_back(field.label.Get()->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"MarchPreset", "MarchPresetLockedToolTip"}));
    // Without a title the body-only style again.
    buttons[3]->ShowTooltip("", "text");
    EXPECT_EQ(styleOf(buttons[3]), "CleanSimpleNoTitle");
}

TEST_F(MarchPresetsRowTest, TheLocalKeyShowsEverySetSlotSelected) {
    Settings::Instance().SetString(mp::kMarchPresetIndexKey, "1");
    const auto buttons = Row()->Buttons();
    EXPECT_EQ(buttons[0]->State, State::Selected);
    EXPECT_EQ(buttons[1]->State, State::Selected);
    EXPECT_EQ(buttons[2]->State, State::NotSet);
}

}  // namespace
}  // namespace bluegray
