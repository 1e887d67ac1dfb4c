// The account switcher: one row per account saved on this device, newest last. Main thread only.
//
// Points of attention:
// - Each showing lists the saved accounts afresh; the rows of an earlier showing are removed first.
// - Names, addresses and acronyms come from the server: the labels show them as typed, never as
//   markup.
#pragma once

#include <vector>

#include "core/start/saved_accounts.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class ScaleButton;
class Text;

class UIComponentAccountSelector : public Component {
  public:
    Weak<Text> _username;
    Weak<Text> _email;
    Weak<Text> _details;
    Weak<Image> _avatar;
    Weak<ScaleButton> _button;

    void SetAccount(const UserCredentials& account);
    // Points the fields at the widgets of this row's own children "Username", "Email", "Details",
    // "Avatar" and "Button" (a copied row's fields still name the template's).
    void BindChildren();
};

class UIAccountSwitcher : public Component {
  public:
    // The row template (inactive) and the parent of the rows.
    Weak<UIComponentAccountSelector> _template;
    Weak<SceneObject> _content;
    std::vector<Weak<UIComponentAccountSelector>> _accountSelectors;

    void ShowAccounts();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace bluegray
