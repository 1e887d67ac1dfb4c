/*
 * Works out the figures, offers and sprite names that the grind panels show, and keeps no state
 * between calls. The level from LevelOf goes through ArtLevel to the two sprite functions, and the
 * answer of CanUseTokens is an input of MultipleFeedCount. FeedRewardLines is the one function
 * here that looks items up through the ports.
 */
#include "events/variants/grind/grind_event_rules.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "events/ui/event_listing_rules.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/player_side.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game_event.hpp"
#include "model/state/game_event_component.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray::grind_event {

std::optional<LevelDetails> LevelOf(const GameEventComponent& part) {
    const auto& prizes = part.Rewards;
    if (prizes.empty()) return std::nullopt;
    LevelDetails details;
    details.prizes = static_cast<std::int32_t>(prizes.size());
    details.step = part.GetCurrentRewardStep();
    // The step indexes the prizes directly, so it must lie within the list. With prizes at 100,
    // 300 and 600, step 2 and 350 points, the span is 300, the progress 50 and the level 2; at 650
    // points the progress is 350, beyond the span, and the level 3.
    const auto step = static_cast<std::size_t>(details.step);
    const std::int64_t points = part.Points();
    const std::int64_t before = step == 0 ? 0 : prizes[step - 1].PointsNeeded;
    details.span = prizes[step].PointsNeeded - before;
    details.progress = points - before;
    details.level = details.step + (points >= prizes[step].PointsNeeded ? 1 : 0);
    return details;
}

std::int32_t ArtLevel(std::int32_t level) {
    if (level <= 5) return 1;
    if (level <= 11) return 2;
    if (level <= 17) return 3;
    if (level <= 24) return 4;
    return 5;
}

bool CanUseTokens(const GameEvent& event, const GameEventComponent& part) {
    const auto state = event.State();
    return !part.HasGotAllRewards() &&
           (state == BasicEvent::EventState::Active || state == BasicEvent::EventState::Finished);
}

std::optional<std::int32_t> TokensOfGain(std::int64_t gain, float pointsPerToken) {
    // Written as a negated comparison so that a NaN rate is refused along with zero and negative
    // ones.
    if (gain <= 0 || !(pointsPerToken > 0)) return std::nullopt;
    const float tokens = static_cast<float>(gain) / pointsPerToken;
    // The cap comes before the cast because converting a float beyond the integer's range is
    // undefined. A gain of 250 at 100 points per token gives 2; a gain of 30 truncates to 0 and is
    // raised to 1.
    const auto k = tokens >= 2147483647.0f ? 2147483647 : static_cast<std::int32_t>(tokens);
    return std::max(k, 1);
}

std::optional<std::int32_t> MultipleFeedCount(std::int32_t owned, bool fedOnce, bool canUseTokens) {
    // 250 owned tokens give 100 and 40 give 40; a single token gives none.
    const std::int32_t n = std::min(owned, kFeedMultiplier);
    if (n <= 1 || !fedOnce || !canUseTokens) return std::nullopt;
    return n;
}

bool GoldFeedAffordable(std::uint32_t gold, std::int32_t price, std::int32_t tokens) {
    if (price <= 0 || tokens <= 0) return false;
    // Multiplied in 64 bits: a price of 300,000,000 for 10 tokens would overflow 32.
    return static_cast<std::int64_t>(gold) >= static_cast<std::int64_t>(price) * tokens;
}

std::string IconSprite(const GameEvent& event, std::int32_t artLevel) {
    return fmt::format("event-icon-{}-{}-lvl{}", Utils::UppercaseFirst(event.Type),
                       event_listing::ThemeLower(event.EventTheme), artLevel);
}

std::string AllianceBackgroundSprite(const GameEvent& event, PlayerSide side, std::int32_t artLevel) {
    const std::string type = Utils::UppercaseFirst(event.Type);
    const std::string theme = event_listing::ThemeLower(event.EventTheme);
    if (event.HasSide)
        return fmt::format("event-bg-{}-{}-{}-lvl{}", type, theme,
                           side == PlayerSide::South ? "South" : "North", artLevel);
    // Any side but South, None included, takes the North picture in the branch above.
    return fmt::format("event-bg-{}-{}-lvl{}", type, theme, artLevel);
}

std::vector<std::pair<std::string, std::string>> FeedRewardLines(const std::vector<ItemModel>& rewards,
                                                                 const std::vector<std::string>& changedIds,
                                                                 std::int32_t usedMultiplier) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const ItemModel& reward : rewards) {
        if (std::find(changedIds.begin(), changedIds.end(), reward.Id) == changedIds.end()) continue;
        std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(std::string_view(reward.Id));
        if (!item) continue;
        if (std::shared_ptr<Item> gold = Ports::Get<ItemsPort>().AsGoldItem(*item, reward.Amount))
            item = gold;
        const std::string sprite = item->GetIconSpriteName();
        // A multiplier below 1 counts as 1, so an amount of 5 stays 5, and becomes 50 after a feed
        // of 10.
        const auto amount = static_cast<std::int64_t>(reward.Amount) * std::max(usedMultiplier, 1);
        // The first reward with a given icon wins; the amounts of later ones are not added to it.
        const bool known = std::any_of(lines.begin(), lines.end(),
                                       [&sprite](const auto& line) { return line.first == sprite; });
        if (!known) lines.emplace_back(sprite, Utils::FormatNumberKilo(amount));
    }
    return lines;
}

}  // namespace bluegray::grind_event
