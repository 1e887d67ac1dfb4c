/*
 * Works out what the piggy bank shows from the values passed in: the level, the two point
 * milestones, the texts, the art names and the countdowns. It keeps no state, and the current time
 * comes from the caller. The results of LevelOf and MilestonesOf are the input of TitleText and
 * DescriptionText.
 */
#include "events/variants/piggy/piggy_bank_rules.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/player_side.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/texts.hpp"

namespace bluegray::piggy_bank {

namespace {

std::string PiggyLowerCase(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string PiggyReplaced(std::string text, std::string_view key, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the key is not
    // replaced again. The key must not be empty, since it would match at each position without
    // end.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

double PiggySeconds(Clock::Ticks ticks) {
    return std::chrono::duration<double>(ticks).count();
}

}  // namespace

BankLevel LevelOf(std::int32_t piggyBankLevel, std::size_t prizes) {
    BankLevel level;
    level.levels = static_cast<std::int32_t>(prizes);
    // With no prizes the level keeps its defaults; std::clamp below needs an upper bound of at
    // least 1.
    if (prizes == 0) return level;
    // With 5 prizes, a bank level of 6 counts as finished early and is shown as 5, while 0 is
    // shown as 1.
    level.finishedEarly = piggyBankLevel > level.levels;
    level.level = std::clamp(piggyBankLevel, 1, level.levels);
    return level;
}

// The first milestone is three quarters of the goal: 110 gives 82.5 and so 82, while 250 gives
// 187.5 and so 188.
std::int64_t FirstMilestonePoints(std::int64_t pointsNeeded) {
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<float>(pointsNeeded) * 0.75f));
}

Milestones MilestonesOf(std::int64_t points, std::int64_t pointsNeeded) {
    Milestones milestones;
    milestones.second = pointsNeeded;
    milestones.first = FirstMilestonePoints(pointsNeeded);
    // Points beyond the goal are cut off: 1200 of 1000 shows 1000 and reaches both milestones,
    // while 800 reaches only the first, at 750.
    milestones.shownPoints = std::min(points, milestones.second);
    milestones.firstReached = milestones.shownPoints >= milestones.first;
    milestones.secondReached = milestones.shownPoints >= milestones.second;
    return milestones;
}

std::string TitleText(const BankLevel& level) {
    return PiggyReplaced(texts::Term("PiggyBankGenericTitle"), "{STAGE}",
                         fmt::format("{}/{}", level.level, level.levels));
}

std::string DescriptionText(bool finished, bool finishedEarly, const Milestones& milestones) {
    // The order matters: the finished states win over the points, and both milestones must be
    // tested before the first alone.
    if (finished) return texts::Term("PiggyBankGenericDescriptionFinishedState");
    if (finishedEarly) return texts::Term("PiggyBankGenericDescriptionCollectState");
    if (milestones.firstReached && milestones.secondReached)
        return texts::Term("PiggyBankGenericDescriptionFull");
    if (milestones.firstReached) return texts::Term("PiggyBankGenericDescription75to99");
    return PiggyReplaced(texts::Term("PiggyBankGenericDescriptionLessThan75"), "{TRESHOLD_75}",
                         Utils::FormatNumberKilo(milestones.first));
}

Art ArtOf(PlayerSide side, EventTheme theme, std::string_view eventType) {
    const std::string themeName = PiggyLowerCase(EventThemeName(theme));
    const std::string type = PiggyLowerCase(eventType);
    Art art;
    // These themes hide the separate hat and use their own background; Easter has its own
    // background too but keeps the hat for the South.
    const bool ownHat = theme == EventTheme::Halloween || theme == EventTheme::ThanksGiving ||
                        theme == EventTheme::stPatrick || theme == EventTheme::fourthofjuly;
    art.hatShown = side == PlayerSide::South && !ownHat;
    art.hat = fmt::format("piggybank_grey_hat-{}", themeName);
    art.foreground = fmt::format("{}-foreground-{}", type, themeName);
    const bool ownBackground = ownHat || theme == EventTheme::easter;
    art.background = ownBackground ? fmt::format("{}-{}_bkg", type, themeName) : std::string("piggybank_bkg");
    return art;
}

Clock::Ticks TimeLeftToNextVideo(Clock::Ticks interval, Clock::TimePoint lastViewed, Clock::TimePoint now) {
    // The minimum date marks a video not viewed yet, so there is no wait. Otherwise, with an
    // interval of 30 minutes, a view 10 minutes ago leaves 20.
    if (lastViewed == kMinDateTime) return Clock::Ticks::zero();
    const Clock::Ticks since = now - lastViewed;
    return since >= interval ? Clock::Ticks::zero() : interval - since;
}

std::string CooldownText(Clock::Ticks left) {
    return fmt::format("{} {}", texts::Term("PiggyBankShakeButtonCooldownTime"),
                       Utils::FormatTime(PiggySeconds(left)));
}

std::optional<std::string> ClaimTimerText(Clock::TimePoint claimBy, Clock::TimePoint now) {
    // The deadline itself already counts as past, so a text is made only for a time left above
    // zero.
    if (now >= claimBy) return std::nullopt;
    return fmt::format("{} <b>{}</b>", texts::Term("EventFinishedClaimTimer"),
                       Utils::FormatTime(PiggySeconds(claimBy - now)));
}

}  // namespace bluegray::piggy_bank
