/*
 * Moves the intro's marches along straight paths and eases their speed for pausing and resuming.
 * Each frame the manager steps the speed tweens, then every active march advances its path clock,
 * and its controller reads the march's heading and steps the figures. A march must go through
 * InitMarch before its first update, as that builds the path and the figures. Controllers and
 * tweens hold plain pointers to marches, so a march must keep its address and outlive its tweens.
 */
#include "tutorial/intro/x_march.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/text/geometry_utils.hpp"

namespace bluegray::tutorial::intro {
namespace {

float Length(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

constexpr float kPathEndTime = 10.0f;

}  // namespace

// ---- PathSegment ----

void PathSegment::Init() {
    // Equal end points give no direction, so Orientation keeps the value it had.
    if (!(startPosition == endPosition))
        Orientation = zolt::ZOLT_Utils::GetDirectionXZ(startPosition, endPosition);
}

// Linear between the end points: with times 0 to 10, t = 2.5 gives a quarter of the way. Times
// outside the segment hold at the nearer end, and the span check prevents a division by zero.
Vector3 PathSegment::GetPositionAt(float t) const {
    if (t <= 0) return startPosition;
    if (t >= endTime) return endPosition;
    const float span = endTime - startTime;
    const float share = span > 0 ? std::clamp((t - startTime) / span, 0.0f, 1.0f) : 1.0f;
    return startPosition + (endPosition - startPosition) * share;
}

float PathSegment::TotalDistance() const {
    return Length(endPosition - startPosition);
}

// ---- PathHelper ----

const std::vector<PathSegment>& PathHelper::ActiveList() const {
    return generatedSegments.empty() ? segments : generatedSegments;
}

void PathHelper::SetCrtTime(float value) {
    crtTime = value;
    // After StopPositionUpdate the clock can still advance, but the index stays at -1 until Init.
    if (canUpdatePosition) currentSegmentIndex_ = GetSegmentIndexAtTime(crtTime);
}

// The clock is not rewound, so a path rebuilt at time 4 goes on from 4. Update(0) fills in the
// position without moving time.
void PathHelper::Init() {
    for (PathSegment& segment : segments) segment.Init();
    currentSegmentIndex_ = GetSegmentIndexAtTime(CrtTime());
    canUpdatePosition = true;
    Update(0);
}

void PathHelper::Update(float dt) {
    SetCrtTime(CrtTime() + dt);
    // With no current segment the last position is kept.
    if (const PathSegment* segment = CurrentSegment()) currentPosition_ = segment->GetPositionAt(CrtTime());
}

// Null for index -1, which an empty path or StopPositionUpdate leaves. The pointer goes stale when
// the segment lists are rebuilt.
const PathSegment* PathHelper::CurrentSegment() const {
    if (currentSegmentIndex_ < 0) return nullptr;
    const auto index = static_cast<std::size_t>(currentSegmentIndex_);
    if (index < generatedSegments.size()) return &generatedSegments[index];
    if (index < segments.size()) return &segments[index];
    return nullptr;
}

bool PathHelper::IsPathCompleted() const {
    const std::vector<PathSegment>& list = ActiveList();
    if (currentSegmentIndex_ >= static_cast<int>(list.size())) return true;
    // An empty path at index -1 does not count as completed.
    return !list.empty() && CrtTime() >= list.back().endTime;
}

int PathHelper::GetSegmentIndexAtTime(float t) const {
    return GetIndexAtTimeFromList(t, ActiveList());
}

// Expects end times in ascending order. With ends 4 and 10, t = 4 already gives segment 1, and t =
// 12 stays on the last one, also 1.
int PathHelper::GetIndexAtTimeFromList(float t, const std::vector<PathSegment>& list) {
    if (list.empty()) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].endTime > t) return static_cast<int>(i);
    return static_cast<int>(list.size()) - 1;
}

void PathHelper::StopPositionUpdate() {
    currentSegmentIndex_ = -1;
    canUpdatePosition = false;
}

void XMarch::MarchPathHelper::Init() {
    PathHelper::Init();
    // Runs after the base Init has set the real directions. Going forward lets a run of
    // zero-length segments pass one heading along.
    for (std::size_t i = 1; i < segments.size(); ++i)
        if (segments[i].startPosition == segments[i].endPosition)
            segments[i].Orientation = segments[i - 1].Orientation;
}

void XMarch::MarchPathHelper::ConstructPathSegments(XMarch& monster) {
    segments.clear();
    generatedSegments.clear();
    PathSegment segment;
    segment.startTime = 0;
    // Each path takes the same 10 units of path time whatever its length, so a longer one is
    // covered faster.
    segment.endTime = kPathEndTime;
    segment.startPosition = monster.marchData.StartPosition;
    segment.endPosition = monster.marchData.EndPosition;
    segments.push_back(segment);
}

// ---- MarchData ----

const TroopsData& MarchData::TroopData() {
    // Built on the first call and then reused, so later changes to troops have no effect on it.
    if (!troopsData_) {
        troopsData_ = std::make_shared<TroopsData>();
        for (const TroopsData::TroopData& entry : troops)
            troopsData_->AddTroop(entry.tier, entry.type, entry.count);
    }
    return *troopsData_;
}

// ---- MarchController ----

MapObjectsGroupController::State MarchController::CurrentState() const {
    // The cast goes by number, so the values of both State enums must match.
    return LinkedMarch != nullptr ? static_cast<State>(static_cast<int>(LinkedMarch->MarchState))
                                  : State::None;
}

Vector3 MarchController::CurrentPosition() const {
    return LinkedMarch != nullptr ? LinkedMarch->CurrentPosition() : Vector3{};
}

void MarchController::DoUpdate(float dt) {
    if (LinkedMarch != nullptr) _crtOr = LinkedMarch->Orientation;
    MapObjectsGroupController::DoUpdate(dt);
}

void MarchController::OnMarchCreated(XMarch& /*linkedMarch*/) {
    localPosition = CurrentPosition();
    Init(LinkedMarch != nullptr ? LinkedMarch->Orientation : 0);
}

void MarchController::OnMarchUpdated() {
    Init(_crtOr);
    if (LinkedMarch != nullptr) _crtOr = LinkedMarch->Orientation;
}

// ---- XMarch ----

XMarch::XMarch(const MapObjectsData& data, IntroRandom& random) : groupCreator(data, random) {
    // The controller keeps this address, so the march must not be moved or copied afterwards.
    groupController.LinkedMarch = this;
}

void XMarch::InitMarch(const MarchData& data) {
    marchData = data;
    BattleTarget = nullptr;
    Helper.StopPositionUpdate();
    ConstructMarch();
}

void XMarch::ConstructMarch() {
    MakePath(false);
    // A repeated InitMarch rebuilds the path but keeps the existing figures.
    if (marchInited) {
        groupController.OnMarchUpdated();
        return;
    }
    marchData.SpeedMultiplier = marchData.speed;
    marchInited = true;
    groupCreator.SetSeed(0);
    composition_.troops = &marchData.TroopData();
    composition_.rows = marchData.Rows;
    composition_.armySize = marchData.ArmySize;
    groupCreator.Construct(composition_);
    // The figures exist only after Construct, and OnMarchCreated comes last so that its Init has
    // troops to work on.
    groupController.SetTroops(groupCreator.Figures());
    groupController.OnMarchCreated(*this);
}

void XMarch::MakePath(bool /*addCrtPos*/) {
    Helper.ConstructPathSegments(*this);
    Helper.Init();
}

void XMarch::UpdateMarch(float dt) {
    // A multiplier of 0 stops the path clock. At multiplier 1 and speed 0.5, the 10 units take 20
    // seconds.
    Helper.Update(marchData.SpeedMultiplier * marchData.speed * dt);
    groupController.DoUpdate(dt);
    SetLastPosition(CurrentPosition());
    // Set after the controller's step, so the formation takes up a new heading on the next update.
    if (const PathSegment* segment = Helper.CurrentSegment()) Orientation = segment->Orientation;
}

void XMarch::SetLastPosition(Vector3 position) {
    if (MarchState != State::Idle) return;
    // The reference point is not moved here, so slow steps add up until they pass the threshold.
    if (Length(position - crtMarchPosition) > marchBattleSpeed) MarchState = State::Moving;
}

void XMarch::OnEnterBattle() {
    if (BattleTarget == nullptr) MarchState = State::Battle;
}

void XMarch::DestroyMarch() {
    BattleTarget = nullptr;
    MarchState = State::Idle;
}

// X lies on AB when the detour through it adds no length: for A (0,0) and B (4,0), X (1,0) gives 1
// + 3 - 4 = 0, while (2,1) gives about 0.47 and fails.
bool XMarch::IsPointOnSegment(Vector2 A, Vector2 B, Vector2 X) {
    const auto length = [](Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    return std::abs(length(X - A) + length(X - B) - length(A - B)) < 0.001f;
}

// ---- XMarchManager ----

void XMarchManager::GenerateMarches(PlayerSide side) {
    for (const MarchData& design : _marchesData) AddMarch(design, side);
}

XMarch& XMarchManager::AddMarch(MarchData data, PlayerSide side) {
    const std::uint32_t tier = side == PlayerSide::North ? 1 : 2;
    // The tier is written into the by-value copy, leaving the design untouched, and before
    // InitMarch, because TroopData caches what it reads.
    for (TroopsData::TroopData& entry : data.troops) entry.tier = tier;
    m_Marches.push_back(std::make_unique<XMarch>(*data_, *random_));
    XMarch& march = *m_Marches.back();
    march.InitMarch(data);
    return march;
}

void XMarchManager::PauseTroops() {
    for (const auto& march : m_Marches) {
        const bool longRanger = march->marchData.IsLongRanger;
        const float delay = longRanger ? kLongRangerDelay : random_->Range(0.0f, kMaxRandomDelay);
        tweens_.push_back({march.get(), delay, 0.0f, 0, std::nullopt, longRanger});
    }
}

void XMarchManager::UnPauseTroops() {
    for (const auto& march : m_Marches)
        tweens_.push_back({march.get(), random_->Range(0.0f, kMaxRandomDelay), 1.0f, 0, std::nullopt, false});
}

void XMarchManager::StartAttack() {
    for (const auto& march : m_Marches) march->OnEnterBattle();
}

void XMarchManager::StepTweens(float dt) {
    std::vector<SpeedTween> finished;
    for (SpeedTween& tween : tweens_) {
        tween.elapsed += dt;
        if (tween.elapsed < tween.delay) continue;
        float& multiplier = tween.march->marchData.SpeedMultiplier;
        // The start value is taken when the delay ends, not when the tween is queued. Halfway from
        // 0.8 to 0 the multiplier is 0.4.
        if (!tween.from) tween.from = multiplier;
        const float share = std::min(1.0f, (tween.elapsed - tween.delay) / kPauseDuration);
        multiplier = *tween.from + (tween.to - *tween.from) * share;
        if (share >= 1.0f) finished.push_back(tween);
    }
    std::erase_if(tweens_, [](const SpeedTween& tween) {
        return tween.from && tween.elapsed - tween.delay >= kPauseDuration;
    });
    // Callbacks run from copies after the erase, so they may queue new tweens without upsetting
    // the loop above.
    for (const SpeedTween& tween : finished)
        if (tween.longRanger && onLongRangerHalted) onLongRangerHalted();
}

void XMarchManager::DoUpdate(float dt) {
    StepTweens(dt);
    for (const auto& march : m_Marches)
        if (march->active) march->UpdateMarch(dt);
    // A second pass, so the state checks run after every active march has moved.
    for (const auto& march : m_Marches)
        if (march->active) march->groupController.EndOfFrame();
}

bool XMarchManager::AllHalted() const {
    // A tween still waiting out its delay counts as not halted. With no tweens and no marches the
    // result is true.
    if (!tweens_.empty()) return false;
    return std::all_of(m_Marches.begin(), m_Marches.end(),
                       [](const auto& march) { return march->marchData.SpeedMultiplier <= 0.0f; });
}

}  // namespace bluegray::tutorial::intro
