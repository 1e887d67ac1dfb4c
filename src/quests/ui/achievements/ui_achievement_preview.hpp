// The favourite achievement slots of a player profile: slot n shows the favourite pinned to slot
// n, looked up in the own achievement data (also for another player's favourites), or an empty
// slot. On the own profile an empty slot opens the wall and the row follows the favourites the
// wall pins and takes out; on another player's an empty slot does nothing. A filled slot shows
// the achievement's title in a tooltip. Hidden while achievements are switched off. Main thread
// only.
#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class PlayerProfile;
class SceneObject;
class UIAchievementItem;

class UIAchievementPreview final : public Component {
  public:
    static constexpr int kSlots = 3;

    std::vector<Weak<UIAchievementItem>> _slots;

    void Set(bool guest, std::shared_ptr<PlayerProfile> profile);
    // Draws the slots again from what the last Set gave.
    void SetAchievementInfo();

    static UIAchievementPreview* Build(SceneObject& parent, float x, float y);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Follow();

    bool guest_ = false;
    std::shared_ptr<PlayerProfile> profile_;
    Subscription added_;
    Subscription removed_;
};

}  // namespace bluegray
