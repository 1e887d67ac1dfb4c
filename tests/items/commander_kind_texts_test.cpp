// The texts, icons and effects of the material, preset, reset, lord experience and equipment part
// kinds: a table of names per kind, one item's points in the experience toast, the skill reset's
// success, the equipment's bonuses, and the experience row's icon label.
#include "items/kinds/commander_item_kinds.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/net/response.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ports/item_commanders_port.hpp"
#include "items/ui/use_items_helper.hpp"
#include "model/config/config_tables.hpp"
#include "model/items/bonus_types.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// Throws on malformed text, which ends the test at the faulty JSON. Takes a string because some
// tests put theirs together from pieces.
JsonNode Json(const std::string& text) {
    return boost::json::parse(text);
}

// Answers for the commanders with fixed data: one equipment id and one talent part id are known,
// and any other gives empty text. Resets are counted, so a test can tell one call from none or
// two.
struct FakeCommanders : ItemCommandersPort {
    int skillTreeResets = 0;
    std::string EquipmentName(std::int32_t equipmentId) const override {
        return equipmentId == 12 ? "Cavalry Sabre" : "";
    }
    void ResetHeroSkillTree() override { ++skillTreeResets; }
    // Gives different names per side, which lets a test see which side a title was asked for.
    // Every side but South gets the second name.
    std::string TalentPartCommanderNameForSide(std::uint32_t itemId, PlayerSide side) const override {
        if (itemId != 2071) return {};
        return side == PlayerSide::South ? "Gen. Marsh" : "Col. Hartwell";
    }
};

// Provides the fake port before any item is made and takes back all shared state afterwards: the
// port, the equipment definitions and the term lookup.
class CommanderKindTextsTest : public testing::ItemWindowsTest {
  protected:
    CommanderKindTextsTest() { Ports::Provide<ItemCommandersPort>(commanders); }
    // The body of a destructor runs before the members go, so the port is withdrawn while the fake
    // still exists.
    ~CommanderKindTextsTest() override {
        Ports::Withdraw<ItemCommandersPort>(commanders);
        Game::Instance().EquipmentItemsDefinitions.reset();
        // Tests put their own lookup in place; this one returns the key itself, so that texts in
        // later tests are again plain term names.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // Goes through the same factory as the catalogue, so the JSON must name a category. The result
    // is null when no kind matches.
    std::shared_ptr<Item> Make(const std::string& json) { return items.GetInitItem(Json(json)); }
    std::vector<std::string> Toasts() const { return bluegray::testing::QueuedToastTexts(); }
    // Kept as a member so that tests can read its counter after the item has called the port.
    FakeCommanders commanders;
};

TEST_F(CommanderKindTextsTest, TheNamesOfEachKind) {
    // With a lookup that echoes its key, the expected texts are the term names. The rows also fix
    // the number formats: 2500 in a title is "2,500", while the store type shows 5000 as "5,000"
    // but shortens 25000 to "25k".
    const struct {
        const char* json;
        const char* icon;
        const char* title;
        const char* description;
        const char* storeType;
        bool generic;
        bool multiple;
    } cases[] = {
        {R"({"category":"bookOfWar","amount":1})", "war_scrolls", "BookOfWar", "WarScrollsToolTip", "", false,
         true},
        {R"({"category":"bookOfWarPack","amount":50})", "war_scrolls", "50 BookOfWar", "WarScrollsToolTip",
         "", false, true},
        {R"({"category":"bookOfWarPack","amount":2500})", "war_scrolls", "2,500 BookOfWar",
         "WarScrollsToolTip", "", false, true},
        {R"({"category":"goldenScroll","amount":3})", "golden_scrolls", "GoldenScroll", "GoldenScrollToolTip",
         "", false, true},
        {R"({"category":"equipHeroPreset","weight":1})", "useHeroPreset", "EquipHeroPresetItem",
         "EquipHeroPresetItemDescription", "", false, false},
        {R"({"category":"resetHeroPreset"})", "resetHeroPreset", "ResetHeroPresetItem",
         "ResetHeroPresetItemDescription", "", false, false},
        {R"({"category":"resetHeroSkills"})", "resetHeroSkillTree", "ResetHeroSkillTreeItem",
         "ResetHeroSkillTreeItemDescription", "", false, false},
        {R"({"category":"resetMarchPreset"})", "resetMarchPreset", "ResetMarchPresetItem",
         "ResetMarchPresetItemDescription", "", false, false},
        {R"({"category":"lordXp","amount":5000})", "lordXpItem", "lordXpItemTitle", "lordXpItemDescription",
         "5,000", false, true},
        {R"({"category":"lordXp","amount":25000})", "lordXpItem", "lordXpItemTitle", "lordXpItemDescription",
         "25k", false, true},
        {R"({"category":"equipmentPart","equipmentId":12})", "commander_equipment_12", "Cavalry Sabre", "",
         "", true, true},
        {R"({"category":"equipmentPart"})", "commander_equipment_0", "", "", "", true, true},
        {R"({"category":"commanderTalentParts","icon":7,"amount":1})", "commanderTalent7",
         "CommanderTalent7_Title", "CommanderTalent_Description", "", false, false},
        {R"({"category":"commanderUniversalTalentParts","rarity":4,"amount":1})",
         "commander_universal_talent_legendary", "CommanderUniversalTalentLegendary_Title",
         "CommanderUniversalTalentItemGenericDescription", "", false, false},
        {R"({"category":"rankPoints","rarity":3,"amount":10})", "commander_rank_point_Epic",
         "CommanderRankPointEpicTitle", "CommanderRankPointEpicDescription", "", false, false},
        {R"({"category":"resetCommanderSkills"})", "resetHeroSkillTree", "ResetHeroSkillTreeItem",
         "ResetHeroSkillTreeItemDescription", "", false, false},
    };
    // The JSON is printed with each check, as it is the one thing that tells the rows apart when
    // several fail.
    for (const auto& c : cases) {
        const std::shared_ptr<Item> item = Make(c.json);
        ASSERT_NE(item, nullptr) << c.json;
        EXPECT_EQ(item->GetIconSpriteName(), c.icon) << c.json;
        EXPECT_EQ(item->GetTitle(), c.title) << c.json;
        EXPECT_EQ(item->GetDescription(), c.description) << c.json;
        EXPECT_EQ(item->GetStoreTypeDisplay(), c.storeType) << c.json;
        EXPECT_EQ(item->CanUseGeneric(), c.generic) << c.json;
        EXPECT_EQ(item->CanUseMultiple(), c.multiple) << c.json;
    }
}

TEST_F(CommanderKindTextsTest, ExperienceShowsOneItemsPoints) {
    // Gives just the two terms with placeholders; the other keys still come back as they are,
    // which is why the toast's heading below is a term name.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        if (key == "lordXpItemTitle") return "{POINTS} XP";
        if (key == "XpPointsAddedNotification") return "+{AMOUNT_XP_POINTS} XP";
        return std::string(key);
    });
    const std::shared_ptr<Item> xp = Make(R"({"category":"lordXp","amount":5000})");
    EXPECT_EQ(xp->GetTitle(), "5,000 XP");
    // Called directly with a use of 3 and an empty response, so the toast depends on the item
    // alone and not on anything a server sent.
    xp->AfterUseItem(xp, 3, Response{});
    Steps(1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ConfirmationGetItemTitle | +5,000 XP"})
        << "one item's points, not 15,000";
}

TEST_F(CommanderKindTextsTest, ASkillResetClearsTheTreeAndSaysSo) {
    const std::shared_ptr<Item> reset = Make(R"({"category":"resetHeroSkills"})");
    // The effect is tested from the point after a use, without the use itself.
    reset->AfterUseItem(reset, 1, Response{});
    Steps(3);
    // The item resets the tree through the port; a second call would show as 2.
    EXPECT_EQ(commanders.skillTreeResets, 1);
    const auto popups = ui->Object().GetComponentsInChildren<UIWindowGeneralPopup>(false);
    // Exactly one popup: the size is asserted before front is read, which needs at least one
    // element.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front()->header->text, "ResetHeroSkillTreeModalTitle");
    EXPECT_EQ(popups.front()->content->text, "ResetHeroSkillTreeModalDescriptionSuccesful");
}

TEST_F(CommanderKindTextsTest, AnEquipmentPartsTooltipListsItsFirstLevelsBonusesWithTheirUnits) {
    // Gives the unit its own short text, so that a bonus measured in seconds can be told from a
    // percentage.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        return key == "Seconds" ? "sec" : std::string(key);
    });
    // Levels come in two shapes, a list for 12 and an object keyed by level for 13, and both must
    // be read. The second level of 12 gives bonus 12 the value 9, which must not reach the
    // tooltip.
    const JsonNode definitions =
        Json(R"([{"id": 12, "levels": [{"bonuses": {"60": 30, "12": 2.5}}, {"bonuses": {"12": 9}}]},
                                          {"id": 13, "levels": {"1": {"bonuses": {"7": 4}}}}])");
    Game::List<EquipmentItem> list;
    // The game holds parsed definitions and not JSON, so each one is converted before the list is
    // handed over.
    for (const JsonNode& definition : definitions.get_array())
        list.push_back(std::make_shared<EquipmentItem>(JsonRef(definition)));
    Game::Instance().EquipmentItemsDefinitions = std::move(list);
    // Bonus 60 is in seconds and reads "30 sec", bonus 12 is a percentage and reads "2.5%". The
    // lines keep the order of the document, 60 before 12, and each one ends with a line break, the
    // last included.
    EXPECT_EQ(Make(R"({"category":"equipmentPart","equipmentId":12})")->GetTooltipDescription(),
              "30 sec " + BonusTypes::GetBonusLocalizedName(60) + "\n2.5% " +
                  BonusTypes::GetBonusLocalizedName(12) + "\n");
    // The object shape gives the same result: level "1" is taken as the first.
    EXPECT_EQ(Make(R"({"category":"equipmentPart","equipmentId":13})")->GetTooltipDescription(),
              "4% " + BonusTypes::GetBonusLocalizedName(7) + "\n");
    EXPECT_EQ(Make(R"({"category":"equipmentPart","equipmentId":14})")->GetTooltipDescription(), "")
        << "no definition";
}

TEST_F(CommanderKindTextsTest, AnExperienceRowNamesItsPointsOnTheIcon) {
    // The row is built under the canvas, with a stretched rectangle as its parent, so that it has
    // a laid-out place to fill.
    SceneObject* holder = SceneObject::Create("Holder", ui->Object().Find("Canvas/Safe Area"));
    holder->AddComponent<RectTransform>()->Stretch();
    UIItemForUse* row = UIItemForUse::Build(*holder);
    // The same row is set up three times on purpose: rows can be reused, so Setup has to hide the
    // label as well as show it.
    row->Setup(items.GetItem(114));
    ASSERT_TRUE(row->itemIconLabel.Get());
    EXPECT_TRUE(row->itemIconLabel->Object().ActiveSelf());
    EXPECT_EQ(row->itemIconLabel->text, "5,000");
    row->Setup(items.GetItem(104));
    EXPECT_FALSE(row->itemIconLabel->Object().ActiveSelf()) << "other rows keep the label hidden";
    // Made directly and not through the factory, so this JSON needs no category. The label has to
    // come back after the row before it was hidden.
    row->Setup(std::make_shared<ItemCommanderXp>(Json(R"({"id": 900, "amount": 2500})")));
    EXPECT_TRUE(row->itemIconLabel->Object().ActiveSelf()) << "a commander's experience too";
    EXPECT_EQ(row->itemIconLabel->text, "2,500");
}

// A talent part is titled by its icon's term, with its owning commander's name put in; a part no
// commander owns keeps the placeholder.
TEST_F(CommanderKindTextsTest, ATalentPartIsTitledByItsIconWithItsCommandersName) {
    // Just icon 71 has a term with a placeholder. Any other icon's title is its key, with nothing
    // to replace.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "CommanderTalent71_Title" ? std::string("{COMMANDER_NAME}'s drill") : std::string(key);
    });
    // The icon is spliced in as a bare number, and the text id is set afterwards because the JSON
    // carries none. The title is read last, since it depends on both: the icon picks the term, the
    // id picks the commander.
    const auto part = [&](const char* id, const char* icon) {
        auto item = Make(std::string(R"({"category":"commanderTalentParts","icon":)") + icon + "}");
        item->SetId(id);
        return item->GetTitle();
    };
    // Id 2071 has an owner, and the player's side here is not South, so the other name is used.
    EXPECT_EQ(part("2071", "71"), "Col. Hartwell's drill");
    // Same icon and same term, but the port knows no owner for 2099. The empty name must not be
    // put in, or the title would start with a bare "'s".
    EXPECT_EQ(part("2099", "71"), "{COMMANDER_NAME}'s drill");
    EXPECT_EQ(part("2072", "72"), "CommanderTalent72_Title");

    auto south = Make(R"({"category":"commanderTalentParts","icon":71})");
    south->SetId("2071");
    // The title for a given side is offered by this kind and not by the base item, hence the cast.
    auto* talentPart = dynamic_cast<ItemCommanderTalentPart*>(south.get());
    ASSERT_NE(talentPart, nullptr);
    // The side passed in decides, not the player's own, so the same item now gives the South name.
    EXPECT_EQ(talentPart->GetTitleForSpecificSide(PlayerSide::South), "Gen. Marsh's drill");
    // The black market sells every talent part, whatever its sources say.
    ASSERT_FALSE(south->HowToObtain().empty());
    // Asked of the last entry, so the market comes after any sources read from the definition.
    EXPECT_EQ(south->HowToObtain().back(), ItemOrigin::BlackMarket);
}

// The description's first rarity tag takes the rarity's gendered term, then the owner's name.
TEST_F(CommanderKindTextsTest, ATalentPartsDescriptionNamesItsRarityOnceAndItsOwner) {
    // Sets the description's term, then makes a part of rarity 3 with the given id and returns its
    // text.
    const auto described = [&](const char* text, const char* id) {
        // The text pointer is captured by value because the lookup stays in use after this helper
        // returns; a reference to the parameter would then dangle.
        texts::SetTermLookup([text](std::string_view key, bool) -> std::string {
            if (key == "CommanderTalent_Description") return text;
            // The brackets mark every text that came through the lookup, so the expected strings
            // show which parts were translated and which were left alone.
            return "<" + std::string(key) + ">";
        });
        auto item = Make(R"({"category":"commanderTalentParts","icon":71,"rarity":3})");
        item->SetId(id);
        return item->GetDescription();
    };
    // The feminine tag comes first and becomes the term "Epic_F". The masculine one after it stays
    // as written, since just one tag is replaced.
    EXPECT_EQ(described("{RARITYF} {RARITYM} of {COMMANDER_NAME}", "2071"),
              "<Epic_F> {RARITYM} of Col. Hartwell");
    EXPECT_EQ(described("{RARITYN} part", "2071"), "<Epic_N> part");
    // The rarity and the owner are filled in independently: with no owner for 2099 the rarity is
    // still replaced and the name's placeholder stays.
    EXPECT_EQ(described("{RARITYM} of {COMMANDER_NAME}", "2099"), "<Epic_M> of {COMMANDER_NAME}");

    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        return key == "CommanderRankPointEpicDescription" ? "+{AMOUNT} points" : std::string(key);
    });
    // The amount of 10 from the JSON goes into the term's placeholder.
    EXPECT_EQ(Make(R"({"category":"rankPoints","rarity":3,"amount":10})")->GetDescription(), "+10 points");
    // The tooltip has a term of its own, picked by the rarity's name: 4 is Legendary. No amount is
    // needed for it.
    EXPECT_EQ(Make(R"({"category":"commanderUniversalTalentParts","rarity":4})")->GetTooltipDescription(),
              "CommanderUniversalTalentLegendary_TooltipDescription");
}

}  // namespace
}  // namespace bluegray
