// What the scene, colour and interface helpers (Utils, interface_utils.hpp) need from the layers
// above the foundation, handed down once those layers exist: the project colour palette, the
// product switch, the controller's shutting-down flag, the item catalogue, the rewards toast and
// the inventory window. Until a source is set each answers as a game without that part: no colour
// (white, with an error), the product without the sibling rules, not shutting down, no item, and
// nothing shown. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/engine/process_hook.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

// What a rewards line needs of an item of the catalogue.
struct RewardItemInfo {
    std::string title;
    std::string iconName;
    bool isResource = false;
    bool isGold = false;
    // The item's own quantity (a gold item shows as a new gold item of that quantity).
    std::int64_t quantity = 0;
};

// (icon sprite name, line text), in order.
using RewardLines = std::vector<std::pair<std::string, std::string>>;

namespace InterfaceContext {

// The colour of a palette key for the active product; none when the palette lacks it.
void SetProjectColorSource(std::function<std::optional<Color>(std::string_view key)> source);
std::optional<Color> ProjectColor(std::string_view key);
bool HasProjectColorSource();

// The products whose every building above level 20 shows badge 6 (IsBrv or IsDsk).
void SetBrvOrDskSource(std::function<bool()> source);
bool IsBrvOrDsk();

// The main-scene controller is shutting down (its isShuttingDown flag).
void SetShuttingDownSource(std::function<bool()> source);
bool IsShuttingDown();

// The item catalogue: the item of an id, none when unknown; and whether an avatar id is the same
// for both sides (15, 16, 18 and 19 until the catalogue answers).
void SetItemLookup(std::function<std::optional<RewardItemInfo>(const std::string& id)> lookup);
std::optional<RewardItemInfo> FindItem(const std::string& id);
void SetSharedAvatarSource(std::function<bool(int avatarId)> source);
bool IsAvatarSharedBySides(int avatarId);

// The rewards toast (title, lines, icon name) and the inventory window on its gold-shop tab after
// every window, screen and modal was closed.
void SetRewardsToast(
    std::function<void(const std::string& title, const RewardLines& lines, const std::string& iconName)>
        toast);
bool ShowRewardsToast(const std::string& title, const RewardLines& lines, const std::string& iconName);
// The items' opener of the gold store (their hook); OpenItemsStore is false without it.
inline ProcessHook<std::function<void()>> ItemsStoreOpener{"InterfaceContext::ItemsStoreOpener"};
bool OpenItemsStore();

}  // namespace InterfaceContext

}  // namespace bluegray
