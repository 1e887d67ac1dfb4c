// The quest guide of the quests subsystem (it leads the player to a quest's target), registered in
// the service locator while it lives; the HUD's recommended-quest widget and the quests' guide
// operation ask it. Main thread only.
#pragma once

namespace bluegray {

class CityQuest;

class UIQuestHelper {
  public:
    virtual ~UIQuestHelper() = default;
    virtual void QuestGuide(const CityQuest& quest) = 0;
};

}  // namespace bluegray
