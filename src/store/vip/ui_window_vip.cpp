/*
 * Shows one VIP level at a time with its chests and benefits, beside the player's own progress and
 * the VIP time left. SetLevel picks the level (one asked for, else the player's) and SetData
 * redraws all parts from it; MoveTo steps to a neighbour and redraws only what depends on the
 * level. While the window is shown, the UpdateVipData event runs SetLevel and a one-second ticker
 * keeps the time left current; OnHide ends both. Build creates the scene objects and ties them
 * together with weak handles, so callbacks and refreshes skip a part that is gone.
 */
#include "store/vip/ui_window_vip.hpp"

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "items/ports/item_vip_port.hpp"
#include "items/ports/items_windows.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/vip/ui_vip_level_chest.hpp"
#include "store/vip/ui_vip_my_level_helper.hpp"
#include "store/vip/ui_vip_todays_points.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

const VIPState* State() {
    return Game::Instance().VipState.get();
}

// No VIP state and a level of 0 or less all give 0, so the conversion to unsigned cannot wrap.
std::uint32_t PlayerLevel() {
    const VIPState* state = State();
    return state != nullptr && state->Level > 0 ? static_cast<std::uint32_t>(state->Level) : 0;
}

// Takes a signed 64-bit level so that callers can ask for the one below 0: the answer is simply
// no, where unsigned 0 - 1 would wrap to 4294967295.
bool HasLevel(std::int64_t level) {
    return level >= 0 && vip::FindLevel(Game::VIPLevels, static_cast<std::uint32_t>(level)) != nullptr;
}

}  // namespace

void UIVipBonusRowListing::SetData(const VipLevelBenefit& benefit, std::int32_t /*index*/) {
    // Rows of the server's configuration: their texts are the game's terms and figures.
    views::SetText(_bonusName, benefit.BenefitDescription);
    views::SetText(_bonusValue, benefit.BenefitValue);
    views::Show(_newBadge, benefit.IsNew);
}

// Points a copied row's handles at the parts inside the copy. Left on the original, SetData on
// each copy would write into the template's labels.
void UIVipBonusRowListing::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                    const SceneObject& copyRoot) {
    RetargetToCopy(_bonusName, originalRoot, copyRoot);
    RetargetToCopy(_bonusValue, originalRoot, copyRoot);
    RetargetToCopy(_newBadge, originalRoot, copyRoot);
}

// Registration is what lets the VIP indicator outside this window find it and ask for
// HasNotification.
void UIWindowVip::Awake() {
    ServiceLocator::Register<UIWindowVip>(this);
}

// Only the window that is registered now removes the entry, so destroying an older one does not
// drop its successor.
void UIWindowVip::OnDestroy() {
    if (ServiceLocator::Get<UIWindowVip>() == this) ServiceLocator::Unregister<UIWindowVip>();
}

// Before the first SetLevel the stored number is 0, and the player's own level stands in for it.
// The chests read the shown level through this.
std::uint32_t UIWindowVip::CurrentVipLevelNo() const {
    return _currentVipLevelNo != 0 ? _currentVipLevelNo : PlayerLevel();
}

bool UIWindowVip::HasNotification() const {
    const UIVipLevelChest* daily = _dailyChest.Get();
    const UIVipLevelChest* chest = _vipChest.Get();
    const UIVipMyLevelHelper* panel = _myLevelHelper.Get();
    return (chest != nullptr && chest->HasNotification()) || (daily != nullptr && daily->HasNotification()) ||
           (panel != nullptr && panel->HasNotification());
}

// The HUD is hidden here and brought back in OnHide, so the two have to stay paired. The terms are
// loaded before the first refresh, which writes them into the labels.
void UIWindowVip::OnShow() {
    if (MainUIView* hud = MainUIView::Find()) hud->SoftHide();
    LoadTerms();
    vipData_ = GameManager::UpdateVipData.Subscribe([this] { SetLevel(); });
    const Weak<UIWindowVip> self(this);
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    // 0 at once and after a second, then 1, 2, ...: the first refresh is whole, the rest the time left.
    SetLevel();
    ticker_ = Interval(
        1.0,
        [self](std::int64_t tick) {
            if (UIWindowVip* window = self.Get()) {
                // From tick 1 on only the button and the time left are rewritten; a full SetLevel
                // would destroy and rebuild the benefit rows every second.
                if (tick < 1)
                    window->SetLevel();
                else
                    window->UpdateActivateVipButton();
            }
        },
        options);
    // The base screen's own showing comes last, when the content is already filled.
    SimpleTweenScreen::OnShow();
}

// Disposing the subscription and the ticker stops the refreshes of a hidden window. The asked-for
// level is cleared as well, so the next opening starts at the player's level unless another is
// asked for.
void UIWindowVip::OnHide() {
    if (MainUIView* hud = MainUIView::Find()) hud->SoftShow();
    vipData_.Dispose();
    ticker_.Dispose();
    if (UIVipLevelChest* chest = _vipChest.Get()) chest->SetArrow(false);
    if (UIVipTodaysPoints* points = TodaysPointsModal.Get()) points->CloseWindow();
    _specificVipLevelNo = 0;
}

// An asked-for level wins over the player's and is marked by the arrow on the VIP chest. A level
// the player browsed to is not kept: a call while browsing returns the window to the asked-for or
// own level.
void UIWindowVip::SetLevel() {
    _currentVipLevelNo = _specificVipLevelNo != 0 ? _specificVipLevelNo : PlayerLevel();
    if (UIVipLevelChest* chest = _vipChest.Get()) chest->SetArrow(_specificVipLevelNo != 0);
    // The previous level is the one the benefits are compared with. Level 5 gets 4 if the table
    // has a 4; a level with nothing below it gets itself.
    _prevVipLevelNo = HasLevel(static_cast<std::int64_t>(_currentVipLevelNo) - 1) ? _currentVipLevelNo - 1
                                                                                  : _currentVipLevelNo;
    SetData();
}

// Relies on the current and previous level already being set: the chests, the benefits and the
// arrow buttons all work from those two fields.
void UIWindowVip::SetData() {
    if (UIVipMyLevelHelper* panel = _myLevelHelper.Get()) panel->UpdateData(true);
    UpdateActivateVipButton();
    if (UIVipTodaysPoints* points = TodaysPointsModal.Get()) points->Set();
    SetChests();
    SetLevelBenefits();
    SetPrevNextButtonState();
}

void UIWindowVip::SetChests() {
    if (UIVipLevelChest* daily = _dailyChest.Get()) daily->SetVipChests();
    if (UIVipLevelChest* chest = _vipChest.Get()) chest->SetVipChests();
}

// Only the chests are redrawn here; the shown level, the rows and the time left stay as they are.
void UIWindowVip::AfterPackPurchase() {
    SetChests();
}

void UIWindowVip::LoadTerms() {
    terms_ = {texts::Term("VIPActiveButton"), texts::Term("VipActivateButton"),
              texts::Term("VIPActiveTimeLeft"), texts::Term("MaxButton")};
}

// Runs every second while the window is shown, so it touches only the button's label and the time
// line. Whether VIP is active comes from the state's flag, not from the expiry date; if the flag
// is still set after that date, the line shows a time of 0.
void UIWindowVip::UpdateActivateVipButton() {
    // Covers a call that comes before OnShow has loaded the terms.
    if (terms_.Activate.empty()) LoadTerms();
    const VIPState* state = State();
    const bool active = state != nullptr && state->IsActive;
    // The button stays usable while VIP is active too; only its caption changes.
    views::SetInteractable(_activateVipButton, true);
    // Written in place: the labels keep their buffers from one second to the next.
    if (Text* label = _activateVipButtonLabel.Get())
        label->text.assign(active ? terms_.Active : terms_.Activate);
    views::Show(_activeVipLabel, active);
    Text* timeLeft = _activeVipLabel.Get();
    if (!active || timeLeft == nullptr) return;
    const double left = std::chrono::duration<double>(state->ExpireDate - Clock::ServerNow()).count();
    // Beyond 2147483647 seconds, about 68 years, the line shows the Max term and no formatted
    // time.
    const bool tooLong = left > static_cast<double>(std::numeric_limits<std::int32_t>::max());
    timeLeft->text.assign(terms_.TimeLeft);
    timeLeft->text += ' ';
    if (tooLong) {
        timeLeft->text += terms_.Max;
    } else {
        timeLeft->text += Utils::FormatTime(left > 0 ? left : 0.0);
    }
}

// Each button works only if the table holds the neighbouring level, so the ends of the table and
// gaps in it both stop the browsing.
void UIWindowVip::SetPrevNextButtonState() {
    views::SetInteractable(_nextVipButton, HasLevel(static_cast<std::int64_t>(_currentVipLevelNo) + 1));
    views::SetInteractable(_prevVipButton, HasLevel(static_cast<std::int64_t>(_currentVipLevelNo) - 1));
}

// The level has to be stored before SetChests, because the chests ask for it through shownLevel.
// The arrow goes off since it marks the asked-for level, which is no longer the one on view.
// Callers make sure that the level exists.
void UIWindowVip::MoveTo(std::uint32_t level) {
    _currentVipLevelNo = level;
    _prevVipLevelNo = HasLevel(static_cast<std::int64_t>(level) - 1) ? level - 1 : level;
    SetPrevNextButtonState();
    SetChests();
    if (UIVipLevelChest* chest = _vipChest.Get()) chest->SetArrow(false);
    SetLevelBenefits();
}

// The table is checked again here, so a call that does not come from an enabled button cannot
// leave the known levels either.
void UIWindowVip::OnNextLevel() {
    if (HasLevel(static_cast<std::int64_t>(_currentVipLevelNo) + 1)) MoveTo(_currentVipLevelNo + 1);
}

void UIWindowVip::OnPrevLevel() {
    if (HasLevel(static_cast<std::int64_t>(_currentVipLevelNo) - 1)) MoveTo(_currentVipLevelNo - 1);
}

// With no entry for the level or no VIP state the list ends up empty, and the old rows are still
// removed; the title is written in either case.
void UIWindowVip::SetLevelBenefits() {
    _data.clear();
    const VipLevel* cur = vip::FindLevel(Game::VIPLevels, _currentVipLevelNo);
    const VipLevel* prev = vip::FindLevel(Game::VIPLevels, _prevVipLevelNo);
    const VIPState* state = State();
    if (cur != nullptr && state != nullptr) {
        // Points are missing only for a level above the player's: at level 3, looking at 5 asks
        // for the points still needed, while looking at 3 or 2 gives 0.
        const std::int64_t missing = PlayerLevel() < _currentVipLevelNo
                                         ? vip::PointsStillNeeded(Game::VIPLevels, *state, _currentVipLevelNo)
                                         : 0;
        const GameManager* controller = GameManager::Instance();
        // Without a previous level the current one is passed in its place. The last argument tells
        // whether there are any VIP quests.
        _data = vip::LevelBenefits(*cur, prev != nullptr ? *prev : *cur, missing,
                                   controller != nullptr && !controller->vipQuests.empty());
    }
    ReloadRows();
    views::SetText(_selectedVipTitle,
                   "VIP " + std::to_string(_currentVipLevelNo) + " " + texts::Term("Bonuses"));
}

// Rows are not reused: the old ones are destroyed at once, then one copy of the template is made
// for each entry of _data. The handles are weak, so a row that is already gone is skipped.
void UIWindowVip::ReloadRows() {
    for (const auto& row : rowObjects_) {
        if (SceneObject* object = row.Get()) DestroyImmediate(object);
    }
    rowObjects_.clear();
    UIVipBonusRowListing* templateRow = _bonusTemplate.Get();
    SceneObject* rows = _rows.Get();
    if (templateRow == nullptr || rows == nullptr) return;
    for (std::size_t index = 0; index < _data.size(); ++index) {
        SceneObject* copy = InstantiateWithReferences(templateRow->Object(), rows);
        views::NameUniquely(*copy, "Cell " + std::to_string(index));
        if (auto* rect = copy->GetComponent<RectTransform>()) {
            // Rows hang from the content's top, one under the other.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            // With a row height of 60 the first rows sit at -30, -90 and -150, half a row plus
            // whole rows down.
            rect->anchoredPosition = {0, -_rowHeight * (static_cast<float>(index) + 0.5f)};
        }
        // The template stands under an inactive parent, and the copy is switched on explicitly for
        // its place in the list.
        copy->SetActive(true);
        rowObjects_.emplace_back(copy);
        if (auto* row = copy->GetComponent<UIVipBonusRowListing>())
            row->SetData(_data[index], static_cast<std::int32_t>(index));
    }
    // The content grows with the rows so that the scroll reaches the last one: three rows of 60
    // make 180, and no rows make 0. The width is kept.
    if (auto* rect = rows->GetComponent<RectTransform>())
        rect->sizeDelta = {rect->sizeDelta.x, _rowHeight * static_cast<float>(_data.size())};
}

void UIWindowVip::OnActivateVip() {
    items_windows::OpenSpecificInventoryVipItems("vipTime");
}

void UIWindowVip::OpenGetTimeWindow() {
    Ports::Get<ItemVipPort>().OpenActivateVip();
}

// Serves both the info button and a finished claim, which opens the same panel through onClaimed.
void UIWindowVip::OnInfoButton() {
    if (UIVipTodaysPoints* points = TodaysPointsModal.Get()) points->OpenWindow();
}

namespace {

// Builds either chest box; the type decides the picture, the button's caption and how the chest
// itself behaves later through _chestType. Both boxes get the same tooltip style object.
UIVipLevelChest* BuildChest(SceneObject* root, const char* name, UIVipLevelChest::ChestType type, float x,
                            const Weak<UIWindowVip>& window, SceneObject* tooltipStyle) {
    using namespace views;
    SceneObject* box = MakeRect(name, root, {460, 280}, {x, -450});
    box->AddComponent<Image>()->color = Color{0.25f, 0.2f, 0.15f, 1};
    auto* chest = box->AddComponent<UIVipLevelChest>();
    chest->_chestType = type;
    chest->_title = Weak<Text>(Label("Title", box, {440, 50}, {0, 105}, 28));
    chest->_label = Weak<Text>(Label("Level Only", box, {440, 50}, {0, 45}, 24));
    // The chest's picture beside its price and button; a tap opens the chest's tooltip.
    SceneObject* art = MakeRect("Chest", box, {100, 100}, {-160, -47});
    auto* artImage = art->AddComponent<Image>();
    artImage->spriteName =
        type == UIVipLevelChest::ChestType::Daily ? "silver_chest_closed" : "gold_chest_closed";
    auto* artButton = art->AddComponent<Button>();
    artButton->targetGraphic = Weak<Graphic>(artImage);
    chest->_tooltipChestButton = Weak<Button>(artButton);
    chest->_tooltipStyle = Weak<SceneObject>(tooltipStyle);
    chest->_priceLabel = Weak<Text>(Label("Price", box, {280, 50}, {60, -10}, 28));
    Button* collect = MakeButton("Collect", box, {240, 80}, {60, -85},
                                 TermKey{type == UIVipLevelChest::ChestType::Daily ? "Collect" : "Buy"});
    chest->_collectButton = Weak<Button>(collect);
    SceneObject* dot = MakeRect("Notification", box, {30, 30}, {210, 120});
    dot->AddComponent<Image>()->color = Color{0.85f, 0.1f, 0.1f, 1};
    chest->_notification = Weak<SceneObject>(dot);
    SceneObject* arrow = MakeRect("Arrow", box, {40, 40}, {-210, 120});
    arrow->AddComponent<Image>()->spriteName = "arrow";
    arrow->SetActive(false);
    chest->_arrow = Weak<SceneObject>(arrow);
    // The chest asks for the level each time instead of keeping a copy, so it follows browsing.
    // With the window gone it gets 0.
    chest->shownLevel = [window] {
        const UIWindowVip* w = window.Get();
        return w != nullptr ? w->CurrentVipLevelNo() : 0u;
    };
    // A purchase drops the asked-for level through the window.
    chest->onBought = [window] {
        if (UIWindowVip* w = window.Get()) w->ResetSpecificVipLevel();
    };
    return chest;
}

// Builds the player's panel and hands its parts to the helper, which fills them. The window is
// reached only through the weak handle, both for storing the info button and in the callbacks.
UIVipMyLevelHelper* BuildLevelPanel(SceneObject* root, const Weak<UIWindowVip>& window) {
    using namespace views;
    SceneObject* panel = MakeRect("My Level", root, {1000, 330}, {0, 620});
    panel->AddComponent<Image>()->color = Color{0.22f, 0.18f, 0.14f, 1};
    auto* helper = panel->AddComponent<UIVipMyLevelHelper>();
    Localize(Label("Level Caption", panel, {200, 50}, {-380, 120}, 28), "VIP");
    helper->_vipLevel = Weak<Text>(Label("Level", panel, {120, 60}, {-220, 120}, 40));
    SceneObject* glow = MakeRect("Glow", panel, {40, 40}, {-120, 120});
    glow->AddComponent<Image>()->color = Color{1, 0.85f, 0.2f, 1};
    helper->_vipGlow = Weak<SceneObject>(glow);
    helper->_progressLabel = Weak<Text>(Label("Progress", panel, {500, 50}, {200, 120}, 28));
    helper->_progressBar = Weak<Slider>(MakeSlider("Progress Bar", panel, {900, 30}, {0, 60}));
    // The bar only displays: the player cannot drag it, and it takes fractions from 0 to 1. With
    // whole numbers it could show nothing but empty or full.
    if (Slider* bar = helper->_progressBar.Get()) {
        bar->interactable = false;
        bar->wholeNumbers = false;
        bar->maxValue = 1;
    }
    Localize(Label("Today Caption", panel, {400, 50}, {-260, -10}, 26), "VipTodaysPoints");
    helper->_todayPoints = Weak<Text>(Label("Today Points", panel, {200, 50}, {80, -10}, 30));
    // Created without a caption, because the helper writes this label itself as the claim's state
    // changes.
    Button* claim = MakeButton("Claim", panel, {300, 90}, {-240, -110}, std::string(), 28);
    helper->_claimButton = Weak<Button>(claim);
    helper->_claimLabel = Weak<Text>(Caption(claim));
    // The dot is a sibling of the claim button, not its child, placed at the button's top right
    // corner: the button's edges are at -240 + 150 = -90 and -110 + 45 = -65.
    SceneObject* dot = MakeRect("Notification", claim->Object().Parent(), {30, 30}, {-95, -70});
    dot->AddComponent<Image>()->color = Color{0.85f, 0.1f, 0.1f, 1};
    helper->_notification = Weak<SceneObject>(dot);
    helper->_addPointsButton =
        Weak<Button>(MakeButton("Add Points", panel, {300, 90}, {100, -110}, TermKey{"VipAddPoints"}, 28));
    Button* info = MakeButton("Info", panel, {120, 90}, {400, -110}, "?");
    const Weak<UIWindowVip> self = window;
    info->onClick.AddPersistentListener([self] {
        if (UIWindowVip* w = self.Get()) w->OnInfoButton();
    });
    if (UIWindowVip* w = window.Get()) w->_infoButton = Weak<Button>(info);
    // A new day refreshes the whole window, which includes this panel through SetData.
    helper->onDayChanged = [self] {
        if (UIWindowVip* w = self.Get()) w->SetLevel();
    };
    helper->onClaimed = [self] {
        if (UIWindowVip* w = self.Get()) w->OnInfoButton();
    };
    return helper;
}

// Builds the points panel hidden, on a shade stretched over the root; OpenWindow is what shows it.
UIVipTodaysPoints* BuildTodaysPoints(SceneObject* root) {
    using namespace views;
    SceneObject* shade = Stretched("Todays Points", root);
    shade->AddComponent<Image>()->color = Color{0, 0, 0, 0.8f};
    auto* points = shade->AddComponent<UIVipTodaysPoints>();
    SceneObject* box = MakeRect("Panel", shade, {800, 520}, {0, 0});
    box->AddComponent<Image>()->color = Color{0.25f, 0.2f, 0.15f, 1};
    // The captions are written when the panel is set.
    const auto line = [&](const char* name, float y, Weak<Text>& caption, Weak<Text>& value) {
        caption = Weak<Text>(Label(std::string(name) + " Caption", box, {460, 60}, {-130, y}, 28));
        value = Weak<Text>(Label(name, box, {240, 60}, {240, y}, 32));
    };
    line("Today", 170, points->_todayPointsLabel, points->_todayPoints);
    line("Tomorrow", 80, points->_tomorrowPointsLabel, points->_tomorrowPoints);
    line("Days In A Row", -10, points->_daysInaRowLabel, points->_daysInaRow);
    points->_closeButton = Weak<Button>(MakeButton("Close", box, {300, 90}, {0, -180}, TermKey{"Close"}));
    shade->SetActive(false);
    return points;
}

}  // namespace

// The window component is added before the parts, because their callbacks need a weak handle to
// it. The texts that depend on the player's state stay unfilled here; SetLevel writes them when
// the window is shown.
SceneObject* UIWindowVip::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0.16f, 0.13f, 0.1f, 1};
    auto* window = root->AddComponent<UIWindowVip>();
    const Weak<UIWindowVip> self(window);

    Text* title = Label("Title", root, {900, 70}, {}, 40);
    AnchorToTop(title->Object(), -70);
    window->_selectedVipTitle = Weak<Text>(title);
    window->_myLevelHelper = Weak<UIVipMyLevelHelper>(BuildLevelPanel(root, self));

    ScrollRect* scroll = MakeVerticalScroll("Benefits", root, {1000, 620}, {0, 110});
    // The rows go into the scroll's content object, whose height ReloadRows sets.
    window->_rows = Weak<SceneObject>(&scroll->content->Object());

    Button* prev = MakeButton("Previous", root, {300, 90}, {-330, -245}, TermKey{"VipPreviousLevel"});
    prev->onClick.AddPersistentListener([self] {
        if (UIWindowVip* w = self.Get()) w->OnPrevLevel();
    });
    window->_prevVipButton = Weak<Button>(prev);
    Button* next = MakeButton("Next", root, {300, 90}, {330, -245}, TermKey{"VipNextLevel"});
    next->onClick.AddPersistentListener([self] {
        if (UIWindowVip* w = self.Get()) w->OnNextLevel();
    });
    window->_nextVipButton = Weak<Button>(next);

    SceneObject* chestTooltip = BuildVipChestTooltipStyle(*root);
    window->_dailyChest = Weak<UIVipLevelChest>(
        BuildChest(root, "Daily Chest", UIVipLevelChest::ChestType::Daily, -255, self, chestTooltip));
    window->_vipChest = Weak<UIVipLevelChest>(
        BuildChest(root, "VIP Chest", UIVipLevelChest::ChestType::Vip, 255, self, chestTooltip));

    window->_activeVipLabel = Weak<Text>(Label("Time Left", root, {900, 50}, {0, -640}, 28));
    // The caption starts empty, as UpdateActivateVipButton chooses it by whether VIP is active.
    Button* activate = MakeButton("Activate", root, {460, 100}, {0, -730}, std::string());
    activate->onClick.AddPersistentListener([self] {
        if (UIWindowVip* w = self.Get()) w->OnActivateVip();
    });
    window->_activateVipButton = Weak<Button>(activate);
    window->_activateVipButtonLabel = Weak<Text>(Caption(activate));

    Button* close = MakeButton("Close", root, {110, 110}, {}, "X");
    AnchorToBottom(close->Object(), 80);
    close->onClick.AddPersistentListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });

    // The benefit row under this inactive parent is never shown itself; ReloadRows copies it for
    // each benefit.
    SceneObject* templates = MakeRect("Templates", root);
    templates->SetActive(false);
    SceneObject* object = MakeRect("Benefit Row", templates, {1000, kRowHeight});
    auto* row = object->AddComponent<UIVipBonusRowListing>();
    // The "new" marker stands at the row's start, before the benefit's name, clear of its letters.
    row->_bonusName = Weak<Text>(Label("Name", object, {600, 60}, {-120, 0}, 26));
    row->_bonusValue = Weak<Text>(Label("Value", object, {240, 60}, {340, 0}, 26));
    SceneObject* badge = MakeRect("New", object, {40, 40}, {-460, 0});
    badge->AddComponent<Image>()->color = Color{0.2f, 0.8f, 0.3f, 1};
    row->_newBadge = Weak<SceneObject>(badge);
    window->_bonusTemplate = Weak<UIVipBonusRowListing>(row);

    window->TodaysPointsModal = Weak<UIVipTodaysPoints>(BuildTodaysPoints(root));
    return root;
}

}  // namespace bluegray
