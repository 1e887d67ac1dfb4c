/*
 * Finds the concrete class behind a MailThreadReport by dynamic_cast and passes on that class's
 * own result word, sprite or rows of numbers. A kind with nothing to show gets an empty string or
 * list, so callers need not test the kind first. The icon alone is chosen by ClientType, with a
 * cast only where the sprite depends on the fight.
 */
#include "mail/reports/report_looks.hpp"

#include "foundation/text/string_helpers.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"

namespace bluegray::mail {

std::string ReportDarkStatus(const MailThreadReport& report) {
    if (const auto* battle = dynamic_cast<const ReportBattle*>(&report)) {
        // The draw's orange is too light for the listing's pale rows (under 3:1): a darker orange
        // of the same hue keeps the word legible there.
        if (battle->IsWinner == ReportBattleResult::Draw)
            return Utils::ReplaceAll(battle->GetDarkBattleStatus(), "#FF8800", "#A65800");
        return battle->GetDarkBattleStatus();
    }
    if (const auto* fort = dynamic_cast<const ReportFort*>(&report)) return fort->GetDarkBattleStatus();
    if (const auto* monster = dynamic_cast<const ReportMonsterAttack*>(&report))
        return monster->GetDarkBattleStatus();
    return {};
}

std::string ReportLightStatus(const MailThreadReport& report) {
    if (const auto* battle = dynamic_cast<const ReportBattle*>(&report))
        return battle->GetLightBattleStatus();
    if (const auto* fort = dynamic_cast<const ReportFort*>(&report)) return fort->GetLightBattleStatus();
    if (const auto* monster = dynamic_cast<const ReportMonsterAttack*>(&report))
        return monster->GetLightBattleStatus();
    return {};
}

std::string ReportIcon(const MailThreadReport& report) {
    using ReportType = MailThreadReport::ReportType;
    switch (report.ClientType) {
        case ReportType::RallyPlayer:
        case ReportType::RallyFort:
            // Rallies on players and on forts share this branch: a ReportFort supplies its own
            // sprite, and a rally report of another class falls back to the general rally icon.
            if (const auto* fort = dynamic_cast<const ReportFort*>(&report)) return fort->GetMonsterSprite();
            return "queue_rally_icon";
        case ReportType::Attack:
            return "attack_icon";
        case ReportType::Scout:
            return "scout_icon";
        case ReportType::MonsterAttack:
            if (const auto* monster = dynamic_cast<const ReportMonsterAttack*>(&report))
                return monster->GetMonsterSprite();
            // The type alone doesn't prove the class, so a failed cast ends here without an icon.
            return {};
        default:
            return {};
    }
}

std::vector<std::pair<std::string, std::string>> ReportFightRows(const MailThreadReport& report) {
    // The rows are returned by value, so they stay valid after the report is gone.
    if (const auto* fort = dynamic_cast<const ReportFort*>(&report)) return fort->AttackData;
    if (const auto* monster = dynamic_cast<const ReportMonsterAttack*>(&report)) return monster->AttackData;
    return {};
}

}  // namespace bluegray::mail
