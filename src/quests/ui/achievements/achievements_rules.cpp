/*
 * Turns achievement records and section settings into values that are ready to draw: visibility
 * answers, finished strings, a bar's range and a chest's index. The functions keep no state and
 * touch no widgets, so they can be called in any order.
 */
#include "quests/ui/achievements/achievements_rules.hpp"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include "foundation/format/number_format.hpp"

namespace bluegray::achievements {

bool SectionActive(const AchievementsScreenContent& content, AchievementsScreen screen, bool guest) {
    const auto entry =
        std::find_if(content.ScreenTypeSectionContents.begin(), content.ScreenTypeSectionContents.end(),
                     [screen](const ScreenTypeSectionContent& c) { return c.ScreenTypeSection == screen; });
    if (entry == content.ScreenTypeSectionContents.end()) return false;
    // With VisibleForGuest off, ShowToGuestOnly is not looked at: the section shows outside guest
    // mode and hides in it. The flag counts only in the last return, where it hides the section
    // from the owner.
    if (!content.VisibleForGuest) return !guest;
    if (guest) return true;
    return !entry->ShowToGuestOnly;
}

std::string LowerName(AchievementCategoryData::Category category) {
    std::string name(CategoryName(category));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool ShowsProgress(const Achievement& achievement) {
    return achievement.IsAvailableToProgress() && (achievement.TimesAmount != 0 || achievement.HowMany != 0);
}

std::string ProgressText(const Achievement& achievement) {
    if (!ShowsProgress(achievement)) return {};
    if (achievement.TimesAmount != 0)
        return std::to_string(achievement.Progress) + " / " + std::to_string(achievement.TimesAmount);
    // HowMany is the target only when TimesAmount is zero. A target of exactly 2000 is still
    // written in full; 2001 is the first to take the short form.
    const auto target = static_cast<std::int64_t>(achievement.HowMany);
    return Utils::FormatNumber(static_cast<std::int64_t>(achievement.Progress)) + " / " +
           (target > 2000 ? Utils::FormatNumberKilo(target) : Utils::FormatNumber(target));
}

std::string MilestoneHeader(const std::string& term, std::int64_t points, std::int64_t lastThreshold) {
    return term + ": <b>" + std::to_string(points) + "/" + std::to_string(lastThreshold) + "</b>";
}

ChestBar ChestBarOf(std::int64_t current, std::int64_t previousThreshold, std::int64_t threshold) {
    ChestBar bar;
    bar.min = static_cast<float>(previousThreshold);
    // std::clamp needs a low bound that is not above the high one, so max is raised to min when
    // the thresholds come out of order. With thresholds 100 and 250, a current of 300 gives 250
    // and a current of 40 gives 100.
    bar.max = static_cast<float>(std::max(threshold, previousThreshold));
    bar.value = std::clamp(static_cast<float>(current), bar.min, bar.max);
    return bar;
}

std::optional<std::size_t> ChestToCentre(const std::vector<std::shared_ptr<AchievementThreshold>>& chests,
                                         std::int32_t points) {
    const bool collectable = std::any_of(chests.begin(), chests.end(), [points](const auto& chest) {
        return chest && chest->AvailableToCollect(points);
    });
    if (!collectable) return std::nullopt;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        // The first uncollected chest decides alone. If it sits at index 2 the result is none,
        // even when the collectable chest comes later; index 4 is the first that gets centred.
        if (!chests[i] || chests[i]->IsCollected) continue;
        return i >= 4 ? std::optional<std::size_t>(i) : std::nullopt;
    }
    return std::nullopt;
}

std::string RarityText(const std::string& term, float rarity) {
    std::ostringstream out;
    // The classic locale keeps a point as the decimal mark whatever the global locale is, so 12.5
    // prints as "12.5".
    out.imbue(std::locale::classic());
    out << rarity;
    return term + ": " + out.str() + "%";
}

}  // namespace bluegray::achievements
