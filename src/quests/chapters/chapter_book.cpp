#include "quests/chapters/chapter_book.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "city/ports/city_trail_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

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

// The decoded chapters and the configuration records they came from.
// The configuration's records are held, so that a record at a reused address is never taken for
// the one decoded.
using Configured = std::shared_ptr<bluegray::ChapterBook>;
struct Decoded {
    std::vector<Configured> sources;
    ChapterBooks::Chapters chapters;
};

Decoded& State() {
    static Decoded state;
    return state;
}

}  // namespace

// ---- ChapterBookTask

ChapterBookTask::ChapterBookTask(const JsonNode& task) : ChapterBookTaskRequirements(task) {
    if (const JsonNode* id = tj::Member(task, "id")) {
        ID = tj::Int(id, "id");
        ChapterBookTaskRequirements.OwnerId = ID;
    }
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
    translation_ = MakeCityQuestTranslation(TextSource(), ChapterBookTaskRequirements);
}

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
    return translation_ ? translation_->GetShortDescription() : std::string();
}

// ---- ChapterBook

ChapterBook::ChapterBook(const JsonNode& chapter) {
    tj::ReadIf(chapter, "id", ID, tj::Int);
    if (const JsonNode* name = tj::Member(chapter, "name")) Name = tj::Text(name);
    if (const JsonNode* rewards = tj::Member(chapter, "rewards"); rewards && !rewards->is_null()) {
        ChapterBookReward chest;
        tj::ReadIf(*rewards, "gold", chest.Gold, tj::UInt);
        if (chest.Gold != 0) chest.ChapterBookRewardItems.push_back({"61", 1, chest.Gold});
        ReadItems(*rewards, chest.ChapterBookRewardItems);
        ChapterBookRewards = std::move(chest);
    }
    if (const JsonNode* tasks = tj::Member(chapter, "tasks"); tasks && tasks->is_array())
        for (const JsonNode& task : tasks->as_array())
            ChapterBookTasks.push_back(std::make_shared<ChapterBookTask>(task));
}

std::vector<std::shared_ptr<ChapterBookTask>> ChapterBook::DisplayChapterBookTasks() const {
    return DisplayChapterBookTasks(Ports::Get<CityTrailPort>().HasVeldtrekEnabled());
}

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

bool ChapterBook::IsChapterCompleted() const {
    const auto shown = DisplayChapterBookTasks();
    return std::all_of(shown.begin(), shown.end(), [](const auto& task) { return task->TaskIsClaimed; });
}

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

std::string ChapterBook::GetChapterBookTitle() const {
    const std::string key = "ChapterBookChapterName" + std::to_string(ID);
    std::string title = texts::Term(key);
    if (title.empty()) log::Warn("[quests] the chapter title term {} has no text", key);
    return title;
}

ChapterBookTask* ChapterBook::Task(std::int32_t number) const {
    if (number < 1 || static_cast<std::size_t>(number) > ChapterBookTasks.size()) return nullptr;
    return ChapterBookTasks[static_cast<std::size_t>(number - 1)].get();
}

// ---- ChapterBooks

const ChapterBooks::Chapters& ChapterBooks::Definitions() {
    Decoded& state = State();
    const auto& configured = Game::Instance().ChapterBookDefinitions;
    // The configuration keeps its chapters by number; this order is the chapters' own.
    std::map<std::int32_t, Configured> sources;
    for (const auto& [number, chapter] : configured)
        if (chapter) sources.emplace(number, chapter);
    std::vector<Configured> ordered;
    for (const auto& [number, chapter] : sources) ordered.push_back(chapter);
    if (ordered == state.sources) return state.chapters;
    state.sources = std::move(ordered);
    state.chapters.clear();
    for (const auto& [number, source] : sources) {
        auto chapter = std::make_shared<quests::ChapterBook>(source->Json.get());
        state.chapters.emplace(number, std::move(chapter));
    }
    return state.chapters;
}

ChapterBook* ChapterBooks::Find(std::int32_t chapterId) {
    const Chapters& chapters = Definitions();
    const auto found = chapters.find(chapterId);
    return found != chapters.end() ? found->second.get() : nullptr;
}

ChapterBook* ChapterBooks::Current() {
    return Find(Game::Instance().CurrentChapterBookIndex);
}

void ChapterBooks::Forget() {
    State() = Decoded{};
}

void ChapterBooks::ReadLogin(const LoginValue& value) {
    const JsonObject& chapters = value.Object();
    if (const JsonNode* tasks = chapters.if_contains("tasksByChapter");
        tasks != nullptr && tasks->is_object()) {
        value.EachMember(tasks->get_object(), [](std::string_view key, const JsonNode& chapterTasks) {
            std::int32_t chapter = 0;
            const char* end = key.data() + key.size();
            const auto [last, error] = std::from_chars(key.data(), end, chapter);
            if (key.empty() || error != std::errc{} || last != end) return;
            UpdateChapterBookTasks(chapter, chapterTasks);
        });
    }
    UpdateChapters();
    UpdateCurrentChapterAllTasksCounters();
}

void ChapterBooks::UpdateChapterBookTasks(std::int32_t chapterId, const JsonNode& updatedTasks) {
    const JsonObject* tasks = updatedTasks.if_object();
    if (tasks == nullptr) return;
    const auto& counters = Game::Instance().ChapterBookTaskCounters;
    ChapterBook* chapter = Find(chapterId);
    for (const auto& member : *tasks) {
        const std::int32_t number = tj::KeyInt(member.key());
        // A missing value ends the update.
        if (member.value().is_null()) return;
        ChapterBookTask* task = chapter ? chapter->Task(number) : nullptr;
        if (task == nullptr) continue;
        if (const JsonNode* status = tj::Member(member.value(), "status")) {
            const std::int32_t value = tj::Int(status, "status");
            task->TaskIsCompleted = value == static_cast<int>(ChapterBookTask::TaskStatus::Completed);
            task->TaskIsClaimed = value == static_cast<int>(ChapterBookTask::TaskStatus::Claimed);
        }
        if (const JsonNode* counter = tj::Member(member.value(), "counter")) {
            task->TaskCounterValue = tj::UInt64(counter, "counter");
        } else if (const auto shared = counters.find(task->TaskCounterId); shared != counters.end()) {
            task->TaskCounterValue = shared->second;
        }
    }
}

void ChapterBooks::UpdateChapters() {
    const Chapters& chapters = Definitions();
    const std::int32_t current = Game::Instance().CurrentChapterBookIndex;
    if (chapters.empty() || current < 1) return;
    const auto count = static_cast<std::int32_t>(chapters.size());
    for (std::int32_t i = 1; i <= current; ++i) {
        const auto found = chapters.find(i > count ? count : i);
        if (found == chapters.end()) continue;
        ChapterBook& chapter = *found->second;
        chapter.IsChapterCompletedAndClaimed = chapter.IsChapterCompleted() && chapter.ID < current;
    }
}

void ChapterBooks::UpdateCurrentChapterAllTasksCounters() {
    ChapterBook* chapter = Current();
    if (chapter == nullptr) return;
    const auto& counters = Game::Instance().ChapterBookTaskCounters;
    for (const auto& task : chapter->ChapterBookTasks)
        if (const auto found = counters.find(task->TaskCounterId); found != counters.end())
            task->TaskCounterValue = found->second;
}

bool ChapterBooks::BookActive() {
    const Chapters& chapters = Definitions();
    if (chapters.empty()) return false;
    const std::int32_t current = Game::Instance().CurrentChapterBookIndex;
    if (current > static_cast<std::int32_t>(chapters.size()) || !chapters.contains(current)) return false;
    return !chapters.rbegin()->second->IsChapterCompletedAndClaimed;
}

}  // namespace bluegray::quests
