/*
 * Draws one rally as a row, in the rally list or in the details window, and carries out its view,
 * join and cancel actions. SetData binds a rally and draws both sides, then SetView redraws what
 * changes: troops, button, marks and icon. While the row is enabled, game events feed it newer
 * data and a once-a-second routine moves the progress bar; a generation counter makes sure that
 * only the latest such routine goes on. Joining and cancelling go through checks and popups before
 * anything is opened or sent.
 */
#include "marches/ui/ui_rally_list_item.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"
#include "marches/ui/rally_window_shared.hpp"
#include "marches/ui/ui_rally_list_item_player.hpp"
#include "marches/ui/ui_window_rally_details.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/loop/routine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using rally_window::RallyButton;
using texts::Term;

// Expects text that is ready to show; only the title is looked up here.
void RallyWindowToast(const std::string& text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(Term("ActionNotCompleted"), text, "advisor_circle");
}

// Sends the cancel request and, once the server agrees, removes the rally's local start timer and
// closes the top screen. The id serves to find that timer. It is passed by value, so it stays
// valid in the coroutine while the request is under way.
Routine RallyWindowCancel(std::uint64_t rallyId) {
    auto response = std::make_shared<Response>();
    co_await march_requests::CancelStartRally(*response);
    // On failure the timer and the screen stay as they are, so the player can try again.
    if (response->Code() != Response::OK) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(Term("ActionNotCompleted"), Term("PleaseTryAgainLater"), "error_icon");
        co_return;
    }
    auto& timers = Game::Instance().StartRallyTimers();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        // Timers may be null or carry no rally, so both are tested before the ID is read.
        if (*it && (*it)->ActiveRally && (*it)->ActiveRally->ID == rallyId) {
            (*it)->TimeLeft(0);
            // erase makes the iterator invalid, so the loop has to end right after it.
            timers.erase(it);
            break;
        }
    }
    // Reached even when no timer matched: the server's answer alone closes the screen.
    rally_window_ui::HideTopScreen();
}

}  // namespace

// Binds the row to a rally. The flag is kept because the button choice, the particle order and the
// hiding of the blue button depend on it. A null rally is stored and nothing is redrawn; the other
// methods then return early.
void UIRallyListItem::SetData(std::shared_ptr<Rally> rally, bool isInRallyDetails) {
    _rally = std::move(rally);
    _inRallyDetailsWindow = isInRallyDetails;
    if (!_rally) return;
    // A rally without an owner is drawn with a default RallySideLeader, while a missing target
    // hides its side altogether.
    if (UIRallyListItemPlayer* owner = _rallyOwner.Get())
        owner->SetRallyOwner(_rally->Owner ? *_rally->Owner : RallySideLeader{}, _rally->RecommendedTroops);
    if (UIRallyListItemPlayer* target = _rallyTarget.Get()) {
        target->Object().SetActive(_rally->Target != nullptr);
        if (_rally->Target) target->SetRallyTarget(*_rally->Target);
    }
    SetView();
}

// The update event brings any rally, so each row picks out its own by ID. The owner and target
// sides are not redrawn here, only what SetView covers.
void UIRallyListItem::RefreshData(const std::shared_ptr<Rally>& rally) {
    if (!rally || !_rally || rally->ID != _rally->ID) return;
    _rally = rally;
    SetView();
}

// Needs a non-null _rally; SetData and RefreshData both check that before calling.
void UIRallyListItem::SetView() {
    RefreshTroopsRalliedCount();
    // Drawing the row is what marks the rally as seen. The array keeps the ID narrowed to 32 bits,
    // so a lookup must narrow it the same way.
    Utils::AddToPrefsIntArray(Constants::RALLIES_SEEN_ARRAY,
                              static_cast<int>(static_cast<std::uint32_t>(_rally->ID)));
    const std::uint64_t player = rally_window_ui::PlayerId();
    button_ = rally_window::ButtonFor(*_rally, _inRallyDetailsWindow, player, Clock::ServerNow());
    // The blue button serves two actions and differs only in its caption. Any choice other than
    // ViewDetails, Join or Cancel leaves both buttons hidden.
    const bool blue = button_ == RallyButton::ViewDetails || button_ == RallyButton::Join;
    views::Show(_blueButton, blue);
    views::Show(_redButton, button_ == RallyButton::Cancel);
    if (blue) views::SetText(_blueButtonText, Term(button_ == RallyButton::Join ? "Join" : "ViewDetails"));
    if (button_ == RallyButton::Cancel) views::SetText(_redButtonText, Term("Cancel"));
    ShowRallyContainer();
    if (ParticleSystem* particles = _particles.Get()) {
        if (ParticleSystemRenderer* renderer = particles->renderer())
            renderer->sortingOrder = _inRallyDetailsWindow ? 161 : 151;
    }
    if (Image* icon = _rallyIcon.Get())
        icon->spriteName = _rally->IsOffensive ? "queue_rally_icon" : "queue_reinforce_icon";
    // Restarts the routine, whose first pass also updates the bar at once instead of a second
    // later.
    StartTicker();
}

void UIRallyListItem::ShowRallyContainer() {
    const std::uint64_t player = rally_window_ui::PlayerId();
    // The capacity test keeps a rally with capacity 0 from counting as full: 0 of 0 troops would
    // otherwise pass. 500 of 500 is full, 499 of 500 is not.
    const bool full = _rally->GetTroopsRallied() >= _rally->TroopCapacity && _rally->TroopCapacity > 0;
    // The leader counts as joined, just like a member.
    const bool joined = rally_window::LeadsRally(*_rally, player) || rally_window::IsMember(*_rally, player);
    views::Show(_rallyFullContainer, full);
    // The full mark wins over the joined one, so a full rally the player has joined shows only the
    // full mark. The container around them shows when either condition holds.
    views::Show(_rallyJoinedContainer, joined && !full);
    views::Show(_rallyInfoContainer, full || joined);
}

void UIRallyListItem::RefreshTroopsRalliedCount() {
    if (_rally) views::SetText(_ralliedTroops, rally_window::TroopsRalliedText(*_rally));
}

void UIRallyListItem::UpdateProgressBar() {
    if (!_rally) return;
    const Clock::TimePoint now = Clock::ServerNow();
    // Set without notifying, so moving the bar from code does not raise the slider's change event.
    if (Slider* slider = _slider.Get())
        slider->SetValueWithoutNotify(rally_window::ProgressShare(*_rally, now));
    views::SetText(_sliderDescription, rally_window::ProgressText(*_rally, rally_window_ui::PlayerId(), now));
    // The start can pass with no update event, so each tick looks at the clock and takes the blue
    // button away in the details window.
    if (now > _rally->StartTime && _inRallyDetailsWindow) views::Show(_blueButton, false);
}

// Raising ticker_ retires any routine still running: if one runs as generation 3, this makes it 4,
// and the old one ends when it next wakes and compares. No handle to the old routine is needed.
void UIRallyListItem::StartTicker() {
    const std::uint64_t mine = ++ticker_;
    // Checked after the counter is raised, so an inactive row still ends its old routine; OnEnable
    // starts a new one later.
    if (!Object().ActiveInHierarchy()) return;
    // The row and the generation are passed as parameters because those are copied into the
    // coroutine. Captures would live in the temporary lambda, which is gone by the time the
    // routine resumes.
    StartRoutine([](Weak<UIRallyListItem> self, std::uint64_t generation) -> Routine {
        while (true) {
            // Looked up anew after every wait, since the row may have been destroyed in the
            // meantime.
            UIRallyListItem* row = self.Get();
            if (row == nullptr || row->ticker_ != generation) co_return;
            row->UpdateProgressBar();
            co_await WaitRealtime{1.0};
        }
    }(Weak<UIRallyListItem>(this), mine));
}

// Subscribes to rally and troop-count events for as long as the row is enabled. SetData may have
// run while the row was inactive, in which case the ticker is started here.
void UIRallyListItem::OnEnable() {
    Component::OnEnable();
    updates_ =
        GameManager::OnUpdateRally.Subscribe([this](std::shared_ptr<Rally> rally) { RefreshData(rally); });
    troops_ = GameManager::OnUpdateDefensiveTroopsCount.Subscribe([this] { RefreshTroopsRalliedCount(); });
    if (_rally) StartTicker();
}

// Undoes OnEnable: the raised counter ends the ticker at its next wake, and assigning empty values
// drops both subscriptions, whose callbacks hold a plain this.
void UIRallyListItem::OnDisable() {
    ++ticker_;
    updates_ = {};
    troops_ = {};
    Component::OnDisable();
}

void UIRallyListItem::OpenRallyDetails() {
    if (!_rally) return;
    // The selected rally is set before the window opens, so it is already in place while the
    // window builds.
    Game::Instance().SelectedRally = _rally;
    UIWindowRallyDetails::Open(_rally);
}

// Asks the rules whether the player may join, using the state at the time of the click. Each
// refusal shows its own message and stops; only None goes on to choosing troops.
void UIRallyListItem::JoinRally() {
    if (!_rally) return;
    const auto& user = Game::Instance().m_User;
    // Without a user the kingdom passed to the check is 0.
    const std::int32_t kingdom = user ? user->KingdomId : 0;
    switch (rally_window::CheckJoin(*_rally, rally_window_ui::PlayerId(), kingdom,
                                    march_slots::NrOfAvailableMarchesLeft())) {
        case rally_window::JoinRefusal::OtherKingdom:
            RallyWindowToast(Term("RallyDifferentKingdomErrorText"));
            return;
        case rally_window::JoinRefusal::AlreadyInRally:
            RallyWindowToast("You can only send troops once to a Rally");
            return;
        case rally_window::JoinRefusal::NoMarchSlot:
            InterfaceBlocking::Instance().ShowGeneralModal(Term("MaxMarchCapacityReached"), "",
                                                           Term("MaxMarchCapacityReachedDescription"), false);
            return;
        case rally_window::JoinRefusal::None:
            break;
    }
    OpenSendRallyTroops();
}

// Splits by rally kind: a defensive one leads to the reinforce status, an offensive one to troop
// selection after a notice that has to be confirmed.
void UIRallyListItem::OpenSendRallyTroops() {
    if (!_rally) return;
    Game::Instance().SelectedRally = _rally;
    if (!_rally->IsOffensive) {
        // A defensive rally is joined by reinforcing the castle it defends.
        reinforce_status::Open(_rally->Target ? _rally->Target->Coordinates : GridVector{});
        return;
    }
    SelectTroopsArgs args;
    args.type = March::Type::RallyJoin;
    // Limits the selection to the room the rally has left at this moment.
    args.maxTroops = rally_window::RoomLeft(*_rally);
    args.isRallyFort = _rally->Target && _rally->Target->Type == ReportTargetType::Fort;
    // The popup's callbacks run after this method has returned, so args is captured by value.
    // Confirming opens the troop window; the other choice closes the top screen.
    UIWindowGeneralPopup::ShowGeneral(
        [args] { marches_windows::OpenWindowSelectTroops(args); }, [] { rally_window_ui::HideTopScreen(); },
        Term("JoinRallyNoticeTroopsNoRecallTitle"), Term("JoinRallyNoticeTroopsNoRecallMessage"));
}

void UIRallyListItem::CancelRally() {
    if (!_rally) return;
    // The id is taken when the popup opens, so confirming cancels the rally the player was asked
    // about, even if the row has been bound to another one since.
    const std::uint64_t id = _rally->ID;
    const Weak<UIRallyListItem> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self, id] {
            // The routine is started on the row, so if the row is gone by the time of confirmation
            // no request is sent.
            if (UIRallyListItem* row = self.Get()) row->StartRoutine(RallyWindowCancel(id));
        },
        [] { rally_window_ui::HideTopScreen(); }, Term("CancelRallyTitle"), Term("CancelRallyMessage"));
}

// Lays out the row from its width, with the owner centred in the left half and the target in the
// right. For a width of 1000, quarter is 250, so they sit at -250 and 250, and the troop label is
// 460 wide.
UIRallyListItem* UIRallyListItem::Build(SceneObject& parent, const std::string& name, float width) {
    using namespace views;
    SceneObject* row = MakeRect(name, &parent, {width, kHeight});
    row->AddComponent<Image>()->color = Color{0.13f, 0.15f, 0.2f, 1};
    auto* item = row->AddComponent<UIRallyListItem>();
    const float quarter = width / 4;
    item->_rallyOwner =
        Weak<UIRallyListItemPlayer>(UIRallyListItemPlayer::Build(*row, "Owner", {-quarter, 95}));
    item->_rallyTarget =
        Weak<UIRallyListItemPlayer>(UIRallyListItemPlayer::Build(*row, "Target", {quarter, 95}));
    SceneObject* effect = MakeRect("Particles", row, {56, 56}, {0, 150});
    effect->AddComponent<ParticleSystemRenderer>();
    item->_particles = Weak<ParticleSystem>(effect->AddComponent<ParticleSystem>());
    // The icon lies over the effect (its priority one above the effect's sorting order): it comes
    // after the effect among the row's parts, which this engine draws in order.
    item->_rallyIcon = Weak<Image>(Picture("Rally Icon", row, {56, 56}, {0, 150}));
    item->_ralliedTroops =
        Weak<Text>(Label("Rallied Troops", row, {width / 2 - 40, 40}, {-quarter, -30}, 26));
    SceneObject* info = MakeRect("Info", row, {width / 2 - 40, 40}, {quarter, -30});
    item->_rallyInfoContainer = Weak<SceneObject>(info);
    Text* joined = Label("Joined", info, {60, 40}, {-40, 0}, 24, Color{0.6f, 1, 0.6f, 1});
    joined->text = "\xE2\x9C\x93";
    item->_rallyJoinedContainer = Weak<SceneObject>(&joined->Object());
    Text* fullMark = Label("Full", info, {60, 40}, {40, 0}, 24, Color{1, 0.8f, 0.4f, 1});
    fullMark->text = "\xE2\x97\x8F";
    item->_rallyFullContainer = Weak<SceneObject>(&fullMark->Object());
    item->_slider = Weak<Slider>(MakeSlider("Progress", row, {width - 80, 24}, {0, -70}));
    item->_sliderDescription = Weak<Text>(Label("Progress Text", row, {width - 80, 36}, {0, -105}, 24));
    // Both buttons share one position and size, which works because SetView shows at most one of
    // them. Their blank captions are replaced when they are shown.
    Button* blue = MakeButton("Blue Button", row, {300, 60}, {0, -160}, std::string(" "), 28);
    item->_blueButton = Weak<Button>(blue);
    item->_blueButtonText = Weak<Text>(Caption(blue));
    Button* red = MakeButton("Red Button", row, {300, 60}, {0, -160}, std::string(" "), 28);
    red->Object().GetComponent<Image>()->color = Color{0.6f, 0.1f, 0.1f, 1};
    item->_redButton = Weak<Button>(red);
    item->_redButtonText = Weak<Text>(Caption(red));
    // Shown by SetData, one at a time.
    blue->Object().SetActive(false);
    red->Object().SetActive(false);
    // Held weakly by both click handlers, so a click after the row is destroyed does nothing.
    const Weak<UIRallyListItem> self(item);
    blue->onClick.AddListener([self] {
        UIRallyListItem* it = self.Get();
        if (it == nullptr) return;
        // The action is chosen at the click, not when the handler is added, because the button may
        // change between joining and viewing with each redraw.
        if (it->Offered() == RallyButton::Join) {
            it->JoinRally();
        } else {
            it->OpenRallyDetails();
        }
    });
    red->onClick.AddListener([self] {
        if (UIRallyListItem* it = self.Get()) it->CancelRally();
    });
    return item;
}

}  // namespace bluegray
