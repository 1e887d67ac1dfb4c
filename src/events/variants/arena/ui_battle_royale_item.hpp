// A loot row of the arena in the older widget kit: an item's icon and title, how much loot it holds
// and how much of that has been gathered, or a plain text with a picture. Nothing fills it yet: the
// row waits for the arena to be played. Main thread only.
//
// Points of attention:
// - The progress never passes the item's capacity; an item of capacity 0 shows an empty bar.
// - A super wonder's row shows neither the capacity nor the bar.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Item;
class SceneObject;
class WidgetLabel;
class WidgetSprite;

class UIBattleRoyaleItem final : public Component {
  public:
    Weak<WidgetSprite> icon;
    Weak<WidgetLabel> title, lootCapacity, lootCapacityCaption, lootProgress;
    Weak<SceneObject> progressBar;
    Weak<WidgetSprite> progressFill;
    std::int32_t progress = 0;

    void SetInfo(const Item& item, bool showProgress, std::int32_t lootProgressValue, bool isSuperWonder);
    void SetInfo(const std::string& text, const std::string& spriteName);
    // The bar's share filled, 0 to 1.
    float ProgressValue() const { return progressValue_; }

    static UIBattleRoyaleItem* Build(SceneObject& parent);

  private:
    float progressValue_ = 0;
};

}  // namespace bluegray
