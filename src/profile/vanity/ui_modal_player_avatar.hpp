// The classic avatar picker, the profile window's sub-dialog PlayerAvatar (while the new frames
// are off): a grid of the player's side's avatars in which one tap on an available one changes it
// at once; the first change the server takes (or any player-record refresh) closes it.
//
// Points of attention:
// - Avatars 8 and 9 need the player's item of that id and side; the others are free.
// - A player without a side applies only the avatars below 2; a locked avatar shows a toast.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class RectTransform;
class SceneObject;
class ScrollRect;
class UIPlayerVanityItemListing;

class UIModalPlayerAvatar : public Component {
  public:
    Weak<Button> _closeButton;
    Weak<RectTransform> _content;
    Weak<ScrollRect> _scroll;
    std::vector<Weak<UIPlayerVanityItemListing>> _entries;

    void SetData();
    void SetAvatarData(UIPlayerVanityItemListing& entry);
    void OnChooseAvatar(const UIPlayerVanityItemListing& entry);
    void UpdateAvatarList();
    UIPlayerVanityItemListing* Entry(std::int32_t id) const;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription refresh_;
};

}  // namespace bluegray
