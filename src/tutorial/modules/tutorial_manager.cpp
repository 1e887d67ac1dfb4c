/*
 * Drives the on-screen guidance of a tutorial: a dimmed full-screen overlay with a hole over the
 * target, a gliding hand, an adviser and a speech bubble. BuildTutorialOverlay creates the hidden
 * canvas and hands the manager weak references to its parts, and Init then shows it. For a step,
 * SetStepDetails resets the mask and sets the bubble and adviser, while SetMask places the hole
 * and starts the hand. A tap outside the hole lands on the overlay, goes first to the bubble's
 * action, and failing that flashes the hole and is passed to the active tutorial. The game variant
 * also narrows camera event masks in Init and puts them back in ResetCameraLayers, so the two
 * calls belong together.
 */
#include "tutorial/modules/tutorial_manager.hpp"

#include <cmath>
#include <utility>

#include "core/net/metric_request.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tween.hpp"
#include "tutorial/city/game_tutorial_steps.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widgets/ui_image_animator.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tutorial {
namespace {

// The overlay's parts are placed in the overlay canvas's units: a point is its offset from the
// canvas's lower-left corner, as the world positions of a screen canvas are.
void PlaceAt(const Weak<Image>& image, Vector2 position, Vector3 rotation, float width, float height) {
    Image* picture = image.Get();
    RectTransform* rect = picture != nullptr ? picture->rectTransform() : nullptr;
    if (rect == nullptr) return;
    // Both anchors sit on the parent's lower-left corner, so sizeDelta is the full size and
    // position needs no correction for the parent's size.
    rect->anchorMin = rect->anchorMax = Vector2{0, 0};
    rect->anchoredPosition = position;
    rect->sizeDelta = Vector2{width, height};
    // Only the z turn is used; x and y of the rotation have no effect on these flat images.
    rect->localRotation = Quaternion::AboutZ(rotation.z);
}

void Show(const Weak<Image>& image, bool shown) {
    if (Image* picture = image.Get()) picture->Object().SetActive(shown);
}

// The overlay stays in place to catch taps even when it is not shown: hidden, it is clear, so that
// no tap of a tutorial step reaches the interface beneath it.
void ShowOverlay(const Weak<Image>& image, bool shown) {
    if (Image* overlay = image.Get()) {
        overlay->Object().SetActive(true);
        overlay->color.a = shown ? MaskHandler::kOverlayAlpha : 0.0f;
    }
}

// Takes the pointer by reference and empties it, so a second call on the same member does nothing
// and a dead sequence is not killed twice.
void KillSequence(std::shared_ptr<Sequence>& seq) {
    if (seq) seq->Kill();
    seq.reset();
}

}  // namespace

// ---- MaskHandler

void MaskHandler::Awake() {
    WakeImages();
}

// Turns the object references into image references. It needs the four refs to be set beforehand
// and may run more than once: Awake calls it, and so does BuildTutorialOverlay while the canvas is
// hidden. A missing object or component leaves an empty reference, which the drawing methods skip.
void MaskHandler::WakeImages() {
    const auto image = [](const Weak<SceneObject>& ref) {
        SceneObject* object = ref.Get();
        return Weak<Image>(object != nullptr ? object->GetComponent<Image>() : nullptr);
    };
    overlayImage = image(overlayImageRef);
    maskImage = image(maskImageRef);
    maskImageHighlight = image(maskImageHighlightRef);
    maskImageBlocker = image(maskImageBlockerRef);
    // The whole overlay catches taps; the handler runs at the end of the tap's frame.
    SceneObject* overlay = overlayImageRef.Get();
    Button* catcher = overlay != nullptr ? overlay->GetComponent<Button>() : nullptr;
    // Without hooked_, a second run would add a second listener, and one tap would then be handled
    // twice. The flag is set only when the button is found, so a later run can still hook it.
    if (catcher != nullptr && !hooked_) {
        hooked_ = true;
        // The listener holds a weak reference, so a click that comes after the handler is gone
        // finds nothing to call.
        catcher->onClick.AddListener([self = Weak<MaskHandler>(this)] {
            if (MaskHandler* handler = self.Get()) handler->StartRoutine(handler->IBlockerClick());
        });
    }
}

void MaskHandler::OnDestroy() {
    KillSequence(seq_);
    KillSequence(seq2_);
}

// The wait lets the rest of the frame finish before the tap can change the step, the mask or the
// bubble.
Routine MaskHandler::IBlockerClick() {
    co_await EndOfFrame{};
    OnBlockerClick();
}

void MaskHandler::OnBlockerClick() {
    TutorialManager* manager = TutorialManager::Instance();
    ChatBubbleManager* bubble = manager != nullptr ? manager->chatBubbleManager.Get() : nullptr;
    // The bubble has first claim on a tap. When it takes one, the target does not flash and the
    // tutorial is not told of a blocked tap.
    if (bubble != nullptr && bubble->HandleButtonClick()) return;
    HightlightBlocker();
    if (manager != nullptr) manager->OnBlockedTap();
}

// Parks the three mask images off screen and stops the highlight's pulse. It does not hide them or
// touch the overlay; ShowMask does that, and placing a new mask brings them back into view.
void MaskHandler::Reset() {
    for (const auto* image : {&maskImage, &maskImageHighlight, &maskImageBlocker})
        if (Image* picture = image->Get())
            if (RectTransform* rect = picture->rectTransform()) {
                rect->anchorMin = rect->anchorMax = Vector2{0, 0};
                rect->anchoredPosition = offScreenPosition;
            }
    KillSequence(seq2_);
}

// Shows no hole at all. Because the blocker image is inactive, LetsThrough answers false
// everywhere, so the overlay catches every tap, whether it is drawn dim or clear.
void MaskHandler::ShowMask(bool showOverlay) {
    Show(maskImage, false);
    Show(maskImageHighlight, false);
    Show(maskImageBlocker, false);
    ShowOverlay(overlayImage, showOverlay);
}

void MaskHandler::ShowMask(MaskShape shape, Vector2 position, Vector3 rotation, float size) {
    ShowMask(shape, position, rotation, size, size);
}

void MaskHandler::ShowMask(MaskShape shape, Vector2 position, Vector3 rotation, float width, float height) {
    // The images are placed before setMaskImage activates them, so they do not appear for a moment
    // at the previous target.
    for (const auto* image : {&maskImageHighlight, &maskImageBlocker, &maskImage})
        PlaceAt(*image, position, rotation, width, height);
    setMaskImage(shape);
}

// Gives the three images the sprites of the shape and turns them on. None hides them and leaves
// the overlay as it was. A shape with no entry in maskShapes returns early, with the images
// keeping the sprites and visibility they had.
void MaskHandler::setMaskImage(MaskShape shape) {
    shape_ = shape;
    if (shape == MaskShape::None) {
        Show(maskImage, false);
        Show(maskImageHighlight, false);
        Show(maskImageBlocker, false);
        return;
    }
    const MaskShapeImages* entry = nullptr;
    for (const MaskShapeImages& candidate : maskShapes)
        if (candidate.shape == shape) {
            entry = &candidate;
            break;
        }
    if (entry == nullptr) return;
    for (const auto* image : {&maskImage, &maskImageBlocker})
        if (Image* picture = image->Get()) {
            picture->spriteName = entry->image;
            picture->type = entry->imageType;
        }
    if (Image* highlight = maskImageHighlight.Get()) {
        highlight->spriteName = entry->imageHighlight;
        highlight->type = entry->imageType;
    }
    Show(maskImage, true);
    Show(maskImageBlocker, true);
    Show(maskImageHighlight, false);
    Show(maskImageHighlight, true);
    HighlightImage();
    // The overlay covers the whole canvas and lets the hole's taps through (LetsThrough): it stays
    // where it is instead of following the mask.
    ShowOverlay(overlayImage, true);
}

// Starts the pulse that draws the eye to the target: a quick fade-in together with a scale punch,
// then a rest, for five loops.
void MaskHandler::HighlightImage() {
    Image* highlight = maskImageHighlight.Get();
    if (highlight == nullptr) return;
    highlight->color.a = 0;
    // A pulse killed halfway leaves the image at an odd scale. Going back to scale one keeps the
    // next punch from starting there and drifting further with each step.
    if (RectTransform* rect = highlight->rectTransform()) rect->localScale = Vector3::One();
    KillSequence(seq2_);
    // The tweens outlive this call, so they reach the image through a weak reference, and SetLink
    // ties the sequence to the image's life.
    const Weak<Image> weak(highlight);
    const auto alive = [weak] { return weak.Get() != nullptr; };
    auto fade = TweenTo([weak] { return weak.Get() != nullptr ? weak->color.a : 0.0f; },
                        [weak](float a) {
                            if (Image* image = weak.Get()) image->color.a = a;
                        },
                        0.99f, 0.2f);
    auto punch = Punch(
        [weak] {
            Image* image = weak.Get();
            RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr;
            return rect != nullptr ? rect->localScale : Vector3::One();
        },
        [weak](Vector3 scale) {
            Image* image = weak.Get();
            if (RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr)
                rect->localScale = scale;
        },
        Vector3{0.2f, 0.2f, 0.2f}, 2.0f, 5, 0.5f);
    seq2_ = MakeSequence();
    // Join runs the punch alongside the fade; AppendInterval then adds three seconds of rest
    // before the next loop.
    seq2_->Append(fade).Join(punch).AppendInterval(3.0f);
    seq2_->SetLoops(5).SetLink(alive);
}

// The flash is drawn by the blocker image over the target's hole: the overlay itself keeps its dim
// (a flash of it would end clear), and the flash shows the player where to tap.
void MaskHandler::HightlightBlocker() {
    flashAlpha_ = 0;
    // Quick repeated taps restart the flash from zero instead of running two sequences that would
    // both write the blocker's alpha.
    KillSequence(seq_);
    const Weak<MaskHandler> self(this);
    // The alpha is kept in flashAlpha_ and copied to the blocker, so the tween has a value to read
    // even when the blocker image is absent.
    const auto get = [self] { return self.Get() != nullptr ? self->flashAlpha_ : 0.0f; };
    const auto set = [self](float a) {
        if (MaskHandler* handler = self.Get()) {
            handler->flashAlpha_ = a;
            if (Image* blocker = handler->maskImageBlocker.Get()) blocker->color.a = a;
        }
    };
    seq_ = MakeSequence();
    seq_->Insert(0, TweenTo(get, set, kFlashAlpha, kFlashUp));
    // The fall is inserted at kFlashUp, the moment the rise ends, so the two tweens never write
    // the alpha at the same time and the blocker ends clear.
    seq_->Insert(kFlashUp, TweenTo(get, set, 0.0f, kFlashDown));
    seq_->SetLink([self] { return self.Get() != nullptr; });
}

// Gives the mask's local position, or the zero vector when there is no mask image; a caller cannot
// tell that case from a mask at the origin.
Vector3 MaskHandler::MaskPosition() const {
    const Image* mask = maskImage.Get();
    const RectTransform* rect = mask != nullptr ? mask->rectTransform() : nullptr;
    return rect != nullptr ? rect->localPosition() : Vector3{};
}

// Decides whether a tap falls in the hole. It measures against the blocker image, which has the
// same place, size and turn as the visible mask, and answers false whenever no hole is showing.
bool MaskHandler::LetsThrough(Vector2 screenPoint) const {
    const Image* blocker = maskImageBlocker.Get();
    if (blocker == nullptr || shape_ == MaskShape::None || !blocker->Object().ActiveInHierarchy())
        return false;
    const RectTransform* rect = blocker->rectTransform();
    if (rect == nullptr) return false;
    const Canvas* canvas = Canvas::Of(blocker->Object());
    // Without a canvas the screen point itself serves as the world point. A point the canvas
    // cannot convert counts as outside the hole.
    const std::optional<Vector3> world =
        canvas != nullptr ? canvas->ScreenToWorld(screenPoint)
                          : std::optional<Vector3>(Vector3{screenPoint.x, screenPoint.y, 0});
    if (!world) return false;
    // Testing in the rectangle's own space takes its turn and scale into account, so a rotated
    // hole is hit where it is drawn.
    const Vector3 local = rect->InverseTransformPoint(*world);
    const Rect area = rect->rect();
    // A width or height of zero or less means no hole. The check also keeps the divisions below
    // from dividing by zero.
    if (area.width <= 0 || area.height <= 0 || !area.Contains(local.xy())) return false;
    if (shape_ != MaskShape::Circle) return true;
    // The circle's hole is the ellipse inside the blocker's rectangle.
    const Vector2 centre = area.center();
    const float dx = (local.x - centre.x) / (area.width / 2);
    const float dy = (local.y - centre.y) / (area.height / 2);
    // For a 200 by 100 hole, a tap 60 right and 40 up of the centre gives 0.6 and 0.8, and 0.36 +
    // 0.64 = 1 passes. A tap 90 right and 40 up gives 0.81 + 0.64 = 1.45 and is caught, though it
    // lies inside the rectangle.
    return dx * dx + dy * dy <= 1;
}

// Reporting no hit inside the hole makes the overlay transparent to that tap, so it can reach the
// target beneath. Elsewhere, or with no handler, it is hit like an ordinary image.
bool TutorialOverlayImage::Raycast(Vector2 screenPoint) const {
    const MaskHandler* handler = maskHandler.Get();
    if (handler != nullptr && handler->LetsThrough(screenPoint)) return false;
    return Image::Raycast(screenPoint);
}

// ---- ChatBubbleManager

void ChatBubbleManager::SetTexts(const std::string& title, const std::string& subtitle,
                                 const std::string& info) {
    const auto write = [](const Weak<Text>& label, const std::string& text) {
        Text* t = label.Get();
        if (t == nullptr) return;
        // An empty string hides its label and leaves the old words in it; they are not seen, since
        // the label comes back only with new text.
        if (!text.empty()) t->text = text;
        t->Object().SetActive(!text.empty());
    };
    write(titleText, title);
    write(subtitleText, subtitle);
    write(infoText, info);
}

// Fills and opens the bubble for a step. The given action replaces that of the previous step; an
// empty one hides the continue hint, and taps are then not taken by the bubble.
void ChatBubbleManager::Show(const std::string& title, const std::string& subtitle, const std::string& info,
                             Vector3 localPosition, std::function<void()> buttonAction) {
    SceneObject* bubble = objectRef.Get();
    if (bubble == nullptr) return;
    CanvasGroup* group = canvasGroup.Get();
    // The alpha drops to zero before the bubble is activated, otherwise it would show at full
    // strength for a moment before fading in.
    if (group != nullptr) group->alpha = 0;
    if (auto* rect = bubble->GetComponent<RectTransform>())
        rect->anchoredPosition = {localPosition.x, localPosition.y};
    buttonActionCallback = std::move(buttonAction);
    if (Text* label = continueText.Get()) {
        label->Object().SetActive(static_cast<bool>(buttonActionCallback));
        label->text = texts::Term(kContinueTerm);
    }
    SetTexts(title, subtitle, info);
    bubble->SetActive(true);
    // A fade left from the previous step would go on writing the same alpha, so it is stopped
    // before a new one starts.
    if (fade_) fade_->Kill();
    fade_.reset();
    // With no canvas group there is nothing to fade, and the bubble simply stays visible.
    if (group == nullptr) return;
    const Weak<CanvasGroup> weak(group);
    fade_ = TweenTo([weak] { return weak.Get() != nullptr ? weak->alpha : 1.0f; },
                    [weak](float a) {
                        if (CanvasGroup* g = weak.Get()) g->alpha = a;
                    },
                    1.0f, 0.6f);
    fade_->SetDelay(0.1f).SetLink([weak] { return weak.Get() != nullptr; });
}

// The stored action is kept; HandleButtonClick checks the current step's showChatBubble, so a
// hidden bubble does not run it.
void ChatBubbleManager::Hide() {
    if (SceneObject* bubble = objectRef.Get()) bubble->SetActive(false);
}

// Returns true when the tap was used up by the bubble. That takes an active step that shows a
// bubble and a stored action; otherwise the caller treats the tap as blocked.
bool ChatBubbleManager::HandleButtonClick() {
    const TutorialManager* manager = TutorialManager::Instance();
    const TutorialStep* step = manager != nullptr ? manager->ActiveStep() : nullptr;
    if (step == nullptr || !step->stepAppearance.showChatBubble || !buttonActionCallback) return false;
    // The action may move on to the next step, whose Show assigns buttonActionCallback. Calling a
    // copy keeps the running function alive while the member is replaced.
    auto action = buttonActionCallback;
    action();
    return true;
}

void ChatBubbleManager::OnDestroy() {
    if (fade_) fade_->Kill();
}

// ---- TutorialManager

void TutorialManager::Awake() {
    Singleton<TutorialManager>::Awake();
    // An ActiveTutorial that is already set is kept; the main tutorial is only the default.
    if (!ActiveTutorial.Get()) ActiveTutorial = tutorial;
    ABTestType = TutorialABTest::Intro;
    _targetPosition = {};
    // A term table that arrives while a step shows its bubble gives the step its words anew.
    localizeListener_ = Localization::Instance().AddLocalizeListener([self = Weak<TutorialManager>(this)] {
        if (TutorialManager* manager = self.Get()) manager->RefreshStepTexts();
    });
}

void TutorialManager::OnDestroy() {
    // A negative id means no listener is registered. Resetting it to -1 keeps a second call from
    // removing the listener again.
    if (localizeListener_ >= 0) Localization::Instance().RemoveLocalizeListener(localizeListener_);
    localizeListener_ = -1;
    KillSequence(seq_);
}

// Rewrites just the words of the visible bubble. It does not go through Show, so the fade does not
// restart and the continue action stays in place.
void TutorialManager::RefreshStepTexts() {
    TutorialStep* step = ActiveStep();
    ChatBubbleManager* bubble = chatBubbleManager.Get();
    if (step == nullptr || !step->IsPlaying() || bubble == nullptr || !step->stepAppearance.showChatBubble)
        return;
    // The step must renew its texts first, because the strings are read from its stepAppearance
    // right after.
    step->RefreshTexts();
    const TutorialStepAppearance& a = step->stepAppearance;
    bubble->SetTexts(a.ChatBubbleTitle, a.ChatBubbleSubtitle, a.ChatBubbleInfo);
}

bool TutorialManager::IsTutorialActive() const {
    const TutorialHandler* active = ActiveTutorial.Get();
    return active != nullptr && active->TutorialActive;
}

void TutorialManager::FinishActiveTutorial(bool safeMode) {
    if (TutorialHandler* active = ActiveTutorial.Get()) active->FinishTutorial(safeMode);
}

int TutorialManager::TutorialLayer() {
    // The layer id is looked up once and kept. A negative result is not taken as final, so the
    // next call asks again.
    if (tutorialLayer_ < 0) tutorialLayer_ = Layers::NameToLayer("TutorialLayer");
    return tutorialLayer_;
}

TutorialStep* TutorialManager::ActiveStep() const {
    const TutorialHandler* active = ActiveTutorial.Get();
    return active != nullptr ? active->GetActiveStep() : nullptr;
}

// Returns 0 when there is no active tutorial, so a report made then carries step 0.
int TutorialManager::ActiveStepId() const {
    const TutorialHandler* active = ActiveTutorial.Get();
    return active != nullptr ? active->GetCurrentStepId() : 0;
}

void TutorialManager::OnBlockedTap() {
    if (TutorialHandler* active = ActiveTutorial.Get()) active->OnBlockerClick();
}

// Opens the canvas and sets up the adviser of the side. It can be called again with another side;
// Side and the canvas are updated even when there is no adviser image.
void TutorialManager::Init(PlayerSide playerSide) {
    Side = playerSide;
    if (SceneObject* canvas = tutorialCanvasRef.Get()) canvas->SetActive(true);
    Image* advisor = advisorImage.Get();
    if (advisor == nullptr) return;
    // The adviser of the side, made anew under the adviser's place.
    for (SceneObject* child : advisor->Object().Children()) DestroyImmediate(child);
    // Any side other than South, including None, gets the art of the north.
    const bool south = playerSide == PlayerSide::South;
    std::string art;
    if (ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf())
        art = south ? "2_adviser_img" : "1_adviser_img";
    else
        art = south ? "adviser_south_skeleton" : "adviser_north_skeleton";
    SceneObject* figure = views::MakeRect("Adviser", &advisor->Object(), {360, 480}, {0, 0});
    Image* picture = figure->AddComponent<Image>();
    picture->spriteName = art;
    // The figure is only decoration: as a raycast target it would take taps meant for the overlay
    // or the hole.
    picture->raycastTarget = false;
}

// Applies what a step shows apart from its target. The validate action is handed to the bubble, so
// it is dropped when the step shows no bubble.
void TutorialManager::SetStepDetails(const TutorialStepAppearance& details,
                                     std::function<void()> stepValidateAction) {
    MaskHandler* mask = maskHandler.Get();
    if (mask != nullptr) {
        mask->Reset();
        // Just the maskless case is settled here. Any other shape has to wait for SetMask, which
        // knows the target's position and size; until then the mask images stay parked off screen.
        if (details.maskShape == MaskShape::None) mask->ShowMask(details.showOverlay);
    }
    if (Image* advisor = advisorImage.Get()) advisor->Object().SetActive(details.showAdvisor);
    if (ChatBubbleManager* bubble = chatBubbleManager.Get()) {
        if (details.showChatBubble)
            bubble->Show(details.ChatBubbleTitle, details.ChatBubbleSubtitle, details.ChatBubbleInfo,
                         details.bubbleLocalPosition, std::move(stepValidateAction));
        else
            bubble->Hide();
    }
}

// Cuts the hole over a target and points the hand at it. None returns at once and changes neither
// mask nor hand.
void TutorialManager::SetMask(MaskShape shape, std::optional<Vector2> position,
                              std::optional<Vector3> rotation, std::optional<float> width,
                              std::optional<float> height, std::optional<Vector2> handIconOffset) {
    if (shape == MaskShape::None) return;
    const Vector2 at = position.value_or(Vector2{0, 0});
    const Vector3 turn = rotation.value_or(Vector3{0, 0, 0});
    // A missing size becomes -1. A missing width thus gives a rectangle with no area, for which
    // LetsThrough refuses every tap.
    const float w = width.value_or(-1);
    const float h = height.value_or(-1);
    if (MaskHandler* mask = maskHandler.Get()) {
        // A circle, or a shape without a height, uses the width for both sides. Width 120 with no
        // height gives 120 by 120, and a circle given 120 by 80 is also 120 by 120; a rectangle
        // keeps 120 by 80.
        if (shape == MaskShape::Circle || h <= 0)
            mask->ShowMask(shape, at, turn, w);
        else
            mask->ShowMask(shape, at, turn, w, h);
    }
    // With no position there is no target to point at, so the hand is left as it was.
    if (!position) return;
    const Vector2 offset = handIconOffset.value_or(Vector2{0, 0});
    // A target at (300, 400) with an offset of (20, -30) sends the hand to (320, 370).
    SetHandIndicator(Vector3{at.x + offset.x, at.y + offset.y, 0});
}

// Sets a new target and restarts the hand's loop at once instead of waiting for the current round
// to end.
void TutorialManager::SetHandIndicator(Vector3 localPosition) {
    _targetPosition = localPosition;
    // The loop has no end of its own. Unless the old one is stopped, two loops would keep
    // restarting the same sequence.
    StopRoutine(hand_);
    if (SceneObject* hand = handIndicatorRef.Get()) hand->SetActive(true);
    hand_ = StartRoutine(IAnimateHand());
}

Routine TutorialManager::IAnimateHand() {
    co_await WaitSeconds(0.0001);
    for (;;) {
        AnimateHand();
        co_await WaitSeconds(kHandRepeat);
    }
}

// Plays one round: the hand starts clear at the canvas's lower-left corner, fades in while gliding
// to the target, then plays its press frames.
void TutorialManager::AnimateHand() {
    // The previous round may still be running, and its tweens would fight the new ones over the
    // hand's position and alpha.
    KillSequence(seq_);
    SceneObject* hand = handIndicatorRef.Get();
    auto* rect = hand != nullptr ? hand->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    rect->anchorMin = rect->anchorMax = Vector2{0, 0};
    rect->anchoredPosition = Vector2{0, 0};
    Image* picture = handIndicatorImage.Get();
    if (picture != nullptr) picture->color.a = 0;
    // The press frames wait for the hand's arrival.
    UIImageAnimator* frames = imageAnimator.Get();
    if (frames != nullptr) {
        frames->CanPlay = false;
        frames->Rewind();
    }
    const Weak<UIImageAnimator> weakFrames(frames);
    const Weak<RectTransform> weakRect(rect);
    const Weak<Image> weakPicture(picture);
    // The target is copied for this round; a change of _targetPosition takes effect because
    // SetHandIndicator starts a new round.
    const Vector2 target{_targetPosition.x, _targetPosition.y};
    seq_ = MakeSequence();
    auto glide =
        TweenTo([weakRect] { return weakRect.Get() != nullptr ? weakRect->anchoredPosition : Vector2{}; },
                [weakRect](Vector2 p) {
                    if (RectTransform* r = weakRect.Get()) r->anchoredPosition = p;
                },
                target, static_cast<float>(kHandGlide));
    glide->SetEase(Ease::OutQuart);
    seq_->Insert(0, glide);
    seq_->Insert(0,
                 TweenTo([weakPicture] { return weakPicture.Get() != nullptr ? weakPicture->color.a : 1.0f; },
                         [weakPicture](float a) {
                             if (Image* image = weakPicture.Get()) image->color.a = a;
                         },
                         1.0f, 0.5f));
    // The callback sits at the glide's end, so the press begins when the hand is on the target,
    // not on the way.
    seq_->InsertCallback(static_cast<float>(kHandGlide), [weakFrames] {
        if (UIImageAnimator* played = weakFrames.Get()) played->Restart();
    });
    seq_->SetLink([weakRect] { return weakRect.Get() != nullptr; });
}

// Only hides the object. The loop in hand_ goes on unseen until SetHandIndicator stops it and
// shows the hand again.
void TutorialManager::HideHandIndicator() {
    if (SceneObject* hand = handIndicatorRef.Get()) hand->SetActive(false);
}

// Divides by the canvas's scale to get canvas units: at scale 0.5, (100, 50) becomes (200, 100).
// The x scale serves both axes, and a missing or zero scale counts as 1, which avoids a division
// by zero.
Vector2 TutorialManager::WidgetToCanvasCameraUIPosition(Vector3 position) const {
    const SceneObject* canvas = tutorialCanvasRef.Get();
    const auto* rect = canvas != nullptr ? canvas->GetComponent<RectTransform>() : nullptr;
    const float s = rect != nullptr && rect->localScale.x != 0 ? rect->localScale.x : 1.0f;
    return {position.x / s, position.y / s};
}

// Returns the height of one pixel when the screen is two units high: 2 / 1000 = 0.002 for a height
// of 1000. The first value is kept for good, so a later change of screen size does not alter it; a
// failed attempt is not kept and is tried again.
std::optional<float> TutorialManager::RootScale() {
    if (rootScale_) return rootScale_;
    // The widget kit's first root gives the scale; none while the kit has no root.
    const WidgetCameraInput* root = FindObjectOfType<WidgetCameraInput>();
    if (root == nullptr || Screen::height() <= 0) return std::nullopt;
    rootScale_ = 2.0f / static_cast<float>(Screen::height());
    return rootScale_;
}

// Worked out once and kept, for example (540, 960) on a 1080 by 1920 screen. Later changes of
// screen size are not followed.
Vector2 TutorialManager::HalfScreenSize() {
    if (!halfScreenSize_)
        halfScreenSize_ =
            Vector2{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
    return *halfScreenSize_;
}

// ---- reports

Routine TutorialManager::ISend(const char* route, JsonObject body) {
    // The reply is not looked at: a refused or lost report changes nothing for the player.
    Response response;
    co_await RequestManager::Instance().Send(route, std::move(body), response);
}

void TutorialManager::LogTutorialStep(bool isStart, int stepId, bool skip, bool spawnMonster) {
    // A step id of -1 stands for the step active at the moment of the call, not when the request
    // goes out.
    const int id = stepId == -1 ? ActiveStepId() : stepId;
    // The spawn flag is sent only when the caller asks for it and the monster has not been spawned
    // yet.
    const bool spawn = spawnMonster && !GameTutorialSteps::HasMonsterSpawned();
    StartRoutine(ISend(OnboardingRequests::OnboardingRoute,
                       OnboardingRequests::StepBody(id, TutorialABTest::NewTutorial, skip,
                                                    isStart ? "start" : "stop", spawn)));
}

void TutorialManager::LogOnboardingBlocker(std::uint64_t userId) {
    StartRoutine(ISend(OnboardingRequests::OnboardingRoute,
                       OnboardingRequests::BlockerBody(userId, ActiveStepId(), TutorialABTest::NewTutorial)));
}

// The tutorial's metrics go on the manager's own routine straight to the metric request, so that
// they are sent in the intro scene too, where the main scene's controller does not exist yet.
void TutorialManager::LogTutorialAnimationState(const JsonObject& extra) {
    StartRoutine(SendMetricRequest("tutorialAnimation", extra));
}

void TutorialManager::LogShowChooseSide(const JsonObject& extra) {
    StartRoutine(SendMetricRequest("showChooseSide", extra));
}

void TutorialManager::LogChooseSideAction(const std::string& action) {
    StartRoutine(SendMetricRequest("chooseSideAction",
                                   JsonObject{{"location", "tutorialAnimation"}, {"action", action}}));
}

// ---- TutorialManagerGame

TutorialManagerGame* TutorialManagerGame::Game() {
    // Gives null both when no manager exists and when the current one is of another kind, so
    // callers must check it.
    return dynamic_cast<TutorialManagerGame*>(TutorialManager::Instance());
}

// Besides the base set-up, limits the event cameras to the tutorial's layers, after saving what
// they had.
void TutorialManagerGame::Init(PlayerSide playerSide) {
    TutorialManager::Init(playerSide);
    // The masks are saved once until ResetCameraLayers. Saving on a repeated call would record the
    // tutorial's own mask as the default, and the real one would be lost.
    if (!saved_) {
        defaultEventLayers.clear();
        defaultCullingMasks.clear();
        for (const auto& camera : eventCameras) {
            const WidgetCameraInput* input = camera.Get();
            // A missing camera still gets an entry, so index i in both saved lists keeps matching
            // index i in eventCameras.
            defaultEventLayers.push_back(input != nullptr ? input->eventReceiverMask
                                                          : WidgetCameraInput::kAllLayers);
            defaultCullingMasks.push_back(input != nullptr ? input->cullingMask
                                                           : WidgetCameraInput::kAllLayers);
        }
        // The engine cameras of the city and of the kingdom map, each when it exists.
        const Camera* city = CityCamera();
        // An empty value records that the camera did not exist, so the reset leaves it alone
        // instead of writing an invented mask.
        cityCameraDefaultCullingMask = city != nullptr ? std::optional<int>(city->cullingMask) : std::nullopt;
        kingdomCameraDefaultCullingMask = Ports::Get<MapPort>().KingdomCameraCullingMask();
        saved_ = true;
    }
    for (const auto& camera : eventCameras)
        if (WidgetCameraInput* input = camera.Get()) input->eventReceiverMask = tutorialLayerMask;
    if (SceneObject* camera = TutorialCameraRef.Get()) camera->SetActive(true);
}

// Undoes Init. Called without a saved state it just turns the tutorial camera off, so calling it
// twice does no harm to the masks.
void TutorialManagerGame::ResetCameraLayers() {
    if (saved_) {
        // The bound on the saved list covers cameras added to eventCameras after the save; they
        // have no stored mask and are left as they are.
        for (std::size_t i = 0; i < eventCameras.size() && i < defaultEventLayers.size(); ++i)
            if (WidgetCameraInput* input = eventCameras[i].Get()) {
                input->eventReceiverMask = defaultEventLayers[i];
                input->cullingMask = defaultCullingMasks[i];
            }
        if (Camera* city = CityCamera(); city != nullptr && cityCameraDefaultCullingMask)
            city->cullingMask = *cityCameraDefaultCullingMask;
        if (kingdomCameraDefaultCullingMask)
            Ports::Get<MapPort>().SetKingdomCameraCullingMask(*kingdomCameraDefaultCullingMask);
        // Lets the next Init take a fresh copy of the masks, which may have changed in the
        // meantime.
        saved_ = false;
    }
    if (SceneObject* camera = TutorialCameraRef.Get()) camera->SetActive(false);
}

bool TutorialManagerGame::ActiveTutorialCompleted() const {
    const TutorialHandler* active = ActiveTutorial.Get();
    // Having no active tutorial counts as completed, so the scroll and zoom blocks below are
    // lifted rather than left on.
    return active == nullptr || active->IsTutorialCompleted();
}

// Found by path on first use and kept weakly. When the object is destroyed, for instance with its
// scene, the next call searches again; the result can be null. The other lookups by path work the
// same way.
ScrollRect* TutorialManagerGame::CityScrollView() {
    if (!cityScrollView_.Get() && !cityScrollViewRef.empty())
        if (SceneObject* object = PlayerInput::Find(cityScrollViewRef))
            cityScrollView_ = Weak<ScrollRect>(object->GetComponent<ScrollRect>());
    return cityScrollView_.Get();
}

UIPinchToZoom* TutorialManagerGame::CityCameraPinchZoom() {
    if (!cityPinchZoom_.Get() && !cityCameraRef.empty())
        if (SceneObject* object = PlayerInput::Find(cityCameraRef))
            cityPinchZoom_ = Weak<UIPinchToZoom>(object->GetComponent<UIPinchToZoom>());
    return cityPinchZoom_.Get();
}

Camera* TutorialManagerGame::CityCamera() {
    if (!cityCamera_.Get() && !cityCameraRef.empty())
        if (SceneObject* object = PlayerInput::Find(cityCameraRef))
            cityCamera_ = Weak<Camera>(object->GetComponent<Camera>());
    return cityCamera_.Get();
}

// The presence of any one of the three keys is enough; the stored value is not read.
bool TutorialManagerGame::IsOnboardCompleted() {
    const Settings& settings = Settings::Instance();
    for (const char* key : {"onboardingCompleted", "onboardingTrainCompleted", "onboardingResearchCompleted"})
        if (settings.HasKey(key)) return true;
    return false;
}

void TutorialManager::CheckTripleClick() {
    const auto& user = Game::Instance().m_User;
    tripleClickEnabled =
        ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf() && user && user->PlayerSide != PlayerSide::None;
}

void TutorialManager::OnTripleClick() {
    const StartSceneManager* start = FindObjectOfType<StartSceneManager>(true);
    // The search includes inactive objects. Outside the main scene the gesture does nothing.
    if (start == nullptr || !start->IsInMainScene) return;
    if (TutorialHandler* active = ActiveTutorial.Get()) active->SkipTutorial();
}

Camera* TutorialManagerGame::MenuCamera() {
    if (!menuCamera_.Get() && !menuCameraRef.empty())
        if (SceneObject* object = PlayerInput::Find(menuCameraRef))
            menuCamera_ = Weak<Camera>(object->GetComponent<Camera>());
    return menuCamera_.Get();
}

// Converts a world position seen by the menu camera into canvas units measured from the screen's
// centre. Without that camera the position is only divided by the canvas's scale.
Vector2 TutorialManagerGame::WidgetToCanvasUIPosition(Vector3 position) {
    const Camera* camera = MenuCamera();
    if (camera == nullptr) return WidgetToCanvasCameraUIPosition(position);
    const Vector3 screen = camera->ViewportToScreenPoint(camera->WorldToViewportPoint(position));
    const Vector2 half = HalfScreenSize();
    // On a 1080 by 1920 screen, a point at viewport (0.75, 0.5) is at pixel (810, 960). Less the
    // half size (540, 960) that is (270, 0), and with a canvas scale of 0.5 the result is (540,
    // 0).
    return WidgetToCanvasCameraUIPosition(Vector3{screen.x - half.x, screen.y - half.y, 0});
}

// Sets the scroll view from the tutorial's state at this moment, so it has to be called again once
// the tutorial completes to give scrolling back.
void TutorialManagerGame::TutorialBlockScrollViews() {
    if (ScrollRect* scroll = CityScrollView()) scroll->SetEnabled(ActiveTutorialCompleted());
}

void TutorialManagerGame::TutorialBlockPinchZoom() {
    const bool completed = ActiveTutorialCompleted();
    if (UIPinchToZoom* zoom = CityCameraPinchZoom()) zoom->SetEnabled(completed);
    // The kingdom map's pan and zoom (nothing while the map has no grid).
    Ports::Get<HudMapPort>().SetCameraControllerEnabled(completed);
}

// Fades the two HUD holders as wholes, adding a canvas group where there is none. Missing holders
// are skipped one by one, so one can still be set without the other.
void TutorialManagerGame::SetHudHoldersAlpha(float alpha) {
    const UIManager* manager = UIManager::Instance();
    if (manager == nullptr || manager->uiComponents == nullptr) return;
    for (const Weak<SceneObject>* holder :
         {&manager->uiComponents->overlayHolder, &manager->uiComponents->notificationHolder}) {
        SceneObject* object = holder->Get();
        if (object == nullptr) continue;
        auto* group = object->GetComponent<CanvasGroup>();
        if (group == nullptr) group = object->AddComponent<CanvasGroup>();
        group->alpha = alpha;
    }
}

void TutorialManagerGame::PlayMainTutorial() {
    if (TutorialHandler* main = tutorial.Get()) main->PlayTutorial();
}

// ---- the overlay canvas

SceneObject* BuildTutorialOverlay(TutorialManager& manager, SceneObject* parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create("Tutorial Canvas", parent);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 900;
    // The canvas sorts by its own order instead of its parent's, which lets the tutorial draw
    // above canvases of lower order.
    canvas->overrideSorting = true;
    canvas->FitScreen({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    root->AddComponent<GraphicRaycaster>();

    // The overlay: a dim layer over the whole screen that catches every tap outside the target.
    SceneObject* overlay = Stretched("Overlay", root);
    auto* dim = overlay->AddComponent<TutorialOverlayImage>();
    dim->color = Color{0, 0, 0, MaskHandler::kOverlayAlpha};
    // WakeImages looks for this button on the overlay, so it must exist before that call at the
    // end.
    overlay->AddComponent<Button>();
    const auto shape = [root](const char* name, Color color) {
        Image* image = Picture(name, root, {100, 100}, {0, 0});
        image->color = color;
        // The shapes start hidden and stay so until setMaskImage turns them on for a step.
        image->Object().SetActive(false);
        return &image->Object();
    };
    SceneObject* mask = shape("Mask", Color{1, 1, 1, 0.15f});
    SceneObject* highlight = shape("Highlight", Color{1, 0.86f, 0.35f, 0});
    // Fully clear by default: it marks the area of the hole for LetsThrough and becomes visible
    // only while HightlightBlocker flashes it.
    SceneObject* blocker = shape("Blocker", Color{1, 1, 1, 0});
    // Lifted targets: drawn over the overlay, so that they alone take taps.
    SceneObject* interactables = Stretched("Interactables", root);

    Image* advisor = Picture("Advisor", root, {360, 480}, {-330, 560});
    advisor->Object().SetActive(false);
    SceneObject* hand = MakeRect("Hand", root, {120, 120}, {0, 0});
    Image* handPicture = hand->AddComponent<Image>();
    handPicture->spriteName = "tutorial_hand";
    // The hand lies over the target, so it must not take the tap it is asking for.
    handPicture->raycastTarget = false;
    auto* handFrames = hand->AddComponent<UIImageAnimator>();
    handFrames->sprites = {"tutorial_hand", "tutorial_hand_press"};
    handFrames->spriteDuration = 12;
    handFrames->loopDelay = 0.4f;
    handFrames->image = Weak<Image>(handPicture);
    hand->SetActive(false);

    SceneObject* bubble = MakeRect("Chat Bubble", root, {640, 440}, {160, 560});
    Image* panel = bubble->AddComponent<Image>();
    panel->color = Color{0.96f, 0.93f, 0.84f, 1};
    panel->raycastTarget = false;
    auto* group = bubble->AddComponent<CanvasGroup>();
    // Taps on the bubble fall through to the overlay, whose handler offers them to the bubble's
    // action. One path thus serves a tap on the bubble and a tap beside it.
    group->blocksRaycasts = false;
    const Color ink{0.12f, 0.10f, 0.08f, 1};
    // A title line, a subtitle of up to three lines, an info of up to four, the continue hint.
    Text* title = Label("Title", bubble, {580, 60}, {0, 175}, 40, ink);
    Text* subtitle = Label("Subtitle", bubble, {580, 120}, {0, 80}, 32, ink);
    Text* info = Label("Info", bubble, {580, 140}, {0, -60}, 30, ink);
    Text* more = Label("Continue", bubble, {580, 44}, {0, -180}, 26, Color{0.35f, 0.25f, 0.10f, 1});
    for (Text* t : {title, subtitle, info, more}) t->alignment = Text::Alignment::Center;
    bubble->SetActive(false);

    auto* bubbleManager = bubble->AddComponent<ChatBubbleManager>();
    bubbleManager->objectRef = Weak<SceneObject>(bubble);
    bubbleManager->titleText = Weak<Text>(title);
    bubbleManager->subtitleText = Weak<Text>(subtitle);
    bubbleManager->infoText = Weak<Text>(info);
    bubbleManager->continueText = Weak<Text>(more);
    bubbleManager->canvasGroup = Weak<CanvasGroup>(group);

    auto* maskHandler = root->AddComponent<MaskHandler>();
    // This link is what opens the hole: without it the overlay would catch taps on the target too.
    dim->maskHandler = Weak<MaskHandler>(maskHandler);
    maskHandler->tutorialCanvasRef = Weak<SceneObject>(root);
    maskHandler->overlayImageRef = Weak<SceneObject>(overlay);
    maskHandler->maskImageRef = Weak<SceneObject>(mask);
    maskHandler->maskImageHighlightRef = Weak<SceneObject>(highlight);
    maskHandler->maskImageBlockerRef = Weak<SceneObject>(blocker);
    // Lists the sprite, glow sprite and image type of each shape. The rectangle is sliced, so its
    // borders keep their size when it is stretched to a target; a new shape needs an entry here to
    // be drawn.
    maskHandler->maskShapes = {
        {MaskShape::Circle, "tutorial_mask_circle", "tutorial_mask_circle_glow", Image::Type::Simple},
        {MaskShape::Rectangle, "tutorial_mask_rect", "tutorial_mask_rect_glow", Image::Type::Sliced}};
    root->SetActive(false);
    // The handler takes its images when it wakes: with the canvas hidden, that is now.
    maskHandler->WakeImages();

    // The manager gets weak references only. The objects belong to the scene, and once they are
    // destroyed the manager's methods find nothing and skip them.
    manager.maskHandler = Weak<MaskHandler>(maskHandler);
    manager.chatBubbleManager = Weak<ChatBubbleManager>(bubbleManager);
    manager.tutorialCanvasRef = Weak<SceneObject>(root);
    manager.advisorImage = Weak<Image>(advisor);
    manager.handIndicatorRef = Weak<SceneObject>(hand);
    manager.handIndicatorImage = Weak<Image>(handPicture);
    manager.imageAnimator = Weak<UIImageAnimator>(handFrames);
    manager.uiIneractiblesParentRef = Weak<SceneObject>(interactables);
    // Must be set before TutorialManagerGame::Init, which gives this mask to the event cameras.
    manager.tutorialLayerMask = Layers::Mask({Layers::TutorialLayer});
    return root;
}

}  // namespace bluegray::tutorial
