// The social-links sub-dialog of the profile window (UIModalSocialLinks): one row per configured
// network with its gold reward. A row not yet claimed claims the reward and opens the page; a
// claimed one only opens the page again ("Visit").
//
// Points of attention:
// - The rows are rebuilt each time the dialog is enabled and after every successful claim
//   (GameManager::UpdateSocialLinks), while it is enabled.
// - A row's red dot shows on an unclaimed row from castle level 5 on.
// Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "core/game/game_manager_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class SceneObject;
class ScaleButton;
class ScrollRect;
class Text;

namespace social_links {

class UISocialLinkListing : public Component {
  public:
    Weak<Image> _networkIcon;
    // The network's name: the term "socialLinks" and its key with a capital ("socialLinksDiscord");
    // hidden for a network without one.
    Weak<Text> _networkName;
    Weak<Text> _goldLabel;
    Weak<Image> _goldIcon;
    Weak<Text> _claimButtonLabel;
    Weak<ScaleButton> _claimButton;
    Weak<SceneObject> _redDot;
    std::shared_ptr<SocialLink> _social;

    void Set(std::shared_ptr<SocialLink> social);
    void ClaimReward();
    void GoToLink();

    // A row named after the link's key under `content`.
    static UISocialLinkListing* Build(SceneObject& content, const std::string& key);
};

class UIModalSocialLinks : public Component {
  public:
    Weak<Button> _closeButton;
    Weak<ScrollRect> _scrollView;
    Weak<RectTransform> _content;

    void SetSocialLinks();
    void ResetScrollRectContentPosition();
    void SetCloseAction();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    std::optional<Subscription> _updates;
};

}  // namespace social_links
}  // namespace bluegray
