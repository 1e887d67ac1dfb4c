// The avatars and frames found among the atlas's pictures: the number of a sprite name, the
// listed ids per side and picker, and who may wear which avatar or frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "profile/vanity/avatar_catalogue.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using namespace profile::vanity;

// Sprite names are the data here: a number is read from the name, the names are filtered by prefix
// and sorted by that number, and the pickers' id lists come out of the sorted names. The
// availability checks work on ids instead and ask the item catalogue port what the player owns, so
// those tests install OwnedVanity behind the port and add items between checks. The last test goes
// the other way, from an id, side and picker back to a sprite name.
TEST(SpriteNumberTest, TheTextAfterTheLastUnderscoreCutAtABracket) {
    // Text that is not a number gives 0, and so does 99999999999, which does not fit a 32-bit int.
    // A caller therefore cannot tell a name without a number from a picture really numbered 0.
    const std::vector<std::pair<const char*, int>> cases = {
        {"1_avatar_5", 5},           {"1_avatar_5(Clone)", 5}, {"vanity_frame_12.png", 12},
        {"3_avatar_18.png_", 18},    {"1_avatar_icon", 0},     {"vanity_frame_", 0},
        {"noUnderscore7", 0},        {"2_avatar_x3", 0},       {"2_avatar_3 (1)", 3},
        {"2_avatar_99999999999", 0},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(SpriteNumber(name), number) << name;
}

TEST(AvatarCatalogueTest, EachSidesAvatarsByNumberWithoutTheFirst) {
    // Shuffled on purpose, with names that belong to no list. Numeric order matters: sorted as
    // text, 1_avatar_10 would come before 1_avatar_2.
    const std::vector<std::string> atlas = {
        "1_avatar_10", "1_avatar_icon",  "2_avatar_3",     "1_avatar_2", "3_avatar_18", "1_avatar_1(Clone)",
        "3_avatar_15", "vanity_frame_2", "vanity_frame_0", "button",     "1_avatar_16"};
    struct Case {
        PlayerSide side;
        Picker picker;
        std::vector<std::int32_t> ids;
    };
    // The first picture is dropped by its place and not by its number: South has just 2_avatar_3,
    // which sorts first, so its list is empty. A player without a side has no pictures of their
    // own.
    const std::vector<Case> cases = {
        // The adviser portrait (0) sorts first and is dropped.
        {PlayerSide::North, Picker::Classic, {1, 2, 10, 16}},
        // The side's and the shared pictures in one order: 15 before the side's 16.
        {PlayerSide::North, Picker::AvatarsAndFrames, {1, 2, 10, 15, 16, 18}},
        {PlayerSide::South, Picker::Classic, {}},
        {PlayerSide::None, Picker::Classic, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AvatarIds(atlas, c.side, c.picker), c.ids) << static_cast<int>(c.side);
    }
    // Frames keep their first entry, so 0 stays in the list, unlike the avatars.
    EXPECT_EQ(FrameIds(atlas), (std::vector<std::int32_t>{0, 2}));
}

TEST(AvatarCatalogueTest, TheKeptListIsTheSortedOneUntilForgotten) {
    std::vector<std::string> atlas = {"1_avatar_9", "1_avatar_2", "vanity_frame_1"};
    SortedSpriteCache cache;
    EXPECT_EQ(cache.Sorted(atlas, "1_avatar_"), SortedByNumber(atlas, "1_avatar_"));
    // The cache is not told of this change. Its next answer still has two names, so whoever
    // changes the atlas must call Forget or the pickers go on showing the old list.
    atlas.push_back("1_avatar_1");
    EXPECT_EQ(cache.Sorted(atlas, "1_avatar_").size(), 2u) << "kept until the atlas is handed over again";
    cache.Forget();
    EXPECT_EQ(cache.Sorted(atlas, "1_avatar_"),
              (std::vector<std::string>{"1_avatar_1", "1_avatar_2", "1_avatar_9"}));
}

// The vanity items the player owns.
struct OwnedVanity final : ItemCataloguePort {
    ItemList avatars, frames;
    // Any category other than the two vanity ones gives an empty list, and the flag is ignored.
    // Lists are returned by value, so items added later show up at the next call.
    ItemList GetMyItems(std::string_view category, bool) const override {
        return category == "vanityAvatar" ? avatars : category == "vanityFrame" ? frames : ItemList{};
    }
    void AddAvatar(std::int32_t id, std::int32_t side, bool doubleSided) {
        auto data = std::make_shared<BaseItemVanityAvatar>();
        data->AvatarId = id;
        data->Side = side;
        data->DoubleSided = doubleSided;
        avatars.push_back(std::make_shared<ItemVanityAvatar>(data));
    }
    void AddFrame(std::int32_t id) {
        auto data = std::make_shared<BaseItemVanityFrame>();
        data->FrameId = id;
        frames.push_back(std::make_shared<ItemVanityFrame>(data));
    }
};

TEST(VanityAvailabilityTest, GatedAvatarsNeedTheirItemForThePlayersSide) {
    // The catalogue must outlive the port that refers to it, hence this order of declaration.
    OwnedVanity owned;
    testing::ScopedPort<ItemCataloguePort> port{owned};
    struct Case {
        std::int32_t avatar;
        PlayerSide side;
        Picker picker;
        bool available;
    };
    // Nothing owned: 8, 9 and (in the avatars-and-frames picker) the double-sided ids are locked.
    for (const Case& c : std::vector<Case>{{3, PlayerSide::North, Picker::Classic, true},
                                           {8, PlayerSide::North, Picker::Classic, false},
                                           {9, PlayerSide::South, Picker::AvatarsAndFrames, false},
                                           {15, PlayerSide::North, Picker::Classic, true},
                                           {15, PlayerSide::North, Picker::AvatarsAndFrames, false}}) {
        // Avatar 15 is open in the classic picker and locked in the other one, so the picker has
        // to be passed along with the id.
        EXPECT_EQ(IsAvatarAvailable(c.avatar, c.side, c.picker), c.available) << c.avatar;
    }
    // The port is still installed, so the checks below see these items at once. The first belongs
    // to side 1, which opens avatar 8 for North and not for South.
    owned.AddAvatar(8, 1, false);
    // A double-sided item opens its avatar for both sides. Avatar 18 stays locked because the
    // match is by id: owning 16 does nothing for it.
    owned.AddAvatar(16, 3, true);
    for (const Case& c : std::vector<Case>{{8, PlayerSide::North, Picker::Classic, true},
                                           // An item of the other side unlocks nothing in the classic picker.
                                           {8, PlayerSide::South, Picker::Classic, false},
                                           {16, PlayerSide::North, Picker::AvatarsAndFrames, true},
                                           {16, PlayerSide::South, Picker::AvatarsAndFrames, true},
                                           {18, PlayerSide::South, Picker::AvatarsAndFrames, false}}) {
        EXPECT_EQ(IsAvatarAvailable(c.avatar, c.side, c.picker), c.available)
            << c.avatar << " side " << static_cast<int>(c.side);
    }
}

TEST(VanityAvailabilityTest, FrameZeroIsEveryonesAndTheOthersNeedTheirItem) {
    OwnedVanity owned;
    testing::ScopedPort<ItemCataloguePort> port{owned};
    EXPECT_TRUE(IsFrameAvailable(0));
    EXPECT_FALSE(IsFrameAvailable(2));
    owned.AddFrame(2);
    EXPECT_TRUE(IsFrameAvailable(2));
    // Owning frame 2 opens that id alone.
    EXPECT_FALSE(IsFrameAvailable(3));
}

TEST(VanityAvailabilityTest, APlayerWithoutASideAppliesOnlyAvatarsBelowTwo) {
    // This rule looks at side and number, not at ownership: South may apply 9 here with no
    // catalogue installed, although IsAvatarAvailable refuses 9 without its item. Passing one
    // check does not imply passing the other.
    const std::vector<std::tuple<PlayerSide, std::int32_t, bool>> cases = {
        {PlayerSide::None, 0, true},   {PlayerSide::None, 1, true},  {PlayerSide::None, 2, false},
        {PlayerSide::None, 18, false}, {PlayerSide::North, 2, true}, {PlayerSide::South, 9, true},
    };
    for (const auto& [side, avatar, allowed] : cases)
        EXPECT_EQ(SideAllowsAvatar(side, avatar), allowed) << avatar;
}

TEST(VanityAvailabilityTest, AGatedDoubleSidedAvatarIsDrawnWithItsSharedPicture) {
    // The prefix is 1 for North, 2 for South and 3 for the shared pictures. Avatar 18 takes the
    // shared prefix in the avatars-and-frames picker alone; avatar 4 is not gated and keeps its
    // side's prefix there.
    EXPECT_EQ(PickerAvatarSprite(18, PlayerSide::South, Picker::AvatarsAndFrames), "3_avatar_18");
    EXPECT_EQ(PickerAvatarSprite(18, PlayerSide::South, Picker::Classic), "2_avatar_18");
    EXPECT_EQ(PickerAvatarSprite(4, PlayerSide::North, Picker::AvatarsAndFrames), "1_avatar_4");
    EXPECT_EQ(FrameSprite(3), "vanity_frame_3");
}

}  // namespace
}  // namespace bluegray
