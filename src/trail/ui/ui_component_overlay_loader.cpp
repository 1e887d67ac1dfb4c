/*
 * Drives the trail's loading cover entirely by switching its object on and off. Showing it fades
 * the background in, runs the picture animation and sets the speech bubble to its reconnecting
 * chatter; hiding it stops the animation and the chatter. Build hands the cover back inactive, so
 * the caller decides when it first appears.
 */
#include "trail/ui/ui_component_overlay_loader.hpp"

#include <string>

#include "foundation/engine/service_locator.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "ui/widgets/ui_image_animator.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Null when no speech bubble is registered; the cover then works without the chatter.
UIComponentSpeechBubble* Bubble() {
    return ServiceLocator::Has<UIComponentSpeechBubble>() ? ServiceLocator::Get<UIComponentSpeechBubble>()
                                                          : nullptr;
}

}  // namespace

void UIComponentOverlayLoader::OnEnable() {
    if (Image* bg = _bg.Get()) {
        // A fade from the last hiding may still be running and would work against this one.
        TweenRunner::Instance().KillTweensOf(bg);
        Fade(*bg, 1, kFadeSeconds);
    }
    if (UIImageAnimator* animator = _loadingAnimator.Get()) animator->CanPlay = true;
    if (UIComponentSpeechBubble* bubble = Bubble()) bubble->SetReconnectingBubbles(true);
}

void UIComponentOverlayLoader::OnDisable() {
    if (Image* bg = _bg.Get()) {
        TweenRunner::Instance().KillTweensOf(bg);
        Fade(*bg, 0, kFadeSeconds);
    }
    if (UIImageAnimator* animator = _loadingAnimator.Get()) animator->CanPlay = false;
    // The bubble is looked up afresh, not kept from OnEnable, as it may have come or gone while
    // the cover was shown.
    if (UIComponentSpeechBubble* bubble = Bubble()) bubble->SetReconnectingBubbles(false);
}

UIComponentOverlayLoader* UIComponentOverlayLoader::Build(SceneObject& canvas) {
    using namespace views;
    SceneObject* root = Stretched("Overlay Loader", &canvas);
    // The background takes every tap while the cover shows.
    auto* bg = root->AddComponent<Image>();
    bg->spriteName = "vt_overlay_loader_bg";
    // Starts at alpha 0, so the first OnEnable has a full fade to run.
    bg->color = Color{0.08f, 0.06f, 0.04f, 0};
    SceneObject* animation = MakeRect("Loading Animation", root, {360, 360}, {0, 80});
    auto* frames = animation->AddComponent<Image>();
    frames->raycastTarget = false;
    auto* animator = animation->AddComponent<UIImageAnimator>();
    // Frames count from 1, giving vt_loading_1 to vt_loading_8 in playing order.
    for (int frame = 1; frame <= 8; ++frame)
        animator->sprites.push_back("vt_loading_" + std::to_string(frame));
    animator->image = Weak<Image>(frames);
    // Three small circles in a row under the animation, each turning from its own start.
    for (int index = 0; index < 3; ++index) {
        // Index 0 takes the plain name and index 1 becomes "Loading Circle (2)". The x positions
        // come out as -90, 0 and 90, centred under the animation.
        SceneObject* holder = MakeRect(
            index == 0 ? std::string("Loading Circle") : "Loading Circle (" + std::to_string(index + 1) + ")",
            root, {60, 60}, {static_cast<float>(-90 + 90 * index), -200});
        auto* circle = holder->AddComponent<Image>();
        circle->spriteName = "vt_loading_circle";
        circle->raycastTarget = false;
        // The circle starts turning when it wakes, so it learns what to turn first.
        holder->SetActive(false);
        auto* spinner = holder->AddComponent<UIComponentLoadingCircle>();
        spinner->_circle = Weak<RectTransform>(holder->GetComponent<RectTransform>());
        holder->SetActive(true);
    }
    // Hidden before the cover's own part is added: it wakes, and starts the chatter, when shown.
    root->SetActive(false);
    auto* loader = root->AddComponent<UIComponentOverlayLoader>();
    // Set while the root is still inactive, so the first OnEnable finds both references filled.
    loader->_bg = Weak<Image>(bg);
    loader->_loadingAnimator = Weak<UIImageAnimator>(animator);
    return loader;
}

}  // namespace bluegray::ZOLT::Veldtrek
