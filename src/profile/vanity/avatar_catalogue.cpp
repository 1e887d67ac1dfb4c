/*
 * Derives the lists of pickable pictures from sprite names and checks them against the player's
 * owned items. Names are filtered by a pattern, sorted by the number at their end and turned into
 * ids; the same naming is used the other way to get from an id back to a sprite. The sorted lists
 * can be kept in a cache owned by the caller, who has to empty it when the atlas changes. Listing
 * and permission are separate: an id in a list may still be refused by the availability checks.
 */
#include "profile/vanity/avatar_catalogue.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"

namespace bluegray::profile::vanity {
namespace {

// `what` must not be empty, or the loop would not end. The search goes on from the place of the
// cut, so occurrences in a row are all removed.
void EraseAll(std::string& text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

// The server categories of the vanity items.
constexpr const char* kVanityAvatarCategory = "vanityAvatar";
constexpr const char* kVanityFrameCategory = "vanityFrame";

std::vector<std::int32_t> NumbersOf(const std::vector<std::string>& sorted) {
    std::vector<std::int32_t> ids;
    ids.reserve(sorted.size());
    for (const std::string& name : sorted) ids.push_back(SpriteNumber(name));
    return ids;
}

}  // namespace

// "avatar_3 (1)" gives the tail "3 (1)", then "3 ", then 3, while "1_avatar_icon" gives 0. A name
// without an underscore is read whole.
std::int32_t SpriteNumber(std::string_view spriteName) {
    std::string name(spriteName);
    // The longer ending has to go first. "1_avatar_7.png_" then becomes "1_avatar_7" and reads 7;
    // removing ".png" first would leave a trailing underscore, an empty tail and 0.
    EraseAll(name, ".png_");
    EraseAll(name, ".png");
    const std::size_t underscore = name.rfind('_');
    std::string_view tail(name);
    if (underscore != std::string::npos) tail.remove_prefix(underscore + 1);
    if (const std::size_t bracket = tail.find('('); bracket != std::string_view::npos)
        tail = tail.substr(0, bracket);
    // Blanks around the digits are allowed, as in "avatar_3 (1)".
    while (!tail.empty() && tail.front() == ' ') tail.remove_prefix(1);
    while (!tail.empty() && tail.back() == ' ') tail.remove_suffix(1);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
    // The whole tail must be digits, with a minus sign allowed in front. "12a" stops early and a
    // number too big for 32 bits reports an error, so both read 0.
    if (tail.empty() || error != std::errc{} || end != tail.data() + tail.size()) return 0;
    return number;
}

// The pattern may match anywhere in a name. Each number is parsed once, before the sort, and the
// pointers refer to `atlasSprites`, which stays unchanged until the names are copied out.
std::vector<std::string> SortedByNumber(const std::vector<std::string>& atlasSprites,
                                        std::string_view pattern) {
    std::vector<std::pair<std::int32_t, const std::string*>> kept;
    for (const std::string& name : atlasSprites) {
        if (name.find(pattern) != std::string::npos) kept.emplace_back(SpriteNumber(name), &name);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(kept.size());
    for (const auto& entry : kept) sorted.push_back(*entry.second);
    return sorted;
}

const std::vector<std::string>& SortedSpriteCache::Sorted(const std::vector<std::string>& atlasSprites,
                                                          std::string_view pattern) {
    // The pattern alone is the key: on a hit `atlasSprites` is not looked at, so a changed atlas
    // shows only after Forget. The returned reference survives later insertions, as map entries do
    // not move, but not Forget.
    if (const auto found = sorted_.find(pattern); found != sorted_.end()) return found->second;
    return sorted_.emplace(std::string(pattern), SortedByNumber(atlasSprites, pattern)).first->second;
}

std::vector<std::int32_t> AvatarIds(const std::vector<std::string>& atlasSprites, PlayerSide side,
                                    Picker picker) {
    // A cache for this one call; the ids are returned by value, so nothing points into it
    // afterwards.
    SortedSpriteCache sorted;
    return AvatarIds(atlasSprites, side, picker, sorted);
}

std::vector<std::int32_t> AvatarIds(const std::vector<std::string>& atlasSprites, PlayerSide side,
                                    Picker picker, SortedSpriteCache& sorted) {
    // A copy, because the merge below reorders the list and the cached one must stay as it is.
    std::vector<std::string> sprites =
        sorted.Sorted(atlasSprites, std::to_string(static_cast<std::int32_t>(side)) + "_avatar_");
    if (picker == Picker::AvatarsAndFrames) {
        // One order of number over the side's and the shared pictures together (the side's go
        // first among equal numbers), so the adviser's portrait is the one left out.
        const std::vector<std::string>& shared = sorted.Sorted(atlasSprites, "3_avatar_");
        sprites.insert(sprites.end(), shared.begin(), shared.end());
        // Both halves are already sorted by number, which the merge requires.
        std::inplace_merge(
            sprites.begin(), sprites.end() - static_cast<std::ptrdiff_t>(shared.size()), sprites.end(),
            [](const std::string& a, const std::string& b) { return SpriteNumber(a) < SpriteNumber(b); });
    }
    std::vector<std::int32_t> ids = NumbersOf(sprites);
    // With this build's own art, side 1 and the avatars-and-frames picker, the numbers are 0 to 9,
    // 15, 16, 18 and 19, and the 0 of "1_avatar_icon" is dropped. An empty list has nothing to
    // erase.
    if (!ids.empty()) ids.erase(ids.begin());
    return ids;
}

// Unlike the avatars, no entry is dropped, so frame 0 stays in the list.
std::vector<std::int32_t> FrameIds(const std::vector<std::string>& atlasSprites) {
    return NumbersOf(SortedByNumber(atlasSprites, "vanity_frame_"));
}

std::vector<std::string> InterfaceAtlasSprites() {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (resources != nullptr && resources->UIAtlas.HasAtlas()) {
        std::vector<std::string> names;
        for (const SpritePtr& sprite : Utils::GetIconsContainingName(resources->UIAtlas, "")) {
            if (sprite) names.push_back(sprite->name);
        }
        return names;
    }
    // No interface atlas delivered: the portraits and frames this build's art holds.
    std::vector<std::string> names;
    for (const char* side : {"1", "2"}) {
        names.push_back(std::string(side) + "_avatar_icon");
        for (int id = 1; id <= 9; ++id) names.push_back(std::string(side) + "_avatar_" + std::to_string(id));
    }
    for (const int id : {15, 16, 18, 19}) names.push_back("3_avatar_" + std::to_string(id));
    for (int id = 0; id <= 6; ++id) names.push_back(FrameSprite(id));
    return names;
}

bool IsGatedAvatar(std::int32_t avatarId, Picker picker, bool ebf) {
    if (avatarId == 8 || avatarId == 9) return true;
    return picker == Picker::AvatarsAndFrames && !ebf && ItemVanityAvatar::IsDoubleSided(avatarId);
}

// An ungated avatar is allowed without looking at the items. For avatar 8, an item of the other
// side does not end the search, since a later item with the same id may fit.
bool IsAvatarAvailable(std::int32_t avatarId, PlayerSide side, Picker picker) {
    if (!IsGatedAvatar(avatarId, picker, ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf())) return true;
    for (const auto& item : Ports::Get<ItemCataloguePort>().GetMyItems(kVanityAvatarCategory, false)) {
        const auto* avatar = DefinitionOf<BaseItemVanityAvatar>(item.get());
        if (avatar == nullptr || avatar->AvatarId != avatarId) continue;
        if (avatar->Side == static_cast<std::int32_t>(side)) return true;
        if (picker == Picker::AvatarsAndFrames && avatar->DoubleSided) return true;
    }
    return false;
}

bool IsFrameAvailable(std::int32_t frameId) {
    if (frameId == 0) return true;
    for (const auto& item : Ports::Get<ItemCataloguePort>().GetMyItems(kVanityFrameCategory, false)) {
        const auto* frame = DefinitionOf<BaseItemVanityFrame>(item.get());
        if (frame != nullptr && frame->FrameId == frameId) return true;
    }
    return false;
}

// Without a side, avatars 0 and 1 pass and 2 does not; with a side this check lets any id through.
bool SideAllowsAvatar(PlayerSide side, std::int32_t avatarId) {
    return side != PlayerSide::None || avatarId < 2;
}

// A double-sided id that is not gated, such as one other than 8 or 9 in the classic picker, is
// still named after the side.
std::string PickerAvatarSprite(std::int32_t avatarId, PlayerSide side, Picker picker) {
    if (ItemVanityAvatar::IsDoubleSided(avatarId) &&
        IsGatedAvatar(avatarId, picker, ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf()))
        return "3_avatar_" + std::to_string(avatarId);
    return std::to_string(static_cast<std::int32_t>(side)) + "_avatar_" + std::to_string(avatarId);
}

// SpriteNumber reads the id back from this name: 3 gives "vanity_frame_3", which reads 3.
std::string FrameSprite(std::int32_t frameId) {
    return "vanity_frame_" + std::to_string(frameId);
}

}  // namespace bluegray::profile::vanity
