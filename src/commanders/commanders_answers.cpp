#include "commanders/commanders_answers.hpp"

#include <algorithm>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/model/hero_skill_types.hpp"

namespace bluegray {

std::vector<CityCommandersPort::SkillDetail> CommandersAnswers::SkillDetails() const {
    std::vector<SkillDetail> details;
    for (const HeroSkillTypes::Type type : HeroSkillTypes::RowTypes()) {
        const auto row = HeroSkillTypes::HeroSkillDetails(type);
        details.push_back(SkillDetail{static_cast<std::int32_t>(type), row->Rank, row->Group, row->Kind,
                                      row->Name, row->BonusEquivalent});
    }
    return details;
}

std::string CommandersAnswers::SkillName(std::int32_t skillId) const {
    const auto row = HeroSkillTypes::HeroSkillDetails(skillId);
    return row ? row->Name : std::string();
}

std::optional<std::vector<HudCommandersPort::CommanderBadge>> CommandersAnswers::CommanderBadges() const {
    const CommandersHandler& handler = CommandersHandler::Instance();
    std::vector<CommanderBadge> badges;
    for (const auto& commander : handler.commanders) {
        const bool owned = commander->IsUnlocked();
        const auto& talents = commander->staticData.Talents;
        const bool talent = owned && std::any_of(talents.begin(), talents.end(),
                                                 [](const auto& t) { return t && t->CanUpgrade(); });
        // Recruiting needs the player's progress with the commanders; until it is read none is
        // recruitable.
        badges.push_back(CommanderBadge{commander->CommanderID, false, owned,
                                        commander->playerData.AvailableSkillPoints, talent,
                                        handler.IsCommanderSeen(commander->CommanderID)});
    }
    return badges;
}

}  // namespace bluegray
