// The chapter book's records and state: the chapters of the configuration with their tasks, task
// rewards and chest, the player's progress on each task (login data and "onRefreshChapters"),
// which tasks a player sees (the trail task moves or drops with the trail mode), and whether the
// book is still active.
//
// Points of attention:
// - The configuration keeps each chapter as its text (Game::ChapterBookDefinitions); a chapter's
//   record here is decoded from its text when that chapter is first asked for (Find, Current; the
//   text stays text: no decoded tree is kept), so that a player holds the record of the chapter
//   the screens show, not of the whole book. The updates and the chests' flags of a chapter not
//   asked for read its text for the call and keep only its tasks' progress and its chest's flag,
//   which its record takes over once decoded. All of it is dropped whenever the configuration's
//   chapters change, which also drops the progress: the next player data or push writes it again.
// - A task is addressed by its number, its place in the chapter from 1; the configuration gives
//   each task that number as its "id".
// - Missing keys leave 0, empty or none; a category that names no kind gives None; a chapter or
//   task term without a translation gives the empty text (logged).
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/item_model.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/quest_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray::quests {

struct ChapterBookReward {
    std::uint32_t Gold = 0;
    // A non-zero gold comes first as the item "61" (amount 1, quantity the gold).
    std::vector<ItemModel> ChapterBookRewardItems;
};

class ChapterBookTask {
  public:
    enum class TaskType {
        None = 0,
        Completed = 1,
        Train = 2,
        Build = 3,
        Research = 4,
        Miscellaneous = 5,
        Veld = 6
    };
    enum class TaskStatus { Completed = 0, Claimed = 1 };

    ChapterBookTask() = default;
    explicit ChapterBookTask(const JsonNode& task);

    std::int32_t ID = 0;
    QuestRequirements ChapterBookTaskRequirements;
    std::vector<ItemModel> ChapterBookTaskRewardItems;
    // In the configuration's order.
    std::vector<std::pair<std::string, std::int32_t>> ChapterBookTaskRewardResources;
    TaskType ChapterBookTaskType = TaskType::None;
    bool TaskIsCompleted = false;
    bool TaskIsClaimed = false;
    std::uint64_t TaskCounterValue = 0;
    std::uint32_t TaskCounterId = 0;

    // The text source's short description, made at each call (a task keeps no text source).
    std::string GetShortDescription() const;
    // The text source the task's kind and requirement choose.
    QuestTextSource TextSource() const;
};

class ChapterBook {
  public:
    ChapterBook() = default;
    explicit ChapterBook(const JsonNode& chapter);

    std::int32_t ID = 0;
    std::string Name;
    std::optional<ChapterBookReward> ChapterBookRewards;
    std::vector<std::shared_ptr<ChapterBookTask>> ChapterBookTasks;
    bool ChapterHasSide = false;
    bool IsChapterCompletedAndClaimed = false;

    // The tasks the views show and the counts use: a trail task shows second while the trail mode
    // is on (CityTrailPort::HasVeldtrekEnabled) and not at all otherwise.
    std::vector<std::shared_ptr<ChapterBookTask>> DisplayChapterBookTasks() const;
    std::vector<std::shared_ptr<ChapterBookTask>> DisplayChapterBookTasks(bool veldtrekEnabled) const;
    bool IsChapterCompleted() const;
    int GetChapterBookCompletedTasksCount() const;
    int GetChapterBookClaimedTasksCount() const;
    int GetChapterBookAllTasksCount() const;
    // "ChapterBookChapterName<id>"'s text; empty without a translation.
    std::string GetChapterBookTitle() const;
    // A task by its number (from 1), or none.
    ChapterBookTask* Task(std::int32_t number) const;
};

// The player's chapter book, over the model's chapter definitions, index and counters.
class ChapterBooks {
  public:
    // How many chapters the configuration has (none decoded for it).
    static std::size_t Count();
    // The chapter of that number, decoded when first asked for; none when not configured. The
    // record stays until the configuration's chapters change.
    static ChapterBook* Find(std::int32_t chapterId);
    // Whether that chapter's record has been decoded yet (the tests of what a login decodes).
    static bool IsDecoded(std::int32_t chapterId);
    // The chapter at Game::CurrentChapterBookIndex, or none.
    static ChapterBook* Current();
    // Drops the decoded chapters and the progress kept (tests, a new configuration).
    static void Forget();

    // The player object's "chapters" (an object; the loader has read "current"): each chapter of
    // "tasksByChapter" updated in order (a key that is no number is skipped, and left to the
    // loader's report), then the chests' flags and the current chapter's counters. Counted as the
    // part "chapters" of the login's share in the memory report.
    static void ReadLogin(const LoginValue& value);
    // A task-update object ({"<number>": {"status", "counter"}}) applied to the chapter.
    static void UpdateChapterBookTasks(std::int32_t chapterId, const JsonNode& updatedTasks);
    // The chest flags of the chapters up to the current one.
    static void UpdateChapters();
    // The shared counters copied into the current chapter's tasks.
    static void UpdateCurrentChapterAllTasksCounters();
    // Steps 3 to 5 of the activity check: whether there is a current chapter and the last
    // chapter's chest is still to be claimed.
    static bool BookActive();
};

}  // namespace bluegray::quests
