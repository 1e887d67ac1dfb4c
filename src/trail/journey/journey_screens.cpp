#include "trail/journey/journey_screens.hpp"

#include <string>

#include "platform/scene/scene_object.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/journey/intro_message.hpp"
#include "trail/journey/journey_management.hpp"
#include "trail/journey/ui_component_promo_button.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"
#include "trail/party/ui_component_tap_to_continue_fullscreen.hpp"
#include "trail/ui/veld_ui_view.hpp"

namespace bluegray::ZOLT::Veldtrek {

void JourneyScreens::AttachTo(SceneObject& canvas) {
    SceneObject* view = canvas.Find(VeldUIView::kScreenName);
    if (view == nullptr) return;
    if (SceneObject* header = view->Find("Header")) {
        UIComponentJourneyManagementButton::Build(*header);
        UIComponentPromoButton::Build(*header);
    }
    if (SceneObject* modals = view->Find("Modals")) {
        // The party's cards under the view's menu and modals.
        SceneObject* cards = UIComponentCharacterCards::Build(*view);
        cards->SetSiblingIndex(modals->SiblingIndex());
        if (VeldUIView* root = view->GetComponent<VeldUIView>())
            root->_characterCards =
                Weak<UIComponentCharacterCards>(cards->GetComponent<UIComponentCharacterCards>());
        UIModalJourneyManagement::Build(*modals);
    }
    // Over the trail view and the event overlay (which fade with the events): the message modal,
    // the dialogue's tap to continue, the store pack, then the full-screen video.
    UIModalIntroMessage::Build(canvas);
    UIComponentTapToContinueFullscreen::Build(canvas);
    VeldtrekStorePack::Build(canvas);
    UIComponentVideoPlayer::Build(canvas);
}

}  // namespace bluegray::ZOLT::Veldtrek
