// "Rate App Modal": the rate-the-app prompt of one version, with its three answers. Rate reports
// "rateMyApp" YES, marks the gift for the gift versions, and opens the in-app review dialog (in-app
// versions) or the store page; criticise reports NO and opens the support mail; later reports
// LATER and keeps the player's flags for a later prompt. The gift area (500 gold) shows for the
// gift versions. Placed in the main scene by the services' module. Main thread only.
//
// Points of attention:
// - The prompt being shown is set with SetTrigger before the modal is shown; shown without it (the
//   screen tour) it is the in-app default for the settings' trigger.
// - RateMyAppActive holds from the prompt's start until the modal hides, so a second trigger during
//   a prompt is dropped.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/engine_object.hpp"
#include "services/rate/rate_my_app.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class ScaleButton;
class SceneObject;
class Text;

class UIModalRateApp : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Rate App Modal";

    static inline services::RateMyAppTrigger _trigger = services::RateMyAppTrigger::MoreMenu;
    static inline std::int32_t _triggerLevel = 0;
    static inline services::RateMyAppVersion _rateMyAppVersion = services::RateMyAppVersion::InAppDefault;
    static inline bool RateMyAppActive = false;

    static void SetTrigger(services::RateMyAppTrigger trigger, std::int32_t level,
                           services::RateMyAppVersion version);
    static std::string RateMyAppTrigger() { return services::TriggerText(_trigger, _triggerLevel); }
    // Whether the gift shows for the stored version.
    static bool GiftVisible();

    Weak<Text> _description;
    Weak<ScaleButton> _rateButton;
    Weak<Text> _rateButtonLabel;
    Weak<ScaleButton> _criticiseButton;
    Weak<Text> _criticiseButtonLabel;
    Weak<ScaleButton> _maybeLaterButton;
    Weak<Text> _maybeLaterButtonLabel;
    Weak<Text> _giftDescription;
    Weak<Text> _giftAmount;
    Weak<SceneObject> _giftArea;
    Weak<SceneObject> _stars;

    void OnRate();
    void OnCriticise();
    void OnLater();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void Answer(services::RateMyAppOption option);
    void SetGiftMarker();
    void Close();
    std::optional<std::string> reviewInfo_;
};

}  // namespace bluegray
