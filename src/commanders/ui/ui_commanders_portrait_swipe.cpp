/*
 * Lets the player drag the commander's portrait sideways to reach the next one, with a background
 * scene that fades along. Two portrait slots on a moving strip take turns: visibleCommander_ names
 * the one in view, and the other waits one strip width to the side with the neighbour. A drag
 * moves the strip and blends portraits and scenes; its release either snaps back or asks the owner
 * for a step through swipeThroughItems. ShowCommander places a commander at once or slides it in,
 * and the slots swap roles only when the slide has finished. SwipeAnimationInProgress keeps drags
 * off the strip until then.
 */
#include "commanders/ui/ui_commanders_portrait_swipe.hpp"

#include <cmath>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/ui/commander_image_helper.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace swipe = commanders_swipe;

// Durations in seconds. The scene fade outlasts the slide by 0.1, so the slide's end sets the new
// scene to full at once instead of waiting for the fade.
constexpr float kSceneFade = 0.5f;
constexpr float kSlide = 0.4f;
constexpr float kElementsFade = 0.1f;
constexpr float kSnapBack = 0.1f;

std::int32_t SwipeRarity(const Commander& commander) {
    return static_cast<std::int32_t>(commander.staticData.CommanderRarity);
}

// Only the alpha changes, so the picture keeps its tint; a missing slot or picture is skipped.
void SwipePortraitAlpha(CommanderImageHelper* slot, float alpha) {
    if (slot == nullptr) return;
    if (Image* image = slot->commanderFullmage.Get()) image->color.a = alpha;
}

RectTransform* SwipeRect(const Component* component) {
    return component != nullptr ? component->Object().GetComponent<RectTransform>() : nullptr;
}

// The strip's x to `x` over `duration`, a tween tied to the strip's life.
TweenPtr SwipeMoveStrip(const Weak<RectTransform>& strip, float x, float duration) {
    // Starts from wherever the strip is when the tween begins, such as the point where a drag let
    // go, and leaves y alone.
    auto tween = TweenTo(
        [strip] {
            const RectTransform* rect = strip.Get();
            return rect != nullptr ? rect->anchoredPosition.x : 0.0f;
        },
        [strip](float value) {
            if (RectTransform* rect = strip.Get()) rect->anchoredPosition.x = value;
        },
        x, duration);
    // Ends the tween once the strip is gone.
    tween->SetLink([strip] { return strip.Get() != nullptr; });
    return tween;
}

}  // namespace

// A slot loads its portrait only when it gets another commander (or a slide asks for it again).
void UICommandersPortraitSwipe::PutInSlot(std::size_t slot, const std::shared_ptr<Commander>& commander,
                                          bool reload) {
    CommanderImageHelper* helper = slots[slot].Get();
    // Commanders are compared by pointer, so a different object for the same commander loads
    // again. A null commander leaves the slot as it was.
    if (helper == nullptr || !commander || (!reload && slotCommanders_[slot] == commander)) return;
    slotCommanders_[slot] = commander;
    helper->Setup(commander);
}

// The layer's enum value is the index, so the array must be filled in the order of SceneLayer.
CanvasGroup* UICommandersPortraitSwipe::Environment(swipe::SceneLayer layer) const {
    return environments[static_cast<std::size_t>(layer)].Get();
}

// Null when there is no commander or no layer for it; SetLayerAlpha and SwipeRect both accept
// that, so callers pass the result straight on.
CanvasGroup* UICommandersPortraitSwipe::LayerOf(const Commander* commander) const {
    if (commander == nullptr) return nullptr;
    const auto layer = swipe::LayerFor(SwipeRarity(*commander), commander->CommanderID, product);
    return layer ? Environment(*layer) : nullptr;
}

void UICommandersPortraitSwipe::SetLayerAlpha(CanvasGroup* layer, float alpha, bool animate) {
    if (layer == nullptr) return;
    // A fade still running on this layer would keep overwriting the new alpha, so it is ended
    // first, also when the value is set at once.
    TweenRunner::Instance().KillTweensOf(layer);
    if (!animate) {
        layer->alpha = alpha;
        return;
    }
    Weak<CanvasGroup> weak(layer);
    auto tween = TweenTo([weak] { return weak.Get() != nullptr ? weak.Get()->alpha : 0.0f; },
                         [weak](float value) {
                             if (CanvasGroup* group = weak.Get()) group->alpha = value;
                         },
                         alpha, kSceneFade);
    // The target is what lets KillTweensOf find this fade later; the link ends it with the layer.
    tween->SetTarget(layer).SetLink([weak] { return weak.Get() != nullptr; });
}

void UICommandersPortraitSwipe::ToggleTheme(bool invert) {
    // White on inverted scenes, otherwise a dark grey of 33 out of 255 per channel.
    const Color colour = invert ? Color::White() : Color{33.0f / 255, 33.0f / 255, 33.0f / 255, 1};
    for (const auto& weak : _themableTexts) {
        if (Text* text = weak.Get()) text->color = colour;
    }
}

void UICommandersPortraitSwipe::ShowEnvironment(const Commander* commander, float alpha, bool animate) {
    // Back to dark texts first, so a null commander or a scene that does not invert leaves no
    // white text from the one before. Other layers are not hidden here; HideEnvironment has to run
    // before this for that.
    ToggleTheme(false);
    if (commander == nullptr) return;
    SetLayerAlpha(LayerOf(commander), alpha, animate);
    if (swipe::InvertsTheme(SwipeRarity(*commander), commander->CommanderID, product)) ToggleTheme(true);
}

void UICommandersPortraitSwipe::HideEnvironment(bool animate) {
    // Covers the layer about to be shown as well, which is why callers hide first and show second.
    for (const auto& layer : environments) SetLayerAlpha(layer.Get(), 0, animate);
}

// Puts the visible slot at the strip's origin and the other one strip width to the side: dir 1 is
// the right, -1 the left. With a stripWidth of 1080, dir -1 gives x = -1080.
void UICommandersPortraitSwipe::SetupCommanderScrollingPosition(std::int32_t dir) {
    if (RectTransform* visible = SwipeRect(VisibleSlot())) visible->anchoredPosition = {0, 0};
    if (RectTransform* hidden = SwipeRect(GetOtherCommanderSlot()))
        hidden->anchoredPosition = {stripWidth * static_cast<float>(dir), 0};
}

void UICommandersPortraitSwipe::ShowCommander(const std::shared_ptr<Commander>& commander, bool withAnim,
                                              std::int32_t direction) {
    // A slide still under way is dropped first, or two sequences would move the same strip.
    if (sequence) sequence->Kill();
    sequence.reset();
    if (!withAnim || !commander) {
        // Normally the slide's last callback clears this flag; here that slide was just killed, so
        // it is cleared by hand or drags would stay blocked.
        SwipeAnimationInProgress = false;
        if (RectTransform* strip = commandersScrollingContent.Get()) strip->anchoredPosition = {0, 0};
        CommanderImageHelper* visible = VisibleSlot();
        // Without a commander the old portrait stays in its slot, while the scenes are hidden and
        // the texts go dark.
        if (commander) PutInSlot(visibleCommander_, commander);
        SwipePortraitAlpha(visible, 1);
        SetupCommanderScrollingPosition(1);
        HideEnvironment(false);
        ShowEnvironment(commander.get(), 1, false);
        return;
    }
    // The scenes fade over to the new commander while it slides in from the `direction` side.
    HideEnvironment(true);
    // Reloaded even if the drag already put this commander in the hidden slot.
    PutInSlot(1 - visibleCommander_, commander, true);
    SwipePortraitAlpha(GetOtherCommanderSlot(), 1);
    SetupCommanderScrollingPosition(direction);
    // Replaces the fade-out that HideEnvironment just began on this layer, so two commanders
    // sharing a scene keep it in view.
    ShowEnvironment(commander.get(), 1, true);
    SwipeAnimationInProgress = true;
    Weak<UICommandersPortraitSwipe> self(this);
    sequence = MakeSequence();
    // The strip moves against the direction: for direction 1 the new slot waits at +stripWidth and
    // the strip goes to -stripWidth, which brings the slot to the centre.
    sequence->Append(
        SwipeMoveStrip(commandersScrollingContent, stripWidth * static_cast<float>(-direction), kSlide));
    sequence->AppendCallback([self, commander] {
        UICommandersPortraitSwipe* area = self.Get();
        if (area == nullptr) return;
        // The glow is turned off before the index flips, while VisibleSlot still means the
        // portrait that slid out.
        if (CommanderImageHelper* old = area->VisibleSlot()) old->TurnGlowOnOff(nullptr, false);
        area->visibleCommander_ = 1 - area->visibleCommander_;
        SwipePortraitAlpha(area->VisibleSlot(), 1);
        // The strip returns to 0 here and the new slot to 0 just below. Both happen in one
        // callback, and the slot's place on screen stays the same: stripWidth - stripWidth before,
        // 0 + 0 after.
        if (RectTransform* strip = area->commandersScrollingContent.Get()) strip->anchoredPosition = {0, 0};
        area->ShowEnvironment(commander.get(), 1, false);
        area->SetupCommanderScrollingPosition(1);
        area->FadeElementsIn();
        // Cleared before the owner is told, so the owner sees a finished slide and may start the
        // next one from its callback.
        area->SwipeAnimationInProgress = false;
        if (area->onSlideEnded) area->onSlideEnded();
    });
    sequence->SetLink([self] { return self.Get() != nullptr; });
}

// uiElements back to full over 0.1 s, taking taps again once it is.
void UICommandersPortraitSwipe::FadeElementsIn() {
    CanvasGroup* group = uiElements.Get();
    if (group == nullptr) return;
    Weak<CanvasGroup> weak(group);
    // Ends the fade-out that the drag may still be running on the same group.
    TweenRunner::Instance().KillTweensOf(group);
    auto tween = TweenTo([weak] { return weak.Get() != nullptr ? weak.Get()->alpha : 1.0f; },
                         [weak](float value) {
                             if (CanvasGroup* g = weak.Get()) g->alpha = value;
                         },
                         1, kElementsFade);
    // Taps come back only on completion, so half-faded buttons cannot be pressed.
    tween->SetTarget(group).SetLink([weak] { return weak.Get() != nullptr; }).OnComplete([weak] {
        if (CanvasGroup* g = weak.Get()) g->interactable = true;
    });
}

void UICommandersPortraitSwipe::OnBeginDrag(PointerEventData& /*e*/) {
    animationStarted = false;
}

void UICommandersPortraitSwipe::OnDrag(PointerEventData& e) {
    // A drag during a slide would move the strip the slide is moving; it waits for the slide's end.
    if (SwipeAnimationInProgress) return;
    // Measured from the press point and not from the last event, so each call computes the whole
    // state anew and nothing adds up between frames.
    const std::int32_t d = swipe::Truncated(e.position.x - e.pressPosition.x);
    const std::shared_ptr<Commander> current = selected ? selected() : nullptr;
    if (!animationStarted) {
        ShowEnvironment(current.get(), 1, false);
        // Below the minimum distance the strip does not move yet. With a minimum of 20, d = -12
        // returns here and d = -25 starts the effect.
        if (static_cast<float>(std::abs(d)) < minDragDistanceToStartEffect) return;
        // From here to the end of this block runs once per drag; later events go straight to the
        // movement below.
        animationStarted = true;
        if (CanvasGroup* group = uiElements.Get()) {
            TweenRunner::Instance().KillTweensOf(group);
            Weak<CanvasGroup> weak(group);
            TweenTo([weak] { return weak.Get() != nullptr ? weak.Get()->alpha : 0.0f; },
                    [weak](float value) {
                        if (CanvasGroup* g = weak.Get()) g->alpha = value;
                    },
                    0, kElementsFade)
                ->SetTarget(group)
                .SetLink([weak] { return weak.Get() != nullptr; });
            // Taps are off at once, before the fade-out has finished.
            group->interactable = false;
        }
        if (onEffectStarted) onEffectStarted();
    }
    if (d != 0) {
        const swipe::DragFrame frame = swipe::FrameAt(d);
        // Repeated on each event, because the finger can cross the press point and the neighbour
        // then belongs on the other side.
        SetupCommanderScrollingPosition(frame.direction);
        const std::shared_ptr<Commander> next = nextItem ? nextItem(frame.direction) : nullptr;
        CommanderImageHelper* visible = VisibleSlot();
        if (visible != nullptr) visible->TurnGlowOnOff(nullptr, false);
        if (next) {
            // Without the reload flag, so repeated events with the same neighbour do not load its
            // portrait again.
            PutInSlot(1 - visibleCommander_, next);
            SwipePortraitAlpha(GetOtherCommanderSlot(), frame.hiddenAlpha);
        }
        // The two alphas add up to 1: a hiddenAlpha of 0.25 leaves the visible portrait at 0.75.
        SwipePortraitAlpha(visible, 1 - frame.hiddenAlpha);
        // Scenes are blended only if they differ. With one shared layer, the second call would
        // overwrite the first and dim the scene both commanders use.
        if (current && next &&
            swipe::ScenesDiffer(SwipeRarity(*current), current->CommanderID, SwipeRarity(*next),
                                next->CommanderID, product)) {
            CanvasGroup* mine = LayerOf(current.get());
            SetLayerAlpha(mine, 1 - frame.hiddenAlpha, false);
            SetLayerAlpha(LayerOf(next.get()), frame.hiddenAlpha, false);
            // Only the current scene follows the finger; SnapBack and Step put it back to 0.
            if (RectTransform* rect = SwipeRect(mine)) rect->anchoredPosition = {static_cast<float>(d), 0};
        }
    }
    if (RectTransform* strip = commandersScrollingContent.Get())
        strip->anchoredPosition = {e.position.x - e.pressPosition.x, 0};
}

void UICommandersPortraitSwipe::OnEndDrag(PointerEventData& e) {
    // The drag stayed under the minimum distance or ran during a slide, so there is nothing to
    // undo.
    if (!animationStarted) return;
    animationStarted = false;
    const float d = e.position.x - e.pressPosition.x;
    // A step of 0 means the release did not go far enough to change commander.
    const std::int32_t step = swipe::StepOnRelease(d);
    if (step == 0) {
        SnapBack();
    } else {
        Step(step);
    }
}

// The strip returns first; scenes, alphas and glow are set right when it arrives. The hidden slot
// goes to 0 and the visible one to 1, which undoes the drag's blend.
void UICommandersPortraitSwipe::SnapBack() {
    Weak<UICommandersPortraitSwipe> self(this);
    SwipeMoveStrip(commandersScrollingContent, 0, kSnapBack)->OnComplete([self] {
        UICommandersPortraitSwipe* area = self.Get();
        if (area == nullptr) return;
        area->FadeElementsIn();
        const std::shared_ptr<Commander> current = area->selected ? area->selected() : nullptr;
        for (const auto& layer : area->environments) {
            if (RectTransform* rect = SwipeRect(layer.Get())) rect->anchoredPosition = {0, 0};
        }
        area->HideEnvironment(false);
        area->ShowEnvironment(current.get(), 1, false);
        CommanderImageHelper* visible = area->VisibleSlot();
        SwipePortraitAlpha(visible, 1);
        SwipePortraitAlpha(area->GetOtherCommanderSlot(), 0);
        // The drag turned the glow off, so it is turned on again for the commander that stayed.
        if (visible != nullptr) visible->TurnGlowOnOff(current.get(), true);
        if (area->onSnappedBack) area->onSnappedBack();
    });
}

void UICommandersPortraitSwipe::Step(std::int32_t step) {
    // The owner decides what a step leads to, and it is asked while the strip is still where the
    // finger left it, so a slide can go on from there.
    if (swipeThroughItems) swipeThroughItems(step);
    // The scenes the drag moved return to their places.
    for (const auto& layer : environments) {
        if (RectTransform* rect = SwipeRect(layer.Get())) rect->anchoredPosition = {0, 0};
    }
    // The drag had dimmed this portrait. During an animated slide it is still the outgoing one,
    // since the slots swap at the end.
    SwipePortraitAlpha(VisibleSlot(), 1);
}

void UICommandersPortraitSwipe::GetEnvironmentAssets() {
    for (const CommanderEnvironment::Entry& entry : _commanderEnvironments.entries) {
        // Entries whose key has no layer, or whose template is gone, are skipped. Several entries
        // may share a layer; their copies are added in the order of the entries.
        const std::optional<swipe::SceneLayer> layer = swipe::LayerForSceneKey(entry.key);
        CanvasGroup* group = layer ? Environment(*layer) : nullptr;
        const SceneObject* scene = entry.scene.Get();
        if (group == nullptr || scene == nullptr) continue;
        SceneObject* copy = Instantiate(*scene, &group->Object());
        copy->SetName(entry.key);
        copy->SetActive(true);
    }
}

void UICommandersPortraitSwipe::OnDisable() {
    // Being disabled in mid-slide means the end callback will not run, so both flags are reset
    // here; a flag left set would make OnDrag ignore later drags.
    if (sequence) sequence->Kill();
    sequence.reset();
    SwipeAnimationInProgress = false;
    animationStarted = false;
}

namespace commanders_portrait {
namespace {

// One portrait slot: the glows of the four rarities under the picture, and its loading circle.
CommanderImageHelper* SwipeSlot(SceneObject& strip, const std::string& name) {
    using namespace views;
    SceneObject* portrait = MakeRect(name, &strip, {760, 900}, {});
    Image* glowParts[4] = {};
    const char* glowNames[4] = {"Glow Common", "Glow Rare", "Glow Epic", "Glow Legendary"};
    for (int i = 0; i < 4; ++i) {
        // Created before the picture so that they lie under it, and switched off until a glow is
        // asked for.
        glowParts[i] = Picture(glowNames[i], portrait, {760, 900}, {}, "commander_glow");
        glowParts[i]->Object().SetActive(false);
    }
    Image* picture = Picture("Picture", portrait, {760, 900}, {});
    SceneObject* circle = MakeRect("Loading Circle", portrait, {120, 120}, {});
    Picture("Circle", circle, {120, 120}, {}, "loading_circle");
    circle->SetActive(false);
    auto* image = portrait->AddComponent<CommanderImageHelper>();
    image->commanderFullmage = Weak<Image>(picture);
    image->loadingCircle = Weak<SceneObject>(circle);
    // The indexes follow the order of glowNames, from common at 0 to legendary at 3.
    image->commanderRarityGlowCommon = Weak<SceneObject>(&glowParts[0]->Object());
    image->commanderRarityGlowRare = Weak<SceneObject>(&glowParts[1]->Object());
    image->commanderRarityGlowEpic = Weak<SceneObject>(&glowParts[2]->Object());
    image->commanderRarityGlowLegendary = Weak<SceneObject>(&glowParts[3]->Object());
    return image;
}

}  // namespace

UICommandersPortraitSwipe* BuildPortraitArea(SceneObject& parent) {
    using namespace views;
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    const swipe::Product product{GameSwitcherSettings::IsDsk(), GameSwitcherSettings::IsBrv()};
    // The scene templates, light under the dark texts, dark where the texts turn white; the
    // legendary commander's own scene adds a lighter band behind the portrait to the legendary one.
    struct SceneLook {
        std::string_view key;
        Color colour;
        Vector2 size;  // {} stretches over the layer
    };
    const Color legendary = product.isBrv ? Color{0.26f, 0.18f, 0.07f, 1} : Color{0.96f, 0.89f, 0.70f, 1};
    const Color legendaryBand = product.isBrv ? Color{0.34f, 0.24f, 0.10f, 1} : Color{0.99f, 0.94f, 0.80f, 1};
    // The legendary scene stands before the band so that the band's copy is added after it and
    // lies on top.
    const SceneLook looks[] = {
        {swipe::kCommonSceneKey, {0.80f, 0.80f, 0.78f, 1}, {}},
        {swipe::kRareSceneKey, {0.72f, 0.82f, 0.95f, 1}, {}},
        {swipe::kEpicSceneKey, {0.86f, 0.79f, 0.93f, 1}, {}},
        {swipe::kLegendarySceneKey, legendary, {}},
        {swipe::kOwnLegendarySceneKey, legendaryBand, {760, 900}},
        {swipe::kGreenEyesSceneKey, {0.09f, 0.21f, 0.13f, 1}, {}},
    };
    // Listed in the order of SceneLayer, because Environment uses the enum value as the index into
    // the layers built from this list.
    const char* layerNames[swipe::kSceneLayers] = {"Common Scene", "Rare Scene", "Epic Scene",
                                                   "Legendary Scene", "Green Eyes Scene"};
    SceneObject* scenes = Stretched("Scenes", &parent);
    std::array<Weak<CanvasGroup>, swipe::kSceneLayers> layers;
    for (std::size_t i = 0; i < swipe::kSceneLayers; ++i) {
        SceneObject* layer = Stretched(layerNames[i], scenes);
        auto* group = layer->AddComponent<CanvasGroup>();
        // Layers start invisible until ShowEnvironment raises one, and they let touches through.
        group->alpha = 0;
        group->blocksRaycasts = false;
        layers[i] = Weak<CanvasGroup>(group);
    }
    // The templates sit under an inactive parent, so only their copies in the layers are seen.
    SceneObject* templates = SceneObject::Create("Scene Templates", &parent);
    templates->SetActive(false);
    CommanderEnvironment environment;
    for (const SceneLook& look : looks) {
        SceneObject* scene = Stretched(std::string(look.key), templates);
        Image* picture = Picture("Picture", scene, look.size, {});
        if (look.size.x == 0) picture->Object().GetComponent<RectTransform>()->Stretch();
        // The band is raised by 120, the same offset as the portrait area below, and has the 760
        // by 900 size of a portrait slot, so it lies behind the portrait.
        picture->Object().GetComponent<RectTransform>()->anchoredPosition = {
            0, look.size.x == 0 ? 0.0f : 120.0f};
        picture->color = look.colour;
        environment.entries.push_back({std::string(look.key), Weak<SceneObject>(scene)});
    }

    SceneObject* area = MakeRect("Portrait Area", &parent, {1080, 900}, {0, 120});
    Image* catcher = area->AddComponent<Image>();
    catcher->color = Color{0, 0, 0, 0};  // catches the drags
    auto* swipeArea = area->AddComponent<UICommandersPortraitSwipe>();
    swipeArea->product = product;
    swipeArea->environments = layers;
    swipeArea->_commanderEnvironments = std::move(environment);
    // Needs both the layers and the entries, so it comes after the two assignments above.
    swipeArea->GetEnvironmentAssets();
    SceneObject* strip = MakeRect("Strip", area, {1080, 900}, {});
    swipeArea->commandersScrollingContent = Weak<RectTransform>(strip->GetComponent<RectTransform>());
    swipeArea->slots[0] = Weak<CommanderImageHelper>(SwipeSlot(*strip, "Commander 1"));
    swipeArea->slots[1] = Weak<CommanderImageHelper>(SwipeSlot(*strip, "Commander 2"));
    // Parks the hidden slot one strip width to the right, as both slots were created at the same
    // place.
    swipeArea->SetupCommanderScrollingPosition(1);
    return swipeArea;
}

}  // namespace commanders_portrait
}  // namespace bluegray
