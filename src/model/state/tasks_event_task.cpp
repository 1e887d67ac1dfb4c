/*
 * Builds an event task from its JSON and answers for its texts, its sprite and its place in the
 * event's list. The constructor reads the plain numbers, then the requirement, whose type text
 * becomes an EventTaskType, then the status, and finally picks the text source from type and
 * requirement together. GetShortDescription relies on that source, while GetTitle and
 * GetSpriteName work from the raw requirement texts. OrderTasksList sorts on the day, status and
 * id read here.
 */
#include "model/state/tasks_event_task.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game_event.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

namespace tj = tolerant_json;

namespace {

using Type = TasksEventTask::EventTaskType;

// TypeFromText searches this table by exact name, so a new enum value needs a row here or its text
// maps to None. The array size must grow with it.
constexpr std::array<std::pair<std::string_view, Type>, 26> kTypeNames{{
    {"None", Type::None},
    {"Completed", Type::Completed},
    {"Train", Type::Train},
    {"Build", Type::Build},
    {"Research", Type::Research},
    {"LootCrate", Type::LootCrate},
    {"BlackMarket", Type::BlackMarket},
    {"DailyTask", Type::DailyTask},
    {"Gather", Type::Gather},
    {"Collect", Type::Collect},
    {"Help", Type::Help},
    {"UseStamina", Type::UseStamina},
    {"IncreasePower", Type::IncreasePower},
    {"DonateAllianceResearch", Type::DonateAllianceResearch},
    {"Destroy", Type::Destroy},
    {"UseSpeedUpTime", Type::UseSpeedUpTime},
    {"Login", Type::Login},
    {"Miscellaneous", Type::Miscellaneous},
    {"CompleteColumn", Type::CompleteColumn},
    {"CompleteRow", Type::CompleteRow},
    {"CompleteAll", Type::CompleteAll},
    {"MakePurchase", Type::MakePurchase},
    {"Craft", Type::Craft},
    {"Heal", Type::Heal},
    {"Start", Type::Start},
    {"Send", Type::Send},
}};

// The whole text as a decimal integer, or 0.
std::int32_t WholeNumber(const std::string& text) {
    // The end check rejects partial numbers: "12" gives 12, but "12a" stops at the letter and
    // gives 0. Words such as "troops" and values beyond 32 bits give 0 too, so 0 does not prove
    // that the text was a number.
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() ? value : 0;
}

}  // namespace

TasksEventTask::TasksEventTask(const JsonNode& json) : Json(json) {
    if (const JsonNode* v = tj::Member(json, "id")) Id = tj::Int(v, "task id");
    if (const JsonNode* v = tj::Member(json, "points")) m_Points = tj::Int(v, "task points");
    if (const JsonNode* v = tj::Member(json, "progress")) Progress = tj::Int(v, "task progress");
    if (const JsonNode* v = tj::Member(json, "day")) m_Day = tj::Int(v, "task day");
    if (const JsonNode* v = tj::Member(json, "row")) Row = tj::Int(v, "task row");
    if (const JsonNode* v = tj::Member(json, "column")) Column = tj::Int(v, "task column");
    // Anything but an array under "rewards" leaves Items empty.
    if (const JsonNode* items = tj::Member(tj::Member(json, "rewards"), "items"); items && items->is_array())
        Items = items->get_array();
    const JsonNode* requirement = tj::Member(json, "requirement");
    if (requirement != nullptr && requirement->is_object()) {
        TaskQuestRequirements = QuestRequirements(*requirement);
        // Set after the assignment above, which replaces the whole requirement object and would
        // wipe an earlier OwnerId.
        TaskQuestRequirements.OwnerId = Id;
        m_Type = TaskQuestRequirements.TypeText();
        m_What = TaskQuestRequirements.WhatText();
        // Only a purely numeric "what" gives an amount here; for a named target it stays 0 and
        // m_What carries the meaning.
        WhatAmount = WholeNumber(m_What);
        TimesAmount = TaskQuestRequirements.Times;
        if (const JsonNode* v = tj::Member(requirement, "howMany")) HowMany = tj::Int(v, "task howMany");
        TasksEventTaskType = TypeFromText(m_Type);
    }
    // A requirement that is found but is not an object does not count as absent: the status stays
    // Active and the type stays None.
    if (tj::Member(json, "requirement") == nullptr) CurrentStatus = Status::Unavailable;
    // Runs after the requirement check so that the server's word wins: a task without a
    // requirement but with "completed" ends as Completed, not Unavailable. The match is
    // case-sensitive.
    if (const JsonNode* status = tj::Member(json, "status")) {
        const std::string text = tj::Text(status);
        if (text == "active") CurrentStatus = Status::Active;
        if (text == "completed") CurrentStatus = Status::Completed;
        if (text == "collected") CurrentStatus = Status::Collected;
    }
    // Has to follow the requirement block, because it reads the type and requirement filled in
    // there.
    SetTranslationSource();
}

// The other fields keep their defaults, so the status is Active and IsAvailableToProgress returns
// true; callers must test IsEmpty to tell a placeholder from a real task.
TasksEventTask::TasksEventTask(bool) : IsEmpty(true) {}

TasksEventTask::EventTaskType TasksEventTask::TypeFromText(std::string_view text) {
    // Only the first letter is changed: "useStamina" finds UseStamina, while "usestamina" becomes
    // "Usestamina" and ends as None.
    const std::string name = Utils::UppercaseFirst(text);
    for (const auto& [member, type] : kTypeNames) {
        if (member == name) return type;
    }
    return Type::None;
}

std::optional<QuestTextSource> TasksEventTask::TextSourceFor(EventTaskType type, const QuestRequirements& r) {
    // There is no default case, so a compiler can warn when a new enum value is not handled; the
    // return after the switch covers numbers outside the enum.
    switch (type) {
        case Type::None:
        case Type::CompleteColumn:
        case Type::CompleteRow:
        case Type::CompleteAll:
            return std::nullopt;
        case Type::Completed:
            return QuestTextSource::Default;
        case Type::Train:
            // The general "troops" target takes the default text; any other target, or none, takes
            // the Train source.
            return r.What == "troops" ? QuestTextSource::Default : QuestTextSource::Train;
        case Type::Build:
            return r.What ? QuestTextSource::Build : QuestTextSource::Default;
        case Type::Research:
            return QuestTextSource::Research;
        case Type::LootCrate:
            return QuestTextSource::LootCrate;
        case Type::BlackMarket:
            return QuestTextSource::BlackMarket;
        case Type::DailyTask:
            return QuestTextSource::DailyTask;
        case Type::Gather:
            return QuestTextSource::Gather;
        case Type::Collect:
            return QuestTextSource::CollectAllianceGift;
        case Type::Help:
            return QuestTextSource::AllianceHelp;
        case Type::UseStamina:
            return QuestTextSource::UseStamina;
        case Type::IncreasePower:
            return QuestTextSource::IncreasePower;
        case Type::DonateAllianceResearch:
            return QuestTextSource::DonateAllianceResearch;
        case Type::Destroy:
            return QuestTextSource::Monster;
        case Type::UseSpeedUpTime:
            return QuestTextSource::UseSpeedUpTime;
        case Type::Login:
            return QuestTextSource::Login;
        case Type::Miscellaneous:
            return r.What == "joinAlliance" ? QuestTextSource::Equipement : QuestTextSource::Default;
        case Type::MakePurchase:
        case Type::Craft:
        case Type::Heal:
        case Type::Start:
        case Type::Send:
            return QuestTextSource::BingoEventTask;
    }
    return std::nullopt;
}

// Call it again after changing the type or the requirement, as nothing else refreshes the text.
// The previous translation is let go, so a pointer obtained from TextSource should not be kept
// across this call.
void TasksEventTask::SetTranslationSource() {
    const auto source = TextSourceFor(TasksEventTaskType, TaskQuestRequirements);
    _tasksEventTaskTranslation = source ? MakeCityQuestTranslation(*source, TaskQuestRequirements) : nullptr;
}

std::string TasksEventTask::GetShortDescription() const {
    // The three board chests have no text source, so their descriptions come from fixed terms.
    // Other types ask the translation, and without one the result is empty.
    switch (TasksEventTaskType) {
        case Type::CompleteColumn:
            return texts::Term("BingoTaskCompleteColumnTitle");
        case Type::CompleteRow:
            return texts::Term("BingoTaskCompleteRowTitle");
        case Type::CompleteAll:
            return texts::Term("BingoTaskCompleteAllTitle");
        default:
            break;
    }
    return _tasksEventTaskTranslation ? _tasksEventTaskTranslation->GetShortDescription() : std::string();
}

std::string TasksEventTask::GetTitle() const {
    // The term is chosen from the raw texts, not the enum, so a type that mapped to None is still
    // looked up by its own text. The amount shown is HowMany, even when Target returns
    // TimesAmount.
    const std::string text = texts::Term(DailyTaskTitleTerm(m_Type, m_What, HowMany));
    if (text.empty()) return {};
    return Utils::ReplaceAll(text, "{AMOUNT}", Utils::FormatNumber(HowMany));
}

std::string TasksEventTask::GetSpriteName() const {
    return Ports::Get<QuestItemsPort>().DailyTaskSprite(m_What);
}

void OrderTasksList(GameEvent& event) {
    auto tasks = event.TasksEventTasks;
    // Null entries must go before the sort, since the comparison dereferences both sides.
    std::erase(tasks, nullptr);
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
        // Each key decides only when the two sides differ, which keeps the ordering consistent.
        // Within one day, tasks 4 (active), 7 (collected) and 9 (completed) come out as 9, 4, 7.
        if (a->m_Day != b->m_Day) return a->m_Day < b->m_Day;
        if (a->IsAvailableForCollect() != b->IsAvailableForCollect()) return a->IsAvailableForCollect();
        if (a->IsCollected() != b->IsCollected()) return !a->IsCollected();
        return a->Id < b->Id;
    });
    event.TasksEventTasks = std::move(tasks);
}

}  // namespace bluegray
