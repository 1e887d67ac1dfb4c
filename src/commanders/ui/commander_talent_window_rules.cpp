/*
 * Works out what the talent upgrade and conversion windows show, as plain values without any
 * widgets. The upgrade look comes first, and the exchange look takes its visibility from it. Bonus
 * rows pair the current level's values with those of the next. Conversion holds the amount being
 * picked, and its methods keep that amount between 0 and the universal parts owned, apart from
 * SetAmount, which takes what Needed() gives.
 */
#include "commanders/ui/commander_talent_window_rules.hpp"

#include <algorithm>
#include <charconv>

#include "commanders/model/commander_talent.hpp"

namespace bluegray::talent_windows {

UpgradeLook UpgradeLookFor(const CommanderTalent& talent, std::int32_t slot, std::int32_t owned) {
    UpgradeLook look;
    look.partsOwned = owned;
    const bool active = talent.IsUnlocked();
    const CommanderTalent::Level* next = talent.NextLevelData();
    look.lockedArea = !active;
    look.upgradable = active && next != nullptr;
    const CommanderTalent::Level* shown = nullptr;
    if (look.upgradable) {
        shown = next;
        look.shownLevel = talent.CurrentLevel;
    } else if (!active) {
        // A locked talent in slot 0 shows the parts of level 1, while the other slots show those
        // of level 2; the level displayed is 1 in both cases.
        look.lockedTerm = slot == 0 ? "FirstTalentNotActiveDesc" : "TalentNotActiveDesc";
        shown = talent.GetLevelData(slot == 0 ? 1 : 2);
        look.shownLevel = 1;
    }
    // An unlocked talent at its last level has nothing to show, so the upgrade area keeps its
    // default, as does a locked one without data for its level.
    if (shown == nullptr) return look;
    look.upgradeArea = true;
    look.partsNeeded = shown->PartsRequired;
    look.canUpgrade = look.upgradable && owned >= look.partsNeeded;
    return look;
}

ExchangeLook ExchangeLookFor(const UpgradeLook& look, std::optional<std::int32_t> universalOwned) {
    ExchangeLook exchange;
    // Without a universal part the exchange keeps its default look.
    if (!universalOwned) return exchange;
    exchange.shown = look.upgradable;
    exchange.count = *universalOwned;
    exchange.interactable = *universalOwned >= 1;
    return exchange;
}

std::vector<BonusRow> BonusRows(const CommanderTalent& talent) {
    std::vector<BonusRow> rows;
    const CommanderTalent::Level* current = talent.CurrentLevelData();
    if (current == nullptr) return rows;
    const CommanderTalent::Level* next = talent.IsUnlocked() ? talent.NextLevelData() : nullptr;
    // Rows follow the current level: a bonus found just in the next level gets no row, and one
    // missing there, or a locked talent, gets an upgrade value of 0.
    for (const auto& [type, value] : talent.Bonuses(*current)) {
        std::int32_t upgrade = 0;
        if (next != nullptr) {
            if (const std::int32_t* found = talent.Bonuses(*next).Find(type)) upgrade = *found;
        }
        rows.push_back({type, {}, value, upgrade});
    }
    for (const auto& [key, value] : talent.Benefits(*current)) {
        std::int32_t upgrade = 0;
        if (next != nullptr) {
            if (const std::int32_t* found = talent.Benefits(*next).Find(key)) upgrade = *found;
        }
        rows.push_back({0, key, value, upgrade});
    }
    return rows;
}

Conversion::Conversion(std::int32_t partsOwned, std::optional<std::int32_t> partsRequired,
                       std::optional<std::int32_t> universalOwned) {
    if (partsRequired) needed_ = *partsRequired - partsOwned;
    // Taken before the cap below, so the player sees the full shortage. With 4 of 10 parts and 3
    // universal ones, 6 are shown missing while needed_ becomes 3.
    missingShown_ = std::max(needed_, 0);
    if (universalOwned) {
        owned_ = std::max(*universalOwned, 0);
        needed_ = std::min(owned_, needed_);
    }
}

void Conversion::Minus() {
    selected_ = std::max(selected_ - 1, 0);
}

void Conversion::Plus() {
    // The limit is the number owned, not the number needed, so more than the shortage can be
    // picked.
    selected_ = std::min(selected_ + 1, owned_);
}

void Conversion::SetAmount() {
    selected_ = Needed();
}

// A text that is no whole number selects none; a negative one too, as no fewer than none can be
// converted.
void Conversion::Input(std::string_view text) {
    // Parsed as 64 bits so that a number too big for 32 bits, such as 5000000000, is still read
    // and cut to owned_. One beyond 64 bits is an error and gives 0, as does "12a", where parsing
    // stops before the end.
    std::int64_t typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    if (error != std::errc() || end != text.data() + text.size()) typed = 0;
    selected_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(typed, 0, owned_));
}

}  // namespace bluegray::talent_windows
