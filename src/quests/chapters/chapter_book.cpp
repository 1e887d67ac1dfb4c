/*
 * Holds the configured quest chapters and the player's progress in them, reading a chapter's
 * record from its JSON only when it is needed. One static list of slots, sorted by chapter number,
 * is the shared state; ChapterSlots compares it with the configuration before each lookup and
 * rebuilds it after a change. Updates go straight into a decoded record, while for an undecoded
 * one a temporary record is read, changed and reduced to its progress. At login the order matters:
 * task updates first, then the chest flags, which depend on claimed tasks, then the current
 * chapter's shared counters.
 */
#include "quests/chapters/chapter_book.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "city/ports/city_trail_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/memory/heap_shares.hpp"

namespace bluegray::quests {
namespace {

namespace tj = tolerant_json;
using TaskType = ChapterBookTask::TaskType;

constexpr std::array<std::pair<std::string_view, TaskType>, 7> kTaskTypeNames{{
    {"None", TaskType::None},
    {"Completed", TaskType::Completed},
    {"Train", TaskType::Train},
    {"Build", TaskType::Build},
    {"Research", TaskType::Research},
    {"Miscellaneous", TaskType::Miscellaneous},
    {"Veld", TaskType::Veld},
}};

// {"items": [{"id", "amount"}]} appended to `into`.
void ReadItems(const JsonNode& rewards, std::vector<ItemModel>& into) {
    const JsonArray* items =
        tj::Member(rewards, "items") ? tj::Member(rewards, "items")->if_array() : nullptr;
    if (items == nullptr) return;
    for (const JsonNode& item : *items) {
        ItemModel model;
        model.Id = tj::Text(tj::Member(item, "id"));
        model.Amount = tj::UInt64(tj::Member(item, "amount"), "amount");
        into.push_back(std::move(model));
    }
}

// A task's progress as the updates left it, kept for a chapter that is not decoded.
struct ChapterTaskProgress {
    // Progress is matched to tasks by position alone, which holds because a changed configuration
    // drops the slot together with its list.
    std::uint64_t counter = 0;
    bool completed = false;
    bool claimed = false;
};

// One configured chapter: the configuration's record (held, so that a record at a reused address is
// never taken for the one decoded) and its decoded record, none until the chapter is asked for.
// Until then the chapter keeps only its tasks' progress in order (none: every task open) and its
// chest's flag, which the record takes over when it is decoded.
using Configured = std::shared_ptr<bluegray::ChapterBook>;
struct ChapterSlot {
    std::int32_t number = 0;
    // Holds the flag only while the record is undecoded; afterwards the record's
    // IsChapterCompletedAndClaimed is the one read and written, and this copy goes stale.
    bool chestClaimed = false;
    Configured source;
    std::unique_ptr<ChapterBook> chapter;
    std::vector<ChapterTaskProgress> progress;
};

// The configured chapters by number.
std::vector<ChapterSlot>& HeldChapterSlots() {
    static std::vector<ChapterSlot> slots;
    return slots;
}

// Whether `slots` are the configuration's chapters as they stand (each number with its record).
bool SameConfiguredChapters(const std::vector<ChapterSlot>& slots,
                            const std::unordered_map<std::int32_t, Configured>& configured) {
    // Entries with a null record get no slot, so they are left out of the count too. Numbers are
    // unique on both sides, so equal counts plus a match for each slot prove the sets equal;
    // without the count a newly added chapter would go unnoticed.
    std::size_t present = 0;
    for (const auto& entry : configured)
        if (entry.second) ++present;
    if (present != slots.size()) return false;
    return std::all_of(slots.begin(), slots.end(), [&configured](const ChapterSlot& slot) {
        const auto found = configured.find(slot.number);
        return found != configured.end() && found->second == slot.source;
    });
}

// The configured chapters, made again (with no record decoded) when the configuration's changed.
std::vector<ChapterSlot>& ChapterSlots() {
    std::vector<ChapterSlot>& slots = HeldChapterSlots();
    const auto& configured = Game::Instance().ChapterBookDefinitions;
    if (SameConfiguredChapters(slots, configured)) return slots;
    // Rebuilding throws away decoded records and kept progress alike, so a ChapterBook pointer
    // obtained earlier is no longer valid after this.
    slots.clear();
    for (const auto& [number, source] : configured)
        if (source) slots.push_back({number, false, source, nullptr, {}});
    // The map has no order, while the binary search in FindChapterSlot and the use of the last
    // slot as the last chapter both need one.
    std::sort(slots.begin(), slots.end(),
              [](const ChapterSlot& a, const ChapterSlot& b) { return a.number < b.number; });
    slots.shrink_to_fit();
    return slots;
}

// Slots must be sorted by number. Numbers may have gaps: with 1, 2 and 4 a search for 3 lands on
// 4, and the comparison turns that into null.
ChapterSlot* FindChapterSlot(std::vector<ChapterSlot>& slots, std::int32_t number) {
    const auto found =
        std::lower_bound(slots.begin(), slots.end(), number,
                         [](const ChapterSlot& slot, std::int32_t n) { return slot.number < n; });
    return found != slots.end() && found->number == number ? &*found : nullptr;
}

// The chapter's record read from its text with the progress kept for it; the text stays text (no
// decoded tree is kept).
std::unique_ptr<ChapterBook> ReadChapterRecord(const ChapterSlot& slot) {
    std::unique_ptr<ChapterBook> chapter;
    slot.source->Json.Peek(
        [&chapter](const JsonNode& node) { chapter = std::make_unique<ChapterBook>(node); });
    if (!chapter) return chapter;
    const std::size_t kept = std::min(slot.progress.size(), chapter->ChapterBookTasks.size());
    for (std::size_t i = 0; i < kept; ++i) {
        ChapterBookTask& task = *chapter->ChapterBookTasks[i];
        task.TaskCounterValue = slot.progress[i].counter;
        task.TaskIsCompleted = slot.progress[i].completed;
        task.TaskIsClaimed = slot.progress[i].claimed;
    }
    chapter->IsChapterCompletedAndClaimed = slot.chestClaimed;
    return chapter;
}

// The progress of a record read for one update, kept for the chapter in its stead.
void KeepChapterProgress(ChapterSlot& slot, const ChapterBook& chapter) {
    std::vector<ChapterTaskProgress> progress;
    bool any = false;
    progress.reserve(chapter.ChapterBookTasks.size());
    for (const auto& task : chapter.ChapterBookTasks) {
        progress.push_back({task->TaskCounterValue, task->TaskIsCompleted, task->TaskIsClaimed});
        any = any || task->TaskCounterValue != 0 || task->TaskIsCompleted || task->TaskIsClaimed;
    }
    // Replaces the earlier list outright: the record was read with that progress already in it, so
    // nothing is lost. A list in which no task has progress is stored as an empty one, which saves
    // its memory.
    slot.progress = any ? std::move(progress) : std::vector<ChapterTaskProgress>{};
    slot.chestClaimed = chapter.IsChapterCompletedAndClaimed;
}

// The first call reads the record with its kept progress and stores it; from then on the record is
// the sole holder, so the list is released. The result is null when the record gives no chapter.
ChapterBook* DecodedChapter(ChapterSlot& slot) {
    if (!slot.chapter) {
        slot.chapter = ReadChapterRecord(slot);
        slot.progress = std::vector<ChapterTaskProgress>{};
    }
    return slot.chapter.get();
}

// A task-update object applied to the chapter's tasks.
void ApplyChapterTaskUpdate(ChapterBook& chapter, const JsonObject& tasks) {
    const auto& counters = Game::Instance().ChapterBookTaskCounters;
    for (const auto& member : tasks) {
        const std::int32_t number = tj::KeyInt(member.key());
        // A missing value ends the update.
        if (member.value().is_null()) return;
        // Keys are task numbers counted from 1; one outside the chapter is passed over and the
        // rest still applies.
        ChapterBookTask* task = chapter.Task(number);
        if (task == nullptr) continue;
        if (const JsonNode* status = tj::Member(member.value(), "status")) {
            const std::int32_t value = tj::Int(status, "status");
            // The two flags exclude each other: a status of Claimed clears TaskIsCompleted, and a
            // status that is neither clears both. Without a status the flags stay as they were.
            task->TaskIsCompleted = value == static_cast<int>(ChapterBookTask::TaskStatus::Completed);
            task->TaskIsClaimed = value == static_cast<int>(ChapterBookTask::TaskStatus::Claimed);
        }
        // The update's own counter wins; failing that, the value shared under the task's counter
        // id is taken, and with neither the old value stays.
        if (const JsonNode* counter = tj::Member(member.value(), "counter")) {
            task->TaskCounterValue = tj::UInt64(counter, "counter");
        } else if (const auto shared = counters.find(task->TaskCounterId); shared != counters.end()) {
            task->TaskCounterValue = shared->second;
        }
    }
}

}  // namespace

// ---- ChapterBookTask

ChapterBookTask::ChapterBookTask(const JsonNode& task) : ChapterBookTaskRequirements(task) {
    if (const JsonNode* id = tj::Member(task, "id")) {
        ID = tj::Int(id, "id");
        ChapterBookTaskRequirements.OwnerId = ID;
    }
    // In the configuration "counter" is the id of a shared counter; in a task update the same word
    // carries the value.
    tj::ReadIf(task, "counter", TaskCounterId, tj::UInt);
    if (const JsonNode* category = tj::Member(task, "category"))
        ChapterBookTaskType =
            Extensions::ToEnum(Utils::UppercaseFirst(tj::Text(category)), TaskType::None, kTaskTypeNames);
    const JsonNode* rewards = tj::Member(task, "rewards");
    if (rewards != nullptr && !rewards->is_null()) {
        ReadItems(*rewards, ChapterBookTaskRewardItems);
        if (const JsonNode* resources = tj::Member(*rewards, "resources");
            resources && resources->is_object())
            for (const auto& member : resources->as_object())
                ChapterBookTaskRewardResources.emplace_back(std::string(member.key()),
                                                            tj::Int(&member.value(), member.key()));
    }
    ChapterBookTaskRewardItems.shrink_to_fit();
    ChapterBookTaskRewardResources.shrink_to_fit();
}

// Chooses the wording by task type and, for some types, by the requirement: a Miscellaneous task
// of Type "supply" reads the Equipement texts, a Train task for "troops" the Default ones. The
// switch has no default label, so a compiler can warn when a new task type is not handled.
QuestTextSource ChapterBookTask::TextSource() const {
    const QuestRequirements& r = ChapterBookTaskRequirements;
    switch (ChapterBookTaskType) {
        case TaskType::Train:
            return r.What == "troops" ? QuestTextSource::Default : QuestTextSource::Train;
        case TaskType::Build:
            return r.What ? QuestTextSource::Build : QuestTextSource::Default;
        case TaskType::Research:
            return QuestTextSource::Research;
        case TaskType::Miscellaneous:
            if (r.Type == "destroy") return QuestTextSource::Monster;
            if (r.Type == "gather") return QuestTextSource::Gather;
            if (r.Type == "equipment" || r.Type == "supply") return QuestTextSource::Equipement;
            return QuestTextSource::Default;
        case TaskType::Veld:
            return QuestTextSource::Veld;
        case TaskType::None:
        case TaskType::Completed:
            break;
    }
    return QuestTextSource::Default;
}

std::string ChapterBookTask::GetShortDescription() const {
    const auto translation = MakeCityQuestTranslation(TextSource(), ChapterBookTaskRequirements);
    return translation ? translation->GetShortDescription() : std::string();
}

// ---- ChapterBook

ChapterBook::ChapterBook(const JsonNode& chapter) {
    tj::ReadIf(chapter, "id", ID, tj::Int);
    if (const JsonNode* name = tj::Member(chapter, "name")) Name = tj::Text(name);
    if (const JsonNode* rewards = tj::Member(chapter, "rewards"); rewards && !rewards->is_null()) {
        ChapterBookReward chest;
        tj::ReadIf(*rewards, "gold", chest.Gold, tj::UInt);
        // Gold is listed a second time as an item, ahead of the configured ones because ReadItems
        // appends; a chest without gold gets no such entry.
        if (chest.Gold != 0) chest.ChapterBookRewardItems.push_back({"61", 1, chest.Gold});
        ReadItems(*rewards, chest.ChapterBookRewardItems);
        ChapterBookRewards = std::move(chest);
    }
    if (const JsonNode* tasks = tj::Member(chapter, "tasks"); tasks && tasks->is_array()) {
        ChapterBookTasks.reserve(tasks->as_array().size());
        for (const JsonNode& task : tasks->as_array())
            ChapterBookTasks.push_back(std::make_shared<ChapterBookTask>(task));
    }
}

std::vector<std::shared_ptr<ChapterBookTask>> ChapterBook::DisplayChapterBookTasks() const {
    return DisplayChapterBookTasks(Ports::Get<CityTrailPort>().HasVeldtrekEnabled());
}

// Works on a copy of the list, because Task finds tasks by their position in the configured one;
// the tasks themselves are shared between both. Only the first Veld task is treated: enabled, it
// trades places with the second task, so A, B, C, V becomes A, V, C, B; disabled, it is left out.
// A chapter without one is returned in its configured order.
std::vector<std::shared_ptr<ChapterBookTask>> ChapterBook::DisplayChapterBookTasks(
    bool veldtrekEnabled) const {
    const auto veld = std::find_if(ChapterBookTasks.begin(), ChapterBookTasks.end(), [](const auto& task) {
        return task->ChapterBookTaskType == TaskType::Veld;
    });
    if (veld == ChapterBookTasks.end()) return ChapterBookTasks;
    std::vector<std::shared_ptr<ChapterBookTask>> shown = ChapterBookTasks;
    const auto at = static_cast<std::size_t>(veld - ChapterBookTasks.begin());
    if (veldtrekEnabled) {
        if (shown.size() >= 2) std::swap(shown[at], shown[1]);
    } else {
        shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return shown;
}

// Asks for claimed tasks, not merely completed ones. A hidden Veld task does not hold the chapter
// back, and a chapter with nothing to show counts as completed.
bool ChapterBook::IsChapterCompleted() const {
    const auto shown = DisplayChapterBookTasks();
    return std::all_of(shown.begin(), shown.end(), [](const auto& task) { return task->TaskIsClaimed; });
}

// A task updated to Claimed has lost its completed flag, so it appears in the claimed count and
// not here.
int ChapterBook::GetChapterBookCompletedTasksCount() const {
    const auto shown = DisplayChapterBookTasks();
    return static_cast<int>(
        std::count_if(shown.begin(), shown.end(), [](const auto& task) { return task->TaskIsCompleted; }));
}

int ChapterBook::GetChapterBookClaimedTasksCount() const {
    const auto shown = DisplayChapterBookTasks();
    return static_cast<int>(
        std::count_if(shown.begin(), shown.end(), [](const auto& task) { return task->TaskIsClaimed; }));
}

int ChapterBook::GetChapterBookAllTasksCount() const {
    return static_cast<int>(DisplayChapterBookTasks().size());
}

// The key is made from the id, for example "ChapterBookChapterName3", and Name is not used. A
// missing text is logged and returned empty.
std::string ChapterBook::GetChapterBookTitle() const {
    const std::string key = "ChapterBookChapterName" + std::to_string(ID);
    std::string title = texts::Term(key);
    if (title.empty()) log::Warn("[quests] the chapter title term {} has no text", key);
    return title;
}

// Numbers follow the configured order, not the displayed one. The test for less than 1 comes
// before the cast to an unsigned type, where a negative number would turn huge.
ChapterBookTask* ChapterBook::Task(std::int32_t number) const {
    if (number < 1 || static_cast<std::size_t>(number) > ChapterBookTasks.size()) return nullptr;
    return ChapterBookTasks[static_cast<std::size_t>(number - 1)].get();
}

// ---- ChapterBooks

std::size_t ChapterBooks::Count() {
    return ChapterSlots().size();
}

// Decodes on first request. The pointer belongs to the slot and lasts until the slots are rebuilt
// or forgotten, so it must not be kept across a configuration change.
ChapterBook* ChapterBooks::Find(std::int32_t chapterId) {
    ChapterSlot* slot = FindChapterSlot(ChapterSlots(), chapterId);
    return slot != nullptr ? DecodedChapter(*slot) : nullptr;
}

bool ChapterBooks::IsDecoded(std::int32_t chapterId) {
    const ChapterSlot* slot = FindChapterSlot(ChapterSlots(), chapterId);
    return slot != nullptr && slot->chapter != nullptr;
}

ChapterBook* ChapterBooks::Current() {
    return Find(Game::Instance().CurrentChapterBookIndex);
}

// Drops the progress along with the records; the next access builds fresh slots from the
// configuration.
void ChapterBooks::Forget() {
    HeldChapterSlots().clear();
}

void ChapterBooks::ReadLogin(const LoginValue& value) {
    // What the chapters' records keep counts as the login's part "chapters"; the texts decoded for
    // the reading are freed within it.
    HeapShares::Part("chapters", [&value] {
        const JsonObject& chapters = value.Object();
        if (const JsonNode* tasks = chapters.if_contains("tasksByChapter");
            tasks != nullptr && tasks->is_object()) {
            value.EachMember(tasks->get_object(), [](std::string_view key, const JsonNode& chapterTasks) {
                std::int32_t chapter = 0;
                const char* end = key.data() + key.size();
                const auto [last, error] = std::from_chars(key.data(), end, chapter);
                // The whole key has to be a number; "2b" or an empty key is skipped and the other
                // chapters are still read.
                if (key.empty() || error != std::errc{} || last != end) return;
                UpdateChapterBookTasks(chapter, chapterTasks);
            });
        }
        // Needs the claimed tasks set above. The step after it goes through Current, which leaves
        // the current chapter decoded.
        UpdateChapters();
        UpdateCurrentChapterAllTasksCounters();
    });
}

void ChapterBooks::UpdateChapterBookTasks(std::int32_t chapterId, const JsonNode& updatedTasks) {
    const JsonObject* tasks = updatedTasks.if_object();
    // An empty update changes nothing.
    if (tasks == nullptr || tasks->empty()) return;
    ChapterSlot* slot = FindChapterSlot(ChapterSlots(), chapterId);
    if (slot == nullptr) return;
    if (slot->chapter) {
        ApplyChapterTaskUpdate(*slot->chapter, *tasks);
        return;
    }
    // A chapter not asked for yet is read for the update and keeps only its progress.
    const std::unique_ptr<ChapterBook> chapter = ReadChapterRecord(*slot);
    if (!chapter) return;
    ApplyChapterTaskUpdate(*chapter, *tasks);
    KeepChapterProgress(*slot, *chapter);
}

// A chapter's chest flag is true when all its shown tasks are claimed and its id lies before the
// current chapter. Both conditions are evaluated anew, so the flag can also go back to false.
void ChapterBooks::UpdateChapters() {
    std::vector<ChapterSlot>& slots = ChapterSlots();
    const std::int32_t current = Game::Instance().CurrentChapterBookIndex;
    if (slots.empty() || current < 1) return;
    // Past the last chapter, each step sets the last chapter's flag again: it is set once.
    const auto count = static_cast<std::int32_t>(slots.size());
    // With 10 chapters and a current index of 12 the loop ends at 10, and chapter 10 can get its
    // flag because 10 is below 12; at index 10 it cannot.
    const std::int32_t last = current > count ? count : current;
    for (std::int32_t i = 1; i <= last; ++i) {
        ChapterSlot* slot = FindChapterSlot(slots, i);
        if (slot == nullptr) continue;
        if (slot->chapter) {
            ChapterBook& chapter = *slot->chapter;
            chapter.IsChapterCompletedAndClaimed = chapter.IsChapterCompleted() && chapter.ID < current;
            continue;
        }
        // A chapter not asked for yet is read for its flag, which it keeps.
        if (const std::unique_ptr<ChapterBook> chapter = ReadChapterRecord(*slot))
            slot->chestClaimed = chapter->IsChapterCompleted() && chapter->ID < current;
    }
}

// Overwrites the counters of the current chapter's tasks with the shared values, even one that an
// update had set itself; tasks whose counter id has no shared value keep theirs.
void ChapterBooks::UpdateCurrentChapterAllTasksCounters() {
    ChapterBook* chapter = Current();
    if (chapter == nullptr) return;
    const auto& counters = Game::Instance().ChapterBookTaskCounters;
    for (const auto& task : chapter->ChapterBookTasks)
        if (const auto found = counters.find(task->TaskCounterId); found != counters.end())
            task->TaskCounterValue = found->second;
}

bool ChapterBooks::BookActive() {
    std::vector<ChapterSlot>& slots = ChapterSlots();
    if (slots.empty()) return false;
    const std::int32_t current = Game::Instance().CurrentChapterBookIndex;
    // An index past the number of chapters means the book is over; the lookup also rejects an
    // index that no chapter carries.
    if (current > static_cast<std::int32_t>(slots.size()) || FindChapterSlot(slots, current) == nullptr)
        return false;
    const ChapterSlot& last = slots.back();
    // Reads the flag from whichever side holds it, so asking does not decode the last chapter.
    return !(last.chapter ? last.chapter->IsChapterCompletedAndClaimed : last.chestClaimed);
}

}  // namespace bluegray::quests
