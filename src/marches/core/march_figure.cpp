/*
 * Draws a march on the kingdom map as a figure moving along a coloured line. SetMarch takes the
 * record, solves the route and lays out the line, StartMarch marks the figure active, and
 * UpdateMarch then derives the position from the time left instead of adding up steps. When the
 * time is up, MarchCompleted clears IsActive, which the march manager reads as the sign to remove
 * the figure. The line scrolls its own texture, independent of the figure's progress.
 */
#include "marches/core/march_figure.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "foundation/engine/ports.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/map/war_zone.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::march_figures {
namespace {

using Type = bluegray::March::Type;

// Grid (2, 3) becomes view (384, 288). The line and the figure both use this conversion, which
// keeps the figure on its line.
Vector2 FigureView(GridVector grid) {
    return {grid.x * 192, grid.y * 96};
}

}  // namespace

// Types without a case, such as Attack or Scout, take defaultColor. ReturningAttack has its own
// field, but ReturningAttackMonster also falls through to the default.
Color MarchLineColors::Of(Type type) const {
    switch (type) {
        case Type::Return:
        case Type::Gather:
            return gatherColor;
        case Type::Trade:
        case Type::ReturningTrade:
            return tradeColor;
        case Type::Reinforce:
        case Type::ReturningReinforce:
        case Type::RallyJoin:
            return reinforceColor;
        case Type::Rally:
            return rallyColor;
        case Type::ReturningAttack:
            return returningAttackColor;
        default:
            return defaultColor;
    }
}

// Works on a fresh MarchLineColors, so colours set on one line's `colors` do not reach the sprite
// tint that SetAnimator takes from here.
Color MarchLine::ColourOf(Type type) {
    return MarchLineColors{}.Of(type);
}

UIAnimations& UIAnimations::Instance() {
    static UIAnimations animations;
    return animations;
}

FigureAnimation AnimationFor(Type type, bool north, bool dsk, const UIAnimations& a) {
    // The scales are passed large first. A southern Attack march with `dsk` set gets
    // armyMarchAnimatorOverride at 180; without `dsk` it gets 130.
    const auto pick = [&](const std::string& n, const std::string& s, float big, float small) {
        return FigureAnimation{north ? n : s, dsk ? big : small};
    };
    switch (type) {
        case Type::Scout:
        case Type::ScoutReturn:
            return pick(a.scoutAnimator, a.scoutAnimatorOverride, 200, 150);
        case Type::Attack:
        case Type::ReturningAttack:
        case Type::AttackMonster:
        case Type::ReturningAttackMonster:
        case Type::Reinforce:
        case Type::ReturningReinforce:
        case Type::RallyJoin:
            return pick(a.armyMarchAnimator, a.armyMarchAnimatorOverride, 180, 130);
        case Type::Return:
        case Type::Gather:
        case Type::Trade:
        case Type::ReturningTrade:
            return pick(a.gatherMarchAnimator, a.gatherAnimatorOverride, 180, 130);
        case Type::Rally:
            return pick(a.rallyMarchAnimator, a.rallyMarchAnimatorOverride, 100, 80);
        default:
            // No figure kind of its own: the animation stays as it was.
            return {};
    }
}

// The line object is placed at the start and its end is given relative to that. From grid (1, 1)
// to (3, 2) it sits at view (192, 96) and ends at (384, 96). Without a renderer the call returns
// before made_ is set, so a later call still does the first-time setup.
void MarchLine::SetLine(GridVector start, GridVector finish, Type type) {
    LineRenderer* drawn = line.Get();
    if (drawn == nullptr) return;
    const Vector2 s = FigureView(start);
    const Vector2 f = FigureView(finish);
    if (auto* rect = drawn->Object().GetComponent<RectTransform>()) rect->anchoredPosition = s;
    drawn->start = {};
    drawn->end = {f.x - s.x, f.y - s.y, 0};
    if (!made_) {
        // Segments, normals, culling and fog are the line renderer's own concern here: it draws
        // every line it holds, always, as one flat band at its colour.
        made_ = true;
        // MarchManager gives the same template material to the figures it makes. Texture scale and
        // offset differ from line to line, so writing them to a shared material would change the
        // other lines too. Without a template the line starts from a default material.
        lineMaterial =
            lineMaterial ? std::make_shared<LineMaterial>(*lineMaterial) : std::make_shared<LineMaterial>();
        lineMaterial->renderQueue = kLineRenderQueue;
        drawn->material = lineMaterial;
        drawn->color = colors.Of(type);
        drawn->width = 9;
    }
    // The texture repeats every 20 world units.
    lineMaterial->textureScale = {drawn->Length() / 20, 1};
}

// Until SetLine has made the copy, lineMaterial may still be the shared template; the made_ test
// keeps it from being scrolled.
void MarchLine::Update() {
    if (!lineMaterial || !made_) return;
    // The pattern flows along the line; the offset is kept within one repeat (the texture looks
    // the same a whole repeat on), so that it keeps its precision however long the march lasts.
    float& offset = lineMaterial->textureOffset.x;
    // Three repeats pass each second. fmod keeps the sign, so the offset runs from 0 down towards
    // -1: at -0.95, a frame of 0.05 seconds gives -1.10, which wraps to -0.10.
    offset = std::fmod(offset - 3 * static_cast<float>(Engine::Current().DeltaTime()), 1.0f);
}

// SetMarch reads this once for the route, so a buff that starts or ends during a march changes the
// figure only at its next SetMarch.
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

// `record` must not be null, as it is dereferenced below; AddMarch checks that. The call also
// serves a refreshed march on an existing figure, where the route, line, facing and animation are
// worked out again. It leaves IsActive alone, so StartMarch has to follow.
void March::SetMarch(RectTransform& parent, std::shared_ptr<MarchCacheResource> record) {
    cacheResource = std::move(record);
    if (Object().Parent() != &parent.Object()) Object().SetParent(&parent.Object());
    // The root stays at the container's origin. The line and the moving part can therefore use
    // FigureView positions directly, without subtracting an offset of the figure.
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
    // Has to be known before SetAnimator, which writes the facing into the animator parameter and
    // the sprite name.
    direction = march_travel::TranslateToDirections(m.CoordInitMarch, m.DestinationCoord);
    SetAnimator();
}

// OnEnable can come here before the animator is wired or a record is set. Nothing happens then,
// and SetMarch calls again once the record is there.
void March::SetAnimator() {
    Animator* playing = marchAnimator.Get();
    if (playing == nullptr || !cacheResource) return;
    const bool north = ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf() || cacheResource->PlayerSide == 1;
    const FigureAnimation animation =
        AnimationFor(cacheResource->MarchType, north, ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk());
    Image* sprite = marchSprite.Get();
    // An empty controller means that the type has no figure kind, so the previous controller and
    // scale stay in use.
    if (!animation.controller.empty()) {
        if (sprite != nullptr) sprite->spriteName.clear();
        animatorController = animation.controller;
        spriteScale = {animation.scale, animation.scale, 0};
    }
    playing->SetInteger("Direction", static_cast<int>(direction));
    // Uses the remembered controller, so the facing and tint are renewed even when the type chose
    // no new one. "scoutAnimator" with a direction value of 3 gives "scoutAnimator_3".
    if (sprite != nullptr && !animatorController.empty()) {
        sprite->spriteName = animatorController + "_" + std::to_string(static_cast<int>(direction));
        sprite->color = MarchLine::ColourOf(cacheResource->MarchType);
    }
}

void March::OnEnable() {
    Component::OnEnable();
    SetAnimator();
}

// Moves the sprite and the tap collider together, while the root and the line stay put. The
// collider follows even when disabled, so it is in the right place when a hit test switches it on.
void March::Place(GridVector position) {
    const Vector2 at = FigureView(position);
    if (RectTransform* moving = animator.Get()) moving->anchoredPosition = at;
    if (BoxCollider* collider = marchCollider.Get()) {
        if (auto* rect = collider->Object().GetComponent<RectTransform>()) rect->anchoredPosition = at;
    }
}

// Sets the figure active even if its time is already up; the next UpdateMarch then completes it.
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
    // With a total of 100 and 25 seconds left, 75 elapsed seconds go in. The result is a share of
    // the way, not of the time, because the forest part is slower. A share of 0.6 from x = 10 with
    // a totalTravel.x of 20 gives x = 22.
    const float f = march_travel::TravelledFraction(m_MarchDetails, total, static_cast<float>(total - left));
    const GridVector s = cacheResource->CoordInitMarch;
    Place({s.x + f * m_MarchDetails.totalTravel.x, s.y + f * m_MarchDetails.totalTravel.y});
}

// Puts the figure exactly on its destination. The record is kept, because the manager still reads
// the destination and the march id from it when it removes the figure.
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
