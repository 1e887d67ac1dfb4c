/*
 * Sends birds across a background at random intervals, large ones alone and small ones in flocks.
 * The generator routine picks two sides, a compass direction and a kind of bird, then clones the
 * template once for each bird. Each clone moves itself in a straight line with a tween, switches
 * between flapping and gliding pictures on the way, and destroys itself on arrival. The picture
 * names are kept in dictionaries shared by all birds and filled the first time a bird and
 * direction are needed.
 */
#include "city/agents/bird_animation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "city/agents/agent_random.hpp"
#include "city/agents/compass_direction.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/ui_image_animator.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Pictures are numbered from 0, so flapping uses 0 to 7 and gliding 0 to 4.
constexpr int kFlapPictures = 8;
constexpr int kGlidePictures = 5;

float Width(const RectTransform* rect) {
    return rect != nullptr ? rect->sizeDelta.x : 0;
}
float Height(const RectTransform* rect) {
    return rect != nullptr ? rect->sizeDelta.y : 0;
}

// The atlas's name of each picture it has; without the atlas the names as they stand.
std::vector<std::string> Pictures(const std::vector<std::string>& names) {
    ResourcesHelper* resources = FindObjectOfType<ResourcesHelper>();
    if (resources == nullptr || !resources->CityAnimations.HasAtlas()) return names;
    std::vector<std::string> found;
    for (const std::string& name : names) {
        // A name the atlas does not have is left out, so the list may be shorter than the one
        // asked for, or empty.
        if (const SpritePtr sprite = resources->CityAnimations.GetSprite(name))
            found.push_back(RemoveClone(sprite->name));
    }
    return found;
}

}  // namespace

// ---- BirdAnimation ----

void BirdAnimation::Start() {
    const RectTransform* bird = _bird.Get() != nullptr ? _bird->GetComponent<RectTransform>() : nullptr;
    // Adds one bird's size on each side, so that paths begin and end beyond the background's edge.
    // A width of 1000 and a bird of 50 give 1100, and so points at -550 and 550.
    _backgroundWidth = Width(_background.Get()) + 2 * Width(bird);
    _backgroundHeight = Height(_background.Get()) + 2 * Height(bird);
    _allBirds = {"crow", "pidgeon", "eagle-black", "eagle-brown"};
    FlySpriteDictionary.clear();
    IdleSpriteDictionary.clear();
    for (const std::string& name : _allBirds) {
        // Reading a missing key creates an empty entry. The entry for each direction follows
        // later, from AddSprites.
        FlySpriteDictionary[name];
        IdleSpriteDictionary[name];
    }
}

void BirdAnimation::OnEnable() {
    StartRoutine(BirdGenerator());
}

void BirdAnimation::OnDisable() {
    // Birds are launched as children of this object, so this ends all flights; UIBird::OnDestroy
    // stops their tweens.
    for (SceneObject* child : Object().Children()) Destroy(child);
}

Routine BirdAnimation::BirdGenerator() {
    while (true) {
        // The wait comes before the draw, so enabling the object does not launch a bird at once.
        co_await WaitSeconds{_generateCooldown};
        if (AgentRandom::Range(0.0f, 1.0f) < _shouldGenerate) Generate();
    }
}

// Gives a random point on one side of the enlarged area, measured from its middle: the side fixes
// one coordinate and the other is drawn.
Vector2 BirdAnimation::PointOn(Directions side) const {
    const float w = _backgroundWidth / 2;
    const float h = _backgroundHeight / 2;
    switch (side) {
        case Directions::N:
            return {AgentRandom::Range(-w, w), h};
        case Directions::S:
            return {AgentRandom::Range(-w, w), -h};
        case Directions::W:
            return {-w, AgentRandom::Range(-h, h)};
        case Directions::E:
            return {w, AgentRandom::Range(-h, h)};
    }
    return {};
}

std::pair<Vector2, Vector2> BirdAnimation::GeneratePoints() const {
    std::vector<Directions> sides = {Directions::N, Directions::S, Directions::W, Directions::E};
    const auto first = sides.begin() + AgentRandom::Range(0, 4);
    const Directions start = *first;
    // The first side is taken out, so the end lies on another side and the draw below is among
    // three. The value was copied before, because erasing invalidates the iterator.
    sides.erase(first);
    const Directions end = sides[static_cast<std::size_t>(AgentRandom::Range(0, 3))];
    // Braces evaluate from left to right, so with a seeded generator the start point is drawn
    // before the end point.
    return {PointOn(start), PointOn(end)};
}

std::string BirdAnimation::GetDirectionString(Vector2 start, Vector2 end) {
    return CompassDirection(start, end, 0.5f, 0.5f);
}

std::string BirdAnimation::GetRandomBird() {
    const bool small = AgentRandom::Range(0.0f, 1.0f) < _crowPossibility;
    // Each small bird makes the next one less likely and each large bird makes it more likely.
    // From 0.5, a small bird leads to 0.4 and a large one to 0.8; the clamp below keeps the chance
    // between 0 and 1.
    _crowPossibility += small ? -0.1f : 0.3f;
    const bool first = AgentRandom::Range(0.0f, 1.0f) < 0.5f;
    _crowPossibility = std::clamp(_crowPossibility, 0.0f, 1.0f);
    if (small) return first ? "crow" : "pidgeon";
    return first ? "eagle-black" : "eagle-brown";
}

void BirdAnimation::Launch(Vector2 start, Vector2 end, const std::string& name, const std::string& direction,
                           bool isSmallBird) {
    const SceneObject* bird = _bird.Get();
    if (bird == nullptr) return;
    SceneObject* copy = Instantiate(*bird, &Object());
    // Birds in flight together are named apart, so that a path reaches each one.
    const std::string base = copy->Name();
    views::NameUniquely(*copy, base);
    auto* flier = copy->GetComponent<UIBird>();
    if (flier == nullptr) {
        // A copy without a UIBird could neither fly nor remove itself, so it is destroyed at once.
        Destroy(copy);
        return;
    }
    // The copy draws with its own parts, not the template's.
    flier->_rectTransform = Weak<RectTransform>(copy->GetComponent<RectTransform>());
    auto* animator = copy->GetComponent<UIImageAnimator>();
    flier->_animator = Weak<UIImageAnimator>(animator);
    if (animator != nullptr) animator->image = Weak<Image>(copy->GetComponent<Image>());
    // Must come before Fly: SetAnimation starts the picture routine only on an active component.
    copy->SetActive(true);
    flier->Fly(name, start, end, direction, isSmallBird);
}

void BirdAnimation::Generate() {
    // The path, direction and kind are drawn once and shared by the whole flock.
    const auto [start, end] = GeneratePoints();
    const std::string direction = GetDirectionString(start, end);
    const std::string name = GetRandomBird();
    const bool small = name == "crow" || name == "pidgeon";
    if (!small) {
        Launch(start, end, name, direction, false);
        return;
    }
    const int n = AgentRandom::Range(4, 9);  // 4 to 8 birds, both counted
    for (int i = 0; i < n; ++i) {
        const float r = AgentRandom::Range(30.0f, 80.0f);
        // Spreads the birds evenly round a circle, each at its own radius: four birds stand at 0,
        // 90, 180 and 270 degrees.
        const float angle = static_cast<float>(360.0 / n * i * std::numbers::pi / 180.0);
        const Vector2 offset{r * std::cos(angle), r * std::sin(angle)};
        // The same offset at both ends keeps the flock's paths parallel. Size and speed are still
        // drawn for each bird, so the flock loosens on the way.
        Launch(start + offset, end + offset, name, direction, true);
    }
}

// ---- UIBird ----

int UIBird::FramesPerPicture(float baseSpeed, float baseSpriteDuration, float speed, bool isSmallBird) {
    // A slower bird holds each picture longer. With a base speed of 100, a duration of 4 and a
    // speed of 80 the result is 5; a large bird gets 7.5, cut to 7.
    const float f =
        std::nearbyint(baseSpeed * baseSpriteDuration / speed);  // the default rounding: halves to even
    return isSmallBird ? static_cast<int>(f) : static_cast<int>(f * 1.5f);
}

void UIBird::SetRandomSize() {
    if (RectTransform* rect = _rectTransform.Get()) {
        // Multiplies the scale the bird already has, so a second call would build on the first. A
        // _maxSizeDiff of 0.2 gives a factor from 0.9 to 1.3.
        rect->localScale = rect->localScale * AgentRandom::Range(1.1f - _maxSizeDiff, 1.1f + _maxSizeDiff);
    }
}

void UIBird::Fly(const std::string& name, Vector2 start, Vector2 end, const std::string& direction,
                 bool isSmallBird) {
    // Ends a flight still under way, so that two tweens do not move the same bird.
    if (_tween) _tween->Kill();
    SetRandomSize();
    RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    rect->anchoredPosition = start;
    const float s = AgentRandom::Range(_baseSpeed - _maxSpeedDiff, _baseSpeed + _maxSpeedDiff);
    // Large birds fly at four fifths of the drawn speed. This must be settled before the picture
    // duration and the flight time, which both depend on it.
    _speed = isSmallBird ? s : 0.8f * s;
    if (UIImageAnimator* animator = _animator.Get()) {
        animator->spriteDuration = FramesPerPicture(_baseSpeed, _baseSpriteDuration, _speed, isSmallBird);
    }
    // SetAnimation looks the pictures up by these two, so they are set before it is called.
    _name = name;
    _direction = direction;
    SetAnimation();
    const Vector2 path = end - start;
    const float distance = std::sqrt(path.x * path.x + path.y * path.y);
    // The tween's callbacks hold the bird weakly, because it can be destroyed before it arrives.
    const Weak<UIBird> self(this);
    // Time is distance over speed, so the drawn speed holds for paths of any length: 600 at a
    // speed of 120 takes 5.
    auto tween = AnchorPos(*rect, end, distance / _speed);
    tween->SetEase(Ease::Linear);
    tween->SetLink([self] { return self.Get() != nullptr; });
    tween->OnComplete([self] {
        if (UIBird* bird = self.Get()) Destroy(&bird->Object());
    });
    _tween = tween;
}

void UIBird::SetAnimation() {
    const auto& known = BirdAnimation::FlySpriteDictionary[_name];
    // The names are looked up once for each bird and direction; later birds of the same kind reuse
    // them.
    if (known.find(_direction) == known.end()) AddSprites();
    // Stopped before a new one starts, so that only one routine chooses this bird's pictures.
    changing_.Stop();
    if (IsActiveAndEnabled()) changing_ = StartRoutine(ChangeAnimation());
    if (UIImageAnimator* animator = _animator.Get()) animator->CanPlay = true;
}

void UIBird::AddSprites() {
    std::vector<std::string> flap;
    std::vector<std::string> glide;
    // A crow with direction d and picture 3 gives crow-d0003 for flapping and crow-d0003-idle for
    // gliding.
    const std::string stem = _name + "-" + _direction + "000";
    for (int k = 0; k < kFlapPictures; ++k) flap.push_back(stem + std::to_string(k));
    for (int k = 0; k < kGlidePictures; ++k) glide.push_back(stem + std::to_string(k) + "-idle");
    BirdAnimation::FlySpriteDictionary[_name][_direction] = Pictures(flap);
    BirdAnimation::IdleSpriteDictionary[_name][_direction] = Pictures(glide);
}

Routine UIBird::ChangeAnimation() {
    while (true) {
        // Drawn anew every 3 to 5 seconds, so the same kind of movement may come several times in
        // a row.
        const bool flap = AgentRandom::Range(0.0f, 1.0f) < _changeAnimation;
        auto& pictures = flap ? BirdAnimation::FlySpriteDictionary : BirdAnimation::IdleSpriteDictionary;
        if (UIImageAnimator* animator = _animator.Get()) animator->sprites = pictures[_name][_direction];
        co_await WaitSeconds{AgentRandom::Range(3.0f, 5.0f)};
    }
}

void UIBird::OnDestroy() {
    // Covers a bird destroyed in mid-flight, whose tween would otherwise still be held as running.
    if (_tween) _tween->Kill();
    _tween = nullptr;
}

}  // namespace bluegray
