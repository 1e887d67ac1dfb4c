/*
 * Builds a cross-promotion task from its JSON element and keeps its progress and status current.
 * The constructor and Update both go through ReadProgressAndStatus, so a first read and a later
 * push follow the same rules, while the id, requirement, title and rewards are read at
 * construction alone.
 */
#include "model/state/game_event_external_task.hpp"

#include <fmt/format.h>

#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

namespace tj = tolerant_json;

GameEventExternalTask::GameEventExternalTask(const JsonNode& json) {
    tj::ReadIf(json, "id", Id, tj::Int);
    ReadProgressAndStatus(json);
    if (const JsonNode* requirement = tj::Member(json, "requirement");
        requirement != nullptr && requirement->is_object()) {
        GameEventExternalTaskRequirement req;
        req.Type = tj::Text(tj::Member(requirement, "type"));
        req.What = tj::Text(tj::Member(requirement, "what"));
        req.ExternalId = tj::Text(tj::Member(requirement, "externalId"));
        tj::ReadIf(*requirement, "times", req.Times, tj::Int);
        Requirement = req;
        // The title's term is built from Id, so Id has to be read before this: id 12 looks up
        // CrossPromoQuest12Title.
        Title = GetExternalTaskTitle(req);
    }
    // Anything but an array under rewards.items leaves Items empty.
    if (const JsonNode* items = tj::Member(tj::Member(json, "rewards"), "items");
        items != nullptr && items->is_array())
        for (const JsonNode& item : items->as_array()) Items.push_back(item);
}

void GameEventExternalTask::Update(const JsonNode& json) {
    ReadProgressAndStatus(json);
}

void GameEventExternalTask::ReadProgressAndStatus(const JsonNode& json) {
    // Without a "progress" key the earlier value stays. The division is on integers, so 4599 gives
    // 45.
    if (const JsonNode* progress = tj::Member(json, "progress"))
        Progress = tj::Int(progress, "external task progress") / 100;
    const std::string status = tj::Text(tj::Member(json, "status"));
    if (status == "active") Status = TaskStatus::Active;
    if (status == "completed") Status = TaskStatus::Completed;
    if (status == "collected") Status = TaskStatus::Collected;
}

std::string GameEventExternalTask::GetExternalTaskTitle(
    const GameEventExternalTaskRequirement& /*req*/) const {
    const std::string key = fmt::format("CrossPromoQuest{}Title", Id);
    std::string title = texts::Term(key);
    if (title.empty())
        log::Warn("[events] cross-promotion task {}: the term \"{}\" has no text: no title", Id, key);
    return title;
}

}  // namespace bluegray
