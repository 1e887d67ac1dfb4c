// The intro battle's armies: straight time-based paths, the army (its formation builder and
// controller, its path and speed, its march state) and the manager that creates one army per
// design for the chosen side and drives them every frame, slows them to a halt, speeds them up and
// sends them into battle. Headless: positions are local to the intro map root; the speed tweens run
// on the manager's frame time. Main thread only.
//
// Points of attention:
// - An army starts at SpeedMultiplier = speed, so before the first unpause it moves at speed x speed
//   (0.09 units per second for the default 0.3); the unpause tweens the multiplier to 1.
// - Path time keeps growing past the end; the position stays at the end.
// - A tween starts from the multiplier's value when its delay has run out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "model/state/troops_data.hpp"
#include "platform/widgets/geometry.hpp"
#include "tutorial/intro/intro_random.hpp"
#include "tutorial/intro/map_objects.hpp"

namespace bluegray::tutorial::intro {

class MapObjectCollisionHelper;

struct PathSegment {
    float startTime = 0;
    float endTime = 0;
    Vector3 startPosition;
    Vector3 endPosition;
    int Orientation = 0;

    void Init();
    Vector3 GetPositionAt(float crtTime) const;
    float TotalTime() const { return endTime - startTime; }
    float TotalDistance() const;
};

class PathHelper {
  public:
    virtual ~PathHelper() = default;
    virtual float CrtTime() const { return crtTime; }
    virtual void SetCrtTime(float value);
    virtual void Init();
    virtual void Update(float dt);

    float EndTime() const { return segments.empty() ? 0 : segments.back().endTime; }
    const PathSegment* CurrentSegment() const;
    int CurrentSegmentIndex() const { return currentSegmentIndex_; }
    Vector3 CurrentPosition() const { return currentPosition_; }
    Vector3 TargetPosition() const { return segments.empty() ? Vector3{} : segments.back().endPosition; }
    bool IsPathCompleted() const;
    int GetSegmentIndexAtTime(float t) const;
    static int GetIndexAtTimeFromList(float t, const std::vector<PathSegment>& list);
    void SetCurrentSegment() { currentSegmentIndex_ = GetSegmentIndexAtTime(CrtTime()); }
    void StopPositionUpdate();

    std::vector<PathSegment> segments;
    std::vector<PathSegment> generatedSegments;
    bool canUpdatePosition = true;

  protected:
    const std::vector<PathSegment>& ActiveList() const;
    float crtTime = 0;
    int currentSegmentIndex_ = -1;
    Vector3 currentPosition_;
};

struct MarchData {
    Vector3 StartPosition;
    Vector3 EndPosition;
    std::vector<TroopsData::TroopData> troops;
    int Rows = 1;
    int ArmySize = 1;
    float speed = 0.3f;
    float SpeedMultiplier = 0;
    bool IsLongRanger = false;

    // Built from `troops` on first read and kept.
    const TroopsData& TroopData();

  private:
    std::shared_ptr<TroopsData> troopsData_;
};

class XMarch;

class MarchController final : public MapObjectsGroupController {
  public:
    State CurrentState() const override;
    Vector3 CurrentPosition() const override;
    void DoUpdate(float dt) override;
    void OnMarchCreated(XMarch& linkedMarch);
    void OnMarchUpdated();

    XMarch* LinkedMarch = nullptr;
};

class XMarch {
  public:
    enum class State { None = -1, Idle = 0, Moving = 1, Battle = 2 };

    class MarchPathHelper final : public PathHelper {
      public:
        void Init() override;
        void ConstructPathSegments(XMarch& monster);
    };

    XMarch(const MapObjectsData& data, IntroRandom& random);
    XMarch(const XMarch&) = delete;
    XMarch& operator=(const XMarch&) = delete;

    void InitMarch(const MarchData& data);
    void ConstructMarch();
    void MakePath(bool addCrtPos);
    void UpdateMarch(float dt);
    void SetLastPosition(Vector3 position);
    void OnEnterBattle();
    void DestroyMarch();
    Vector3 CurrentPosition() const { return Helper.CurrentPosition(); }
    std::uint64_t ID() const { return 0; }
    static bool IsPointOnSegment(Vector2 A, Vector2 B, Vector2 X);

    MarchCreator groupCreator;
    MarchController groupController;
    MarchData marchData;
    float marchBattleSpeed = 0.4f;
    MarchPathHelper Helper;
    int Orientation = 0;
    bool marchInited = false;
    Vector3 crtMarchPosition;
    State MarchState = State::Idle;
    MapObjectCollisionHelper* BattleTarget = nullptr;
    bool active = true;

  private:
    MarchCreator::MarchComposition composition_;
};

class XMarchManager {
  public:
    static constexpr float kPauseDuration = 0.3f;
    static constexpr float kLongRangerDelay = 8.7f;
    static constexpr float kMaxRandomDelay = 2.0f;

    XMarchManager(const MapObjectsData& data, IntroRandom& random) : data_(&data), random_(&random) {}

    // The designs, in the order of the scene's march designers (active ones only).
    void SetDesigns(std::vector<MarchData> designs) { _marchesData = std::move(designs); }
    void GenerateMarches(PlayerSide side);
    XMarch& AddMarch(MarchData data, PlayerSide side);
    void PauseTroops();
    void UnPauseTroops();
    void StartAttack();
    // One frame: the speed tweens, every active army, then the formations' end-of-frame count.
    void DoUpdate(float dt);

    const std::vector<std::unique_ptr<XMarch>>& Marches() const { return m_Marches; }
    bool AllHalted() const;
    // Called when a long-ranger's pause ends (the march sound stops).
    std::function<void()> onLongRangerHalted;

  private:
    struct SpeedTween {
        XMarch* march = nullptr;
        float delay = 0;
        float to = 0;
        float elapsed = 0;
        std::optional<float> from;
        bool longRanger = false;
    };
    void StepTweens(float dt);

    const MapObjectsData* data_;
    IntroRandom* random_;
    std::vector<MarchData> _marchesData;
    std::vector<std::unique_ptr<XMarch>> m_Marches;
    std::vector<SpeedTween> tweens_;
};

}  // namespace bluegray::tutorial::intro
