// The resource centre's members modal and its rows.
#include "alliance/ui/ui_modal_resource_center_members.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;

// The step from one row to the next. A row is drawn 6 units lower than this, 84 instead of 90,
// which leaves a gap between neighbours.
constexpr float kCentreRowHeight = 90;

// One general error message for both cases that use it: no resource centre to show, and a march
// that can no longer be found.
void CentreMembersToast() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(Term("Error"), Term("PleaseTryAgainLater"), "_empty");
}

std::uint64_t CentreMembersPlayerId() {
    const auto& user = Game::Instance().m_User;
    // 0 means no user is loaded. Fill tests for it, so that an entry with id 0 is not counted as
    // the player's own.
    return user ? user->Id : 0;
}

// The player's alliance gathering at `position`.
std::shared_ptr<PlayerGatheringCacheResource> CentreMembersGathering(GridVector position) {
    if (!GameManager::HasInstance()) return nullptr;
    for (const auto& gathering : GameManager::Instance()->PlayerGatheringsInfo()) {
        if (!gathering || !gathering->IsAllianceGathering) continue;
        const float dx = gathering->GridPosition().x - position.x;
        const float dy = gathering->GridPosition().y - position.y;
        // Positions are floats, so they match when closer than 0.00001 (the squared distance is
        // compared with 1e-10) and not only when exactly equal.
        if (dx * dx + dy * dy < 1e-10f) return gathering;
    }
    return nullptr;
}

// Opens the speed-up screen on the player's march of that id; the error toast when it is gone.
void CentreMembersSpeedUp(std::uint64_t marchId) {
    for (const auto& timer : Game::Instance().m_MarchTimers) {
        if (!timer || timer->m_MarchID != marchId) continue;
        // The timer is handed over before the screen opens, so the speed-up screen has its march
        // from the start.
        Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAndShow(items_screens::SpeedUps);
        return;
    }
    CentreMembersToast();
}

}  // namespace

namespace centre_members {

// The first flag is also true while the player's troops are still on their way, so it is tested
// first and the march flag only splits the rest: (false, either) gives Join, (true, true) gives
// SpeedUp, (true, false) gives RecallTroops.
std::string ActionTerm(bool userInBuilding, bool userMarching) {
    if (!userInBuilding) return "Join";
    return userMarching ? "SpeedUp" : "RecallTroops";
}

// Works out the player's gathering bar from the amount at the start plus speed times elapsed time.
// For 90 seconds at 2.5 from 100, gathered is 325; with a total of 1000 and 300 left in the
// centre, the cap is 300, so 300 is shown and the bar is full.
Progress OwnProgress(double elapsedSeconds, std::int32_t currentAmount, float speed, std::int32_t totalAmount,
                     std::uint32_t amountLeft) {
    Progress p;
    const auto gathered = static_cast<std::int64_t>(std::trunc(elapsedSeconds * speed + currentAmount));
    // Both limits are compared as 64-bit values, because one is signed and the other unsigned.
    p.cap = std::min<std::int64_t>(totalAmount, amountLeft);
    p.shown = std::min(gathered, p.cap);
    // A cap of 0 gives an empty bar instead of a division by zero.
    p.value = p.cap > 0 ? std::min(1.0f, static_cast<float>(p.shown) / static_cast<float>(p.cap)) : 0.0f;
    p.label = fmt::format("{} / {}", Utils::FormatNumber(p.shown), Utils::FormatNumber(p.cap));
    return p;
}

// Seconds until a march arrives, never below 0. With finishAt 1000 and a clock at 940.7, the clock
// is cut to 940 and 60 is returned; at 1010 the difference is -10 and 0 is returned. The
// subtraction is done in signed 64 bits, since an unsigned one would wrap to a huge number once
// the time has passed.
std::int64_t SecondsToArrival(std::uint32_t finishAt, Clock::TimePoint now) {
    const auto left = static_cast<std::int64_t>(finishAt) -
                      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    return std::max<std::int64_t>(0, left);
}

}  // namespace centre_members

// ---- UIResourceCenterListItem

UIResourceCenterListItem* UIResourceCenterListItem::Make(SceneObject& parent) {
    using namespace views;
    SceneObject* rowObject = MakeRect("Member Row", &parent, {900, kCentreRowHeight - 6});
    rowObject->AddComponent<Image>()->color = Utils::HexToColor("E6E6E6");
    auto* row = rowObject->AddComponent<UIResourceCenterListItem>();
    const Color dark = Utils::HexToColor("202020");
    row->_flag = Weak<Image>(Picture("Flag", rowObject, {50, 34}, {-410, 0}, ""));
    row->_username = Weak<Text>(Label("Name", rowObject, {330, 44}, {-200, 14}, 24, dark));
    row->_troopsCount = Weak<Text>(Label("Troops", rowObject, {330, 36}, {-200, -24}, 20, dark));
    row->_userIndicator =
        Weak<SceneObject>(&Picture("You", rowObject, {40, 40}, {-20, 0}, "user_indicator")->Object());
    row->_gatheringIndicator =
        Weak<SceneObject>(&Label("Gathering", rowObject, {260, 44}, {170, 0}, 22, dark)->Object());
    row->_gatheringIndicator->GetComponent<Text>()->text = Term("Gathering");
    // The player's own march and another member's march have separate blocks in overlapping
    // places, and only the own one carries a speed-up button. Set shows at most one of them.
    SceneObject* own = MakeRect("Own March", rowObject, {380, 80}, {240, 0});
    row->_userMarchingIndicator = Weak<SceneObject>(own);
    row->_userMarchingMarchingTime = Weak<Text>(Label("Time", own, {180, 44}, {-90, 0}, 22, dark));
    row->_speedUpUserMarchButton =
        Weak<Button>(MakeButton("Speed Up", own, {180, 70}, {100, 0}, TermKey{"SpeedUp"}));
    SceneObject* other = MakeRect("Member March", rowObject, {260, 80}, {170, 0});
    row->_allianceMemberMarchingIndicator = Weak<SceneObject>(other);
    row->_allianceMemberMarchingTime = Weak<Text>(Label("Time", other, {240, 44}, {0, 0}, 22, dark));
    row->_marchingAnimation =
        Weak<SceneObject>(&Picture("Marching", rowObject, {40, 40}, {20, 0}, "march_indicator")->Object());
    return row;
}

// Fills the row from one entry and settles its state. March id 0 means the troops are already
// gathering; any other id means they are on the way, and the user id then tells the player's own
// march from another member's.
void UIResourceCenterListItem::Set(const ResourceCenterMember& member) {
    _resourceCenterMember = member;
    views::SetText(_username, Utils::EscapeRichText(member.UserName));
    views::SetText(
        _troopsCount,
        fmt::format("{} {}", Utils::FormatNumberKilo(static_cast<std::uint64_t>(member.TroopCount)),
                    Term("Troops")));
    // Without a country code the flag picture is left untouched.
    if (Image* flag = _flag.Get(); flag != nullptr && !member.CountryCode.empty()) {
        flag->atlasName = "flags";
        flag->spriteName = member.CountryCode;
    }
    const bool own = member.UserId == CentreMembersPlayerId();
    views::Show(_userIndicator, own);
    _itemType = member.MarchId == 0 ? ItemType::Gathering
                : own               ? ItemType::UserMarching
                                    : ItemType::AllianceMemberMarching;
    views::Show(_gatheringIndicator, member.MarchId == 0);
    views::Show(_allianceMemberMarchingIndicator, _itemType == ItemType::AllianceMemberMarching);
    views::Show(_userMarchingIndicator, _itemType == ItemType::UserMarching);
    views::Show(_marchingAnimation, member.MarchId != 0);
    // Any countdown from an earlier Set stops here, before the early return, so a row that now
    // shows a gathering member is not changed by an old timer.
    _marchTimer = {};
    if (member.MarchId == 0) return;
    const Weak<UIResourceCenterListItem> self(this);
    TimerOptions options;
    // The first tick comes at once, so the time does not stay blank for a second. The timer
    // belongs to the row object and stops when that is disabled.
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _marchTimer = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIResourceCenterListItem* row = self.Get()) row->Tick();
        },
        options);
}

// Counts against the server clock, as the arrival time comes with the member's entry. Only the
// label of the row's own kind of march is written.
void UIResourceCenterListItem::Tick() {
    const std::int64_t left =
        centre_members::SecondsToArrival(_resourceCenterMember.FinishAt, Clock::ServerNow());
    if (left <= 0) {
        // The timer is dropped before the state changes, so that an arrival is handled once.
        _marchTimer = {};
        TurnToGathering();
        return;
    }
    const std::string text = Utils::FormatTime(static_cast<double>(left));
    if (_itemType == ItemType::UserMarching) views::SetText(_userMarchingMarchingTime, text);
    if (_itemType == ItemType::AllianceMemberMarching) views::SetText(_allianceMemberMarchingTime, text);
}

// Changes a marching row into a gathering one without asking the server again. Only the player's
// own march is announced, because the modal's action button depends on that march and not on those
// of other members.
void UIResourceCenterListItem::TurnToGathering() {
    views::Show(_userMarchingIndicator, false);
    views::Show(_allianceMemberMarchingIndicator, false);
    views::Show(_marchingAnimation, false);
    views::Show(_gatheringIndicator, true);
    if (_itemType == ItemType::AllianceMemberMarching) _itemType = ItemType::Gathering;
    if (_itemType == ItemType::UserMarching) {
        // The event is shared by the whole class rather than held by each row, so the row needs no
        // reference to its modal.
        if (OnUpdateUserMarchingStatus.HasSubscribers()) OnUpdateUserMarchingStatus.Invoke();
        _itemType = ItemType::Gathering;
    }
}

// ---- UIModalResourceCenterMembers

SceneObject* UIModalResourceCenterMembers::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    auto* m = root->AddComponent<UIModalResourceCenterMembers>();
    SceneObject* panel = MakeRect("Panel", root, {1000, 1300}, {0, 0});
    panel->AddComponent<Image>()->spriteName = "modal_background";
    m->_title = Weak<Text>(Label("Title", panel, {760, 60}, {0, 600}, 34));
    m->_icon = Weak<Image>(Picture("Icon", panel, {160, 160}, {-390, 470}, ""));
    m->_description = Weak<Text>(Label("Description", panel, {700, 90}, {100, 500}, 24));
    Label("Reserves Label", panel, {340, 44}, {-40, 430}, 24)->text = Term("ResourcePointReserves");
    m->_quantity = Weak<Text>(Label("Quantity", panel, {300, 44}, {300, 430}, 24));
    Label("Members Label", panel, {340, 44}, {-40, 380}, 24)->text = Term("Members");
    m->_membersCountText = Weak<Text>(Label("Members Count", panel, {300, 44}, {300, 380}, 24));
    Label("Expiry Label", panel, {340, 44}, {-40, 330}, 24)->text = Term("ExpiresIn");
    m->_expirationTime = Weak<Text>(Label("Expiration", panel, {300, 44}, {300, 330}, 24));
    SceneObject* sliders = MakeRect("Slider Container", panel, {900, 60}, {0, 260});
    m->_sliderContainer = Weak<SceneObject>(sliders);
    m->_slider = Weak<Slider>(MakeSlider("Slider", sliders, {600, 30}, {-140, 0}));
    // The slider only displays progress; the player must not be able to drag it.
    m->_slider->interactable = false;
    m->_sliderLabel = Weak<Text>(Label("Label", sliders, {280, 44}, {310, 0}, 22));
    m->_layoutGroup = Weak<SceneObject>(MakeRect("Members", panel, {920, 700}, {0, -130}));

    SceneObject* templates = MakeRect("Templates", panel);
    templates->SetActive(false);
    m->_prefab = Weak<UIResourceCenterListItem>(UIResourceCenterListItem::Make(*templates));

    // Built without a caption, because SetActionButton writes the right one after the members are
    // known.
    auto* action = MakeButton("Action Button", panel, {360, 110}, {0, -560}, std::string());
    m->_actionButton = Weak<Button>(action);
    m->_actionButtonText = Weak<Text>(Caption(action));
    const Weak<UIModalResourceCenterMembers> self(m);
    action->onClick.AddListener([self] {
        if (UIModalResourceCenterMembers* modal = self.Get()) modal->OnAction();
    });
    MakeButton("Close Button", root, {120, 120}, {440, 670}, std::string("X"))->onClick.AddListener([self] {
        // The weak reference is tested before Hide, so a null screen is never passed to it.
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self) screens->Hide(self.Get());
    });
    return root;
}

// Collects the rows from the list's children at the time of the call and skips children of other
// kinds. Without a list the result is empty.
std::vector<UIResourceCenterListItem*> UIModalResourceCenterMembers::Rows() const {
    std::vector<UIResourceCenterListItem*> rows;
    if (SceneObject* list = _layoutGroup.Get())
        for (SceneObject* child : list->Children())
            if (auto* row = child->GetComponent<UIResourceCenterListItem>()) rows.push_back(row);
    return rows;
}

// Clears what the last showing left, finds the active resource centre, starts the timers and
// requests the members. The action button and the rows wait for the answer in Fill, while the
// title, description and amount are written at once.
void UIModalResourceCenterMembers::OnShow() {
    BaseScreen::OnShow();
    // Marks a new showing. OnHide raises the number too, so an answer requested at 1 is dropped
    // after a hide (2) and a new show (3).
    ++generation_;
    _userInBuilding = false;
    _userMarching = false;
    // Hidden until Fill knows whether to offer joining, speeding up or recalling.
    views::Show(_actionButton, false);
    if (SceneObject* list = _layoutGroup.Get())
        for (SceneObject* child : list->Children()) {
            // Switching the old row off takes it from view and stops its countdown straight away,
            // whether or not Destroy removes it at once.
            child->SetActive(false);
            Destroy(child);
        }
    auto centre = Ports::Get<MapTargetsPort>().ActiveResourceCentre();
    if (!centre) {
        // The tapped tile holds no resource centre: nothing to list.
        CentreMembersToast();
        // Closing waits at least one frame and then until the transition has ended, so Hide is not
        // called from inside OnShow. The weak reference is a parameter, not a capture: a coroutine
        // keeps its parameters in its frame, while captures would vanish with the temporary
        // lambda.
        StartRoutine([](Weak<UIModalResourceCenterMembers> self) -> Routine {
            do {
                co_await EndOfFrame{};
            } while (self && self->IsTransitioning());
            ScreenManager* screens = ScreenManager::Find();
            if (self && screens != nullptr) screens->Hide(self.Get());
        }(Weak<UIModalResourceCenterMembers>(this)));
        return;
    }
    _resourceCenterCacheResource = centre;

    // The bar shows the player's own gathering, so it is hidden when there is none at this centre.
    views::Show(_sliderContainer, CentreMembersGathering(centre->position) != nullptr);
    const Weak<UIModalResourceCenterMembers> self(this);
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _timerObservable = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIModalResourceCenterMembers* modal = self.Get()) modal->UpdateProgress();
        },
        options);
    StartRoutine([](Weak<UIModalResourceCenterMembers> self, std::uint64_t generation) -> Routine {
        const std::vector<ResourceCenterMember> members =
            co_await alliance_buildings::GetAllianceGatherings();
        // The answer counts only if the modal still exists and is in the same showing. Otherwise
        // rows from an earlier request could land in a newer list.
        if (self && self->generation_ == generation) self->Fill(members);
    }(self, generation_));

    // The resource name goes into the placeholder first and the whole title is escaped afterwards,
    // so the inserted name is covered as well.
    views::SetText(
        _title, Utils::EscapeRichText(Utils::ReplaceAll(centre->localizedName, "{RESOURCE_BUILDING_NAME}",
                                                        ResourcesTypes::GetLocalizedResourceName(
                                                            static_cast<std::int32_t>(centre->resourceId)))));
    views::SetText(_description, Term("ResourcePointInfo"));
    views::SetText(_quantity, Utils::FormatNumber(static_cast<std::uint64_t>(centre->amountLeft)));
    if (Image* icon = _icon.Get()) {
        icon->atlasName = "map_objects";
        icon->spriteName = centre->spriteName;
    }
    _expirationTimer = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIModalResourceCenterMembers* modal = self.Get()) modal->UpdateExpiration();
        },
        options);
}

void UIModalResourceCenterMembers::OnHide() {
    // Makes any member request still under way out of date before the subscriptions are dropped.
    ++generation_;
    // The arrival event outlives this showing because it belongs to the class, so the subscription
    // must be released here.
    _arrival = {};
    _expirationTimer = {};
    _timerObservable = {};
    BaseScreen::OnHide();
}

void UIModalResourceCenterMembers::UpdateExpiration() {
    if (!_resourceCenterCacheResource) return;
    // While time is left the text is renewed each second. At 0 the expired wording replaces it and
    // the timer stops, as nothing more can change.
    const std::uint32_t left = Utils::GetRemainingTimeFromUInt(_resourceCenterCacheResource->expireAt);
    if (left > 0) {
        views::SetText(_expirationTime, Utils::FormatTimeWithTicks(static_cast<double>(left)));
        return;
    }
    views::SetText(_expirationTime, Term("ExpiredAllianceGift"));
    _expirationTimer = {};
}

void UIModalResourceCenterMembers::UpdateProgress() {
    if (!_resourceCenterCacheResource) return;
    const auto gathering = CentreMembersGathering(_resourceCenterCacheResource->position);
    // The gathering has ended or was recalled, so the bar goes and its timer with it. The next
    // OnShow decides anew whether to show it.
    if (gathering == nullptr) {
        _timerObservable = {};
        views::Show(_sliderContainer, false);
        return;
    }
    // The gathering's start is kept on the device clock when its record arrived; the time since then
    // is read on the same clock, so that the bar neither jumps by the server offset nor runs ahead.
    const double elapsed = std::chrono::duration<double>(Clock::UtcNow() - gathering->StartTime).count();
    const centre_members::Progress p =
        centre_members::OwnProgress(elapsed, gathering->CurrentAmount, gathering->Speed,
                                    gathering->TotalAmount, _resourceCenterCacheResource->amountLeft);
    views::SetText(_sliderLabel, p.label);
    if (Slider* slider = _slider.Get()) slider->SetValue(p.value);
}

// Builds one row for each entry and works out from the player's own entries what the action button
// should offer.
void UIModalResourceCenterMembers::Fill(const std::vector<ResourceCenterMember>& members) {
    views::SetText(_membersCountText, Utils::FormatNumber(static_cast<std::uint64_t>(members.size())));
    const std::uint64_t player = CentreMembersPlayerId();
    SceneObject* list = _layoutGroup.Get();
    // The list is 700 high and centred, so its top edge is at 350. The first row's centre lies
    // half a row below, at 305, the second at 215.
    float y = 350 - kCentreRowHeight / 2;
    for (const ResourceCenterMember& member : members) {
        const bool own = member.UserId == player && player != 0;
        // Being listed is enough, marching or gathering; the march flag below tells the two apart.
        if (!_userInBuilding && own) _userInBuilding = true;
        if (member.MarchId != 0 && own) {
            const Weak<UIModalResourceCenterMembers> self(this);
            // Subscribed, with the march flags set, before row->Set starts the countdown. If that
            // first tick finds the march already arrived, the event still reaches the modal and
            // turns the button to recalling.
            _arrival = UIResourceCenterListItem::OnUpdateUserMarchingStatus.Subscribe([self] {
                UIModalResourceCenterMembers* modal = self.Get();
                if (modal == nullptr) return;
                modal->_userInBuilding = true;
                modal->_userMarching = false;
                modal->SetActionButton();
            });
            _userMarching = true;
            _userMarchId = member.MarchId;
        }
        // Without a list no rows are built, but the loop goes on, because the flags for the button
        // still have to be worked out.
        if (list == nullptr) continue;
        // Each row is built whole under the list, its parts its own.
        UIResourceCenterListItem* row = UIResourceCenterListItem::Make(*list);
        SceneObject* copy = &row->Object();
        if (auto* rect = copy->GetComponent<RectTransform>()) rect->anchoredPosition = {0, y};
        y -= kCentreRowHeight;
        copy->SetActive(true);
        // The click handler keeps only the march id, a copy, and so does not depend on the member
        // vector, which is gone after the routine ends.
        const std::uint32_t marchId = member.MarchId;
        if (Button* speedUp = row->_speedUpUserMarchButton.Get())
            speedUp->onClick.AddListener([marchId] { CentreMembersSpeedUp(marchId); });
        row->Set(member);
    }
    // Runs for an empty list too, in which case the button offers to join.
    SetActionButton();
}

void UIModalResourceCenterMembers::SetActionButton() {
    views::Show(_actionButton, true);
    views::SetText(_actionButtonText, Term(centre_members::ActionTerm(_userInBuilding, _userMarching)));
}

// Tests the flags in the same order as ActionTerm, so the action taken matches the caption shown.
// A change to one needs the same change in the other.
void UIModalResourceCenterMembers::OnAction() {
    if (!_userInBuilding) {
        // A gathering march to the centre; the troop selection closes everything when it goes.
        Ports::Get<MapMarchWindowsPort>().ShowGatherWindow(true);
        return;
    }
    if (_userMarching) {
        // Fill stored this id together with the march flag, so it is valid whenever the flag is
        // set.
        CentreMembersSpeedUp(_userMarchId);
        return;
    }
    if (!_resourceCenterCacheResource) return;
    // The troops are already gathering here, so they are called back and the modal closes without
    // waiting for a result.
    alliance_buildings::RecallAllianceGather();
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(this);
}

}  // namespace bluegray
