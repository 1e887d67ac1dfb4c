// The barracks' training screen of the product that trains on a screen of its own ("Troop
// Details"): the troop's big picture (a loading circle until it arrives), its rank badge, name,
// type icon, the types it is strong and weak against as icons, its upkeep, and the training panel
// of the barracks with the same amounts, costs and buttons. A training started here, or an upgrade
// ordered, hides the screen. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Image;
class Text;
}  // namespace bluegray

namespace bluegray::military {

class Troop;
class UIBarracksBottomPopup;

// One strong-against or weak-against icon: the type's icon in the side's colour.
class UITroopStatsIcon : public Component {
  public:
    Weak<Image> troopIcon;

    void Set(std::int32_t troopType, Color colour);
    // "icon_" and the type's icon word ("icon_cavalry").
    static std::string GetIconName(std::int32_t troopType);
};

class UIBarracksDetailsPopup : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Troop Details";

    Weak<UIBarracksBottomPopup> _panel;
    // The icon template, copied under the two containers.
    Weak<UITroopStatsIcon> _troopStatsIcon;
    Weak<Image> _troopBigImage, _troopRank, _typeIcon;
    Weak<Text> _troopName, _troopType, _strongAgainstText, _weakAgainstText, _upkeepLabel, _upkeepText;
    Weak<SceneObject> _strongAgainstContainer, _weakAgainstContainer;

    static UIBarracksDetailsPopup* Find();
    // The screen on `troop` (none hides the panel).
    void Setup(std::shared_ptr<Troop> troop);
    const std::shared_ptr<Troop>& AttachedTroop() const { return troop_; }
    void RefreshView();
    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    Routine LoadBigImage(std::string address);
    void FillIcons(SceneObject* container, bool strong);

    std::shared_ptr<Troop> troop_;
    RoutineHandle bigImage_;
};

}  // namespace bluegray::military
