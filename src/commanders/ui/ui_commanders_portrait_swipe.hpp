// The commanders screen's portrait area (`UICommandersPortraitSwipe`): two portrait slots on a strip
// that slides a commander's width at a time, the five scene layers behind them that follow the
// commander's rarity, the theme colour of the texts over the scenes, and the horizontal drag that
// cross-fades to the next or the previous commander and steps there once it is long enough.
// Main thread only.
//
// Points of attention:
// - The drag has two states: idle until the pointer is 50 units from the press, then started; a
//   release past 150 units steps, a shorter one slides the strip back in 0.1 s.
// - While a slide runs the area is busy (`SwipeAnimationInProgress`): the screen ignores picks; a
//   new slide first kills the running one where it stands.
// - The screen decides which commander is on show; this area only moves the pictures and asks the
//   screen for the neighbour (`nextItem`) and to step (`swipeThroughItems`).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commanders/ui/commanders_portrait_swipe_rules.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/event_system.hpp"

namespace bluegray {

class CanvasGroup;
class Commander;
class CommanderImageHelper;
class RectTransform;
class Sequence;
class Text;

// _commanderEnvironments: the scene templates by key, in the order they are laid under their layers.
struct CommanderEnvironment {
    struct Entry {
        std::string key;
        Weak<SceneObject> scene;
    };
    std::vector<Entry> entries;
};

class UICommandersPortraitSwipe : public Component,
                                  public IBeginDragHandler,
                                  public IDragHandler,
                                  public IEndDragHandler {
  public:
    Weak<RectTransform> commandersScrollingContent;
    std::array<Weak<CommanderImageHelper>, 2> slots;
    // _commonEnv, _rareEnv, _epicEnv, _legendaryEnv, _fantasyGreenEyesEnv, in SceneLayer order.
    std::array<Weak<CanvasGroup>, commanders_swipe::kSceneLayers> environments;
    CommanderEnvironment _commanderEnvironments;
    std::vector<Weak<Text>> _themableTexts;
    Weak<CanvasGroup> uiElements;
    float minDragDistanceToStartEffect = commanders_swipe::kStartDistance;
    float minDragDistance = commanders_swipe::kCommitDistance;
    float stripWidth = 1080;
    bool animationStarted = false;
    bool SwipeAnimationInProgress = false;
    commanders_swipe::Product product;

    // The commander on show, its neighbour `dir` places away, and the step a released drag makes.
    std::function<std::shared_ptr<Commander>()> selected;
    std::function<std::shared_ptr<Commander>(std::int32_t)> nextItem;
    std::function<void(std::int32_t)> swipeThroughItems;
    // Runs after a drag snapped back (the screen's source tooltip).
    std::function<void()> onSnappedBack;
    // A slide to another commander has ended.
    std::function<void()> onSlideEnded;
    // Runs when a drag passes the start of the effect (the screen hides its tooltips).
    std::function<void()> onEffectStarted;

    // Puts `commander` on show: at once, or sliding in from the `direction` side.
    void ShowCommander(const std::shared_ptr<Commander>& commander, bool withAnim, std::int32_t direction);
    // Lays a copy of each template under the layer of its key (the others are skipped).
    void GetEnvironmentAssets();
    void ShowEnvironment(const Commander* commander, float alpha, bool animate);
    void HideEnvironment(bool animate);
    void ToggleTheme(bool invert);
    void SetupCommanderScrollingPosition(std::int32_t dir);

    CommanderImageHelper* VisibleSlot() const { return slots[visibleCommander_].Get(); }
    CommanderImageHelper* GetOtherCommanderSlot() const { return slots[1 - visibleCommander_].Get(); }
    CanvasGroup* Environment(commanders_swipe::SceneLayer layer) const;
    // The commander each slot was last given: the visible one, and the hidden one.
    const std::shared_ptr<Commander>& VisibleCommander() const { return slotCommanders_[visibleCommander_]; }
    const std::shared_ptr<Commander>& HiddenCommander() const {
        return slotCommanders_[1 - visibleCommander_];
    }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  protected:
    void OnDisable() override;

  private:
    CanvasGroup* LayerOf(const Commander* commander) const;
    void SetLayerAlpha(CanvasGroup* layer, float alpha, bool animate);
    void FadeElementsIn();
    void SnapBack();
    void Step(std::int32_t step);
    void PutInSlot(std::size_t slot, const std::shared_ptr<Commander>& commander, bool reload = false);

    std::size_t visibleCommander_ = 0;
    std::array<std::shared_ptr<Commander>, 2> slotCommanders_;
    std::shared_ptr<Sequence> sequence;
};

namespace commanders_portrait {

// The scenes (stretched over `parent`, each hidden) and the portrait area in the middle with its
// strip of two slots; the area catches the drags.
UICommandersPortraitSwipe* BuildPortraitArea(SceneObject& parent);

}  // namespace commanders_portrait
}  // namespace bluegray
