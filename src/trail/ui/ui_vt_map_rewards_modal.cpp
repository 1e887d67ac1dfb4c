/*
 * Drives the landmark modal from one stored record and one claimed flag. Setup saves both,
 * SetActionButtonState weighs them against the party's mileage to pick an ActionState, and
 * PopulateRewards rebuilds the reward rows. A tap on the action button acts on that saved state,
 * so its caption and its effect stay together. A claim runs as a routine: on a good reply it notes
 * the landmark's index in GameData and calls Setup again as claimed. Build makes the object tree
 * inactive and fills the weak handles that the other methods check before use.
 */
#include "trail/ui/ui_vt_map_rewards_modal.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/input/input.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/page_container.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/model/map_sections.hpp"
#include "trail/trail_requests.hpp"
#include "trail/ui/resources_helper.hpp"
#include "trail/ui/ui_component_bottom_menu.hpp"
#include "trail/ui/ui_vt_trail_map.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// The search goes on behind the inserted text, so a replacement that contains `what` itself is not
// expanded again. `what` must not be empty: an empty string is found at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Null while no view is registered; callers take that as "no modal or page stack" and act on their
// own object or do nothing.
VeldUIView* View() {
    return ServiceLocator::Has<VeldUIView>() ? ServiceLocator::Get<VeldUIView>() : nullptr;
}

}  // namespace

// The switch has no default branch, so a value outside the four kinds, such as a number cast from
// stored data, falls through to the throw. PopulateRewards catches it for each reward.
std::string UIVTMapRewardsModal::GetItemIcon(TrailItemDefinition item) {
    switch (item) {
        case TrailItemDefinition::Food:
            return "icon_food";
        case TrailItemDefinition::Water:
            return "icon_water";
        case TrailItemDefinition::Currency:
            return "icon_currency";
        case TrailItemDefinition::Chest:
            return "veld_reward_chest";
    }
    throw std::out_of_range("itemDefinition");
}

// ---------------------------------------------------------------- a reward

void UIVTMapRewardItem::Setup(TrailItemDefinition itemDefinition, std::uint32_t quantity,
                              const std::string& chestId, bool isCollected) {
    // The picture is set first because an unknown kind throws here: the quantity, chest id and
    // tooltip of that row are then left as Build made them.
    if (Image* icon = _icon.Get())
        ResourcesHelper::SetUISprite(*icon, UIVTMapRewardsModal::GetItemIcon(itemDefinition));
    _chestId = chestId;
    views::SetText(_quantity, std::to_string(quantity));
    // A single item shows its picture without a number: 1 hides the label, 2 shows "2".
    views::Show(_quantity, quantity > 1);
    // The alpha doubles as the tooltip's open or closed state, which ToggleTooltip and Update both
    // read, so a freshly set up row must begin at exactly 0.
    if (CanvasGroup* tooltip = _tooltip.Get()) tooltip->alpha = 0;
    SetTooltip();
    views::Show(_collectedMark, isCollected);
    if (SceneObject* mark = _collectedMark.Get())
        if (RectTransform* rect = mark->GetComponent<RectTransform>())
            PunchScale(*rect, {0.4f, 0.4f, 0.4f}, 1.3f, 5, 1.2f)->SetUpdate(true);
}

// An empty chest id means the reward is not a chest and has no tooltip text. Otherwise the id is
// the stem of two terms: "abc" reads "abcTitle" and "abcDescription". The terms are escaped before
// the bold tags are put round the title, so a "<" inside a term shows as a character while the
// tags added here still work.
void UIVTMapRewardItem::SetTooltip() {
    if (_chestId.empty()) return;
    views::SetText(_tooltipLabel, "<b>" + Utils::EscapeRichText(texts::Term(_chestId + "Title")) + "</b>\n" +
                                      Utils::EscapeRichText(texts::Term(_chestId + "Description")));
}

void UIVTMapRewardItem::ToggleTooltip() {
    CanvasGroup* tooltip = _tooltip.Get();
    if (_chestId.empty() || tooltip == nullptr) return;
    // Only an alpha of exactly 0 counts as hidden. A tooltip caught halfway, at 0.4 for instance,
    // is sent back to 0, whichever way it was moving.
    const float to = tooltip->alpha == 0 ? 1.0f : 0.0f;
    // The running fade is stopped first; two fades on one group would both write its alpha each
    // frame.
    TweenRunner::Instance().KillTweensOf(tooltip);
    Fade(*tooltip, to, kTooltipFadeSeconds)->SetUpdate(true);
}

void UIVTMapRewardItem::Update() {
    // A touch going down anywhere on the interface fades the tooltip away.
    CanvasGroup* tooltip = _tooltip.Get();
    // The count is tested before GetTouch(0), which needs a touch to read. Only the frame in which
    // the first touch begins starts the fade, so a finger held down does not restart it. A touch
    // that begins a tap on this same row passes here too: if the click arrives while the fade is
    // running, the alpha is not yet 0 and ToggleTooltip also fades out.
    if (tooltip == nullptr || tooltip->alpha == 0 || Input::touchCount() == 0 ||
        Input::GetTouch(0).phase != TouchPhase::Began)
        return;
    TweenRunner::Instance().KillTweensOf(tooltip);
    Fade(*tooltip, 0, kTooltipFadeSeconds)->SetUpdate(true);
}

UIVTMapRewardItem* UIVTMapRewardItem::Build(SceneObject& container, Vector2 at) {
    SceneObject* row = views::MakeRect("Reward", &container, {180, 180}, at);
    // The row takes the tap that shows a chest's tooltip.
    row->AddComponent<Image>()->color = Color{0, 0, 0, 0};
    // The button sits on the row itself, and the pictures and labels below give up their raycasts,
    // so a tap on the icon or the number still lands on the row.
    Button* button = row->AddComponent<Button>();
    Image* icon = views::Picture("Icon", row, {120, 120}, {0, 20});
    icon->raycastTarget = false;
    Text* amount = views::Label("Quantity", row, {180, 50}, {0, -65}, 34);
    amount->alignment = Text::Alignment::Center;
    amount->raycastTarget = false;
    Image* mark = views::Picture("Collected", row, {60, 60}, {55, 55}, "vt_reward_collected");
    mark->raycastTarget = false;
    SceneObject* tip = views::MakeRect("Tooltip", row, {320, 120}, {0, 160});
    Image* tipBackground = tip->AddComponent<Image>();
    tipBackground->color = Color{0.1f, 0.07f, 0.04f, 0.95f};
    tipBackground->raycastTarget = false;
    // Alpha 0 alone only makes the tooltip invisible. With raycasts and interaction off as well,
    // it takes no taps from what lies under it, shown or hidden.
    auto* group = tip->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    Text* label = views::Label("Text", tip, {300, 110}, {}, 24);
    label->alignment = Text::Alignment::Center;
    label->raycastTarget = false;
    auto* item = row->AddComponent<UIVTMapRewardItem>();
    item->_icon = Weak<Image>(icon);
    item->_quantity = Weak<Text>(amount);
    item->_button = Weak<Button>(button);
    item->_collectedMark = Weak<SceneObject>(&mark->Object());
    item->_tooltip = Weak<CanvasGroup>(group);
    item->_tooltipLabel = Weak<Text>(label);
    // The listener keeps a weak handle because PopulateRewards destroys the rows at each setup; a
    // tap that comes after that finds nothing and does nothing.
    if (button != nullptr)
        button->onClick.AddListener([item = Weak<UIVTMapRewardItem>(item)] {
            if (UIVTMapRewardItem* i = item.Get()) i->ToggleTooltip();
        });
    return item;
}

// ---------------------------------------------------------------- the modal

void UIVTMapRewardsModal::Awake() {
    // Listeners are added here and not in Setup, which runs again for each landmark and after each
    // claim: added there, they would pile up and one tap would act several times.
    if (Button* close = _closeButton.Get()) close->onClick.AddListener([this] { CloseModal(); });
    if (ScaleButton* fort = _goToFortButton.Get())
        fort->onClick.AddListener([] {
            if (ServiceLocator::Has<UIComponentBottomMenu>())
                ServiceLocator::Get<UIComponentBottomMenu>()->LoadMainGame();
        });
    // One listener; what a tap does follows the state the last setup chose.
    if (ScaleButton* action = _claimButton.Get())
        action->onClick.AddListener([this] {
            switch (state_) {
                case ActionState::Claimed:
                    CloseModal();
                    break;
                case ActionState::Claimable:
                    ClaimRewards();
                    break;
                case ActionState::Ahead:
                    BackToTrail();
                    break;
                case ActionState::Locked:
                    break;
            }
        });
}

// The record and the flag are stored first because SetActionButtonState and PopulateRewards read
// the members, not the parameters. RunClaimRewards passes `_landmark` itself, so `landmark` may
// refer to the member being assigned; nothing should alter `_landmark` before that line.
void UIVTMapRewardsModal::Setup(const VeldtrekLandmark& landmark, bool isLandmarkClaimed) {
    _landmark = landmark;
    _isLandmarkClaimed = isLandmarkClaimed;
    const bool locked = landmark.IsLocked();
    // With a required castle level of 7, "{FORT_LEVEL}" in the term becomes "7". The text is
    // written even when the next line hides its container.
    views::SetText(_progressLockedText, ReplaceAll(texts::Term("VeldMapTrailLockedInfo"), "{FORT_LEVEL}",
                                                   std::to_string(landmark.RequiredCastleLevel)));
    views::Show(_progressContainer, locked && !isLandmarkClaimed);
    // Without a manager a default MapSection stands in, so the texts and rewards are still filled
    // and only the artwork name lacks a real section.
    const MapSection section =
        ServiceLocator::Has<VeldtrekManager>()
            ? ServiceLocator::Get<VeldtrekManager>()->MapSections.GetSection(landmark.Miles)
            : MapSection{};
    // Index 4 gives the keys "Landmark1_4" for the name and "Landmark1_4Description" for the text.
    const std::string key = "Landmark1_" + std::to_string(landmark.Index);
    views::SetText(_title, texts::Term(key));
    views::SetText(_description, texts::Term(key + "Description"));
    views::SetText(_date, "Mile " + std::to_string(landmark.Miles));
    if (Image* artwork = _artwork.Get()) artwork->spriteName = section.ModalArtwork;
    // Takes away the notice of an earlier failed claim, which would otherwise stay on when the
    // modal is opened for another landmark.
    views::Show(_claimFailedNotice, false);
    SetActionButtonState();
    PopulateRewards();
}

// The same modal object serves one landmark after another, so the button's use, its colour, the
// reached notice and the close button are put back to their defaults before a branch changes them.
// Without that, the claim colour or the hidden close button of a Claimable landmark would carry
// over to the next one.
void UIVTMapRewardsModal::SetActionButtonState() {
    ScaleButton* action = _claimButton.Get();
    if (action != nullptr) action->SetInteractable(true);
    views::Show(_eventCompletedNotice, false);
    if (action != nullptr)
        if (Image* background = action->Object().GetComponent<Image>())
            background->color = kDefaultButtonColor;
    views::Show(_closeButton, true);
    const GameData& data = GameData::Instance();
    // Without an active trail nothing counts as reached. For a landmark at mile 120, a mileage of
    // 119 is still ahead and 120 is reached.
    const bool reached = data.ActiveTrail && data.ActiveTrail->OngoingTotalMiles >= _landmark.Miles;
    std::string label;
    // The order of the tests matters. Locked wins over the other states, so a reached landmark
    // whose castle level is too low offers no claim. Claimed comes before reached because the
    // mileage stays past a landmark after its rewards are taken, and the claim would be offered
    // again.
    if (_landmark.IsLocked()) {
        state_ = ActionState::Locked;
        label = "VeldMapTravelButton";
        if (action != nullptr) action->SetInteractable(false);
    } else if (_isLandmarkClaimed) {
        state_ = ActionState::Claimed;
        views::Show(_eventCompletedNotice, true);
        label = "Close";
    } else if (reached) {
        state_ = ActionState::Claimable;
        if (action != nullptr)
            if (Image* background = action->Object().GetComponent<Image>()) background->color = kClaimColor;
        views::Show(_eventCompletedNotice, true);
        label = "ClaimRewardsButton";
        views::Show(_closeButton, false);
        if (SceneObject* notice = _eventCompletedNotice.Get())
            if (RectTransform* rect = notice->GetComponent<RectTransform>())
                PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 5, 1)->SetDelay(0.5f).SetUpdate(true);
    } else {
        state_ = ActionState::Ahead;
        label = "VeldMapTravelButton";
    }
    // Each branch only picks a term key; the caption is written once here, after the state is
    // settled.
    if (action != nullptr)
        if (Text* caption = views::Caption(action)) caption->text = texts::Term(label);
}

void UIVTMapRewardsModal::PopulateRewards() {
    SceneObject* container = _rewardsContainer.Get();
    if (container == nullptr) return;
    // Old rows are switched off as well as destroyed, so they are out of sight at once even if the
    // destruction takes effect later.
    for (SceneObject* child : container->Children()) {
        child->SetActive(false);
        Destroy(child);
    }
    if (!_landmark.Rewards) return;
    // Slots are 200 apart and rows 180 wide, which leaves gaps of 20. Four rewards stand at -300,
    // -100, 100 and 300, even about the container's middle; fewer fill from the left.
    float x = -300;
    for (const auto& [item, reward] : *_landmark.Rewards) {
        const auto& [quantity, chestId] = reward;
        UIVTMapRewardItem* row = UIVTMapRewardItem::Build(*container, {x, 0});
        x += 200;
        // The guard is inside the loop so that one unknown kind costs only its own row: `x` has
        // already moved on, and the rewards after it are still built and filled.
        try {
            row->Setup(item, quantity, chestId, _isLandmarkClaimed);
        } catch (const std::exception& e) {
            log::Warn("[VT] a reward of no known kind: {}", e.what());
        }
    }
}

// Pop removes whatever is on top of the stack, so it is used only when that is this modal. A modal
// shown without the stack, or lying under another one, is just switched off. The closing animation
// is not awaited here.
void UIVTMapRewardsModal::CloseModal() {
    VeldUIView* view = View();
    ModalContainer* modals = view != nullptr ? view->_modalContainer.Get() : nullptr;
    if (modals != nullptr && modals->Top() == &Object())
        (void)modals->Pop(/*playAnimation=*/true);
    else
        Object().SetActive(false);
}

// The routine runs on the view, not on the modal, because it closes the modal in its first step
// and still has the map to close afterwards. Without a view the tap does nothing.
void UIVTMapRewardsModal::BackToTrail() {
    if (VeldUIView* view = View()) view->StartRoutine(RunBackToTrail());
}

Routine UIVTMapRewardsModal::RunBackToTrail() {
    // The modal's closing animation plays out before the map's.
    VeldUIView* shown = View();
    ModalContainer* modals = shown != nullptr ? shown->_modalContainer.Get() : nullptr;
    if (modals != nullptr && modals->Top() == &Object())
        co_await modals->Pop(/*playAnimation=*/true);
    else
        Object().SetActive(false);
    // A real-time wait, since the open map holds the time scale at 0. From here on the routine
    // uses nothing of the modal's own members.
    co_await WaitRealtime{0.2};
    // The view is looked up afresh because it may have gone during the waits. Closing the map page
    // runs its OnDisable, which starts the clock and the trail again.
    if (VeldUIView* view = View()) {
        UIVTTrailMap* map = view->_mapPage.Get();
        PageContainer* pages = view->_pageContainer.Get();
        if (map != nullptr && pages != nullptr && pages->Top() == &map->Object())
            co_await pages->Pop(/*playAnimation=*/true);
        else if (map != nullptr)
            map->Object().SetActive(false);
    }
}

void UIVTMapRewardsModal::ClaimRewards() {
    StartRoutine(RunClaimRewards());
}

// Sends the claim, waits for the reply, then either shows the failure notice or marks the landmark
// claimed. The modal can be destroyed during the closing punch, hence the weak handle to itself
// from there on.
Routine UIVTMapRewardsModal::RunClaimRewards() {
    ScaleButton* action = _claimButton.Get();
    if (action != nullptr) action->ToggleLoadingIndicator(true);
    const GameData& data = GameData::Instance();
    Response reply;
    // Turns true only after a reply has come back. No active trail and an exception both leave it
    // false, and both end in the failure notice below.
    bool sent = false;
    try {
        if (data.ActiveTrail) {
            reply =
                co_await TrailRequests::CollectLandmarkRewards(data.ActiveTrail->TrailType, _landmark.Index);
            sent = true;
        }
    } catch (const std::exception& e) {
        log::Error("[VT] collecting the landmark's rewards: {}", e.what());
    }
    // The button is fetched again instead of reusing `action`, which may point to a destroyed
    // button after the wait. This runs for success and failure alike, so the loading indicator
    // does not stay on.
    if (ScaleButton* again = _claimButton.Get()) again->ToggleLoadingIndicator(false);
    if (!sent || reply.Code() != Response::OK) {
        // The claim stays offered; the player is told and may tap again.
        if (sent) CrashReporter::Instance().RecordException(boost::json::serialize(reply.Message()));
        views::SetText(_claimFailedNotice, texts::Term("VeldMapClaimFailed"));
        views::Show(_claimFailedNotice, true);
        co_return;
    }
    // The rewards punch, then the modal turns to its claimed look.
    const Weak<UIVTMapRewardsModal> self(this);
    if (SceneObject* rewards = _rewardsContainer.Get())
        if (RectTransform* rect = rewards->GetComponent<RectTransform>()) {
            // The flag is shared because the tween's callback may outlive this routine: each side
            // holds its own reference, and the callback always has a valid place to write.
            const auto punched = std::make_shared<bool>(false);
            PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 5, 1)->SetUpdate(true).OnComplete([punched] {
                *punched = true;
            });
            // Waiting for the flag alone could last for ever if the modal went away and its tween
            // never completed, so the loss of the modal ends the wait too.
            auto ended = [punched, self] { return *punched || self.Get() == nullptr; };
            co_await WaitUntil(ended);
        }
    // Past this point members are used again, which is allowed only while the modal still exists.
    if (self.Get() == nullptr) co_return;
    // The trail map shows the landmark claimed from now on.
    std::vector<std::int32_t>& claimed = GameData::Instance().ClaimedRewardsLandmarkIndexes;
    // The index is added once only, so a landmark already listed does not get a second entry.
    if (std::find(claimed.begin(), claimed.end(), _landmark.Index) == claimed.end())
        claimed.push_back(_landmark.Index);
    // The full setup runs again with the same record: the rows are rebuilt with their collected
    // marks, and the button leaves the Claimable state, so a further tap sends no second claim.
    Setup(_landmark, true);
}

SceneObject* UIVTMapRewardsModal::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched(kScreenName, &parent);
    // Switched off before the component is added, so the half-built modal is not shown; the
    // handles are filled in further down.
    root->SetActive(false);
    // The dim backdrop takes the touches meant for the map under it.
    Image* backdrop = root->AddComponent<Image>();
    backdrop->color = Color{0, 0, 0, 0.7f};
    // A landmark's picture hides the trail screen under its rewards: the modal shows on its own.
    root->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    auto* modal = root->AddComponent<UIVTMapRewardsModal>();
    SceneObject* panel = MakeRect("Panel", root, {960, 1300}, {0, 0});
    Image* frame = panel->AddComponent<Image>();
    frame->spriteName = "vt_modal_frame";
    frame->color = Color{0.24f, 0.15f, 0.09f, 1};
    Text* title = Label("Title", panel, {760, 80}, {0, 570}, 46);
    title->alignment = Text::Alignment::Center;
    modal->_title = Weak<Text>(title);
    modal->_closeButton = Weak<Button>(MakeButton("Close", panel, {100, 100}, {410, 580}, "X", 44));
    Text* date = Label("Date", panel, {760, 50}, {0, 500}, 32, Color{0.95f, 0.85f, 0.6f, 1});
    date->alignment = Text::Alignment::Center;
    modal->_date = Weak<Text>(date);
    modal->_artwork = Weak<Image>(Picture("Artwork", panel, {860, 360}, {0, 270}));
    Text* description = Label("Description", panel, {860, 160}, {0, 0}, 30);
    description->alignment = Text::Alignment::Center;
    modal->_description = Weak<Text>(description);
    SceneObject* rewards = MakeRect("Rewards", panel, {860, 200}, {0, -200});
    modal->_rewardsContainer = Weak<SceneObject>(rewards);
    SceneObject* notice = MakeRect("Completed", panel, {400, 50}, {0, -330});
    Text* completed = Label("Text", notice, {400, 50}, {}, 30, Color{0.6f, 1, 0.5f, 1});
    completed->alignment = Text::Alignment::Center;
    // This text is the same for each landmark and is set once here; Setup only shows or hides the
    // notice.
    completed->text = texts::Term("VeldMapLandmarkReached");
    modal->_eventCompletedNotice = Weak<SceneObject>(notice);
    SceneObject* lock = MakeRect("Lock", panel, {860, 60}, {0, -390});
    Text* lockText = Label("Text", lock, {860, 60}, {}, 28, Color{1, 0.6f, 0.5f, 1});
    lockText->alignment = Text::Alignment::Center;
    modal->_progressContainer = Weak<SceneObject>(lock);
    modal->_progressLockedText = Weak<Text>(lockText);
    Text* failed = Label("Claim Failed", panel, {860, 50}, {0, -440}, 28, Color{1, 0.6f, 0.5f, 1});
    failed->alignment = Text::Alignment::Center;
    failed->Object().SetActive(false);
    modal->_claimFailedNotice = Weak<Text>(failed);
    // The caption is left empty because SetActionButtonState writes it with the state, unlike the
    // fort button, whose term is fixed.
    modal->_claimButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Action", panel, {420, 120}, {-220, -550}, ""));
    modal->_goToFortButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Fort", panel, {360, 120}, {230, -550}, TermKey{"VeldtrekFortButton"}));
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
