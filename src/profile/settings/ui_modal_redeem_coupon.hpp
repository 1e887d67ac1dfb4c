// The coupon sub-dialog of the profile window (UIModalRedeemCoupon): the player types or pastes a
// code, the server answers with rewards (shown in the rewards modal) or an error (a toast).
//
// Points of attention:
// - The validate button takes a tap only while the code has the coupon format; a tap on it while
//   it is disabled shows the format error.
// - After a server error the button stays disabled until the next edit.
// - Closing the rewards modal empties the code.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "model/state/item_model.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/settings/coupons.hpp"

namespace bluegray {

class Button;
class InputField;
class SceneObject;
class ScaleButton;
class Text;

namespace profile_settings {

class UIModalRedeemCoupon : public Component {
  public:
    Weak<Button> _closeButton;
    Weak<InputField> _couponInputField;
    Weak<Text> _charsLeftLabel;
    Weak<Text> _description;
    Weak<ScaleButton> _pasteButton;
    Weak<ScaleButton> _validateButton;
    std::string _lastFormatError;

    void Set();
    void UpdateCharsLeftLabel(const std::string& text);
    bool IsCouponFormatOk();
    void ShowValidationError();
    void OnValidateCoupon();
    void OnPasteCode();
    void AfterValidation(const CouponResult& result);
    void DisplayRewards(std::vector<ItemModel> items);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void SetValidateInteractable(bool on);
};

}  // namespace profile_settings
}  // namespace bluegray
