// The scout report: what one scouting march saw of its target (commander, buildings, resources and
// troops in several groups), or, for the scouted player, that somebody scouted them. The server
// sends only what the scouts saw, and for troops either estimated or exact counts and either troop
// types, tiers or bare names; TroopsTypes says which breakdown the record holds.
//
// Points of attention:
// - Format errors throw ReportFormatError: no "details" or "defender" object, a missing or
//   unreadable scouter "id", a number too large for its field, a reinforcing players' "details"
//   that is no array. The thread factory skips such an entry.
// - The breakdown with the most detail wins: names, exact tiers, exact types, estimated tiers,
//   estimated types.
// - Buildings are listed by level, highest first; equal levels keep the server's order.
// - Title, subtitle and target name are composed at construction, in that language; in a kingdom
//   the client does not know, title and target name stay empty.
// - Names and tags from the server are escaped before they meet the texts' markup.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mail/model/mail_thread.hpp"
#include "mail/reports/report_battle.hpp"
#include "model/state/troops_data.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// A pair of alternatives: the first an estimated or by-type value, the second an exact or by-tier one.
class DoubleNodes {
  public:
    std::optional<JsonNode> firstNode;
    std::optional<JsonNode> secondNode;
    std::shared_ptr<TroopsData> TiersTroopsData;
};

class ScoutReportScoutedBuilding {
  public:
    explicit ScoutReportScoutedBuilding(const JsonNode& node);
    // The localised name of the building's kind.
    std::string GetName() const;
    std::int32_t Type = 0;
    std::int32_t Level = 0;
};

class ReportScout : public MailThreadReport {
  public:
    enum class TroopsTypeDefinition : std::int32_t {
        None = 0,
        TypeNames = 1,
        EstimatedTypes = 2,
        EstimatedTiers = 3,
        TotalTypes = 4,
        TotalTiers = 5
    };
    // The target's own troops.
    class Troops {
      public:
        struct TroopsDetails {
            std::shared_ptr<DoubleNodes> estimated;
            std::shared_ptr<DoubleNodes> total;
            std::optional<JsonNode> names;
        };
        DoubleNodes Number;
        TroopsDetails Details;
    };
    // One further group: rallied, reinforcing, wounded, healing, imprisoned or being freed.
    class AditionalTroops {
      public:
        struct AditionalTroopsDetails {
            std::optional<JsonNode> estimated;
            std::optional<JsonNode> total;
        };
        DoubleNodes Number;
        AditionalTroopsDetails Details;
        bool HasTroops = false;
        std::int64_t EstimatedTroops = 0;
        std::int64_t TotalTroops = 0;
    };

    explicit ReportScout(const JsonNode& report);

    std::string GetTitle() const override { return _reportTitle; }
    std::string GetSubtitle() const override { return _reportSubtitle; }
    std::string GetBody() const override { return {}; }
    // Troop type (1 to 4) to count of an object keyed by troop type; other keys are skipped.
    static std::map<std::int32_t, std::int64_t> GetTroopsNames(const JsonNode* troops);

    std::optional<JsonNode> DefenderAvatarId;
    std::int32_t DefenderPlayerSide = 0;
    float ScoutCoordinates[2] = {0, 0};
    std::uint64_t ScouterUserId = 0;
    std::shared_ptr<mail::ScoutReportCommander> DefenderCommander;
    std::string ScouterUserName;
    std::string ScouterAllianceAcronym;
    std::int32_t ScoutedUserId = 0;
    std::string ScoutedUserName;
    std::string ScoutTargetName;
    std::string ScoutedAllianceAcronym;
    std::map<std::int32_t, std::int64_t> ScoutedResources;
    std::shared_ptr<Troops> ScoutedTroops;
    std::shared_ptr<AditionalTroops> ScoutedRalliedTroops;
    std::shared_ptr<AditionalTroops> ScoutedReinforcedTroops;
    std::shared_ptr<AditionalTroops> ScoutedInjuredTroops;
    std::shared_ptr<AditionalTroops> ScoutedHealingTroops;
    std::shared_ptr<AditionalTroops> ScoutedPrisonersTroops;
    std::shared_ptr<AditionalTroops> ScoutedLiberatingTroops;
    std::vector<std::string> ScoutedReinforcingPlayers;
    std::int32_t ScoutedReinforcingPlayersCount = 0;
    std::optional<JsonNode> HeroLevel;
    std::vector<ScoutReportScoutedBuilding> Buildings;
    std::int32_t ScoutedWonderId = 0;
    bool IsAntiscout = false;
    ReportTargetType TargetType = ReportTargetType::Gathering;
    bool IsDefinedKingdom = true;
    bool IsOnTileScout = false;
    bool IsWonder = false;
    bool IScouted = false;
    TroopsTypeDefinition TroopsTypes = TroopsTypeDefinition::None;

  private:
    void SetTitleAndSubtitle();
    std::string _reportTitle;
    std::string _reportSubtitle;
};

}  // namespace bluegray
