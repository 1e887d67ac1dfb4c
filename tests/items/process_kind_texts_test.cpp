// The texts, icons and effects of the pass, instant research, march and mission refresh kinds: a
// table of names per kind, the research's names from the research subsystem, and what a use or a
// purchase does.
#include "items/kinds/process_item_kinds.hpp"

#include <gtest/gtest.h>

#include "core/net/response.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ports/item_research_port.hpp"
#include "items/use/item_use.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// Takes a std::string because Make passes one on. Malformed text throws and fails the test at
// once.
JsonNode ProcessKindJson(const std::string& text) {
    return boost::json::parse(text);
}

// Knows the single research type 7 and answers every other type with empty strings, which is how
// the tests reach the names used when a research has no string id.
struct FakeResearch : ItemResearchPort {
    std::string ResearchStringId(std::int32_t type) const override {
        return type == 7 ? "armoredSwordsmen" : "";
    }
    std::string ResearchIcon(std::int32_t type) const override {
        return type == 7 ? "research_swordsmen" : "";
    }
};

// The port refers to the fixture's own member. It is provided in the constructor body, once the
// member exists, and withdrawn in the destructor body, before the member is destroyed, so no item
// can reach a dead object through it.
class ProcessKindTextsTest : public testing::ItemWindowsTest {
  protected:
    ProcessKindTextsTest() { Ports::Provide<ItemResearchPort>(research); }
    ~ProcessKindTextsTest() override { Ports::Withdraw<ItemResearchPort>(research); }
    // Builds an item from its JSON alone, without a catalogue entry. The category picks the class
    // and the remaining members fill it.
    std::shared_ptr<Item> Make(const std::string& json) { return items.GetInitItem(ProcessKindJson(json)); }
    FakeResearch research;
};

TEST_F(ProcessKindTextsTest, TheNamesOfEachKind) {
    // Titles and descriptions are expected as bare term keys. Pack amounts are shortened for the
    // store, 25000 to "25k", while 10 stays as it is. Research type 60 has no string id, so
    // nothing stands between "instantResearch" and "Title". The unknown mission type "weekly"
    // falls back to None. 0.29 times 100 comes out just below 29 in binary floating point and is
    // cut, not rounded, hence "28%".
    const struct {
        const char* json;
        const char* icon;
        const char* title;
        const char* description;
        const char* storeType;
        bool generic;
        bool multiple;
    } cases[] = {
        {R"({"category":"liberationPass","amount":1})", "prison-camp-release",
         "PrisonCampLiberationPassItemTitle", "PrisonCampLiberationPassItemDescription", "", false, true},
        {R"({"category":"liberationPassPack","amount":10})", "prison-camp-release",
         "PrisonCampLiberationPassPackItemTitle", "PrisonCampLiberationPassPackItemDescription", "10", false,
         true},
        {R"({"category":"instantLiberationPass","amount":1})", "prison-camp-instant-release",
         "PrisonCampInstantLiberationPassItemTitle", "PrisonCampInstantLiberationPassItemDescription", "",
         false, true},
        {R"({"category":"instantLiberationPassPack","amount":25000})", "prison-camp-instant-release",
         "PrisonCampInstantLiberationPassPackItemTitle", "PrisonCampInstantLiberationPassPackItemDescription",
         "25k", false, true},
        {R"({"category":"instantResearch","type":7,"level":3})", "research_swordsmen",
         "instantResearcharmoredSwordsmenTitle", "instantResearcharmoredSwordsmenDescription", "", true,
         true},
        {R"({"category":"instantResearch","type":60,"level":1})", "", "instantResearchTitle",
         "instantResearchDescription", "", true, true},
        {R"({"category":"marchRecall","weight":2})", "marchRecall", "MarchRecall", "MarchRecallDescription",
         "", false, true},
        {R"({"category":"marchSpeedUp","multiplier":0.7})", "march_boots_special", "SpeedUpMarchTitleMin",
         "SpeedUpMarchDescriptionMin", "70%", false, false},
        {R"({"category":"marchSpeedUp","multiplier":0.29})", "march_boots", "SpeedUpMarchTitleMin",
         "SpeedUpMarchDescriptionMin", "28%", false, false},
        {R"({"category":"refreshMissions","type":"daily","amount":1})", "refresh_Daily",
         "RefreshDailyMissionsItemTitle", "RefreshDailyMissionsItemDescription", "", false, true},
        {R"({"category":"refreshMissions","type":"weekly"})", "refresh_None", "RefreshNoneMissionsItemTitle",
         "RefreshNoneMissionsItemDescription", "", false, true},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Item> item = Make(c.json);
        // Stops the test here, because the lines below dereference the item. The other checks let
        // the loop continue, and the JSON in each message tells which row failed.
        ASSERT_NE(item, nullptr) << c.json;
        EXPECT_EQ(item->GetIconSpriteName(), c.icon) << c.json;
        EXPECT_EQ(item->GetTitle(), c.title) << c.json;
        EXPECT_EQ(item->GetDescription(), c.description) << c.json;
        EXPECT_EQ(item->GetStoreTypeDisplay(), c.storeType) << c.json;
        EXPECT_EQ(item->CanUseGeneric(), c.generic) << c.json;
        EXPECT_EQ(item->CanUseMultiple(), c.multiple) << c.json;
    }
}

TEST_F(ProcessKindTextsTest, AmountsAndPercentsFillTheirPlaceholders) {
    // Each replaced term carries a placeholder, and other keys still come back unchanged. The
    // percent sign belongs to the term, so the item fills in only the number.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        if (key == "PrisonCampLiberationPassPackItemTitle") return "{AMOUNT} passes";
        if (key == "SpeedUpMarchTitleMin") return "March {PERCENT}% faster";
        return std::string(key);
    });
    // In a title the amount is written out with a thousands separator, unlike the shortened form
    // of the store display.
    EXPECT_EQ(Make(R"({"category":"liberationPassPack","amount":1500})")->GetTitle(), "1,500 passes");
    EXPECT_EQ(Make(R"({"category":"marchSpeedUp","multiplier":0.5})")->GetTitle(), "March 50% faster");
    // The lookup is global and would outlive this test. The key-returning one goes back in because
    // the other tests compare keys.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

TEST_F(ProcessKindTextsTest, ASuccessfulInstantResearchClearsItsFlag) {
    // The flag is static, so it is raised by hand here, as if a use were under way. An empty
    // response is enough for AfterUseItem to lower it again.
    Game::ItemInstantResearchInUse = true;
    const std::shared_ptr<Item> research = Make(R"({"category":"instantResearch","type":7,"level":3})");
    research->AfterUseItem(research, 1, Response{});
    EXPECT_FALSE(Game::ItemInstantResearchInUse);
}

TEST_F(ProcessKindTextsTest, BuyingARefreshWithoutEnoughGoldOffersTheStore) {
    // 10 gold against a cost of 50 forces the branch for too little gold.
    Game::Instance().m_GoldAmount = 10;
    const std::shared_ptr<Item> refresh = Make(R"({"category":"refreshMissions","type":"vip"})");
    // The JSON names no price, so the cost is set on the item directly.
    refresh->GoldCost = 50;
    ItemRefreshQuests::BuyAndUse(refresh);
    // The popup is looked for only after a few frames, which gives the interface time to build it.
    Steps(3);
    std::vector<std::string> shown;
    // Header and content are collected together, so a failing size check prints what was actually
    // shown. Popups without a header are passed over, and a missing content text becomes an empty
    // string.
    for (UIWindowGeneralPopup* popup : ui->Object().GetComponentsInChildren<UIWindowGeneralPopup>(false)) {
        if (popup->header)
            shown.push_back(popup->header->text + " | " + (popup->content ? popup->content->text : ""));
    }
    // The go-to-store question (its texts are the interface's own terms).
    EXPECT_EQ(shown.size(), 1u);
    // No request may have been started for this item. An id left in flight would mean that the
    // purchase went out despite the missing gold.
    EXPECT_FALSE(ItemUse::Instance().IsInFlight(refresh->IntegerId()));
    // The gold amount lives on the shared Game instance and would otherwise carry over into later
    // tests.
    Game::Instance().m_GoldAmount = 0;
}

}  // namespace
}  // namespace bluegray
