#include "commanders/commanders_answers.hpp"

#include <algorithm>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/model/hero_skill_types.hpp"

namespace bluegray {
namespace {

// The skill whose group a bonus question names.
HeroSkillTypes::Type SkillType(CommanderBonusesPort::Skill skill) {
    using Skill = CommanderBonusesPort::Skill;
    using Type = HeroSkillTypes::Type;
    switch (skill) {
        case Skill::Troop_Training_1:
            return Type::Troop_Training_1;
        case Skill::Research_1:
            return Type::Research_1;
        case Skill::Construction_1:
            return Type::Construction_1;
        case Skill::Troop_Load:
            return Type::Troop_Load;
    }
    return Type::None;
}

}  // namespace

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

float CommandersAnswers::GetBonusEquivalentValue(const Commander* commander, std::int32_t type) const {
    // Bonus types are the table's byte numbers; any other number has no skill.
    if (commander == nullptr || type < 0 || type > 255) return 0;
    return HeroSkillTypes::GetBonusEquivalentValue(*commander, static_cast<std::uint8_t>(type));
}

std::int32_t CommandersAnswers::GetSkillGroupBonusValue(const Commander* commander, Skill skill) const {
    const auto row = HeroSkillTypes::HeroSkillDetails(SkillType(skill));
    if (commander == nullptr || !row) return 0;
    return HeroSkillTypes::GetBonusValue(*commander, row->Group);
}

float CommandersAnswers::GetBonusOnCommanderFromSkills(const Commander& commander, std::int32_t type) const {
    return GetBonusEquivalentValue(&commander, type);
}

}  // namespace bluegray
