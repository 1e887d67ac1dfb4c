// GameTutorial's presentation: the HUD hidden and revealed part by part, the adviser sliding in
// with the speech bubble, the small adviser bubble on a target, the overlay's flash on a blocked
// tap, the pointing hand and the lift of one element above the overlay.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "map/ports/map_targets_port.hpp"
#include "map/ports/map_view_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::tutorial {
namespace {

// The HUD parts by the names the interface gives them; a part the HUD does not have is skipped.
constexpr std::array<const char*, 8> kPartNames = {
    "Resources Display", "User Header",       "Chat Display",     "Bottom Menu",
    "Chapter Book",      "New Queue Display", "Free Gold Button", "Right Side",
};
constexpr const char* kTopShade = "Top Shade";
constexpr const char* kMainGoldButton = "Main Gold Button";
// Must match the child name the builder gives on the chat bubble and the monster mask.
// ShowHandIndicator looks it up by this string, and a mismatch only leaves the hand at its
// template position.
constexpr const char* kHandSpawnPoint = "HandIndicatorSpawnPoint";
// Counts within SortingLayer::OverUI, which ChangeLayer sets together with it.
constexpr int kLiftSortingOrder = 500;
// The queue display's rows, each row's button and the icon that names a training row.
constexpr const char* kQueueRows = "Rows";
constexpr const char* kQueueRowButton = "Action Button";
constexpr const char* kQueueRowIcon = "Icon";
constexpr const char* kTrainingIcon = "train_icon";

// Looks at all direct children before going deeper, so a near match wins over one nested in an
// earlier sibling. Below that it goes depth first, branch by branch. The root itself is not
// tested, and a null root gives null, so lookups can be chained without checks.
SceneObject* FindUnder(SceneObject* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (SceneObject* child : root->Children()) {
        if (child->Name() == name) return child;
    }
    for (SceneObject* child : root->Children()) {
        if (SceneObject* found = FindUnder(child, name)) return found;
    }
    return nullptr;
}

// Adds the group on first use, so a part without one can still be faded. Null passes through,
// which lets callers wrap FindUnder directly.
CanvasGroup* GroupOf(SceneObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* group = object->GetComponent<CanvasGroup>()) return group;
    return object->AddComponent<CanvasGroup>();
}

// The result becomes the suffix of a text term, so a changed spelling here changes which terms are
// looked up. Without a user it is "None".
std::string SideName() {
    const Game& game = Game::Instance();
    const PlayerSide side = game.m_User ? game.m_User->PlayerSide : PlayerSide::None;
    switch (side) {
        case PlayerSide::North:
            return "North";
        case PlayerSide::South:
            return "South";
        default:
            return "None";
    }
}

// False for a missing user and for a player with no side too, so the adviser's name and pictures
// fall back to the northern ones in those cases.
bool IsSouth() {
    const Game& game = Game::Instance();
    return game.m_User && game.m_User->PlayerSide == PlayerSide::South;
}

std::string AdviserNameTerm() {
    return IsSouth() ? "SouthSideAdviserName" : "NorthSideAdviserName";
}

// The target's height in the camera's units: -1 at the screen's foot, 1 at its top (the screen
// measures in pixels from the lower-left corner; a world-space canvas, as the city's, shows its
// objects where its camera draws them).
float CameraY(const SceneObject* target) {
    // With a height of 1920, a point at pixel 1440 gives 2 * 1440 / 1920 - 1 = 0.5, and the middle
    // of the screen gives 0. A target without a rect, or a screen without a height, counts as the
    // middle.
    const auto* rect = target->GetComponent<RectTransform>();
    const int height = Screen::height();
    if (rect == nullptr || height <= 0) return 0.f;
    const Vector3 world = rect->position();
    const Canvas* canvas = Canvas::Of(*target);
    const float screenY = canvas != nullptr ? canvas->WorldToScreen(world).y : world.y;
    return 2 * screenY / static_cast<float>(height) - 1;
}

}  // namespace

// Release builds compile to a plain false. Other builds compare the active server with the staging
// address of the active game data.
bool GameTutorial::ShowsDebugSkip() {
#ifdef NDEBUG
    return false;
#else
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    const GameSwitcherSettings& build = GameSwitcherSettings::Instance();
    try {
        // The empty check comes first, so with no server chosen the game data is not asked for at
        // all.
        return !build.ActiveServer.empty() &&
               build.ActiveServer == build.ActiveGameData().GameServerStagingURL;
    } catch (const std::out_of_range&) {
        return false;  // settings that name no product have no staging server
    }
#endif
}

// Reaches the object and its direct children only; deeper descendants keep their layer.
// ChangeLayer and RestoreToOriginalLayer both go through here, so a lift and its undo touch the
// same depth.
void SetLayerWithChildren(SceneObject& obj, int layer) {
    obj.SetLayer(layer);
    for (SceneObject* child : obj.Children()) child->SetLayer(layer);
}

// The enum value is the index into kPartNames, so both orders must stay in step: index 5, for
// example, is "New Queue Display". Although const, the call may add a CanvasGroup to the part it
// finds. Null means an index out of range or a part the HUD lacks.
CanvasGroup* GameTutorial::HudPart(UIElements element) const {
    const auto index = static_cast<std::size_t>(element);
    if (index >= kPartNames.size()) return nullptr;
    return GroupOf(FindUnder(_hud.Get(), kPartNames[index]));
}

// ---- HUD

void GameTutorial::HideUI() {
    // Remembered for ShowUI, which does nothing unless this flag is set.
    _hudHidden = true;
    SceneObject* hud = _hud.Get();
    if (CanvasGroup* shade = GroupOf(FindUnder(hud, kTopShade))) shade->alpha = 0;
    for (std::size_t i = 0; i < kPartNames.size(); ++i) {
        if (CanvasGroup* group = HudPart(static_cast<UIElements>(i))) {
            // A fade still running would write its own alpha over the zero on its next step, so it
            // is stopped first.
            TweenRunner::Instance().KillTweensOf(group);
            group->alpha = 0;
        }
    }
    if (SceneObject* gold = FindUnder(hud, kMainGoldButton)) gold->SetActive(false);
}

void GameTutorial::ShowUI() {
    // Only a HUD the tutorial hid comes back: the instant finish of a player who never saw the
    // tutorial leaves the HUD as the game set it up.
    if (!std::exchange(_hudHidden, false)) return;
    // The exchange above has cleared the flag, so a second call returns early and does not start
    // the fades again.
    SceneObject* hud = _hud.Get();
    if (CanvasGroup* shade = GroupOf(FindUnder(hud, kTopShade))) Fade(*shade, 1, 1);
    for (std::size_t i = 0; i < kPartNames.size(); ++i) {
        const auto element = static_cast<UIElements>(i);
        // The queue display rests at 0.9 rather than full alpha; IShowUIElement uses the same
        // value, and the two must agree or the part's look would depend on how it was revealed.
        if (CanvasGroup* group = HudPart(element))
            Fade(*group, element == UIElements::QueueDisplay ? 0.9f : 1.f, 1);
    }
    if (SceneObject* gold = FindUnder(hud, kMainGoldButton)) gold->SetActive(true);
}

void GameTutorial::ShowUIElement(UIElements element) {
    // An unknown element is rejected before _currentUIElement is written, so the last valid
    // element stays recorded.
    if (static_cast<std::size_t>(element) >= kPartNames.size()) return;
    _currentUIElement = element;
    if (CanvasGroup* group = HudPart(element)) ShowUIElement(*group);
}

void GameTutorial::ShowUIElement(CanvasGroup& group) {
    // The routine waits a frame before it touches the group, so it gets a weak reference and can
    // stop quietly if the part has been destroyed by then.
    StartOwnRoutine(IShowUIElement(Weak<CanvasGroup>(&group)));
}

Routine GameTutorial::IShowUIElement(Weak<CanvasGroup> part) {
    co_await NextFrame{};
    CanvasGroup* group = part.Get();
    if (group == nullptr) co_return;
    // The alpha follows _currentUIElement, not the group passed in, so the element has to be
    // recorded before the routine reaches this line.
    Fade(*group, _currentUIElement == UIElements::QueueDisplay ? 0.9f : 1.f, 1)->SetDelay(0.3f);
    if (auto* rect = group->Object().GetComponent<RectTransform>()) {
        // The resting height is read before the flip. A part resting at y = -120 jumps to 120 and
        // slides back to -120; one resting at 0 does not move.
        const float y = rect->anchoredPosition.y;
        rect->anchoredPosition.y = -y;
        AnchorPosY(*rect, y, 0.5f)->SetEase(Ease::OutQuint).SetDelay(0.3f);
        // The slide ends at 0.3 + 0.5 = 0.8 seconds, so the punch at 1 second starts on a part
        // that has come to rest.
        PunchScale(*rect, Vector3{0.05f, 0.05f, 0.05f}, 0.5f, 5, 0.2f)->SetDelay(1);
    }
}

// ---- cameras and content

void GameTutorial::SetupCameras(bool isTutorialEnabled) {
    // The switch hands the city's drawing from the city camera to the canvas interface's root
    // camera, which draws the tutorial too, and parks the over-canvas camera. This interface has
    // neither of those two cameras (UIManager::CanvasUiCamera is never set, and no camera draws
    // the "Over Canvas UI" layer on its own: the canvases draw themselves in their sorting order),
    // and the city camera is the only one that draws the city's canvas: switching it off, with
    // nothing to take over, would leave the city black under the tutorial. So the cameras stay as
    // they are; the tutorial's layer rule for the kingdom map's touches comes from the tutorial
    // port, which the map's touch handler asks.
    (void)isTutorialEnabled;
}

// The city's canvas keeps its camera here and in HideContent: the tutorial draws over it on the
// interface's own canvases (see SetupCameras).
void GameTutorial::ShowContent() {
    if (SceneObject* holder = _componentsHolder.Get()) holder->SetActive(true);
    if (SceneObject* blocker = _overlayBlocker.Get()) blocker->SetActive(true);
    InitAdvisor();
    // The objects are active at once, but the group keeps its present alpha for five seconds and
    // reaches 1 after 5.2. The builder starts it at 0, so a first showing stays unseen during that
    // wait.
    if (CanvasGroup* own = _ownGroup.Get()) Fade(*own, 1, 0.2f)->SetDelay(5);
}

void GameTutorial::HideContent() {
    // Cleared at once, so OnClickOverlay does not animate a bubble whose holder is switched off.
    _bubbleIsVisible = false;
    if (SceneObject* holder = _componentsHolder.Get()) holder->SetActive(false);
    if (SceneObject* blocker = _overlayBlocker.Get()) blocker->SetActive(false);
    HideHandIndicator();
    if (CanvasGroup* own = _ownGroup.Get()) Fade(*own, 0, 0.2f);
}

// ---- adviser and bubbles

void GameTutorial::InitAdvisor() {
    RectTransform* advisor = _advisor.Get();
    if (advisor == nullptr) return;
    for (SceneObject* child : advisor->Object().Children()) {
        if (child->Name() != "Portrait") Destroy(child);
    }
    if (IsTutorialCompleted()) return;
    if (Text* name = _advisorName.Get()) name->text = texts::Term(AdviserNameTerm());
    // The adviser's art is a picture named by the side (an animated figure has no art yet).
    if (SceneObject* portrait = advisor->Object().Find("Portrait")) {
        if (auto* image = portrait->GetComponent<Image>())
            image->spriteName = IsSouth() ? "2_adviser_img" : "1_adviser_img";
    }
    // The slide and the turn share delay, length and easing, so they read as one movement.
    AnchorPos(*advisor, kAdvisorShown, 0.5f)->SetEase(Ease::OutBack).SetDelay(0.5f);
    // The tween runs on the stored angle, not on the rotation, and SetAdvisorAngle keeps the two
    // in step.
    TweenTo([this] { return _advisorAngle; }, [this](float a) { SetAdvisorAngle(a); }, 0.f, 0.5f)
        ->SetEase(Ease::OutBack)
        .SetDelay(0.5f)
        .SetTarget(advisor);
}

// Variants other than the two handled give an empty string. HasAdvisorFirstMessage must list the
// same variants, or the bubble would open with no words or stay closed despite having some.
std::string GameTutorial::GetTutorialAdvisorFirstMessage() const {
    switch (ABTestType) {
        case TutorialABTest::Intro:
            return texts::Term("OnboardingStep1Text1_2019C");
        case TutorialABTest::NoIntro: {
            std::string text = texts::Term("OnboardingStep1Text2_2019");
            const std::string name = texts::Term(AdviserNameTerm());
            // The marker is six characters long. The search resumes behind the inserted name: with
            // a marker at 10 and a name of 5 characters it goes on from 15. So a name that itself
            // contained the marker could not make the loop endless.
            for (std::size_t at = text.find("{NAME}"); at != std::string::npos;
                 at = text.find("{NAME}", at + name.size()))
                text.replace(at, 6, name);
            return text;
        }
        default:
            return {};
    }
}

bool GameTutorial::HasAdvisorFirstMessage() const {
    return ABTestType == TutorialABTest::Intro || ABTestType == TutorialABTest::NoIntro;
}

void GameTutorial::ShowAdvisorFirstMessage() {
    // The words go in as a function, so the text is looked up when the bubble opens, after any
    // wait for a running hide.
    StartOwnRoutine(IShowAdvisorAndBubble(!HasAdvisorFirstMessage(),
                                          [this] { return GetTutorialAdvisorFirstMessage(); }));
}

void GameTutorial::ShowAdvisorAndBubble(const std::string& bubbleText, bool /*hasTapToContinue*/,
                                        bool hasSideDependingMessage) {
    // A side-dependent "Step" becomes "Step_North" or "Step_South". Emptiness is judged below on
    // the text passed in, not on this term, because the suffix alone would make it non-empty.
    const std::string term = hasSideDependingMessage ? bubbleText + "_" + SideName() : bubbleText;
    StartOwnRoutine(IShowAdvisorAndBubble(bubbleText.empty(), [term] { return texts::Term(term); }));
}

// Takes finished words and shows them as they are, with no term lookup. The lambda holds its own
// copy, because the routine may run on after the caller's string is gone.
void GameTutorial::ShowAdvisorAndBubbleWithString(const std::string& bubbleText, bool /*hasTapToContinue*/) {
    StartOwnRoutine(IShowAdvisorAndBubble(bubbleText.empty(), [bubbleText] { return bubbleText; }));
}

// The arguments are taken by value because the coroutine can outlive the call. It first waits out
// a running hide, whose completion callbacks would otherwise switch off the objects shown here.
Routine GameTutorial::IShowAdvisorAndBubble(bool empty, std::function<std::string()> words) {
    while (_isHiding) co_await NextFrame{};
    // Fetched after the last suspension point, so the raw pointers are not held across a frame.
    RectTransform* bubble = _chatBubble.Get();
    RectTransform* advisor = _advisor.Get();
    // An empty message switches off both the bubble and the adviser; the tweens below still bring
    // them to their shown positions.
    if (bubble != nullptr) bubble->Object().SetActive(!empty);
    if (advisor != nullptr) advisor->Object().SetActive(!empty);
    // The adviser moves from 0.5 to 1 second and the bubble from 1 to 1.5, so the bubble rises
    // once the adviser has arrived.
    if (bubble != nullptr) AnchorPosY(*bubble, kBubbleShownY, 0.5f)->SetEase(Ease::OutBack).SetDelay(1);
    if (advisor != nullptr) {
        AnchorPos(*advisor, kAdvisorShown, 0.5f)->SetEase(Ease::OutBack).SetDelay(0.5f);
        TweenTo([this] { return _advisorAngle; }, [this](float a) { SetAdvisorAngle(a); }, 0.f, 0.5f)
            ->SetEase(Ease::OutBack)
            .SetDelay(0.5f)
            .SetTarget(advisor);
    }
    _bubbleIsVisible = !empty;
    // The function is kept, not just its result, so the words can be produced again while the
    // bubble is up. An empty message clears it.
    _bubbleWords = empty ? std::function<std::string()>() : std::move(words);
    if (_bubbleWords) {
        if (Text* body = _chatBubbleBody.Get()) body->text = _bubbleWords();
    }
}

void GameTutorial::HideAdvisorAndBubble() {
    // A hide in progress is left to finish; starting over would replace the sequence whose
    // completion clears _isHiding.
    if (_isHiding) return;
    if (_advisorHideSequence) _advisorHideSequence->Kill();
    _advisorHideSequence = MakeSequence();
    // Holds back IShowAdvisorAndBubble until the sequence completes and clears it.
    _isHiding = true;
    if (SceneObject* small = _activeAdvisorSmallBubble.Get()) Destroy(small);
    _activeAdvisorSmallBubble = {};
    // The callbacks run 0.2 seconds later, when either object may be gone, so they capture weak
    // references and check them again.
    const Weak<RectTransform> advisor = _advisor;
    const Weak<RectTransform> bubble = _chatBubble;
    if (RectTransform* rect = advisor.Get()) {
        auto move = AnchorPos(*rect, kAdvisorHidden, 0.2f);
        move->SetEase(Ease::InBack).OnComplete([advisor] {
            if (RectTransform* r = advisor.Get()) {
                r->anchoredPosition = kAdvisorHidden;
                r->Object().SetActive(false);
            }
        });
        // Joined, not appended: slide, turn and drop run side by side, and the whole hide takes
        // 0.2 seconds instead of 0.6.
        _advisorHideSequence->Join(move);
        auto turn = TweenTo([this] { return _advisorAngle; }, [this](float a) { SetAdvisorAngle(a); },
                            kAdvisorHiddenAngle, 0.2f);
        turn->SetEase(Ease::InBack).OnComplete([this] { SetAdvisorAngle(kAdvisorHiddenAngle); });
        _advisorHideSequence->Join(turn);
    }
    if (RectTransform* rect = bubble.Get()) {
        auto drop = AnchorPosY(*rect, kBubbleHiddenY, 0.2f);
        drop->SetEase(Ease::InBack).OnComplete([this, bubble] {
            if (RectTransform* r = bubble.Get()) {
                r->anchoredPosition.y = kBubbleHiddenY;
                r->Object().SetActive(false);
            }
            // Cleared when the drop ends, not when it starts, so the bubble counts as visible
            // while it is still moving.
            _bubbleIsVisible = false;
        });
        _advisorHideSequence->Join(drop);
    }
    _advisorHideSequence->OnComplete([this] { _isHiding = false; });
    const Weak<GameTutorial> self(this);
    // The callbacks and the angle tween capture this, so the sequence is tied to the tutorial's
    // life through a weak reference.
    _advisorHideSequence->SetLink([self] { return self.Get() != nullptr; });
}

// The one place that writes both the stored angle and the rotation; tweens read the stored angle
// as their start, so setting the rotation elsewhere would make the next turn jump.
void GameTutorial::SetAdvisorAngle(float degrees) {
    _advisorAngle = degrees;
    if (RectTransform* advisor = _advisor.Get()) advisor->localRotation = Quaternion::AboutZ(degrees);
}

void GameTutorial::ShowSmallAdvisorBubble(SceneObject* target, const std::string& text,
                                          bool hasSideDependingMessage) {
    SceneObject* templ = _advisorBubble.Get();
    if (target == nullptr || templ == nullptr) return;
    const bool empty = text.empty();
    // Portrait and words are set on the template before it is cloned, so the clone is born with
    // them.
    if (Image* image = _smallAdvisorBubbleImage.Get()) {
        image->spriteName = IsSouth() ? "2_advisor_circle" : "1_advisor_circle";
        if (auto* rect = image->Object().GetComponent<RectTransform>())
            rect->localScale = Vector3{0.5f, 0.5f, 0.5f};
    }
    if (!empty) {
        if (Text* label = _advisorBubbleText.Get())
            label->text = texts::Term(hasSideDependingMessage ? text + "_" + SideName() : text);
    }
    const float y = CameraY(target);
    SceneObject* clone = Instantiate(*templ, target);
    _activeAdvisorSmallBubble = Weak<SceneObject>(clone);
    // The bubble takes the target's layer, so on a lifted target it is drawn and touched along
    // with it.
    clone->SetLayer(target->Layer());
    // On the scale from -1 to 1 this is the top quarter of the screen. At a height of 1920, pixel
    // 1500 gives 0.5625 and counts as above, while 1440 gives exactly 0.5 and does not.
    const bool above = y > 0.5f;
    if (auto* rect = clone->GetComponent<RectTransform>()) {
        rect->localRotation = Quaternion::AboutZ(above ? 180.f : 0.f);
        rect->anchoredPosition = Vector2{0, 200};
        // Minimum, maximum and pivot share this one point, so the bubble keeps its own size
        // instead of stretching with the target.
        const Vector2 anchor{0.5f, above ? 0.f : 1.f};
        rect->anchorMin = anchor;
        rect->anchorMax = anchor;
        rect->pivot = anchor;
    }
    // The template is kept inactive, so the clone has to be switched on here; with no text it
    // stays hidden.
    clone->SetActive(!empty);
}

void GameTutorial::HideSmallAdvisorBubble() {
    if (SceneObject* small = _activeAdvisorSmallBubble.Get()) Destroy(small);
    _activeAdvisorSmallBubble = {};
}

void GameTutorial::AnimateBubble() {
    RectTransform* bubble = _chatBubble.Get();
    if (bubble == nullptr) return;
    // OnClickOverlay checks this flag, so repeated taps do not stack punches on a scale already in
    // motion.
    _bubbleAnimating = true;
    const Weak<RectTransform> rect(bubble);
    PunchScale(*bubble, Vector3{0.1f, 0.1f, 0.1f}, 0.5f, 5, 0.5f)->SetDelay(0.1f).OnComplete([this, rect] {
        _bubbleAnimating = false;
        // Puts the scale back to exactly one after the punch, so no remainder carries into the
        // next.
        if (RectTransform* r = rect.Get()) r->localScale = Vector3::One();
    });
}

// ---- overlay, hand and lift

void GameTutorial::OnClickOverlay() {
    LogOnboardingBlocker();
    if (CanvasGroup* group = _overlayCanvasGroup.Get()) {
        // A tap during a flash stops it, and the new one starts from the alpha reached so far. One
        // full flash rises to 0.5 and falls back to 0 within a second.
        TweenRunner::Instance().KillTweensOf(group);
        auto flash = MakeSequence();
        auto in = Fade(*group, 0.5f, 0.5f);
        in->SetEase(Ease::InFlash);
        flash->Append(in);
        auto out = Fade(*group, 0.f, 0.5f);
        out->SetEase(Ease::OutFlash);
        flash->Append(out);
        // Tags the sequence with the group, so that KillTweensOf on the next tap finds it.
        flash->SetTarget(group);
    }
    if (_bubbleIsVisible && !_bubbleAnimating) AnimateBubble();
}

void GameTutorial::ShowHandIndicator(SceneObject* parentObj) {
    // Removes the previous hand first, so a single hand is tracked at a time. This also happens
    // when the new parent is null.
    HideHandIndicator();
    SceneObject* templ = _handIndicator.Get();
    if (parentObj == nullptr || templ == nullptr) return;
    SceneObject* hand = Instantiate(*templ, parentObj);
    hand->SetActive(true);
    if (SceneObject* spawn = parentObj->Find(kHandSpawnPoint)) {
        auto* from = spawn->GetComponent<RectTransform>();
        auto* to = hand->GetComponent<RectTransform>();
        // Without a spawn point the hand keeps the position it has in the template.
        if (from != nullptr && to != nullptr) to->anchoredPosition = from->anchoredPosition;
    }
    _currentHandIndicator = Weak<SceneObject>(hand);
}

void GameTutorial::HideHandIndicator() {
    if (SceneObject* hand = _currentHandIndicator.Get()) Destroy(hand);
    _currentHandIndicator = {};
}

void GameTutorial::ChangeLayer(SceneObject* obj, bool includeGraphicRaycaster) {
    if (obj == nullptr) return;
    // There is one slot for the original layer and it is read before the lift overwrites it.
    // Restore a lifted object before lifting another, or its layer is forgotten.
    _currentObjectOriginalLayer = obj->Layer();
    Canvas* canvas = obj->GetComponent<Canvas>();
    if (canvas == nullptr) canvas = obj->AddComponent<Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it; without this the layer
    // and order below would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingLayerID = SortingLayer::OverUI;
    canvas->sortingOrder = kLiftSortingOrder;
    // No shader channels to add: this interface's canvases hand every vertex channel to the renderer.
    SetLayerWithChildren(*obj, Layers::OverCanvasUI);
    // An object with its own canvas needs its own raycaster to receive touches. Callers that only
    // want the element seen, not tapped, leave the flag off.
    if (includeGraphicRaycaster && obj->GetComponent<GraphicRaycaster>() == nullptr)
        obj->AddComponent<GraphicRaycaster>();
    ShowHandIndicator(obj);
}

void GameTutorial::RestoreLayer(SceneObject* obj) {
    if (obj == nullptr) return;
    // The raycaster depends on the canvas, so it goes first. Both are removed at once rather than
    // at the end of the frame, so a lift in the same frame starts from a clean object.
    if (auto* raycaster = obj->GetComponent<GraphicRaycaster>()) DestroyImmediate(raycaster);
    if (auto* canvas = obj->GetComponent<Canvas>()) DestroyImmediate(canvas);
    RestoreToOriginalLayer(obj);
    HideHandIndicator();
}

void GameTutorial::RestoreLayerForChapterBookWidget(SceneObject* obj) {
    if (obj == nullptr) return;
    if (auto* raycaster = obj->GetComponent<GraphicRaycaster>()) DestroyImmediate(raycaster);
    // Unlike RestoreLayer, this keeps the canvas and only ends its sorting override, for a widget
    // that needs its canvas after the step.
    if (auto* canvas = obj->GetComponent<Canvas>()) canvas->overrideSorting = false;
    RestoreToOriginalLayer(obj);
    HideHandIndicator();
}

void GameTutorial::RestoreLayerToChildrenFromQueueDisplay(SceneObject* parentObj) {
    if (parentObj == nullptr) return;
    for (SceneObject* row : parentObj->Children()) {
        // The row was not lifted itself, so its layer serves as the one its button returns to,
        // whatever an earlier lift left in the slot.
        _currentObjectOriginalLayer = row->Layer();
        for (SceneObject* child : row->Children())
            if (child->Name() == kQueueRowButton) RestoreLayer(child);
    }
}

SceneObject* GameTutorial::QueueDisplayRows() const {
    const CanvasGroup* queues = HudPart(UIElements::QueueDisplay);
    return queues != nullptr ? FindUnder(&queues->Object(), kQueueRows) : nullptr;
}

// Gives the first row that shows the training icon and has an active button that can be tapped, or
// null if there is none. Inactive rows and rows with another icon are passed over.
SceneObject* GameTutorial::QueueTrainingButton() const {
    SceneObject* rows = QueueDisplayRows();
    if (rows == nullptr) return nullptr;
    for (SceneObject* row : rows->Children()) {
        if (!row->ActiveInHierarchy()) continue;
        const SceneObject* icon = row->Find(kQueueRowIcon);
        const Image* image = icon != nullptr ? icon->GetComponent<Image>() : nullptr;
        if (image == nullptr || image->spriteName != kTrainingIcon) continue;
        SceneObject* button = row->Find(kQueueRowButton);
        if (button != nullptr && button->ActiveInHierarchy() && button->GetComponent<Button>() != nullptr)
            return button;
    }
    return nullptr;
}

void GameTutorial::RestoreToOriginalLayer(SceneObject* obj) {
    // A negative layer means that none has been recorded, so there is nothing to go back to.
    if (obj == nullptr || _currentObjectOriginalLayer < 0) return;
    SetLayerWithChildren(*obj, _currentObjectOriginalLayer);
}

// ---- monster step and skip

void GameTutorial::HandleMaskOverMonster(bool isActive) {
    SceneObject* mask = _mask.Get();
    if (mask == nullptr) return;
    mask->SetActive(isActive);
    if (isActive) {
        // The hand becomes a child of the mask and takes the mask's own spawn point.
        ShowHandIndicator(mask);
    } else {
        HideHandIndicator();
    }
}

void GameTutorial::OnClickMonsterMaskButton() {
    // Only a monster's tile: the tutorial's monster is the one the map found for it.
    SceneObject* active = Ports::Get<MapPort>().ActiveKingdomTile();
    if (active == nullptr) return;
    const MapViewPort::MonsterTile monster = Ports::Get<MapViewPort>().ClosestLowLevelMonster();
    // The tap counts only if the active tile is the very one found for the tutorial and its
    // monster has a level above zero; otherwise no window opens.
    if (monster.tile != active || monster.monsterLevel <= 0) return;
    // The popup's attack aims at the map's target, as after a tap on the tile itself.
    Ports::Get<MapTargetsPort>().SetActiveKingdomTile(Game::Instance().ClosestLowLevelMonsterPosition);
    if (ScreenManager* screens = ScreenManager::Find()) screens->ShowScreen("Map Modals", false);
}

void GameTutorial::SetSkipButton() {
    Button* skip = _skipButton.Get();
    if (skip == nullptr) return;
    // Hidden first, so the button stays off unless the check below switches it on.
    skip->Object().SetActive(false);
#ifndef NDEBUG
    // A developer's way past the tutorial, never in a release build.
    if (ShowsDebugSkip()) {
        skip->Object().SetActive(true);
        skip->onClick.AddListener([this] { FinishGameTutorial(false); });
    }
#endif
}

// Null once the button is gone. The same holds for the two getters below, so callers must check
// before they compare or lift the object.
SceneObject* GameTutorial::GetBubbleButton() const {
    Button* button = _bubbleButton.Get();
    return button != nullptr ? &button->Object() : nullptr;
}

SceneObject* GameTutorial::GetOverlayButton() const {
    Button* button = _overlayButton.Get();
    return button != nullptr ? &button->Object() : nullptr;
}

SceneObject* GameTutorial::GetMaskButtonObject() const {
    Button* button = _maskButton.Get();
    return button != nullptr ? &button->Object() : nullptr;
}

}  // namespace bluegray::tutorial
