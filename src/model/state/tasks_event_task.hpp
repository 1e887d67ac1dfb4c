// One task of a tasks event (the five-day and the bingo layouts): its progress, status, points and
// reward items, the requirement with its text source, and its queries. The event record holds the
// event's tasks (GameEvent::TasksEventTasks); the events read them from the event's "tasks" array,
// the quests' progress push moves them on.
//
// Points of attention:
// - The status starts Active, becomes Unavailable without a "requirement", and the server's
//   "status" is applied last; an unknown status text leaves it.
// - The requirement type maps to EventTaskType only when it is exactly a value's name once its
//   first letter is upper-cased; anything else is None, which has no text source.
// - Holders keep the same task object when the event reorders its list.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/state/quest_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class TasksEventTask {
  public:
    enum class Status : std::int32_t { Unavailable = -1, Active = 0, Completed = 1, Collected = 2 };
    enum class EventTaskType : std::int32_t {
        None = 0,
        Completed = 1,
        Train = 2,
        Build = 3,
        Research = 4,
        LootCrate = 5,
        BlackMarket = 6,
        DailyTask = 7,
        Gather = 8,
        Collect = 9,
        Help = 10,
        UseStamina = 11,
        IncreasePower = 12,
        DonateAllianceResearch = 13,
        Destroy = 14,
        UseSpeedUpTime = 15,
        Login = 16,
        Miscellaneous = 17,
        CompleteColumn = 18,
        CompleteRow = 19,
        CompleteAll = 20,
        MakePurchase = 21,
        Craft = 22,
        Heal = 23,
        Start = 24,
        Send = 25,
    };

    explicit TasksEventTask(const JsonNode& json);
    // A placeholder task (the flag is ignored): empty, no requirement, no items, no text source.
    explicit TasksEventTask(bool);

    std::int32_t Id = 0;
    std::int32_t m_Day = 0;
    std::int32_t m_Points = 0;
    std::int32_t Progress = 0;
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    std::string m_Type;
    std::string m_What;
    std::int32_t WhatAmount = 0;
    std::int32_t TimesAmount = 0;
    std::int32_t HowMany = 0;
    EventTaskType TasksEventTaskType = EventTaskType::None;
    Status CurrentStatus = Status::Active;
    JsonArray Items;  // {"id", "amount"} per reward item
    bool IsEmpty = false;
    QuestRequirements TaskQuestRequirements;
    JsonNode Json;  // the task as sent

    bool IsAvailableForCollect() const { return CurrentStatus == Status::Completed; }
    bool IsAvailableToProgress() const { return CurrentStatus == Status::Active; }
    bool IsCollected() const { return CurrentStatus == Status::Collected; }
    void UpdateProgress(std::int32_t newProgress) { Progress = newProgress; }
    void UpdateStatus(Status newStatus) { CurrentStatus = newStatus; }
    // TimesAmount when it is not 0, else HowMany.
    std::int32_t Target() const { return TimesAmount != 0 ? TimesAmount : HowMany; }

    std::string GetShortDescription() const;
    std::string GetTitle() const;
    std::string GetSpriteName() const;
    void SetTranslationSource();
    const CityQuestTranslation* TextSource() const { return _tasksEventTaskTranslation.get(); }

    // The type whose name is the text with its first letter upper-cased; None otherwise.
    static EventTaskType TypeFromText(std::string_view text);
    // The text source class of a task type; none for None and the three board chests.
    static std::optional<QuestTextSource> TextSourceFor(EventTaskType type,
                                                        const QuestRequirements& requirements);

  private:
    std::shared_ptr<CityQuestTranslation> _tasksEventTaskTranslation;
};

class GameEvent;
// Sorts the event's tasks (stable): by day, ready to collect first, uncollected before collected,
// by id. The list is replaced by the sorted copy; the task objects stay the same.
void OrderTasksList(GameEvent& event);

}  // namespace bluegray
