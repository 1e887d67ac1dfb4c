// What the events domain answers: the event list's load and the main screens' event refresh, and
// the event-wide buffs of the event in force (Game::EventGlobalBuff), and the themed monster names
// of the map's battle reports. Provided by EventsModule.
// Main thread only.
#pragma once

#include "core/ports/events_port.hpp"
#include "items/ports/global_buffs_port.hpp"
#include "map/ports/map_event_terms_port.hpp"

namespace bluegray {

class EventsAnswers final : public EventsPort, public GlobalBuffsPort, public MapEventTermsPort {
  public:
    Task<> LoadEvents() override;
    void UpdateEventsInterface() override;

    bool CanUseGlobalBuffs() const override;
    std::vector<Buff> GlobalBuffs() const override;
    float GetGlobalBuffsValue(std::string_view bonusName, float current) const override;
    bool HasGlobalBuffs() const override;
    bool IsSuperWonderBuffs() const override;
    bool ShowsSuperKingdomButton() const override;
    bool HasTeleportBuff() const override;
    bool HasNoForestSlowBuff() const override;

    std::string MonsterTermTranslation(const std::string& baseText, std::int32_t eventTheme,
                                       bool isSuperKingdom) const override;
};

}  // namespace bluegray
