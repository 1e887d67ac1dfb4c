/*
 * Shows the gift for a rating and, on the claim button, removes the stored marker that announced
 * it. Build lays out the popup and keeps weak references to its widgets, Awake connects the
 * button, OnShow fills in the texts, and OnClaim clears the marker and hides the modal.
 */
#include "services/rate/ui_modal_rate_app_claim_reward.hpp"

#include <string>

#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "services/rate/rate_my_app.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIModalRateAppClaimReward::Awake() {
    SimpleTweenScreen::Awake();
    // Connected here rather than in OnShow, so showing the modal again does not stack a second
    // listener on the button.
    if (ScaleButton* claim = _claimButton.Get()) claim->onClick.AddListener([this] { OnClaim(); });
}

void UIModalRateAppClaimReward::OnShow() {
    SimpleTweenScreen::OnShow();
    views::SetText(_title, texts::Term("RateMyAppThankYouTitle"));
    views::SetText(_description, texts::Term("RateMyAppThankYouText"));
    views::SetText(_goldAmount, std::to_string(services::kRateAppGiftGold) + " " + texts::Term("Gold"));
    views::SetText(_claimButtonLabel, texts::Term("Ok"));
}

// The key is checked first, so settings are written only when there is a marker to remove. A
// failed save leaves a warning in the log and the modal still closes.
void UIModalRateAppClaimReward::OnClaim() {
    Settings& settings = Settings::Instance();
    if (settings.HasKey(services::kRateAppRewardSetting)) {
        settings.DeleteKey(services::kRateAppRewardSetting);
        if (!settings.TrySave()) log::Warn("[rate] the gift marker could not be removed");
    }
    if (ScreenManager* screens = screenManager.Get()) screens->Hide(this);
}

SceneObject* UIModalRateAppClaimReward::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalRateAppClaimReward>(parent, body, {900, 900});
    Text* title = Label("Title", body, {780, 100}, {0, 340}, 44);
    title->alignment = Text::Alignment::Center;
    modal->_title = Weak<Text>(title);
    Text* description = Label("Description", body, {780, 240}, {0, 120}, 32);
    description->alignment = Text::Alignment::Center;
    // Auto sizing lets a long translation shrink from 32 down to 18 to fit the 780 by 240 box.
    description->enableAutoSizing = true;
    description->fontSizeMax = 32;
    description->fontSizeMin = 18;
    modal->_description = Weak<Text>(description);
    Text* amount = Label("Gold Amount", body, {600, 100}, {0, -90}, 42);
    amount->alignment = Text::Alignment::Center;
    modal->_goldAmount = Weak<Text>(amount);
    auto* claim = MakeButton<ScaleButton>("Claim", body, {500, 130}, {0, -320}, TermKey{"Ok"});
    modal->_claimButton = Weak<ScaleButton>(claim);
    modal->_claimButtonLabel = Weak<Text>(Caption(claim));
    return &modal->Object();
}

}  // namespace bluegray
