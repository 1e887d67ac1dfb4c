// The rarity badge of the commander item rows and modals (`UICommanderItemRarityHelper`): the
// rarity's tint and name, and the set icon of a piece that belongs to a set; and the same badge for
// a time-based quest's level (Basic 1 to Legendary 6). Main thread only.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Image;
class SceneObject;
class Text;
enum class ItemRarity : std::int32_t;

class UICommanderItemRarityHelper : public Component {
  public:
    Weak<SceneObject> _setIcon;
    Weak<Image> _rarityBackground;
    Weak<Text> _rarityLabel;
    Color _rarityBasicColor{0.6f, 0.6f, 0.6f, 1}, _rarityCommonColor{0.45f, 0.45f, 0.45f, 1},
        _rarityUncommonColor{0.2f, 0.6f, 0.2f, 1}, _rarityRareColor{0.16f, 0.42f, 0.75f, 1},
        _rarityEpicColor{0.5f, 0.22f, 0.7f, 1}, _rarityLegendaryColor{0.8f, 0.55f, 0.1f, 1};

    void Set(ItemRarity rarity, std::int32_t itemSet, bool toBeUnEquipped);
    // A time-based quest's category: hidden for None (0); Basic 1 to Legendary 6 take their colour
    // and "TimedQuestLevel" with the level; another value changes nothing more.
    void SetTimedQuestCategory(std::int32_t category);

    static UICommanderItemRarityHelper* Build(SceneObject& parent, Vector2 at);
};

}  // namespace bluegray
