// "Modal - Welcome Back": the popup of a returning player's welcome-back letter, with the days away,
// the flag and adviser of the player's side, "read now" (the letter in the mail window's System tab)
// and "later"; later and close dismiss the letter on the server and close the popup.
//
// Points of attention:
// - Placed in the main scene by the mail module; shown by the letter's wait (welcome_back.hpp),
//   which hands it the letter. Shown without one (the screen tour) its buttons dismiss nothing.
// - "Read now" leaves the letter undismissed (reading it in the mail window marks it read) and
//   closes the popup, which would otherwise lie over the mail window.
// - A failed dismissal shows the error toast and changes nothing else.
// - The texts follow the term table: a letter shown before the table arrived gets its words then.
// Main thread only.
#pragma once

#include <memory>

#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class MailThreadSystemMessage;
class ScaleButton;
class SceneObject;
class Text;

class UIModalWelcomeBack : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Welcome Back";

    Weak<Text> modalTitle;
    Weak<Text> welcomeBackLabel;
    Weak<ScaleButton> catchUpLaterButton;
    Weak<ScaleButton> showMeButton;
    Weak<Text> catchUpLaterText;
    Weak<Text> showMeText;
    Weak<ScaleButton> closeButton;
    Weak<SceneObject> northFlagImage;
    Weak<SceneObject> southFlagImage;
    Weak<SceneObject> northAdvisorImage;
    Weak<SceneObject> southAdvisorImage;
    std::shared_ptr<MailThreadSystemMessage> welcomeBackSystemMessage;

    void Set(std::shared_ptr<MailThreadSystemMessage> welcomeBackMessage);
    void SetSideSpecificObjects(bool isSouthSide);
    // The mail window over this popup, on the System tab with the letter open.
    void OpenMailWindow();

    void OnCatchUpLater();
    void OnClose();
    void OnShowMe();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Dismiss();
    // The title and the days-away text in the current language (again when the terms change).
    void ShowTexts();
    int localizeListener_ = -1;
};

}  // namespace bluegray
