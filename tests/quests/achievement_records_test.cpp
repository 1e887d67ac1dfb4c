// The achievement records read from the server's JSON: an achievement's fields and status, a
// category with its chests and sorted list, the chest rule, the two sort orders, the favourite
// slots and the achievement badge of the game model.
#include "model/state/achievement_records.hpp"

#include <gtest/gtest.h>

#include "model/state/game.hpp"
#include "quests/achievements/achievement_texts.hpp"
#include "quests/quest_fixture.hpp"

namespace bluegray {
namespace {

using Status = Achievement::Status;
using Kind = Achievement::AchievementsQuestType;
using Category = AchievementCategoryData::Category;

// Parses the literal for the record constructors. Malformed text throws here, before any record is
// built.
JsonNode AchievementJson(const char* json) {
    return boost::json::parse(json);
}

// "{id}:{status}" of each achievement of the list, in its order.
std::string AchievementOrder(const AchievementCategoryData& category) {
    // "2:2 1:1" reads as id 2 collected, then id 1 completed. The status numbers are -1
    // unavailable, 0 active, 1 completed and 2 collected.
    std::string order;
    for (const auto& a : category.CategoryAchievementsList)
        order += (order.empty() ? "" : " ") + std::to_string(a->Id) + ":" +
                 std::to_string(static_cast<int>(a->m_Status));
    return order;
}

// Descriptions are built through the global hook AchievementQuestTranslations. The fixture
// installs the builder for each test and clears it again, together with the game's achievement
// data, so no test depends on the one before.
class AchievementRecordsTest : public ::testing::Test {
  protected:
    AchievementRecordsTest() { AchievementQuestTranslations.Set(&MakeAchievementTranslation); }
    ~AchievementRecordsTest() override {
        AchievementQuestTranslations.Set({});
        Game::Instance().m_AchievementsData.reset();
    }
    // Title keys are made of category name and id, as in "AchievementsQuestWarfareId12". Category
    // texts carry the category's number and its name.
    testing::QuestTerms terms{{
        {"AchievementsQuestWarfareId12", "Veteran"},
        {"AchievementsCategory1WarfareTitle", "Warfare"},
        {"AchievementsCategory4CommunityDescription", "Friends"},
    }};
};

TEST_F(AchievementRecordsTest, AnAchievementReadsItsFieldsAndStatus) {
    struct Row {
        const char* json;
        Status status;
        Kind kind;
        std::uint32_t howMany, times;
        bool requirement;
        bool items;
    };
    // In the "useitem" row the upper-cased first letter gives "Useitem", which is not "UseItem",
    // so the kind is None. "Completed" is no known status either, and since a requirement is
    // present the result is Active and not Unavailable.
    const Row rows[] = {
        {R"({"id":12,"points":10,"rarity":3.5,"progress":4,"rewards":{"items":[{"id":1,"amount":2}]},
             "requirement":{"type":"useItem","what":"teleport","howMany":5,"times":2},"status":"completed"})",
         Status::Completed, Kind::UseItem, 5, 2, true, true},
        // No requirement: Unavailable unless the status names another state.
        {R"({"id":3})", Status::Unavailable, Kind::None, 0, 0, false, false},
        {R"({"id":3,"status":"collected"})", Status::Collected, Kind::None, 0, 0, false, false},
        // Names match exactly once the first letter is upper-cased; statuses are lower case.
        {R"({"id":4,"requirement":{"type":"useitem"},"status":"Completed"})", Status::Active, Kind::None, 0,
         0, true, false},
        {R"({"id":5,"requirement":{"type":"help","howMany":7},"status":"active","rewards":{}})",
         Status::Active, Kind::Help, 7, 0, true, false},
        {R"({"id":6,"requirement":{"type":"maxTalent4"},"rewards":{"items":"none"}})", Status::Active,
         Kind::MaxTalent4, 0, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const Achievement a(AchievementJson(row.json), Category::Warfare);
        EXPECT_EQ(a.CurrentStatus(), row.status);
        EXPECT_EQ(a.AchievementQuestType, row.kind);
        EXPECT_EQ(a.HowMany, row.howMany);
        EXPECT_EQ(a.TimesAmount, row.times);
        // The requirement counts as present even when its type is unknown; only a missing one
        // gives null.
        EXPECT_EQ(a.AchievementQuestRequirements() != nullptr, row.requirement);
        // Items are set only from an array: an empty rewards object and the string "none" both
        // leave them unset.
        EXPECT_EQ(a.Items.has_value(), row.items);
        EXPECT_EQ(a.AchievementCategory(), Category::Warfare);
    }
    // Reads the first row again for the fields the table has no columns for.
    const Achievement full(AchievementJson(rows[0].json), Category::Warfare);
    EXPECT_EQ(full.Id, 12);
    EXPECT_EQ(full.Points(), 10u);
    EXPECT_FLOAT_EQ(full.Rarity(), 3.5F);
    EXPECT_EQ(full.Progress, 4u);
    // The type is kept as the server spells it, with a small first letter. Only the lookup of the
    // kind upper-cases it.
    EXPECT_EQ(full.m_Type, "useItem");
    EXPECT_EQ(full.m_What, "teleport");
    EXPECT_EQ(full.AchievementQuestRequirements()->HowMany, 5);
    EXPECT_EQ(full.GetTitle(), "Veteran");
    EXPECT_EQ(full.GetSpriteName(), "achi_warfare_12");
}

TEST_F(AchievementRecordsTest, BadValuesAreDefaultedAndTheNamesCoverTheWholeEnumeration) {
    // Every value here has the wrong type or sign: text for the id and the count, a negative
    // progress, an object for the rarity. Reading must not throw; the numbers checked below fall
    // back to 0.
    const Achievement a(
        AchievementJson(R"({"id":"x","progress":-4,"rarity":{},"requirement":{"howMany":"lots"}})"),
        Category::Coalition);
    EXPECT_EQ(a.Id, 0);
    EXPECT_EQ(a.Progress, 0u);
    EXPECT_EQ(a.HowMany, 0u);
    // The requirement object exists, so the status is Active although nothing in it could be used.
    EXPECT_EQ(a.CurrentStatus(), Status::Active);
    // Turns each kind into its name and back. A missing name or one used twice breaks the round
    // trip. The loop relies on the values running from 0 without gaps and on Miscellaneous being
    // the last, so a kind added behind it means moving the bound.
    for (int value = 0; value <= static_cast<int>(Kind::Miscellaneous); ++value) {
        const auto kind = static_cast<Kind>(value);
        EXPECT_EQ(AchievementsQuestTypeFromName(AchievementsQuestTypeName(kind)), kind) << value;
    }
    EXPECT_EQ(AchievementsQuestTypeName(Kind::Collect2m500kResources), "Collect2m500kResources");
    // Fixes one number far into the enumeration. A kind inserted before it would shift the values,
    // which the round trip alone cannot notice.
    EXPECT_EQ(static_cast<int>(Kind::Collect2m500kResources), 103);
}

TEST_F(AchievementRecordsTest, ThePlaceholderOfAnEmptySlotHasPlaceholderTexts) {
    // This constructor takes no JSON. It marks the record as empty and gives it id -1, which keeps
    // it apart from a record whose id could not be read and became 0.
    const Achievement empty(true);
    EXPECT_TRUE(empty.IsEmpty);
    EXPECT_EQ(empty.Id, -1);
    EXPECT_EQ(empty.AchievementCategory(), Category::None);
    // Active, although it has no requirement; a record read from JSON without one would be
    // Unavailable.
    EXPECT_EQ(empty.CurrentStatus(), Status::Active);
    EXPECT_EQ(empty.GetTitle(), Achievement::TitlePlaceholder);
    EXPECT_EQ(empty.GetDescription(), Achievement::DescriptionPlaceholder);
    // Without the quests' builders an achievement keeps its title and shows the placeholder text.
    AchievementQuestTranslations.Set({});
    const Achievement bare(AchievementJson(R"({"id":12,"requirement":{"type":"help"}})"), Category::Warfare);
    // The title comes from the terms and not through the hook, so it survives the hook being
    // cleared.
    EXPECT_EQ(bare.GetTitle(), "Veteran");
    EXPECT_EQ(bare.GetDescription(), Achievement::DescriptionPlaceholder);
}

TEST_F(AchievementRecordsTest, ACategoryReadsItsChestsAndSortsItsListForEditing) {
    const AchievementCategoryData category(AchievementJson(R"({"name":"war","points":450,
            "achievements":[{"id":5,"status":"active","requirement":{}},{"id":9,"status":"completed","requirement":{}},
                            {"id":2,"status":"collected","requirement":{}},{"id":1,"status":"completed","requirement":{}}],
            "threshold":{"500":{"status":"collected","rewards":[{"id":1}]},"300":{"status":"ready"},"900":{}}})"),
                                           Category::Warfare);
    EXPECT_EQ(category.Name, "war");
    EXPECT_EQ(category.Points, 450);
    // The constructor sorts in edit order: the collected 2, then the completed 1 and 9 by id, then
    // the active 5.
    EXPECT_EQ(AchievementOrder(category), "2:2 1:1 9:1 5:0");
    // Collected achievements count as completed too: 1 and 9 are completed and 2 is collected, so
    // 3 of 4.
    EXPECT_EQ(category.CompletedAchievements(), 3);
    EXPECT_EQ(category.TotalAmountOfAchievements(), 4);
    ASSERT_EQ(category.AchievementThresholds.size(), 3u);
    const auto& chests = category.AchievementThresholds;
    // Each chest takes its points from its key, and the chests keep the order of the JSON: 500,
    // 300, 900. Code that uses an index must not assume ascending points.
    EXPECT_EQ(chests[0]->ThresholdPoints, 500);
    EXPECT_TRUE(chests[0]->IsCollected);
    ASSERT_TRUE(chests[0]->Items.has_value());
    // A chest's rewards are the array itself, whereas an achievement has its array under "items".
    EXPECT_EQ(chests[0]->Items->size(), 1u);
    EXPECT_EQ(chests[1]->ThresholdPoints, 300);
    EXPECT_FALSE(chests[1]->IsCollected);
    // A status other than "collected" is kept as text and leaves the chest uncollected; a missing
    // one stays unset.
    EXPECT_EQ(chests[1]->m_Status, "ready");
    EXPECT_FALSE(chests[2]->m_Status.has_value());
    EXPECT_FALSE(chests[2]->Items.has_value());
    EXPECT_EQ(category.GetTitle(), "Warfare");

    // A null list reads like a missing one: no achievements, no chests, no name, and no exception.
    const AchievementCategoryData bare(AchievementJson(R"({"achievements":null})"), Category::Community);
    EXPECT_EQ(bare.TotalAmountOfAchievements(), 0);
    EXPECT_TRUE(bare.AchievementThresholds.empty());
    EXPECT_FALSE(bare.Name.has_value());
    EXPECT_EQ(bare.GetDescription(), "Friends");
}

TEST_F(AchievementRecordsTest, TheTwoOrdersAreStableAndReplaceTheList) {
    AchievementCategoryData category(
        AchievementJson(
            R"({"achievements":[{"id":5,"requirement":{}},{"id":9,"status":"completed","requirement":{}},
            {"id":2,"status":"collected","requirement":{}},{"id":1,"status":"completed","requirement":{}},
            {"id":3}]})"),
        Category::Warfare);
    // Id 2, which the constructor's edit order has put first.
    const Achievement* before = category.CategoryAchievementsList.front().get();
    category.OrderAchievementsList(false);
    // Completed ones come first, by id. The rest follows by id alone, whatever the status:
    // collected 2, unavailable 3, active 5.
    EXPECT_EQ(AchievementOrder(category), "1:1 9:1 2:2 3:-1 5:0");
    category.OrderAchievementsList(true);
    // The edit order differs in one point: collected achievements move ahead of the completed
    // ones.
    EXPECT_EQ(AchievementOrder(category), "2:2 1:1 9:1 3:-1 5:0");
    // The records themselves are kept, only the list is new.
    EXPECT_EQ(category.CategoryAchievementsList.front().get(), before);
}

TEST_F(AchievementRecordsTest, FavouritesHoldOneEntryPerSlot) {
    using Fav = AchievementsData::FavouriteAchievement;
    struct Row {
        std::vector<Fav> before;
        std::vector<Fav> after;
    };
    // The third number is the slot, and it alone decides between replacing and adding. {4, 3, 2}
    // holds slot 2 and is replaced; {4, 3, 1} holds slot 1 and stays. The last row shows that the
    // same achievement may fill two slots.
    const Row rows[] = {
        {{{4, 3, 2}}, {{7, 1, 2}}},
        {{{4, 3, 1}}, {{4, 3, 1}, {7, 1, 2}}},
        {{}, {{7, 1, 2}}},
        {{{7, 1, 1}, {5, 2, 2}}, {{7, 1, 1}, {7, 1, 2}}},
    };
    for (const Row& row : rows) {
        AchievementsData data;
        data.FavouriteAchievements = row.before;
        data.UpdateOrAddFavoriteAchievement(7, 1, 2);
        EXPECT_EQ(data.FavouriteAchievements, row.after);
    }
    AchievementsData data;
    data.FavouriteAchievements = {{4, 3, 1}, {7, 1, 2}};
    // No entry has slot 3. The 3 in {4, 3, 1} is its second number, so this also shows that
    // removal looks at the slot only.
    data.RemoveFavoriteAchievement(3);
    EXPECT_EQ(data.FavouriteAchievements.size(), 2u);
    data.RemoveFavoriteAchievement(1);
    EXPECT_EQ(data.FavouriteAchievements, (std::vector<Fav>{{7, 1, 2}}));
}

TEST_F(AchievementRecordsTest, AChestCanBeCollectedOnceThePointsReachIt) {
    struct Row {
        const char* chest;
        std::int32_t points;
        bool available;
    };
    // The points must reach the chest's 500: 500 is enough, 499 is not. Only the exact lower-case
    // "collected" blocks a chest.
    const Row rows[] = {
        {R"({})", 500, true},
        {R"({"status":"collected"})", 500, false},
        {R"({"status":"Collected"})", 500, true},
        {R"({})", 499, false},
    };
    for (const Row& row : rows) {
        AchievementThreshold chest(500, AchievementJson(row.chest));
        EXPECT_EQ(chest.AvailableToCollect(row.points), row.available) << row.chest << " " << row.points;
        // Marks the chest as collected, so it is refused from here on even with enough points.
        chest.UpdateStatus();
        EXPECT_FALSE(chest.AvailableToCollect(row.points));
    }
}

TEST_F(AchievementRecordsTest, TheBadgeShowsForAReadyChestOrACompletedAchievement) {
    struct Row {
        const char* what;
        const char* overall;
        std::int32_t total;
        const char* category;
        bool badge;
    };
    const Row rows[] = {
        {"overall chest at its points", R"({"100":{}})", 100, R"({})", true},
        {"overall chest collected", R"({"100":{"status":"collected"}})", 100, R"({})", false},
        {"category chest", R"({})", 0, R"({"points":50,"threshold":{"50":{}}})", true},
        {"category chest short", R"({})", 0, R"({"points":49,"threshold":{"50":{}}})", false},
        {"completed achievement", R"({})", 0,
         R"({"achievements":[{"id":1,"status":"completed","requirement":{}}]})", true},
        {"collected achievement", R"({})", 0,
         R"({"achievements":[{"id":1,"status":"collected","requirement":{}}]})", false},
    };
    Game& game = Game::Instance();
    // Holds only while no data is set, so it has to come before the loop.
    EXPECT_FALSE(game.CanShowAchievementNotification()) << "no achievement data";
    for (const Row& row : rows) {
        // Fresh data for each row, so a chest or achievement of an earlier row cannot light the
        // badge.
        auto data = std::make_shared<AchievementsData>();
        data->SetTotalAchievementThreshold(AchievementJson(row.overall));
        data->SetTotalPoints(row.total);
        // Each row uses a single source, overall chest, category chest or achievement, so a true
        // result shows that this source is enough by itself.
        data->AddAchievementCategory(std::make_shared<AchievementCategoryData>(AchievementJson(row.category),
                                                                               Category::Administration));
        game.m_AchievementsData = data;
        EXPECT_EQ(game.CanShowAchievementNotification(), row.badge) << row.what;
    }
}

TEST_F(AchievementRecordsTest, TheEditOrderForACategoryFindsItsFirstRecord) {
    AchievementsData data;
    data.OrderAchievementsListForCategory(1);  // no categories: nothing happens
    auto war = std::make_shared<AchievementCategoryData>(
        AchievementJson(
            R"({"achievements":[{"id":2,"requirement":{}},{"id":1,"status":"completed","requirement":{}}]})"),
        Category::Warfare);
    data.AddAchievementCategory(war);
    // `data` shares this record, so sorting through either is seen in both. The order is now "1:1
    // 2:0".
    war->OrderAchievementsList(false);
    // The last entry is id 2. Changing its status does not re-sort the list, which leaves it out
    // of edit order for the calls below.
    war->CategoryAchievementsList.back()->UpdateStatus(Status::Collected);
    // Category 2 is not in the data, so Warfare's list must stay as it is.
    data.OrderAchievementsListForCategory(2);
    EXPECT_EQ(AchievementOrder(*war), "1:1 2:2");
    data.OrderAchievementsListForCategory(1);
    // 1 is Warfare's number; the sort moves the collected 2 to the front.
    EXPECT_EQ(AchievementOrder(*war), "2:2 1:1");
    EXPECT_EQ(data.FindCategory(Category::Warfare), war.get());
    // A category that was not added gives null, so callers have to check the result.
    EXPECT_EQ(data.FindCategory(Category::Coalition), nullptr);
}

}  // namespace
}  // namespace bluegray
