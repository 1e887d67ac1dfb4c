// The trail header's offer button: shown while the trail offers a store pack, with the first
// offer's time left counted down each second. A tap opens that pack in the trail's store pack
// overlay and pauses the walk.
//
// Points of attention:
// - The offers are the trail's init data's "store" values, read in the store's pack format through
//   the store's port; without the store nothing is offered.
// - The countdown runs in real time (the trail map stops the time scale); an offer that has ended
//   shows its time once and hides the button.
// - Each tap adds one more record of the pack to the game's store packs, as the store expects of
//   a pack it is asked to buy.
// - Registered in the service locator while it exists.
// Main thread only.
#pragma once

#include <memory>

#include "model/state/store_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentPromoButton : public Component {
  public:
    Weak<SceneObject> _promoButtonCanvas;
    Weak<ScaleButton> _promoButton;
    Weak<Text> _label;
    Subscription _timerSubscription;

    // The first pack the trail offers, read afresh; none when it offers none.
    static std::shared_ptr<IAPStoreProduct> FirstOffer();
    // The registered offer button looks at the offers again.
    static void CheckForPromoButtons();

    void CheckForPromoButton();
    void OnPromoButtonClick();
    bool IsShown() const;

    // The button under the trail header `header`.
    static SceneObject* Build(SceneObject& header);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<IAPStoreProduct> offer_;
    Subscription trailUpdated_;
};

}  // namespace bluegray::ZOLT::Veldtrek
