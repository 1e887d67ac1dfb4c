/*
 * Fills one alliance's page from the record in _alliance and turns its buttons into membership,
 * mail, flag and member-list calls. SetAlliance merely stores the record, so it has to run before
 * the screen is enabled: OnEnable subscribes to alliance updates and hands the stored record to
 * SetView. SetView writes the labels, stacks the value rows, rewires the buttons and returns the
 * description to its idle state, and an update event takes the same path. Editing runs from
 * EditDescription through SaveDescription and a coroutine to UpdateDescriptionCallback, which
 * either shows and stores the accepted text or leaves the editor open. Handlers and coroutines
 * that need the window hold it weakly and do nothing once it is gone.
 */
#include "alliance/ui/ui_window_alliance_profile.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The research bonus that raises the member capacity (GreaterAlliance).
constexpr std::int32_t kGreaterAllianceBonus = 48;
// The first value row's place in its holder, and the distance from one row to the next.
constexpr float kValueRowsTop = 160;
// Rows are built 70 high, so a step of 80 leaves 10 between neighbours.
constexpr float kValueRowStep = 80;

std::string ProfileCount(std::size_t length) {
    return std::to_string(length) + " / " + std::to_string(UIWindowAllianceProfile::kDescriptionLimit);
}

// Replaces the button's handlers instead of adding to them, because SetButtons runs on each
// refresh and would otherwise stack listeners, sending one tap several times. An empty action
// leaves the button without a handler, and a missing button is ignored.
void ProfileClick(const Weak<Button>& button, std::function<void()> action) {
    Button* b = button.Get();
    if (b == nullptr) return;
    b->onClick.RemoveAllListeners();
    if (action) b->onClick.AddListener(std::move(action));
}

}  // namespace

// Drops each stretch from a "<" to the next ">", both included, whatever stands between them:
// "a<b>c" becomes "ac". A "<" with no ">" after it is ordinary text, so "2 < 3" stays whole.
std::string UIWindowAllianceProfile::StripMarkup(const std::string& text) {
    std::string stripped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                // The loop's own increment then steps past the ">".
                i = close;
                continue;
            }
        }
        stripped += text[i];
    }
    return stripped;
}

// Wires the handlers that don't depend on the shown alliance. The flag button is wired here too,
// but SetButtons replaces or removes that handler once a record is shown.
void UIWindowAllianceProfile::Awake() {
    BaseScreen::Awake();
    Weak<UIWindowAllianceProfile> self(this);
    const auto wire = [self](const Weak<Button>& button, void (UIWindowAllianceProfile::*action)()) {
        ProfileClick(button, [self, action] {
            if (UIWindowAllianceProfile* window = self.Get()) (window->*action)();
        });
    };
    wire(_changeFlagButton, &UIWindowAllianceProfile::ChangeAllianceFlag);
    wire(_editDescriptionButton, &UIWindowAllianceProfile::EditDescription);
    wire(_saveDescriptionButton, &UIWindowAllianceProfile::SaveDescription);
    ProfileClick(_closeButton, [self] {
        UIWindowAllianceProfile* window = self.Get();
        if (ScreenManager* manager = window ? window->screenManager.Get() : nullptr) manager->Hide();
    });
    if (InputField* input = _inputField.Get()) {
        input->characterLimit = kDescriptionLimit;
        // Typing reaches the shown label and the counter through this listener; text set with
        // SetTextWithoutNotify does not, so those places update the label themselves.
        input->onValueChanged.AddListener([self](const std::string& text) {
            if (UIWindowAllianceProfile* window = self.Get()) window->OnUpdateCharacterCount(text);
        });
    }
}

void UIWindowAllianceProfile::OnEnable() {
    BaseScreen::OnEnable();
    Weak<UIWindowAllianceProfile> self(this);
    allianceUpdates_ =
        GameManagerEvents::UpdateAlliance.Subscribe([self](std::shared_ptr<Alliance> alliance) {
            if (UIWindowAllianceProfile* window = self.Get()) window->SetView(std::move(alliance));
        });
    // Passes a copy of the pointer, so SetView can move its argument into _alliance even though
    // both name the same record.
    SetView(_alliance);
}

// _alliance is kept, so enabling the screen again without a new SetAlliance shows the same record.
// Updates that arrive while it is hidden are not followed.
void UIWindowAllianceProfile::OnDisable() {
    allianceUpdates_ = {};
    ResetView();
    BaseScreen::OnDisable();
}

void UIWindowAllianceProfile::ResetView() {
    for (const Weak<Text>* label : {&_editWordCountLabel, &_idleWordCountLabel, &_membersCountLabel,
                                    &_giftLevelLabel, &_leaderLabel, &_powerRankLabel, &_powerLabel})
        views::SetText(*label, "");
    ProfileClick(_contactLeaderButton, nullptr);
    ProfileClick(_seeMembersButton, nullptr);
}

// The test for 0 keeps a player without an alliance from matching a record whose ID is also 0.
bool UIWindowAllianceProfile::IsOwnAlliance() const {
    const auto& user = Game::Instance().m_User;
    return _alliance && user && user->AllianceId != 0 && _alliance->ID == user->AllianceId;
}

void UIWindowAllianceProfile::SetView(std::shared_ptr<Alliance> alliance) {
    _alliance = std::move(alliance);
    if (!_alliance) {
        // No record means there is nothing to show, so the screens are closed. This waits for the
        // end of the frame because SetView can be running inside OnEnable, and hiding there would
        // disable the screen in the middle of its own activation.
        StartRoutine([]() -> Routine {
            co_await EndOfFrame{};
            if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
        }());
        return;
    }
    const Alliance& a = *_alliance;
    // The brackets are added before escaping, so "<ABC> Name" is shown literally and the acronym
    // is not taken for a tag.
    views::SetText(_allianceName, Utils::EscapeRichText("<" + a.Acronym + "> " + a.Name));
    views::SetText(_powerLabel, Utils::FormatNumber(a.Power));
    views::SetText(_powerRankLabel, Utils::FormatNumber(a.Rank));
    // A rank of 0 hides the row. This has to come before RebuildValueRows, which skips inactive
    // rows.
    views::Show(_powerRankContainer, a.Rank != 0);
    RebuildValueRows();
    views::SetText(_leaderLabel, Utils::EscapeRichText(a.Leader));
    // The gift level is the player's own, whichever alliance is shown: the record's is not read.
    views::SetText(_giftLevelLabel, std::to_string(Game::Instance().AllianceGiftLevel));
    // The bonus is added as a number of members, not as a percentage: 20 gives a capacity of 120.
    const float capacity = 100.0f + Game::Instance().GetAllianceResearchBonus(kGreaterAllianceBonus);
    views::SetText(_membersCountLabel, fmt::format("{} / {}", a.Members, capacity));
    views::SetText(_descriptionLabel, a.Description.empty() ? texts::Term("AllianceNoDescriptionPlaceholder")
                                                            : Utils::EscapeRichText(a.Description));
    views::SetText(_idleWordCountLabel, ProfileCount(a.Description.size()));
    SetButtons();
    SetAllianceFlagSprite();
    // Every refresh ends in the idle state, so an update that arrives during editing closes the
    // editor, and the next edit starts from the record's description.
    SetInputFieldState(InputFieldState::Idle);
}

// With all five rows shown they stand at 160, 80, 0, -80 and -160. With the power rank hidden, y
// does not advance for it, and leader, gift level and members move up to 80, 0 and -80.
void UIWindowAllianceProfile::RebuildValueRows() {
    SceneObject* rows = _verticalLayout.Get();
    if (rows == nullptr) return;
    float y = kValueRowsTop;
    for (SceneObject* row : rows->Children()) {
        if (!row->ActiveSelf()) continue;
        if (auto* rect = row->GetComponent<RectTransform>()) rect->anchoredPosition = {0, y};
        y -= kValueRowStep;
    }
}

// Handlers are cleared first, so that leaving early without an alliance, or a status that offers
// neither joining nor applying, leaves no action from the alliance shown before.
void UIWindowAllianceProfile::SetButtons() {
    ProfileClick(_joinButton, nullptr);
    ProfileClick(_applyButton, nullptr);
    ProfileClick(_seeMembersButton, nullptr);
    views::Show(_editDescriptionContainer, false);
    if (!_alliance) return;
    const auto& user = Game::Instance().m_User;
    const bool inAlliance = user && user->IsInAlliance();
    const std::int32_t rank = user ? user->AllianceRank : 0;
    Weak<UIWindowAllianceProfile> self(this);
    const auto on = [self](void (UIWindowAllianceProfile::*action)()) -> std::function<void()> {
        return [self, action] {
            if (UIWindowAllianceProfile* window = self.Get()) (window->*action)();
        };
    };
    // "open" offers joining at once and "join" offers an application; with any other status both
    // buttons are hidden.
    views::Show(_joinButton, _alliance->Status == "open");
    views::Show(_applyButton, _alliance->Status == "join");
    if (_alliance->Status == "open") ProfileClick(_joinButton, on(&UIWindowAllianceProfile::JoinAlliance));
    if (_alliance->Status == "join")
        ProfileClick(_applyButton, on(&UIWindowAllianceProfile::ApplyToAlliance));
    // Both stay visible but greyed out for a player who already has an alliance. This also enables
    // a button again that JoinAlliance or ApplyToAlliance had disabled, if the player is still
    // without one.
    views::SetInteractable(_joinButton, !inAlliance);
    views::SetInteractable(_applyButton, !inAlliance);
    // The rank is the one the player holds in their own alliance, so it counts for nothing on
    // another alliance's page and is always tested together with this.
    const bool own = IsOwnAlliance();
    // Another alliance's flag is not the player's to change: its button is greyed out as for a
    // member below rank 5, whatever alliance was shown before.
    views::SetInteractable(_changeFlagButton, own && rank == 5);
    ProfileClick(_changeFlagButton,
                 own && rank == 5 ? on(&UIWindowAllianceProfile::ChangeAllianceFlag) : nullptr);
    views::Show(_editDescriptionContainer, own && rank > 3);
    ProfileClick(_seeMembersButton, on(&UIWindowAllianceProfile::OpenMembersView));
    // The leader is recognised by user id, not by rank, and can't write to themselves.
    const bool leader = user && user->Id == _alliance->LeaderId;
    views::SetInteractable(_contactLeaderButton, !leader);
    ProfileClick(_contactLeaderButton, leader ? nullptr : on(&UIWindowAllianceProfile::ContactLeader));
}

void UIWindowAllianceProfile::SetAllianceFlagSprite() {
    Image* flag = _flagImage.Get();
    if (flag == nullptr) return;
    // The flags atlas's sprite of the code, or "XX" for a code it does not hold (or none).
    std::string sprite =
        _alliance ? Ports::Get<AllianceFlagPort>().FlagSpriteName(_alliance->CountryCode) : std::string();
    flag->spriteName = sprite.empty() ? std::string("XX") : std::move(sprite);
}

// Entering Edit reloads the field from the record, dropping text left from an earlier edit. The
// field is set without notifying, so the label and the counter are written here by hand.
void UIWindowAllianceProfile::SetInputFieldState(InputFieldState state) {
    if (state == InputFieldState::Edit && _alliance) {
        if (InputField* input = _inputField.Get()) input->SetTextWithoutNotify(_alliance->Description);
        views::SetText(_inputShown, Utils::EscapeRichText(_alliance->Description));
        views::SetText(_editWordCountLabel, ProfileCount(StripMarkup(_alliance->Description).size()));
    }
    views::Show(_idleState, state == InputFieldState::Idle);
    views::Show(_editState, state == InputFieldState::Edit);
}

void UIWindowAllianceProfile::EditDescription() {
    SetInputFieldState(InputFieldState::Edit);
    // Comes after the state change, so the field is already visible when it takes the focus.
    if (InputField* input = _inputField.Get()) input->ActivateInputField();
}

// The label shows what was typed, tags included, while the counter leaves them out: "<b>Hi</b>" is
// shown in full and counts as 2.
void UIWindowAllianceProfile::OnUpdateCharacterCount(const std::string& text) {
    views::SetText(_inputShown, Utils::EscapeRichText(text));
    if (text.empty()) return;
    views::SetText(_editWordCountLabel, ProfileCount(StripMarkup(text).size()));
}

void UIWindowAllianceProfile::SaveDescription() {
    InputField* input = _inputField.Get();
    if (input == nullptr) return;
    _inputText = StripMarkup(input->text());
    // Text made of nothing but tags, such as "<b></b>", is empty by now and is not sent.
    if (_inputText.empty()) return;
    // The window and the text are parameters, not captures: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension.
    StartRoutine([](Weak<UIWindowAllianceProfile> self, std::string text) -> Routine {
        const std::pair<bool, std::string> result =
            co_await alliance_membership::UpdateAllianceDescription(text);
        if (UIWindowAllianceProfile* window = self.Get())
            window->UpdateDescriptionCallback(result.first, result.second);
    }(Weak<UIWindowAllianceProfile>(this), _inputText));
}

// On failure the editor stays open with the stripped text that was sent, kept in _inputText for
// this. On success the returned text, not the typed one, is shown and written to the record, so
// the next edit starts from it.
void UIWindowAllianceProfile::UpdateDescriptionCallback(bool status, const std::string& resultText) {
    if (!status) {
        if (InputField* input = _inputField.Get()) input->SetTextWithoutNotify(_inputText);
        views::SetText(_inputShown, Utils::EscapeRichText(_inputText));
        return;
    }
    SetInputFieldState(InputFieldState::Idle);
    views::SetText(_descriptionLabel, Utils::EscapeRichText(resultText));
    views::SetText(_idleWordCountLabel, ProfileCount(resultText.size()));
    if (_alliance) _alliance->SetDescription(resultText);
}

void UIWindowAllianceProfile::ChangeAllianceFlag() {
    const auto& user = Game::Instance().m_User;
    // Repeats the check made in SetButtons, since the handler from Awake is attached without any
    // check of rank.
    if (!IsOwnAlliance() || !user || user->AllianceRank != 5) return;
    Ports::Get<AllianceFlagPort>().ShowAllianceFlagSelector(_alliance);
}

void UIWindowAllianceProfile::ContactLeader() {
    if (_alliance) Ports::Get<AllianceMailPort>().ComposeMessage(_alliance->LeaderId, _alliance->Leader);
}

void UIWindowAllianceProfile::JoinAlliance() {
    if (!_alliance) return;
    // Disabled before the request goes out, so a second tap can't send another; the next
    // SetButtons decides again.
    views::SetInteractable(_joinButton, false);
    alliance_membership::JoinAlliance(_alliance->ID);
}

void UIWindowAllianceProfile::ApplyToAlliance() {
    if (!_alliance) return;
    views::SetInteractable(_applyButton, false);
    alliance_membership::PlayerAllianceActions("apply", _alliance->ID);
}

void UIWindowAllianceProfile::OpenMembersView() {
    if (!_alliance) return;
    using alliance_members_screens::AllianceWindowType;
    // The player's own member list is opened without an id, another alliance's with its ID.
    if (IsOwnAlliance())
        alliance_members_screens::OpenAllianceMembersModal(AllianceWindowType::Members);
    else
        alliance_members_screens::OpenAllianceMembersModal(AllianceWindowType::Members, _alliance->ID);
}

SceneObject* UIWindowAllianceProfile::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowAllianceProfile>();
    window->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    window->_allianceName = Weak<Text>(Label("Name", root, {760, 80}, {0, 880}, 40));
    window->_flagImage = Weak<Image>(Picture("Flag", root, {160, 110}, {-380, 700}));
    window->_changeFlagButton =
        Weak<Button>(MakeButton("Change Flag", root, {220, 80}, {-380, 600}, TermKey{"ChangeFlag"}, 24));

    // The value rows, placed by RebuildValueRows from the top of their holder.
    SceneObject* values = MakeRect("Values", root, {600, 400}, {150, 580});
    window->_verticalLayout = Weak<SceneObject>(values);
    // Stores the value label through the reference and returns the whole line, which lets the
    // power rank row be hidden together with its caption. The order of the calls below is the
    // order in which the rows are stacked.
    const auto row = [&](const char* name, const char* term, Weak<Text>& value) {
        SceneObject* line = MakeRect(name, values, {600, 70}, {});
        Localize(Label("Caption", line, {300, 60}, {-150, 0}, 28), term);
        value = Weak<Text>(Label("Value", line, {280, 60}, {150, 0}, 28));
        return line;
    };
    row("Power", "Power", window->_powerLabel);
    window->_powerRankContainer = Weak<SceneObject>(row("Power Rank", "PowerRank", window->_powerRankLabel));
    row("Leader", "Leader", window->_leaderLabel);
    row("Gift Level", "GiftLevel", window->_giftLevelLabel);
    row("Members", "Members", window->_membersCountLabel);
    window->RebuildValueRows();

    SceneObject* idle = MakeRect("Description", root, {960, 500}, {0, 60});
    window->_idleState = Weak<SceneObject>(idle);
    window->_descriptionLabel = Weak<Text>(Label("Text", idle, {940, 400}, {0, 30}, 28));
    window->_idleWordCountLabel = Weak<Text>(Label("Count", idle, {300, 50}, {320, -220}, 24));
    // Takes the same place as the idle description; SetInputFieldState shows one and hides the
    // other.
    SceneObject* edit = MakeRect("Description Editor", root, {960, 500}, {0, 60});
    window->_editState = Weak<SceneObject>(edit);
    SceneObject* inputObject = MakeRect("Input", edit, {940, 400}, {0, 30});
    inputObject->AddComponent<Image>()->spriteName = "input_background";
    auto* input = inputObject->AddComponent<InputField>();
    window->_inputShown = Weak<Text>(Label("Text", inputObject, {920, 380}, {}, 28));
    window->_inputField = Weak<InputField>(input);
    window->_editWordCountLabel = Weak<Text>(Label("Count", edit, {300, 50}, {320, -220}, 24));
    edit->SetActive(false);

    // Stands outside both description states, so its visibility follows the player's rank and not
    // whether the editor is open.
    SceneObject* editControls = MakeRect("Edit Controls", root, {960, 110}, {0, -260});
    window->_editDescriptionContainer = Weak<SceneObject>(editControls);
    window->_editDescriptionButton =
        Weak<Button>(MakeButton("Edit", editControls, {300, 100}, {-170, 0}, TermKey{"EditDescription"}));
    window->_saveDescriptionButton =
        Weak<Button>(MakeButton("Save", editControls, {300, 100}, {170, 0}, TermKey{"SaveDescription"}));

    window->_joinButton =
        Weak<Button>(MakeButton("Join", root, {420, 120}, {-230, -560}, TermKey{"JoinAlliance"}));
    // Shares its position with the join button, which works because the two are shown for
    // different statuses.
    window->_applyButton =
        Weak<Button>(MakeButton("Apply", root, {420, 120}, {-230, -560}, TermKey{"Apply"}));
    window->_contactLeaderButton =
        Weak<Button>(MakeButton("Contact Leader", root, {420, 120}, {230, -560}, TermKey{"ContactLeader"}));
    window->_seeMembersButton =
        Weak<Button>(MakeButton("See Members", root, {420, 120}, {0, -720}, TermKey{"SeeMembers"}));
    return root;
}

}  // namespace bluegray
