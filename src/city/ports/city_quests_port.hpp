// What the city asks of the quest guide: the tile the guide points at (the active tile, and the
// free tile chosen for a building) and closing the quest guide on screen (the onboarding holder's
// current guide). Provided by the quests subsystem, which owns the quest guides; without it there is
// no guide. Main thread only.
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
