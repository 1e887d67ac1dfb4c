// A card of the duel's event tab: how one battlefield building scores (its name, picture and a
// rich-text list of the points it gives, the troops it needs, the bonuses it grants and the extra
// teleports it brings), or, filled differently, how many points injuring enemy troops gives.
//
// Points of attention:
// - A line whose value is 0 (or whose text is empty) is left out.
// - A bonus whose term has no text is left out and logged (no "Missing translation" line).
// - Injure points are value x 1000 as a single-precision product, rounded to the nearest whole
//   number with halves to even (0.0125 gives 12, 0.0135 gives 14).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class Text;
class SceneObject;
struct AvABuilding;
class AvABuildingRequirement;
enum class AvABuildingType : std::int32_t;

class UIComponentAvABuildingDetails final : public Component {
  public:
    static constexpr const char* kBullet = "\u2022 ";

    Weak<Image> _buildingImage;
    Weak<Text> _buildingName;
    Weak<Text> _buildingDetails;

    // Without a requirement entry of the building's type the four requirement lines are left out.
    void Set(const AvABuilding& building, const AvABuildingRequirement* requirement);
    void SetInjure(const std::vector<std::pair<std::string, float>>& requirements);

    static std::string BuildingName(AvABuildingType type);
    static std::string BuildingSprite(AvABuildingType type);
    static std::string Details(const AvABuilding& building, const AvABuildingRequirement* requirement);
    static std::string InjureDetails(const std::vector<std::pair<std::string, float>>& requirements);

    static std::string AddRequirement(const std::string& text, std::uint32_t value,
                                      const std::string& suffix);
    static std::string AddBonus(const std::map<std::string, std::int32_t>& bonuses);
    static std::string AddTeleport(const std::string& text, std::uint32_t value);
    static std::string AddInjureRequirement(const std::string& key, float value);
    // value x 1000 in single precision, to the nearest whole number, halves to even.
    static std::int64_t InjurePoints(float value);
};

}  // namespace bluegray
