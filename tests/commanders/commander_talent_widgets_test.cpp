// The talent widgets on a canvas: the player's slots in a row (grey while locked, level, upgrade
// arrow with the next level's parts), a report's slot (levels the report saw, the tooltip's title
// and lines), the specialization rows, a source row's texts and the black market's lock, and the
// item-source tooltip's row: the part over its commander's medal in the copy the tooltip shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "commanders_fakes.hpp"
#include "platform/assets/assets.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
namespace {

// The fixture gives each test its own engine, fake neighbours and canvas. Members are built in the
// order they are declared, so engine_ and neighbours_ exist before the constructor body creates
// the canvas.
class CommanderTalentWidgetsTest : public ::testing::Test {
  protected:
    CommanderTalentWidgetsTest() {
        canvas_ = SceneObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>()->FitScreen({1080, 1920});
    }
    // The tween runner is one shared instance, so tweens still running at the end of a test would
    // otherwise carry over into the next one. This body runs before engine_ and neighbours_ are
    // destroyed.
    ~CommanderTalentWidgetsTest() override { TweenRunner::Instance().Clear(); }

    // A commander whose talents (parts id * 100 + slot) have levels needing 10, 20 and 40 parts.
    std::shared_ptr<Commander> Make(std::uint32_t id, std::vector<std::int32_t> talentLevels,
                                    std::vector<std::int32_t> owned) {
        // The commander starts from an empty document, so its talents come only from the loop
        // below. The loop reads owned at the same index as talentLevels without a check, so owned
        // must be at least as long.
        auto commander = std::make_shared<Commander>(id, JsonObject{});
        commander->playerData.Level = 5;
        commander->staticData.Talents.clear();
        for (std::size_t slot = 0; slot < talentLevels.size(); ++slot) {
            auto talent = std::make_shared<CommanderTalent>();
            // Commander 7 in slot 2 gets part 702. Slots must stay below 100, or the ids would run
            // into those of the next commander.
            talent->TalentPartGameItemID = id * 100 + static_cast<std::uint32_t>(slot);
            // AddLevel appends, so the order of the list is the order of the levels. Bonus 4
            // becomes 1, 2 and 4 for 10, 20 and 40 parts, and the report test reads the 2 back as
            // its percentage.
            for (std::int32_t parts : {10, 20, 40}) talent->AddLevel(parts, {{4, parts / 10}});
            talent->CurrentLevel = talentLevels[slot];
            commander->staticData.Talents.push_back(talent);
            // The part's id also serves as the number in its picture's name, so part 702 is drawn
            // as commanderTalent702 and each slot's picture can be told apart.
            neighbours_.AddPart(static_cast<std::int32_t>(talent->TalentPartGameItemID), owned[slot],
                                talent->TalentPartGameItemID);
        }
        return commander;
    }
    // Sums up a slot's look in one string, such as "grey", "colour 1" or "colour 1 arrow", so that
    // one comparison covers material, level and arrow together. The level's text counts only while
    // its label is active, so text left in a hidden label does not show up here.
    static std::string Shown(CommanderWindowTalentSlot& slot) {
        const bool grey = slot.backgroundImage->material == slot.disabledMaterial;
        const bool level = slot.talentLevelLabel->Object().ActiveSelf();
        return std::string(grey ? "grey" : "colour") + (level ? " " + slot.talentLevelLabel->text : "") +
               (slot.upgardeArrow->ActiveSelf() ? " arrow" : "");
    }

    Engine engine_;
    testing::FakeNeighbours neighbours_;
    SceneObject* canvas_ = nullptr;
};

TEST_F(CommanderTalentWidgetsTest, ThePlayersRowShowsEachSlotsLevelAndUpgrade) {
    // Slot 0 owns 50 parts but is at level 0, so plenty of parts must not bring up the arrow on a
    // locked talent. Slots 1 and 2 stand on either side of the limit, with 19 and 20 parts for a
    // level that needs 20.
    auto commander = Make(7, {0, 1, 1}, {50, 19, 20});
    CommanderWindowTalentsHelper* row = CommanderWindowTalentsHelper::Build(*canvas_, 100);
    row->Setup(commander);
    const auto slots = row->TalentsList();
    // The row has four slots whatever the number of talents, so slot 3 is there but holds none.
    ASSERT_EQ(slots.size(), 4u);
    ASSERT_NE(slots[1]->Talent(), nullptr)
        << slots[1]->SlotIndex() << " of " << commander->staticData.Talents.size();
    EXPECT_EQ(Shown(*slots[0]), "grey");            // locked
    EXPECT_EQ(Shown(*slots[1]), "colour 1");        // 19 of the 20 parts of level 2
    EXPECT_EQ(Shown(*slots[2]), "colour 1 arrow");  // the 20 are there
    EXPECT_EQ(slots[3]->Talent(), nullptr) << "the commander has three talents";
    EXPECT_EQ(slots[2]->talentImage->spriteName, "commanderTalent702");
    EXPECT_TRUE(slots[2]->enableUpgradeButton);
}

TEST_F(CommanderTalentWidgetsTest, AReportsSlotShowsWhatTheReportSawAndItsTooltip) {
    // The player's own talents are at level 3 while the report says 2, so a slot showing 2 can
    // only have taken it from the report.
    auto commander = Make(8, {3, 3}, {0, 0});
    CommanderWindowTalentSlot* first = CommanderWindowTalentSlot::Build(*canvas_, 100);
    CommanderWindowTalentSlot* second = CommanderWindowTalentSlot::Build(*canvas_, 100);
    // The report's talent levels are keyed by slot counted from 1: {1, 2} is level 2 for the first
    // slot, and the second slot has no entry.
    const ScoutReportCommander report{8, 1, {{1, 2}}};
    first->SetupForReport(commander, report);
    second->SetupForReport(commander, report);
    EXPECT_EQ(Shown(*first), "colour 2");
    EXPECT_EQ(Shown(*second), "grey") << "the report saw no level in slot 2";
    EXPECT_FALSE(first->enableUpgradeButton);
    const auto& parameters = first->tooltip->Parameters();
    EXPECT_EQ(parameters.at("TitleText"), "Part 800");
    // Level 2 needs 20 parts in Make, which gives bonus 4 a value of 20 / 10 = 2.
    EXPECT_EQ(parameters.at("BodyText"), ": <b>2%</b>\n");  // the fake names no bonus
    // A report without talent levels leaves the slot without a tap.
    CommanderWindowTalentSlot* unknown = CommanderWindowTalentSlot::Build(*canvas_, 100);
    // The index is set before the setup so that the slot stands for the first of the commander's
    // two talents. What takes away the tap is then the empty level list and not a missing talent.
    unknown->slotIndex = 0;
    unknown->SetupForReport(commander, ScoutReportCommander{8, 1, {}});
    EXPECT_FALSE(unknown->Object().GetComponent<Button>()->interactable);
}

TEST_F(CommanderTalentWidgetsTest, ASourceRowTellsWhereAPartComesFrom) {
    auto commander = Make(9, {1}, {0});
    SceneObject* rowObject = SceneObject::Create("Row", canvas_);
    rowObject->AddComponent<RectTransform>();
    auto* row = rowObject->AddComponent<CommanderTalentHowToGetItem>();
    // The row is put together by hand, so both labels must be attached before SetupFor writes
    // their texts.
    row->titleLabel = Weak<Text>(rowObject->AddComponent<Text>());
    SceneObject* description = SceneObject::Create("Description", rowObject);
    description->AddComponent<RectTransform>();
    row->descriptionLabel = Weak<Text>(description->AddComponent<Text>());
    // Only the tavern has a picture here, so the later setup for the black market also covers an
    // origin without an entry.
    row->spriteData = {{talent_slot::ItemOrigin::Tavern, "tavern_icon"}};
    row->SetupFor(commander, talent_slot::ItemOrigin::Tavern, 0, true);
    EXPECT_EQ(row->titleLabel->text, "TavernBuildingName");
    EXPECT_EQ(row->descriptionLabel->text, "HowToGetMedalsTavernDescription");
    EXPECT_EQ(row->AttachedTalent, commander->staticData.Talents[0]);
    // The same row is set up a second time, so the title and Type must be replaced and not kept
    // from the tavern.
    row->SetupFor(commander, talent_slot::ItemOrigin::BlackMarket, 0, false);
    EXPECT_EQ(row->titleLabel->text, "BlackMarketTitle");
    EXPECT_EQ(row->Type, talent_slot::ItemOrigin::BlackMarket);
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

// The item-source tooltip's style as the commanders screen has it: a row with the part over the
// commander's medal and the count.
class CommanderSourceRowTest : public CommanderTalentWidgetsTest {
  protected:
    // The base fixture's constructor has already run, so canvas_ is there to hold the tooltip
    // manager, the style and the trigger.
    CommanderSourceRowTest() {
        SceneObject* tooltips = SceneObject::Create("Tooltips", canvas_);
        tooltips->AddComponent<RectTransform>();
        manager_ = tooltips->AddComponent<TooltipManager>();
        // The screen keeps its styles, themselves active, under a hidden holder.
        SceneObject* styles = SceneObject::Create("Styles", canvas_);
        styles->AddComponent<RectTransform>();
        styles->SetActive(false);
        style_ = SceneObject::Create("Summon Item", styles);
        style_->AddComponent<RectTransform>()->sizeDelta = {600, 300};
        SceneObject* row = SceneObject::Create("Part", style_);
        row->AddComponent<RectTransform>();
        row_ = row->AddComponent<CommanderEquipmentTooltipHelper>();
        SceneObject* talent = SceneObject::Create("Talent", row);
        talent->AddComponent<RectTransform>();
        auto* picture = talent->AddComponent<CommanderTalentHelper>();
        // Both pictures are built alike, and the first letter of the name decides which field
        // receives the image: Medal goes to backgroundImage and Item to talentImage.
        for (const char* name : {"Medal", "Item"}) {
            SceneObject* image = SceneObject::Create(name, talent);
            image->AddComponent<RectTransform>();
            (name[0] == 'M' ? picture->backgroundImage : picture->talentImage) =
                Weak<Image>(image->AddComponent<Image>());
        }
        // This reference points at the template's own picture. In a copy of the style it has to
        // lead to the copy's picture instead, which the test checks.
        row_->item = Weak<CommanderTalentHelper>(picture);
        SceneObject* count = SceneObject::Create("Count", row);
        count->AddComponent<RectTransform>();
        row_->itemText = Weak<Text>(count->AddComponent<Text>());
        trigger_ = SceneObject::Create("Recruit", canvas_)->AddComponent<TooltipTrigger>();
        trigger_->Object().AddComponent<RectTransform>();
        trigger_->tooltipStyle = Weak<SceneObject>(style_);
    }
    // The registration lives in a shared instance and would outlast the test, so the path is kept
    // in medal_ and removed here.
    ~CommanderSourceRowTest() override { Addressables::Instance().Unregister(medal_); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }
    // The row of the copy on show, when there is one.
    const CommanderEquipmentTooltipHelper* ShownRow() const {
        // Looks the row up through the manager on each call, because every showing may bring a new
        // copy. The result is null while no tooltip is shown.
        const DisplayedTooltip* shown = manager_->Current();
        return shown != nullptr ? shown->root.Get()->GetComponentInChildren<CommanderEquipmentTooltipHelper>()
                                : nullptr;
    }

    TooltipManager* manager_ = nullptr;
    SceneObject* style_ = nullptr;
    CommanderEquipmentTooltipHelper* row_ = nullptr;
    TooltipTrigger* trigger_ = nullptr;
    std::string medal_;
};

TEST_F(CommanderSourceRowTest, TheShownRowHasThePartOverItsCommandersMedalEvenWhenItArrivesLate) {
    auto commander = Make(12, {0}, {10});
    commander->staticData.CommanderRarity = static_cast<ItemRarity>(2);
    // The path is kept twice: medal_ lets the destructor unregister it, and the local copy is
    // captured by value so the loader does not depend on the fixture.
    const std::string medal = medal_ = commander->TalentImagePath();
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix.
    ASSERT_EQ(medal.rfind("commander_12", 0), 0u) << medal;
    Addressables::Instance().Register<Sprite>(
        medal,
        [medal] {
            return std::make_shared<Sprite>(Sprite{medal, "CommanderPortraits", false});
        },
        4);

    // The tooltip is copied while the medal is still loading.
    row_->Setup(*commander->TalentAt(0)->PartItem(), "10/35", *commander);
    trigger_->ShowTooltip();
    Steps(8);
    const CommanderEquipmentTooltipHelper* shown = ShownRow();
    ASSERT_NE(shown, nullptr);
    // Finding the template's row here would mean that no copy was made, and the checks below would
    // then prove nothing about copying.
    ASSERT_NE(shown, row_);
    const CommanderTalentHelper* picture = shown->item.Get();
    ASSERT_NE(picture, nullptr);
    // Talent was the first child created under the row, so child 0 of the copy is its own picture.
    // A reference carried over unchanged would still lead to the template.
    EXPECT_EQ(&picture->Object(), shown->Object().GetChild(0)) << "the copy's own picture";
    EXPECT_EQ(picture->talentImage->spriteName, "commanderTalent1200");
    EXPECT_EQ(picture->backgroundImage->spriteName, medal);
    // The right sprite name is not enough, as the image could still be transparent, so its alpha
    // is checked too.
    EXPECT_EQ(picture->backgroundImage->color.a, 1);
    EXPECT_EQ(shown->itemText->text, "10/35");

    // Shown again once the template's medal has arrived: the copy carries it at once.
    trigger_->ShowTooltip();
    // One frame has to be enough this time, against eight before, since the medal no longer has to
    // arrive.
    Steps(1);
    ASSERT_NE(ShownRow(), nullptr);
    EXPECT_EQ(ShownRow()->item->backgroundImage->spriteName, medal);
    EXPECT_EQ(ShownRow()->item->backgroundImage->color.a, 1);
}

}  // namespace
}  // namespace bluegray
