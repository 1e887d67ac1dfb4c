// What the HUD's boosts button asks of the items and alliance subsystems: the picture of a boost
// whose icon their tables hold (the active castle skin's item, a monument's bonus image, an
// alliance expertise's research icon). Provided by those subsystems; without them there is no
// such picture and the button keeps the icon it shows. Main thread only.
#pragma once

#include <optional>
#include <string>

namespace bluegray {

class Booster;

class HudItemsPort {
  public:
    virtual ~HudItemsPort() = default;
    struct Sprite {
        std::string atlas;
        std::string name;
    };
    virtual std::optional<Sprite> CastleSkinIcon() const { return std::nullopt; }
    virtual std::optional<Sprite> MonumentIcon(const Booster& /*booster*/) const { return std::nullopt; }
    virtual std::optional<Sprite> ExpertiseIcon(const Booster& /*booster*/) const { return std::nullopt; }
};

}  // namespace bluegray
