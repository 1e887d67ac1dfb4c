// The battle report: one fight between players (an attack, or a rally on a player's city, a
// gathering march or a wonder), read from the report entry's "details" with both sides, the side
// the player sees it from, the result, each side's rows of numbers, the resources won or lost, the
// combat bonuses the buffs comparison lists, and the title and subtitle. A side's members are the
// model's records (model/state/rally_member_report.hpp), which other report kinds share.
//
// Points of attention:
// - Format errors throw ReportFormatError: no "details", "attacker" or "defender" object, an
//   "itemsGained" that is no array, two members of one side with one id, a number too large for
//   its field. The thread factory logs the entry and skips it; the listing goes on.
// - The defender's lost troops are its killed plus its wounded (its "troopsLostAmount" is not
//   read); imprisoned troops are part of the killed, shown apart only to that side's own player.
// - Names and tags from the server are escaped before they meet the texts' markup.
// - Title, subtitle and row labels are read in the language of the construction; the result words
//   and the body when asked for.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mail/model/mail_thread.hpp"
#include "mail/reports/report_battle_side.hpp"
#include "mail/reports/report_reads.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/troops_data.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

enum class ReportBattleResult : std::int32_t { Win = 0, Lose = 1, Draw = 2 };

class ReportBattle : public MailThreadReport {
  public:
    using Rows = std::vector<std::pair<std::string, std::string>>;
    using Members = std::map<std::uint32_t, std::shared_ptr<RallyMemberReport>>;

    explicit ReportBattle(const JsonNode& report);

    std::string GetTitle() const override { return _reportTitle; }
    std::string GetSubtitle() const override { return _reportSubtitle; }
    std::string GetBody() const override;
    std::string GetDarkBattleStatus() const;
    std::string GetLightBattleStatus() const;
    static std::string ShouldUseMinus(std::int32_t troops) { return troops != 0 ? "-" : ""; }

    ReportTargetType TargetType = ReportTargetType::Gathering;
    std::string Winner;
    ReportBattleResult IsWinner = ReportBattleResult::Win;
    ReportBattleSide BattlePlayerSide = ReportBattleSide::Attacker;
    ReportBattleSide RallySide = ReportBattleSide::Attacker;
    bool IsRallyReport = false;
    bool IsAttackOnTile = false;
    bool LostAllTroops = false;
    bool UserIsAttacker = false;
    bool UserIsDefender = false;
    bool IsWonder = false;
    std::string TranslatedWonderName;
    std::vector<std::int32_t> AppliedBonuses;
    std::map<std::int32_t, std::int64_t> ResourcesList;
    float BattleX = 0, BattleY = 0;
    // The battle's position lies in a kingdom the client knows; the battle view shows nothing else.
    bool IsDefinedKingdom = true;
    // A side's own position on the map (its "location"), when the server names one.
    struct SideLocation {
        float x = 0, y = 0;
    };
    std::optional<SideLocation> AttackerCoordinates2D, DefenderCoordinates2D;
    // The other side's position within its kingdom and that kingdom's displayed id (x, y, kingdom):
    // the defender's for a report of the player's attack, the attacker's otherwise; none when that
    // side names no position.
    std::optional<GridVector3> BattleReport3DCoords;
    // A side's hero, read in place of its commander: level, experience earned and its bonus (the
    // commander's experience when the side has a commander and no hero).
    struct SideHero {
        bool HasHero = false;
        std::int32_t Level = 0, XpEarned = 0;
        float XpBonus = 0;
    };
    SideHero AttackerHero, DefenderHero;

    std::int32_t AttackerId = 0;
    std::string AttackerName, AttackerAllianceAcronym;
    std::int32_t AttackerPowerLost = 0, AttackerInitialTroopsAmount = 0, AttackerTroopsLostAmount = 0,
                 AttackerTroopsImprisonedAmount = 0, AttackerTroopsWoundedAmount = 0,
                 AttackerTroopsKilledAmount = 0;
    std::map<std::int32_t, float> AttackerBonuses;
    Members AttackerMembers;
    std::shared_ptr<mail::ScoutReportCommander> AttackerCommander;
    Rows AttackerBattleData;
    std::shared_ptr<JsonNode> AttackerItemsGained;  // none without "itemsGained"

    std::int32_t DefenderId = 0;
    std::string DefenderName, BattleDefenderName, DefenderAllianceAcronym;
    std::int32_t DefenderPowerLost = 0, DefenderInitialTroopsAmount = 0, DefenderTroopsLostAmount = 0,
                 DefenderTroopsImprisonedAmount = 0, DefenderTroopsWoundedAmount = 0,
                 DefenderTroopsKilledAmount = 0, DefenderWonderId = 0;
    std::map<std::int32_t, float> DefenderBonuses;
    Members DefenderMembers;
    std::shared_ptr<mail::ScoutReportCommander> DefenderCommander;
    Rows DefenderBattleData;
    std::shared_ptr<JsonNode> DefenderItemsGained;

    // The combat bonus types the buffs comparison lists, in its order.
    static const std::vector<std::vector<std::int32_t>>& GeneralBonuses();
    static constexpr std::int32_t RallyBonuses[2] = {40, 41};

  private:
    Rows SideRows(bool playersSide, const mail::ScoutReportCommander* commander, std::int32_t powerLost,
                  std::int32_t initial, std::int32_t lost, std::int32_t killed, std::int32_t imprisoned,
                  std::int32_t wounded) const;
    void SetTitleAndSubtitle();
    std::string _reportTitle;
    std::string _reportSubtitle;
};

}  // namespace bluegray
