// The older mission records, kept for the older mission rows: a daily and an alliance mission with
// its title and its reward values (no reward lines). Built from a mission's JSON; every key is
// optional. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/state/quest_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class DailyQuest {
  public:
    enum class Reward : std::int32_t {
        Power = 0,
        Experience = 1,
        Loyalty = 2,
        Food = 3,
        Stone = 4,
        Iron = 5,
        Wood = 6,
        Silver = 7
    };

    DailyQuest() = default;
    explicit DailyQuest(const JsonNode& node);

    std::int32_t m_Id = 0;
    std::int32_t m_TimeNeeded = 0;
    TimeBasedQuest::Category m_Category = TimeBasedQuest::Category::None;
    QuestStatus m_Status = QuestStatus::None;
    std::string spriteName;
    std::array<std::int32_t, 10> m_Rewards{};

    std::string GetTitle() const { return MissionTitle(static_cast<std::int32_t>(m_Category)); }
    std::int32_t GetRewardValue(Reward reward) const { return m_Rewards[static_cast<std::size_t>(reward)]; }

  protected:
    // The shared reader; `alliancePoints` also reads "alliancePoints" into slot 8.
    void Read(const JsonNode& node, bool alliancePoints);
};

class AllianceQuest : public DailyQuest {
  public:
    enum class Reward : std::int32_t {
        Power = 0,
        Experience = 1,
        Loyalty = 2,
        Food = 3,
        Stone = 4,
        Iron = 5,
        Wood = 6,
        Silver = 7,
        AlliancePoints = 8
    };

    AllianceQuest() = default;
    explicit AllianceQuest(const JsonNode& node);

    std::int32_t GetRewardValue(Reward reward) const { return m_Rewards[static_cast<std::size_t>(reward)]; }
};

}  // namespace bluegray
