/*
 * Turns country codes into sprite names for two kinds of flag display. Both share one subscription
 * helper, which picks the player's or the alliance's announcements when the display is enabled;
 * the subscription is held in changes_ and dropped on disable. The mode flag must therefore be set
 * before enabling, since a later change has no effect until the next enable.
 */
#include "profile/country/country_flag_displays.hpp"

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {
namespace country_flags {

std::string FlagSpriteName(const std::string& code) {
    // The name check comes before the atlas is asked, so a refused code gives the empty name even
    // when no atlas is loaded.
    if (code.empty() || !IsSafeName(code, "country flag")) return {};
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (resources == nullptr || !resources->FlagsAtlas.HasAtlas()) return code;
    return resources->FlagsAtlas.GetSprite(code) ? code : std::string();
}

}  // namespace country_flags

namespace {

// Subscribes `show` to the announcements of the display's mode; in player mode the logged-in
// player's code shows first.
template <typename Display>
Subscription FollowCountry(Display& display, bool alliance) {
    // Held weakly, so an announcement that reaches the callback after the display is destroyed
    // does nothing.
    const Weak<Display> self(&display);
    auto show = [self](const std::string& code) {
        if (Display* live = self.Get()) live->OnCountryCodeChange(code);
    };
    if (alliance) return GameManagerEvents::UpdateAllianceCountry.Subscribe(std::move(show));
    // The display may have missed announcements while disabled, so it catches up from the user
    // record; with nobody logged in it keeps its present sprite and waits.
    if (const auto& user = Game::Instance().m_User) display.OnCountryCodeChange(user->CountryCode);
    return GameManagerEvents::UpdateUserCountry.Subscribe(std::move(show));
}

}  // namespace

void UIComponentCountryFlag::Awake() {
    // An image wired in beforehand wins; only an unset one falls back to the display's own object.
    if (!_flag) _flag = Weak<Image>(Object().GetComponent<Image>());
}

void UIComponentCountryFlag::OnEnable() {
    changes_ = FollowCountry(*this, IsAlliance);
}

void UIComponentCountryFlag::OnDisable() {
    // Assigning an empty subscription ends the old one, so a disabled display no longer follows
    // changes.
    changes_ = {};
}

void UIComponentCountryFlag::OnCountryCodeChange(const std::string& code) {
    if (Image* image = _flag.Get()) image->spriteName = country_flags::FlagSpriteName(code);
}

void UISetCountryFlag::Awake() {
    // As in the canvas version, a sprite already assigned is kept.
    if (!flag) flag = Weak<WidgetSprite>(Object().GetComponent<WidgetSprite>());
}

void UISetCountryFlag::OnEnable() {
    changes_ = FollowCountry(*this, isAlliance);
}

void UISetCountryFlag::OnDisable() {
    changes_ = {};
}

void UISetCountryFlag::OnCountryCodeChange(const std::string& code) {
    // The widget kit's own atlas holds the flags under their codes.
    if (WidgetSprite* sprite = flag.Get())
        sprite->spriteName = !code.empty() && IsSafeName(code, "country flag") ? code : std::string();
}

}  // namespace bluegray
