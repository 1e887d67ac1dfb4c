// "Rate App Claim Reward Modal": the thank-you for rating under a gift version, with the 500 gold
// promised; its button takes back the gift marker (no request: the gift is credited elsewhere).
// Placed in the main scene by the services' module. Main thread only.
#pragma once

#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class ScaleButton;
class SceneObject;
class Text;

class UIModalRateAppClaimReward : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Rate App Claim Reward Modal";

    Weak<Text> _title;
    Weak<Text> _goldAmount;
    Weak<Text> _description;
    Weak<Text> _claimButtonLabel;
    Weak<ScaleButton> _claimButton;

    void OnClaim();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnShow() override;
};

}  // namespace bluegray
