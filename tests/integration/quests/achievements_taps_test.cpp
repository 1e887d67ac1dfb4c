// The achievements modal played by taps against the local server: the own profile's achievements
// button opens the wall (the first tab's list without a tap, a favourite chosen and taken out
// again), the default screen's overall chest claimed, a category's details with its claim (and a
// refused one restored), and another player's achievements in guest mode. What is ready pulses,
// a landed claim punches its row, a strip centres its first ready chest from the fifth on, and the
// profile shows the favourites in its own slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/game_manager.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "integration/support/scroll_into_view.hpp"
#include "model/state/achievement_records.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/ui_achievement_preview.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::integration {
namespace {

using AchievementKind = AchievementCategoryData::Category;
const std::string kAchievementsModal = "Interface/Canvas/Safe Area/Screens/Modal - Achievements/Body";
const std::string kAchievementsProfileWindow = "Interface/Canvas/Safe Area/Screens/Window - Player Profile";

class AchievementsTapsTest : public LoadedGameTest {
  protected:
    AchievementsTapsTest() {
        // The remote flags the local world serves (scripts/run names them), "achievements" on among
        // them, as a device that has fetched them once.
        const std::string flags = BLUEGRAY_SOURCE_DIR "/config/remote_flags.json";
        MakeRoot([this, flags](GameRootOptions& options) {
            options.localizationOrigin = LocalizationOrigin();
            options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
        });
        root->Start();
    }
    static bool AchievementsIn() { return Game::Instance().m_AchievementsData != nullptr; }
    static UIModalAchievements* Modal() {
        UIModalAchievements* modal = UIModalAchievements::Find();
        return modal != nullptr && modal->Object().ActiveInHierarchy() && !modal->IsTransitioning() ? modal
                                                                                                    : nullptr;
    }
    // Taps an object of a scrolling list once it is reached, dragging the list towards it while it
    // lies out of view.
    bool TapInListWhenReached(const std::string& list, const std::string& path) {
        return Pump([&] {
            SceneObject* scroll = PlayerInput::Find(list);
            SceneObject* target = PlayerInput::Find(path);
            return scroll != nullptr && target != nullptr && TapInList(*scroll, *target);
        });
    }
    bool OpenWallFromTheProfile() {
        if (!TapWhenReached("Interface/Main UI/User Header/Avatar")) return false;
        if (!TapWhenReached(kAchievementsProfileWindow + "/Profile/Achievements")) return false;
        return Pump([] {
            return Modal() != nullptr && Modal()->CurrentActiveScreenTypeSection == AchievementsScreen::Wall;
        });
    }
    static UIAchievementListing* Row(AchievementKind category, int id) {
        UIModalAchievements* modal = Modal();
        UIAchievementsListSection* list = modal ? modal->AchievementsListSection.Get() : nullptr;
        RecyclingList* rows = list ? list->_list.Get() : nullptr;
        if (rows == nullptr) return nullptr;
        for (RecyclingCellView* view : rows->ActiveCellViews()) {
            auto* row = dynamic_cast<UIAchievementListing*>(view);
            if (row != nullptr && row->AchievementId() == id && row->GetAchievementCategory() == category)
                return row;
        }
        return nullptr;
    }
    static UIAchievementItem* Slot(int number) {
        UIModalAchievements* modal = Modal();
        UIAchievementsSelectorSection* slots = modal ? modal->SelectorSection.Get() : nullptr;
        if (slots == nullptr || number < 1 ||
            static_cast<std::size_t>(number) > slots->_achievementsSelected.size())
            return nullptr;
        return slots->_achievementsSelected[static_cast<std::size_t>(number - 1)].Get();
    }
    static std::string Slots() {
        std::string all;
        for (int i = 1; i <= 3; ++i) {
            const UIAchievementItem* item = Slot(i);
            all += item == nullptr ? "?" : item->IsEmpty() ? "-" : std::to_string(item->AchievementId());
            all += i < 3 ? " " : "";
        }
        return all;
    }
    static bool ToastSays(const std::string& text) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_description && item->_description->text == text) return true;
        }
        return false;
    }
    // The texts of the tooltip shown last, joined by "|" (none: empty).
    static std::string TooltipTexts() {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips ? tooltips->Current() : nullptr;
        if (shown == nullptr) return {};
        std::string joined;
        for (const DisplayedTooltip::Field& field : shown->textFields) {
            const Text* label = field.label.Get();
            if (label == nullptr || label->text.empty()) continue;
            joined += (joined.empty() ? "" : "|") + label->text;
        }
        return joined;
    }
    // Whether the pulse runs and swings its object within a second of frames.
    bool Swings(UIAchievementPulse* pulse) {
        if (pulse == nullptr || !pulse->Pulsing()) return false;
        auto* rect = pulse->Object().GetComponent<RectTransform>();
        return Pump([rect] { return rect->localScale.x > 1.01f; });
    }
    static bool AtRest(UIAchievementPulse* pulse) {
        return pulse != nullptr && !pulse->Pulsing() &&
               pulse->Object().GetComponent<RectTransform>()->localScale.x == 1.0f;
    }
    // The favourites the profile window's own slots show ("-" for an empty one).
    static std::string PreviewSlots() {
        SceneObject* row = PlayerInput::Find(kAchievementsProfileWindow + "/Profile/Achievement Preview");
        const auto* preview = row ? row->GetComponent<UIAchievementPreview>() : nullptr;
        if (preview == nullptr || !row->ActiveInHierarchy()) return "?";
        std::string all;
        for (const auto& weak : preview->_slots) {
            const UIAchievementItem* item = weak.Get();
            all += all.empty() ? "" : " ";
            all += item == nullptr ? "?" : item->IsEmpty() ? "-" : std::to_string(item->AchievementId());
        }
        return all;
    }
    std::string Status(int type, int id) const {
        return boost::json::serialize(
            dev.State().at("achievementStatuses").at(std::to_string(type) + ":" + std::to_string(id)));
    }
};

TEST_F(AchievementsTapsTest, TheWallPinsAndUnpinsFavouritesByTaps) {
    ASSERT_TRUE(Loaded(AchievementsIn));
    ASSERT_TRUE(OpenWallFromTheProfile());
    // The login's favourites: 14 (warfare) in slot 1, 3 (administration) in slot 2, slot 3 empty.
    ASSERT_TRUE(Pump([] { return Slots() == "14 3 -"; })) << Slots();
    // The first tab's list shows without a tap, in the wall's order: collected, completed, the rest.
    ASSERT_TRUE(Pump([] { return Row(AchievementKind::Warfare, 13) != nullptr; }));
    EXPECT_TRUE(Row(AchievementKind::Warfare, 14)->_selectedCheckmarkObject.Get()->ActiveSelf()) << "pinned";
    EXPECT_FALSE(Row(AchievementKind::Warfare, 12)->_toggle.Get()->ActiveSelf())
        << "an active one cannot be chosen";
    // The tab strip's layout pass puts the four tabs side by side in the categories' order.
    ASSERT_TRUE(Pump([] {
        const auto& tabs = Modal()->AchievementsTabCategorySection.Get()->_tabCategories;
        const auto* content =
            Modal()->AchievementsTabCategorySection.Get()->_tabCategoryScrollRect.Get()->content.Get();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const auto* rect = tabs[i].Get()->Object().GetComponent<RectTransform>();
            const float expected = -content->sizeDelta.x / 2 + 248.0f * (static_cast<float>(i) + 0.5f);
            if (rect->anchoredPosition.x != expected) return false;
        }
        return tabs.size() == 4;
    }));
    EXPECT_EQ(
        Modal()->AchievementsTabCategorySection.Get()->_tabCategories[1].Get()->_categoryTitle.Get()->text,
        Game::Instance().m_AchievementsData->AchievementCategoriesData[1]->GetTitle());
    // Each tab's icon and progress bar end before the next tab's begin.
    const auto& tabs = Modal()->AchievementsTabCategorySection.Get()->_tabCategories;
    for (std::size_t i = 0; i + 1 < tabs.size(); ++i) {
        const auto edges = [&](std::size_t at) {
            return tabs[at]
                .Get()
                ->_categoryItem.Get()
                ->Object()
                .GetComponent<RectTransform>()
                ->GetWorldCorners();
        };
        EXPECT_LT(edges(i)[2].x, edges(i + 1)[0].x) << "tab " << i + 1;
    }
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Achievements"), "");

    // Achievement 13 goes into the free slot 3.
    ASSERT_TRUE(
        TapWhenReached(Row(AchievementKind::Warfare, 13)->_selectAsFavoriteButton.Get()->Object().Path()));
    ASSERT_TRUE(Pump([] { return Slots() == "14 3 13"; })) << Slots();
    EXPECT_EQ(
        boost::json::serialize(dev.State().at("achievementFavourites")),
        R"([{"taskId":14,"type":1,"slot":1},{"taskId":3,"type":3,"slot":2},{"taskId":13,"type":1,"slot":3}])");
    ASSERT_TRUE(
        Pump([] { return Row(AchievementKind::Warfare, 13)->_selectedCheckmarkObject.Get()->ActiveSelf(); }));

    // A tap on a pinned one takes it out again.
    ASSERT_TRUE(
        TapWhenReached(Row(AchievementKind::Warfare, 14)->_selectAsFavoriteButton.Get()->Object().Path()));
    ASSERT_TRUE(Pump([] { return Slots() == "- 3 13"; })) << Slots();
    ASSERT_TRUE(Pump(
        [] { return !Row(AchievementKind::Warfare, 14)->_selectedCheckmarkObject.Get()->ActiveSelf(); }));
    EXPECT_EQ(dev.Requests("city.profileHandler.removeFavoriteAchievement").size(), 1u);

    // A refused choice leaves the slot empty and says so.
    dev.Reply("city.profileHandler.setFavoriteAchievement", JsonObject{{"code", 500}, {"msg", "no"}});
    ASSERT_TRUE(
        TapWhenReached(Row(AchievementKind::Warfare, 14)->_selectAsFavoriteButton.Get()->Object().Path()));
    ASSERT_TRUE(Pump([] { return ToastSays("The achievement could not be pinned."); }));
    EXPECT_EQ(Slots(), "- 3 13");

    // The slot's own remove button empties it; with a full wall nothing is sent.
    ASSERT_TRUE(TapWhenReached(Slot(2)->_removeButton.Get()->Object().Path()));
    ASSERT_TRUE(Pump([] { return Slots() == "- - 13"; })) << Slots();
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

TEST_F(AchievementsTapsTest, ChestsAndAchievementsAreClaimedByTaps) {
    ASSERT_TRUE(Loaded(AchievementsIn));
    // The profile's settings tab opens the default screen: the overall strip (620 points: 500 open,
    // 600 ready, 1000 locked) and the category tiles.
    ASSERT_TRUE(TapWhenReached("Interface/Main UI/User Header/Avatar"));
    ASSERT_TRUE(TapWhenReached(kAchievementsProfileWindow + "/Settings Tab"));
    ASSERT_TRUE(TapWhenReached(kAchievementsProfileWindow + "/Settings/Achievements"));
    ASSERT_TRUE(Pump([] {
        return Modal() != nullptr && Modal()->CurrentActiveScreenTypeSection == AchievementsScreen::Default;
    }));
    UIModalAchievements* modal = Modal();
    const std::string strip = kAchievementsModal + "/Milestones/Chests/Content";
    ASSERT_TRUE(Pump([&] { return PlayerInput::Find(strip + "/Chest 600") != nullptr; }));
    const auto chest = [&](int points) {
        SceneObject* object = PlayerInput::Find(strip + "/Chest " + std::to_string(points));
        return object ? object->GetComponent<UIAchievementsChestProgress>() : nullptr;
    };
    EXPECT_TRUE(chest(600)->_canCollect);
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Achievements"), "");
    EXPECT_FALSE(chest(1000)->_canCollect);
    // The ready chest pulses; the open and the locked ones rest.
    EXPECT_TRUE(Swings(chest(600)->_tweenScale.Get()));
    EXPECT_TRUE(AtRest(chest(500)->_tweenScale.Get()));
    EXPECT_TRUE(AtRest(chest(1000)->_tweenScale.Get()));
    EXPECT_EQ(modal->MilestonesSection.Get()->_milestonePointsText.Get()->text.find(": <b>620/1000</b>") !=
                  std::string::npos,
              true)
        << modal->MilestonesSection.Get()->_milestonePointsText.Get()->text;
    // The ready one is claimed: open, no glow.
    const std::string chests = kAchievementsModal + "/Milestones/Chests";
    ASSERT_TRUE(TapInListWhenReached(chests, strip + "/Chest 600/Chest"));
    ASSERT_TRUE(Pump([&] {
        return chest(600) != nullptr &&
               chest(600)->_chestImage.Get()->spriteName == "achievement_threshold_chest_open";
    }));
    EXPECT_EQ(boost::json::serialize(dev.State().at("achievementChests").at("overall")), "[500,600]");
    EXPECT_FALSE(chest(600)->_glow.Get()->ActiveSelf());
    EXPECT_TRUE(AtRest(chest(600)->_tweenScale.Get())) << "an open chest stops pulsing";
    // Three chests: none from the fifth on to centre, so the strip stays at its start.
    engine->Step(40);
    EXPECT_EQ(modal->MilestonesSection.Get()->_milestonesScrollRect.Get()->horizontalNormalizedPosition(),
              0.0f);
    // A locked chest, scrolled into view, only explains itself.
    ASSERT_TRUE(TapInListWhenReached(chests, strip + "/Chest 1000/Chest"));
    EXPECT_EQ(dev.Requests("city.cityHandler.collectAchievementsOverallThreshold").size(), 1u);

    // The warfare tile opens its details: its claim list with 13 ready to claim.
    ASSERT_TRUE(TapWhenReached(kAchievementsModal + "/Categories/Category Warfare"));
    ASSERT_TRUE(Pump([] {
        return Modal() != nullptr &&
               Modal()->CurrentActiveScreenTypeSection == AchievementsScreen::DefaultDetails &&
               Row(AchievementKind::Warfare, 13) != nullptr;
    }));
    EXPECT_TRUE(Modal()->_backButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(Row(AchievementKind::Warfare, 12)->_progress.Get()->text, "3 / 5");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Achievements"), "");
    // The claimable row's reward cell pulses and explains nothing; the active row's cell rests and
    // a tap on it shows the item's tooltip.
    EXPECT_TRUE(Swings(Row(AchievementKind::Warfare, 13)->_tweenScale.Get()));
    EXPECT_TRUE(AtRest(Row(AchievementKind::Warfare, 12)->_tweenScale.Get()));
    EXPECT_FALSE(Row(AchievementKind::Warfare, 13)->_itemDisplay.Get()->GetComponent<Button>()->interactable);
    ASSERT_TRUE(TapWhenReached(Row(AchievementKind::Warfare, 12)->_itemDisplay.Get()->Path()));
    ASSERT_TRUE(Pump([] {
        return TooltipTexts() == "5 Minutes Construction speed-up|Shortens a construction by 5 Minutes.";
    })) << TooltipTexts();
    // A tap beside it puts the tooltip away.
    ASSERT_TRUE(TapWhenReached("Interface/Tooltips Canvas/Dismiss"));
    ASSERT_TRUE(Pump([] { return TooltipManager::Instance()->Shown().empty(); }));
    // A refused claim puts the button back.
    dev.Reply("city.cityHandler.collectAchievement", JsonObject{{"code", 500}, {"msg", "not now"}});
    ASSERT_TRUE(TapWhenReached(Row(AchievementKind::Warfare, 13)->_claimButton.Get()->Object().Path()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.collectAchievement").size() == 1; }));
    ASSERT_TRUE(Pump([] {
        UIAchievementListing* row = Row(AchievementKind::Warfare, 13);
        return row != nullptr && row->_claimButton.Get()->interactable &&
               row->_claimButton.Get()->Object().ActiveSelf();
    }));
    EXPECT_EQ(Status(1, 13), R"("completed")");
    // Claimed: collected on both sides, the points pushed; the row punches before it shows the
    // collected mark.
    ASSERT_TRUE(TapWhenReached(Row(AchievementKind::Warfare, 13)->_claimButton.Get()->Object().Path()));
    ASSERT_TRUE(Pump([&] { return Status(1, 13) == R"("collected")"; }));
    bool punched = false;
    ASSERT_TRUE(Pump([&] {
        UIAchievementListing* row = Row(AchievementKind::Warfare, 13);
        if (row == nullptr) return false;
        const float scale = row->Object().GetComponent<RectTransform>()->localScale.x;
        punched = punched || (scale != 1.0f && !row->_claimedStatusObject.Get()->ActiveSelf());
        return row->_claimedStatusObject.Get()->ActiveSelf();
    }));
    EXPECT_TRUE(punched);
    EXPECT_EQ(Row(AchievementKind::Warfare, 13)->Object().GetComponent<RectTransform>()->localScale.x, 1.0f);
    EXPECT_TRUE(AtRest(Row(AchievementKind::Warfare, 13)->_tweenScale.Get()));
    ASSERT_TRUE(Pump([] {
        const auto* warfare = Game::Instance().m_AchievementsData->FindCategory(AchievementKind::Warfare);
        UIAchievementListing* row = Row(AchievementKind::Warfare, 13);
        return warfare->Points == 350 && row != nullptr && row->_claimedStatusObject.Get()->ActiveSelf();
    }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.collectAchievement").back()),
              R"({"taskId":13,"type":1})");
    // Each claim tap also reports the achievement's requirement.
    ASSERT_TRUE(Pump(
        [&] { return dev.Requests("city.trackingHandler.tapAchievementQuestClaimButton").size() == 2; }));
    EXPECT_EQ(
        boost::json::serialize(dev.Requests("city.trackingHandler.tapAchievementQuestClaimButton").back()),
        R"({"type":"win","what":"ava","id":13})");
    // The category's chest at 200 is open already; back to the default screen.
    ASSERT_TRUE(TapWhenReached(kAchievementsModal + "/Header/Back"));
    ASSERT_TRUE(Pump([] {
        return Modal() != nullptr && Modal()->CurrentActiveScreenTypeSection == AchievementsScreen::Default;
    }));
    EXPECT_EQ(Modal()->AchievementsListSection.Get()->Subscriptions(), 0);
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// Another player's profile opens that player's achievements: the favourites and completed counts,
// on the default screen, with tiles that open nothing.
TEST_F(AchievementsTapsTest, AnotherPlayersProfileShowsTheirAchievementsAsAGuest) {
    ASSERT_TRUE(Loaded(AchievementsIn));
    // The values a ranking row carries.
    profile_windows::OpenModalPlayerProfile(PlayerProfile(User::FrameType::Type2, User::AvatarType::Type4,
                                                          "RV", "Rival", 2, PlayerSide::South, "open", 2,
                                                          "Rivals"));
    ASSERT_TRUE(
        TapWhenReached("Interface/Canvas/Safe Area/Screens/Modal - Player Profile/Body/Player "
                       "Header/Player Options/Open Profile"));
    ASSERT_TRUE(Pump([] {
        const auto& shown = UIWindowPlayerProfile::PlayerProfile;
        return UIWindowPlayerProfile::IsGuest && shown && shown->Name == "Rival" &&
               !shown->FavouriteAchievements.empty();
    }));
    // The profile's own slots show Rival's favourites; the empty one opens nothing.
    ASSERT_TRUE(Pump([] { return PreviewSlots() == "13 - 12"; })) << PreviewSlots();
    EXPECT_FALSE(PlayerInput::Find(kAchievementsProfileWindow + "/Profile/Achievement Preview/Slot 2/Button")
                     ->ActiveSelf());
    InterfaceInput::Tap(PlayerInput::ScreenCenter(
        PlayerInput::Get(kAchievementsProfileWindow + "/Profile/Achievement Preview/Slot 2")));
    engine->Step(20);
    EXPECT_EQ(UIModalAchievements::Find(), nullptr);
    ASSERT_TRUE(TapWhenReached(kAchievementsProfileWindow + "/Profile/Achievements"));
    ASSERT_TRUE(Pump([] {
        return Modal() != nullptr && UIModalAchievements::IsGuest &&
               Modal()->CurrentActiveScreenTypeSection == AchievementsScreen::Default;
    }));
    // Rival's 13 (warfare) in slot 1 and 12 (coalition) in slot 3, looked up in the own records.
    ASSERT_TRUE(Pump([] { return Slots() == "13 - 12"; })) << Slots();
    EXPECT_FALSE(Slot(2)->_plusImage.Get()->ActiveSelf()) << "nothing to add to another's wall";
    SceneObject* warfare = PlayerInput::Find(kAchievementsModal + "/Categories/Category Warfare");
    ASSERT_NE(warfare, nullptr);
    EXPECT_FALSE(warfare->GetComponent<UIAchievementBigCategory>()->_button.Get()->interactable);
    EXPECT_EQ(PlayerInput::Find(kAchievementsModal + "/Categories/Category Warfare/Category Item/Progress")
                  ->GetComponent<Text>()
                  ->text,
              "3/3");
    EXPECT_FALSE(PlayerInput::Find(kAchievementsModal + "/Milestones")->ActiveSelf())
        << "no strip for a guest";
    EXPECT_FALSE(Modal()->_backButton.Get()->Object().ActiveSelf());
    // The wall cannot be asked for in guest mode.
    Modal()->EnableSections(AchievementsScreen::Wall);
    EXPECT_EQ(Modal()->CurrentActiveScreenTypeSection, AchievementsScreen::Default);
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Achievements"), "");
}

// The administration's strip holds eight chests, the first four open: half a second after its
// details show, the strip centres the fifth, the first that is not open.
TEST_F(AchievementsTapsTest, ACategorysStripCentresItsFirstReadyChestFromTheFifthOn) {
    ASSERT_TRUE(Loaded(AchievementsIn));
    ASSERT_TRUE(TapWhenReached("Interface/Main UI/User Header/Avatar"));
    ASSERT_TRUE(TapWhenReached(kAchievementsProfileWindow + "/Settings Tab"));
    ASSERT_TRUE(TapWhenReached(kAchievementsProfileWindow + "/Settings/Achievements"));
    ASSERT_TRUE(TapWhenReached(kAchievementsModal + "/Categories/Category Administration"));
    const std::string strip = kAchievementsModal + "/Milestones/Chests";
    ASSERT_TRUE(Pump([&] {
        return Modal() != nullptr &&
               Modal()->CurrentActiveScreenTypeSection == AchievementsScreen::DefaultDetails &&
               PlayerInput::Find(strip + "/Content/Chest 280") != nullptr;
    }));
    ScrollRect* scroll = Modal()->MilestonesSection.Get()->_milestonesScrollRect.Get();
    ASSERT_TRUE(Pump([&] { return scroll->horizontalNormalizedPosition() == 0.0f; }))
        << "the strip starts at its start";
    // Centred: the fifth chest's middle at the strip's middle.
    const auto offCentre = [&] {
        const auto* chest = PlayerInput::Find(strip + "/Content/Chest 200")->GetComponent<RectTransform>();
        const auto* view = PlayerInput::Find(strip)->GetComponent<RectTransform>();
        const Vector3 a = chest->TransformPoint(Vector3{});
        const Vector3 b = view->TransformPoint(Vector3{});
        return std::abs(a.x - b.x);
    };
    ASSERT_TRUE(Pump([&] { return scroll->horizontalNormalizedPosition() > 0.0f && offCentre() < 1.0f; }))
        << scroll->horizontalNormalizedPosition() << " " << offCentre();
    EXPECT_TRUE(Swings(PlayerInput::Find(strip + "/Content/Chest 200")
                           ->GetComponent<UIAchievementsChestProgress>()
                           ->_tweenScale.Get()));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Achievements"), "");
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// The own profile shows the favourites in its slots; its empty slot opens the wall, and what the
// wall pins shows on the profile at once.
TEST_F(AchievementsTapsTest, TheProfilesSlotsShowTheFavouritesAndAnEmptyOneOpensTheWall) {
    ASSERT_TRUE(Loaded(AchievementsIn));
    ASSERT_TRUE(TapWhenReached("Interface/Main UI/User Header/Avatar"));
    ASSERT_TRUE(Pump([] { return PreviewSlots() == "14 3 -"; })) << PreviewSlots();
    EXPECT_TRUE(PlayerInput::Find(kAchievementsProfileWindow + "/Profile/Achievement Preview/Slot 3/Plus")
                    ->ActiveSelf());
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");
    // A filled slot names its achievement.
    ASSERT_TRUE(TapWhenReached(kAchievementsProfileWindow + "/Profile/Achievement Preview/Slot 1/Button"));
    ASSERT_TRUE(Pump([] {
        const auto& data = Game::Instance().m_AchievementsData;
        const auto* warfare = data->FindCategory(AchievementKind::Warfare);
        for (const auto& a : warfare->CategoryAchievementsList)
            if (a->Id == 14) return TooltipTexts() == a->GetTitle();
        return false;
    })) << TooltipTexts();
    ASSERT_TRUE(TapWhenReached(kAchievementsProfileWindow + "/Profile/Achievement Preview/Slot 3/Button"));
    ASSERT_TRUE(Pump([] {
        return Modal() != nullptr && Modal()->CurrentActiveScreenTypeSection == AchievementsScreen::Wall;
    }));
    ASSERT_TRUE(Pump([] { return Row(AchievementKind::Warfare, 13) != nullptr; }));
    ASSERT_TRUE(
        TapWhenReached(Row(AchievementKind::Warfare, 13)->_selectAsFavoriteButton.Get()->Object().Path()));
    ASSERT_TRUE(Pump([] { return Slots() == "14 3 13"; })) << Slots();
    EXPECT_EQ(PreviewSlots(), "14 3 13");
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

}  // namespace
}  // namespace bluegray::integration
