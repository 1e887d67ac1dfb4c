// One statistic of an upgrade shown on its own row: the statistic's name, the value before the
// upgrade, an arrow and the value after it, by the rules of the upgrade requirements window's rows
// (a row without a total shows only the green value it adds, and nothing when it adds nothing).
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/upgrade_row_data.hpp"

namespace bluegray {

class Image;
class SceneObject;
class Text;

class UIUpgradeStatRow final : public Component {
  public:
    Weak<Text> _statNameLabel;
    Weak<Text> _currentValueLabel;
    Weak<Text> _nextLevelValueLabel;
    Weak<Image> arrowImage;
    // Holds the value labels.
    Weak<SceneObject> _statsContainer;

    void Set(const UpgradeStatRowData& data);
};

}  // namespace bluegray
