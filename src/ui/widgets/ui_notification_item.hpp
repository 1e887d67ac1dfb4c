// The widget-layer toast views (older widget kit): a plain toast with title, description and icon,
// and a reward toast with title, icon and a grid of reward entries. A tap fades the toast and clears
// every toast. Main thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/copy_references.hpp"

namespace bluegray {

class Widget;
class WidgetGrid;
class WidgetLabel;
class WidgetSprite;

using RewardPair = std::pair<std::string, std::string>;
using RewardList = std::vector<RewardPair>;

class UINotificationItem : public Component, public WidgetClickReceiver, public ICopyRetargetable {
  public:
    Weak<WidgetLabel> title;
    Weak<WidgetLabel> description;
    Weak<WidgetSprite> icon;

    void Set(const std::string& notificationTitle, const std::string& notificationDescription,
             const std::string& iconName);
    // A tap: fade out over 0.2 s and clear every toast.
    void OnClick() override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
};

class UINotificationItemWRewards : public Component, public WidgetClickReceiver, public ICopyRetargetable {
  public:
    Weak<WidgetLabel> title;
    Weak<WidgetSprite> icon;
    Weak<WidgetGrid> grid;
    Weak<SceneObject> rewardItemPrefab;  // a label and a sprite
    Weak<Widget> _background;
    std::map<std::string, std::string> dict;  // the last dictionary shown
    // The absolute offset of the background's bottom edge from its anchor (0, or -30 for two columns).
    int backgroundBottomOffset = 0;

    void Set(const std::string& _title, const std::map<std::string, std::string>& rewards,
             const std::string& iconName);
    void Set(const std::string& _title, const RewardList& rewards, const std::string& iconName);
    // A tap: fade out over 0.3 s and clear every toast.
    void OnClick() override;
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    void Fill(const std::string& _title, const RewardList& rewards, const std::string& iconName,
              bool speedUpRule);
};

}  // namespace bluegray
