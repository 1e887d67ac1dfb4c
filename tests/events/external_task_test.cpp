// A cross-promotion task read from its entry and updated by a push: the progress in hundredths,
// the status texts, the title of the task's term, the requirement and the reward items.
#include "model/state/game_event_external_task.hpp"

#include <gtest/gtest.h>

#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using ExternalTaskStatus = GameEventExternalTask::TaskStatus;

TEST(ExternalTaskTest, ProgressIsShownInWholeHundredthsAndUnknownStatusesKeepTheStatus) {
    // The progress is divided by 100 and cut: 250 gives 2 and 99 gives 0. A missing or non-numeric
    // progress gives 0. Texts outside the known statuses, and numbers, leave a new task at
    // NotStarted.
    struct Case {
        const char* json;
        std::int32_t progress;
        ExternalTaskStatus status;
    };
    const Case cases[] = {
        {R"({"progress": 250, "status": "active"})", 2, ExternalTaskStatus::Active},
        {R"({"progress": 99, "status": "completed"})", 0, ExternalTaskStatus::Completed},
        {R"({"status": "collected"})", 0, ExternalTaskStatus::Collected},
        {R"({"progress": 100, "status": "done"})", 1, ExternalTaskStatus::NotStarted},
        {R"({"progress": "x", "status": 2})", 0, ExternalTaskStatus::NotStarted},
    };
    for (const Case& c : cases) {
        const GameEventExternalTask task(boost::json::parse(c.json));
        EXPECT_EQ(task.Progress, c.progress) << c.json;
        EXPECT_EQ(task.Status, c.status) << c.json;
    }
}

TEST(ExternalTaskTest, ARequirementGivesTheTitleOfTheTasksTerm) {
    const GameEventExternalTask task(boost::json::parse(R"({"id": 4, "progress": 300,
        "requirement": {"type": "level", "what": "castle", "times": 5, "externalId": "ext-9"},
        "rewards": {"items": [{"id": 1001, "amount": 2}, {"id": 1002, "amount": 1}]}})"));
    ASSERT_TRUE(task.Requirement);
    EXPECT_EQ(task.Requirement->Times, 5);
    EXPECT_EQ(task.Requirement->ExternalId, "ext-9");
    // The title comes from the term built around the task's id, here 4. The test environment has
    // no text for it and returns the key itself.
    EXPECT_EQ(task.Title, "CrossPromoQuest4Title");
    EXPECT_EQ(task.Items.size(), 2u);

    const GameEventExternalTask bare(boost::json::parse(R"({"id": 5, "items": [{"id": 1}]})"));
    EXPECT_FALSE(bare.Requirement);
    EXPECT_EQ(bare.Title, "") << "a task without a requirement has no title";
    EXPECT_TRUE(bare.Items.empty()) << "reward items come under \"rewards\"";

    // Marks this one key as having no translation. The task does have a requirement, so the
    // missing text alone has to account for the empty title.
    testing::UntranslatedTerms().insert("CrossPromoQuest6Title");
    const GameEventExternalTask untranslated(boost::json::parse(R"({"id": 6, "requirement": {"times": 1}})"));
    EXPECT_EQ(untranslated.Title, "") << "no stand-in text in the row";
}

TEST(ExternalTaskTest, APushUpdatesOnlyProgressAndStatus) {
    GameEventExternalTask task(boost::json::parse(R"({"id": 4, "requirement": {"times": 5},
        "rewards": {"items": [{"id": 1001, "amount": 2}]}})"));
    // 420 becomes 4 as in the constructor. The requirement of 9 is in the push to prove that it is
    // ignored: the task keeps the 5 it was built with.
    task.Update(boost::json::parse(
        R"({"id": 4, "progress": 420, "status": "completed", "requirement": {"times": 9}})"));
    EXPECT_EQ(task.Progress, 4);
    EXPECT_EQ(task.Status, ExternalTaskStatus::Completed);
    EXPECT_EQ(task.Requirement->Times, 5);
    EXPECT_EQ(task.Items.size(), 1u);
    // This push has no progress and an unknown status, so both values stay. Falling back to
    // defaults, as a new task does, would take the player from Completed to NotStarted.
    task.Update(boost::json::parse(R"({"id": 4, "status": "done"})"));
    EXPECT_EQ(task.Status, ExternalTaskStatus::Completed);
    EXPECT_EQ(task.Progress, 4);
}

}  // namespace
}  // namespace bluegray
