// The reveal panel of the tavern window (UIGiftReveal): the chest that was opened, its loot as
// item tiles (the first 25; the rest kept aside), and the buttons that open the same chest again,
// once or several times. The chest's animation plays the opened chest's clip as the panel comes
// up; the tavern's animation plays its exit ("Chest Exit Screen") as the panel goes. Main thread
// only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/state/item_model.hpp"
#include "model/state/tavern_state.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Animator;
class Button;
class Image;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;

class UIGiftReveal final : public Component {
  public:
    Weak<ScrollRect> _rewardsScrollRect;
    Weak<SceneObject> _rewardsContent;
    Weak<RectTransform> _rewardContainer;
    Weak<Button> _openChestButton;
    Weak<Button> _openMoreChestButton;
    Weak<Image> _openButtonKeyIcon;
    Weak<Image> _openAllButtonKeyIcon;
    Weak<Text> _title;
    Weak<Animator> _tavernAnimation;
    Weak<Animator> _chestAnimation;
    float _rewardContainerInitialHeight = 330;
    std::vector<ItemModel> _nextUpItems;
    // The chest clip the panel plays: "<Silver|Gold>_Chest_Open", "_More" for several chests.
    std::string ChestClip;

    void SetChestAnimation(TavernState::ChestKind kind, bool more);
    void SetupRewards(const std::vector<ItemModel>& lines);
    void SetButtons(TavernState::ChestKind kind, std::function<void()> openChest,
                    std::function<void()> openMoreChest);
    // The reward tiles made by the last SetupRewards.
    std::size_t TileCount() const;

    static UIGiftReveal* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bluegray
