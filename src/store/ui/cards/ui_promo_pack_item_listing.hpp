// A row of a promotion pack's contents on the older widget kit: an icon, a name and a multiplier,
// with an optional separator below. Screen layouts fill it; the icon of a bonus or a perk comes from
// its image record (its atlas and image), any other icon is a sprite name in the sprite's current
// atlas. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;
class WidgetLabel;
class WidgetSprite;

class UIPromoPackItemListing final : public Component {
  public:
    Weak<WidgetSprite> itemIcon;
    Weak<WidgetLabel> itemName;
    Weak<WidgetLabel> itemMultiplier;
    Weak<SceneObject> separator;

    // The icon's sprite, the name and "{multiplier} x", both labels in `textColor` (RGBA).
    void Set(const std::string& icon, const std::string& name, const std::string& multiplier,
             std::uint32_t textColor);
    // The left column: the icon by `setIcon`, the name and "{value} {sign}".
    void SetLeftSide(std::int32_t id, bool isPerk, const std::string& icon, const std::string& name,
                     const std::string& multiplierValue, const std::string& multiplierSign,
                     std::uint32_t textColor);
    // The right column: the icon by `setIcon`, the name and "{multiplier} x".
    void SetRightSide(std::int32_t id, bool isPerk, const std::string& icon, const std::string& name,
                      const std::string& multiplier, std::uint32_t textColor);
    // An id of 0 or more takes the perk's (isPerk) or the bonus's image record, when it has one; a
    // negative id the given sprite name in the sprite's current atlas.
    void setIcon(std::int32_t id, bool isPerk, const std::string& icon);

    // The colour of a 32-bit RGBA value.
    static Color ColorOf(std::uint32_t rgba);
    // A row under `parent`, 640 wide and 60 high, its separator shown.
    static UIPromoPackItemListing* Build(SceneObject& parent, const std::string& name);

  private:
    void Colour(std::uint32_t textColor);
};

}  // namespace bluegray
