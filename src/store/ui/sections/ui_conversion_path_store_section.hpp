// The store's conversion path section (the Conversion Path tab): the player's current step with
// its reward title and description by step and side, the configured step's reward rows, the task
// counter, the claim button once the target is met (else the recharge button), the information
// button of a gold step, the featured art of the step, and a punch of the art and the rows when
// the server moves the player on. It registers itself in the service locator, where the push of
// a new step finds it. Main thread only.
//
// Points of attention:
// - The rewards shown are the configured step's, not the pushed step's.
// - A claim sends nothing unless the step can be claimed at the tap; its reply only reaches the
//   metric (the next step comes with the server's push).
// - A current step whose number the configuration lacks shows its texts without rewards and
//   cannot be claimed; a step number without a style keeps the default look.
// - A commander step's picture loads from the asset catalogue ("<art>_North" or "<art>_South")
//   and shows once it has arrived; this platform's catalogue holds stand-ins for both steps'
//   commanders (RegisterStandInArt).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"
#include "store/ui/sections/conversion_path_rules.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SceneObject;
class ScaleButton;
class Text;

class UIConversionPathStoreSection final : public Component {
  public:
    static constexpr const char* SectionName = "ConversionPath";
    static constexpr float kRowStep = 110;

    Weak<Text> _taskTitle, _rewardTitle, _taskDescription;
    Weak<ScaleButton> _rechargeButton, _claimButton, _infoButton;
    Weak<RectTransform> _rewardsHolder;
    Weak<Image> _featuredFlag, _featuredCommander, _featuredItem, _featuredGlow, _header, _footer,
        _footerGlow;
    std::shared_ptr<const CurrentConversionPathStep> _currentStep;
    std::optional<ConversionPathStepRecord> _stepData;
    std::vector<Weak<SceneObject>> _rewardsObjects;

    // The tab shows.
    void OnShown();
    // Shows the current step when there is one that is not completed.
    void RefreshEvent(bool animate);
    void Set(std::shared_ptr<const CurrentConversionPathStep> current, bool animate);
    void OnClaimButtonTap();
    void OnInfoButtonTap();
    void OnRechargeButtonTap();
    // The stand-in commander pictures of the commander steps in the platform's catalogue (keys
    // already there are kept).
    static void RegisterStandInArt();
    bool Claimable() const;

    static UIConversionPathStoreSection* Build(SceneObject& holder);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void SetupRewards();
    void SetupButtons();
    void SetupLabels();
    void SetupImages();
    void StartAnimation();
    std::vector<TweenPtr> sequence_;
    // The commander picture loads started; only the last one's result is shown.
    std::uint64_t commanderLoads_ = 0;
};

}  // namespace bluegray
