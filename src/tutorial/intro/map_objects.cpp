/*
 * Builds an army's figures in rows and then moves, turns and animates them. A creator's Construct
 * fills the grid, centres it on the group's origin and has each figure store its place as an angle
 * and a distance. The group's Init must come after that, because it turns the stored places by the
 * group's heading. From then on DoUpdate walks the figures towards their places, and EndOfFrame
 * compares positions every few frames to choose between moving, battle and idle. The creator owns
 * the figures; the grid and the list from Figures hold bare pointers that end with Clear.
 */
#include "tutorial/intro/map_objects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/text/geometry_utils.hpp"
#include "platform/log/log.hpp"

namespace bluegray::tutorial::intro {
namespace {

float SquaredLength(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// Compared with squared lengths, so it stands for a distance of 0.00001 and spares the square
// root.
constexpr float kArrived = 1e-10f;
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

int AnimatorStub::GetInteger(const std::string& name) const {
    const auto it = intParameters.find(name);
    return it == intParameters.end() ? 0 : it->second;
}

const MapObjectsData::ObjectGraphicData* MapObjectsData::FindGraphics(Type type, int tier) const {
    for (const ObjectGraphicData& entry : graphicsData)
        if (entry.type == type && entry.tier == tier) return &entry;
    return nullptr;
}

const MapObjectsData::ObjectSizeData* MapObjectsData::FindSize(Type type) const {
    for (const ObjectSizeData& entry : sizeData)
        if (entry.type == type) return &entry;
    return nullptr;
}

// ---- MapObject ----

void MapObject::Init(MapObjectsGroupController* parent) {
    Parent = parent;
    // -1 means no heading taken yet. It lets UpdateFacing run even while the figure is off its
    // target.
    CurrentOrientation = -1;
    targetPosition = GetTargetLocalPosition(parent != nullptr ? parent->CurrentOrientation() : 0);
    localPosition = targetPosition;
    lastPosition = targetPosition;
    isInited = true;
    state = State::Moving;
}

void MapObject::OnEnable() {
    CurrentOrientation = -1;
    state = State::Moving;
}

void MapObject::DoUpdate(float dt) {
    // The position goes first because facing depends on whether the figure has arrived, and the
    // sort order needs the place reached in this frame.
    UpdatePosition(dt);
    UpdateFacing();
    SetSortOrder();
}

void MapObject::UpdatePosition(float dt) {
    const Vector3 delta = targetPosition - localPosition;
    const float squared = SquaredLength(delta);
    if (squared < kArrived) return;
    const float step = speed * dt;
    const float distance = std::sqrt(squared);
    if (distance <= step) {
        localPosition = targetPosition;
        return;
    }
    localPosition = localPosition + delta * (step / distance);
    // A remainder shorter than one step is covered at once, so no tiny last move is left for the
    // next frame. With a step of 0.3 and a distance of 0.5, the 0.2 left over is skipped and the
    // figure lands on its target.
    if (distance - step < step) localPosition = targetPosition;
}

void MapObject::UpdateFacing() {
    const bool onTarget = SquaredLength(targetPosition - localPosition) < kArrived;
    // A figure under way finishes its walk before it takes notice of a new heading.
    if (!onTarget && CurrentOrientation != -1) return;
    const int heading = Parent != nullptr ? Parent->CurrentOrientation() : 0;
    if (CurrentOrientation == heading) return;
    targetPosition = GetTargetLocalPosition(heading);
    int facing = heading;
    const bool samePlace = SquaredLength(targetPosition - localPosition) < kArrived;
    // After a large turn the figure looks where it walks, not along the heading.
    // CurrentOrientation then usually differs from the heading, so on arrival this method runs
    // through again, finds the place unchanged and turns the figure to the heading.
    if (std::abs(CurrentOrientation - heading) >= minOrientationDif && !samePlace)
        facing = zolt::ZOLT_Utils::GetDirectionXZ(localPosition, targetPosition);
    CurrentOrientation = facing;
    AttachedAnimator.SetInteger("Direction", 360 - facing);
}

void MapObject::SetSortOrder() {
    // A smaller z gives a larger order: z -0.5 becomes 500 and z 0.25 becomes -250.
    sortOrder = static_cast<int>(std::lround(-GetPositionInMapSpace().z * 1000.0f));
}

void MapObject::DoStateUpdate() {
    if (!isInited) return;
    // Map space includes the group's own movement, so a figure that keeps its place within a
    // marching group still counts as moving. Movement is tested before battle: a figure takes the
    // battle state only once it has stood still between two checks.
    const Vector3 position = GetPositionInMapSpace();
    if (SquaredLength(position - lastPosition) > epsilon)
        SetState(State::Moving);
    else if (Parent != nullptr && Parent->CurrentState() == MapObjectsGroupController::State::Battle)
        SetState(State::Battle);
    else
        SetState(State::Idle);
    lastPosition = position;
}

Vector3 MapObject::GetTargetLocalPosition(int marchPathAngles) {
    const ObjectPositionHelper place = GetSetupPosition();
    // The group's heading is added to the stored angle, which turns the whole formation. Angle 0
    // points along z and 90 along x: a place at angle 90 and distance 2 under heading 90 gives
    // 180, so x is about 0 and z is -2.
    const float theta = static_cast<float>((marchPathAngles + place.angle) % 360) * kDeg2Rad;
    return {place.distance * std::sin(theta), 0, place.distance * std::cos(theta)};
}

void MapObject::SetState(State s) {
    if (s == state) return;
    state = s;
    // The state's number doubles as the animator's layer index, so the order of the State values
    // must match the layers.
    SetActiveAnimatorLayer(static_cast<int>(s));
    // Each change to a state other than Battle runs the OnExitBattle listeners, a change from
    // Moving to Idle included. A listener must therefore bear a call with no battle before it.
    const auto& listeners = s == State::Battle ? OnEnterBattle : OnExitBattle;
    for (const auto& listener : listeners) listener();
}

void MapObject::SetActiveAnimatorLayer(int layer) {
    for (std::size_t i = 0; i < AttachedAnimator.layerWeights.size(); ++i)
        AttachedAnimator.layerWeights[i] = static_cast<int>(i) == layer ? 1.0f : 0.0f;
}

Vector3 MapObject::GetPositionInMapSpace() const {
    // The parent's position is added without any rotation, because the heading is already worked
    // into the local position.
    return (Parent != nullptr ? Parent->localPosition : Vector3{}) + localPosition;
}

MapObject::ObjectPositionHelper MapObject::GetSetupPosition() {
    if (!registeredPosition) {
        log::Get().error("MarchTroop {} missing position setup. Using parent.", name_);
        // Storing the fallback puts the figure on the group's origin and keeps the error from
        // being logged again on later calls.
        registeredPosition = ObjectPositionHelper{0, 0};
    }
    return *registeredPosition;
}

// Call this while localPosition still holds the unturned layout. After Init the position includes
// the heading, which would then be applied twice.
void MapObject::RegisterPosition() {
    registeredPosition = ObjectPositionHelper{zolt::ZOLT_Utils::GetDirectionXZ({}, localPosition),
                                              std::sqrt(SquaredLength(localPosition))};
}

// ---- MapObjectsGroupController ----

void MapObjectsGroupController::DoUpdate(float dt) {
    // The group moves before its figures, since their sort order is worked out from its position.
    localPosition = CurrentPosition();
    for (MapObject* figure : troops) figure->DoUpdate(dt);
}

void MapObjectsGroupController::Init(int orientationAngles) {
    _crtOr = orientationAngles;
    for (MapObject* figure : troops) figure->Init(this);
}

void MapObjectsGroupController::DoStateUpdate() {
    for (MapObject* figure : troops) figure->DoStateUpdate();
}

void MapObjectsGroupController::EndOfFrame() {
    // With stateUpdateFrames at 5, the first four calls only count and the fifth compares
    // positions.
    if (++frameCount_ < stateUpdateFrames) return;
    frameCount_ = 0;
    DoStateUpdate();
}

// ---- MapObjectsGroupCreator ----

void MapObjectsGroupCreator::Construct(const GroupComposition& groupData) {
    Clear();
    // Only the address is kept, so the composition must live as long as the creator reads it.
    compData = &groupData;
    ConstructImpl();
    SetupTroopsPositions();
    for (const auto& listener : onConstruct) listener();
}

void MapObjectsGroupCreator::Clear() {
    troopsGrid.clear();
    objects_.clear();
}

MapObject* MapObjectsGroupCreator::Instantiate() {
    // Each figure has its own allocation, so pointers in the grid stay valid while this list
    // grows.
    objects_.push_back(std::make_unique<MapObject>("MapObject" + std::to_string(objects_.size())));
    return objects_.back().get();
}

std::vector<MapObject*> MapObjectsGroupCreator::Figures() const {
    std::vector<MapObject*> figures;
    for (const auto& [row, definition] : troopsGrid)
        for (const MapObjectWithType& entry : definition.rowObjects) figures.push_back(entry.obj);
    return figures;
}

MapObjectsGroupCreator::Factors MapObjectsGroupCreator::FactorsOf(const MapObjectWithType& entry) const {
    const MapObjectsData::ObjectSizeData* size = data->FindSize(entry.type);
    if (size == nullptr) return {};
    // The tier enlarges width, height and picture alike: with 0.1 added per tier, tier 3 gives a
    // factor of 1.3.
    const float tierFactor = size->hasIncreasedScaleByTier
                                 ? 1 + size->addScaleFactorForTier * static_cast<float>(entry.tier)
                                 : 1.0f;
    return {size->scale.x * tierFactor, size->scale.y * tierFactor, size->extraGraphicScale * tierFactor};
}

float MapObjectsGroupCreator::GetRowMaxHeightScale(int row) const {
    const auto it = troopsGrid.find(row);
    if (it == troopsGrid.end()) return 0;
    float largest = 0;
    for (const MapObjectWithType& entry : it->second.rowObjects)
        largest = std::max(largest, FactorsOf(entry).height);
    return largest;
}

float MapObjectsGroupCreator::GetGroupHeightScale() const {
    float sum = 0;
    for (const auto& [row, definition] : troopsGrid)
        if (!definition.rowObjects.empty()) sum += GetRowMaxHeightScale(row);
    return sum;
}

void MapObjectsGroupCreator::SetupTroopsPositions() {
    const float W = data->baseTroopSize.x;
    const float D = data->baseTroopSize.y;
    const float H = GetGroupHeightScale();
    float covered = 0;
    for (auto& [row, definition] : troopsGrid) {
        const float r = GetRowMaxHeightScale(row);
        // Rows are stacked from +z to -z round the origin, each as deep as its tallest figure.
        // With D 1 and row heights 1 and 2, H is 3 and the row centres lie at 1 and -0.5.
        const float rowZ = D * H / 2 - covered - D * r / 2;
        std::vector<float> centres;
        float x = 0;
        for (const MapObjectWithType& entry : definition.rowObjects) {
            const float cell = W * FactorsOf(entry).width;
            centres.push_back(x + cell / 2);
            x += cell;
        }
        const float rowWidth = x;
        for (std::size_t i = 0; i < definition.rowObjects.size(); ++i) {
            const MapObjectWithType& entry = definition.rowObjects[i];
            // Subtracting half the row's width centres it on x. Cells 1 and 3 wide have centres
            // 0.5 and 2.5, which become -1.5 and 0.5.
            entry.obj->localPosition = {centres[i] - rowWidth / 2, 0, rowZ};
            const float picture = FactorsOf(entry).picture;
            entry.obj->localScale = {picture, picture, picture};
            entry.obj->RegisterPosition();
        }
        covered += D * r;
    }
}

// ---- MapObjectsGroupCreatorWithSeed ----

void MapObjectsGroupCreatorWithSeed::ConstructImpl() {
    // A seed of -1 leaves the generator as it stands, so a repeated Construct carries on its
    // sequence; another seed restarts it and repeats the same tiers for the same composition.
    if (randomSeed != -1) randomGenerator = SubtractiveRandom(randomSeed);
    const auto* composition = dynamic_cast<const CompositionWithTroops*>(compData);
    if (composition == nullptr || composition->troops == nullptr) return;
    WeightList rowsPerType =
        TroopsData::GetNewListWithCount(composition->troops->troopsPerType, composition->rows);
    // Sorting by id settles which type takes the lowest row numbers and the first random draws.
    std::stable_sort(rowsPerType.begin(), rowsPerType.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    int next = 0;
    for (const auto& typeRows : rowsPerType) {
        const int n = typeRows->count;
        const int total = GetTotalCountForTroop(typeRows->id, n);
        WeightList weightList =
            TroopsData::GetNewListWithCount(composition->troops->GetTroopTiers(typeRows->id), total);
        // The rows of one type share this list by reference, so tiers used up in one row are gone
        // for the next.
        for (int i = 0; i < n; ++i) AddRow(next + i, typeRows->id, weightList);
        if (n > 0) next += n;
    }
}

void MapObjectsGroupCreatorWithSeed::AddRowToGrid(int row, std::uint32_t troopType, int troopsCount,
                                                  WeightList& weightList) {
    MarchRowDefinition& definition = troopsGrid[row];
    const auto type = static_cast<MapObjectsData::Type>(troopType);
    const MapObjectsData::ObjectGraphicData* graphics = nullptr;
    int graphicsTier = -1;
    for (int i = 0; i < troopsCount && !weightList.empty(); ++i) {
        // The draw gives each remaining tier the same chance, whatever its count. A single
        // remaining tier uses no random number, so adding a draw here would shift the later tiers
        // of a seed.
        const std::size_t index =
            weightList.size() == 1
                ? 0
                : static_cast<std::size_t>(randomGenerator.Next(static_cast<int>(weightList.size())));
        TroopsData::ToupleHelper& entry = *weightList[index];
        entry.count -= 1;
        const int tier = static_cast<int>(entry.id);
        if (graphics == nullptr || graphicsTier != tier) {
            graphics = data->FindGraphics(type, tier);
            graphicsTier = tier;
            if (graphics == nullptr)
                log::Get().error("Intro figures: no graphics for troop type {} tier {}", troopType, tier);
        }
        // A figure is made even without graphics, so its row keeps the planned number of cells.
        MapObject* figure = Instantiate();
        figure->localScale = Vector3::One();
        if (graphics != nullptr) {
            figure->AttachedAnimator.controller = graphics->anims;
            figure->CanSpawnProjectile = graphics->hasProjectiles;
            figure->IsFar = graphics->isFar;
        }
        definition.rowObjects.push_back({type, tier, figure});
        // The last entry stays in the list even at count 0, so a row can still be filled from it.
        if (entry.count == 0 && weightList.size() > 1)
            weightList.erase(weightList.begin() + static_cast<long>(index));
    }
}

// ---- MarchCreator ----

int MarchCreator::ArmySize() const {
    const auto* composition = dynamic_cast<const MarchComposition*>(compData);
    return composition != nullptr ? composition->armySize : 0;
}

int MarchCreator::GetTotalCountForTroop(std::uint32_t /*type*/, int rows) {
    // This equals what the AddRow calls use up: 2 rows with an army size of 5 need 10 tiers.
    return rows * ArmySize();
}

void MarchCreator::AddRow(int row, std::uint32_t troopType, WeightList& weightList) {
    AddRowToGrid(row, troopType, ArmySize(), weightList);
}

void MarchCreator::SetupTroopsPositions() {
    MapObjectsGroupCreator::SetupTroopsPositions();
    for (auto& [row, definition] : troopsGrid) {
        for (const MapObjectWithType& entry : definition.rowObjects) {
            // The jitter comes from the shared source, not the seeded one, so places may differ
            // between runs while the tiers of a seed do not.
            entry.obj->localPosition.x += random_->Range(-kJitter, kJitter);
            entry.obj->localPosition.z += random_->Range(-kJitter, kJitter);
            // The base class registered the straight layout; without this second call Init would
            // put the figures back on it and the jitter would be lost.
            entry.obj->RegisterPosition();
        }
    }
}

}  // namespace bluegray::tutorial::intro
