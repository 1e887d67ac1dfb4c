// The block that names the kingdoms of a kingdom-versus-kingdom event: "KvkCombatants" and their
// displayed numbers ascending, the event's description and, for a kill event, a button to each of
// the other kingdoms (the scoring help shows it above its list for an announced kill event).
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class GameEvent;
class SceneObject;
class Text;
class UIEventKvkKingdomButtonListing;

class UIKvkCompetingStates final : public Component {
  public:
    Weak<Text> _title, _description;
    Weak<SceneObject> _buttonsHolder;
    Weak<UIEventKvkKingdomButtonListing> _buttonPrefab;

    void SetCompetingStatesInfo(std::shared_ptr<GameEvent> gameEvent);
    std::vector<UIEventKvkKingdomButtonListing*> KingdomButtons() const;
    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }

    // The block, `size` wide and tall, with its button template.
    static UIKvkCompetingStates* Build(SceneObject& parent, float width, float height);

  private:
    std::shared_ptr<GameEvent> _gameEvent;
};

// Fills `holder` with one kingdom button per displayed number, side by side, from `prefab`.
void FillKvkKingdomButtons(SceneObject& holder, const UIEventKvkKingdomButtonListing* prefab,
                           const std::vector<std::int32_t>& displayNumbers, bool openMinimap,
                           float buttonWidth);

}  // namespace bluegray
