// Scaffoldings of tiles under construction and their manager.
#include "city/view/scaffolding.hpp"

#include <algorithm>
#include <cstdio>

#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

namespace {

// Covers a city tile with front and back scaffolding pictures while work on it runs, and steps
// those pictures through named frames. The manager fills the frame names of each kind, picks the
// kind that fits a tile, creates the object and starts it. The scaffolding hangs its two pictures
// around the tile's building, then a coroutine plays Deploy, repeats Build while the caller's
// predicate holds, plays Unpack and frees the object. Freeing raises Freed, by which the manager
// drops its entry. Data must be set before the draw order, and the object must be active before
// the animation can start.
std::string FrameName(const std::string& stem, const char* side, int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", n);
    return stem + "-" + side + digits;
}

// Gives null both when the picture is gone and when it has no RectTransform, so callers need a
// single check.
RectTransform* RectOf(const Weak<Image>& image) {
    const Image* picture = image.Get();
    return picture != nullptr ? picture->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// The result points into _animationData, so it must not be kept across a change to that list. The
// first entry of the type wins.
ScaffoldingAnimationData* ScaffoldingData::GetAnimationData(ScaffoldingAnimationType type) {
    for (ScaffoldingAnimationData& phase : _animationData) {
        if (phase._animationType == type) return &phase;
    }
    return nullptr;
}

// ---- Scaffolding ----

void Scaffolding::Awake() {
    // Nothing shows before the first frame of the animation.
    if (Image* front = _frontImage.Get()) front->Object().SetActive(false);
    if (Image* back = _backImage.Get()) back->Object().SetActive(false);
}

// Picks up an animation that OnDisable cut short, from the start of a phase and not from the exact
// frame. Interrupted in Deploy, it plays Deploy again; interrupted in Build or Unpack, it skips
// Deploy and goes through Build at least once more.
void Scaffolding::OnEnable() {
    if (!_coroutine.IsRunning() && _currentFrame > 0 && !freed_) {
        Animate(_currentAnimation != ScaffoldingAnimationType::Deploy);
    }
}

// Leaves _currentAnimation and _currentFrame as they were, because OnEnable reads both to decide
// whether and where to restart.
void Scaffolding::OnDisable() {
    _coroutine.Stop();
    _coroutine = RoutineHandle();
}

// The order matters: SetDrawOrder reads the kind from _data, and it moves the pictures to another
// parent, so size and anchored position are applied afterwards, under the final parent.
void Scaffolding::Set(ScaffoldingData* data, ScaffoldingTile& tile) {
    SetData(data);
    SetDrawOrder(tile);
    SetSize();
    SetPosition();
}

// The callbacks are stored before Animate because the coroutine calls them later, also when
// OnEnable restarts it.
void Scaffolding::Build(std::function<bool()> isBuilding, std::function<void()> onBuildComplete,
                        bool skipDeploy) {
    _isBuilding = std::move(isBuilding);
    _onBuildComplete = std::move(onBuildComplete);
    Animate(skipDeploy);
}

// Stops the running coroutine first, so two never drive the same pictures. On an inactive or
// disabled component it ends there and starts nothing.
void Scaffolding::Animate(bool skipDeploy) {
    _coroutine.Stop();
    if (!IsActiveAndEnabled()) return;
    _coroutine = StartRoutine(Animation(skipDeploy));
}

std::pair<int, int> Scaffolding::GetFrames(ScaffoldingAnimationType phase) const {
    if (_data == nullptr) return {0, -1};
    for (const ScaffoldingAnimationData& data : _data->_animationData) {
        if (data._animationType == phase) return data.GetFrames();
    }
    // The range is inclusive, so 0 to -1 is an empty one: a loop from first to last runs zero
    // times.
    return {0, -1};
}

// imageNumber counts from 0 within the phase, not across the whole animation. Front and back are
// checked against their own lists: with 10 front and 8 back sprites, image 9 changes the front and
// leaves the back on its previous picture.
void Scaffolding::SetImage(ScaffoldingAnimationType phase, int imageNumber) {
    if (_data == nullptr) return;
    const ScaffoldingAnimationData* data = _data->GetAnimationData(phase);
    if (data == nullptr || imageNumber < 0) return;
    const auto at = static_cast<std::size_t>(imageNumber);
    if (Image* front = _frontImage.Get(); front != nullptr && at < data->_frontSprites.size()) {
        front->spriteName = data->_frontSprites[at];
    }
    if (Image* back = _backImage.Get(); back != nullptr && at < data->_backSprites.size()) {
        back->spriteName = data->_backSprites[at];
    }
}

Routine Scaffolding::Cycle(ScaffoldingAnimationType phase) {
    _currentAnimation = phase;
    const ScaffoldingAnimationData* data = _data != nullptr ? _data->GetAnimationData(phase) : nullptr;
    if (data == nullptr) co_return;
    const auto [start, end] = data->GetFrames();
    const double frameTime = data->FrameTime();
    // Every frame of the phase, the last one included.
    for (int i = start; i <= end; ++i) {
        // The sprite lists start at 0 for each phase, while _currentFrame keeps the absolute
        // number. With start 5 and end 8, images 0 to 3 are shown as _currentFrame runs from 5 to
        // 8.
        SetImage(phase, i - start);
        _currentFrame = i;
        co_await WaitSeconds{frameTime};
    }
}

Routine Scaffolding::Animation(bool skipDeploy) {
    co_await EndOfFrame{};
    if (Image* front = _frontImage.Get()) front->Object().SetActive(true);
    if (Image* back = _backImage.Get()) back->Object().SetActive(true);
    if (!skipDeploy) co_await Cycle(ScaffoldingAnimationType::Deploy);
    // The predicate is asked only after a full cycle, so Build plays at least once, even without a
    // predicate, and never breaks off midway. With a cycle of 1 second, work that ends after 0.3
    // seconds still shows the remaining 0.7 before Unpack.
    do {
        co_await Cycle(ScaffoldingAnimationType::Build);
    } while (_isBuilding && _isBuilding());
    co_await Cycle(ScaffoldingAnimationType::Unpack);
    // Runs before Free, so the completion handler is called while the scaffolding still exists.
    if (_onBuildComplete) _onBuildComplete();
    Free();
}

// Puts the building between the two pictures by making all three siblings. Without a building
// image the tile's own object becomes the parent.
void Scaffolding::SetDrawOrder(ScaffoldingTile& tile) {
    SceneObject* building = tile.BuildingImage();
    SceneObject* holder = building != nullptr ? building->Parent() : &tile.TileObject();
    if (holder == nullptr) return;
    if (Image* back = _backImage.Get()) {
        back->Object().SetParent(holder);
        back->Object().SetAsFirstSibling();
    }
    if (Image* front = _frontImage.Get()) {
        front->Object().SetParent(holder);
        if (_data != nullptr && _data->_scaffoldingType == ScaffoldingType::Fort) {
            front->Object().SetAsLastSibling();
        } else if (building != nullptr) {
            // The index is read after the back picture has gone in first, so it already counts
            // that shift. A building at 0 moves to 1, and the front goes to 2, just above it and
            // below later siblings.
            front->Object().SetSiblingIndex(building->SiblingIndex() + 1);
        }
    }
}

void Scaffolding::ClearDrawOrder() {
    if (Image* front = _frontImage.Get()) front->Object().SetParent(&Object());
    if (Image* back = _backImage.Get()) back->Object().SetParent(&Object());
}

void Scaffolding::SetSize() {
    for (RectTransform* rect : {RectOf(_frontImage), RectOf(_backImage)}) {
        if (rect != nullptr) rect->sizeDelta = _size;
    }
}

void Scaffolding::SetPosition() {
    for (RectTransform* rect : {RectOf(_frontImage), RectOf(_backImage)}) {
        if (rect != nullptr) rect->anchoredPosition = _position;
    }
}

// Ends the scaffolding early or after Unpack. It does not call the completion callback; only
// Animation does.
void Scaffolding::Free() {
    if (freed_) return;
    // Set before anything else, so a second call, even one from a Freed handler, does nothing, and
    // OnEnable no longer restarts the animation.
    freed_ = true;
    _coroutine.Stop();
    _coroutine = RoutineHandle();
    _currentFrame = 0;
    // The pictures hang under the tile's hierarchy, so they must return to this object before it
    // is destroyed in order to go with it.
    ClearDrawOrder();
    Freed.Invoke(*this);
    Destroy(&Object());
}

// ---- ScaffoldingManager ----

void ScaffoldingManager::Start() {
    // Until the atlas arrives the frames go by their names, as every picture without art is drawn;
    // a scaffolding placed meanwhile would otherwise show blank pictures over its tile.
    LoadFrames();
    StartRoutine(LoadFramesWhenAtlasArrives());
}

// Checks once per frame until the atlas is there, caches its sprites, and a frame later runs
// LoadFrames again to replace the plain names.
Routine ScaffoldingManager::LoadFramesWhenAtlasArrives() {
    for (;;) {
        ResourcesHelper* resources = ResourcesHelper::Instance();
        if (resources != nullptr && resources->CityMapBuildingAnimations.HasAtlas()) {
            resources->CityMapBuildingAnimations.CacheAll();
            break;
        }
        co_await NextFrame{};
    }
    co_await NextFrame{};
    LoadFrames();
}

void ScaffoldingManager::LoadFrames() {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    SpriteAtlasCacher* atlas = resources != nullptr && resources->CityMapBuildingAnimations.HasAtlas()
                                   ? &resources->CityMapBuildingAnimations
                                   : nullptr;
    // Without an atlas the requested name itself is used; with one, a sprite it lacks yields an
    // empty name.
    auto lookUp = [atlas](const std::string& name) {
        if (atlas == nullptr) return name;
        const SpritePtr sprite = atlas->GetSprite(name);
        return sprite ? RemoveClone(sprite->name) : std::string();
    };
    for (ScaffoldingData& data : _scaffoldingData) {
        // The number runs on through all phases of a kind and restarts for the next kind. If the
        // first phase has frames 0 to 9, it takes 0000 to 0009, and the second phase begins at
        // 0010.
        int n = 0;
        for (ScaffoldingAnimationData& phase : data._animationData) {
            // Both ends count, so 10 to 14 gives 5 images. A reversed range is clamped to 0, since
            // a negative count would turn into a huge size in the reserve calls below.
            phase.SetImageCount(std::max(0, phase._endFrame - phase._startFrame + 1));
            std::vector<std::string> front, back;
            front.reserve(static_cast<std::size_t>(phase._imageCount));
            back.reserve(static_cast<std::size_t>(phase._imageCount));
            for (int i = 0; i < phase._imageCount; ++i, ++n) {
                front.push_back(lookUp(FrameName(data._assetName, "front", n)));
                back.push_back(lookUp(FrameName(data._assetName, "back", n)));
            }
            phase.SetFrontSprites(std::move(front));
            phase.SetBackSprites(std::move(back));
        }
    }
    framesLoaded_ = atlas != nullptr;
}

ScaffoldingType ScaffoldingManager::GetTileScaffoldingType(const ScaffoldingTile& tile) {
    switch (tile.GetTileKind()) {
        case ScaffoldingTile::TileKind::Rural:
            return ScaffoldingType::Rural;
        case ScaffoldingTile::TileKind::Walls:
            return ScaffoldingType::Gate;
        case ScaffoldingTile::TileKind::Urban:
            break;
    }
    // Only tiles that are neither rural nor walls get here, so the castle check cannot override
    // those two kinds.
    return tile.HasCastle() ? ScaffoldingType::Fort : ScaffoldingType::Urban;
}

ScaffoldingData* ScaffoldingManager::GetScaffoldingData(ScaffoldingType type) {
    for (ScaffoldingData& data : _scaffoldingData) {
        if (data._scaffoldingType == type) return &data;
    }
    return nullptr;
}

ScaffoldingAnimationData* ScaffoldingManager::GetScaffoldingAnimationData(ScaffoldingType type,
                                                                          ScaffoldingAnimationType phase) {
    ScaffoldingData* data = GetScaffoldingData(type);
    return data != nullptr ? data->GetAnimationData(phase) : nullptr;
}

Scaffolding* ScaffoldingManager::CreateScaffoldingObject(ScaffoldingType type) {
    ScaffoldingData* data = GetScaffoldingData(type);
    if (data == nullptr) return nullptr;
    // The kind's template: the scaffolding object with its front and back pictures.
    SceneObject* object = SceneObject::Create("Scaffolding");
    // Kept inactive while the pictures are attached and wired; SetScaffolding activates it once it
    // has its parent.
    object->SetActive(false);
    object->AddComponent<RectTransform>();
    SceneObject* back = SceneObject::Create("Scaffolding Back", object);
    back->AddComponent<RectTransform>();
    Image* backImage = back->AddComponent<Image>();
    // Neither picture takes touches, so they do not block what lies beneath them.
    backImage->raycastTarget = false;
    SceneObject* front = SceneObject::Create("Scaffolding Front", object);
    front->AddComponent<RectTransform>();
    Image* frontImage = front->AddComponent<Image>();
    frontImage->raycastTarget = false;
    Scaffolding* scaffolding = object->AddComponent<Scaffolding>();
    scaffolding->_frontImage = frontImage;
    scaffolding->_backImage = backImage;
    scaffolding->_position = data->_position;
    scaffolding->_size = data->_size;
    return scaffolding;
}

Scaffolding* ScaffoldingManager::SetScaffolding(ScaffoldingTile& tile, std::function<bool()> isBuilding,
                                                std::function<void()> onBuildComplete, bool skipDeploy) {
    const ScaffoldingType type = GetTileScaffoldingType(tile);
    ScaffoldingData* data = GetScaffoldingData(type);
    Scaffolding* scaffolding = CreateScaffoldingObject(type);
    if (data == nullptr || scaffolding == nullptr) return nullptr;
    SceneObject& object = scaffolding->Object();
    object.SetParent(&tile.TileObject());
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        rect->localScale = Vector3::One();
        rect->SetPosition(Vector3{0, 0, 0});
    }
    // Must come before Build, because Animate starts nothing on an inactive object.
    object.SetActive(true);
    _scaffoldings.push_back(scaffolding);
    // The handler holds the manager weakly, so a Freed that fires after the manager is gone is
    // ignored.
    const Weak<ScaffoldingManager> self(this);
    freedSubscriptions_.emplace_back(scaffolding, scaffolding->Freed.Subscribe([self](Scaffolding& freed) {
        if (ScaffoldingManager* manager = self.Get()) manager->OnScaffoldingFreed(freed);
    }));

    // Read before the animation is hidden, so that completion brings it back only if it was
    // playing.
    const bool wasPlaying = tile.HasBuildingAnimation();
    tile.HideBuildingSpriteAnimation();
    scaffolding->Set(data, tile);
    ScaffoldingTile* shown = &tile;
    scaffolding->Build(
        std::move(isBuilding),
        [shown, wasPlaying, onBuildComplete = std::move(onBuildComplete)] {
            if (wasPlaying) shown->ShowBuildingSpriteAnimation();
            if (onBuildComplete) onBuildComplete();
        },
        skipDeploy);
    return scaffolding;
}

void ScaffoldingManager::OnScaffoldingFreed(Scaffolding& scaffolding) {
    _scaffoldings.erase(std::remove(_scaffoldings.begin(), _scaffoldings.end(), &scaffolding),
                        _scaffoldings.end());
    // Disposing from inside the Freed firing is safe: the event finishes the firing on its own copy.
    auto it = std::find_if(freedSubscriptions_.begin(), freedSubscriptions_.end(),
                           [&](const auto& entry) { return entry.first == &scaffolding; });
    if (it != freedSubscriptions_.end()) freedSubscriptions_.erase(it);
}

void ScaffoldingManager::ClearScaffoldings() {
    // Free works through a local list, so the loop does not depend on the member, which is already
    // empty when the Freed handlers run.
    const std::vector<Scaffolding*> live = std::move(_scaffoldings);
    _scaffoldings.clear();
    freedSubscriptions_.clear();  // unsubscribes: the manager is not told of these
    for (Scaffolding* scaffolding : live) {
        if (scaffolding != nullptr && !scaffolding->IsDestroyed()) scaffolding->Free();
    }
}

}  // namespace bluegray
