/*
 * Decides what the alliance research screens show and allow, working from records, clock values
 * and the resources held in Game. The functions keep no state and change none, so a screen can
 * call them again at each refresh. Times are passed in instead of read here, which makes the
 * countdowns repeatable for a given moment. The checks only steer the display; the server still
 * decides on the request itself.
 */
#include "alliance/research/ui/alliance_research_view_rules.hpp"

#include <chrono>

#include <fmt/core.h>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"

namespace bluegray::alliance_research {

// Relies on the numeric order of the enum: a new expertise type has to be numbered from
// TroopAttackExpertise upward, and any other type below it. Whatever is neither expertise nor
// economy falls to Military.
ResearchTab TabOfType(std::int32_t type) {
    if (type >= static_cast<std::int32_t>(AllianceResearchType::TroopAttackExpertise))
        return ResearchTab::Expertise;
    if (Game::IsEconomyRecommendedResearch(type)) return ResearchTab::Economy;
    return ResearchTab::Military;
}

// At most one badge is lit. The array order is Economy, Military, Expertise, and callers depend on
// these positions.
std::array<bool, 3> TabBadges(std::int32_t chances, const RecommendedAllianceResearch& recommended) {
    if (chances <= 0) return {false, false, false};
    // Tested before Type is read, so a recommended expertise lights its tab without the economy
    // question being asked.
    if (recommended.IsExpertise) return {false, false, true};
    const bool economy = Game::IsEconomyRecommendedResearch(static_cast<std::int32_t>(recommended.Type));
    return {economy, !economy, false};
}

bool CanStartResearch(const AllianceResearch& research) {
    // Comes before GetResearchNextLevel, as at the maximum level there is no next level to ask
    // about.
    if (research.Player.ResearchAtMaxLevel) return false;
    const auto& requirements = research.GetResearchNextLevel().LevelRequirements;
    // A level without requirements counts as needing 0 points. With a requirement of 500, 499
    // points refuse and 500 allow.
    const std::int32_t required = requirements ? requirements->ResearchPointsRequirements : 0;
    return research.Player.CurrentResearchPoints >= required;
}

bool CanActivateExpertise(const AllianceResearch& research) {
    const auto& activate = research.GetCurrentExpertiseLevel().ActivateData;
    // Missing data refuses here, the opposite of CanStartResearch, where missing requirements
    // allow the start.
    if (!activate) return false;
    return research.Player.CurrentExpertiseResearchPoints >= activate->ResearchPoints;
}

bool HasEnoughToDonate(std::int32_t resourceId, std::int32_t amount, std::int32_t multiplier) {
    const auto resource = Game::Instance().getResource(resourceId);
    // A resource the game state does not have counts as 0 held.
    const std::uint64_t held = resource ? resource->Amount() : 0;
    // Widened before the multiplication: 1000000 times 5000 is 5000000000, which does not fit in
    // 32 bits.
    const std::int64_t needed = static_cast<std::int64_t>(amount) * multiplier;
    // The test for 0 or less has to come first, since a negative need cast to unsigned would
    // become a huge number and refuse. A need of 0 passes even when nothing is held.
    return needed <= 0 || held >= static_cast<std::uint64_t>(needed);
}

Clock::TimePoint DayStart(Clock::TimePoint now) {
    return std::chrono::floor<std::chrono::days>(now);
}

// The day is the one given, not the one now falls in, so after midnight the result stays 0 until
// the caller passes a new dayStart.
std::int64_t DaySecondsLeft(Clock::TimePoint dayStart, Clock::TimePoint now) {
    const Clock::TimePoint dayEnd = dayStart + std::chrono::days(1);
    if (now >= dayEnd) return 0;
    // Ten seconds before midnight gives 9. Half a second before it the floor gives 0 and the
    // subtraction -1, which the next line raises to 0.
    const std::int64_t left = std::chrono::floor<std::chrono::seconds>(dayEnd - now).count() - 1;
    return left > 0 ? left : 0;
}

// Checks from the most special case to the general one: an expertise shows its levels (2 and 3 at
// level 2), a level with a benefit shows plain numbers, and the rest show the bonus in the unit of
// its type.
std::pair<std::string, std::string> BonusValues(const AllianceResearch& research) {
    if (research.HasExpertise()) {
        const std::int32_t level = research.Player.CurrentExpertiseLevel;
        return {std::to_string(level), std::to_string(level + 1)};
    }
    const AllianceResearchLevel& next = research.GetResearchNextLevel();
    if (next.HasBenefit) {
        return {Utils::FormatNumber(research.Player.CurrentLevelBenefit),
                "+" + Utils::FormatNumber(next.Benefit)};
    }
    const std::string current = Utils::FormatNumber(research.Player.CurrentLevelBonus);
    const std::string coming = Utils::FormatNumber(next.Bonus);
    // The types listed have bonuses that are not percentages. A new research of that kind has to
    // be added here, or the default puts a percent sign behind its numbers.
    switch (research.Config.Type) {
        case AllianceResearchType::AllianceHelp:
        case AllianceResearchType::GreaterAlliance:
        case AllianceResearchType::AllRallyCapacity:
            return {current, "+" + coming};
        case AllianceResearchType::FasterRallyPreparation:
            return {current, "+" + coming + " " + texts::Term("Seconds")};
        default:
            return {current + "%", "+" + coming + "%"};
    }
}

// The count turns red below 1, so 0 of 20 is red and 1 of 20 black. The colour and bold tags need
// a rich-text label.
std::string ChancesLabel(std::int32_t chances, std::int32_t maxChances) {
    return texts::Term("AllianceResearchDonate") + ": <b><color=" + (chances < 1 ? "#CC0000" : "#000000") +
           ">" + Utils::FormatNumber(chances) + "/" + Utils::FormatNumber(maxChances) + "</color></b>";
}

std::string TermOr(std::string_view key, std::string_view fallback) {
    std::string text = texts::Term(key);
    // A missing term is recognised by an empty text or by the key coming back unchanged. A term
    // whose real text equals its key is therefore replaced by the fallback too.
    if (text.empty() || text == key) return std::string(fallback);
    return text;
}

std::string ExpertiseRankRequiredText() {
    return TermOr("AllianceExpertiseRankRequired", "Rank 4 required to activate expertise");
}

bool MustSelectResource(const AllianceResearch& research) {
    const auto type = research.Config.Type;
    return (type == AllianceResearchType::GatheringSpeedExpertise ||
            type == AllianceResearchType::ResourcePointExpertise) &&
           !research.IsExpertiseActive() && !research.IsExpertiseInCooldown();
}

// An empty list means there is nothing to refuse. The last two reasons are independent: rank 4
// with too few resources and no resource selected gives two toasts.
std::vector<ExpertiseToast> ExpertiseActivateRefusals(std::int32_t rank, bool enoughResources,
                                                      bool mustSelectResource,
                                                      std::int32_t selectedResource) {
    std::vector<ExpertiseToast> toasts;
    if (rank < 4) {
        toasts.emplace_back(texts::Term("Warning"), ExpertiseRankRequiredText());
        // Returns at once so that a member who may not activate is not also told about resources.
        return toasts;
    }
    if (!enoughResources)
        toasts.emplace_back(texts::Term("NotEnoughResources"), texts::Term("DonateNotEnoughResources"));
    if (mustSelectResource && selectedResource == 0)
        toasts.emplace_back(texts::Term("ExpertiseSelectResourceErrorTitle"),
                            texts::Term("ExpertiseSelectResourceErrorText"));
    return toasts;
}

std::string ExpertiseCountdownText(Clock::TimePoint endTime, bool isCooldown, Clock::TimePoint now) {
    // Floor rounds down below zero as well: half a second past the end gives -1 and an empty text,
    // where a plain cast would give 0 and keep the countdown visible. Half a second before the end
    // still shows 0.
    const auto left = std::chrono::floor<std::chrono::seconds>(endTime - now).count();
    if (left < 0) return {};
    return fmt::format("{}\n{}", texts::Term(isCooldown ? "ExpertiseCooldown" : "ExpertiseActiveTimer"),
                       Utils::FormatTime(static_cast<double>(left)));
}

}  // namespace bluegray::alliance_research
