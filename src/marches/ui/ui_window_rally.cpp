// The rally page, its rows and the rally details window.
#include "marches/ui/ui_window_rally.hpp"

#include <fmt/format.h>

#include "city/ports/city_watchtower_port.hpp"
#include "commanders/ports/march_commander_buttons_port.hpp"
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
#include "marches/core/military_manager.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/rallies/rally_operations.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/map_port.hpp"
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

std::string RallyTargetSpecialName(const RallyTarget& target) {
    switch (target.Type) {
        case ReportTargetType::Wonder:
            return Ports::Get<CityWatchtowerPort>().WonderName(target.TargetSpecificType);
        case ReportTargetType::Fort:
            return Ports::Get<MapTargetsPort>().FortTitle(target.TargetSpecificType, target.TargetLevel);
        default:
            return {};
    }
}

bool RallyWindowNewFrames() {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return remote != nullptr && remote->NewPlayerAvatarEnabled;
}

GridVector RallyWindowPlayerCity() {
    const auto& user = Game::Instance().m_User;
    return user ? user->GridPosition : GridVector{};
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

// ---- a leader or target block

void UIRallyListItemPlayer::SetRallyOwner(const RallySideLeader& leader, std::int32_t recommendedTroops) {
    _shown = rally_details::DescribeOwner(leader, recommendedTroops, RallyWindowNewFrames(),
                                          RallyWindowPlayerId(), RallyWindowPlayerCity());
    Draw();
}

void UIRallyListItemPlayer::SetRallyTarget(const RallyTarget& target) {
    _shown = rally_details::DescribeTarget(
        target, RallyTargetSpecialName(target),
        KingdomsHandler::IsSuperKingdom(static_cast<std::int32_t>(target.RealKingdomId)),
        RallyWindowNewFrames(), RallyWindowPlayerId(), RallyWindowPlayerCity());
    _shown.RecommendedIcon.clear();
    Draw();
}

void UIRallyListItemPlayer::Draw() {
    views::SetText(_name, _shown.Name);
    if (Image* avatar = _avatar.Get()) {
        avatar->spriteName = _shown.Avatar;
        avatar->SetEnabled(!_shown.Avatar.empty());
    }
    if (Image* frame = _frame.Get()) {
        frame->spriteName = _shown.Frame;
        frame->SetEnabled(!_shown.Frame.empty());
    }
    if (Image* troop = _recommendedTroop.Get()) {
        troop->spriteName = _shown.RecommendedIcon;
        troop->Object().SetActive(!_shown.RecommendedIcon.empty());
    }
    views::SetText(_coordinates, KingdomsHandler::GetDisplayCoordinatesWithKingdomString(_shown.Position));
    views::Show(_distance, _shown.DistanceShown);
    if (_shown.DistanceShown) views::SetText(_distance, _shown.Distance);
}

void UIRallyListItemPlayer::GoToCoordinates() const {
    const GridVector inside = KingdomsHandler::GetDisplayGridPosition(_shown.Position);
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(inside.x), static_cast<int>(inside.y),
                                             KingdomsHandler::GetDisplayKingdomId(_shown.Position));
}

UIRallyListItemPlayer* UIRallyListItemPlayer::Build(SceneObject& parent, const std::string& name,
                                                    Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {460, 200}, at);
    auto* block = root->AddComponent<UIRallyListItemPlayer>();
    block->_avatar = Weak<Image>(Picture("Avatar", root, {90, 90}, {-175, 35}));
    block->_frame = Weak<Image>(Picture("Frame", root, {100, 100}, {-175, 35}));
    block->_recommendedTroop = Weak<Image>(Picture("Recommended Troop", root, {36, 36}, {-140, -20}));
    block->_name = Weak<Text>(Label("Name", root, {330, 40}, {55, 70}, 26));
    Button* goTo = MakeButton("Coordinates", root, {330, 50}, {55, 22}, std::string(" "), 22);
    block->_goToCoordinates = Weak<Button>(goTo);
    block->_coordinates = Weak<Text>(Caption(goTo));
    block->_distance = Weak<Text>(Label("Distance", root, {330, 36}, {55, -22}, 22));
    const Weak<UIRallyListItemPlayer> self(block);
    goTo->onClick.AddListener([self] {
        if (const UIRallyListItemPlayer* it = self.Get()) it->GoToCoordinates();
    });
    return block;
}

// ---- a rally row

void UIRallyListItem::SetData(std::shared_ptr<Rally> rally, bool isInRallyDetails) {
    _rally = std::move(rally);
    _inRallyDetailsWindow = isInRallyDetails;
    if (!_rally) return;
    if (UIRallyListItemPlayer* owner = _rallyOwner.Get())
        owner->SetRallyOwner(_rally->Owner ? *_rally->Owner : RallySideLeader{}, _rally->RecommendedTroops);
    if (UIRallyListItemPlayer* target = _rallyTarget.Get()) {
        target->Object().SetActive(_rally->Target != nullptr);
        if (_rally->Target) target->SetRallyTarget(*_rally->Target);
    }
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
    views::Show(_rallyInfoContainer, full || joined);
    if (ParticleSystem* particles = _particles.Get()) {
        if (ParticleSystemRenderer* renderer = particles->renderer())
            renderer->sortingOrder = _inRallyDetailsWindow ? 161 : 151;
    }
    if (Image* icon = _rallyIcon.Get())
        icon->spriteName = _rally->IsOffensive ? "queue_rally_icon" : "queue_reinforce_icon";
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
    UIWindowRallyDetails::Open(_rally);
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
    SceneObject* row = MakeRect(name, &parent, {width, kHeight});
    row->AddComponent<Image>()->color = Color{0.13f, 0.15f, 0.2f, 1};
    auto* item = row->AddComponent<UIRallyListItem>();
    const float quarter = width / 4;
    item->_rallyOwner =
        Weak<UIRallyListItemPlayer>(UIRallyListItemPlayer::Build(*row, "Owner", {-quarter, 95}));
    item->_rallyTarget =
        Weak<UIRallyListItemPlayer>(UIRallyListItemPlayer::Build(*row, "Target", {quarter, 95}));
    item->_rallyIcon = Weak<Image>(Picture("Rally Icon", row, {56, 56}, {0, 150}));
    SceneObject* effect = MakeRect("Particles", row, {56, 56}, {0, 150});
    effect->AddComponent<ParticleSystemRenderer>();
    item->_particles = Weak<ParticleSystem>(effect->AddComponent<ParticleSystem>());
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
    // The building details window names the tab once the page exists, which may be after the page
    // opened on the tab its tables chose: the page then turns to the named tab at once.
    if (IsActiveAndEnabled()) LoadView();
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
    FillData(false);
}

void UIWindowRally::RefreshView() {
    FillData(true);
}

void UIWindowRally::FillData(bool keepScroll) {
    _data.clear();
    RecyclingList* list = _scroller.Get();
    // Where the list is, as a share of its extent, before the old rows go (at once: they show
    // rallies that may be gone).
    float position = 0;
    if (keepScroll && list != nullptr) {
        const float extent = list->ScrollSize();
        position = extent > 0 ? list->ScrollPosition() / extent : 0;
    }
    if (list != nullptr) list->ReloadData(0);
    const Game& game = Game::Instance();
    const auto& table =
        _activeView == RallyType::Defensive ? game.DefensiveRallies() : game.OffensiveRallies();
    const rally_window::EmptyView empty =
        rally_window::DescribeEmpty(table.empty(), RallyWindowInAlliance(), _activeView);
    views::Show(_emptyScreen, empty.Shown);
    views::SetText(_emptyTitle, Term(empty.TitleTerm));
    views::Show(_emptySubTitle, empty.SubtitleShown);
    if (empty.SubtitleShown) views::SetText(_emptySubTitle, Term(empty.SubtitleTerm));
    views::Show(_joinButton, empty.Shown && empty.JoinAllianceShown);
    if (table.empty()) return;
    for (const auto& [id, rally] : table) {
        if (rally) _data.push_back(rally);
    }
    // The list takes the rows a moment later, where it was for a refresh and at its top otherwise.
    const std::uint64_t mine = ++reload_;
    StartRoutine([](Weak<UIWindowRally> self, std::uint64_t generation, float factor) -> Routine {
        co_await WaitSeconds{0.2};
        UIWindowRally* window = self.Get();
        if (window == nullptr || window->reload_ != generation) co_return;
        if (RecyclingList* scroller = window->_scroller.Get()) scroller->ReloadData(factor);
    }(Weak<UIWindowRally>(this), mine, position));
}

std::int32_t UIWindowRally::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIWindowRally::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

RecyclingCellView* UIWindowRally::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    auto* row =
        dynamic_cast<UIRallyListItem*>(list.GetCellView([](SceneObject& parent) -> RecyclingCellView* {
            return UIRallyListItem::Build(parent, "Cell", 960);
        }));
    if (row == nullptr) return nullptr;
    row->Object().SetName(fmt::format("Cell {}", dataIndex));
    if (dataIndex >= 0 && static_cast<std::size_t>(dataIndex) < _data.size())
        row->SetData(_data[dataIndex], false);
    return row;
}

std::vector<UIRallyListItem*> UIWindowRally::Rows() const {
    std::vector<UIRallyListItem*> rows;
    if (const RecyclingList* list = _scroller.Get()) {
        for (RecyclingCellView* view : list->ActiveCellViews()) {
            if (auto* item = dynamic_cast<UIRallyListItem*>(view)) rows.push_back(item);
        }
    }
    return rows;
}

void UIWindowRally::OnSelectTab(RallyType type) {
    // Loaded also when the tab is the one already named: the rows follow the tab that is on.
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
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    list->viewportHeight = 1100;
    list->Delegate = window;
    window->_scroller = Weak<RecyclingList>(list);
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

// ---- the commander block

void UIRallyCommander::Set(std::shared_ptr<Rally> rally) {
    _rally = std::move(rally);
    SceneObject* holder = _commanderPopupButton.Get();
    if (holder != nullptr) {
        for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    }
    const auto& user = Game::Instance().m_User;
    const std::optional<rally_details::CommanderBlock> block =
        _rally ? rally_details::DescribeCommander(*_rally, user ? user->AllianceId : 0) : std::nullopt;
    // The commanders build the avatar only for a commander of their table: without one the block
    // stays hidden.
    SceneObject* avatar =
        block && holder != nullptr
            ? Ports::Get<MarchCommanderButtonsPort>().BuildReinforcementCommanderButton(
                  *holder, kAvatarSize, block->CommanderId, static_cast<std::int32_t>(block->Level),
                  static_cast<std::int32_t>(block->Side))
            : nullptr;
    Object().SetActive(avatar != nullptr);
    if (avatar == nullptr) return;
    views::SetText(_rallyLeaderlayerName, Utils::EscapeRichText(block->LeaderName));
    views::SetText(_rallyCommanderName, Utils::EscapeRichText(Ports::Get<CommanderNamesPort>().CommanderName(
                                            block->CommanderId, block->Side)));
}

UIRallyCommander* UIRallyCommander::Build(SceneObject& parent, Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect("Commander", &parent, {1000, 110}, at);
    root->AddComponent<Image>()->color = Color{0.1f, 0.11f, 0.15f, 1};
    auto* block = root->AddComponent<UIRallyCommander>();
    block->_commanderPopupButton =
        Weak<SceneObject>(MakeRect("Commander Avatar", root, {kAvatarSize, kAvatarSize}, {-430, 0}));
    block->_rallyLeaderlayerName = Weak<Text>(Label("Leader", root, {820, 44}, {60, 25}, 28));
    block->_rallyCommanderName = Weak<Text>(Label("Commander Name", root, {820, 40}, {60, -25}, 24));
    root->SetActive(false);
    return block;
}

// ---- the rally details

UIWindowRallyDetails* UIWindowRallyDetails::Find() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIWindowRallyDetails*>(found->second.Get())
                                             : nullptr;
}

void UIWindowRallyDetails::Open(const std::shared_ptr<Rally>& rally) {
    ScreenManager* screens = ScreenManager::Find();
    if (!rally || screens == nullptr) return;
    UIWindowRallyDetails* details = Find();
    if (details != nullptr) details->SetData(rally);
    auto* shown = dynamic_cast<UIWindowRallyDetails*>(screens->Show(kScreenName));
    if (shown != nullptr && shown != details) shown->SetData(rally);
}

void UIWindowRallyDetails::SetData(std::shared_ptr<Rally> rally) {
    _rally = std::move(rally);
    if (Object().ActiveInHierarchy()) SetUI();
}

void UIWindowRallyDetails::OnEnable() {
    BaseScreen::OnEnable();
    if (!_rally) _rally = Game::Instance().SelectedRally;
    const auto refresh = [this](std::shared_ptr<Rally> rally) { RefreshData(rally); };
    memberUpdated_ = GameManager::OnUpdateRallyMember.Subscribe(
        [this](std::uint64_t rallyId, const RallyMember& member) { RefreshRallyMember(rallyId, member); });
    updated_ = GameManager::OnUpdateRally.Subscribe(refresh);
    removed_ = GameManager::OnRemoveRallyMember.Subscribe(refresh);
    started_ = GameManager::OnRallyStarted.Subscribe(refresh);
    added_ =
        GameManager::OnNewRallyMember.Subscribe([this](std::uint64_t rallyId, const RallyMember& member) {
            if (_rally && rallyId == _rally->ID) AddRallyMember(member);
        });
    // A rally-join or reinforcement march the player just started (the march start's signal).
    marchStarted_ = GameManager::OnUpdateRallyWindow.Subscribe([this] { SetUI(); });
    defender_ = GameManager::OnRefreshRallyDefender.Subscribe(
        [this](std::uint64_t rallyId) { RefreshDefenderCommander(rallyId); });
    SetUI();
}

void UIWindowRallyDetails::OnDisable() {
    updated_ = {};
    removed_ = {};
    started_ = {};
    added_ = {};
    memberUpdated_ = {};
    defender_ = {};
    marchStarted_ = {};
    BaseScreen::OnDisable();
}

void UIWindowRallyDetails::SetUI() {
    members_.clear();
    if (SceneObject* content = _content.Get()) {
        for (SceneObject* child : content->Children()) DestroyImmediate(child);
    }
    // Without a rally (none selected yet) the window shows no header and no members.
    views::Show(_rallyDetailsHeader, _rally != nullptr);
    if (!_rally) {
        if (UIRallyCommander* commander = _rallyCommander.Get()) commander->Set(nullptr);
        views::Show(_noMembersContainer, false);
        return;
    }
    if (UIRallyListItem* header = _rallyDetailsHeader.Get()) header->SetData(_rally, true);
    if (UIRallyCommander* commander = _rallyCommander.Get()) commander->Set(_rally);
    views::Show(_noMembersContainer, _rally->Members->empty() && Clock::ServerNow() < _rally->StartTime);
    for (const auto& [id, member] : *_rally->Members) AddRallyMember(member);
    StackMembers();
}

void UIWindowRallyDetails::RefreshData(const std::shared_ptr<Rally>& rally) {
    if (!rally || !_rally || rally->ID != _rally->ID) return;
    _rally = rally;
    Game::Instance().SelectedRally = rally;
    SetUI();
}

void UIWindowRallyDetails::RefreshRallyMember(std::uint64_t rallyId, const RallyMember& member) {
    if (!_rally || rallyId != _rally->ID) return;
    for (const auto& row : members_) {
        UIExpandableTroopsItem* item = row.Get();
        if (item != nullptr && item->Data().userId == member.ID) {
            item->RefreshData(member.March);
            return;
        }
    }
}

void UIWindowRallyDetails::RefreshDefenderCommander(std::uint64_t rallyId) {
    if (!_rally || rallyId != _rally->ID) return;
    if (UIRallyCommander* commander = _rallyCommander.Get()) commander->Set(_rally);
}

void UIWindowRallyDetails::AddRallyMember(const RallyMember& member) {
    SceneObject* content = _content.Get();
    if (content == nullptr || !_rally) return;
    UIExpandableTroopsItem* row = UIExpandableTroopsItem::Create(*content);
    row->Object().SetName(fmt::format("Member {}", member.ID));
    ExpandableListItemData data;
    data.title = member.Name;
    data.troopAmount = RallyMemberTroops(member);
    if (member.TroopsData) data.troops = member.TroopsData->troops;
    data.particlesSortingOrder = 161;
    data.incomingMarch = member.March;
    data.showButtons = true;
    data.showParticles = true;
    data.userId = member.ID;
    data.expanded = false;
    data.holderId = rally_details::HolderId(*_rally);
    data.kind = ExpandableListItemData::Kind::RallyReinforcement;
    data.wonderId = rally_details::WonderId(*_rally);
    row->Setup(std::move(data));
    const Weak<UIWindowRallyDetails> self(this);
    row->onResized = [self] {
        if (UIWindowRallyDetails* window = self.Get()) window->StackMembers();
    };
    members_.emplace_back(row);
    StackMembers();
}

void UIWindowRallyDetails::StackMembers() {
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    float y = 0;
    for (const auto& weak : members_) {
        UIExpandableTroopsItem* row = weak.Get();
        if (row == nullptr) continue;
        if (auto* rect = row->Object().GetComponent<RectTransform>()) {
            rect->anchoredPosition = {0, -y};
            rect->sizeDelta = {UIExpandableTroopsItem::kWidth, row->Height()};
        }
        y += row->Height() + 10;
    }
    if (auto* rect = content->GetComponent<RectTransform>()) rect->sizeDelta = {rect->sizeDelta.x, y};
}

std::vector<UIExpandableTroopsItem*> UIWindowRallyDetails::MemberRows() const {
    std::vector<UIExpandableTroopsItem*> rows;
    for (const auto& row : members_) {
        if (UIExpandableTroopsItem* item = row.Get()) rows.push_back(item);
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
    Text* title = Label("Title", root, {800, 80}, {0, 870}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Rally");
    Button* close = MakeButton("Close", root, {100, 100}, {470, 870}, std::string("X"));
    close->onClick.AddListener([] { RallyWindowHideTop(); });
    UIRallyListItem* header = UIRallyListItem::Build(*root, "Header", 1000);
    header->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 610};
    window->_rallyDetailsHeader = Weak<UIRallyListItem>(header);
    window->_rallyCommander = Weak<UIRallyCommander>(UIRallyCommander::Build(*root, {0, 340}));
    ScrollRect* scroll = MakeVerticalScroll("Members", root, {1000, 1040}, {0, -250}, 960);
    window->_content =
        Weak<SceneObject>(scroll->content.Get() != nullptr ? &scroll->content->Object() : nullptr);
    Text* none = Label("No Members", root, {900, 80}, {0, 200}, 30);
    none->alignment = Text::Alignment::Center;
    Localize(none, "RallyNoMembers");
    window->_noMembersContainer = Weak<SceneObject>(&none->Object());
    return root;
}

}  // namespace bluegray
