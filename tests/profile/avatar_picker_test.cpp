// The avatar and frame picker in the profile window: the term keys of an entry, the opening on the
// avatars tab with the worn avatar previewed and the tab metric, the frames tab's worn or first
// frame, a locked entry's preview, a player without a side, and an apply the server takes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/items/base_item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/ports/profile_modals.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/vanity/ui_modal_player_avatars_and_frames.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using profile::ProfileRequests;
using Type = UIModalPlayerAvatarsAndFrames::PlayerVanityType;

// North is side 1 and South side 2. The ids 16 and 18 are double-sided and get side 3 whichever
// side the player is on. The theme depends on the id, and frames have neither theme nor side.
TEST(AvatarPickerTermsTest, TheTermKeysFollowTheThemeTheSideAndTheId) {
    const std::vector<std::tuple<std::int32_t, PlayerSide, const char*>> cases = {
        {3, PlayerSide::North, "DefaultSide1Avatar3"},
        {8, PlayerSide::South, "StPatrickSide2Avatar8"},
        {16, PlayerSide::North, "EasterSide3Avatar16"},
        {18, PlayerSide::South, "FathersDaySide3Avatar18"},
    };
    for (const auto& [id, side, base] : cases)
        EXPECT_EQ(UIModalPlayerAvatarsAndFrames::AvatarTermBase(id, side), base);
    EXPECT_EQ(UIModalPlayerAvatarsAndFrames::FrameTermBase(4), "VanityFrame4");
}

// A catalogue that owns nothing but the given frames. Other categories come back empty, which is
// why an avatar that needs an item shows as locked in these tests.
struct OwnedFrames final : ItemCataloguePort {
    ItemList frames;
    ItemList GetMyItems(std::string_view category, bool) const override {
        return category == "vanityFrame" ? frames : ItemList{};
    }
};

// The player wears avatar 4 and frame 1 but owns frame 2 alone, so worn, owned and locked entries
// are all present. The catalogue is declared before the port that installs it, and so it outlives
// the installation.
class AvatarPickerTest : public testing::ProfileSceneTest {
  protected:
    AvatarPickerTest() {
        auto frame = std::make_shared<BaseItemVanityFrame>();
        frame->FrameId = 2;
        owned.frames.push_back(std::make_shared<ItemVanityFrame>(frame));
        Own().Avatar = User::AvatarType::Type4;
        Own().Frame = User::FrameType::Type1;
    }
    // Opens the profile window directly on the picker and gives it four frames to come up. The
    // result is null if no picker exists, so the tests assert it before use.
    UIModalPlayerAvatarsAndFrames* OpenPicker() {
        profile_windows::OpenWindowPlayerProfile(0, PlayerProfileModal::PlayerAvatarAndFrames);
        Steps(4);
        return FindObjectOfType<UIModalPlayerAvatarsAndFrames>();
    }
    // Shown means active together with its parents; an empty reference counts as not shown.
    static bool Shown(const Weak<SceneObject>& object) { return object && object->ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const Weak<T>& component) {
        return component && component->Object().ActiveInHierarchy();
    }
    OwnedFrames owned;
    testing::ScopedPort<ItemCataloguePort> ownedPort{owned};
};

TEST_F(AvatarPickerTest, TheOpeningPreviewsTheWornAvatarAndCountsTheTab) {
    UIModalPlayerAvatarsAndFrames* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->_type, Type::Avatars);
    // Opening the picker counts as one tap on the avatars tab, though no tab was touched.
    EXPECT_EQ(profileController.Count("tapOnPlayerAvatarAndFramesTabButton"), 1u);
    EXPECT_EQ(profileController.metrics.back().second, (MetricParameters{{"tab", "avatars"}}));
    // The North's 1 to 9 and the four double-sided ones; the adviser is not listed.
    EXPECT_EQ(picker->_entries.size(), 13u);
    EXPECT_EQ(picker->PreviewedId(), 4);
    EXPECT_EQ(picker->_previewTitle->text, "DefaultSide1Avatar4Title");
    EXPECT_EQ(picker->_info->text, "SelectUserAvatarInUse");
    // The previewed avatar is already worn, so there is nothing to apply.
    EXPECT_FALSE(Shown(picker->_applyButton));

    // 8 needs its item; 16 is double-sided and gated here.
    for (const std::int32_t locked : {8, 16}) {
        UIPlayerVanityItemListing* entry = picker->Entry(locked);
        ASSERT_NE(entry, nullptr) << locked;
        EXPECT_TRUE(Shown(entry->_lock)) << locked;
        // A locked entry can still be selected: its text explains the lock, and the apply button
        // stays hidden.
        picker->OnSelectEntry(*entry);
        EXPECT_EQ(picker->_info->text, "SelectUserAvatarApplyLocked") << locked;
        EXPECT_FALSE(Shown(picker->_applyButton));
    }
    EXPECT_EQ(picker->Entry(16)->AvatarSprite, "3_avatar_16");
}

TEST_F(AvatarPickerTest, TheFramesTabPreviewsTheWornFrameOrTheFirst) {
    UIModalPlayerAvatarsAndFrames* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    // Setting the toggle goes through its change event, the same way as a tap on the tab.
    picker->_framesToggle->SetIsOn(true);
    EXPECT_EQ(picker->_type, Type::Frames);
    EXPECT_EQ(profileController.metrics.back().second, (MetricParameters{{"tab", "frames"}}));
    EXPECT_EQ(picker->PreviewedId(), 1) << "the worn frame";
    EXPECT_TRUE(Shown(picker->Entry(1)->_glow));
    EXPECT_FALSE(Shown(picker->Entry(0)->_glow));
    // The worn frame 1 is not owned, and is shown locked in the list all the same.
    EXPECT_TRUE(Shown(picker->Entry(1)->_lock));
    EXPECT_FALSE(Shown(picker->Entry(2)->_lock));

    // No entry has the number 42. The grid is built when a tab opens, so the test goes to the
    // avatars and back; setting the toggle that is already on would change nothing.
    Own().Frame = static_cast<User::FrameType>(42);
    picker->_avatarsToggle->SetIsOn(true);
    picker->_framesToggle->SetIsOn(true);
    EXPECT_EQ(picker->PreviewedId(), 0) << "no entry worn: the first";
    EXPECT_EQ(picker->_previewTitle->text, "VanityFrame0Title");
}

// A tab switch rebuilds the grid: its entries punch in and settle at scale 1, and the scroll view
// rests for 0.3 s with its content at the top.
TEST_F(AvatarPickerTest, ARebuiltTabPunchesItsEntriesAndRestsTheScrollAtTheTop) {
    UIModalPlayerAvatarsAndFrames* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    ScrollRect* scroll = picker->_scroll.Get();
    ASSERT_NE(scroll, nullptr);
    // The opening built a grid as well and put the scroll view to rest, so that has to pass before
    // the switch is tested.
    Steps(5);
    ASSERT_TRUE(scroll->Enabled());
    // Scrolled away from the top first, so that the reset to 0 can be seen.
    picker->_content->anchoredPosition.y = 300;
    picker->_framesToggle->SetIsOn(true);
    EXPECT_FALSE(scroll->Enabled());
    EXPECT_EQ(picker->_content->anchoredPosition.y, 0.f);
    UIPlayerVanityItemListing* entry = picker->Entry(2);
    ASSERT_NE(entry, nullptr);
    // The frames add up to 0.05, 0.15 and 0.35 s, which puts the last check just past the rest of
    // 0.3 s.
    Steps(1, 0.05);
    EXPECT_NE(entry->Object().GetComponent<RectTransform>()->localScale.x, 1.f) << "punching";
    Steps(1, 0.1);
    EXPECT_FALSE(scroll->Enabled()) << "0.15 s in";
    Steps(2, 0.1);
    EXPECT_TRUE(scroll->Enabled());
    // The punch must end at exactly 1, or an entry would stay slightly too large or small.
    EXPECT_EQ(entry->Object().GetComponent<RectTransform>()->localScale.x, 1.f);
}

TEST_F(AvatarPickerTest, AnApplyTheServerTookShowsTheEntryInUse) {
    UIModalPlayerAvatarsAndFrames* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    picker->_framesToggle->SetIsOn(true);
    // Frame 2 is owned and not worn, the one combination here that offers the apply button.
    picker->Entry(2)->_button->onClick.Invoke();
    ASSERT_TRUE(Shown(picker->_applyButton));
    EXPECT_EQ(picker->_applyCaption->text, "SelectUserFrameApply");
    picker->_applyButton->onClick.Invoke();
    // The request goes out while the frame runs, so its body can be read after this step.
    Steps(1);
    EXPECT_EQ(Body(ProfileRequests::ChangePlayerFrameRoute), R"({"frameId":2})");
    // The answer is what settles the change: the text turns from apply to in use, the button goes,
    // and the border marks entry 2.
    Answer(ProfileRequests::ChangePlayerFrameRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(picker->PreviewedId(), 2);
    EXPECT_EQ(picker->_info->text, "SelectUserFrameInUse");
    EXPECT_FALSE(Shown(picker->_applyButton));
    EXPECT_TRUE(Shown(picker->Entry(2)->_selectedBorder));
}

TEST_F(AvatarPickerTest, APlayerWithoutASidePreviewsOnlyTheFirstAvatars) {
    // The side is set before the picker opens, because the list of entries is built from it.
    Own().PlayerSide = PlayerSide::None;
    UIModalPlayerAvatarsAndFrames* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    // A player without a side lists the double-sided avatars only, none of them below 2.
    ASSERT_NE(picker->Entry(16), nullptr);
    const std::int32_t before = picker->PreviewedId();
    const std::size_t toasts = Toasts().size();
    // The selection is refused: the preview stays as it was, and exactly one toast tells the
    // player to choose a side.
    picker->OnSelectEntry(*picker->Entry(16));
    EXPECT_EQ(picker->PreviewedId(), before);
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), "ChangePlayerSideWindowTitle | UnlockMoreAvatarsInfo");
}

}  // namespace
}  // namespace bluegray
