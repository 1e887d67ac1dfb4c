// Queue timers: every action that takes time on the server (upgrades, research, training, healing,
// marches, gatherings, rallies, chests, missions, alliance research) as a record that fixes its finish
// moment on the device's local clock when the data arrives and computes the time left on each read.
//
// Points of attention:
// - Nothing ticks: TimeLeft is computed on every read, truncated toward zero, and is negative once
//   the finish time has passed; readers treat 0 or less as finished.
// - The local clock is used on both sides, so a change of the device clock between arrival and
//   reading shifts the time left by the same amount.
// - JSON is read tolerantly: a negative "time_left" reads as 0 (the timer ends on arrival).
// - Built where their data is parsed, read and changed on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/state/neighbour_records.hpp"
#include "model/state/tavern_state.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class QueueTimer {
  public:
    // Finish time unset (the zero date-time), real time 0.
    QueueTimer();
    // "time_left" then "timeLeft" set the finish time (the later key wins), "real_time" then
    // "realTime" the real time.
    explicit QueueTimer(const JsonNode& json);
    QueueTimer(std::int32_t timeLeft, std::int32_t realTime);
    virtual ~QueueTimer() = default;

    // Whole seconds from now (device local time) to the finish time.
    virtual std::int32_t TimeLeft() const;
    // The timer now ends `value` seconds from now.
    virtual void TimeLeft(std::int32_t value);
    virtual std::int32_t RealTime() const { return m_RealTime; }
    virtual void RealTime(std::int32_t value) { m_RealTime = value; }
    virtual std::string Description() const { return m_Description; }
    virtual void Description(std::string value) { m_Description = std::move(value); }
    virtual bool isHelpRequested() const { return false; }
    virtual bool HasVideoAdIndicator() const { return m_HasVideoAdIndicator; }
    virtual void HasVideoAdIndicator(bool value) { m_HasVideoAdIndicator = value; }
    // The timer type the server knows (speed-ups with gold, help requests, metrics).
    virtual std::string GetStringType() const { return {}; }
    // The rewarded-video speed-up's name for the timer.
    virtual std::string GetVideoAdStringType() const { return {}; }
    // The help-request metric of the timer; the city-view metric hook does nothing with it.
    virtual void Log() const;
    // Ends the timer now.
    virtual void ExpireTimer() { TimeLeft(0); }

    Clock::LocalTimePoint FinishTime() const { return m_FinishTime; }

  protected:
    std::int32_t m_RealTime = 0;
    Clock::LocalTimePoint m_FinishTime;
    std::string m_Description;
    bool m_HasVideoAdIndicator = false;
};

// A building upgrade in builder slot `m_Index` (1 or 2).
class UpgradeBuildingTimer : public QueueTimer {
  public:
    explicit UpgradeBuildingTimer(std::uint8_t index);
    UpgradeBuildingTimer(const JsonNode& json, std::uint8_t index);

    bool isHelpRequested() const override { return m_HelpsRequested != 0; }
    std::string GetStringType() const override;
    std::string GetVideoAdStringType() const override { return GetStringType(); }
    void Log() const override;
    std::string IconName() const { return "construction_icon"; }
    std::string GetQueueDisplayTitle() const;

    std::uint8_t m_TileId = 0;
    std::uint8_t m_TypeId = 0;
    std::uint8_t m_Level = 0;
    std::uint8_t m_Index = 0;
    std::uint16_t m_HelpsRequested = 0;
    std::uint16_t m_HelpsReceived = 0;
};

class TrainTroopsTimer : public QueueTimer {
  public:
    explicit TrainTroopsTimer(const JsonNode& json);
    std::string GetStringType() const override { return "train"; }
    std::string GetVideoAdStringType() const override { return "train"; }

    std::uint8_t m_TypeId = 0;
    std::uint8_t m_Tier = 0;
    std::uint32_t m_Amount = 0;
    bool IsUpgrade = false;
};

class HealTroopsTimer : public QueueTimer {
  public:
    explicit HealTroopsTimer(const JsonNode& json);
    bool isHelpRequested() const override { return m_HelpsRequested != 0; }
    std::string GetStringType() const override { return IsAvAHeal ? "battlefieldHealTroops" : "healTroops"; }
    std::string GetVideoAdStringType() const override { return GetStringType(); }
    void Log() const override;

    std::uint32_t m_Amount = 0;
    std::uint16_t m_HelpsRequested = 0;
    std::uint16_t m_HelpsReceived = 0;
    bool IsAvAHeal = false;
};

class LiberateTroopsTimer : public QueueTimer {
  public:
    explicit LiberateTroopsTimer(const JsonNode& json);
    std::uint32_t Amount = 0;
};

class MarchTimer : public QueueTimer {
  public:
    explicit MarchTimer(const JsonNode& json);
    MarchTimer(std::uint64_t marchId, GridVector destination, std::int32_t marchType, std::int32_t timeLeft,
               std::int32_t realTime);

    std::uint64_t m_MarchID = 0;
    GridVector m_DestinationCoord;
    std::int32_t m_MarchType = 0;  // March::Type

  private:
    void SetDescription();
};

// The countdown of a rally the player belongs to: to its start, to its last member's arrival, or
// to the end of its march, on the server-corrected clock.
class StartRallyTimer : public QueueTimer {
  public:
    explicit StartRallyTimer(std::shared_ptr<Rally> rally);
    std::string GetStringType() const override { return "startRallyTimer"; }

    std::shared_ptr<Rally> ActiveRally;
};

class GatheringTimer : public QueueTimer {
  public:
    explicit GatheringTimer(const JsonNode& json);
    std::string GetStringType() const override { return "gatheringTimer"; }

    std::uint64_t GatheringId = 0;
};

class TavernChestTimer : public QueueTimer {
  public:
    explicit TavernChestTimer(TavernState::ChestKind kind);
    TavernChestTimer(TavernState::ChestKind kind, bool chestIsAvailableForFree, std::int32_t timeLeft,
                     std::int32_t realTime);
    std::string GetStringType() const override;
    std::string GetVideoAdStringType() const override;
    // `newTavernEnabled` is the remote flag NewTavernEnabled.
    std::string IconName(bool newTavernEnabled) const;

    TavernState::ChestKind Kind;
    bool ChestIsAvailableForFree = false;
};

class DailyQuestTimer : public QueueTimer {
  public:
    explicit DailyQuestTimer(const JsonNode& json);
    std::string GetStringType() const override { return "dailyQuest"; }
    std::string GetVideoAdStringType() const override { return "dailyQuest"; }
};

class AllianceQuestTimer : public QueueTimer {
  public:
    explicit AllianceQuestTimer(const JsonNode& json);
    std::string GetStringType() const override { return "allianceQuest"; }
    std::string GetVideoAdStringType() const override { return "allianceQuest"; }
};

class VipQuestTimer : public QueueTimer {
  public:
    explicit VipQuestTimer(const JsonNode& json);
    std::string GetStringType() const override { return "vipQuest"; }
    std::string GetVideoAdStringType() const override { return "vipQuest"; }
};

class AllianceResearchTimer : public QueueTimer {
  public:
    // Throws std::out_of_range when the model has no definition of the research type.
    explicit AllianceResearchTimer(const JsonNode& json);
    std::int32_t ResearchType = 0;
    std::int32_t ResearchLevel = 0;
};

class AllianceResearchDonationsTimer : public QueueTimer {
  public:
    // The idle donation queue, showing the player's donation chances.
    AllianceResearchDonationsTimer();
    AllianceResearchDonationsTimer(std::int32_t timeLeft, std::int32_t realTime);
    std::string GetStringType() const override { return "allianceResearchDonationsTimer"; }
    std::string GetVideoAdStringType() const override { return "allianceResearchDonationsTimerVideoAd"; }
    std::string IconName() const { return "research_point_icon"; }
};

// The running research of research queue `Index` (1 or 2). "type" names the research; "what" is
// read only when "type" is absent or 0. The description ("Research <name> Level <level>") is built
// once, in the language current at construction.
class ResearchTimer : public QueueTimer {
  public:
    ResearchTimer() = default;
    explicit ResearchTimer(std::uint8_t idx) : Index(idx) {}
    ResearchTimer(std::int32_t timeLeft, std::int32_t realTime) : QueueTimer(timeLeft, realTime) {}
    ResearchTimer(const JsonNode& researchTimerObject, std::uint8_t index);

    std::string Description() const override { return _description; }
    // A description set later replaces the built one, so that what is set is what is shown.
    void Description(std::string value) override { _description = std::move(value); }
    bool isHelpRequested() const override { return HelpsRequested != 0; }
    // "research" for queue 0 or 1, "research2" for queue 2.
    std::string GetStringType() const override;
    std::string GetVideoAdStringType() const override { return GetStringType(); }
    void Log() const override;
    std::string GetQueueDisplayTitle() const;
    std::string IconName() const { return "research_icon"; }
    void SetHelpsRequested(std::uint16_t helpsRequested) { HelpsRequested = helpsRequested; }

    std::string _description;
    std::uint8_t TypeId = 0;
    // Queue 1 unless told otherwise: the HUD's placeholder for the first idle queue is a bare timer.
    std::uint8_t Index = 1;
    std::uint8_t Level = 0;
    std::uint16_t HelpsRequested = 0;
    std::uint16_t HelpsReceived = 0;
    std::uint16_t HelpReceived = 0;
};

// The commander equipment upgrade timer: "details" gives the equipment and the level it is raised
// to. The description is the term "EquipmentUpgradeProcessBar" with the piece's slot type name
// ("EquipmentType_" + its type; empty without a definition of the piece) and the level.
class UpgradeHeroEquipmentTimer : public QueueTimer {
  public:
    UpgradeHeroEquipmentTimer() = default;
    explicit UpgradeHeroEquipmentTimer(const JsonNode& json);
    bool isHelpRequested() const override { return HelpsRequested != 0; }
    // "upgradeEquipment": also the kind of the timer's help requests.
    std::string GetStringType() const override { return "upgradeEquipment"; }
    std::string GetVideoAdStringType() const override { return "equipment"; }
    void Log() const override;
    std::uint8_t EquipmentId = 0;
    std::uint8_t Level = 0;
    std::uint16_t HelpsRequested = 0;
    std::uint16_t HelpsReceived = 0;
};

// Not a queue timer: the builder slot data as the player record carries it. TimeLeft is the number
// stored, not a countdown.
struct UpgradeTimer {
    explicit UpgradeTimer(const JsonNode& json);
    std::int32_t TimeLeft() const { return timeLeft; }
    bool isHelpRequested() const { return helpsRequested > 0; }

    std::uint16_t tileId = 0;
    std::uint16_t typeId = 0;
    std::uint16_t level = 0;
    std::int32_t timeLeft = 0;
    std::int32_t realTime = 0;
    std::int32_t helpsRequested = 0;
    std::int32_t helpsReceived = 0;
};

}  // namespace bluegray
