// The town quest row of the older widget kit (QuestDisplay: the quest's text, collect and skip,
// also the adviser's speech line) and its badge of available quests (UICompletedQuestsNotify,
// which pulses when the count grows and fades out at 0).
//
// Points of attention:
// - A quest without a short description reads "Quest <id> not localised" rather than nothing.
// - The skip button shows only for a skippable quest; a row without a title or skip button still
//   fills its description.
// - The badge listens to UpdateAvailableQuests only while shown; its last count survives hiding.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/state/quest_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class WidgetLabel;
class WidgetSprite;

class QuestDisplay final : public Component {
  public:
    enum class TypeRow { HeaderRow = 0, RecommendedRow = 1, CollectableRow = 2, Row = 3, None = 4 };
    // The ">" the older kit's colour markup writes before a description.
    static constexpr const char* kDescriptionMark = "[F6CB51]>[-] ";

    std::shared_ptr<CityQuest> quest;
    TypeRow rowType = TypeRow::Row;
    Weak<WidgetLabel> title;
    Weak<WidgetLabel> shortDescription;
    Weak<WidgetSprite> Icon;
    Weak<SceneObject> collectButton;
    Weak<SceneObject> dissmisButton;
    bool isAdvisorDisplay = false;
    std::string typeMessage;
    // The quest of the row last tapped, shared by every row.
    static inline std::shared_ptr<CityQuest> activeQuest;

    void SetQuest(std::shared_ptr<CityQuest> cityQuest);
    const std::shared_ptr<CityQuest>& GetQuest() const { return quest; }
    CityQuest::Category GetQuestCategory() const;
    void UpdateQuestDisplay();
    void OnClick();
    void CollectQuest();
    void DissmisQuest();
    void LogTapAdviserAvatar() const;
    void LogTapRecommendedQuest() const;
    // Types `typeMessage` into the description after 2 seconds, a character a frame and 0.03 s
    // apart, with a "_" cursor after every second character. Run on the row (StartRoutine).
    Routine TypeText();
    // The quest's short description, or the not-localised text.
    std::string DescriptionText() const;

    // A row with a title, a description, collect and skip, under `parent`.
    static QuestDisplay* Build(SceneObject& parent, const std::string& name);

  protected:
    void OnDisable() override;
};

class UICompletedQuestsNotify final : public Component {
  public:
    static constexpr float kFadeSeconds = 0.3f;

    Weak<WidgetLabel> uncollectedQuestsLabel;
    Weak<SceneObject> uncollectedQuestsHolder;
    int lastUncollectedQuestsNumber = 0;

    void OnUpdateAvailableQuests(int availableQuests);
    static UICompletedQuestsNotify* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription _onAvailable;
};

}  // namespace bluegray
