// A cross-promotion task: a task done in another game, started from here by a link the server
// answers, with its progress and status pushed back by the server and its reward claimed here. Read
// from an element of a cross-promotion event's "tasks"; a push element updates only its progress
// and status.
//
// Points of attention:
// - "progress" is sent in hundredths: the task shows it divided by 100, truncated.
// - A status text other than "active", "completed" and "collected" keeps the status.
// - The title is the term of the task's id, and only for a task with a requirement; a term without
//   a translation shows no title (logged).
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

struct GameEventExternalTaskRequirement {
    std::string Type;
    std::string What;
    std::int32_t Times = 0;
    std::string ExternalId;
};

class GameEventExternalTask {
  public:
    enum class TaskStatus : std::int32_t { NotStarted = 0, Active = 1, Completed = 2, Collected = 3 };

    explicit GameEventExternalTask(const JsonNode& json);

    std::int32_t Id = 0;
    std::string Title;
    std::int32_t Progress = 0;
    TaskStatus Status = TaskStatus::NotStarted;
    std::optional<GameEventExternalTaskRequirement> Requirement;
    JsonArray Items;  // the reward items, each {"id", "amount"}

    // A push element: its "progress" and "status".
    void Update(const JsonNode& json);
    void UpdateStatus(TaskStatus status) { Status = status; }
    std::string GetExternalTaskTitle(const GameEventExternalTaskRequirement& req) const;

  private:
    void ReadProgressAndStatus(const JsonNode& json);
};

}  // namespace bluegray
