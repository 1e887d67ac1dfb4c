// The prize rows of the older widget-kit screens: a row of one prize (an item or an alliance gift,
// with its name, icon and count), the leaderboard's prize row, a titled block of such rows, and the
// header of a band of places with the small displays of its prizes. They send no requests and change
// nothing but their own widgets. Main thread only.
//
// Points of attention:
// - An item id unknown to the catalogue or a gift type without a definition is logged and the row
//   keeps what it showed.
// - The leaderboard row counts an amount below 2 as 1; its gold gift (type 100) names the amount in
//   its text and counts once.
// - Names come from the server's definitions and go into the labels as they are (the widget kit's
//   labels draw no rich text).
#pragma once

#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"

namespace bluegray {

class SceneObject;
class UIGridHeight;
class WidgetLabel;
class WidgetSprite;

class UIGameEventPrizeListing final : public Component {
  public:
    Weak<WidgetLabel> itemName, multiplierLabel;
    Weak<SceneObject> border;
    Weak<WidgetSprite> icon;

    // {"id": text, "amount"}: the item's title and icon (from the game atlas when it holds the
    // sprite, else the items atlas), the amount followed by "x".
    void SetItem(const JsonNode& json);
    // {"type", "amount"}: the alliance gift's name and icon.
    void SetGift(const JsonNode& json);

    static UIGameEventPrizeListing* Build(SceneObject& parent);
};

class UIGameEventLeaderboardsPrizeDisplay final : public Component, public ICopyRetargetable {
  public:
    Weak<WidgetLabel> prizeName, multiplier;
    Weak<WidgetSprite> icon, border;

    void SetItem(const JsonNode& json);
    // {"giftType", "amount"}.
    void SetGift(const JsonNode& json);

    // A copy of a row leads to its own labels and sprites.
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

    // A row template (inactive), for UIGameEventRewardDisplay::Set.
    static UIGameEventLeaderboardsPrizeDisplay* Build(SceneObject& parent);
};

class UIGameEventRewardDisplay final : public Component {
  public:
    enum class PrizeType : int { Item = 0, Gift = 1 };

    Weak<WidgetLabel> title;
    Weak<UIGridHeight> grid;

    // One row from `rowPrefab` per element of `array`, in order, each stretched across the grid's
    // parent less 20 on each side; the last row has no border.
    void Set(const std::string& titleText, const JsonArray& array, const SceneObject& rowPrefab,
             PrizeType prizeType);
    std::vector<UIGameEventLeaderboardsPrizeDisplay*> Rows() const;

    static UIGameEventRewardDisplay* Build(SceneObject& parent);
};

class UIPrizesHeader final : public Component {
  public:
    Weak<WidgetLabel> rankLabel;
    // The items' small item displays (MiniItemDisplayPort); none without the items.
    std::vector<Weak<Component>> items;

    // `prizes` are item ids as texts, possibly quoted ("\"1001\""); display i shows prize i without
    // its amount, every other display is hidden.
    void Set(const std::vector<std::string>& prizes, const std::string& label);

    // A header with `displays` small item displays.
    static UIPrizesHeader* Build(SceneObject& parent, int displays);
};

}  // namespace bluegray
