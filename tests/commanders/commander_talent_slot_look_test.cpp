// What a talent slot shows: the player's slot (grey, level, arrow by level and parts), a report's
// slot (grey, level and tap from the report's levels, the tooltip's level and lines), and the texts
// of the rows that say where a part comes from.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "commanders/model/commander_talent.hpp"
#include "commanders/ui/commander_talent_slot_look.hpp"

namespace bluegray {
namespace {

namespace ts = talent_slot;

CommanderTalent ThreeLevels(std::int32_t current) {
    CommanderTalent talent;
    for (std::int32_t parts : {10, 20, 40})
        talent.AddLevel(parts, {{4, parts / 10}}, {{"constructionSpeed", parts}});
    talent.CurrentLevel = current;
    return talent;
}

std::string TalentLookText(const ts::SlotLook& look) {
    return std::string(look.grey ? "grey" : "colour") + " level " +
           (look.level ? std::to_string(*look.level) : "-") + (look.upgradeArrow ? " arrow" : "");
}

TEST(TalentSlotLook, ThePlayersSlot) {
    struct Case {
        std::int32_t level, owned;
        bool arrow, label;
        const char* look;
    } cases[] = {
        {0, 100, true, true, "grey level -"},   // locked: no level, no arrow
        {1, 19, true, true, "colour level 1"},  // short of the 20 parts of level 2
        {1, 20, true, true, "colour level 1 arrow"},
        {1, 20, false, true, "colour level 1"},  // arrows off
        {2, 40, true, false, "colour level - arrow"},
        {3, 999, true, true, "colour level 3"},  // the last level
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TalentLookText(ts::PlayerSlotLook(ThreeLevels(c.level), c.owned, c.arrow, c.label)), c.look)
            << c.level << " " << c.owned;
    }
}

TEST(TalentSlotLook, AReportsSlot) {
    const std::map<std::int32_t, std::int32_t> none;
    const std::map<std::int32_t, std::int32_t> someSlots = {{1, 2}, {2, 0}};
    struct Case {
        const std::map<std::int32_t, std::int32_t>* levels;
        std::int32_t slot;
        bool grey;
        std::optional<std::int32_t> level;
        bool tappable;
        std::int32_t tooltipLevel;
    } cases[] = {
        {&none, 0, false, std::nullopt, false, 1},  // nothing known: full colour, no taps
        {&someSlots, 0, false, 2, true, 2},
        {&someSlots, 1, true, std::nullopt, true, 0},
        {&someSlots, 2, true, std::nullopt, true, 1},  // slot 3 not listed: grey, its tooltip level 1
    };
    for (const auto& c : cases) {
        const ts::ReportSlotLook look = ts::ReportLook(*c.levels, c.slot);
        EXPECT_EQ(look.grey, c.grey) << c.slot;
        EXPECT_EQ(look.level, c.level) << c.slot;
        EXPECT_EQ(look.tappable, c.tappable) << c.slot;
        EXPECT_EQ(look.tooltipLevel, c.tooltipLevel) << c.slot;
    }
}

TEST(TalentSlotLook, TheReportTooltipListsTheLevelsBonusesThenBenefits) {
    const auto bonus = [](std::int32_t type) { return "Bonus" + std::to_string(type); };
    const auto research = [](const std::string& key) { return "Research " + key; };
    EXPECT_EQ(ts::ReportTooltipBody(ThreeLevels(0), 2, bonus, research),
              "Bonus4: <b>2%</b>\nResearch constructionSpeed: <b>20</b>\n");
    EXPECT_EQ(ts::ReportTooltipBody(ThreeLevels(0), 0, bonus, research), "");
    EXPECT_EQ(ts::ReportTooltipBody(ThreeLevels(0), 4, bonus, research), "");
}

TEST(TalentSlotLook, SourceRows) {
    using O = ts::ItemOrigin;
    const std::pair<O, const char*> titles[] = {
        {O::ConvertItem, "HowToGetMedalsConvertTitle"},
        {O::IAPShop, "ShopTabShop"},
        {O::Tavern, "TavernBuildingName"},
        {O::Event, "EventsWindowTitle"},
        {O::Supplies, "Quests"},
        {O::Store, "Store"},
        {O::BlackMarket, "BlackMarketTitle"},
    };
    for (const auto& [origin, title] : titles) {
        ASSERT_TRUE(ts::SourceRowTexts(origin).has_value());
        EXPECT_STREQ(ts::SourceRowTexts(origin)->title, title);
    }
    EXPECT_STREQ(ts::SourceRowTexts(O::Supplies)->description, "HowToGetMedalsSuppliesDescription");
    EXPECT_FALSE(ts::SourceRowTexts(static_cast<O>(9)).has_value());
    EXPECT_FALSE(ts::BlackMarketOpen(5));
    EXPECT_TRUE(ts::BlackMarketOpen(6));
}

}  // namespace
}  // namespace bluegray
