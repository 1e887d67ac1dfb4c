// Direct analytics calls without an instance or dependency check, and the hooks features across
// the game call, which report nothing (they carry no behaviour). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bluegray::services {

class MetricsManagerHandler {
  public:
    enum class AttackResult : std::int32_t { Draw = 0, Win = 1, Lost = 2 };

    static void Log(const std::string& message);
    static void LogScreen(const std::string& screen);
    static void Log(const std::string& message, const std::string& paramName, const std::string& paramValue);

    static void Log_StartBuild(const std::string& /*building*/, const std::string& /*level*/) {}
    static void Log_InstantBuild(const std::string& /*building*/, const std::string& /*level*/,
                                 std::int32_t /*goldAmount*/) {}
    static void Log_QuestCompleted(const std::string& /*questType*/, std::int32_t /*questId*/) {}
    static void Log_CollectQuestCompleted(const std::string& /*questType*/, std::int32_t /*questId*/) {}
    static void Log_DismissQuest(const std::string& /*questType*/, std::int32_t /*questId*/) {}
    static void Log_AttackOffensive(AttackResult, std::int32_t, std::int32_t) {}
    static void Log_AttackDefensive(AttackResult, std::int32_t, std::int32_t) {}
    static void Log_ActionCityView(const std::vector<std::string>& /*parameters*/) {}
    static void Log_ActionKingdomView(const std::vector<std::string>& /*parameters*/) {}
    static void Log_ActionQuests(const std::vector<std::string>& /*parameters*/) {}
    static void Log_ActionMyItems(const std::vector<std::string>& /*parameters*/) {}
};

}  // namespace bluegray::services
