// The city's trains: the station train (TrainAnimation) pulls in, stands smoking and steaming and
// pulls out again in an endless loop, its pictures in the player's side's colours; two more trains
// cross the background (TrainAnimations).
//
// Points of attention:
// - Everything moves in game time. The station loop pauses while its component is disabled and
//   resumes when it is enabled; the background loops run for the life of their objects.
// - The side's pictures follow every player refresh and side change while the train is enabled;
//   the wheels keep theirs.
// Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {

class Image;
class ParticleSystem;
class RectTransform;
class UIImageAnimator;

class TrainAnimation final : public Component {
  public:
    static constexpr int TrainPictures = 12;

    Weak<RectTransform> startPoint;
    Weak<RectTransform> stationPoint;
    Weak<RectTransform> endPoint;
    Weak<UIImageAnimator> wheelsAnimator;
    Weak<Image> trainImage;
    Weak<UIImageAnimator> trainAnimator;
    Weak<ParticleSystem> locomotiveSmoke;
    Weak<ParticleSystem> steam1;
    Weak<ParticleSystem> steam2;
    Weak<ParticleSystem> otherTrainSteam;
    Weak<ParticleSystem> otherTrainSmoke;
    Vector3 stationarySmokePointConfederate;
    Vector3 stationarySmokePointUnion;
    Vector3 stationarySteamPointConfederate;
    Vector3 stationarySteamPointUnion;
    Weak<RectTransform> rectTransform;
    std::shared_ptr<Sequence> sequence;

    void SetLocomotiveSmokeCurve(float x);
    float GetLocomotiveSmokeCurve() const;
    void SetSteam(bool play);
    void SetTrainImages();
    // "train-union00" (north) or "train-conf00" (any other side), "0" below 10, then 0 to 11.
    std::array<std::string, TrainPictures> GetSprites() const;
    void OnUserRefresh();
    // The seconds the loop waits before the train comes in (drawn once per train).
    float WaitBeforeArrival() const { return arrivalWait_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void BuildStationLoop();
    void BuildOtherTrainSteam();
    void PlaceAt(const Weak<RectTransform>& point);
    void Animators(int framesPerPicture);
    float arrivalWait_ = 0;
    std::shared_ptr<Sequence> otherSteam_;
    Subscription userRefresh_, sideRefresh_;
};

class TrainAnimations final : public Component {
  public:
    Weak<RectTransform> train1;
    Weak<RectTransform> train2;
    Vector3 train1StartPosition;
    Vector3 train2StartPosition;  // never filled: train 2 starts each pass where it first stood

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Sequence> loop1_;
    std::shared_ptr<Sequence> loop2_;
};

}  // namespace bluegray
