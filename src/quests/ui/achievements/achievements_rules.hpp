// The achievements modal's rules that need no scene: which section shows on which screen and in
// guest mode, a row's progress text, the milestone header and bar, and which chest the strip
// centres. Main thread only, like the modal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/achievement_records.hpp"
#include "ui/ports/quests_port.hpp"

namespace bluegray::achievements {

// The modal's sections, the keys of its visibility map.
enum class AchievementSection : std::int32_t {
    ChosenAchievementsSection = 0,
    MilestonesSection = 1,
    BigCategorySection = 2,
    SmallCategorySection = 3,
    CategoryDescriptionSection = 4,
    AchievementsListSection = 5
};

// One screen a section shows on.
struct ScreenTypeSectionContent {
    AchievementsScreen ScreenTypeSection = AchievementsScreen::Default;
    bool ShowToGuestOnly = false;
};

// Where a section shows: its screens, and whether it shows in guest mode.
struct AchievementsScreenContent {
    bool VisibleForGuest = false;
    std::vector<ScreenTypeSectionContent> ScreenTypeSectionContents;
};

// Whether a section of that content is active on `screen`, in guest mode or not.
bool SectionActive(const AchievementsScreenContent& content, AchievementsScreen screen, bool guest);

// The category's name in lower case ("warfare"); "none" for no category.
std::string LowerName(AchievementCategoryData::Category category);

// A row's progress: "{0} / {1}" with the count target, else the amounts with group separators
// (the target in short form above 2000); empty without a target.
std::string ProgressText(const Achievement& achievement);
// Whether a row shows its progress text: an active achievement with a target.
bool ShowsProgress(const Achievement& achievement);

// "{term}: <b>{points}/{last threshold's points}</b>".
std::string MilestoneHeader(const std::string& term, std::int64_t points, std::int64_t lastThreshold);

// A chest's bar: from the previous threshold's points to its own, the value capped at the maximum
// and at least the minimum.
struct ChestBar {
    float min = 0;
    float max = 1;
    float value = 0;
};
ChestBar ChestBarOf(std::int64_t current, std::int64_t previousThreshold, std::int64_t threshold);

// The strip's chest to centre: the first not collected, when some chest can be collected at
// `points` and that chest is the fifth or later; none otherwise.
std::optional<std::size_t> ChestToCentre(const std::vector<std::shared_ptr<AchievementThreshold>>& chests,
                                         std::int32_t points);

// The rarity text: "{term}: {rarity}%".
std::string RarityText(const std::string& term, float rarity);

}  // namespace bluegray::achievements
