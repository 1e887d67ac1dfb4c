/*
 * Fills and runs the journey window and its header buttons. A tap on an option writes the pending
 * value to the current trail, then asks the window, found through the service locator, to read it
 * back for the apply button, highlights and texts; the widgets keep no copy of it. Apply closes
 * the window and hands a routine to the trail manager, and a 200 reply replaces the trail in
 * GameData. The header buttons repaint on the trail-updated event. Build creates the widgets,
 * deactivates the window and wires it last, and the pause and resume hooks do nothing until it is
 * wired.
 */
#include "trail/journey/journey_management.hpp"

#include <exception>
#include <memory>

#include <fmt/format.h>

#include "core/net/response.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/trail_requests.hpp"
#include "trail/ui/resources_helper.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Null while no trail is active. The pointer is borrowed from GameData and a reply can replace the
// trail, so callers fetch it again on each use and do not keep it in listeners or routines.
ActiveTrail* JourneyTrail() {
    return GameData::Instance().ActiveTrail.get();
}

// 0 stands for "no trail" here, so the texts can still be built: the amount then starts with "0"
// instead of failing.
std::int32_t JourneyPendingPace() {
    const ActiveTrail* trail = JourneyTrail();
    return trail != nullptr ? trail->GetIntermediaryPace() : 0;
}

std::int32_t JourneyPendingRation() {
    const ActiveTrail* trail = JourneyTrail();
    return trail != nullptr ? trail->GetIntermediaryRation() : 0;
}

// Null before the window is built and after it is destroyed; callers test the result and then skip
// their step.
UIModalJourneyManagement* JourneyModal() {
    return ServiceLocator::Has<UIModalJourneyManagement>() ? ServiceLocator::Get<UIModalJourneyManagement>()
                                                           : nullptr;
}

VeldtrekManager* JourneyManager() {
    return ServiceLocator::Has<VeldtrekManager>() ? ServiceLocator::Get<VeldtrekManager>() : nullptr;
}

// The text helpers return an empty key for a value outside their tables; this keeps such a key
// from being looked up and gives an empty text instead.
std::string JourneyTermOrEmpty(const std::string& key) {
    return key.empty() ? std::string() : texts::Term(key);
}

// The apply's request and the reply made the trail; only 200 applies.
Routine JourneySendChange(std::int32_t trailType, std::int32_t mile, std::int32_t pace,
                          std::int32_t rations) {
    // Declared outside the try block because the code check and the final step still need it after
    // the request has returned.
    Response reply;
    try {
        reply = co_await TrailRequests::ChangePaceAndRations(trailType, mile, pace, rations);
    } catch (const std::exception& e) {
        // A failed request ends here with a log line. The exception does not leave the routine,
        // and the trail keeps its pace and rations.
        log::Error("[Veldtrek] ChangePaceAndRations: {}", e.what());
        co_return;
    }
    if (reply.Code() != Response::OK) {
        log::Warn("[Veldtrek] the pace and rations change was answered {}; nothing applied",
                  ResponseCodeName(reply.Code()));
        co_return;
    }
    // The trail is replaced one frame after the reply has arrived, not in the step that receives
    // it.
    co_await NextFrame{};
    GameData::Instance().SetCurrentTrail(reply.Message());
}

}  // namespace

// ---------------------------------------------------------------- texts

std::string JourneyTexts::PaceName(std::int32_t pace) {
    // The number is cast without a check. A value that matches no case falls past the switch to
    // the empty string, and the term helpers below pass that emptiness on.
    switch (static_cast<PaceTypeDefinition>(pace)) {
        case PaceTypeDefinition::Normal:
            return "Normal";
        case PaceTypeDefinition::Fast:
            return "Fast";
        case PaceTypeDefinition::Gruesome:
            return "Gruesome";
    }
    return std::string();
}

std::string JourneyTexts::RationName(std::int32_t ration) {
    switch (static_cast<RationTypeDefinition>(ration)) {
        case RationTypeDefinition::Normal:
            return "Normal";
        case RationTypeDefinition::Meager:
            return "Meager";
        case RationTypeDefinition::BareBone:
            return "BareBone";
    }
    return std::string();
}

// Built from the enumeration name, so renaming a string in PaceName also changes the localisation
// key: "Fast" gives "VeldPaceFast".
std::string JourneyTexts::PaceTerm(std::int32_t pace) {
    const std::string name = PaceName(pace);
    return name.empty() ? name : "VeldPace" + name;
}

// An empty term stays empty; without the test an unknown pace would give the bare key
// "Description".
std::string JourneyTexts::PaceDescriptionTerm(std::int32_t pace) {
    const std::string term = PaceTerm(pace);
    return term.empty() ? term : term + "Description";
}

// Has its own table because the keys do not follow RationName: "Normal" maps to
// "VeldRationsFilling", and "BareBone" to "VeldRationsBarebone" with a small second b.
std::string JourneyTexts::RationTerm(std::int32_t ration) {
    switch (static_cast<RationTypeDefinition>(ration)) {
        case RationTypeDefinition::Normal:
            return "VeldRationsFilling";
        case RationTypeDefinition::Meager:
            return "VeldRationsMeager";
        case RationTypeDefinition::BareBone:
            return "VeldRationsBarebone";
    }
    return std::string();
}

std::string JourneyTexts::RationDescriptionTerm(std::int32_t ration) {
    const std::string term = RationTerm(ration);
    return term.empty() ? term : term + "Description";
}

namespace {
// The atlas pictures by the value's place in its table: the easiest first.
std::string JourneyStatusIcon(int place) {
    switch (place) {
        case 0:
            return "status_medium";
        case 1:
            return "status_low";
        case 2:
            return "status_lowest";
        default:
            return std::string();
    }
}
}  // namespace

// Goes by the option's place in the table, not by its number. Pace and rations share the three
// pictures: Gruesome and BareBone are both place 2 and both show "status_lowest".
std::string JourneyTexts::PaceIcon(std::int32_t pace) {
    switch (static_cast<PaceTypeDefinition>(pace)) {
        case PaceTypeDefinition::Normal:
            return JourneyStatusIcon(0);
        case PaceTypeDefinition::Fast:
            return JourneyStatusIcon(1);
        case PaceTypeDefinition::Gruesome:
            return JourneyStatusIcon(2);
    }
    return std::string();
}

std::string JourneyTexts::RationIcon(std::int32_t ration) {
    switch (static_cast<RationTypeDefinition>(ration)) {
        case RationTypeDefinition::Normal:
            return JourneyStatusIcon(0);
        case RationTypeDefinition::Meager:
            return JourneyStatusIcon(1);
        case RationTypeDefinition::BareBone:
            return JourneyStatusIcon(2);
    }
    return std::string();
}

// The number is printed as it comes, with no check against the table, so a pace that has no name
// still shows an amount.
std::string JourneyTexts::PaceAmount(std::int32_t pace) {
    return fmt::format("{0} {1}/{2}", pace, texts::Term("Hours"), texts::Term("Day"));
}

std::string JourneyTexts::RationAmount(std::int32_t ration) {
    return fmt::format("{0} lbs/{1}", ration, texts::Term("Day"));
}

// Only the two option keys may be empty; the kind's key is always looked up. For Fast the keys are
// "VeldPaceDescription", "VeldPaceFast" and "VeldPaceFastDescription". With both option keys
// empty, the kind's text is followed by a lone bold colon.
std::string JourneyTexts::Description(const std::string& kindTerm, const std::string& nameTerm,
                                      const std::string& descriptionTerm) {
    return texts::Term(kindTerm) + ". <br><b>" + JourneyTermOrEmpty(nameTerm) + ":</b> " +
           JourneyTermOrEmpty(descriptionTerm);
}

// ---------------------------------------------------------------- an option

void UIComponentJourneyManagementSelector::SetAsPace() {
    // Each selector has both a pace and a ration field, but only the one its block set has a
    // meaning. It must be set before this call, since both default to Normal.
    const auto pace = static_cast<std::int32_t>(_pace);
    views::SetText(_title, JourneyTermOrEmpty(JourneyTexts::PaceTerm(pace)));
    SetSelectedPace();
    if (Image* icon = _icon.Get()) ResourcesHelper::SetUISprite(*icon, JourneyTexts::PaceIcon(pace));
    if (ScaleButton* button = _button.Get()) {
        // This runs at each opening of the window. Without the clearing, a tap after the third
        // opening would run the handler three times. It also drops listeners added to this button
        // elsewhere.
        button->onClick.RemoveAllListeners();
        // Captures just the number; the trail and the window are looked up at the tap, as either
        // may have been replaced or be gone by then.
        button->onClick.AddListener([pace] {
            // Must come first: the three window calls below read the pending value back from the
            // trail and would otherwise show the previous choice.
            if (ActiveTrail* trail = JourneyTrail()) trail->SetIntermediaryPace(pace);
            if (UIModalJourneyManagement* modal = JourneyModal()) {
                modal->CheckIfConfirmButtonIsActive();
                modal->ResetPaceSelectors();
                modal->UpdatePaceDescription();
            }
        });
    }
}

// Mirrors SetAsPace for rations: the same clearing of listeners, and the same order of storing
// first and refreshing afterwards.
void UIComponentJourneyManagementSelector::SetAsRation() {
    const auto ration = static_cast<std::int32_t>(_ration);
    views::SetText(_title, JourneyTermOrEmpty(JourneyTexts::RationTerm(ration)));
    SetSelectedRation();
    if (Image* icon = _icon.Get()) ResourcesHelper::SetUISprite(*icon, JourneyTexts::RationIcon(ration));
    if (ScaleButton* button = _button.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([ration] {
            if (ActiveTrail* trail = JourneyTrail()) trail->SetIntermediaryRation(ration);
            if (UIModalJourneyManagement* modal = JourneyModal()) {
                modal->CheckIfConfirmButtonIsActive();
                modal->ResetRationSelectors();
                modal->UpdateRationDescription();
            }
        });
    }
}

// Compares with the pending choice, not with the trail's own pace, so the highlight moves at the
// tap, before anything is sent. A pending value outside the table leaves all three options unlit.
void UIComponentJourneyManagementSelector::SetSelectedPace() {
    views::Show(_highlight, static_cast<std::int32_t>(_pace) == JourneyPendingPace());
}

void UIComponentJourneyManagementSelector::SetSelectedRation() {
    views::Show(_highlight, static_cast<std::int32_t>(_ration) == JourneyPendingRation());
}

// Reads the picture's own active flag, so the answer stays the same while the window is closed.
bool UIComponentJourneyManagementSelector::Highlighted() const {
    const Image* highlight = _highlight.Get();
    return highlight != nullptr && highlight->Object().ActiveSelf();
}

// ---------------------------------------------------------------- a block

void UIComponentJourneyManagementItem::SetAsPace() {
    // Goes through the pace options only. On a rations block that list is empty, so a wrong call
    // would replace the block's texts and leave its options alone.
    UpdatePaceDescription();
    for (const auto& selector : _paceSelectors)
        if (UIComponentJourneyManagementSelector* s = selector.Get()) s->SetAsPace();
}

void UIComponentJourneyManagementItem::SetAsRation() {
    UpdateRationDescription();
    for (const auto& selector : _rationSelectors)
        if (UIComponentJourneyManagementSelector* s = selector.Get()) s->SetAsRation();
}

// Rewrites the block's texts from the pending pace without touching the options, so a tap can call
// it as well as the opening of the window.
void UIComponentJourneyManagementItem::UpdatePaceDescription() {
    const std::int32_t pace = JourneyPendingPace();
    views::SetText(_title, texts::Term("VeldPace"));
    views::SetText(_description,
                   JourneyTexts::Description("VeldPaceDescription", JourneyTexts::PaceTerm(pace),
                                             JourneyTexts::PaceDescriptionTerm(pace)));
    views::SetText(_amount, JourneyTexts::PaceAmount(pace));
}

void UIComponentJourneyManagementItem::UpdateRationDescription() {
    const std::int32_t ration = JourneyPendingRation();
    views::SetText(_title, texts::Term("VeldRations"));
    views::SetText(_description,
                   JourneyTexts::Description("VeldRationsDescription", JourneyTexts::RationTerm(ration),
                                             JourneyTexts::RationDescriptionTerm(ration)));
    views::SetText(_amount, JourneyTexts::RationAmount(ration));
}

// Repaints highlights and nothing else. It runs from inside an option's click handler, where a
// full SetAsPace would clear the very listeners being called.
void UIComponentJourneyManagementItem::ResetPaceSelectors() {
    for (const auto& selector : _paceSelectors)
        if (UIComponentJourneyManagementSelector* s = selector.Get()) s->SetSelectedPace();
}

void UIComponentJourneyManagementItem::ResetRationSelectors() {
    for (const auto& selector : _rationSelectors)
        if (UIComponentJourneyManagementSelector* s = selector.Get()) s->SetSelectedRation();
}

// ---------------------------------------------------------------- the window

void UIModalJourneyManagement::Awake() {
    // One window is registered at a time: a newer one takes the place of an older one that still
    // exists.
    if (ServiceLocator::Has<UIModalJourneyManagement>())
        ServiceLocator::Unregister<UIModalJourneyManagement>();
    ServiceLocator::Register<UIModalJourneyManagement>(this);
}

// Call once, after the widget fields are set. The listeners are added without clearing, so a
// second call would run each action twice per tap.
void UIModalJourneyManagement::Wire() {
    // The box is the text's direct parent; ShowInfoText relies on the same nesting.
    if (_infoText.Get() != nullptr) _infoText->Object().Parent()->SetActive(false);
    if (ScaleButton* apply = _applyButton.Get())
        apply->onClick.AddListener([this] { OnChangePaceAndRations(); });
    if (ScaleButton* close = _closeButton.Get()) close->onClick.AddListener([this] { Close(); });
    wired_ = true;
}

void UIModalJourneyManagement::OnDestroy() {
    // Removes only its own entry. If a newer window has registered since, destroying this one must
    // leave the newer one reachable.
    if (ServiceLocator::Has<UIModalJourneyManagement>() &&
        ServiceLocator::Get<UIModalJourneyManagement>() == this)
        ServiceLocator::Unregister<UIModalJourneyManagement>();
}

void UIModalJourneyManagement::OnEnable() {
    // The first enabling happens while Build adds the component, before the fields are set.
    // Returning here keeps the mere building of the window from pausing the trail.
    if (!wired_) return;
    views::SetText(_title, texts::Term("VeldPaceManagementTitle"));
    if (VeldtrekManager* manager = JourneyManager()) manager->PauseTrail();
    // The party stops talking while the journey is planned.
    if (ServiceLocator::Has<UIComponentSpeechBubble>())
        ServiceLocator::Get<UIComponentSpeechBubble>()->HideBubble();
}

void UIModalJourneyManagement::OnDisable() {
    // Build deactivates the window before wiring it, so this first disabling must not resume a
    // trail that the window did not pause.
    if (!wired_) return;
    if (VeldtrekManager* manager = JourneyManager()) manager->ResumeTrail();
}

// Needed at each opening, since the trail or the pending choice may have changed while the window
// was closed. It works on the inactive window too, which is how Open uses it.
void UIModalJourneyManagement::Set() {
    if (UIComponentJourneyManagementItem* pace = _paceItem.Get()) pace->SetAsPace();
    if (UIComponentJourneyManagementItem* ration = _rationItem.Get()) ration->SetAsRation();
    CheckIfConfirmButtonIsActive();
}

// One difference is enough, as both values go out in a single request. With the trail at Fast, a
// tap on Gruesome turns the button on, and a tap back on Fast turns it off and hides the info box,
// provided the rations are unchanged. Without a trail the button stays off.
void UIModalJourneyManagement::CheckIfConfirmButtonIsActive() {
    const ActiveTrail* trail = JourneyTrail();
    const bool changed =
        trail != nullptr && (trail->GetIntermediaryPace() != static_cast<std::int32_t>(trail->DailyPace) ||
                             trail->GetIntermediaryRation() != static_cast<std::int32_t>(trail->DailyRation));
    if (ScaleButton* apply = _applyButton.Get()) apply->interactable = changed;
    ShowInfoText(changed);
}

void UIModalJourneyManagement::ShowInfoText(bool isActive) {
    Text* info = _infoText.Get();
    if (info == nullptr) return;
    SceneObject* box = info->Object().Parent();
    // Read before the flag is changed, to tell a box that appears from one that already shows. It
    // is the box's own flag, so it survives closing the window: reopening with a change still
    // pending does not punch again.
    const bool wasShown = box->ActiveSelf();
    box->SetActive(isActive);
    if (!isActive) return;
    info->text = texts::Term("VeldPaceAndRationsChangeInfo");
    if (wasShown) return;
    if (RectTransform* rect = box->GetComponent<RectTransform>()) {
        // Starts the punch from full size, whatever scale an earlier punch may have left.
        rect->localScale = Vector3::One();
        _infoPunch = PunchScale(*rect, Vector3{kInfoPunch, kInfoPunch, kInfoPunch}, kInfoPunchSeconds);
        // With the delay of 0.1 s and the duration of 0.2 s, the punch ends 0.3 s after the box
        // appears.
        _infoPunch->SetDelay(kInfoPunchDelay).SetEase(Ease::OutCirc);
    }
}

void UIModalJourneyManagement::ResetPaceSelectors() {
    if (UIComponentJourneyManagementItem* pace = _paceItem.Get()) pace->ResetPaceSelectors();
}

void UIModalJourneyManagement::UpdatePaceDescription() {
    if (UIComponentJourneyManagementItem* pace = _paceItem.Get()) pace->UpdatePaceDescription();
}

void UIModalJourneyManagement::ResetRationSelectors() {
    if (UIComponentJourneyManagementItem* ration = _rationItem.Get()) ration->ResetRationSelectors();
}

void UIModalJourneyManagement::UpdateRationDescription() {
    if (UIComponentJourneyManagementItem* ration = _rationItem.Get()) ration->UpdateRationDescription();
}

void UIModalJourneyManagement::OnChangePaceAndRations() {
    // Closing comes first, so the window goes away and the trail resumes even when there is
    // nothing to send to.
    Close();
    const ActiveTrail* trail = JourneyTrail();
    VeldtrekManager* manager = JourneyManager();
    if (trail == nullptr || manager == nullptr) return;
    // The four numbers are copied into the routine, so it does not depend on this trail object
    // still existing when the reply comes.
    manager->StartRoutine(JourneySendChange(trail->TrailType, trail->OngoingTotalMiles,
                                            trail->GetIntermediaryPace(), trail->GetIntermediaryRation()));
}

// Fills the blocks before showing them, so the window does not appear with the contents of its
// last opening.
void UIModalJourneyManagement::Open() {
    Set();
    Object().SetActive(true);
}

// Neither sends nor undoes the pending choice. Deactivating the window triggers OnDisable, which
// resumes the trail.
void UIModalJourneyManagement::Close() {
    Object().SetActive(false);
}

// Also false when a parent object is inactive, even if the window's own flag is set.
bool UIModalJourneyManagement::IsOpen() const {
    return Object().ActiveInHierarchy();
}

namespace {

UIComponentJourneyManagementSelector* BuildJourneySelector(SceneObject& row, const std::string& name,
                                                           float x) {
    using namespace views;
    SceneObject* root = MakeRect(name, &row, {270, 230}, {x, 0});
    auto* selector = root->AddComponent<UIComponentJourneyManagementSelector>();
    // 20 units larger than the button in both directions, so a lit highlight shows as a border 10
    // units wide around it.
    Image* highlight = Picture("Highlight", root, {270, 230}, {}, "vt_option_highlight");
    highlight->color = Color{0.95f, 0.78f, 0.3f, 1};
    highlight->raycastTarget = false;
    auto* button = MakeButton<ScaleButton>("Button", root, {250, 210}, {}, std::string(), 30);
    if (Image* background = button->Object().GetComponent<Image>())
        background->color = Color{0.36f, 0.2f, 0.1f, 1};
    if (Text* caption = Caption(button)) {
        caption->color = Color::White();
        if (RectTransform* rect = caption->rectTransform()) {
            // The caption is narrowed and moved down to leave the upper part of the button to the
            // icon.
            rect->sizeDelta = {230, 60};
            rect->anchoredPosition = {0, -65};
        }
        selector->_title = Weak<Text>(caption);
    }
    Image* icon = Picture("Icon", &button->Object(), {100, 100}, {0, 30});
    // The icon lies over the button, so it must not catch the taps meant for it.
    icon->raycastTarget = false;
    selector->_highlight = Weak<Image>(highlight);
    selector->_icon = Weak<Image>(icon);
    selector->_button = Weak<ScaleButton>(button);
    return selector;
}

// `pace` decides which of the two option lists is filled; the other stays empty. The texts are
// blank until the window's Set fills them.
UIComponentJourneyManagementItem* BuildJourneyItem(SceneObject& panel, const std::string& name, float y,
                                                   bool pace) {
    using namespace views;
    SceneObject* root = MakeRect(name, &panel, {900, 560}, {0, y});
    Image* frame = root->AddComponent<Image>();
    frame->color = Color{0.3f, 0.2f, 0.12f, 1};
    frame->raycastTarget = false;
    auto* item = root->AddComponent<UIComponentJourneyManagementItem>();
    Text* title = Label("Title", root, {560, 60}, {-150, 230}, 40);
    Text* amount = Label("Amount", root, {300, 60}, {280, 230}, 34, Color{0.95f, 0.85f, 0.6f, 1});
    amount->alignment = Text::Alignment::Right;
    Text* description = Label("Description", root, {860, 150}, {0, 110}, 28);
    item->_title = Weak<Text>(title);
    item->_amount = Weak<Text>(amount);
    item->_description = Weak<Text>(description);
    SceneObject* options = MakeRect("Options", root, {880, 240}, {0, -130});
    // Options 270 wide placed 290 apart leave gaps of 20. This array, the value arrays and both
    // loop bounds go together: a fourth option needs all of them extended, as well as the
    // JourneyTexts tables.
    const float xs[] = {-290, 0, 290};
    if (pace) {
        const PaceTypeDefinition values[] = {PaceTypeDefinition::Normal, PaceTypeDefinition::Fast,
                                             PaceTypeDefinition::Gruesome};
        for (int i = 0; i < 3; ++i) {
            auto* selector = BuildJourneySelector(
                *options, JourneyTexts::PaceName(static_cast<std::int32_t>(values[i])), xs[i]);
            // Set here because the selector builder does not know the kind; SetAsPace later reads
            // it for the name, icon and stored value.
            selector->_pace = values[i];
            item->_paceSelectors.emplace_back(selector);
        }
    } else {
        const RationTypeDefinition values[] = {RationTypeDefinition::Normal, RationTypeDefinition::Meager,
                                               RationTypeDefinition::BareBone};
        for (int i = 0; i < 3; ++i) {
            auto* selector = BuildJourneySelector(
                *options, JourneyTexts::RationName(static_cast<std::int32_t>(values[i])), xs[i]);
            selector->_ration = values[i];
            item->_rationSelectors.emplace_back(selector);
        }
    }
    return item;
}

}  // namespace

SceneObject* UIModalJourneyManagement::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched(kScreenName, &parent);
    Image* backdrop = root->AddComponent<Image>();
    backdrop->color = Color{0, 0, 0, 0.7f};
    SceneObject* panel = MakeRect("Panel", root, {960, 1560}, {0, 0});
    Image* frame = panel->AddComponent<Image>();
    frame->spriteName = "vt_modal_frame";
    frame->color = Color{0.24f, 0.15f, 0.09f, 1};
    Text* title = Label("Title", panel, {760, 80}, {0, 700}, 46);
    title->alignment = Text::Alignment::Center;
    auto* close = MakeButton<ScaleButton>("Close", panel, {100, 100}, {410, 710}, "X", 44);
    // The blocks are 560 high and their positions, 340 and -240, are 580 apart, which leaves 20
    // between them.
    UIComponentJourneyManagementItem* pace = BuildJourneyItem(*panel, "Pace", 340, true);
    UIComponentJourneyManagementItem* rations = BuildJourneyItem(*panel, "Rations", -240, false);
    // The text gets a box of its own because ShowInfoText switches and scales the text's parent;
    // placed straight in the panel, it would hide the whole panel.
    SceneObject* info = MakeRect("Info", panel, {880, 80}, {0, -580});
    Text* infoText = Label("Text", info, {880, 80}, {}, 28, Color{0.95f, 0.85f, 0.6f, 1});
    infoText->alignment = Text::Alignment::Center;
    auto* apply = MakeButton<ScaleButton>("Apply", panel, {420, 110}, {0, -690}, TermKey{"Apply"});
    if (Image* background = apply->Object().GetComponent<Image>())
        background->color = Color{0.36f, 0.56f, 0.2f, 1};
    // Made on the active object so that it registers at once; closed until a header button opens it.
    auto* modal = root->AddComponent<UIModalJourneyManagement>();
    modal->_title = Weak<Text>(title);
    modal->_closeButton = Weak<ScaleButton>(close);
    modal->_paceItem = Weak<UIComponentJourneyManagementItem>(pace);
    modal->_rationItem = Weak<UIComponentJourneyManagementItem>(rations);
    modal->_infoText = Weak<Text>(infoText);
    modal->_applyButton = Weak<ScaleButton>(apply);
    // Comes before Wire on purpose: while the window is unwired, this deactivation does not reach
    // the trail manager.
    root->SetActive(false);
    modal->Wire();
    return root;
}

// ---------------------------------------------------------------- the header buttons

void UIComponentJourneyManagementButton::OnEnable() {
    // Subscribed only while enabled. The Refresh that follows catches up with updates that came
    // while the button was disabled.
    trailUpdated_ = GameData::OnCurrentTrailUpdated.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIComponentJourneyManagementButton::OnDisable() {
    trailUpdated_.Dispose();
}

void UIComponentJourneyManagementButton::Refresh() {
    if (_kind == Kind::Pace)
        SetPace();
    else
        SetRation();
}

// Shows the trail's own pace, not the pending one, so the label does not change at a tap on an
// option. Without a trail it is blank.
void UIComponentJourneyManagementButton::SetPace() {
    const ActiveTrail* trail = JourneyTrail();
    views::SetText(_label, trail != nullptr
                               ? JourneyTexts::PaceName(static_cast<std::int32_t>(trail->DailyPace))
                               : std::string());
}

void UIComponentJourneyManagementButton::SetRation() {
    const ActiveTrail* trail = JourneyTrail();
    views::SetText(_label, trail != nullptr
                               ? JourneyTexts::RationName(static_cast<std::int32_t>(trail->DailyRation))
                               : std::string());
}

// Does nothing while no window is registered.
void UIComponentJourneyManagementButton::OnButtonClick() {
    if (UIModalJourneyManagement* modal = JourneyModal()) modal->Open();
}

void UIComponentJourneyManagementButton::Build(SceneObject& header) {
    using namespace views;
    const auto make = [&header](const std::string& name, float x, Kind kind, const char* icon) {
        auto* button = MakeButton<ScaleButton>(name, &header, {300, 60}, {x, -62}, std::string(), 30);
        if (Image* background = button->Object().GetComponent<Image>())
            background->color = Color{0.36f, 0.2f, 0.1f, 1};
        Image* picture = Picture("Icon", &button->Object(), {48, 48}, {-120, 0}, icon);
        picture->raycastTarget = false;
        Text* caption = Caption(button);
        if (caption != nullptr) {
            caption->color = Color::White();
            if (RectTransform* rect = caption->rectTransform()) {
                rect->sizeDelta = {220, 56};
                rect->anchoredPosition = {30, 0};
            }
        }
        // On an active header this enables the component at once, so its first Refresh runs with
        // the default kind and no label.
        auto* component = button->Object().AddComponent<UIComponentJourneyManagementButton>();
        component->_kind = kind;
        component->_button = Weak<ScaleButton>(button);
        component->_label = Weak<Text>(caption);
        // The captured component sits on the button's own object, so the two share one lifetime.
        button->onClick.AddListener([component] { component->OnButtonClick(); });
        // Repeats the refresh now that the kind and label are set; without it the label could stay
        // blank until the next trail update or enabling.
        component->Refresh();
    };
    make("Pace", -360, Kind::Pace, "vt_icon_pace");
    make("Rations", -30, Kind::Ration, "vt_icon_rations");
}

}  // namespace bluegray::ZOLT::Veldtrek
