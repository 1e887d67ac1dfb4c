// The two reports of fights against the map's computer-controlled enemies: a rally on a fort
// (ReportFort: a monster fort, the super kingdom's fort, a fort-assault fort or a guardian) and
// one march on a roaming monster (ReportMonsterAttack). Each reads its entry's "details", keeps the
// numbers, builds the rows of numbers, and composes the title, subtitle, body, result words and
// icon the listing and the report view show.
//
// Points of attention:
// - Format errors throw ReportFormatError: no "details" object (or a fort's "attacker" or
//   "defender", or a monster attack's "monster"), a loot "items" that is no array, two fort
//   members of one id, a number too large for its field. The thread factory skips such an entry.
// - Fort and monster rows use the full number format and always show the imprisoned apart; the
//   "TroopsLost" row is the killed amount (the imprisoned are part of it).
// - A fort type id other than 1, 2, 3 or 20 is a guardian; a defender without "type" is no kind.
// - Names of forts and monsters come from the map (MapMonstersPort) and the event themes
//   (MapEventTermsPort), read in the language of the call.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mail/model/mail_thread.hpp"
#include "mail/reports/report_battle.hpp"
#include "model/state/event_theme.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// The map's fort kinds.
enum class FortDetailsType : std::int32_t {
    None = 0,
    Normal = 1,
    SuperWonder = 2,
    FortsAssaultHalloween = 3,
    Guardian = 4,
    FortsAssaultGeneric = 20
};

class ReportFort : public MailThreadReport {
  public:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    explicit ReportFort(const JsonNode& report);

    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;
    std::string GetDarkBattleStatus() const;
    std::string GetLightBattleStatus() const;
    std::string GetMonsterSprite() const;
    static std::string ShouldUseMinus(std::int32_t troops) { return troops != 0 ? "-" : ""; }
    // The fort kind of a defender's type id: 1, 2, 3 and 20 stand for themselves, others are guardians.
    static FortDetailsType GetFortType(std::int32_t typeId);

    bool IsWinner = false;
    std::int32_t PowerLost = 0;
    std::int32_t FortLevel = 0;
    std::int32_t InitialTroopsAmount = 0;
    std::int32_t TroopsInjuredAmount = 0;
    std::int32_t TroopsRemaining = 0;
    std::int32_t AttackerTroopsLostAmount = 0;
    std::int32_t AttackerTroopsImprisonedAmount = 0;
    std::int32_t AttackerTroopsKilledAmount = 0;
    ReportBattle::Members AttackerMembers;
    bool IsDefinedKingdom = true;
    bool IsInSuperWonder = false;
    std::string Winner;
    FortDetailsType FortType = FortDetailsType::None;  // none without the defender's "type"
    std::int32_t FortTypeId = 0;
    std::string FortName;
    float Location[2] = {0, 0};
    Rows AttackData;
    std::shared_ptr<mail::ScoutReportCommander> AttackerCommander;
    std::int32_t AttackerId = 0;
    bluegray::EventTheme EventTheme = bluegray::EventTheme::Generic;

  private:
    std::string m_AttackerAllianceAcronym;
};

class ReportMonsterAttack : public MailThreadReport {
  public:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    explicit ReportMonsterAttack(const JsonNode& report);

    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override;
    std::string GetDarkBattleStatus() const;
    std::string GetLightBattleStatus() const;
    std::string GetMonsterSprite() const;
    // The monster kind's localised name for this level, themed by the report.
    std::string MonsterName() const;

    bool IsFirstKill = false;
    float Location[2] = {0, 0};
    std::shared_ptr<JsonNode> LootItems;  // null without loot or without "items"
    std::int32_t XpBonus = 0;
    std::int32_t XpEarned = 0;
    std::int32_t MonsterLevel = 0;
    // The monster's kingdom kind (KingdomsHandler::MonsterKingdomType); 0 without "type".
    std::int32_t MonsterKingdomType = 0;
    bool HasWon = false;
    bool IsInSuperWonder = false;
    Rows AttackData;
    bluegray::EventTheme EventTheme = bluegray::EventTheme::Generic;
};

namespace mail {

// The report's theme: "specialEvent" (a theme number or name) of the details; Generic without it
// or for a value of no theme.
EventTheme ReportEventTheme(const JsonNode& details);

}  // namespace mail

}  // namespace bluegray
