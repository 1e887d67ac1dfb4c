// The birds over the city: every few seconds, by chance, a single large bird or a flock of small
// birds crosses the city picture from one side to another (BirdAnimation), each bird flapping and
// gliding by turns (UIBird). None of it reacts to the player.
//
// Points of attention:
// - A flight starts and ends on two different sides of the area, which is the city picture
//   enlarged by two bird sizes, so birds appear and vanish beyond its edges.
// - The chance of a flock falls by 0.1 after each flock and rises by 0.3 after each large bird,
//   kept within 0 and 1.
// - Movement and waits are in game time: they stop while the game's time scale is 0.
// - Disabling the birds' object destroys every bird in flight. The picture lists are shared by all
//   birds and refilled when a BirdAnimation starts.
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {

class RectTransform;
class SceneObject;
class UIImageAnimator;

class BirdAnimation final : public Component {
  public:
    enum class Directions { N = 0, S = 1, W = 2, E = 3 };
    // Bird name to direction name to pictures.
    using SpriteDictionary = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

    Weak<SceneObject> _bird;
    Weak<RectTransform> _background;
    float _backgroundWidth = 0;
    float _backgroundHeight = 0;
    float _shouldGenerate = 0.5f;
    float _generateCooldown = 5;
    float _crowPossibility = 0.6f;
    static inline SpriteDictionary FlySpriteDictionary;
    static inline SpriteDictionary IdleSpriteDictionary;
    std::vector<std::string> _allBirds;

    void Generate();
    std::string GetRandomBird();
    std::pair<Vector2, Vector2> GeneratePoints() const;
    static std::string GetDirectionString(Vector2 start, Vector2 end);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine BirdGenerator();
    void Launch(Vector2 start, Vector2 end, const std::string& name, const std::string& direction,
                bool isSmallBird);
    Vector2 PointOn(Directions side) const;
};

class UIBird final : public Component {
  public:
    Weak<RectTransform> _rectTransform;
    Weak<UIImageAnimator> _animator;
    float _speed = 0;
    float _changeAnimation = 0.5f;
    std::string _name;
    std::string _direction;
    float _maxSizeDiff = 0.25f;
    float _baseSpeed = 50;
    float _maxSpeedDiff = 6;
    float _baseSpriteDuration = 3;
    TweenPtr _tween;

    void Fly(const std::string& name, Vector2 start, Vector2 end, const std::string& direction,
             bool isSmallBird);
    void SetRandomSize();
    void SetAnimation();
    void AddSprites();
    // The frames each picture shows at a speed: base speed × base duration / speed, to the nearest
    // whole number (halves to even), half as long again for a large bird.
    static int FramesPerPicture(float baseSpeed, float baseSpriteDuration, float speed, bool isSmallBird);

  protected:
    void OnDestroy() override;

  private:
    Routine ChangeAnimation();
    RoutineHandle changing_;
};

}  // namespace bluegray
