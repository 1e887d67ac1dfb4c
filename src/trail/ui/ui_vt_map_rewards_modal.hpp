// The landmark rewards modal: one landmark of the trail (name, description, artwork, mile), its
// rewards, and one action by the landmark's state: travel on towards it (back to the walk),
// claim its rewards once the party has reached it, close once claimed, nothing while the castle
// is too low for it. A go-to-fort button leads to the main game. The trail map's landmark panels
// open it, and a landmark's picture on arrival.
//
// Points of attention:
// - Only a reply of 200 claims: any other code, 0 included (the connection ended), keeps the
//   claim offered and says the rewards could not be collected.
// - A reached landmark that is not claimed hides the close button: it is left by claiming.
// - Item names and chest texts come from the trail's terms.
// - Its animations (the punches, the chest's tooltip) run in real time: over the trail map the
//   game's clock stands still. A claim turns the modal to its claimed look once the rewards have
//   punched.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "trail/model/trail_records.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

// One reward of the modal: its icon and quantity, the collected mark once claimed (punched in),
// and for a chest a tooltip with its name and description that a tap on it shows or hides and any
// touch of the screen fades away.
class UIVTMapRewardItem : public Component {
  public:
    static constexpr float kTooltipFadeSeconds = 0.3f;
    Weak<Image> _icon;
    Weak<Text> _quantity;
    Weak<Button> _button;
    Weak<SceneObject> _collectedMark;
    Weak<CanvasGroup> _tooltip;
    Weak<Text> _tooltipLabel;
    std::string _chestId;

    void Setup(TrailItemDefinition itemDefinition, std::uint32_t quantity, const std::string& chestId,
               bool isCollected);
    void SetTooltip();
    void ToggleTooltip();

    // A reward's row under `container`.
    static UIVTMapRewardItem* Build(SceneObject& container, Vector2 at);

  protected:
    void Update() override;
};

class UIVTMapRewardsModal : public Component {
  public:
    static constexpr const char* kScreenName = "Modal - VT Map Rewards";
    enum class ActionState { Locked, Claimed, Claimable, Ahead };
    static constexpr Color kDefaultButtonColor{51 / 255.0f, 132 / 255.0f, 164 / 255.0f, 1};
    static constexpr Color kClaimColor{147 / 255.0f, 229 / 255.0f, 46 / 255.0f, 1};

    Weak<Text> _title;
    Weak<Text> _description;
    Weak<Image> _artwork;
    Weak<Text> _date;
    Weak<Button> _closeButton;
    Weak<SceneObject> _eventCompletedNotice;
    Weak<ScaleButton> _claimButton;
    Weak<SceneObject> _progressContainer;
    Weak<Text> _progressLockedText;
    Weak<SceneObject> _rewardsContainer;
    Weak<Text> _claimFailedNotice;
    Weak<ScaleButton> _goToFortButton;
    VeldtrekLandmark _landmark;
    bool _isLandmarkClaimed = false;

    void Setup(const VeldtrekLandmark& landmark, bool isLandmarkClaimed);
    ActionState State() const { return state_; }
    void CloseModal();
    void BackToTrail();
    void ClaimRewards();
    // The picture of a reward kind; any other kind throws std::out_of_range.
    static std::string GetItemIcon(TrailItemDefinition item);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void SetActionButtonState();
    void PopulateRewards();
    Routine RunBackToTrail();
    Routine RunClaimRewards();
    ActionState state_ = ActionState::Ahead;
};

}  // namespace bluegray::ZOLT::Veldtrek
