// The event-wide buffs a kingdom-versus-kingdom or super-wonder event grants everybody while it
// runs (faster marches, larger hospital or prison, no slow-down in forests, teleport with marches
// out), and the record of a past event with its winners.
//
// Points of attention:
// - The empty instance (no event) withdraws the previous buffs: the global-buff boosts from the
//   running boosts and the "GlobalBuffs" entries from the booster catalogue.
// - A buff parsed while its event is not running adds its catalogue entry only: no running boost
//   and no entry in GlobalBuffs. The values stop counting at the event's finish without a new list.
// - A super-wonder event's buffs apply only while the castle stands in its super kingdom.
// - A name in both "bonuses" and "perks" keeps the first value read (from "bonuses").
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/game_event.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct EventGlobalBuffDetails {
    EventGlobalBuffDetails() = default;
    EventGlobalBuffDetails(std::int32_t typeId, std::uint32_t bonusValue)
        : TypeId(typeId), BonusValue(bonusValue) {}
    explicit EventGlobalBuffDetails(std::uint32_t bonusValue) : BonusValue(bonusValue) {}
    std::int32_t TypeId = -1;
    std::uint32_t BonusValue = 0;
};

class GameEventGlobalBuff {
  public:
    // The empty instance: withdraws the previous buffs.
    GameEventGlobalBuff();
    // The buffs of `evt` read from its entry's "bonuses" and "perks"; nothing without an event.
    GameEventGlobalBuff(const JsonNode& json, std::shared_ptr<GameEvent> evt);

    void ParseGlobalBuffs(const JsonNode& jsonNode);
    bool HasGlobalBuffs() const { return !GlobalBuffs.empty(); }
    bool CanUseGlobalBuffs() const;
    float GetGlobalBuffsValue(std::string_view bonusName, float currentBonus) const;
    bool HasNoForestSlowBuff() const;
    bool HasTeleportBuff() const;
    const GameEvent* Event() const { return _event.get(); }

    // Booster name ("marchSpeedBuff") -> its details, in name order.
    std::map<std::string, EventGlobalBuffDetails, std::less<>> GlobalBuffs;
    bool IsSwEvent = false;

  private:
    bool Running() const;
    bool AppliesHere() const;
    std::shared_ptr<GameEvent> _event;
};

// A past event with its winners.
class GameEventHistory {
  public:
    struct ParticipantKingdom {
        std::int32_t k = 0;
        std::int64_t points = 0;
    };

    explicit GameEventHistory(const JsonNode& json);
    static std::string GetEventTitle(std::string_view eventType, EventTheme eventTheme);

    const std::string& StartDate() const { return m_StartDate; }
    const std::string& FinishDate() const { return m_FinishDate; }
    const std::string& Type() const { return m_Type; }
    const std::string& Title() const { return m_Title; }
    std::int32_t Id() const { return m_Id; }
    const std::optional<JsonArray>& Winners() const { return m_Winners; }
    const std::optional<JsonArray>& AdditionalAllianceWinners() const { return m_AdditionalAllianceWinners; }
    const std::optional<JsonArray>& AdditionalKingdoms() const { return m_AdditionalKingdoms; }
    bool isKvKEvent() const { return m_AdditionalAllianceWinners.has_value(); }
    bool isBattleRoyaleEvent() const { return isBattleRoyale; }
    bool isSuperWonderEvent() const { return isSuperWonder; }

    std::string KingName;
    std::string KingAlliance;
    std::string KingAllianceAcronym;
    std::array<ParticipantKingdom, 2> Kingdoms{};

  private:
    std::string m_StartDate;
    std::string m_FinishDate;
    std::string m_Type;
    std::string m_Title;
    std::int32_t m_Id = 0;
    std::optional<JsonArray> m_Winners;
    std::optional<JsonArray> m_AdditionalAllianceWinners;
    std::optional<JsonArray> m_AdditionalKingdoms;
    bool isBattleRoyale = false;
    bool isSuperWonder = false;
};

}  // namespace bluegray
