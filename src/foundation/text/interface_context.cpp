/*
 * Lets interface code ask questions and trigger actions whose answers are installed at run time as
 * callbacks. Each setter replaces one slot of the shared Sources object, and the matching query
 * tests that slot before calling it, because calling an empty std::function throws. An empty slot
 * yields a fallback: no value, false, or a fixed avatar list.
 */
#include "foundation/text/interface_context.hpp"

namespace bluegray::InterfaceContext {
namespace {

struct Sources {
    std::function<std::optional<Color>(std::string_view)> color;
    std::function<bool()> brvOrDsk;
    std::function<bool()> shuttingDown;
    std::function<std::optional<RewardItemInfo>(const std::string&)> item;
    std::function<bool(int)> sharedAvatar;
    std::function<void(const std::string&, const RewardLines&, const std::string&)> rewardsToast;
};

// The local static exists from the first call on, so the setters do not depend on initialisation
// order.
Sources& Installed() {
    static Sources sources;
    return sources;
}

}  // namespace

void SetProjectColorSource(std::function<std::optional<Color>(std::string_view key)> source) {
    Installed().color = std::move(source);
}
std::optional<Color> ProjectColor(std::string_view key) {
    // No value can mean either that no source is installed or that the source does not know the
    // key; HasProjectColorSource tells the two apart.
    return Installed().color ? Installed().color(key) : std::nullopt;
}
bool HasProjectColorSource() {
    return static_cast<bool>(Installed().color);
}

void SetBrvOrDskSource(std::function<bool()> source) {
    Installed().brvOrDsk = std::move(source);
}
bool IsBrvOrDsk() {
    // The short circuit makes an unset source read as false.
    return Installed().brvOrDsk && Installed().brvOrDsk();
}

void SetShuttingDownSource(std::function<bool()> source) {
    Installed().shuttingDown = std::move(source);
}
bool IsShuttingDown() {
    return Installed().shuttingDown && Installed().shuttingDown();
}

void SetItemLookup(std::function<std::optional<RewardItemInfo>(const std::string& id)> lookup) {
    Installed().item = std::move(lookup);
}
std::optional<RewardItemInfo> FindItem(const std::string& id) {
    return Installed().item ? Installed().item(id) : std::nullopt;
}

void SetSharedAvatarSource(std::function<bool(int avatarId)> source) {
    Installed().sharedAvatar = std::move(source);
}
bool IsAvatarSharedBySides(int avatarId) {
    // An installed source decides alone; the ids below count only while there is none.
    if (Installed().sharedAvatar) return Installed().sharedAvatar(avatarId);
    return avatarId == 15 || avatarId == 16 || avatarId == 18 || avatarId == 19;
}

void SetRewardsToast(std::function<void(const std::string&, const RewardLines&, const std::string&)> toast) {
    Installed().rewardsToast = std::move(toast);
}
bool ShowRewardsToast(const std::string& title, const RewardLines& lines, const std::string& iconName) {
    // False tells the caller that nothing was handed over for display.
    if (!Installed().rewardsToast) return false;
    Installed().rewardsToast(title, lines, iconName);
    return true;
}

bool OpenItemsStore() {
    if (!ItemsStoreOpener) return false;
    // Get() yields the stored callable and the second pair of parentheses runs it; true means that
    // it was called, not that a store opened.
    ItemsStoreOpener.Get()();
    return true;
}

}  // namespace bluegray::InterfaceContext
