// The talent windows' rules without a scene: what the talent window shows of a slot (areas, bar,
// upgrade button, the not-active texts and their requirement), the exchange button, the bonus rows
// with their next values, and the conversion window's counts and controls.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "commanders/model/commander_talent.hpp"
#include "commanders/ui/commander_talent_window_rules.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

// Five levels needing 10, 20, 30, 60 and 90 parts; level 3 gives bonus 13 at 6 and march size 300.
CommanderTalent FiveLevelTalent(std::int32_t level) {
    // The values differ at every level, so an expected number points to exactly one level: 60
    // parts can only be level 4, and bonus 9 only level 5.
    CommanderTalent talent(boost::json::parse(R"({"item": 2071, "maxLevel": 5, "levels": {
        "1": {"requirements": 10, "bonuses": {"13": 2}, "benefits": {"marchSize": 100}},
        "2": {"requirements": 20, "bonuses": {"13": 4}, "benefits": {"marchSize": 200}},
        "3": {"requirements": 30, "bonuses": {"13": 6}, "benefits": {"marchSize": 300}},
        "4": {"requirements": 60, "bonuses": {"13": 8}, "benefits": {"marchSize": 400}},
        "5": {"requirements": 90, "bonuses": {"13": 9}, "benefits": {"marchSize": 500}}}})"));
    // Level 0 stands for a talent that is not active yet. The talent is returned by value, so a
    // case cannot change the one used by another.
    talent.CurrentLevel = level;
    return talent;
}

TEST(CommanderTalentWindowRulesTest, TheTalentWindowShowsTheNextLevelsNeedOrHowTheTalentBecomesActive) {
    struct Case {
        const char* name;
        std::int32_t level, slot, owned;
        bool locked, upgradable, area;
        std::string term;
        std::int32_t shownLevel, needed;
        bool canUpgrade;
    };
    // An active talent asks for the next level's parts, so level 3 needs the 60 of level 4. An
    // inactive one depends on its slot: the first needs the 10 of level 1, a later one the 20 of
    // level 2. The third slot owns 25 of those 20 and still cannot upgrade, because it is locked.
    const Case cases[] = {
        {"level 3, 40 of 60", 3, 3, 40, false, true, true, "", 3, 60, false},
        {"level 3, 60 of 60", 3, 3, 60, false, true, true, "", 3, 60, true},
        {"last level", 5, 1, 500, false, false, false, "", 0, 0, false},
        {"first slot not active: recruiting's need", 0, 0, 4, true, false, true, "FirstTalentNotActiveDesc",
         1, 10, false},
        {"third slot not active: the first upgrade's need", 0, 2, 25, true, false, true,
         "TalentNotActiveDesc", 1, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The owned amount is passed in, so these rules run without fake neighbours.
        const talent_windows::UpgradeLook look =
            talent_windows::UpgradeLookFor(FiveLevelTalent(c.level), c.slot, c.owned);
        EXPECT_EQ(look.lockedArea, c.locked);
        EXPECT_EQ(look.upgradable, c.upgradable);
        EXPECT_EQ(look.upgradeArea, c.area);
        EXPECT_EQ(look.lockedTerm, c.term);
        EXPECT_EQ(look.partsOwned, c.owned);
        // At the last level no upgrade area is shown, so the level and the need are not compared
        // there.
        if (c.area) {
            EXPECT_EQ(look.shownLevel, c.shownLevel);
            EXPECT_EQ(look.partsNeeded, c.needed);
        }
        EXPECT_EQ(look.canUpgrade, c.canUpgrade);
    }
}

TEST(CommanderTalentWindowRulesTest, TheExchangeButtonNeedsAUniversalPartAndTakesTapsWithOneOwned) {
    const auto upgradable = talent_windows::UpgradeLookFor(FiveLevelTalent(3), 3, 40);
    const auto top = talent_windows::UpgradeLookFor(FiveLevelTalent(5), 3, 40);
    struct Case {
        const char* name;
        talent_windows::UpgradeLook look;
        // No value means that there is no universal part at all, which hides the button, while 0
        // means that none is owned, which shows it but takes no taps.
        std::optional<std::int32_t> universal;
        bool shown, interactable;
    };
    // The two flags are worked out separately: at the last level the button is hidden, yet 5 owned
    // parts still leave it interactable.
    const Case cases[] = {
        {"no universal part", upgradable, std::nullopt, false, false},
        {"none owned", upgradable, 0, true, false},
        {"one owned", upgradable, 1, true, true},
        {"last level", top, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto exchange = talent_windows::ExchangeLookFor(c.look, c.universal);
        EXPECT_EQ(exchange.shown, c.shown);
        EXPECT_EQ(exchange.interactable, c.interactable);
        EXPECT_EQ(exchange.count, c.universal.value_or(0));
    }
}

TEST(CommanderTalentWindowRulesTest, BonusRowsShowTheNextValuesOnlyBelowTheTopOfAnActiveTalent) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t bonus, bonusNext, benefit, benefitNext;
    };
    // A next value of 0 means that there is none to show. Level 0 reads the values of level 1,
    // bonus 2 and march size 100, as a preview.
    const Case cases[] = {
        {"level 3", 3, 6, 8, 300, 400},
        {"last level", 5, 9, 0, 500, 0},
        {"not active: level 1 without next values", 0, 2, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = talent_windows::BonusRows(FiveLevelTalent(c.level));
        // Stops the test before the rows are indexed. The bonus row comes first and the benefit
        // row second.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].bonusType, 13);
        EXPECT_EQ(rows[0].value, c.bonus);
        EXPECT_EQ(rows[0].next, c.bonusNext);
        EXPECT_EQ(rows[1].benefitKey, "marchSize");
        EXPECT_EQ(rows[1].value, c.benefit);
        EXPECT_EQ(rows[1].next, c.benefitNext);
    }
}

TEST(CommanderTalentWindowRulesTest, TheConversionCountsOneUniversalPartPerMissingPart) {
    // 40 of 60 owned (20 missing), 7 universal parts.
    talent_windows::Conversion short_(40, 60, 7);
    EXPECT_EQ(short_.MissingShown(), 20);
    EXPECT_EQ(short_.AmountLabel(), "+7");
    EXPECT_TRUE(short_.AmountOn());
    // Nothing is selected yet, so there is nothing to take back or to confirm.
    EXPECT_FALSE(short_.MinusOn());
    EXPECT_FALSE(short_.ConfirmOn());
    // Nine presses stop at the 7 owned parts, which also switches the plus button off.
    for (int i = 0; i < 9; ++i) short_.Plus();
    EXPECT_EQ(short_.Selected(), 7);
    EXPECT_FALSE(short_.PlusOn());
    EXPECT_TRUE(short_.ConfirmOn());
    short_.Minus();
    EXPECT_EQ(short_.Selected(), 6);
    // Pressing +7 with 6 already selected ends at 7, not at 13.
    short_.SetAmount();
    EXPECT_EQ(short_.Selected(), 7);

    // The parts already cover the next level: nothing is missing, nothing to select by the button.
    talent_windows::Conversion covered(70, 60, 7);
    EXPECT_EQ(covered.MissingShown(), 0);
    EXPECT_EQ(covered.AmountLabel(), "+0");
    EXPECT_FALSE(covered.AmountOn());
    // Calling it while the button is off must still leave the selection at 0.
    covered.SetAmount();
    EXPECT_EQ(covered.Selected(), 0);
}

TEST(CommanderTalentWindowRulesTest, TheTypedAmountIsAWholeNumberWithinTheOwnedParts) {
    struct Case {
        const char* typed;
        std::int32_t selected;
    };
    // The whole text has to be a number, so "4x" gives 0 and not 4. Negative amounts become 0, and
    // a number too large for 32 bits is held at the 7 owned parts like any other excess.
    const Case cases[] = {{"abc", 0},           {"", 0}, {"99", 7}, {"3", 3}, {"-3", 0}, {"4x", 0},
                          {"99999999999999", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        talent_windows::Conversion conversion(40, 60, 7);
        // One part is selected first, so a result of 0 shows that unreadable text resets the
        // selection instead of leaving the old one.
        conversion.Plus();
        conversion.Input(c.typed);
        EXPECT_EQ(conversion.Selected(), c.selected);
    }
}

}  // namespace
}  // namespace bluegray
