// The trail screen's destination card: the next landmark's name, the miles to it, and the miles
// walked on the trail so far, refreshed each second while the party walks.
// Registered in the service locator while it exists. Main thread only.
#pragma once

#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentDestinationCard : public Component {
  public:
    // A developer switch: the choice panel presses its first button by itself.
    static inline bool IsAutoPlayEnabled = false;

    Weak<Text> _destinationName;
    Weak<Text> _destinationDistance;
    Weak<Text> _totalDistanceTravelledText;
    Weak<CanvasGroup> _canvasGroup;

    // "Total distance on trail: N Miles".
    static std::string TotalDistanceText(std::int32_t miles);
    // "N Miles".
    static std::string MilesText(std::int32_t miles);

    void Set();
    // The card's alpha to 1 or 0 over `duration` seconds (the trail map fades it while it shows).
    void Show(float duration);
    void Hide(float duration);
    void InitTimer(bool isPaused);
    void UpdateTimer(long notUsed);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Subscription paused_;
    Subscription timer_;
};

}  // namespace bluegray::ZOLT::Veldtrek
