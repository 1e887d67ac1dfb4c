/*
 * Lists the countries and sends the chosen one to the server, for the player or for the player's
 * alliance. The modal acts as the delegate of a recycling list: enabling it fills _data, and the
 * list then asks for counts, heights and cells, each filled through the row's Set. A tap on a row
 * starts the request and hides the screen at once, while a routine on another host waits for the
 * answer and announces the new code. The alliance mode lives in two modal fields, set before the
 * screen shows and reset when it is disabled.
 */
#include "profile/country/ui_modal_set_country.hpp"

#include <string>
#include <utility>

#include "alliance/ports/alliance_windows.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/window/profile_tweens.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Used for both the scroll view's height and the list's viewportHeight, which must agree for the
// list to know which rows are in view.
constexpr float kListHeight = 1200;

// Takes the code by value: the routine goes on after its caller has returned, so a reference to
// the row's string could dangle.
Routine ISetCountryCode(std::string code, bool isAlliance) {
    Response response;
    co_await profile::ProfileRequests::SetCountryCode(code, isAlliance, response);
    // A refusal is only logged; neither the user record nor the displays change, so the old flag
    // stays.
    if (response.Code() != Response::OK) {
        log::Info("[profile] the country code {} was refused ({})", code, response.Code());
        co_return;
    }
    // The alliance branch only announces the code and writes no alliance record itself.
    if (isAlliance) {
        if (GameManagerEvents::UpdateAllianceCountry.HasSubscribers())
            GameManagerEvents::UpdateAllianceCountry.Invoke(code);
        co_return;
    }
    // The record is updated before the announcement, so a handler that reads the user sees the new
    // code, as does a flag display enabled later.
    if (const auto& user = Game::Instance().m_User) user->SetCountryCode(code);
    if (GameManagerEvents::UpdateUserCountry.HasSubscribers())
        GameManagerEvents::UpdateUserCountry.Invoke(code);
}

// Finds the modal through the screen manager's list, so its mode can be set before it shows. Null
// when there is no manager, no entry of that name, or the entry is gone or of another type.
UIModalSetCountry* Registered() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto& listed = screens->Screens();
    const auto found = listed.find(UIModalSetCountry::kScreenName);
    return found != listed.end() ? dynamic_cast<UIModalSetCountry*>(found->second.Get()) : nullptr;
}

}  // namespace

// ---- a row

void UIPlayerCountryFlagListing::Awake() {
    const Weak<UIPlayerCountryFlagListing> self(this);
    if (Button* button = _button.Get()) {
        button->onClick.AddListener([self] {
            if (UIPlayerCountryFlagListing* row = self.Get()) row->OnChangeCountry();
        });
    }
}

void UIPlayerCountryFlagListing::OnEnable() {
    profile_tweens::PunchShown(Object());
}

// Runs again whenever the list reuses a row for another country, so it must rewrite all that
// depends on the country, the selection mark included.
void UIPlayerCountryFlagListing::Set(const CountryInfo& countryInfo, bool isAllianceFlagSelector,
                                     const Alliance* currentAlliance) {
    _countryInfo = countryInfo;
    _isAllianceFlagSelector = isAllianceFlagSelector;
    // The code serves directly as the sprite name, because FlaggedCountries has already left out
    // codes that a loaded atlas lacks.
    if (Image* flag = _flag.Get()) flag->spriteName = countryInfo.countryCode;
    // Escaped so that characters in a country's name are not read as rich-text tags.
    views::SetText(_name, Utils::EscapeRichText(countryInfo.countryName));
    bool selected = false;
    if (!isAllianceFlagSelector) {
        const auto& user = Game::Instance().m_User;
        selected = user && user->CountryCode == countryInfo.countryCode;
    } else if (currentAlliance != nullptr) {
        selected = currentAlliance->CountryCode == countryInfo.countryCode;
    }
    views::Show(_selected, selected);
}

void UIPlayerCountryFlagListing::OnChangeCountry() {
    // A row that was never filled, or whose country has no code, ignores the tap.
    if (!_countryInfo || _countryInfo->countryCode.empty()) return;
    UIModalSetCountry::SetCountryCode(_countryInfo->countryCode, _isAllianceFlagSelector);
    // The player's alliance is fetched in both modes: its record brings the server's flag.
    alliance_windows::GetAlliance();
    // Does not wait for the server's answer; the modal is hidden even if the code is later
    // refused.
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

RecyclingCellView* UIPlayerCountryFlagListing::Build(SceneObject& parent) {
    using namespace views;
    // Ten units lower than the cell height the modal reports, which leaves a gap between
    // neighbouring rows.
    SceneObject* root = MakeRect("Country", &parent, {940, UIModalSetCountry::kRowHeight - 10});
    auto* image = root->AddComponent<Image>();
    image->color = Color{0.16f, 0.16f, 0.2f, 1.0f};
    auto* button = root->AddComponent<Button>();
    auto* row = root->AddComponent<UIPlayerCountryFlagListing>();
    row->_button = Weak<Button>(button);
    row->_flag = Weak<Image>(Picture("Flag", root, {150, 100}, {-360, 0}));
    row->_name = Weak<Text>(Label("Name", root, {560, 70}, {40, 0}, 32));
    Image* mark = Picture("Selected", root, {70, 70}, {410, 0}, "mark_check");
    row->_selected = Weak<Image>(mark);
    return row;
}

// ---- the list

void UIModalSetCountry::Awake() {
    BaseScreen::Awake();
    // The modal becomes the delegate here, before OnEnable reloads the list, so that the reload
    // has someone to ask for rows.
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    const Weak<UIModalSetCountry> self(this);
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            UIModalSetCountry* modal = self.Get();
            if (ScreenManager* screens = modal != nullptr ? modal->screenManager.Get() : nullptr)
                screens->Hide();
        });
    }
}

void UIModalSetCountry::OnEnable() {
    SetData();
}

// Puts the modal back to player mode. OpenForPlayer relies on this, as it does not set the mode
// itself.
void UIModalSetCountry::OnDisable() {
    _data.clear();
    // Reloaded after the data is cleared, so the list asks for its count, gets 0 and lets go of
    // its rows.
    if (RecyclingList* list = _scroller.Get()) list->ReloadData();
    CurrentAlliance = nullptr;
    IsAllianceFlagSelector = false;
}

// The rows to offer. With an atlas loaded, a country without a sprite is left out, so no row lacks
// its flag; with none loaded there is nothing to test against and the whole table is listed.
std::vector<CountryInfo> UIModalSetCountry::FlaggedCountries() {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    const bool atlas = resources != nullptr && resources->FlagsAtlas.HasAtlas();
    std::vector<CountryInfo> rows;
    for (const CountryInfo& country : CountryData::Shared().countryInfo()) {
        if (!atlas || resources->FlagsAtlas.GetSprite(country.countryCode)) rows.push_back(country);
    }
    return rows;
}

// The data must be in place before the reload, since the list reads it back through the delegate
// methods below.
void UIModalSetCountry::SetData() {
    _data = FlaggedCountries();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData();
}

std::int32_t UIModalSetCountry::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<std::int32_t>(_data.size());
}

float UIModalSetCountry::GetCellViewSize(RecyclingList& /*list*/, std::int32_t /*dataIndex*/) {
    return kRowHeight;
}

RecyclingCellView* UIModalSetCountry::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    // The list gets the row's Build as its factory, so it can make a new row when it has none to
    // reuse.
    RecyclingCellView* view = list.GetCellView(&UIPlayerCountryFlagListing::Build);
    auto* row = dynamic_cast<UIPlayerCountryFlagListing*>(view);
    // An index outside the data returns the cell unfilled instead of reading past the vector.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    // The row uses the alliance pointer only during this call and does not store it, so clearing
    // CurrentAlliance on disable leaves no row with a stale pointer.
    row->Set(_data[static_cast<std::size_t>(dataIndex)], IsAllianceFlagSelector, CurrentAlliance.get());
    return row;
}

void UIModalSetCountry::OpenForPlayer() {
    Ports::Get<GameControllerPort>().LogMetric("changeCountryFlag", {});
    screen_opener::Open(kScreenName, false);
}

// Returns false and opens nothing unless a user is logged in, belongs to this very alliance and
// has rank 5 in it.
bool UIModalSetCountry::OpenForAlliance(const std::shared_ptr<Alliance>& alliance) {
    const auto& user = Game::Instance().m_User;
    if (!alliance || !user || user->AllianceId != alliance->ID || user->AllianceRank != 5) return false;
    if (UIModalSetCountry* modal = Registered()) {
        // Mode and alliance go in before ShowScreen, because enabling the modal fills the rows,
        // and they read both to choose their mark and their request.
        modal->IsAllianceFlagSelector = true;
        modal->CurrentAlliance = alliance;
    }
    if (ScreenManager* screens = ScreenManager::Find()) screens->ShowScreen(kScreenName, false);
    return true;
}

// Runs the request on the game controller's host rather than on the modal or the row, since the
// screen is hidden right after the tap. Without a host nothing is sent and the failure is logged.
void UIModalSetCountry::SetCountryCode(const std::string& code, bool isAlliance) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[profile] SetCountryCode: no routine host (no main-scene controller)");
        return;
    }
    host->StartRoutine(ISetCountryCode(code, isAlliance));
}

SceneObject* UIModalSetCountry::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalSetCountry>(parent, body);
    Text* header = Label("Header", body, {760, 90}, {0, 680}, 42);
    header->alignment = Text::Alignment::Center;
    Localize(header, "SelectCountry");
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 680}, "X"));
    ScrollRect* scroll = MakeVerticalScroll("Countries", body, {960, kListHeight}, {0, -40}, 900);
    scroll->horizontal = false;
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    // The list puts its cells in the scroll view's own content, so dragging the view moves the
    // rows.
    list->content = scroll->content;
    list->viewportHeight = kListHeight;
    modal->_scroller = Weak<RecyclingList>(list);
    return &modal->Object();
}

}  // namespace bluegray
