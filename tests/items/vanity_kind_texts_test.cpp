// The texts and icons of the castle skin, chat bubble, avatar, frame, name change and side change
// kinds: a table of names per kind, the whole days of a timed skin, and which looks are the same.
#include "model/items/vanity_item_kinds.hpp"

#include <gtest/gtest.h>

#include "items/item_windows_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// Malformed text makes the parser throw, so a typo in a table shows up as an exception and not as
// a null item.
JsonNode VanityJson(const std::string& text) {
    return boost::json::parse(text);
}

class VanityKindTextsTest : public testing::ItemWindowsTest {
  protected:
    // The term lookup and the active chat bubble are global. Restoring the lookup that returns
    // each key unchanged matters most: the tests here compare against keys, and one of them
    // installs its own lookup.
    ~VanityKindTextsTest() override {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game::Instance().ActiveChatBubbleId = 0;
    }
    // Builds the item through the catalogue, so the category in the JSON picks the concrete class.
    // The result is a base pointer; tests that need a kind's own methods cast it down.
    std::shared_ptr<Item> Make(const std::string& json) { return items.GetInitItem(VanityJson(json)); }
};

TEST_F(VanityKindTextsTest, TheNamesOfEachKind) {
    // Titles and descriptions are expected as bare keys, because the lookup echoes them. A skin
    // with seconds uses the "ItemTitle" key, one without uses "Name". Bubble 624 has the default
    // icon and title but keeps the StPatrick description. Avatar 2176 asks for side 1 and still
    // gets side3, as its picture serves both sides; the unlisted 999 falls back to the default
    // avatar0 of the side asked.
    const struct {
        const char* json;
        const char* icon;
        const char* title;
        const char* description;
        bool multiple;
    } cases[] = {
        {R"({"category":"castleSkin","type":"Winter","seconds":172800})", "castleSkin_Winter",
         "CastleSkinWinterItemTitle", "CastleSkinItemDescription", false},
        {R"({"category":"castleSkin","type":"Gold"})", "castleSkin_Gold", "CastleSkinGoldName",
         "CastleSkinItemDescription", false},
        {R"({"category":"vanityChat","id":"623"})", "chat-bubble-stpatrick", "StPatrickChatBubbleTitle",
         "StPatrickChatBubbleDescription", true},
        {R"({"category":"vanityChat","id":"624"})", "chat-bubble-default", "DefaultChatBubbleTitle",
         "StPatrickChatBubbleDescription", true},
        {R"({"category":"vanityAvatar","id":"624","side":2})", "chat-avatar-stpatrick-side2-avatar1",
         "StPatrickSide2Avatar1Title", "SeasonalAvatarDescription", true},
        {R"({"category":"vanityAvatar","id":"627","side":1})", "chat-avatar-stpatrick-side1-avatar2",
         "StPatrickSide1Avatar2Title", "SeasonalAvatarDescription", true},
        {R"({"category":"vanityAvatar","id":"2176","side":1})", "chat-avatar-wof-side3-avatar15",
         "WofSide3Avatar15Title", "WofSide3Avatar15Description", true},
        {R"({"category":"vanityAvatar","id":"2200"})", "chat-avatar-fathersday-side3-avatar18",
         "FathersDaySide3Avatar18Title", "FathersDaySide3Avatar18Description", true},
        {R"({"category":"vanityAvatar","id":"2202","side":2})", "chat-avatar-default-side3-avatar19",
         "DefaultSide3Avatar19Title", "DefaultSide3Avatar19Description", true},
        {R"({"category":"vanityAvatar","id":"999","side":1})", "chat-avatar-default-side1-avatar0",
         "DefaultSide1Avatar0Title", "SeasonalAvatarDescription", true},
        {R"({"category":"vanityFrame","id":"700","side":1,"frameId":4})", "vanity_frame_4",
         "VanityFrame4Title", "VanityFrame4Description", true},
        {R"({"category":"changeName"})", "playerRenameItem", "playerRenameItemName",
         "playerRenameItemDescription", false},
        {R"({"category":"changeSide"})", "change_player_side", "ChangePlayerSideItemName",
         "ChangePlayerSideItemDescription", false},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Item> item = Make(c.json);
        // A null item stops the test here, before the checks below would dereference it; the JSON
        // in each message tells which row failed.
        ASSERT_NE(item, nullptr) << c.json;
        EXPECT_EQ(item->GetIconSpriteName(), c.icon) << c.json;
        EXPECT_EQ(item->GetTitle(), c.title) << c.json;
        EXPECT_EQ(item->GetDescription(), c.description) << c.json;
        EXPECT_FALSE(item->CanUseGeneric()) << c.json;
        EXPECT_EQ(item->CanUseMultiple(), c.multiple) << c.json;
    }
    const auto bubble =
        std::dynamic_pointer_cast<ItemChatBubble>(Make(R"({"category":"vanityChat","id":"623"})"));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetBubbleFrame(), "chat-frame-stpatrick");
    // The default bubble comes from a factory and not from JSON, so its frame is checked apart
    // from the table.
    EXPECT_EQ(ItemChatBubble::DefaultBubble()->GetBubbleFrame(), "chat-frame-default");
}

TEST_F(VanityKindTextsTest, ATimedSkinsTitleCountsWholeDaysAndAMissingTranslationStaysEmpty) {
    // This lookup knows a single key and answers all others with an empty string, as a missing
    // translation would.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        return key == "CastleSkinWinterItemTitle" ? "Winter for {DAYS} days" : std::string();
    });
    EXPECT_EQ(Make(R"({"category":"castleSkin","type":"Winter","seconds":172800})")->GetTitle(),
              "Winter for 2 days");
    // Days are cut, not rounded: 100000 / 86400 is 1.16 and gives 1, and the 3600 seconds below
    // give 0. The seconds still make it a timed skin, so the title with the day count is used even
    // then.
    EXPECT_EQ(Make(R"({"category":"castleSkin","type":"Winter","seconds":100000})")->GetTitle(),
              "Winter for 1 days");
    EXPECT_EQ(Make(R"({"category":"castleSkin","type":"Winter","seconds":3600})")->GetTitle(),
              "Winter for 0 days");
    // The key for Autumn is unknown to the lookup, and the title stays empty instead of showing
    // the raw key.
    EXPECT_EQ(Make(R"({"category":"castleSkin","type":"Autumn","seconds":172800})")->GetTitle(), "");
}

// The comparison is checked from both sides, default against catalogue skin and back, since either
// object may be the one asked.
TEST_F(VanityKindTextsTest, TwoDefaultLooksAreOneSkinAndADefaultIsNoCatalogueSkin) {
    const auto a = ItemCastleSkin::DefaultSkin();
    const auto b = ItemCastleSkin::DefaultSkin();
    const auto winter = std::dynamic_pointer_cast<ItemCastleSkin>(
        Make(R"({"category":"castleSkin","type":"Winter","seconds":60})"));
    const auto gold =
        std::dynamic_pointer_cast<ItemCastleSkin>(Make(R"({"category":"castleSkin","type":"Gold"})"));
    ASSERT_TRUE(winter && gold);
    // The JSON carries no id, so distinct ones are set by hand; the Ash skin further down is left
    // without one on purpose for the empty-id case.
    winter->SetId("300");
    gold->SetId("301");
    EXPECT_TRUE(a->IsAsItem(*b));
    EXPECT_FALSE(a->IsAsItem(*winter));
    EXPECT_FALSE(winter->IsAsItem(*a));
    // CopyKind returns a base pointer, hence the cast. A copy has to count as the same skin as its
    // source, while another catalogue skin does not.
    const auto copy = std::dynamic_pointer_cast<ItemCastleSkin>(winter->CopyKind());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(winter->IsAsItem(*copy));
    EXPECT_FALSE(winter->IsAsItem(*gold));
    // A catalogue skin whose id is empty is still not the default look.
    const auto unnamed =
        std::dynamic_pointer_cast<ItemCastleSkin>(Make(R"({"category":"castleSkin","type":"Ash"})"));
    EXPECT_FALSE(a->IsAsItem(*unnamed));
}

// These are avatar numbers, not the item ids of the JSON above: item 2176 shows avatar 15, item
// 2202 avatar 19. Theme and double-sidedness are independent, as 17 and 19 are both Default but
// only 19 serves both sides. Number 3 checks that an avatar without a theme of its own is Default
// and single-sided.
TEST_F(VanityKindTextsTest, AvatarIdsTellTheirThemeAndWhetherOnePictureServesBothSides) {
    const struct {
        std::int32_t avatarId;
        ItemVanityAvatar::Vanity vanity;
        bool doubleSided;
    } cases[] = {
        {8, ItemVanityAvatar::Vanity::StPatrick, false}, {9, ItemVanityAvatar::Vanity::StPatrick, false},
        {15, ItemVanityAvatar::Vanity::Wof, true},       {16, ItemVanityAvatar::Vanity::Easter, true},
        {17, ItemVanityAvatar::Vanity::Default, false},  {18, ItemVanityAvatar::Vanity::FathersDay, true},
        {19, ItemVanityAvatar::Vanity::Default, true},   {3, ItemVanityAvatar::Vanity::Default, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemVanityAvatar::GetVanityFromAvatarId(c.avatarId), c.vanity) << c.avatarId;
        EXPECT_EQ(ItemVanityAvatar::IsDoubleSided(c.avatarId), c.doubleSided) << c.avatarId;
    }
}

}  // namespace
}  // namespace bluegray
