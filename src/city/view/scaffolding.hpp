// The scaffolding of a tile under construction: a picture in front of and one behind the building
// that is set up (deploy), repeats its working loop (build) while the tile's timer runs, is taken
// down (unpack) and then removes itself; and the manager that places them, with the frames of each
// kind read once from the building-animation atlas. Main thread only.
//
// Points of attention:
// - A phase of frames (start, end) shows every one of its end - start + 1 images, each for 1 / fps
//   seconds of game time.
// - At least one build cycle always plays, with or without the deploy phase, and the timer is asked
//   after each cycle.
// - Disabling stops the animation; enabling it again resumes from the build phase (skipping deploy
//   once it is past), unless it never showed a frame.
// - The images live under the tile's building picture while the scaffolding stands and go back
//   under the scaffolding's own object before it is destroyed.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/singleton.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SceneObject;

enum class ScaffoldingType : int { Urban = 0, Rural = 1, Gate = 2, Fort = 3 };
enum class ScaffoldingAnimationType : int { Deploy = 0, Build = 1, Unpack = 2 };

// What the scaffolding needs of a city tile; the city tile answers it.
class ScaffoldingTile {
  public:
    enum class TileKind { Urban, Rural, Walls };

    virtual ~ScaffoldingTile() = default;
    virtual TileKind GetTileKind() const = 0;
    virtual bool HasCastle() const = 0;
    virtual SceneObject& TileObject() = 0;
    // The tile's building picture, or none.
    virtual SceneObject* BuildingImage() = 0;
    virtual bool HasBuildingAnimation() const = 0;
    virtual void HideBuildingSpriteAnimation() = 0;
    virtual void ShowBuildingSpriteAnimation() = 0;
};

class ScaffoldingAnimationData {
  public:
    ScaffoldingAnimationType _animationType = ScaffoldingAnimationType::Deploy;
    int _startFrame = 0;
    int _endFrame = 0;
    int _fps = 12;
    std::vector<std::string> _frontSprites;
    std::vector<std::string> _backSprites;
    int _imageCount = 0;

    ScaffoldingAnimationType AnimationType() const { return _animationType; }
    int StartFrame() const { return _startFrame; }
    int EndFrame() const { return _endFrame; }
    int ImageCount() const { return _imageCount; }
    int FPS() const { return _fps; }
    const std::vector<std::string>& FrontSprites() const { return _frontSprites; }
    const std::vector<std::string>& BackSprites() const { return _backSprites; }
    // Seconds per frame; a phase without a frame rate shows each frame for one second.
    float FrameTime() const { return _fps > 0 ? 1.0f / static_cast<float>(_fps) : 1.0f; }
    std::pair<int, int> GetFrames() const { return {_startFrame, _endFrame}; }
    void SetFrontSprites(std::vector<std::string> sprites) { _frontSprites = std::move(sprites); }
    void SetBackSprites(std::vector<std::string> sprites) { _backSprites = std::move(sprites); }
    void SetImageCount(int count) { _imageCount = count; }
};

class ScaffoldingData {
  public:
    ScaffoldingType _scaffoldingType = ScaffoldingType::Urban;
    std::string _assetName;
    std::vector<ScaffoldingAnimationData> _animationData;
    // The images' anchored position and size (template values of the kind).
    Vector2 _position{};
    Vector2 _size{100, 100};

    ScaffoldingAnimationData* GetAnimationData(ScaffoldingAnimationType type);
};

class Scaffolding : public Component {
  public:
    Weak<Image> _frontImage;
    Weak<Image> _backImage;
    Vector2 _position{};
    Vector2 _size{100, 100};
    Event<Scaffolding&> Freed;

    void Set(ScaffoldingData* data, ScaffoldingTile& tile);
    void Build(std::function<bool()> isBuilding, std::function<void()> onBuildComplete, bool skipDeploy);
    void Animate(bool skipDeploy);
    void Free();
    void SetImage(ScaffoldingAnimationType phase, int imageNumber);
    std::pair<int, int> GetFrames(ScaffoldingAnimationType phase) const;
    void SetDrawOrder(ScaffoldingTile& tile);
    void ClearDrawOrder();
    void SetSize();
    void SetPosition();
    void SetData(ScaffoldingData* data) { _data = data; }

    ScaffoldingAnimationType CurrentAnimation() const { return _currentAnimation; }
    int CurrentFrame() const { return _currentFrame; }
    bool IsAnimating() const { return _coroutine.IsRunning(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Animation(bool skipDeploy);
    Routine Cycle(ScaffoldingAnimationType phase);

    ScaffoldingData* _data = nullptr;
    std::function<void()> _onBuildComplete;
    std::function<bool()> _isBuilding;
    ScaffoldingAnimationType _currentAnimation = ScaffoldingAnimationType::Deploy;
    int _currentFrame = 0;
    RoutineHandle _coroutine;
    bool freed_ = false;
};

class ScaffoldingManager : public ZOLT::Singleton<ScaffoldingManager> {
  public:
    std::vector<ScaffoldingData> _scaffoldingData;

    ScaffoldingManager() { _scaffoldings.reserve(2); }
    // A copy keeps the kinds, never the live scaffoldings.
    ScaffoldingManager(const ScaffoldingManager& other)
        : ZOLT::Singleton<ScaffoldingManager>(other), _scaffoldingData(other._scaffoldingData) {
        _scaffoldings.reserve(2);
    }

    // Places a scaffolding on the tile; returns it (none for a kind without data).
    Scaffolding* SetScaffolding(ScaffoldingTile& tile, std::function<bool()> isBuilding,
                                std::function<void()> onBuildComplete, bool skipDeploy);
    void ClearScaffoldings();
    static ScaffoldingType GetTileScaffoldingType(const ScaffoldingTile& tile);
    ScaffoldingData* GetScaffoldingData(ScaffoldingType type);
    ScaffoldingAnimationData* GetScaffoldingAnimationData(ScaffoldingType type,
                                                          ScaffoldingAnimationType phase);
    Scaffolding* CreateScaffoldingObject(ScaffoldingType type);
    void OnScaffoldingFreed(Scaffolding& scaffolding);

    const std::vector<Scaffolding*>& Scaffoldings() const { return _scaffoldings; }
    bool FramesLoaded() const { return framesLoaded_; }
    // Names the frames of every kind from its asset name: "{name}-front0000" upward without gaps
    // across the phases in list order; the atlas's pictures once it is there (one it lacks stays
    // empty), the names as they stand before. FramesLoaded: loaded from the atlas.
    void LoadFrames();

  protected:
    void Start() override;

  private:
    Routine LoadFramesWhenAtlasArrives();

    std::vector<Scaffolding*> _scaffoldings;
    std::vector<std::pair<Scaffolding*, Subscription>> freedSubscriptions_;
    bool framesLoaded_ = false;
};

}  // namespace bluegray
