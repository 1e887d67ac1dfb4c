// "Modal - Event How To Get Points": how an event's points are earned, one row (70 high) per scoring
// rule in the event's order, an explanation by the event's type and, for an announced
// kingdom-versus-kingdom kill event, the block of competing kingdoms above the list (the list then
// starts 420 from the top instead of 100). Opening it marks the event as seen.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/ui/events_screens.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class RectTransform;
class SceneObject;
class Text;
class UIEventPointsListing;
class UIKvkCompetingStates;

class UIEventPointsCell final : public RecyclingCellView {
  public:
    Weak<UIEventPointsListing> row;
};

class UIModalEventHowToScorePoints final : public SimpleTweenScreen,
                                           public events_screens::HowToGetPointsSetup,
                                           public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = events_screens::HowToGetPoints;
    static constexpr float kRowHeight = 70;
    static constexpr float kKvkListTop = 420;
    static constexpr float kListTop = 100;

    Weak<RecyclingList> _scroller;
    Weak<UIKvkCompetingStates> _kvkCompetingStates;
    Weak<SceneObject> _kvkCompetingStatesHolder;
    Weak<RectTransform> _scrollRect;
    Weak<Text> _title, _description;
    Weak<Button> _closeButton;
    std::shared_ptr<GameEvent> _gameEvent;
    std::vector<std::pair<std::string, float>> _data;

    void SetData(std::shared_ptr<GameEvent> gameEvent) override { Set(std::move(gameEvent)); }
    void Set(std::shared_ptr<GameEvent> gameEvent);
    void SetForKvkEvent(const std::shared_ptr<GameEvent>& gameEvent);
    // The list's top edge below the modal's top.
    float ListTop() const;
    // The explanation of an event type (term keys resolved).
    static std::string DescriptionFor(const std::string& eventType);

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void PlaceList(float top);
    Subscription _reload;
};

}  // namespace bluegray
