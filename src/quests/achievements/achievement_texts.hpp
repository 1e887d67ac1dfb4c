// The description builders of the achievements: one per kind of requirement, each building the
// achievement's description from a localisation term chosen by the requirement's type and what,
// with {AMOUNT}, {COMMANDER}, {RESEARCH}, {LEVEL} and {TALENT} filled from the requirement and the
// game model. MakeAchievementTranslation is the factory the quests' module installs for the records
// (AchievementQuestTranslations). Nothing is cached: a language change shows at once.
//
// Points of attention:
// - The type-only and type-and-what kinds check their term first and give the empty text when it
//   has none; the other kinds give whatever the term's text is.
// - A kind that fills a placeholder into a term without text, a commander id that is no decimal
//   number, a research the table does not know, a commander the player lacks (the talent kind) and
//   an achievement without a requirement fail (std::runtime_error); the achievement then shows its
//   description placeholder.
// Main thread only (the terms follow the current language).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/state/achievement_records.hpp"

namespace bluegray {

class AchievementQuestTexts final : public AchievementQuestTranslation {
  public:
    using AchievementQuestTranslation::AchievementQuestTranslation;
    std::string GetDescriptionByQuestType(const Achievement& achievement) const override;
};

std::unique_ptr<AchievementQuestTranslation> MakeAchievementTranslation(
    std::shared_ptr<const AchievementRequirements> requirements, const Achievement& achievement);

// The amount as the descriptions write it: grouped digits below `kiloFrom`, the short k/M/B form
// from there on.
std::string AchievementAmountText(std::int64_t howMany, std::int64_t kiloFrom = 2001);

}  // namespace bluegray
