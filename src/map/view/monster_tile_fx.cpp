/*
 * Dresses a figure for the tile it stands on by finding its parts by name and switching them on or
 * off. The three entry points share the small helpers above them and first clear what an earlier
 * use of the same figure may have left on, then show their own labels, animation and effects. The
 * place and scale of the animated picture come from MapEventTermsPort. Nothing is stored here: the
 * figure itself carries the state.
 */
#include "map/view/monster_tile_fx.hpp"

#include <initializer_list>

#include "foundation/engine/ports.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::monster_tile_fx {
namespace {

void ShowFigurePart(SceneObject& figure, const char* name, bool on) {
    if (SceneObject* part = figure.Find(name)) part->SetActive(on);
}

void ShowFigureParts(SceneObject& figure, std::initializer_list<const char*> names, bool on) {
    for (const char* name : names) ShowFigurePart(figure, name, on);
}

// The kinds' and themes' effects stand in the effects holder.
void ShowEffect(SceneObject& figure, const char* name, bool on) {
    // Find gets a path here: for kOgreFx it is "FX Holder/Ogre FX", so a part of the same name
    // elsewhere in the figure is left alone.
    if (SceneObject* effect = figure.Find(std::string(kFxHolder) + "/" + name)) effect->SetActive(on);
}

void ShowEffects(SceneObject& figure, std::initializer_list<const char*> names, bool on) {
    for (const char* name : names) ShowEffect(figure, name, on);
}

void SetFigureLabel(SceneObject& figure, const char* name, const std::string& text) {
    if (SceneObject* part = figure.Find(name))
        if (::bluegray::Text* label = part->GetComponent<::bluegray::Text>()) label->text = text;
}

// Clears the holder by its children instead of by the known names, so an effect that has no
// constant in the header is hidden too.
void HideExtraEffects(SceneObject& figure) {
    if (SceneObject* holder = figure.Find(kFxHolder))
        for (SceneObject* child : holder->Children()) child->SetActive(false);
}

// The animated picture shows `animation` (none: nothing new plays) at its look's place and scale.
void AnimateFigure(SceneObject& figure, const std::string& animation,
                   const MapEventTermsPort::FigureLook& look) {
    SceneObject* animated = figure.Find(kAnimator);
    if (animated == nullptr) return;
    animated->SetActive(true);
    // The animation draws the figure: the picture has no sprite of its own.
    if (Image* picture = animated->GetComponent<Image>()) picture->spriteName.clear();
    if (Animator* animator = animated->GetComponent<Animator>(); animator != nullptr && !animation.empty())
        animator->Play(animation);
    // Place and scale are set even when no animation was named, so the picture still moves to
    // where the look wants it.
    if (RectTransform* frame = animated->GetComponent<RectTransform>()) {
        frame->anchoredPosition = {look.x, look.y};
        frame->localScale = {look.scale, look.scale, 1};
    }
}

void HideKindAndThemeEffects(SceneObject& figure) {
    ShowEffects(figure, {kOgreFx, kWraithFx, kDragonFx, kHalloweenFx, kChristmasFx, kParticles, kChineseFx},
                false);
}

}  // namespace

void SetMonster(SceneObject& figure, std::int32_t level, std::int32_t type, const std::string& name,
                bool superKingdom, EventTheme theme) {
    SetFigureLabel(figure, "Name", name);
    SetFigureLabel(figure, "Level", std::to_string(level));
    ShowFigureParts(figure, {"Level", "Level Bg"}, true);
    // The order matters: the holder is emptied first, then the particles and the kind's effect are
    // switched on, and the theme takes its share away last. Emptying it later would wipe what was
    // just shown.
    HideExtraEffects(figure);
    ShowFigurePart(figure, kAnimator, true);
    ShowEffect(figure, kParticles, true);
    const MapEventTermsPort& looks = Ports::Get<MapEventTermsPort>();
    constexpr std::int32_t kWraith = 1, kOgre = 2, kDragon = 3;
    if (type == kWraith || type == kOgre || type == kDragon) {
        const MapEventTermsPort::FigureLook look = looks.MonsterFigure(type, superKingdom);
        AnimateFigure(figure, look.animation, look);
        ShowEffect(figure, type == kWraith ? kWraithFx : type == kOgre ? kOgreFx : kDragonFx, true);
    }
    // The theme has the last word over the kind. A dragon under Halloween gets Dragon FX from the
    // block above, loses it here and shows Halloween FX instead; the particles stay on, since no
    // case names them.
    switch (theme) {
        case EventTheme::Halloween:
            ShowEffects(figure, {kOgreFx, kWraithFx, kDragonFx, kChristmasFx}, false);
            ShowEffect(figure, kHalloweenFx, true);
            break;
        case EventTheme::Christmas:
            ShowEffects(figure, {kOgreFx, kWraithFx, kDragonFx, kHalloweenFx, kChristmasFx}, false);
            break;
        case EventTheme::Chinese:
            ShowEffect(figure, kOgreFx, true);
            ShowEffects(figure, {kWraithFx, kDragonFx, kHalloweenFx, kChristmasFx}, false);
            break;
        case EventTheme::stPatrick:
        case EventTheme::easter:
            // These themes bring no effect of their own, so the kind's effect chosen above stays.
            ShowEffects(figure, {kHalloweenFx, kChristmasFx}, false);
            break;
        default:
            break;
    }
}

void SetFort(SceneObject& figure, std::int32_t level, const std::string& name, std::int32_t typeId) {
    SetFigureLabel(figure, "Name", name);
    HideKindAndThemeEffects(figure);
    // A guardian leaves through this branch before any level is written. Its level parts are
    // hidden explicitly because the figure may have shown a monster's level before.
    if (typeId != 0) {
        ShowFigureParts(figure, {"Level", "Level Bg"}, false);
        HideExtraEffects(figure);
        AnimateFigure(figure, kGuardianAnimation, Ports::Get<MapEventTermsPort>().GuardianFigure());
        return;
    }
    SetFigureLabel(figure, "Level", std::to_string(level));
    ShowFigureParts(figure, {"Level", "Level Bg"}, true);
    // The fort's picture is the tile's own.
    ShowFigurePart(figure, kAnimator, false);
}

void SetMonument(SceneObject& figure, const std::string& name, EventTheme theme, bool brv) {
    SetFigureLabel(figure, "Name", name);
    HideKindAndThemeEffects(figure);
    ShowFigureParts(figure, {"Level", "Level Bg"}, false);
    HideExtraEffects(figure);
    // Both conditions are needed: at Christmas with brv false, the plain monument animation plays.
    const char* animation =
        brv && theme == EventTheme::Christmas ? kMonumentChristmasAnimation : kMonumentAnimation;
    AnimateFigure(figure, animation, Ports::Get<MapEventTermsPort>().MonumentFigure());
}

}  // namespace bluegray::monster_tile_fx
