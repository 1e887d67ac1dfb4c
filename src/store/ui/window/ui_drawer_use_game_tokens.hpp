// The store window's game-token drawer: offered when the player owns the token that pays for the
// pack being bought; use now pays with the token (the server's check), use later buys with money,
// close ends the purchase. It registers itself in the service locator while it exists. Main thread
// only.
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
    Weak<Text> _itemDisplay;  // the token's name and the player's count
    std::int32_t _packId = 0;
    std::function<void()> _buyAction;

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
