// The intro battle's troop figures and their formation: the data asset of sizes and graphics per
// troop type, one figure (walks to its place, turns, switches idle / walking / fighting), the
// formation controller that turns and moves the block, and the builder that lays the block out in
// rows with seeded tiers. A headless value layer: positions are local vectors (a figure's relative
// to its formation, a formation's relative to the intro map root), the animator a stub of layer
// weights and integer parameters. Main thread only, stepped by the scene at its frame time.
//
// Points of attention:
// - A figure's place is an angle and a distance at heading 0; turning the formation rotates them.
// - A figure keeps its facing and old target until it arrives, then turns and walks to the new one.
// - The state check runs every third frame (EndOfFrame counts); OnExitBattle follows every change to
//   Idle or Moving, also one that never left battle.
// - The builder does not guard a troop type or a (type, tier) pair missing from the data asset: a
//   missing entry is logged and the figure gets neutral sizes and no graphics, never a crash.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/troops_data.hpp"
#include "platform/widgets/geometry.hpp"
#include "tutorial/intro/intro_random.hpp"

namespace bluegray::tutorial::intro {

// The figure's animator: three layers (idle, walking, fighting) and integer parameters.
struct AnimatorStub {
    std::string controller;
    std::array<float, 3> layerWeights{1, 0, 0};
    std::map<std::string, int> intParameters;
    void SetInteger(const std::string& name, int value) { intParameters[name] = value; }
    int GetInteger(const std::string& name) const;
};

struct MapObjectsData {
    enum class Type : std::uint32_t {
        Hero = 0,
        Infantry = 1,
        Ranged = 2,
        Cavalry = 3,
        Siege = 4,
        Scout = 5,
        Aritllery = 6,
        Rebel = 10,
        SecondaryHero = 11,
        Any = 99,
    };
    struct ObjectGraphicData {
        Type type = Type::Hero;
        std::string anims;
        int tier = 1;
        bool hasProjectiles = false;
        bool isFar = false;
    };
    struct ObjectSizeData {
        Type type = Type::Hero;
        Vector2 scale{1, 1};
        float extraGraphicScale = 1;
        bool hasIncreasedScaleByTier = false;
        float addScaleFactorForTier = 0.15f;
    };
    std::vector<ObjectGraphicData> graphicsData;
    std::vector<ObjectSizeData> sizeData;
    Vector2 baseTroopSize{0.2f, 0.2f};

    const ObjectGraphicData* FindGraphics(Type type, int tier) const;
    const ObjectSizeData* FindSize(Type type) const;
};

class MapObjectsGroupController;

class MapObject {
  public:
    enum class State { Idle = 0, Moving = 1, Battle = 2 };
    struct ObjectPositionHelper {
        int angle = 0;
        float distance = 0;
    };
    static constexpr int minOrientationDif = 20;
    static constexpr float epsilon = 1e-05f;

    explicit MapObject(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void Init(MapObjectsGroupController* parent);
    // The component's enable: no facing yet, walking, silently.
    void OnEnable();
    void DoUpdate(float dt);
    void DoStateUpdate();
    Vector3 GetTargetLocalPosition(int marchPathAngles);
    void SetTargetPosition(int orientation) { targetPosition = GetTargetLocalPosition(orientation); }
    void SetState(State s);
    void SetActiveAnimatorLayer(int layer);
    // The figure's position in the intro map root's space.
    Vector3 GetPositionInMapSpace() const;
    ObjectPositionHelper GetSetupPosition();
    // Records the current local place as angle and distance from the builder's origin.
    void RegisterPosition();

    bool CanSpawnProjectile = false;
    bool IsFar = false;
    std::optional<ObjectPositionHelper> registeredPosition;
    float speed = 0.2f;
    State state = State::Idle;
    MapObjectsGroupController* Parent = nullptr;
    AnimatorStub AttachedAnimator;
    std::vector<std::function<void()>> OnEnterBattle;
    std::vector<std::function<void()>> OnExitBattle;
    int CurrentOrientation = -1;
    Vector3 targetPosition;
    Vector3 lastPosition;
    bool isInited = false;
    // The value transform: local to the formation.
    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    // Draw order from depth: nearer the bottom of the screen (smaller map z) draws later.
    int sortOrder = 0;

  private:
    void UpdatePosition(float dt);
    void UpdateFacing();
    void SetSortOrder();
    std::string name_;
};

class MapObjectsGroupController {
  public:
    enum class State { None = -1, Idle = 0, Moving = 1, Battle = 2 };
    static constexpr int stateUpdateFrames = 3;

    virtual ~MapObjectsGroupController() = default;
    virtual State CurrentState() const { return State::Idle; }
    virtual Vector3 CurrentPosition() const { return {}; }
    virtual void DoUpdate(float dt);

    int CurrentOrientation() const { return _crtOr; }
    void SetCurrentOrientation(int value) { _crtOr = value; }
    // The figures of the formation, given by the builder of the same army.
    const std::vector<MapObject*>& Troops() const { return troops; }
    void SetTroops(std::vector<MapObject*> figures) { troops = std::move(figures); }
    void Init(int orientationAngles);
    void DoStateUpdate();
    // The end of a frame: every third one runs the figures' state check.
    void EndOfFrame();

    Vector3 localPosition;

  protected:
    int _crtOr = 0;
    std::vector<MapObject*> troops;
    int frameCount_ = 0;
};

class MapObjectsGroupCreator {
  public:
    struct GroupComposition {
        virtual ~GroupComposition() = default;
    };
    struct MapObjectWithType {
        MapObjectsData::Type type = MapObjectsData::Type::Hero;
        int tier = 0;
        MapObject* obj = nullptr;
    };
    struct MarchRowDefinition {
        std::vector<MapObjectWithType> rowObjects;
    };

    MapObjectsGroupCreator(const MapObjectsData& data, IntroRandom& random) : data(&data), random_(&random) {}
    virtual ~MapObjectsGroupCreator() = default;

    void Construct(const GroupComposition& groupData);
    float GetRowMaxHeightScale(int row) const;
    float GetGroupHeightScale() const;
    // Every figure in row order, left to right.
    std::vector<MapObject*> Figures() const;

    const MapObjectsData* data;
    std::vector<std::function<void()>> onConstruct;
    std::map<int, MarchRowDefinition> troopsGrid;
    const GroupComposition* compData = nullptr;

  protected:
    virtual void Clear();
    virtual void ConstructImpl() {}
    virtual void SetupTroopsPositions();
    // The figure template: a new figure owned by the builder.
    MapObject* Instantiate();

    IntroRandom* random_;
    std::vector<std::unique_ptr<MapObject>> objects_;

  private:
    struct Factors {
        float width = 1;
        float height = 1;
        float picture = 1;
    };
    Factors FactorsOf(const MapObjectWithType& entry) const;
};

class MapObjectsGroupCreatorWithSeed : public MapObjectsGroupCreator {
  public:
    using WeightList = std::vector<std::shared_ptr<TroopsData::ToupleHelper>>;
    struct CompositionWithTroops : GroupComposition {
        const TroopsData* troops = nullptr;
        int rows = 0;
    };

    using MapObjectsGroupCreator::MapObjectsGroupCreator;

    int Seed() const { return randomSeed; }
    void SetSeed(int value) { randomSeed = value; }
    void AddRowToGrid(int row, std::uint32_t troopType, int troopsCount, WeightList& weightList);

  protected:
    void ConstructImpl() override;
    virtual int GetTotalCountForTroop(std::uint32_t /*type*/, int /*rows*/) { return 0; }
    virtual void AddRow(int /*row*/, std::uint32_t /*troopType*/, WeightList& /*weightList*/) {}

    int randomSeed = -1;
    SubtractiveRandom randomGenerator{static_cast<std::int32_t>(std::random_device{}() & 0x7fffffff)};
};

class MarchCreator final : public MapObjectsGroupCreatorWithSeed {
  public:
    struct MarchComposition : CompositionWithTroops {
        int armySize = 0;
    };
    static constexpr float kJitter = 0.07f;

    using MapObjectsGroupCreatorWithSeed::MapObjectsGroupCreatorWithSeed;

  protected:
    void SetupTroopsPositions() override;
    int GetTotalCountForTroop(std::uint32_t type, int rows) override;
    void AddRow(int row, std::uint32_t troopType, WeightList& weightList) override;

  private:
    int ArmySize() const;
};

}  // namespace bluegray::tutorial::intro
