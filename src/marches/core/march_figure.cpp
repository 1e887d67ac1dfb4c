#include "marches/core/march_figure.hpp"

#include "foundation/engine/ports.hpp"
#include "model/map/war_zone.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::march_figures {
namespace {

using Type = bluegray::March::Type;

Vector2 FigureView(GridVector grid) {
    return {grid.x * 192, grid.y * 96};
}

const char* FigureSprite(Type type) {
    switch (type) {
        case Type::Scout:
        case Type::ScoutReturn:
            return "scout_march";
        case Type::Return:
        case Type::Gather:
        case Type::Trade:
        case Type::ReturningTrade:
            return "gather_march";
        case Type::Rally:
            return "rally_march";
        default:
            return "army_march";
    }
}

}  // namespace

Color MarchLine::ColourOf(Type type) {
    switch (type) {
        case Type::Return:
        case Type::Gather:
            return {1, 0.92156863f, 0.015686275f, 1};
        case Type::Trade:
        case Type::ReturningTrade:
            return {0, 1, 1, 1};
        case Type::Reinforce:
        case Type::ReturningReinforce:
        case Type::RallyJoin:
            return {0.1254902f, 0.45882353f, 1, 1};
        case Type::Rally:
            return {1, 0.2901961f, 0.1254902f, 1};
        case Type::ReturningAttack:
        default:
            return {1, 0, 0, 1};
    }
}

void MarchLine::SetLine(GridVector start, GridVector finish, Type type) {
    LineRenderer* drawn = line.Get();
    if (drawn == nullptr) return;
    const Vector2 s = FigureView(start);
    const Vector2 f = FigureView(finish);
    if (auto* rect = drawn->Object().GetComponent<RectTransform>()) rect->anchoredPosition = s;
    drawn->start = {};
    drawn->end = {f.x - s.x, f.y - s.y, 0};
    if (!made_) {
        made_ = true;
        drawn->color = ColourOf(type);
        drawn->width = 9;
    }
    drawn->textureScale = {drawn->Length() / 20, 1};
}

void MarchLine::Update() {
    if (LineRenderer* drawn = line.Get()) {
        drawn->textureOffset.x -= 3 * static_cast<float>(Engine::Current().DeltaTime());
    }
}

float March::forestSlowFactor() {
    return Ports::Get<GlobalBuffsPort>().HasNoForestSlowBuff() ? 1.0f : march_travel::kSlowFactor;
}

double March::GetMarchTotalTimePreview(GridVector start, GridVector end, double speed) {
    return march_travel::GetMarchTotalTimePreview(
        start, end, WarZone::GetCenterGridCoordinates(KingdomsHandler::GetRealKingdomId(start)),
        WarZone::GetCenterGridCoordinates(KingdomsHandler::GetRealKingdomId(end)), speed, forestSlowFactor(),
        KingdomsHandler::GetKingdomType(end) == KingdomType::AvA);
}

double March::TimeLeft() const {
    return cacheResource ? cacheResource->TimeLeft(Clock::LocalNow()) : -1;
}

void March::SetMarch(RectTransform& parent, std::shared_ptr<MarchCacheResource> record) {
    cacheResource = std::move(record);
    if (Object().Parent() != &parent.Object()) Object().SetParent(&parent.Object());
    if (auto* rect = Object().GetComponent<RectTransform>()) {
        rect->anchoredPosition = {};
        rect->localZ = -10;
    }
    const MarchCacheResource& m = *cacheResource;
    const std::int32_t kingdom = KingdomsHandler::GetRealKingdomId(m.CoordInitMarch);
    const bool avaFinish =
        KingdomsHandler::GetRealKingdomId(m.DestinationCoord) > KingdomsHandler::LastKingdomId;
    m_MarchDetails = march_travel::ComputeDetails(m.CoordInitMarch, m.DestinationCoord,
                                                  WarZone::GetCenterGridCoordinates(kingdom), m.RealTime,
                                                  forestSlowFactor(), avaFinish);
    if (MarchLine* drawn = marchLine.Get()) drawn->SetLine(m.CoordInitMarch, m.DestinationCoord, m.MarchType);
    Place(m.CoordInitMarch);
    direction = march_travel::TranslateToDirections(m.CoordInitMarch, m.DestinationCoord);
    SetAnimator();
}

void March::SetAnimator() {
    Image* sprite = marchSprite.Get();
    if (sprite == nullptr || !cacheResource) return;
    const bool north = cacheResource->PlayerSide == 1;
    sprite->spriteName = std::string(FigureSprite(cacheResource->MarchType)) + (north ? "_north" : "_south") +
                         "_" + std::to_string(static_cast<int>(direction));
    sprite->color = MarchLine::ColourOf(cacheResource->MarchType);
}

void March::Place(GridVector position) {
    const Vector2 at = FigureView(position);
    if (RectTransform* moving = animator.Get()) moving->anchoredPosition = at;
    if (BoxCollider* collider = marchCollider.Get()) {
        if (auto* rect = collider->Object().GetComponent<RectTransform>()) rect->anchoredPosition = at;
    }
}

void March::StartMarch() {
    if (cacheResource) Place(cacheResource->CoordInitMarch);
    IsActive = true;
}

void March::UpdateMarch() {
    if (!cacheResource) return;
    const double left = TimeLeft();
    if (left <= 0) {
        MarchCompleted();
        return;
    }
    const float total = TotalTime();
    const float f = march_travel::TravelledFraction(m_MarchDetails, total, static_cast<float>(total - left));
    const GridVector s = cacheResource->CoordInitMarch;
    Place({s.x + f * m_MarchDetails.totalTravel.x, s.y + f * m_MarchDetails.totalTravel.y});
}

void March::MarchCompleted() {
    IsActive = false;
    if (cacheResource) Place(cacheResource->DestinationCoord);
}

void March::SetColliderState(bool on) {
    if (BoxCollider* collider = marchCollider.Get()) collider->SetEnabled(on);
}

Vector2 March::AnimatedPosition() const {
    const RectTransform* moving = animator.Get();
    return moving != nullptr ? moving->anchoredPosition : Vector2{};
}

}  // namespace bluegray::march_figures
