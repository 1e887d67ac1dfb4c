// What the HUD's boosts button asks of the alliance research: the icon of an alliance expertise
// boost, by the research position its booster carries. Provided by the alliance subsystem; without
// it there is no such icon and the button keeps the icon it shows. Main thread only.
#pragma once

#include <optional>
#include <string>

namespace bluegray {

class Booster;

class HudAllianceResearchPort {
  public:
    virtual ~HudAllianceResearchPort() = default;
    struct Sprite {
        std::string atlas;
        std::string name;
    };
    virtual std::optional<Sprite> ExpertiseIcon(const Booster& /*booster*/) const { return std::nullopt; }
};

}  // namespace bluegray
