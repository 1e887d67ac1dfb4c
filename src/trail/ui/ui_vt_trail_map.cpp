/*
 * Runs the trail's map page: opening it stops the game's clock and pauses the trail, closing it
 * undoes both. On opening, UpdateView looks up the section for the next mile, sets its pictures,
 * animates the path's fill and hands the landmark ahead to both panels; the panel for the landmark
 * behind steps back by one itself. A tap on a panel opens the rewards modal with the landmark that
 * panel holds. The manager, menu and cards are looked up at each use and skipped when they are not
 * registered.
 */
#include "trail/ui/ui_vt_trail_map.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/page_container.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/model/trail_records.hpp"
#include "trail/ui/ui_component_bottom_menu.hpp"
#include "trail/ui/ui_component_destination_card.hpp"
#include "trail/ui/ui_vt_map_rewards_modal.hpp"
#include "trail/ui/ui_vt_mini_map.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

VeldtrekManager* Manager() {
    return ServiceLocator::Has<VeldtrekManager>() ? ServiceLocator::Get<VeldtrekManager>() : nullptr;
}

UIComponentBottomMenu* Menu() {
    return ServiceLocator::Has<UIComponentBottomMenu>() ? ServiceLocator::Get<UIComponentBottomMenu>()
                                                        : nullptr;
}

// The empty static set lets this return a reference even with no manager. Otherwise the reference
// belongs to the manager, so callers use it at once and do not store it.
const VeldMapSections& Sections() {
    static const VeldMapSections none;
    const VeldtrekManager* manager = Manager();
    return manager != nullptr ? manager->MapSections : none;
}

UIComponentDestinationCard* DestinationCard() {
    return ServiceLocator::Has<UIComponentDestinationCard>()
               ? ServiceLocator::Get<UIComponentDestinationCard>()
               : nullptr;
}

UIComponentCharacterCards* CharacterCards() {
    return ServiceLocator::Has<UIComponentCharacterCards>() ? ServiceLocator::Get<UIComponentCharacterCards>()
                                                            : nullptr;
}

// Continues behind each inserted text, so a replacement is not scanned again; `what` must not be
// empty.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- a landmark's panel

void UIVTMapLandmarkInfo::ShowRewardsModal() {
    // Off for the panel that stands for the trail's start, which has no landmark and so no rewards
    // to show.
    if (!_opensRewards) return;
    VeldUIView* view = ServiceLocator::Has<VeldUIView>() ? ServiceLocator::Get<VeldUIView>() : nullptr;
    UIVTMapRewardsModal* modal = view != nullptr ? view->_rewardsModal.Get() : nullptr;
    // A missing view also leaves `modal` null, so this one test covers the use of `view` below.
    if (modal == nullptr) return;
    // With a modal stack the modal goes on top of it, which is what CloseModal later looks for;
    // without one it is simply switched on. The push is not awaited, so Setup fills the modal in
    // the same call while its opening animation begins.
    if (ModalContainer* modals = view->_modalContainer.Get())
        (void)modals->Push(modal->Object(), /*playAnimation=*/true);
    else
        modal->Object().SetActive(true);
    modal->Setup(_landmark, _isLandmarkClaimed);
    JsonObject parameters;
    parameters["action"] = "tap";
    // The value sent under "mapSection" is the landmark's mile, not the section's index.
    parameters["mapSection"] = _landmark.Miles;
    if (StartSceneManager* start = FindObjectOfType<StartSceneManager>(true))
        start->LogMetric("veldtrekMapLandmarkButton", parameters);
}

// Both panels are given the same record, the landmark ahead. `isLandmarkClaimed` chooses the role:
// true makes this the panel of the landmark behind, which finds its own record below; false keeps
// the one passed in.
void UIVTMapLandmarkInfo::Setup(const VeldtrekLandmark& landmark, bool isLandmarkClaimed) {
    _isLandmarkClaimed = isLandmarkClaimed;
    _landmark = landmark;
    _opensRewards = true;
    if (CanvasGroup* button = _buttonContainer.Get()) {
        TweenRunner::Instance().KillTweensOf(button);
        button->alpha = 0;
        // The panel behind appears after 0.5 s and the one ahead after 1 s, so they come in one
        // after the other. The earlier fade is stopped first, as a reopened page may find it still
        // running.
        Fade(*button, 1, 0.5f)->SetDelay(isLandmarkClaimed ? 0.5f : 1.0f).SetUpdate(true);
    }
    views::Show(_highlight, !isLandmarkClaimed);
    // An exception in a lookup ends the setup here and is only logged. What was set before it
    // stays, and the later texts keep their last values, so one bad record does not stop the page
    // from opening.
    try {
        const GameData& data = GameData::Instance();
        const bool locked = landmark.IsLocked();
        const MapSection section = Sections().GetSection(landmark.Miles);
        RectTransform* rect = GetComponent<RectTransform>();
        // The section holds two places on its picture, one for each role of the panel.
        if (rect != nullptr)
            rect->anchoredPosition =
                isLandmarkClaimed ? section.PreviousLandmarkPosition : section.NextLandmarkPosition;
        std::int32_t shown = landmark.Index;
        std::string title;
        // Past the first section the panel behind takes the index before: with landmark 5 ahead it
        // shows 4, while the other panel shows 5. If no such landmark exists, the panel keeps its
        // former title and texts.
        if (section.Index != 0) {
            const VeldtrekLandmark* byIndex =
                data.GetLandmarkByIndex(isLandmarkClaimed ? landmark.Index - 1 : landmark.Index);
            if (byIndex == nullptr) return;
            shown = byIndex->Index;
            _landmark = *byIndex;
            title = texts::Term("Landmark1_" + std::to_string(shown));
        } else if (isLandmarkClaimed) {
            // In the first section the panel behind stands for the start of the trail. It gets a
            // fixed title, and its tap is turned off.
            title = texts::Term("Landmark1_x");
            _opensRewards = false;
        } else {
            title = texts::Term("Landmark1_" + std::to_string(landmark.Index));
        }
        LandmarkIndex = shown;
        views::SetText(_title, title);
        views::Show(_reachTimeContainer, !isLandmarkClaimed);
        views::Show(_progressContainer, !isLandmarkClaimed && locked);
        if (CanvasGroup* group = _titleContainer.Get()) group->alpha = isLandmarkClaimed ? 0.8f : 1.0f;
        // The level comes from the landmark passed in, the one ahead. The panel behind gets the
        // text too, but its lock band stays hidden.
        views::SetText(_lock, Replace(texts::Term("VeldMapLandmarkLocked"), "{FORT_LEVEL}",
                                      std::to_string(landmark.RequiredCastleLevel)));
        // The time to the landmark ahead; a trail without a speed shows none.
        if (data.ActiveTrail) {
            // The distance is the landmark's mile less the miles done: a landmark at 150 with 120
            // done leaves 30 miles for ReachHours.
            const std::int32_t target = Sections().GetLandmarkMiles(data.ActiveTrail->OngoingTotalMiles);
            const std::optional<float> hours = VeldMapSections::ReachHours(
                target - data.ActiveTrail->OngoingTotalMiles, data.ActiveTrail->Mph);
            views::SetText(_reachTime, hours ? VeldMapSections::GetTimeString(*hours) : std::string());
        }
        if (UIComponentBottomMenu* menu = Menu()) menu->ToggleMapButtonShown(isLandmarkClaimed || !locked);
    } catch (const std::exception& e) {
        log::Warn("[VT] a map panel kept what it had: {}", e.what());
    }
}

UIVTMapLandmarkInfo* UIVTMapLandmarkInfo::Build(SceneObject& parent, const char* name) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {440, 250});
    auto* background = root->AddComponent<Image>();
    background->spriteName = "vt_map_landmark_panel";
    background->color = Color{0.20f, 0.12f, 0.07f, 0.92f};
    auto* info = root->AddComponent<UIVTMapLandmarkInfo>();
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    // The group sits on the panel's root, so the fade in Setup covers the whole panel and not just
    // one button.
    info->_buttonContainer = Weak<CanvasGroup>(root->AddComponent<CanvasGroup>());
    button->onClick.AddListener([info] { info->ShowRewardsModal(); });
    SceneObject* highlight = MakeRect("Highlight", root, {440, 8}, {0, 121});
    Image* glow = highlight->AddComponent<Image>();
    glow->color = Color{0.95f, 0.78f, 0.35f, 1};
    glow->raycastTarget = false;
    info->_highlight = Weak<SceneObject>(highlight);
    SceneObject* titleHolder = MakeRect("Title", root, {420, 70}, {0, 75});
    info->_titleContainer = Weak<CanvasGroup>(titleHolder->AddComponent<CanvasGroup>());
    Text* title = Label("Text", titleHolder, {420, 70}, {}, 36);
    title->alignment = Text::Alignment::Center;
    info->_title = Weak<Text>(title);
    SceneObject* reach = MakeRect("Reach Time", root, {420, 60}, {0, 5});
    Text* time = Label("Text", reach, {420, 60}, {}, 32, Color{0.95f, 0.85f, 0.6f, 1});
    time->alignment = Text::Alignment::Center;
    info->_reachTimeContainer = Weak<SceneObject>(reach);
    info->_reachTime = Weak<Text>(time);
    SceneObject* lock = MakeRect("Lock", root, {420, 70}, {0, -75});
    // A dark band under the lock's text, whatever the map's picture shows under the panel.
    Image* band = lock->AddComponent<Image>();
    band->color = Color{0.12f, 0.07f, 0.04f, 1};
    band->raycastTarget = false;
    Text* lockText = Label("Text", lock, {420, 70}, {}, 28, Color{1, 0.6f, 0.5f, 1});
    lockText->alignment = Text::Alignment::Center;
    info->_progressContainer = Weak<SceneObject>(lock);
    info->_lock = Weak<Text>(lockText);
    lock->SetActive(false);
    return info;
}

// ---------------------------------------------------------------- the page

bool UIVTTrailMap::IsVisible() const {
    // False also when a parent is switched off, not only the page itself.
    return Object().ActiveInHierarchy();
}

void UIVTTrailMap::Awake() {
    // The first page registered stays the one that the mini map reads its active section from.
    if (!ServiceLocator::Has<UIVTTrailMap>()) ServiceLocator::Register<UIVTTrailMap>(this);
}

void UIVTTrailMap::OnDestroy() {
    if (ServiceLocator::Has<UIVTTrailMap>() && ServiceLocator::Get<UIVTTrailMap>() == this)
        ServiceLocator::Unregister<UIVTTrailMap>();
}

// Each change to the game made here has its counterpart in OnDisable; a new one needs its undo
// there. From the first line on scaled time stands still, which is why the page's tweens use
// SetUpdate(true) and its wait is a real-time one.
void UIVTTrailMap::OnEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->SetTimeScale(0);
    UpdateView();
    if (UIComponentDestinationCard* card = DestinationCard()) card->Hide(0);
    if (VeldtrekManager* manager = Manager()) manager->PauseTrail();
    if (UIComponentBottomMenu* menu = Menu()) menu->SetMapButtonCaption("goToTrailButton");
    // The last opening may have left the bar in its shown place. It is put away before the routine
    // below brings it in again.
    if (UIVTMiniMap* mini = _miniMap.Get()) mini->HideAtOnce();
    StartRoutine(ShowMiniMapLater());
}

void UIVTTrailMap::OnDisable() {
    if (UIComponentBottomMenu* menu = Menu()) menu->SetMapButtonCaption("GoToMapButton");
    // Sets normal speed outright and does not restore an earlier value.
    if (Engine* engine = Engine::TryCurrent()) engine->SetTimeScale(1);
    if (UIComponentDestinationCard* card = DestinationCard()) card->Show(0.5f);
    if (UIComponentBottomMenu* menu = Menu()) menu->ToggleMapButton(true, true);
    if (UIComponentCharacterCards* cards = CharacterCards()) cards->Show(0);
    if (VeldtrekManager* manager = Manager()) manager->ResumeTrail();
}

// The party's cards leave at once; the mini map slides in a moment later (real time: the page
// stops the game's clock).
Routine UIVTTrailMap::ShowMiniMapLater() {
    if (UIComponentCharacterCards* cards = CharacterCards()) cards->Hide(0);
    co_await WaitRealtime{0.8};
    // Show needs another 0.8 s before it marks the points, so they come to life about 1.6 s after
    // the page opens.
    if (UIVTMiniMap* mini = _miniMap.Get()) mini->Show();
}

void UIVTTrailMap::UpdateView() {
    const GameData& data = GameData::Instance();
    // Without a trail the page keeps the pictures and panels it last had.
    if (!data.ActiveTrail) return;
    // Emptied first because the tween below reads its starting value from the picture; otherwise a
    // second opening would start from the old fill.
    if (Image* fill = _pathFill.Get()) fill->fillAmount = 0;
    // With 120 miles done the lookups ask for mile 121, the one being walked now, and not the last
    // one finished.
    const std::int32_t mile = data.ActiveTrail->OngoingTotalMiles + 1;
    const VeldMapSections& sections = Sections();
    ActiveMapSection = sections.GetSection(mile);
    if (Image* image = _background.Get()) image->spriteName = ActiveMapSection.Background;
    if (Image* image = _path.Get()) image->spriteName = ActiveMapSection.Path;
    // The fill uses the same picture as the path and lies over it, so the coloured part follows
    // the path's shape.
    if (Image* image = _pathFill.Get()) image->spriteName = ActiveMapSection.Path;
    if (Image* image = _landmarks.Get()) image->spriteName = ActiveMapSection.Landmarks;
    const float progress = std::clamp(sections.GetProgress(mile), 0.0f, 1.0f);
    // Maps the progress between two landmarks onto the part of the picture between them. With
    // limits 0.2 and 0.7 and a progress of 0.5 the fill ends at 0.2 + 0.5 * 0.5 = 0.45. The clamp
    // above keeps the result between the two limits.
    TargetFill = ActiveMapSection.PreviousLandmarkPercentPosition +
                 progress * (ActiveMapSection.NextLandmarkPercentPosition -
                             ActiveMapSection.PreviousLandmarkPercentPosition);
    if (Image* fill = _pathFill.Get()) {
        // The tween may still run when the page is destroyed, so both functions and the link go
        // through a weak handle.
        const Weak<Image> target(fill);
        TweenTo([target] { return target ? target.Get()->fillAmount : 0.0f; },
                [target](float v) {
                    if (Image* f = target.Get()) f->fillAmount = v;
                },
                TargetFill, 1.0f)
            ->SetEase(Ease::OutExpo)
            .SetDelay(0.5f)
            .SetUpdate(true)
            .SetLink([target] { return static_cast<bool>(target); });
    }
    const VeldtrekLandmark* ahead = data.GetLandmarkByMile(mile);
    // The landmark behind is looked up only for this log line; a missing landmark is printed as 0.
    if (DeviceInfo::Instance().IsDebugBuild()) {
        const VeldtrekLandmark* behind = data.GetPreviousLandmark(mile);
        log::Debug(
            "[VT] Current Mile: {0}\nProgress limits: {1} - {2}\nProgress: {3}\nActive section: {4} : {5}\n"
            "Landmark: {6} : {7}\nPrevious Landmark: {8} : {9}",
            mile, ActiveMapSection.PreviousLandmarkPercentPosition,
            ActiveMapSection.NextLandmarkPercentPosition, progress, ActiveMapSection.TriggerMile,
            ActiveMapSection.Index, ahead != nullptr ? ahead->Miles : 0, ahead != nullptr ? ahead->Index : 0,
            behind != nullptr ? behind->Miles : 0, behind != nullptr ? behind->Index : 0);
    }
    // With no landmark ahead the pictures and the fill are already up to date, and both panels
    // keep their last content.
    if (ahead == nullptr) return;
    // The order counts: each panel's Setup also tells the bottom menu whether to show the map
    // button. The panel behind passes true, then the one ahead passes false if its landmark is
    // locked, and the last word must be the landmark ahead.
    if (UIVTMapLandmarkInfo* previous = _previousLandmarkInfo.Get()) previous->Setup(*ahead, true);
    if (UIVTMapLandmarkInfo* next = _nextLandmarkInfo.Get()) next->Setup(*ahead, false);
}

SceneObject* UIVTTrailMap::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched(kScreenName, &parent);
    // Switched off before the map component is added, because its OnEnable stops the game's clock
    // and pauses the trail, which must wait until the page is really opened.
    root->SetActive(false);
    auto* map = root->AddComponent<UIVTTrailMap>();
    // The page's own backdrop takes the touches that would reach the trail screen under it.
    Image* background = root->AddComponent<Image>();
    background->color = Color{0.33f, 0.26f, 0.17f, 1};
    map->_background = Weak<Image>(background);
    map->_path = Weak<Image>(Picture("Path", root, {900, 520}, {0, 180}));
    Image* fill = Picture("Path Fill", root, {900, 520}, {0, 180});
    // The filled type is what makes `fillAmount` show only part of the picture. Size and place
    // must match "Path" above, or the coloured part would not lie on the path.
    fill->type = Image::Type::Filled;
    fill->color = Color{0.85f, 0.65f, 0.3f, 1};
    map->_pathFill = Weak<Image>(fill);
    map->_landmarks = Weak<Image>(Picture("Landmarks", root, {900, 520}, {0, 180}));
    SceneObject* panels = MakeRect("Landmark Info", root, {1080, 1200}, {0, 100});
    map->_previousLandmarkInfo =
        Weak<UIVTMapLandmarkInfo>(UIVTMapLandmarkInfo::Build(*panels, "Previous Landmark"));
    map->_nextLandmarkInfo = Weak<UIVTMapLandmarkInfo>(UIVTMapLandmarkInfo::Build(*panels, "Next Landmark"));
    // Three points, for section indexes 0 to 2; a section with a higher index would get no arrow
    // until this number grows.
    map->_miniMap = Weak<UIVTMiniMap>(UIVTMiniMap::Build(*root, 3));
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
