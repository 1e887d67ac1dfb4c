/*
 * Runs the page on which the player looks for an alliance to join or founds one.
 * UIWindowChooseAlliance shows one of two views by tab. The list view requests alliances through
 * alliance_membership and takes the answer from the UpdateJoinAlliances event, to which it listens
 * only while enabled; its rows join, apply or open a profile. In the founding form, an input
 * checks its text locally and then with the server, and reports to the form, which opens the
 * submit button once both inputs are valid. Callbacks that touch a component hold a weak handle,
 * since they may run after it is gone.
 */
#include "alliance/ui/ui_window_choose_alliance.hpp"

#include <algorithm>
#include <cctype>

#include "alliance/membership/alliance_membership.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// One list row, gap included: the row view is built 10 shorter, so neighbours do not touch. Six
// rows fill the list's height of 1200.
constexpr float kChooseRowHeight = 200;
constexpr float kChooseListHeight = 1200;

bool ChooseInAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

void ChooseHideAll() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

// Cuts both ends only: "  Red  Wolves " becomes "Red  Wolves" with its inner spaces kept. Text of
// nothing but whitespace returns early, as npos cannot serve as a start for substr.
std::string ChooseTrim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// ---- a row

void UIComponentAllianceItem::Set(const Alliance& alliance) {
    // Kept for the taps, which may come when the Alliance reference is no longer valid. Rows are
    // reused, so whatever a row displays has to be written again on each call, or it would show
    // the previous alliance's value.
    _allianceId = alliance.ID;
    SetButton(alliance);
    views::SetText(_allianceLeader,
                   texts::Term("AllianceLeader") + ": " + Utils::EscapeRichText(alliance.Leader));
    // Acronym and name are escaped together with the angle brackets, so "<ABC>Name" appears as
    // text and is not read as a rich-text tag.
    views::SetText(_allianceName, Utils::EscapeRichText("<" + alliance.Acronym + ">" + alliance.Name));
    views::SetText(_allianceDetails,
                   texts::Term("AlliancePower") + ": " + Utils::FormatNumber(alliance.Power) + "     " +
                       texts::Term("Members") + ": " + Utils::FormatNumber(alliance.Members) + "     " +
                       texts::Term("AllianceGiftLevel") + ": " + std::to_string(alliance.GiftLevel));
    if (Image* flag = _flag.Get()) flag->spriteName = alliance.CountryCode;
}

void UIComponentAllianceItem::SetButton(const Alliance& alliance) {
    Button* button = _button.Get();
    if (button == nullptr) return;
    // A reused row still carries the listener of its previous binding; without this, one tap would
    // run the older ones as well.
    button->onClick.RemoveAllListeners();
    // Only the exact status "open" gives a direct join; any other value, even an empty one, gives
    // an application.
    const bool open = alliance.Status == "open";
    views::SetText(_buttonLabel, texts::Term(open ? "JoinAlliance" : "Apply"));
    Weak<UIComponentAllianceItem> self(this);
    // `open` is captured by value and the id is read from the row, so nothing here refers to the
    // Alliance after the call.
    button->onClick.AddListener([self, open] {
        UIComponentAllianceItem* row = self.Get();
        if (row == nullptr) return;
        if (open)
            row->JoinAlliance();
        else
            row->ApplyToAlliance();
    });
    // Membership is read when the row is bound, so a row on screen changes only with the next Set.
    // A member gets a grey button that does not respond, whatever the status, while its caption
    // still follows the status.
    const bool member = ChooseInAlliance();
    button->interactable = !member;
    if (Image* image = button->Object().GetComponent<Image>())
        image->spriteName = member ? "button_grey" : open ? "button_green" : "button_blue";
}

void UIComponentAllianceItem::JoinAlliance() {
    alliance_membership::JoinAlliance(_allianceId);
    Ports::Get<AnalyticsPort>().LogActionCityView({"Alliance", "Join Alliance", "Join Alliance Button"});
    ChooseHideAll();
}

void UIComponentAllianceItem::ApplyToAlliance() {
    ChooseHideAll();
    alliance_membership::PlayerAllianceActions("apply", _allianceId);
}

void UIComponentAllianceItem::OpenAllianceDetails() {
    alliance_membership::OpenAllianceProfile(_allianceId, false);
}

UIComponentAllianceItem* UIComponentAllianceItem::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Alliance Row", &parent, {1000, kChooseRowHeight - 10});
    auto* row = object->AddComponent<UIComponentAllianceItem>();
    Button* full = MakeButton("Row", object, {1000, kChooseRowHeight - 10}, {0, 0}, "");
    full->Object().GetComponent<Image>()->spriteName = "list_row";
    Caption(full)->Object().SetActive(false);
    row->_fullButton = Weak<Button>(full);
    Weak<UIComponentAllianceItem> self(row);
    full->onClick.AddListener([self] {
        if (UIComponentAllianceItem* r = self.Get()) r->OpenAllianceDetails();
    });
    row->_flag = Weak<Image>(Picture("Flag", object, {90, 60}, {-430, 40}));
    row->_allianceName = Weak<Text>(Label("Name", object, {600, 50}, {-70, 55}, 32));
    row->_allianceLeader = Weak<Text>(Label("Leader", object, {600, 40}, {-70, 5}, 24));
    row->_allianceDetails = Weak<Text>(Label("Details", object, {720, 40}, {-70, -50}, 22));
    Button* action = MakeButton("Action", object, {220, 100}, {380, 0}, "", 28);
    row->_button = Weak<Button>(action);
    row->_buttonLabel = Weak<Text>(Caption(action));
    return row;
}

// ---- the list

void UIViewAlliancesList::Awake() {
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    Weak<UIViewAlliancesList> self(this);
    if (InputField* input = _inputField.Get()) {
        input->onValueChanged.AddListener([self](const std::string& text) {
            if (UIViewAlliancesList* view = self.Get()) view->OnValueChange(text);
        });
    }
    if (Button* search = _searchButton.Get()) {
        search->onClick.AddListener([self] {
            if (UIViewAlliancesList* view = self.Get()) view->OnSearch();
        });
    }
    if (Button* cancel = _cancelSearchButton.Get()) {
        cancel->onClick.AddListener([self] {
            if (UIViewAlliancesList* view = self.Get()) view->OnCancelSearch();
        });
    }
}

void UIViewAlliancesList::OnEnable() {
    Weak<UIViewAlliancesList> self(this);
    // Subscribed before the request below, so that an answer given at once is not missed.
    updates_ = GameManagerEvents::UpdateJoinAlliances.Subscribe([self](const auto& alliances) {
        if (UIViewAlliancesList* view = self.Get()) view->LoadAlliances(alliances);
    });
    alliance_membership::GetJoinAlliances("");
    views::SetText(_infoText, texts::Term("Loading"));
    views::Show(_infoText, true);
    // The field may still hold text from the last time the view was enabled, so the buttons are
    // set from it rather than assumed off.
    OnValueChange(_inputField ? _inputField->text() : std::string());
}

void UIViewAlliancesList::OnDisable() {
    updates_ = {};
}

// Searching needs a length of three: "ab" keeps the search button off and the cancel button
// hidden, "abc" turns both on.
void UIViewAlliancesList::OnValueChange(const std::string& text) {
    const bool search = text.size() > 2;
    views::SetInteractable(_searchButton, search);
    views::Show(_cancelSearchButton, search);
}

void UIViewAlliancesList::OnSearch() {
    if (InputField* input = _inputField.Get()) alliance_membership::GetJoinAlliances(input->text());
}

void UIViewAlliancesList::OnCancelSearch() {
    // Cleared silently, so OnValueChange is called by hand to hide the cancel button. The empty
    // query then makes the same request as OnEnable.
    if (InputField* input = _inputField.Get()) input->SetTextWithoutNotify("");
    OnValueChange("");
    alliance_membership::GetJoinAlliances("");
}

void UIViewAlliancesList::LoadAlliances(const std::vector<std::shared_ptr<Alliance>>& alliances) {
    _data.clear();
    // Two tests find the player's alliance: its own flag, or an ID equal to the user's. With
    // AllianceId 7, alliance 7 is dropped; an AllianceId of 0 means none and switches the second
    // test off.
    const auto& user = Game::Instance().m_User;
    for (const auto& alliance : alliances) {
        // The player's own alliance is never listed.
        if (alliance && !alliance->IsMyAlliance &&
            !(user && user->AllianceId != 0 && alliance->ID == user->AllianceId))
            _data.push_back(alliance);
    }
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    if (!_data.empty()) views::Show(_infoText, false);
}

std::int32_t UIViewAlliancesList::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIViewAlliancesList::GetCellViewSize(RecyclingList&, std::int32_t) {
    return kChooseRowHeight;
}

RecyclingCellView* UIViewAlliancesList::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIComponentAllianceItem::Build(parent); });
    auto* row = dynamic_cast<UIComponentAllianceItem*>(view);
    // Data can only be bound to a row of the expected type and with an index inside _data;
    // otherwise the view goes back as it came.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    row->Set(*_data[static_cast<std::size_t>(dataIndex)]);
    return row;
}

UIViewAlliancesList* UIViewAlliancesList::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Alliances List", &parent, {1080, 1500}, {0, -100});
    auto* view = root->AddComponent<UIViewAlliancesList>();
    SceneObject* inputObject = MakeRect("Search", root, {560, 90}, {-200, 680});
    inputObject->AddComponent<Image>()->spriteName = "input_background";
    view->_inputField = Weak<InputField>(inputObject->AddComponent<InputField>());
    view->_searchButton =
        Weak<Button>(MakeButton("Search Button", root, {180, 90}, {200, 680}, TermKey{"Search"}, 26));
    view->_cancelSearchButton =
        Weak<Button>(MakeButton("Cancel Search", root, {160, 90}, {390, 680}, TermKey{"Cancel"}, 26));
    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1020, kChooseListHeight}, {0, -20}, 1000);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    // List and scroll rect share one content and one height, so the list has to be told the same
    // value that sized the scroll.
    list->viewportHeight = kChooseListHeight;
    view->_scroller = Weak<RecyclingList>(list);
    view->_infoText = Weak<Text>(Label("Info", root, {900, 80}, {0, 500}, 30));
    return view;
}

// ---- the founding form's inputs

std::string UIComponentCreateAllianceInput::Normalized(const std::string& text) {
    // A run of whitespace is only remembered, and one space is written when the next visible
    // character comes. Leading runs meet an empty `out` and trailing runs meet no further
    // character, so both vanish: "  Red   Wolves " gives "Red Wolves".
    std::string out;
    bool space = false;
    for (const char c : text) {
        // std::isspace is undefined for negative values other than EOF, which a plain char can
        // hold for bytes above 127; hence the cast.
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

void UIComponentCreateAllianceInput::Awake() {
    Weak<UIComponentCreateAllianceInput> self(this);
    if (InputField* input = _inputField.Get()) {
        input->onValueChanged.AddListener([self](const std::string& text) {
            if (UIComponentCreateAllianceInput* field = self.Get()) field->OnValueChange(text);
        });
    }
}

void UIComponentCreateAllianceInput::OnEnable() {
    // Clears the message that emptying the field in OnDisable can leave behind, before the counter
    // is set for the current text.
    views::SetText(_error, "");
    Count(GetValue());
}

void UIComponentCreateAllianceInput::OnDisable() {
    // SetText notifies, unlike SetTextWithoutNotify, so OnValueChange runs and takes back the
    // validity earned by the old text.
    if (InputField* input = _inputField.Get()) input->SetText("");
}

// Shows used and allowed length, such as "3/20"; the raw text is counted, including spaces that
// Normalized would remove. Without a field the limit reads 0.
void UIComponentCreateAllianceInput::Count(const std::string& text) {
    const InputField* input = _inputField.Get();
    views::SetText(_characterCount,
                   std::to_string(text.size()) + "/" + std::to_string(input ? input->characterLimit : 0));
}

std::string UIComponentCreateAllianceInput::GetValue() const {
    const InputField* input = _inputField.Get();
    return input != nullptr ? input->text() : std::string();
}

void UIComponentCreateAllianceInput::OnValueChange(const std::string& text) {
    Count(text);
    // Settled without the server: two characters are too short, and three spaces pass the length
    // test but normalize to nothing. The parent is told at once, so the submit button closes.
    if (text.size() <= 2 || Normalized(text).empty()) {
        _isValid = false;
        views::Show(_errorIndicator, true);
        views::Show(_validIndicator, false);
        if (text.size() <= 2) views::SetText(_error, texts::Term("TextTooShort"));
        if (_notifyParent) _notifyParent();
        return;
    }
    views::Show(_errorIndicator, false);
    views::SetText(_error, "");
    // _isValid becomes true only in OnValidateResponse, once the server has answered.
    ValidateWithServer();
}

void UIComponentCreateAllianceInput::ValidateWithServer() {
    // The normalized text travels with the reply, so that OnValidateResponse can tell which text
    // was judged.
    const std::string checked = Normalized(GetValue());
    Weak<UIComponentCreateAllianceInput> self(this);
    auto reply = [self, checked](bool taken) {
        if (UIComponentCreateAllianceInput* field = self.Get()) field->OnValidateResponse(checked, taken);
    };
    if (_inputType == InputType::AllianceAcronym)
        alliance_membership::CheckAllianceAcronymTaken(checked, reply);
    else
        alliance_membership::CheckAllianceNameTaken(checked, reply);
}

// After typing "Red" and then "Redo", the answer for "Red" is dropped. A trailing space added to
// "Red" does not make its answer stale, since both sides of the comparison are normalized.
void UIComponentCreateAllianceInput::OnValidateResponse(const std::string& checked, bool alreadyTaken) {
    // A reply for an earlier text is stale: the check of the current text decides.
    if (checked != Normalized(GetValue())) return;
    if (alreadyTaken) {
        views::Show(_errorIndicator, true);
        views::Show(_validIndicator, false);
        views::SetText(_error, texts::Term(_inputType == InputType::AllianceAcronym ? "AllianceAcronymTaken"
                                                                                    : "AllianceNameTaken"));
        _isValid = false;
    } else {
        views::Show(_validIndicator, true);
        _isValid = true;
    }
    // Comes last, because the parent reads IsValid from inside this call.
    if (_notifyParent) _notifyParent();
}

UIComponentCreateAllianceInput* UIComponentCreateAllianceInput::Build(SceneObject& parent, const char* name,
                                                                      InputType type, float y, int limit) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {960, 300}, {0, y});
    auto* field = root->AddComponent<UIComponentCreateAllianceInput>();
    field->_inputType = type;
    const bool acronym = type == InputType::AllianceAcronym;
    Localize(Label("Title", root, {900, 60}, {0, 110}, 34),
             acronym ? "ChooseAllianceAcronym" : "ChooseAllianceName");
    Localize(Label("Description", root, {900, 50}, {0, 55}, 24),
             acronym ? "CreateAllianceAcronymLimits" : "CreateAllianceNameLimits");
    SceneObject* inputObject = MakeRect("Input", root, {760, 90}, {-80, -20});
    inputObject->AddComponent<Image>()->spriteName = "input_background";
    auto* input = inputObject->AddComponent<InputField>();
    input->characterLimit = limit;
    field->_inputField = Weak<InputField>(input);
    field->_characterCount = Weak<Text>(Label("Count", root, {140, 60}, {400, -20}, 26));
    field->_error = Weak<Text>(Label("Error", root, {900, 50}, {0, -100}, 24, Color{1, 0.45f, 0.45f, 1}));
    SceneObject* error = MakeRect("Error Mark", root, {40, 40}, {-470, -20});
    error->AddComponent<Image>()->spriteName = "x_dropshadow";
    error->SetActive(false);
    field->_errorIndicator = Weak<SceneObject>(error);
    // Sits exactly where the error mark does, so at most one of the two may be active.
    SceneObject* valid = MakeRect("Valid Mark", root, {40, 40}, {-470, -20});
    valid->AddComponent<Image>()->spriteName = "check_dropshadow";
    valid->SetActive(false);
    field->_validIndicator = Weak<SceneObject>(valid);
    return field;
}

// ---- the founding form

void UIViewCreateAlliance::Awake() {
    Weak<UIViewCreateAlliance> self(this);
    if (Button* submit = _submitButton.Get()) {
        submit->onClick.AddListener([self] {
            if (UIViewCreateAlliance* view = self.Get()) view->Submit();
        });
    }
    // Both inputs get the same callback, since the button depends on the pair and not on the one
    // that changed. The loop goes over pointers, so the weak members are not copied.
    for (const auto* field : {&_allianceName, &_allianceAcronym}) {
        if (UIComponentCreateAllianceInput* input = field->Get()) {
            input->_notifyParent = [self] {
                if (UIViewCreateAlliance* view = self.Get()) view->HandleSubmitButton();
            };
        }
    }
}

void UIViewCreateAlliance::OnEnable() {
    views::SetInteractable(_submitButton, false);
}

// Recomputes from both inputs at each report: a valid name with an acronym not yet confirmed keeps
// the button off. A missing input counts as invalid.
void UIViewCreateAlliance::HandleSubmitButton() {
    const bool name = _allianceName && _allianceName->IsValid();
    const bool acronym = _allianceAcronym && _allianceAcronym->IsValid();
    views::SetInteractable(_submitButton, name && acronym);
}

void UIViewCreateAlliance::Submit() {
    if (!_allianceName || !_allianceAcronym) return;
    // The reply captures nothing from the form, so it works even if the form has gone by then.
    alliance_membership::CreateAlliance(
        ChooseTrim(_allianceName->GetValue()), ChooseTrim(_allianceAcronym->GetValue()),
        [](const JsonNode* error, bool never) {
            // An error wins over `never`: with both set, the failure text appears under the
            // "Alliance" header. Without an error, `never` picks the gold notice, and otherwise
            // the plain success text is used.
            const char* header = error != nullptr ? "Alliance" : never ? "FreeGold" : "Alliance";
            const char* text = error != nullptr ? "AllianceCreationFailed"
                               : never          ? "Notice100Gold"
                                                : "AllianceCreationSuccesful";
            // The popup's first callback closes all screens, after a failure as well as after a
            // success.
            UIWindowGeneralPopup::ShowGeneral([] { ChooseHideAll(); }, nullptr, texts::Term(header),
                                              texts::Term(text));
        });
}

UIViewCreateAlliance* UIViewCreateAlliance::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Create Alliance", &parent, {1080, 1500}, {0, -100});
    auto* view = root->AddComponent<UIViewCreateAlliance>();
    view->_allianceName = Weak<UIComponentCreateAllianceInput>(UIComponentCreateAllianceInput::Build(
        *root, "Alliance Name", UIComponentCreateAllianceInput::InputType::AllianceName, 500, 20));
    // A limit of 3 together with the input's demand for more than two leaves exactly three
    // characters for an acronym; a name may have 3 to 20.
    view->_allianceAcronym = Weak<UIComponentCreateAllianceInput>(UIComponentCreateAllianceInput::Build(
        *root, "Alliance Acronym", UIComponentCreateAllianceInput::InputType::AllianceAcronym, 150, 3));
    view->_submitButton =
        Weak<Button>(MakeButton("Submit", root, {460, 120}, {0, -250}, TermKey{"CreateAlliance"}));
    return view;
}

// ---- the page

void UIWindowChooseAlliance::Awake() {
    Weak<UIWindowChooseAlliance> self(this);
    // Changing tabs can fire both toggles, one going off and one going on; the shared handler
    // ignores the one going off.
    for (const auto* tab : {&_createTab, &_alliancesListTab}) {
        if (Toggle* toggle = tab->Get()) {
            toggle->onValueChanged.AddListener([self](bool on) {
                if (UIWindowChooseAlliance* page = self.Get()) page->OnSelectTab(on);
            });
        }
    }
}

void UIWindowChooseAlliance::OnEnable() {
    _selectedTab = ChooseAllianceTab::Join;
    Set();
}

// Makes toggles and views follow _selectedTab, the last accepted tab. The toggles are set
// silently; otherwise this would lead back into OnSelectTab, which calls Set.
void UIWindowChooseAlliance::Set() {
    if (Toggle* create = _createTab.Get())
        create->SetIsOnWithoutNotify(_selectedTab == ChooseAllianceTab::Create);
    if (Toggle* list = _alliancesListTab.Get())
        list->SetIsOnWithoutNotify(_selectedTab == ChooseAllianceTab::Join);
    views::Show(_createAlliance, _selectedTab == ChooseAllianceTab::Create);
    views::Show(_alliancesList, _selectedTab == ChooseAllianceTab::Join);
}

void UIWindowChooseAlliance::OnSelectTab(bool on) {
    if (!on) return;
    // The callback does not say which toggle fired, so the create tab's state decides.
    const bool create = _createTab && _createTab->isOn();
    // The accepted tab's graphic gives the short press-scale.
    const auto pressed = [](const Weak<Toggle>& tab) {
        if (Toggle* toggle = tab.Get())
            Utils::ScaleTarget(toggle->graphic ? *toggle->graphic.Get() : toggle->Object());
    };
    if (!create) {
        _selectedTab = ChooseAllianceTab::Join;
        pressed(_alliancesListTab);
        return Set();
    }
    // Founding needs entry 1 of the map at level 5 or more: 4 fails, 5 passes, and a missing entry
    // counts as too low.
    const auto& levels = Game::Instance().m_BuildingsMaxLevel;
    const auto castle = levels.find(1);
    if (castle != levels.end() && castle->second > 4) {
        _selectedTab = ChooseAllianceTab::Create;
        pressed(_createTab);
        return Set();
    }
    // On refusal _selectedTab stays as it was, and both toggles are put off silently until
    // ReturnToAlliancesList restores them through Set.
    if (Toggle* c = _createTab.Get()) c->SetIsOnWithoutNotify(false);
    if (Toggle* l = _alliancesListTab.Get()) l->SetIsOnWithoutNotify(false);
    Weak<UIWindowChooseAlliance> self(this);
    // Handed to the popup for both of its callbacks, so the tabs are restored whichever one runs.
    const auto back = [self] {
        if (UIWindowChooseAlliance* page = self.Get()) page->ReturnToAlliancesList();
    };
    UIWindowGeneralPopup::ShowGeneral(back, back, texts::Term("Warning"),
                                      texts::Term("CastleMustBeLevel5ToCreateAlliance"));
}

void UIWindowChooseAlliance::ReturnToAlliancesList() {
    Set();
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

UIWindowChooseAlliance* UIWindowChooseAlliance::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Choose Alliance", &parent);
    auto* page = root->AddComponent<UIWindowChooseAlliance>();
    SceneObject* tabs = MakeRect("Tabs", root, {1000, 110}, {0, 760});
    auto* group = tabs->AddComponent<ToggleGroup>();
    // Unlike in the store's grid, tapping the active tab cannot switch it off, so a tap does not
    // leave the page without a chosen tab.
    group->allowSwitchOff = false;
    Toggle* list = MakeToggle("Join Tab", tabs, {480, 100}, {-250, 0}, TermKey{"JoinAlliance"});
    list->SetGroup(group);
    Toggle* create = MakeToggle("Create Tab", tabs, {480, 100}, {250, 0}, TermKey{"CreateAlliance"});
    create->SetGroup(group);
    page->_alliancesListTab = Weak<Toggle>(list);
    page->_createTab = Weak<Toggle>(create);
    // Both views are built side by side under the page; Set decides which one is shown.
    page->_alliancesList = Weak<UIViewAlliancesList>(UIViewAlliancesList::Build(*root));
    page->_createAlliance = Weak<UIViewCreateAlliance>(UIViewCreateAlliance::Build(*root));
    return page;
}

}  // namespace bluegray
