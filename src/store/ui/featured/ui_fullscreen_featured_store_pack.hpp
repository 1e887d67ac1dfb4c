// The full-screen featured pack: one pack shown over the whole store window, on the newer card for
// the new-player pack (id "4") and on the other card for any other. Closing a show-once pack the
// player has not marked as seen asks first: going back leaves the pack on screen; closing tells the
// server the pack was seen ("city.storeHandler.markAsSeen"), which the server's 200 alone makes the
// local "PROMO_PACK_SEEN", and hides the overlay whatever the reply. The back key while it shows
// asks the same question for any pack. The store window holds one over its tabs and the store
// manager one of its own over the main screen (the greeting at login); each is registered while it
// exists. Main thread only.
//
// Points of attention:
// - A second pack never replaces the one on screen: ShowPack does nothing while IsVisible holds.
// - The close button fades in a second after the pack.
// - The HUD's gold button is off while the overlay shows; hiding also closes the older kit's
//   modals.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/store_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "store/store_requests.hpp"

namespace bluegray {

class CanvasGroup;
class SceneObject;
class ScaleButton;
class UIComponentStorePack;

class UIFullscreenFeaturedStorePack final : public Component {
  public:
    static constexpr const char* kSeenRoute = store::StoreRequests::MarkAsSeenRoute;

    Weak<CanvasGroup> _canvas;
    Weak<UIComponentStorePack> _storePack, _newPlayerPack;
    Weak<ScaleButton> _closeButton;
    Weak<CanvasGroup> _closeButtonCanvasGroup;
    std::shared_ptr<IAPStoreProduct> _currentProduct;
    bool IsVisible = false;

    // The overlay that shows a pack, else the one made last; none when there is none.
    static UIFullscreenFeaturedStorePack* Instance();

    void ShowPack(std::shared_ptr<IAPStoreProduct> product);
    void CloseAction();
    bool HasPackBeenSeen() const;
    void NotifyUser();
    void HideWindow();
    // A pack bought while the overlay shows: "welcomeScreen" "purchaseDone" for an art-bundle
    // pack, and the overlay hides.
    void AfterPurchase(const IAPStoreProduct& pack);

    // Tells the server the player has seen the pack; on 200 the id is kept in "PROMO_PACK_SEEN".
    static Routine IMarkPromoPackAsSeen(std::int64_t packId);

    // The overlay under `parent` (the store window), hidden.
    static UIFullscreenFeaturedStorePack* Build(SceneObject& parent);
    // The overlay over the main screen: on a canvas of its own under the interface's root, above
    // the HUD and below the screens (so the question it asks shows over it), made the first time.
    // None without the main scene's interface.
    static UIFullscreenFeaturedStorePack* OverMainScreen();
    static constexpr const char* kMainScreenCanvas = "Featured Pack Canvas";

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    UIComponentStorePack* CardOf(const IAPStoreProduct& product) const;
    static void Metric(const char* action, const IAPStoreProduct& product);
};

}  // namespace bluegray
