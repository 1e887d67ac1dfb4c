// The store window's game-token drawer: offered when the player owns the token that pays for the
// pack being bought; use now pays with the token (the server's check), use later buys with money,
// close ends the purchase (and so does hiding the drawer while it shows). It registers itself in the service
// locator while it exists. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/state/store_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class SceneObject;
class ScaleButton;
class Text;

class UIDrawerUseGameTokens final : public Component {
  public:
    Weak<Text> _description;
    Weak<ScaleButton> _useNowButton, _useLaterButton;
    Weak<Button> _closeButton;
    // The token's item tile (the items' cell: its icon, name and the player's count); absent
    // without the items subsystem.
    Weak<SceneObject> _itemDisplay;
    std::int32_t _packId = 0;
    std::function<void()> _buyAction;
    // The pack being bought while the drawer shows: closing the drawer or a refused token payment
    // ends its purchase, which makes it available again.
    std::shared_ptr<IAPStoreProduct> _pack;

    void ShowDrawer(const std::shared_ptr<IAPStoreProduct>& pack, std::function<void()> buyAction);
    void UseNow();
    void UseLater();
    void CloseDrawer();
    bool Shown() const;

    // The drawer's parts under `parent`, hidden.
    static UIDrawerUseGameTokens* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    bool wired_ = false;
};

}  // namespace bluegray
