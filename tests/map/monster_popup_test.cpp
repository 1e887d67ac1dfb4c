// The monster popup's rules: the reachable monster level, the other kingdom's disabled action, the
// fort's rally button in the super kingdom, the rally checks' first toast with the capacity notice,
// and the fort expiry line.
#include "map/popups/ui_modal_monster.hpp"
#include "model/state/texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bluegray {
namespace {

namespace mp = monster_popup;

class MonsterPopupRulesTest : public ::testing::Test {
  protected:
    MonsterPopupRulesTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    ~MonsterPopupRulesTest() override { texts::SetTermLookup({}); }
};

TEST_F(MonsterPopupRulesTest, MonsterLevelAndKingdom) {
    struct Case {
        std::int32_t level;
        bool sameKingdom;
        bool actionShown;
        bool actionEnabled;
        std::string info;
    };
    const std::vector<Case> cases{
        {6, true, true, true, ""},
        {7, true, false, true, "MonsterLevelNotReachedDynamic"},
        // Another kingdom: a disabled attack and no level text.
        {7, false, true, false, ""},
    };
    for (const Case& c : cases) {
        mp::Target target;
        target.level = c.level;
        target.lastKilledLevel = 5;
        target.sameKingdom = c.sameKingdom;
        target.name = "Ogre";
        const mp::View view = mp::Describe(target);
        EXPECT_EQ(view.actionTerm, "Attack");
        EXPECT_EQ(view.actionShown, c.actionShown) << c.level;
        EXPECT_EQ(view.actionEnabled, c.actionEnabled) << c.level;
        EXPECT_EQ(view.info, c.info) << c.level;
        EXPECT_FALSE(view.helpShown);
    }
}

TEST_F(MonsterPopupRulesTest, FortRallyButtonAndTexts) {
    mp::Target fort;
    fort.isFort = true;
    fort.fortType = 1;
    fort.level = 3;
    fort.name = "Keep";
    fort.superKingdom = true;
    EXPECT_FALSE(mp::Describe(fort).actionEnabled);  // the super-wonder event has not started
    fort.superWonderActive = true;
    const mp::View view = mp::Describe(fort);
    EXPECT_TRUE(view.actionEnabled);
    EXPECT_EQ(view.actionTerm, "Rally");
    EXPECT_EQ(view.description, "MonsterFortPopupDescriptionDynamic");
    EXPECT_EQ(view.info, "MonsterFortPopupRecommendedTroops");
    fort.fortType = 4;
    EXPECT_EQ(mp::Describe(fort).title, "Keep");
    EXPECT_TRUE(mp::Describe(fort).helpShown);
    fort.fortType = 20;
    EXPECT_EQ(mp::Describe(fort).description, "FortsAssaultGenericPopupDescription");
}

TEST_F(MonsterPopupRulesTest, RallyChecksFirstToastAndTheCapacityNotice) {
    struct Case {
        mp::RallyState state;
        bool ok;
        std::string toast;
        bool capacity;
    };
    const std::vector<Case> cases{
        {{true, 77, false, false, 1}, true, "", false},
        {{false, 0, true, true, 0}, false, "RallyPointNoBuildingTitle", true},
        {{true, 0, false, false, 2}, false, "RallyJoinAlliancePopUpTitle", false},
        {{true, 77, true, false, 2}, false, "OneRallyPerPlayerTitle", false},
        {{true, 77, false, true, 2}, false, "OneRallyPerPlayerPerAllianceTitle", false},
        // No slot left is fewer than one, a negative count included.
        {{true, 77, false, false, -1}, false, "", true},
    };
    for (const Case& c : cases) {
        const mp::RallyCheck check = mp::CanRally(c.state);
        EXPECT_EQ(check.ok, c.ok) << c.toast;
        EXPECT_EQ(check.toastTitle, c.toast);
        EXPECT_EQ(check.capacityNotice, c.capacity) << c.toast;
    }
}

TEST_F(MonsterPopupRulesTest, ExpiryLine) {
    EXPECT_EQ(mp::ExpiryText(0), "");
    EXPECT_EQ(mp::ExpiryText(-3), "");
    EXPECT_EQ(mp::ExpiryText(65), "ExpiresIn: 01:05");
}

}  // namespace
}  // namespace bluegray
