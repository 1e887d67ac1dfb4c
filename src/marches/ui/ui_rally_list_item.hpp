// One rally row (UIRallyListItem) of the rally page's recycling list, and the header of the rally
// details window: the leader and target blocks, the troops rallied, a progress bar towards the
// rally's start and one action button (view details in the list; join or cancel in the header).
//
// Points of attention:
// - What a row shows and offers is decided by marches/rallies/rally_window_rules.hpp.
// - A row counts down on the main thread while it is shown; nothing runs once it is hidden.
// - A join is checked before anything is sent: the kingdom, then taking part already, then a free
//   march slot.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "marches/rallies/rally_window_rules.hpp"
#include "model/state/rally.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class ParticleSystem;
class SceneObject;
class Slider;
class Text;
class UIRallyListItemPlayer;

class UIRallyListItem : public RecyclingCellView {
  public:
    static constexpr float kHeight = 400;

    Weak<UIRallyListItemPlayer> _rallyOwner;
    Weak<UIRallyListItemPlayer> _rallyTarget;
    Weak<Text> _ralliedTroops;
    Weak<Slider> _slider;
    Weak<Text> _sliderDescription;
    Weak<Button> _blueButton;
    Weak<Text> _blueButtonText;
    Weak<Button> _redButton;
    Weak<Text> _redButtonText;
    Weak<SceneObject> _rallyJoinedContainer;
    Weak<SceneObject> _rallyFullContainer;
    Weak<SceneObject> _rallyInfoContainer;
    Weak<ParticleSystem> _particles;
    Weak<Image> _rallyIcon;
    std::shared_ptr<Rally> _rally;
    bool _inRallyDetailsWindow = false;

    void SetData(std::shared_ptr<Rally> rally, bool isInRallyDetails);
    void RefreshData(const std::shared_ptr<Rally>& rally);
    void RefreshTroopsRalliedCount();
    void UpdateProgressBar();
    rally_window::RallyButton Offered() const { return button_; }

    void OpenRallyDetails();
    void JoinRally();
    // Past the join checks: the confirmation and the select-troops window for an offensive rally,
    // the reinforce status for a defensive one.
    void OpenSendRallyTroops();
    void CancelRally();

    // A row of `width` under `parent`.
    static UIRallyListItem* Build(SceneObject& parent, const std::string& name, float width);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetView();
    // The full and joined markers and their container.
    void ShowRallyContainer();
    void StartTicker();
    rally_window::RallyButton button_ = rally_window::RallyButton::None;
    std::uint64_t ticker_ = 0;
    Subscription updates_, troops_;
};

}  // namespace bluegray
