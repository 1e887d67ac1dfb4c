/*
 * Runs two alliance pages, one for help requests and one for gifts, together with their rows. Each
 * page subscribes to game events while it is active and redraws from the state in Game, so what it
 * shows follows that state and not the taps themselves. Help requests get one row object each,
 * while gifts go through a recycling list that asks the page for its cells and reuses rows. Taps
 * go to the help port or start a gift routine on the game controller's host. The static Build
 * methods create the widgets and leave each page inactive until it is shown.
 */
#include "alliance/ui/ui_alliance_pages.hpp"

#include <algorithm>

#include "alliance/gifts/alliance_gifts.hpp"
#include "alliance/help/alliance_help.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/item_vip_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Counts as the height of a list cell as well as of the built row, which is made 10 shorter to
// leave a gap. With the list height below, five rows fit into view: 1000 / 200.
constexpr float kGiftRowHeight = 200;
constexpr float kGiftListHeight = 1000;
constexpr float kHelpRowHeight = 150;

// Routines run on the game controller's host, not on the row or page that asked for them. The
// asker can be gone when one finishes, which is why the callbacks passed to them hold weak
// references. Without a host the routine is not started.
void PagesStart(Routine routine) {
    if (Component* host = Ports::Get<GameControllerPort>().RoutineHost())
        host->StartRoutine(std::move(routine));
}

// A bar that shows a fraction from 0 to 1 and takes no touches.
Slider* PagesBar(const char* name, SceneObject* parent, Vector2 at) {
    Slider* bar = views::MakeSlider(name, parent, {800, 40}, at);
    // With whole numbers on, a bar from 0 to 1 could show just empty or full.
    bar->wholeNumbers = false;
    bar->maxValue = 1;
    bar->interactable = false;
    return bar;
}

// The name is used twice, as the object's name and as the localisation key of the title, so
// renaming the object changes the title too. The close button goes out through the reference
// because the caller adds the page component after this returns and has to store the button there
// itself.
SceneObject* PageFrame(const char* name, SceneObject& parent, Weak<Button>& close) {
    using namespace views;
    SceneObject* root = Stretched(name, &parent);
    root->AddComponent<Image>()->spriteName = "window_background";
    close = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    Localize(Label("Title", root, {800, 80}, {0, 880}, 44), name);
    return root;
}

}  // namespace

// ---- help

void UIComponentAllianceHelp::Awake() {
    Weak<UIComponentAllianceHelp> self(this);
    if (Button* help = _help.Get()) {
        help->onClick.AddListener([self] {
            if (UIComponentAllianceHelp* row = self.Get()) row->HelpUser();
        });
    }
}

// Keeps the whole request node, since HelpUser later sends that node and looks for it by value in
// the game's list. The help button shows only for a request that can be helped.
void UIComponentAllianceHelp::Set(const JsonNode& entry) {
    _cachedNode = entry;
    const alliance_help::HelpRowTexts texts = alliance_help::DescribeHelpRequest(entry);
    views::Show(_help, texts.canHelp);
    if (!texts.userName.empty()) views::SetText(_userName, texts.userName);
    views::SetText(_description, texts.description);
    views::SetText(_helpCount, texts.helpCount);
}

// The port takes a list, so the one request is wrapped in an array. The game's list is updated at
// once, without waiting for an answer.
void UIComponentAllianceHelp::HelpUser() {
    JsonArray one;
    one.push_back(_cachedNode);
    Ports::Get<AllianceHelpPort>().HelpUsers(one);
    Game& game = Game::Instance();
    JsonArray rest = game.GetAllianceHelpRequests();
    // The request may have left the list since the row was built; then nothing is erased and the
    // list goes back unchanged.
    if (const auto it = std::find(rest.begin(), rest.end(), _cachedNode); it != rest.end()) rest.erase(it);
    game.SetAllianceHelpsRequested(std::move(rest));
    Destroy(&Object());
}

UIComponentAllianceHelp* UIComponentAllianceHelp::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Help Row", &parent, {1000, kHelpRowHeight - 10});
    object->AddComponent<Image>()->spriteName = "list_row";
    auto* row = object->AddComponent<UIComponentAllianceHelp>();
    row->_userName = Weak<Text>(Label("Name", object, {680, 44}, {-140, 42}, 30));
    row->_description = Weak<Text>(Label("Description", object, {680, 44}, {-140, 0}, 24));
    row->_helpCount = Weak<Text>(Label("Count", object, {680, 40}, {-140, -44}, 22));
    row->_help = Weak<Button>(MakeButton("Help", object, {220, 100}, {370, 0}, TermKey{"Help"}));
    return row;
}

void UIModalAllianceHelpRequests::Awake() {
    Weak<UIModalAllianceHelpRequests> self(this);
    if (Button* all = _helpAll.Get()) {
        all->onClick.AddListener([self] {
            if (UIModalAllianceHelpRequests* page = self.Get()) page->HelpAllUsers();
        });
    }
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (UIModalAllianceHelpRequests* page = self.Get()) page->Object().SetActive(false);
        });
    }
}

// The subscriptions last from here to OnDisable, each in a fixed slot of the array. Changes made
// while the page was hidden were not heard, so the rows and the points are filled once right away.
void UIModalAllianceHelpRequests::OnEnable() {
    Weak<UIModalAllianceHelpRequests> self(this);
    whileActive_[0] = (GameManagerEvents::UpdateHelpRequestsView.Subscribe([self] {
        if (UIModalAllianceHelpRequests* page = self.Get()) page->Set();
    }));
    whileActive_[1] = (GameManagerEvents::UpdateAlliancePoints.Subscribe([self] {
        if (UIModalAllianceHelpRequests* page = self.Get()) page->SetAlliancePoints();
    }));
    whileActive_[2] = (Game::Instance().HelpRequestsRx().Subscribe([self](std::int32_t) {
        if (UIModalAllianceHelpRequests* page = self.Get()) page->Set();
    }));
    Set();
    SetAlliancePoints();
}

void UIModalAllianceHelpRequests::OnDisable() {
    // Dropping the subscriptions comes first, so the page no longer listens when onClosed runs.
    // The close button merely deactivates the object; onClosed is called from here, however the
    // page came to be hidden.
    whileActive_ = {};
    if (onClosed) onClosed();
}

// Rebuilds the rows when the requests have changed. The footer and the empty notice are switched
// before that comparison, because they depend on whether the player can help and not on the rows.
void UIModalAllianceHelpRequests::Set() {
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    const Game& game = Game::Instance();
    views::Show(_footer, game.CanHelpAlliance());
    views::Show(_noMembersToHelp, !game.CanHelpAlliance());
    // The same requests keep their rows (a tap in progress keeps its button).
    JsonArray shown = game.m_UserHelpRequests;
    // The player's own requests come first, then those of the others. The rows are added in the
    // same order further down, so this list describes exactly what is on screen.
    for (const JsonNode& entry : game.GetAllianceHelpRequests()) shown.push_back(entry);
    // Equal requests alone are not enough to stop: if the content has no children, the rows still
    // have to be built.
    if (shown == shown_ && !content->Children().empty()) return;
    shown_ = std::move(shown);
    for (SceneObject* child : content->Children()) DestroyImmediate(child);
    float y = 0;
    const auto add = [&](const JsonNode& entry) {
        UIComponentAllianceHelp* row = UIComponentAllianceHelp::Build(*content);
        if (auto* rect = row->Object().GetComponent<RectTransform>()) {
            // Anchored to the top centre, so a negative y moves the row down. The position is the
            // row's middle: the first lies at -75, the second at -225, the third at -375.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, -y - kHelpRowHeight / 2};
        }
        row->Object().SetActive(true);
        row->Set(entry);
        y += kHelpRowHeight;
    };
    for (const JsonNode& entry : game.m_UserHelpRequests) add(entry);
    for (const JsonNode& entry : game.GetAllianceHelpRequests()) add(entry);
    // After the last row y is the sum of all row heights, 450 for three rows, which gives the
    // scroll area its length. Without requests it is 0.
    if (auto* rect = content->GetComponent<RectTransform>()) rect->sizeDelta.y = y;
}

void UIModalAllianceHelpRequests::SetAlliancePoints() {
    const std::int32_t points = Game::Instance().m_HelpAlliancePoints;
    if (points > alliancePointsLimit) return;
    views::SetText(_sliderProgressIndicator,
                   Utils::FormatNumber(points) + "/" + Utils::FormatNumber(alliancePointsLimit));
    // The bar runs from 0 to 1, so the points are turned into a fraction of the limit. Setting it
    // without notifying keeps the slider's change listeners quiet, since this is no input of the
    // player.
    if (Slider* slider = _slider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(points) / static_cast<float>(alliancePointsLimit));
}

// The order matters: the requests are read from the game and sent before the game's list is
// emptied. The closing Set then draws the page from the emptied list, which leaves the player's
// own requests.
void UIModalAllianceHelpRequests::HelpAllUsers() {
    Game& game = Game::Instance();
    Ports::Get<AllianceHelpPort>().HelpUsers(game.GetAllianceHelpRequests());
    game.SetAllianceHelpsRequested(JsonArray());
    Ports::Get<HudPort>().SetHelpAllButtonVisible(false);
    Set();
}

UIModalAllianceHelpRequests* UIModalAllianceHelpRequests::Build(SceneObject& parent) {
    using namespace views;
    Weak<Button> close;
    SceneObject* root = PageFrame("HelpRequests", parent, close);
    auto* page = root->AddComponent<UIModalAllianceHelpRequests>();
    page->_closeButton = close;
    page->_slider = Weak<Slider>(PagesBar("Points", root, {0, 770}));
    page->_sliderProgressIndicator = Weak<Text>(Label("Points Text", root, {600, 50}, {0, 710}, 28));
    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1020, 1220}, {0, 40}, 1000);
    // The rows are added to the scroll's content object, whose height Set adjusts to their number.
    page->_content = Weak<SceneObject>(&scroll->content.Get()->Object());
    SceneObject* none = MakeRect("No Members To Help", root, {900, 200}, {0, 300});
    Localize(Label("Text", none, {900, 200}, {}, 34), "NoMembersToHelp");
    page->_noMembersToHelp = Weak<SceneObject>(none);
    // The Help All button is a child of the footer, so hiding the footer in Set takes the button
    // away with it.
    SceneObject* footer = MakeRect("Footer", root, {1000, 160}, {0, -760});
    page->_helpAll = Weak<Button>(MakeButton("Help All", footer, {500, 120}, {0, 0}, TermKey{"HelpAll"}));
    page->_footer = Weak<SceneObject>(footer);
    // The page starts hidden; activating it runs OnEnable, which fills it.
    root->SetActive(false);
    return page;
}

// ---- gifts

void UIComponentAllianceGift::Set(std::shared_ptr<AllianceGift> allianceGift) {
    // The list reuses rows, so whatever the last gift left behind is reset first: its timer, the
    // used-up mark, the overlay and a disabled button. Otherwise an available gift could come up
    // with the overlay and the clear action of a used one.
    _allianceGift = std::move(allianceGift);
    _timerObservable = {};
    usedUp_ = false;
    views::Show(_unavailableOverlay, false);
    views::SetInteractable(_actionButton, true);
    // Without a gift the row stays in its reset state and starts no timer.
    if (!_allianceGift) return;
    const AllianceGift& gift = *_allianceGift;
    if (const AllianceGiftItem* definition = alliance_gifts::Definition(gift.Type)) {
        views::SetText(_title, alliance_gifts::GiftTitle(gift));
        views::SetText(_purchasedBy, alliance_gifts::PurchaserLine(gift));
        if (Image* icon = _icon.Get()) icon->spriteName = alliance_gifts::LookOf(gift.Type, definition).Icon;
    }
    // Collected is applied before expired, so a gift with both flags ends with the expired status
    // text. Both calls mark the row as used up.
    if (gift.IsCollected) SetCollected();
    if (gift.IsExpired) SetExpired();
    if (gift.IsAvailable) {
        UpdateButtons();
        Weak<UIComponentAllianceGift> self(this);
        // The first tick comes at the start, so the countdown appears at once and not after an
        // interval. The timer belongs to the row's object and stops when the row is disabled.
        _timerObservable = Interval(1,
                                    [self](std::int64_t) {
                                        if (UIComponentAllianceGift* row = self.Get()) row->UpdateGiftTimer();
                                    },
                                    {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
    }
}

void UIComponentAllianceGift::UpdateGiftTimer() {
    if (!_allianceGift) return;
    const auto now = Clock::ServerNow();
    // Measured on the server clock, so a wrong device clock does not decide when a gift expires.
    // The comparison is strict: at the exact expiry moment the countdown still shows, and the
    // first tick after it turns the row to expired.
    if (now > _allianceGift->ExpireDate) {
        _timerObservable = {};
        SetExpired();
        return;
    }
    views::SetText(_giftStatus, alliance_gifts::CountdownStatus(*_allianceGift, now));
}

void UIComponentAllianceGift::SetCollected() {
    _timerObservable = {};
    // Has to be set before UpdateButtons, which picks the caption, the sprite and the action from
    // it.
    usedUp_ = true;
    if (_allianceGift) views::SetText(_giftStatus, alliance_gifts::CollectedStatus(*_allianceGift));
    views::Show(_unavailableOverlay, true);
    UpdateButtons();
    // Set has already put in the icon of the gift's definition. For a collected gift without a
    // reward item it is replaced here by the alliance points icon.
    if (Image* icon = _icon.Get(); icon != nullptr && _allianceGift && !_allianceGift->RewardItem)
        icon->spriteName = "alliance_points";
}

// Reached from Set for a gift already marked expired, and from the timer when the time runs out on
// screen. It changes how the row looks, not the gift's record.
void UIComponentAllianceGift::SetExpired() {
    _timerObservable = {};
    usedUp_ = true;
    views::SetText(_giftStatus, alliance_gifts::ExpiredStatus());
    views::Show(_unavailableOverlay, true);
    UpdateButtons();
}

void UIComponentAllianceGift::UpdateButtons() {
    Button* button = _actionButton.Get();
    if (button == nullptr) return;
    // This runs again on each change of state. Without the removal, a gift that expires on screen
    // would keep its collect listener beside the new clear listener, and one tap would run both.
    button->onClick.RemoveAllListeners();
    views::SetText(_actionButtonText, texts::Term(usedUp_ ? "ClearButton" : "Collect"));
    if (Image* image = button->Object().GetComponent<Image>())
        image->spriteName = usedUp_ ? "button_red" : "button_blue";
    Weak<UIComponentAllianceGift> self(this);
    // The listener takes a copy of the state, so its action matches the caption written above. A
    // change of usedUp_ takes effect on the button through another call of UpdateButtons.
    const bool clear = usedUp_;
    button->onClick.AddListener([self, clear] {
        UIComponentAllianceGift* row = self.Get();
        if (row == nullptr) return;
        if (clear)
            row->ClearAllianceGift();
        else
            row->CollectAllianceGift();
    });
}

void UIComponentAllianceGift::CollectAllianceGift() {
    if (!_allianceGift) return;
    // The button stays off while the request runs, so a second tap cannot send it twice. The
    // callback ignores its result and turns the button on again after a failure too, which lets
    // the player retry.
    views::SetInteractable(_actionButton, false);
    Weak<UIComponentAllianceGift> self(this);
    PagesStart(alliance_gifts::ICollectAllianceGift(_allianceGift, [self](bool) {
        if (UIComponentAllianceGift* row = self.Get()) views::SetInteractable(row->_actionButton, true);
    }));
}

void UIComponentAllianceGift::ClearAllianceGift() {
    if (!_allianceGift) return;
    // Same guard as for collecting: off during the request, on again whatever the result, provided
    // the row still exists.
    views::SetInteractable(_actionButton, false);
    Weak<UIComponentAllianceGift> self(this);
    PagesStart(alliance_gifts::IClearAllianceGift(_allianceGift, [self](bool) {
        if (UIComponentAllianceGift* row = self.Get()) views::SetInteractable(row->_actionButton, true);
    }));
}

void UIComponentAllianceGift::OnDisable() {
    // Ends the countdown with the row's visibility; the next Set starts a new one if its gift is
    // available.
    _timerObservable = {};
}

UIComponentAllianceGift* UIComponentAllianceGift::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Gift Row", &parent, {1000, kGiftRowHeight - 10});
    // A dark row, so that the green and red status texts stand out.
    Image* background = object->AddComponent<Image>();
    background->spriteName = "list_row";
    background->color = Color{0.1f, 0.1f, 0.12f, 1};
    auto* row = object->AddComponent<UIComponentAllianceGift>();
    row->_icon = Weak<Image>(Picture("Icon", object, {150, 150}, {-400, 0}));
    row->_title = Weak<Text>(Label("Title", object, {520, 50}, {-50, 55}, 30));
    row->_purchasedBy = Weak<Text>(Label("Purchased By", object, {520, 40}, {-50, 5}, 22));
    row->_giftStatus = Weak<Text>(Label("Status", object, {520, 44}, {-50, -50}, 24));
    // Built without a caption, because UpdateButtons writes it according to the gift's state.
    Button* action = MakeButton("Action", object, {220, 100}, {370, 0}, "", 28);
    row->_actionButton = Weak<Button>(action);
    row->_actionButtonText = Weak<Text>(Caption(action));
    // Has the size and place of the icon, so it covers the picture of a used gift and leaves the
    // texts readable.
    SceneObject* overlay = MakeRect("Used", object, {150, 150}, {-400, 0});
    overlay->AddComponent<Image>()->spriteName = "gift_used_overlay";
    overlay->SetActive(false);
    row->_unavailableOverlay = Weak<SceneObject>(overlay);
    return row;
}

void UIModalAllianceGifts::Awake() {
    // From here on the list asks this page for the number of cells, their height and the cells
    // themselves, all answered from _data.
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    Weak<UIModalAllianceGifts> self(this);
    if (Button* clear = _clearAll.Get()) {
        clear->onClick.AddListener([self] {
            if (UIModalAllianceGifts* page = self.Get()) page->ClearOpenedAndExpiredGifts();
        });
    }
    if (Button* collect = _collectAll.Get()) {
        collect->onClick.AddListener([self] {
            if (UIModalAllianceGifts* page = self.Get()) page->CollectAllGifts();
        });
    }
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (UIModalAllianceGifts* page = self.Get()) page->Object().SetActive(false);
        });
    }
}

void UIModalAllianceGifts::OnEnable() {
    // Gifts from the previous showing are dropped, then the page is filled before it subscribes.
    // One refresh handler serves both events, so a change of gifts or of the gift level redraws
    // the list and the bar alike.
    _data.clear();
    Set();
    SetSlider();
    Weak<UIModalAllianceGifts> self(this);
    const auto refresh = [self] {
        if (UIModalAllianceGifts* page = self.Get()) {
            page->Set();
            page->SetSlider();
        }
    };
    whileActive_[0] = (GameManagerEvents::UpdateAllianceGifts.Subscribe(refresh));
    whileActive_[1] = (GameManagerEvents::UpdateAllianceGiftLevel.Subscribe(refresh));
}

void UIModalAllianceGifts::OnDisable() {
    whileActive_ = {};
    if (onClosed) onClosed();
}

void UIModalAllianceGifts::Set() {
    RecyclingList* list = _scroller.Get();
    // Read before the reload, which starts again from 0, and put back afterwards. Without this,
    // each gift event would throw a scrolling player back to the top.
    const float position = list != nullptr ? list->ScrollPosition() : 0;
    _data = alliance_gifts::PageOrder(Game::Instance().PlayerAllianceGifts);
    views::Show(_noAllianceGifts, _data.empty());
    views::SetInteractable(_collectAll, !_data.empty());
    // One expired or collected gift is enough to show the footer, which holds the Clear All
    // button.
    const bool used =
        std::any_of(_data.begin(), _data.end(), [](const auto& g) { return g->IsExpired || g->IsCollected; });
    views::Show(_footer, used);
    // The notice, the buttons and _data are up to date even when there is no list to reload.
    if (list == nullptr) return;
    list->ReloadData(0);
    list->SetScrollPosition(position);
}

void UIModalAllianceGifts::SetSlider() {
    const Game& game = Game::Instance();
    views::SetText(_sliderGiftLevel,
                   texts::Term("GiftLevel") + ": " + std::to_string(game.AllianceGiftLevel));
    views::SetText(_sliderProgressIndicator,
                   Utils::FormatNumberKilo(static_cast<std::uint64_t>(game.AllianceGiftPointsCurrent)) +
                       " / " +
                       Utils::FormatNumberKilo(static_cast<std::uint64_t>(game.AllianceGiftPointsRequired)));
    // A level whose points required are unknown (0) shows an empty bar, not a division by 0.
    const float fill = game.AllianceGiftPointsRequired == 0
                           ? 0.0f
                           : static_cast<float>(game.AllianceGiftPointsCurrent) /
                                 static_cast<float>(game.AllianceGiftPointsRequired);
    // The fill is a fraction for a bar from 0 to 1: 250 of 1000 points give 0.25.
    if (Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(fill);
}

// Collecting everything depends on a privilege, checked anew at each tap. If it holds, the routine
// starts with the gifts now on the page; the other two outcomes send nothing and open the VIP
// activation or an explanation instead. No callback is passed, so the page changes when one of its
// gift events arrives.
void UIModalAllianceGifts::CollectAllGifts() {
    if (_data.empty()) return;
    switch (alliance_gifts::CollectAllRightNow()) {
        case alliance_gifts::CollectAllRight::Collect:
            PagesStart(alliance_gifts::ICollectAllAllianceGifts(_data, nullptr));
            break;
        case alliance_gifts::CollectAllRight::ActivateVip:
            // The privilege holds while VIP is active: the player is asked to activate it.
            Ports::Get<ItemVipPort>().OpenActivateVip();
            break;
        case alliance_gifts::CollectAllRight::NoPrivilege:
            InterfaceBlocking::Instance().ShowGeneralModal(
                texts::Term("Gifts"), "", texts::Term("CollectAllQuestsButtonDescription"), true);
            break;
    }
}

void UIModalAllianceGifts::ClearOpenedAndExpiredGifts() {
    // Off until the routine reports back, so the request cannot be sent twice. The callback then
    // redraws for success and failure alike, and the footer disappears if no used gift is left.
    views::SetInteractable(_clearAll, false);
    Weak<UIModalAllianceGifts> self(this);
    PagesStart(alliance_gifts::IClearOpenedAndExpiredGifts([self](bool) {
        if (UIModalAllianceGifts* page = self.Get()) {
            views::SetInteractable(page->_clearAll, true);
            page->Set();
        }
    }));
}

std::int32_t UIModalAllianceGifts::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIModalAllianceGifts::GetCellViewSize(RecyclingList&, std::int32_t) {
    return kGiftRowHeight;
}

// The list hands out a cell view and gets a builder for the case that it has to make one. Filling
// it with the gift at the index is done here; since a reused view still shows another gift, Set
// has to reset it fully.
RecyclingCellView* UIModalAllianceGifts::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIComponentAllianceGift::Build(parent); });
    auto* row = dynamic_cast<UIComponentAllianceGift*>(view);
    // An index outside _data, or a view of another type, gives back the view unfilled instead of
    // reading past the end.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    row->Set(_data[static_cast<std::size_t>(dataIndex)]);
    return row;
}

UIModalAllianceGifts* UIModalAllianceGifts::Build(SceneObject& parent) {
    using namespace views;
    Weak<Button> close;
    SceneObject* root = PageFrame("AllianceGifts", parent, close);
    auto* page = root->AddComponent<UIModalAllianceGifts>();
    page->_closeButton = close;
    page->_sliderGiftLevel = Weak<Text>(Label("Gift Level", root, {800, 50}, {0, 790}, 30));
    page->_slider = Weak<Slider>(PagesBar("Gift Points", root, {0, 730}));
    page->_sliderProgressIndicator = Weak<Text>(Label("Points Text", root, {600, 50}, {0, 670}, 28));
    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1020, kGiftListHeight}, {0, 120}, 1000);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    // The list is told its visible height, the same constant as the scroll's height above. The two
    // have to agree for the list to know which cells are in view.
    list->viewportHeight = kGiftListHeight;
    page->_scroller = Weak<RecyclingList>(list);
    SceneObject* none = MakeRect("No Gifts", root, {900, 200}, {0, 300});
    Localize(Label("Text", none, {900, 200}, {}, 34), "NoAllianceGifts");
    page->_noAllianceGifts = Weak<SceneObject>(none);
    page->_collectAll =
        Weak<Button>(MakeButton("Collect All", root, {440, 120}, {-250, -600}, TermKey{"CollectAll"}));
    // Clear All sits inside the footer and Collect All outside it, so Set can hide the first and
    // merely disable the second.
    SceneObject* footer = MakeRect("Footer", root, {480, 140}, {250, -600});
    page->_clearAll = Weak<Button>(MakeButton("Clear All", footer, {440, 120}, {0, 0}, TermKey{"ClearAll"}));
    page->_footer = Weak<SceneObject>(footer);
    root->SetActive(false);
    return page;
}

}  // namespace bluegray
