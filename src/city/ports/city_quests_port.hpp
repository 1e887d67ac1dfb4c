// What the city asks of the quest guide and the tutorial: the tile the guide points at (the
// active tile, and the free tile chosen for a building) and closing the quest guide on screen.
// Provided by the quests and tutorial subsystems; without them there is no guide. Main thread only.
#pragma once

namespace bluegray {

class SceneObject;

class CityQuestsPort {
  public:
    virtual ~CityQuestsPort() = default;
    // UIQuestHelper::SetActiveTile.
    virtual void SetActiveTile(SceneObject* /*tile*/) {}
    // UIQuestHelper.emptyTile.
    virtual void SetEmptyTile(SceneObject* /*tile*/) {}
    // The onboarding holder's current quest guide is closed (UIQuestGuide::CloseGuide).
    virtual void CloseCurrentGuide() {}
};

}  // namespace bluegray
