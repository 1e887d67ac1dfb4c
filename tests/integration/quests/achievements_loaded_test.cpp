// The achievements in the running game against the local server: the game start loads them (four
// categories, chests, points and favourites), the server's pushes move progress, points and chests
// with the completion toast, and the favourite requests change the server's slots or are refused.
// The achievement screens come later; this plays the load at login and the operations they call.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/achievement_records.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::integration {
namespace {

using quests::AchievementOperations;
using Category = AchievementCategoryData::Category;
using Fav = AchievementsData::FavouriteAchievement;

class AchievementsLoadedTest : public LoadedGameTest {
  protected:
    AchievementsLoadedTest() {
        // The remote flags arrive with "achievements" on, as a device that has fetched them once.
        const std::string flags = (dir.path() / "remote_flags.json").string();
        std::ofstream(flags) << R"({"achievements": true})";
        MakeRoot([this, flags](GameRootOptions& options) {
            options.localizationOrigin = LocalizationOrigin();
            options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
        });
        root->Start();
    }
    static bool AchievementsIn() { return Game::Instance().m_AchievementsData != nullptr; }
    static AchievementsData& Data() { return *Game::Instance().m_AchievementsData; }
    static std::shared_ptr<Achievement> Find(Category category, std::int32_t id) {
        const AchievementCategoryData* held = Data().FindCategory(category);
        if (held == nullptr) return nullptr;
        for (const auto& a : held->CategoryAchievementsList) {
            if (a->Id == id) return a;
        }
        return nullptr;
    }
    static std::vector<std::int32_t> Ids(Category category) {
        std::vector<std::int32_t> ids;
        for (const auto& a : Data().FindCategory(category)->CategoryAchievementsList) ids.push_back(a->Id);
        return ids;
    }
    static bool ToastShown(const std::string& text) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_title && item->_description &&
                item->_title->text + " | " + item->_description->text == text)
                return true;
        }
        return false;
    }
    // The task's result once it has finished; none when it did not in time.
    std::optional<bool> Outcome(Task<bool>& task) {
        if (!Pump([&] { return task.IsCompleted(); })) return std::nullopt;
        return task.Result();
    }
    std::vector<Fav> ServerFavourites() {
        std::vector<Fav> favourites;
        const JsonObject state = dev.State();
        for (const JsonNode& entry : state.at("achievementFavourites").as_array()) {
            const JsonObject& e = entry.as_object();
            favourites.push_back({static_cast<std::int32_t>(e.at("taskId").to_number<std::int64_t>()),
                                  static_cast<std::int32_t>(e.at("type").to_number<std::int64_t>()),
                                  static_cast<std::int32_t>(e.at("slot").to_number<std::int64_t>())});
        }
        return favourites;
    }
};

TEST_F(AchievementsLoadedTest, TheGameStartLoadsThemAndThePushesKeepThemCurrent) {
    ASSERT_TRUE(Loaded(AchievementsIn));
    ASSERT_EQ(dev.Requests("city.cityHandler.getAchievements").size(), 1u);
    ASSERT_EQ(Data().AchievementCategoriesData.size(), 4u);
    EXPECT_EQ(Data().AchievementCategoriesData[3]->AchievementCategory, Category::Community);
    EXPECT_EQ(Data().TotalPoints, 620);
    EXPECT_EQ(Data().FavouriteAchievements, (std::vector<Fav>{{14, 1, 1}, {3, 3, 2}}));
    EXPECT_EQ(Ids(Category::Warfare), (std::vector<std::int32_t>{14, 13, 12}))
        << "collected, completed, active";
    // The texts come from the term table, which may arrive after the achievements.
    EXPECT_TRUE(Pump([] { return Find(Category::Warfare, 12)->GetTitle() == "Seasoned Fighter"; }))
        << Find(Category::Warfare, 12)->GetTitle();
    EXPECT_EQ(Find(Category::Warfare, 12)->GetDescription(), "Defeat 5 enemy troops");
    EXPECT_TRUE(Game::Instance().CanShowAchievementNotification()) << "achievement 13 is ready to claim";

    // Progress at the target completes the achievement with its toast; the list goes to the
    // normal order.
    JsonObject progress;
    progress["12"] = JsonObject{{"progress", 5}};
    ASSERT_GE(dev.Push("onUpdatedWarfareAchievement", progress), 1);
    EXPECT_TRUE(Pump([] { return Find(Category::Warfare, 12)->IsAvailableForCollect(); }));
    // The list is sorted again in a task after the push's own.
    EXPECT_TRUE(Pump([] { return Ids(Category::Warfare) == std::vector<std::int32_t>{12, 13, 14}; }));
    EXPECT_TRUE(
        Pump([] { return ToastShown("Achievement completed | Achievement completed: Seasoned Fighter"); }));

    // Points and chests; a "no value" leaves the points.
    ASSERT_GE(dev.Push("onRefreshAchievementPoints", JsonObject{{"points", 700}}), 1);
    ASSERT_GE(dev.Push("onRefreshAchievementPoints", JsonObject{{"points", -1}}), 1);
    ASSERT_GE(dev.Push("onCollectWarfareAchievementThreshold", JsonObject{{"threshold", 400}}), 1);
    EXPECT_TRUE(
        Pump([] { return Data().FindCategory(Category::Warfare)->AchievementThresholds[1]->IsCollected; }));
    EXPECT_TRUE(Pump([] { return Data().TotalPoints == 700; })) << Data().TotalPoints;
}

TEST_F(AchievementsLoadedTest, FavouritesChangeOnTheServerOrAreRefused) {
    ASSERT_TRUE(Loaded(AchievementsIn));
    std::vector<std::int32_t> added;
    Subscription onAdd = GameManager::OnAddFavoriteAchievement.Subscribe(
        [&](const std::shared_ptr<Achievement>& a) { added.push_back(a->Id); });

    // A pin the server accepts: the caller pins it locally and announces it.
    Task<bool> pin = AchievementOperations::SetFavoriteAchievements(12, 1, 3);
    ASSERT_EQ(Outcome(pin), true);
    Data().UpdateOrAddFavoriteAchievement(12, 1, 3);
    AchievementOperations::FireOnAddFavoriteAchievement(Find(Category::Warfare, 12));
    EXPECT_EQ(added, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(ServerFavourites(), (std::vector<Fav>{{14, 1, 1}, {3, 3, 2}, {12, 1, 3}}));

    // Refusals: an achievement the player does not have, a slot that holds nothing.
    Task<bool> unknown = AchievementOperations::SetFavoriteAchievements(99, 1, 4);
    EXPECT_EQ(Outcome(unknown), false);
    Task<bool> empty = AchievementOperations::RemoveFavoriteAchievement(5);
    EXPECT_EQ(Outcome(empty), false);
    Task<bool> unpin = AchievementOperations::RemoveFavoriteAchievement(2);
    EXPECT_EQ(Outcome(unpin), true);
    EXPECT_EQ(ServerFavourites(), (std::vector<Fav>{{14, 1, 1}, {12, 1, 3}}));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.profileHandler.setFavoriteAchievement")),
              R"([{"taskId":12,"type":1,"slot":3},{"taskId":99,"type":1,"slot":4}])");

    // A second load replaces the record with the server's slots.
    Task<> reload = AchievementOperations::LoadAchievements();
    ASSERT_TRUE(Pump([&] { return reload.IsCompleted(); }));
    EXPECT_EQ(Data().FavouriteAchievements, (std::vector<Fav>{{14, 1, 1}, {12, 1, 3}}));
}

}  // namespace
}  // namespace bluegray::integration
