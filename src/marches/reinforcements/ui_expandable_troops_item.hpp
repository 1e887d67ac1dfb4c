// One row of the reinforcement views and of the rally details' members (UIExpandableTroopsItem): a
// title, a troop amount, a countdown while the troops march and, when expanded, the troop grid
// (UIGarrisonTroopsGrid of UIGarrisonTroopItem) with the send-home (or recall) and speed-up buttons
// the player may use.
//
// Points of attention:
// - The grid orders its troops by tier, highest first, then by type; a tier and type the troop
//   catalogue lacks still shows its count and picture, with an empty name.
// - A row's height follows its state; the views restack their rows after each toggle.
// - Sending stationed troops home asks first and then closes every screen; a march on its way is
//   recalled through the march recall's own confirmation.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "marches/rallies/rally_details_rules.hpp"
#include "marches/reinforcements/reinforcements_view_rules.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
struct BaseIncomingMarch;

class UIGarrisonTroopItem : public Component {
  public:
    Weak<Text> _name;
    Weak<Text> _count;
    Weak<Image> _picture;

    void Setup(std::shared_ptr<TroopsData::TroopData> entry, bool estimatedTroops);
    void RefreshView();
    // The count becomes the player's own total of the troop (the barracks' included), for a troop
    // the catalogue knows.
    void RefreshTroopCount();
    const TroopsData::TroopData* Entry() const { return _entry.get(); }

  private:
    std::shared_ptr<TroopsData::TroopData> _entry;
    bool _hasDefinition = false;
    std::string _troopName;
    bool _estimated = false;
};

class UIGarrisonTroopsGrid : public Component {
  public:
    static constexpr float kCellHeight = 110;
    static constexpr std::size_t kPerLine = 4;

    void LoadTroops(const reinforcements_view::TroopEntries& entries);
    std::vector<UIGarrisonTroopItem*> Items() const;
    float Height() const;
};

// ExpandableListItemData: what one row shows.
struct ExpandableListItemData {
    // A row of the reinforcement views, or a rally member's row.
    enum class Kind : std::int32_t { Reinforcement = 0, RallyReinforcement = 1 };
    std::string title;
    std::int64_t troopAmount = 0;
    reinforcements_view::TroopEntries troops;
    std::int32_t particlesSortingOrder = 0;
    // The troops' march while they are on their way (none once stationed or rallied): an incoming
    // march record for the reinforcement views, a rally member's march for the rally details.
    std::shared_ptr<BaseIncomingMarch> incomingMarch;
    bool showButtons = false;
    bool showParticles = false;
    std::uint64_t userId = 0;
    // The row opens expanded.
    bool expanded = false;
    std::uint64_t holderId = 0;
    Kind kind = Kind::Reinforcement;
    std::uint64_t wonderId = 0;
};

// The row: title and troop amount; while its troops march, a countdown (and the marching effect),
// for a rally member once arrived the rallied marker; expanded, the troop grid and the buttons the
// rules allow (send home or recall, speed up). Collapsed, a row shows the layout's own buttons (none)
// until it is first expanded or refreshed.
class UIExpandableTroopsItem : public Component {
  public:
    static constexpr float kHeaderHeight = 120;
    static constexpr float kWidth = 960;

    Weak<Text> _title;
    Weak<Text> _troopsAmount;
    Weak<UIGarrisonTroopsGrid> _expandedView;
    Weak<ParticleSystem> _incomingMarchParticles;
    Weak<SceneObject> _timerContainer;
    Weak<Text> _timer;
    Weak<Button> _toggleButton;
    Weak<Button> _sendHomeButton;
    Weak<Button> _speedUpButton;
    Weak<Image> _background;
    Weak<SceneObject> _buttonsContainer;
    Weak<SceneObject> _toggleIcon;
    Weak<SceneObject> _ralliedIndicator;
    // Called after the row opened or closed, so that its list restacks.
    std::function<void()> onResized;

    void Setup(ExpandableListItemData data);
    // A newer state of the row's march (none: arrived); an incoming march record also brings its
    // troops.
    void RefreshData(std::shared_ptr<BaseIncomingMarch> update);
    void HandleExpandedState(bool state);
    void OnToggle();
    void OnSendReinforcementsHome();
    void OnSpeedUp();
    bool Expanded() const { return _isExpanded; }
    const ExpandableListItemData& Data() const { return _data; }
    float Height() const;
    // The buttons last decided (the layout's own, none, until the row is first expanded or refreshed).
    rally_details::MemberButtons Buttons() const { return buttons_; }

    static UIExpandableTroopsItem* Create(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetView();
    void SetTimer();
    void SetButtons();
    void ApplyExpandedLook();
    bool OwnMarch() const;

    ExpandableListItemData _data;
    bool _isExpanded = false;
    float toggleAngle_ = 0;
    std::uint64_t ticker_ = 0;
    rally_details::MemberButtons buttons_;
};

namespace reinforcements_view {
// Puts the rows under `content` one below the other, from its top, and sizes it to hold them.
void StackRows(SceneObject& content);
}  // namespace reinforcements_view

}  // namespace bluegray
