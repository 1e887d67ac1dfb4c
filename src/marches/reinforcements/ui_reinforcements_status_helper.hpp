// The reinforcement status view (UIReinforcementsStatusHelper): the troops stationed at one place
// (the player's city or a wonder) and the reinforcements on their way there, as two rows, with
// "details" (the reinforcement list), "send all home" and, for a wonder, "reinforce"; and the
// garrison view ("Content View - Garrison"), the embassy's page of the building details window,
// which shows it for the player's city.
//
// Points of attention:
// - The place loaded last stays in the static fields (ReinforcementsViewType, WonderId,
//   WonderType): the reinforcement list and the wonder pushes follow it until another view loads.
// - The garrison view reloads on every OnUpdateReinforcements while it is shown.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "marches/reinforcements/reinforcements_view_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class ScaleButton;
class SceneObject;
class Text;
class UIExpandableTroopsItem;

class UIReinforcementsStatusHelper : public Component {
  public:
    using ReinforcementsType = reinforcements_view::ReinforcementsType;
    using WonderStatus = reinforcements_view::WonderStatus;

    static ReinforcementsType ReinforcementsViewType;
    static std::uint64_t WonderId;
    static std::int32_t WonderType;

    Weak<SceneObject> _content;
    Weak<SceneObject> _emptyScreen;
    Weak<Text> _emptyText;
    Weak<SceneObject> _wonderPanel;
    Weak<Button> _viewDetails;
    Weak<Button> _sendAllHome;
    // Enabled while the wonder is open to reinforcements; its disabled look explains why not.
    Weak<ScaleButton> _reinforce;

    void LoadView(ReinforcementsType type, std::uint64_t wonderId, std::int32_t wonderType,
                  WonderStatus wonderStatus);
    void RemoveListedReinforcements();
    const reinforcements_view::StatusView& Shown() const { return _shown; }
    std::vector<UIExpandableTroopsItem*> Rows() const;

    void OnViewDetails();
    void OnSendAllReinforcementsHome();
    void OnReinforce();
    void ShowReinforceNotification();
    bool ReinforceEnabled() const { return _reinforceEnabled; }

    // The view's parts under `parent`, in a frame of `size`.
    static UIReinforcementsStatusHelper* Create(SceneObject& parent, Vector2 size, Vector2 at);

  protected:
    void OnDisable() override;

  private:
    reinforcements_view::StatusView _shown;
    ReinforcementsType _placeType = ReinforcementsType::Player;
    bool _reinforceEnabled = false;
};

class UIWindowGarrison : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Content View - Garrison";

    Weak<UIReinforcementsStatusHelper> _status;

    void LoadView();
    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    Subscription _updates;
};

}  // namespace bluegray
