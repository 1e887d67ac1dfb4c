// The rally page, its rows and the rally details window.
#include "marches/ui/ui_window_rally.hpp"

#include <fmt/format.h>

#include "city/ports/city_watchtower_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "foundation/text/rich_text.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using rally_window::RallyButton;
using texts::Term;

std::uint64_t RallyWindowPlayerId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

bool RallyWindowInAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

std::string RallyOwnerText(const RallySideLeader& leader) {
    return Utils::EscapeRichText(fmt::format("<{}>{}", leader.AllianceAcronym, leader.Name));
}

std::string RallyTargetText(const RallyTarget& target) {
    switch (target.Type) {
        case ReportTargetType::Gathering:
            return {};
        case ReportTargetType::Wonder:
            return Ports::Get<CityWatchtowerPort>().WonderName(target.TargetSpecificType);
        case ReportTargetType::Fort:
            return Ports::Get<MapTargetsPort>().FortTitle(target.TargetSpecificType, target.TargetLevel);
        case ReportTargetType::Player:
            break;
    }
    const std::string tag =
        target.AllianceAcronym.empty() ? std::string() : fmt::format("<{}>", target.AllianceAcronym);
    return Utils::EscapeRichText(tag + target.Name);
}

void RallyWindowToast(const std::string& text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(Term("ActionNotCompleted"), text, "advisor_circle");
}

void RallyWindowHideTop() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

std::int64_t RallyMemberTroops(const RallyMember& member) {
    std::int64_t total = 0;
    if (!member.TroopsData) return total;
    for (const auto& entry : member.TroopsData->troops) {
        if (entry) total += entry->count;
    }
    return total;
}

Routine RallyWindowCancel(std::uint64_t rallyId) {
    auto response = std::make_shared<Response>();
    co_await march_requests::CancelStartRally(*response);
    if (response->Code() != Response::OK) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(Term("ActionNotCompleted"), Term("PleaseTryAgainLater"), "error_icon");
        co_return;
    }
    auto& timers = Game::Instance().StartRallyTimers();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (*it && (*it)->ActiveRally && (*it)->ActiveRally->ID == rallyId) {
            (*it)->TimeLeft(0);
            timers.erase(it);
            break;
        }
    }
    RallyWindowHideTop();
}

}  // namespace

// ---- a rally row

void UIRallyListItem::SetData(std::shared_ptr<Rally> rally, bool isInRallyDetails) {
    _rally = std::move(rally);
    _inRallyDetailsWindow = isInRallyDetails;
    if (!_rally) return;
    views::SetText(_ownerName, _rally->Owner ? RallyOwnerText(*_rally->Owner) : std::string());
    views::SetText(_targetName, _rally->Target ? RallyTargetText(*_rally->Target) : std::string());
    SetView();
}

void UIRallyListItem::RefreshData(const std::shared_ptr<Rally>& rally) {
    if (!rally || !_rally || rally->ID != _rally->ID) return;
    _rally = rally;
    SetView();
}

void UIRallyListItem::SetView() {
    RefreshTroopsRalliedCount();
    Utils::AddToPrefsIntArray(Constants::RALLIES_SEEN_ARRAY,
                              static_cast<int>(static_cast<std::uint32_t>(_rally->ID)));
    const std::uint64_t player = RallyWindowPlayerId();
    button_ = rally_window::ButtonFor(*_rally, _inRallyDetailsWindow, player, Clock::ServerNow());
    const bool blue = button_ == RallyButton::ViewDetails || button_ == RallyButton::Join;
    views::Show(_blueButton, blue);
    views::Show(_redButton, button_ == RallyButton::Cancel);
    if (blue) views::SetText(_blueButtonText, Term(button_ == RallyButton::Join ? "Join" : "ViewDetails"));
    if (button_ == RallyButton::Cancel) views::SetText(_redButtonText, Term("Cancel"));
    const bool full = _rally->GetTroopsRallied() >= _rally->TroopCapacity && _rally->TroopCapacity > 0;
    const bool joined = rally_window::LeadsRally(*_rally, player) || rally_window::IsMember(*_rally, player);
    views::Show(_rallyFullContainer, full);
    views::Show(_rallyJoinedContainer, joined && !full);
    StartTicker();
}

void UIRallyListItem::RefreshTroopsRalliedCount() {
    if (_rally) views::SetText(_ralliedTroops, rally_window::TroopsRalliedText(*_rally));
}

void UIRallyListItem::UpdateProgressBar() {
    if (!_rally) return;
    const Clock::TimePoint now = Clock::ServerNow();
    if (Slider* slider = _slider.Get())
        slider->SetValueWithoutNotify(rally_window::ProgressShare(*_rally, now));
    views::SetText(_sliderDescription, rally_window::ProgressText(*_rally, RallyWindowPlayerId(), now));
    if (now > _rally->StartTime && _inRallyDetailsWindow) views::Show(_blueButton, false);
}

void UIRallyListItem::StartTicker() {
    const std::uint64_t mine = ++ticker_;
    if (!Object().ActiveInHierarchy()) return;
    StartRoutine([](Weak<UIRallyListItem> self, std::uint64_t generation) -> Routine {
        while (true) {
            UIRallyListItem* row = self.Get();
            if (row == nullptr || row->ticker_ != generation) co_return;
            row->UpdateProgressBar();
            co_await WaitRealtime{1.0};
        }
    }(Weak<UIRallyListItem>(this), mine));
}

void UIRallyListItem::OnEnable() {
    Component::OnEnable();
    updates_ =
        GameManager::OnUpdateRally.Subscribe([this](std::shared_ptr<Rally> rally) { RefreshData(rally); });
    troops_ = GameManager::OnUpdateDefensiveTroopsCount.Subscribe([this] { RefreshTroopsRalliedCount(); });
    if (_rally) StartTicker();
}

void UIRallyListItem::OnDisable() {
    ++ticker_;
    updates_ = {};
    troops_ = {};
    Component::OnDisable();
}

void UIRallyListItem::OpenRallyDetails() {
    if (!_rally) return;
    Game::Instance().SelectedRally = _rally;
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    UIWindowRallyDetails* details = UIWindowRallyDetails::Find();
    if (details != nullptr) details->SetData(_rally);
    auto* shown = dynamic_cast<UIWindowRallyDetails*>(screens->Show(UIWindowRallyDetails::kScreenName));
    if (shown != nullptr && shown != details) shown->SetData(_rally);
}

void UIRallyListItem::JoinRally() {
    if (!_rally) return;
    const auto& user = Game::Instance().m_User;
    const std::int32_t kingdom = user ? user->KingdomId : 0;
    switch (rally_window::CheckJoin(*_rally, RallyWindowPlayerId(), kingdom,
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
    Game::Instance().SelectedRally = _rally;
    if (!_rally->IsOffensive) {
        // A defensive rally is joined by reinforcing the castle it defends.
        reinforce_status::Open(_rally->Target ? _rally->Target->Coordinates : GridVector{});
        return;
    }
    SelectTroopsArgs args;
    args.type = March::Type::RallyJoin;
    args.maxTroops = rally_window::RoomLeft(*_rally);
    args.isRallyFort = _rally->Target && _rally->Target->Type == ReportTargetType::Fort;
    UIWindowGeneralPopup::ShowGeneral(
        [args] { marches_windows::OpenWindowSelectTroops(args); }, [] { RallyWindowHideTop(); },
        Term("JoinRallyNoticeTroopsNoRecallTitle"), Term("JoinRallyNoticeTroopsNoRecallMessage"));
}

void UIRallyListItem::CancelRally() {
    if (!_rally) return;
    const std::uint64_t id = _rally->ID;
    const Weak<UIRallyListItem> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self, id] {
            if (UIRallyListItem* row = self.Get()) row->StartRoutine(RallyWindowCancel(id));
        },
        [] { RallyWindowHideTop(); }, Term("CancelRallyTitle"), Term("CancelRallyMessage"));
}

UIRallyListItem* UIRallyListItem::Build(SceneObject& parent, const std::string& name, float width) {
    using namespace views;
    SceneObject* row = MakeRect(name, &parent, {width, 280});
    row->AddComponent<Image>()->color = Color{0.13f, 0.15f, 0.2f, 1};
    auto* item = row->AddComponent<UIRallyListItem>();
    const float half = width / 2;
    item->_ownerName = Weak<Text>(Label("Owner", row, {half - 40, 50}, {-half / 2, 100}, 30));
    item->_targetName = Weak<Text>(Label("Target", row, {half - 40, 50}, {half / 2, 100}, 30));
    item->_ralliedTroops = Weak<Text>(Label("Rallied Troops", row, {half - 40, 44}, {-half / 2, 40}, 26));
    Text* joined = Label("Joined", row, {200, 40}, {half / 2, 40}, 24, Color{0.6f, 1, 0.6f, 1});
    joined->text = "\xE2\x9C\x93";
    item->_rallyJoinedContainer = Weak<SceneObject>(&joined->Object());
    Text* fullMark = Label("Full", row, {200, 40}, {half / 2 + 60, 40}, 24, Color{1, 0.8f, 0.4f, 1});
    fullMark->text = "\xE2\x97\x8F";
    item->_rallyFullContainer = Weak<SceneObject>(&fullMark->Object());
    item->_slider = Weak<Slider>(MakeSlider("Progress", row, {width - 80, 30}, {0, -20}));
    item->_sliderDescription = Weak<Text>(Label("Progress Text", row, {width - 80, 40}, {0, -60}, 24));
    Button* blue = MakeButton("Blue Button", row, {300, 70}, {0, -110}, std::string(" "), 28);
    item->_blueButton = Weak<Button>(blue);
    item->_blueButtonText = Weak<Text>(Caption(blue));
    Button* red = MakeButton("Red Button", row, {300, 70}, {0, -110}, std::string(" "), 28);
    red->Object().GetComponent<Image>()->color = Color{0.6f, 0.1f, 0.1f, 1};
    item->_redButton = Weak<Button>(red);
    item->_redButtonText = Weak<Text>(Caption(red));
    // Shown by SetData, one at a time.
    blue->Object().SetActive(false);
    red->Object().SetActive(false);
    const Weak<UIRallyListItem> self(item);
    blue->onClick.AddListener([self] {
        UIRallyListItem* it = self.Get();
        if (it == nullptr) return;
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

// ---- the rally page

UIWindowRally* UIWindowRally::Find() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIWindowRally*>(found->second.Get()) : nullptr;
}

void UIWindowRally::SetActiveTab(std::int32_t rallyType) {
    _activeView = static_cast<RallyType>(rallyType);
    _forceTab = true;
}

void UIWindowRally::OnEnable() {
    BaseScreen::OnEnable();
    CheckTabNotifiers();
    updateRally_ = GameManager::UpdateRally.Subscribe([this] {
        CheckTabNotifiers();
        RefreshView();
    });
    updateWindow_ = GameManager::OnUpdateRallyWindow.Subscribe([this] { RefreshView(); });
    const Game& game = Game::Instance();
    _activeView = rally_window::InitialTab(!game.OffensiveRallies().empty(), !game.DefensiveRallies().empty(),
                                           _activeView, _forceTab);
    LoadView();
}

void UIWindowRally::OnDisable() {
    updateRally_ = {};
    updateWindow_ = {};
    _forceTab = false;
    BaseScreen::OnDisable();
}

void UIWindowRally::CheckTabNotifiers() {
    const Game& game = Game::Instance();
    const bool inAlliance = RallyWindowInAlliance();
    const auto badge = [](const Weak<Text>& text, std::size_t count) {
        views::Show(text, count > 0);
        views::SetText(text, std::to_string(count));
    };
    badge(_offensiveRalliesNotification,
          rally_window::BadgeCount(inAlliance, game.OffensiveRallies().size()));
    badge(_defensiveRalliesNotification,
          rally_window::BadgeCount(inAlliance, game.DefensiveRallies().size()));
}

void UIWindowRally::LoadView() {
    if (Toggle* war = _offensiveRallyToggle.Get())
        war->SetIsOnWithoutNotify(_activeView != RallyType::Defensive);
    if (Toggle* defence = _defensiveRallyToggle.Get())
        defence->SetIsOnWithoutNotify(_activeView == RallyType::Defensive);
    FillData();
}

void UIWindowRally::RefreshView() {
    FillData();
}

void UIWindowRally::FillData() {
    for (auto& row : rows_) {
        if (UIRallyListItem* item = row.Get()) DestroyImmediate(&item->Object());
    }
    rows_.clear();
    _data.clear();
    const Game& game = Game::Instance();
    const auto& table =
        _activeView == RallyType::Defensive ? game.DefensiveRallies() : game.OffensiveRallies();
    for (const auto& [id, rally] : table) {
        if (rally) _data.push_back(rally);
    }
    const rally_window::EmptyView empty =
        rally_window::DescribeEmpty(_data.empty(), RallyWindowInAlliance(), _activeView);
    views::Show(_emptyScreen, empty.Shown);
    views::SetText(_emptyTitle, Term(empty.TitleTerm));
    views::Show(_emptySubTitle, empty.SubtitleShown);
    if (empty.SubtitleShown) views::SetText(_emptySubTitle, Term(empty.SubtitleTerm));
    views::Show(_joinButton, empty.Shown && empty.JoinAllianceShown);
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    float y = -_rowHeight / 2;
    for (std::size_t i = 0; i < _data.size(); ++i) {
        UIRallyListItem* item = UIRallyListItem::Build(*content, fmt::format("Cell {}", i), 960);
        views::AnchorToTop(item->Object(), y);
        item->SetData(_data[i], false);
        rows_.emplace_back(item);
        y -= _rowHeight;
    }
    if (auto* rect = content->GetComponent<RectTransform>())
        rect->sizeDelta = {rect->sizeDelta.x, static_cast<float>(_data.size()) * _rowHeight};
}

std::vector<UIRallyListItem*> UIWindowRally::Rows() const {
    std::vector<UIRallyListItem*> rows;
    for (const auto& row : rows_) {
        if (UIRallyListItem* item = row.Get()) rows.push_back(item);
    }
    return rows;
}

void UIWindowRally::OnSelectTab(RallyType type) {
    if (_activeView == type) return;
    _activeView = type;
    LoadView();
}

SceneObject* UIWindowRally::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowRally>();
    // Laid out in the details window's content frame (1080 x 1300): the tabs at its top, the rows
    // scrolled beneath them.
    SceneObject* tabs = MakeRect("Tabs", root, {1000, 90}, {0, 590});
    auto* group = tabs->AddComponent<ToggleGroup>();
    window->_toggleGroup = Weak<ToggleGroup>(group);
    Toggle* war = MakeToggle("War Tab", tabs, {300, 90}, {-170, 0}, TermKey{"RallyWarTab"});
    war->SetGroup(group);
    Toggle* defence = MakeToggle("Defense Tab", tabs, {300, 90}, {170, 0}, TermKey{"RallyDefenseTab"});
    defence->SetGroup(group);
    window->_offensiveRallyToggle = Weak<Toggle>(war);
    window->_defensiveRallyToggle = Weak<Toggle>(defence);
    const auto badge = [](const char* name, SceneObject* tab) {
        SceneObject* dot = MakeRect(name, tab, {44, 44}, {130, 30});
        dot->AddComponent<Image>()->color = Color{0.8f, 0.05f, 0.05f, 1};
        Text* count = Label("Count", dot, {44, 44}, {0, 0}, 24);
        count->alignment = Text::Alignment::Center;
        return count;
    };
    window->_offensiveRalliesNotification = Weak<Text>(badge("Badge", &war->Object()));
    window->_defensiveRalliesNotification = Weak<Text>(badge("Badge", &defence->Object()));
    const Weak<UIWindowRally> self(window);
    war->onValueChanged.AddListener([self](bool on) {
        if (UIWindowRally* w = self.Get(); w != nullptr && on) w->OnSelectTab(RallyType::Offensive);
    });
    defence->onValueChanged.AddListener([self](bool on) {
        if (UIWindowRally* w = self.Get(); w != nullptr && on) w->OnSelectTab(RallyType::Defensive);
    });
    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1000, 1100}, {0, -40}, 980);
    window->_content =
        Weak<SceneObject>(scroll->content.Get() != nullptr ? &scroll->content->Object() : nullptr);
    SceneObject* empty = MakeRect("Empty View", root, {900, 400}, {0, 100});
    window->_emptyScreen = Weak<SceneObject>(empty);
    Text* title = Label("Title", empty, {880, 90}, {0, 120}, 34);
    title->alignment = Text::Alignment::Center;
    window->_emptyTitle = Weak<Text>(title);
    Text* subtitle = Label("Subtitle", empty, {880, 90}, {0, 20}, 26);
    subtitle->alignment = Text::Alignment::Center;
    window->_emptySubTitle = Weak<Text>(subtitle);
    Button* join = MakeButton("Join Alliance", empty, {360, 90}, {0, -110}, TermKey{"JoinAlliance"});
    window->_joinButton = Weak<Button>(join);
    join->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show("Window - Alliance");
    });
    return root;
}

// ---- the rally details

UIWindowRallyDetails* UIWindowRallyDetails::Find() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIWindowRallyDetails*>(found->second.Get())
                                             : nullptr;
}

void UIWindowRallyDetails::SetData(std::shared_ptr<Rally> rally) {
    _rally = std::move(rally);
    if (Object().ActiveInHierarchy()) SetUI();
}

void UIWindowRallyDetails::OnEnable() {
    BaseScreen::OnEnable();
    if (!_rally) _rally = Game::Instance().SelectedRally;
    const auto refresh = [this](std::shared_ptr<Rally> rally) {
        if (!rally || !_rally || rally->ID != _rally->ID) return;
        _rally = rally;
        Game::Instance().SelectedRally = rally;
        SetUI();
    };
    updated_ = GameManager::OnUpdateRally.Subscribe(refresh);
    removed_ = GameManager::OnRemoveRallyMember.Subscribe(refresh);
    started_ = GameManager::OnRallyStarted.Subscribe(refresh);
    added_ =
        (GameManager::OnNewRallyMember.Subscribe([this](std::uint64_t rallyId, const RallyMember& member) {
            if (_rally && rallyId == _rally->ID) AddRallyMember(member);
        }));
    memberUpdated_ =
        (GameManager::OnUpdateRallyMember.Subscribe([this](std::uint64_t rallyId, const RallyMember&) {
            if (_rally && rallyId == _rally->ID) SetUI();
        }));
    SetUI();
}

void UIWindowRallyDetails::OnDisable() {
    updated_ = {};
    removed_ = {};
    started_ = {};
    added_ = {};
    memberUpdated_ = {};
    ++ticker_;
    BaseScreen::OnDisable();
}

void UIWindowRallyDetails::SetUI() {
    for (auto& [memberId, row] : members_) {
        if (SceneObject* object = row.Get()) DestroyImmediate(object);
    }
    members_.clear();
    if (!_rally) return;
    if (UIRallyListItem* header = _rallyDetailsHeader.Get()) header->SetData(_rally, true);
    views::Show(_noMembersContainer, _rally->Members->empty() && Clock::ServerNow() < _rally->StartTime);
    for (const auto& [id, member] : *_rally->Members) AddRallyMember(member);
    const std::uint64_t mine = ++ticker_;
    StartRoutine([](Weak<UIWindowRallyDetails> self, std::uint64_t generation) -> Routine {
        while (true) {
            co_await WaitRealtime{1.0};
            UIWindowRallyDetails* window = self.Get();
            if (window == nullptr || window->ticker_ != generation || !window->_rally) co_return;
            for (const auto& [memberId, row] : window->members_) {
                SceneObject* object = row.Get();
                const auto found = window->_rally->Members->find(memberId);
                if (object == nullptr || found == window->_rally->Members->end() || !found->second.March)
                    continue;
                if (SceneObject* timer = object->Find("Timer"))
                    timer->GetComponent<Text>()->text =
                        Utils::FormatTime(static_cast<double>(std::max(0, found->second.March->TimeLeft())));
            }
        }
    }(Weak<UIWindowRallyDetails>(this), mine));
}

void UIWindowRallyDetails::AddRallyMember(const RallyMember& member) {
    using namespace views;
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    SceneObject* row = MakeRect(fmt::format("Member {}", member.ID), content, {940, 100});
    AnchorToTop(*row, -60.0f - 110.0f * static_cast<float>(members_.size()));
    row->AddComponent<Image>()->color = Color{0.12f, 0.13f, 0.17f, 1};
    Label("Name", row, {420, 50}, {-240, 0}, 28)->text = Utils::EscapeRichText(member.Name);
    Label("Troops", row, {260, 50}, {120, 0}, 26)->text =
        fmt::format("{} {}", Utils::FormatNumberKilo(RallyMemberTroops(member)), Term("Troops"));
    Text* timer = Label("Timer", row, {180, 50}, {360, 0}, 26);
    timer->text = member.March ? Utils::FormatTime(static_cast<double>(std::max(0, member.March->TimeLeft())))
                               : "\xE2\x9C\x93";
    members_.emplace_back(member.ID, Weak<SceneObject>(row));
    if (auto* rect = content->GetComponent<RectTransform>())
        rect->sizeDelta = {rect->sizeDelta.x, 10.0f + 110.0f * static_cast<float>(members_.size())};
}

std::vector<SceneObject*> UIWindowRallyDetails::MemberRows() const {
    std::vector<SceneObject*> rows;
    for (const auto& [memberId, row] : members_) {
        if (SceneObject* object = row.Get()) rows.push_back(object);
    }
    return rows;
}

SceneObject* UIWindowRallyDetails::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowRallyDetails>();
    Stretched("Background", root)->AddComponent<Image>()->color = Color{0.07f, 0.08f, 0.1f, 1};
    Text* title = Label("Title", root, {800, 80}, {0, 860}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Rally");
    Button* close = MakeButton("Close", root, {100, 100}, {470, 860}, std::string("X"));
    close->onClick.AddListener([] { RallyWindowHideTop(); });
    UIRallyListItem* header = UIRallyListItem::Build(*root, "Header", 1000);
    header->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 620};
    window->_rallyDetailsHeader = Weak<UIRallyListItem>(header);
    ScrollRect* scroll = MakeVerticalScroll("Members", root, {1000, 1100}, {0, -250}, 960);
    window->_content =
        Weak<SceneObject>(scroll->content.Get() != nullptr ? &scroll->content->Object() : nullptr);
    Text* none = Label("No Members", root, {900, 80}, {0, 300}, 30);
    none->alignment = Text::Alignment::Center;
    Localize(none, "RallyNoMembers");
    window->_noMembersContainer = Weak<SceneObject>(&none->Object());
    return root;
}

}  // namespace bluegray
