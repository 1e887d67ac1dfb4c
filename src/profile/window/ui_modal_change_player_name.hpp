// The rename dialog, the profile window's sub-dialog PlayerName: the player types a new name and
// spends a rename item, or buys one for gold and uses it in the same request. The outcome comes
// back as GameManager::UpdateUserName from the item's use; the name itself changes only with the
// server's player-record refresh.
//
// Points of attention:
// - Both buttons keep their tap while the name is not acceptable: it shows why (the disabled look).
// - Control characters are taken out of the input as they are typed, before the rules see it.
// - The rename item is chosen again at each opening (owned first, else the store's copy).
// - Without gold enough for the store's copy the go-to-store popup opens and nothing is sent.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class InputField;
class Item;
class ScaleButton;
class SceneObject;
class Text;

class UIModalChangePlayerName : public Component {
  public:
    Weak<Button> _closeButton;
    Weak<InputField> _inputField;
    Weak<Text> _currentName;
    Weak<Text> _lengthText;
    Weak<Text> _descriptionText;
    Weak<Text> _goldPrice;
    Weak<ScaleButton> _useButton;
    Weak<ScaleButton> _getAndUseButton;
    bool _userHasItem = false;
    std::shared_ptr<Item> _item;
    std::string _errorString;

    void GetChangeNameItem();
    void Set();
    void UpdateCharsLeftLabel(const std::string& text);
    bool IsNameOk();
    void OnUseItem();
    void ShowUseItemError();
    void OnUpdateUserName(bool ok);
    void Close();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription updateUserName_;
};

}  // namespace bluegray
