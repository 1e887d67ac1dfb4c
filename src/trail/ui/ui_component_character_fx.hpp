// The effects a character figure switches on and off while it plays an event: sickness, pain,
// healing, eating (food, honey, berries, mushrooms), sleeping and waking. Each list holds effect
// objects under the component's own object. A figure shows at most one kind at a time: switching
// a kind on or off first hides every effect the figure shows.
//
// Points of attention:
// - Healing switched off also ends the pain and sickness of every character figure of the party,
//   and waking switched off ends every figure's sleep (figures without effects are skipped).
// Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentCharacterFX : public Component {
  public:
    using FxList = std::vector<Weak<SceneObject>>;

    FxList _sickFxList;
    FxList _painFxList;
    FxList _healingFxList;
    FxList _useFoodFxList;
    FxList _useHoneyFxList;
    FxList _useBerriesFxList;
    FxList _useMushroomsFxList;
    FxList _sleepFxList;
    FxList _wakeUpFxList;

    void PlaySickFx(bool isActive) { Play(_sickFxList, isActive); }
    void PlayPainFx(bool isActive) { Play(_painFxList, isActive); }
    void PlayHealFx(bool isActive);
    void PlayUseFoodFx(bool isActive) { Play(_useFoodFxList, isActive); }
    void PlayUseHoneyFx(bool isActive) { Play(_useHoneyFxList, isActive); }
    void PlayUseBerriesFx(bool isActive) { Play(_useBerriesFxList, isActive); }
    void PlayUseMushroomsFx(bool isActive) { Play(_useMushroomsFxList, isActive); }
    void PlaySleepFx(bool isActive) { Play(_sleepFxList, isActive); }
    void PlayWakeUpFx(bool isActive);
    // Every active child of the figure's effects object goes off.
    void HideAllFx();

    // The effects of the party's character figures (not the oxen's or the wagon's); none while the
    // party has no figures.
    static inline std::function<std::vector<UIComponentCharacterFX*>()> PartyCharacterFx;

  private:
    void Play(const FxList& list, bool isActive);
    static void SetActive(const FxList& list, bool isActive);
};

}  // namespace bluegray::ZOLT::Veldtrek
