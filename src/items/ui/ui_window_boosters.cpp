/*
 * Builds the rows of a tabbed boosts window, binds them to recycled cells, and fills a second
 * screen with bonus totals. Rows and AddBoosterData turn the catalogue and the running boosters
 * into row data. LoadView stores that data and reloads the list, which calls back GetCellView to
 * bind one entry to a cell. A bound cell picks its layout from the entry and runs its own
 * countdown, so stale timers and listeners have to be cleared on each binding. Both LoadView and
 * the toggle handler work on _currentTab and _forceTab, and the latter keeps toggles switched from
 * code from loading the view again.
 */
#include "items/ui/ui_window_boosters.hpp"

#include <algorithm>
#include <cmath>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "items/ports/item_city_port.hpp"
#include "items/ports/item_map_port.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "model/items/bonuses.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;
using views::Show;
using Tab = BoosterItemData::BoosterType;

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// These strings are the values sent with the tab metric, so changing one changes the reported
// data. The last return covers a value outside the four cases.
const char* TabName(Tab tab) {
    switch (tab) {
        case Tab::Town:
            return "Town";
        case Tab::Troops:
            return "Troops";
        case Tab::GlobalBuffs:
            return "GlobalBuffs";
        case Tab::Expertise:
            return "Expertise";
    }
    return "Town";
}

// Without a game manager the metric is dropped, so callers can log without checking first.
void LogMetric(const std::string& name, JsonObject parameters) {
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric(name, parameters);
}

// When the atlas is absent or has no such sprite, the image keeps the requested name with an empty
// atlas name, which also clears the atlas left by an earlier binding.
void SetSprite(Image* image, const WidgetAtlas* atlas, const std::string& name) {
    if (image == nullptr) return;
    const SpritePtr sprite =
        atlas ? ResourcesHelper::CreateSpriteFromWidgetSpriteData(*atlas, name) : nullptr;
    image->spriteName = sprite ? sprite->name : name;
    image->atlasName = sprite ? sprite->texture : std::string();
}

}  // namespace

// ---- UIBoosterItem

void UIBoosterItem::SetData(const BoosterUiData& data, Tab tab, std::int32_t) {
    // The cell is reused and may last have shown a custom row, so its areas are put back before
    // the layout is chosen.
    Show(_boosterArea, true);
    Show(_customInfoArea, false);
    Show(_customButtonArea, false);
    Show(_infoButton, false);
    _data = data;
    _tab = tab;
    // The previous entry's countdown must stop here: some layouts start none, and the old one
    // would go on writing into this row's time label.
    timer_.Dispose();
    // The order matters: the skin is known by name and a monument boost by the flag AddBoosterData
    // set on its booster. The tab is consulted after both, and what remains gets the general
    // layout.
    if (data.BoosterName == "castleSkin") {
        SetCitySkinBoost();
    } else if (data.ActiveBooster && data.ActiveBooster->IsMonumentBooster) {
        SetMonumentBoost();
    } else if (tab == Tab::Expertise) {
        SetExpertiseBoost();
    } else {
        SetBoost();
    }
}

// Switches visibility only. The time label's text and the countdown come from ShowTimeLeft or
// StartCountdown, so a caller passing true has to start one of them as well.
void UIBoosterItem::SetBoostState(bool active) {
    Show(_highlight, active);
    Show(_timer, active);
}

void UIBoosterItem::SetBoost() {
    Show(_infoButton, false);
    Button* get = _getButton.Get();
    // The button outlives each binding. Without this, one tap would also run the listeners added
    // for earlier bindings.
    if (get) get->onClick.RemoveAllListeners();
    SetBoostState(false);
    const std::string& name = _data.BoosterName;
    // Two boosters and the whole event-buff tab have no way to get more from here, so their row
    // shows no button.
    Show(_getButton, name != "kingdomPassBooster" && name != "warFrenzyBooster" && _tab != Tab::GlobalBuffs);
    ResourcesHelper* helper = ResourcesHelper::Instance();
    SetSprite(_icon.Get(), helper ? &helper->GameItems : nullptr, name);
    // An event-wide buff's texts are named after the event's buffs, the others after the booster.
    std::string key;
    // The key is the stem of both texts: a global buff named "attack" looks up
    // "SwBuffsAttackTitle" and "SwBuffsAttackDescription", while the same name in another tab
    // looks up "attackTitle".
    if (_data.Type == Tab::GlobalBuffs) {
        key = "SwBuffs";
        key += StringExtensions::FirstCharToUpper(name);
    } else {
        key = name;
    }
    std::string title = texts::Term(key + "Title");
    SetText(_description, texts::Term(key + "Description"));
    if (get) {
        // The listener holds a weak reference, so a tap arriving after the row is gone does
        // nothing.
        Weak<UIBoosterItem> self(this);
        get->onClick.AddListener([self] {
            if (UIBoosterItem* row = self.Get()) row->OpenGetItemsWindow();
        });
    }
    const std::shared_ptr<Booster>& active = _data.ActiveBooster;
    if (active) {
        SetBoostState(true);
        // The value joins the title: 50 gives " 50%", but " +50" without a percent sign for
        // allianceDonationsCapacity. A zero value adds nothing, and neither does warFrenzyBooster.
        if (active->BonusValue != 0 && name != "warFrenzyBooster") {
            const std::string value = Utils::FormatNumber(static_cast<std::int64_t>(active->BonusValue));
            title += name == "allianceDonationsCapacity" ? " +" : " ";
            title += value;
            if (name != "allianceDonationsCapacity") title += '%';
        }
        ShowTimeLeft(active->TimeLeft());
    }
    SetText(_title, title);
}

void UIBoosterItem::ShowTimeLeft(std::int32_t timeLeft) {
    // Stopping first matters for the permanent case too, since a countdown still running would
    // overwrite the permanent text on its next tick.
    timer_.Dispose();
    // A permanent boost has no end to count down to.
    if (timeLeft == Booster::PermanentTimeLeft) {
        SetText(_timeLeft, texts::Term("CastleSkinPermanent"));
        return;
    }
    // The clamp comes before the cast because a negative count would wrap: -5 would become
    // 4,294,967,291 seconds. It now becomes 0 and ends on the first tick.
    StartCountdown(static_cast<std::uint32_t>(std::max(timeLeft, 0)));
}

// Takes its state from the game's active skin and not from _data.ActiveBooster, so the row can
// show a running skin even when the entry carries no booster.
void UIBoosterItem::SetCitySkinBoost() {
    Show(_infoButton, false);
    Button* get = _getButton.Get();
    if (get) get->onClick.RemoveAllListeners();
    Show(_getButton, _tab != Tab::GlobalBuffs);
    if (get && _tab != Tab::GlobalBuffs) {
        get->onClick.AddListener([] {
            LogMetric("tapGetBooster", JsonObject{{"boosterName", "castleSkin"}});
            Ports::Get<ItemCityPort>().OpenCastleSkins();
        });
    }
    SetText(_description, texts::Term("CastleSkinItemDescription"));
    const Game& game = Game::Instance();
    ResourcesHelper* helper = ResourcesHelper::Instance();
    const bool defaultSkin = !game.ActiveSkin || game.ActiveSkin->IsDefaultSkin;
    const std::shared_ptr<Item> item =
        defaultSkin ? nullptr : ItemsHandler::Instance().GetItem(game.ActiveSkin->SkinItemId);
    // The cast yields null for a null item too, so the single test below covers the default skin,
    // an id with no item and an item of another kind. All three show the generic skin row.
    const auto* skin = dynamic_cast<const ItemCastleSkin*>(item.get());
    if (skin == nullptr) {
        SetBoostState(false);
        SetText(_title, texts::Term("CastleSkinTabSkin"));
        SetSprite(_icon.Get(), helper ? &helper->CastleAtlas : nullptr, "fort15_icon");
        return;
    }
    SetBoostState(true);
    SetText(_title, skin->GetTitle());
    std::string icon = "fort_";
    icon += skin->SkinType();
    icon += "_icon";
    SetSprite(_icon.Get(), helper ? &helper->CastleAtlas : nullptr, icon);
    // SetCitySkinBoost decides permanence from the skin itself and so bypasses ShowTimeLeft. It
    // therefore has to stop the old countdown on its own.
    timer_.Dispose();
    if (game.ActiveSkin->IsPermanent) {
        SetText(_timeLeft, texts::Term("CastleSkinPermanent"));
    } else {
        StartCountdown(Utils::GetTimeLeft(game.ActiveSkin->ExpireDate));
    }
}

void UIBoosterItem::SetMonumentBoost() {
    Show(_infoButton, false);
    Show(_getButton, false);
    SetBoostState(false);
    // The booster's name is matched against the catalogue's name and type pairs and the first
    // match wins. The type found then supplies both the icon and the localized bonus name.
    std::int32_t bonusType = -1;
    for (const auto& [name, type] : BoosterCatalogue::MonumentBoosters()) {
        if (name == _data.BoosterName) {
            bonusType = type;
            break;
        }
    }
    if (const auto details = BonusTypes::GetBonusImageDetails(bonusType)) {
        ResourcesHelper* helper = ResourcesHelper::Instance();
        const WidgetAtlas* atlas = nullptr;
        if (helper)
            atlas = details->Atlas == BonusTypes::Atlas::ResearchAtlas ? &helper->ResearchAtlas
                                                                       : &helper->GameItems;
        SetSprite(_icon.Get(), atlas, details->ImageName);
    }
    SetText(_title, texts::Term("MonumentTileBoosterTitle"));
    std::string description = BonusTypes::GetBonusLocalizedName(bonusType);
    // Here the value goes behind the description and not the title, as every monument boost shares
    // one title: a value of 10 appends " 10%".
    if (const std::shared_ptr<Booster>& active = _data.ActiveBooster) {
        SetBoostState(true);
        if (active->BonusValue != 0) {
            description += ' ';
            description += std::to_string(active->BonusValue);
            description += '%';
        }
        ShowTimeLeft(active->TimeLeft());
    }
    SetText(_description, description);
}

// Whether an expertise runs, and for how long, is asked of the alliance port by ExpertiseId. The
// row's ActiveBooster is no guide, because AddBoosterData fills it for every expertise.
void UIBoosterItem::SetExpertiseBoost() {
    SetBoostState(false);
    Show(_getButton, false);
    Show(_infoButton, true);
    if (Button* info = _infoButton.Get()) {
        info->onClick.RemoveAllListeners();
        info->onClick.AddListener([] { Ports::Get<ItemAlliancePort>().OpenAllianceExpertises(); });
    }
    const std::optional<ItemExpertiseRow> row =
        Ports::Get<ItemAlliancePort>().ExpertiseRow(_data.ExpertiseId);
    // With no row from the port the texts fall back to the terms named after the booster, and the
    // row stays in its inactive state.
    if (!row) {
        SetText(_title, texts::Term(_data.BoosterName + "Title"));
        SetText(_description, texts::Term(_data.BoosterName + "Description"));
        return;
    }
    SetText(_title, row->Title);
    SetText(_description, row->Description);
    if (Image* icon = _icon.Get()) {
        icon->spriteName = row->IconSprite;
        icon->atlasName = row->IconAtlas;
    }
    if (row->Active) {
        SetBoostState(true);
        ShowTimeLeft(row->SecondsLeft);
    }
}

// Binds the two rows that stand for no booster; the name "Info" or "Button" picks the area. The
// button's action needs no binding here because Build attached it once.
void UIBoosterItem::SetCustomData(const BoosterUiData& data, Tab tab) {
    _data = data;
    _tab = tab;
    // The cell may have been counting down for a booster before, and that timer would otherwise
    // keep ticking behind the hidden area.
    timer_.Dispose();
    Show(_infoButton, false);
    Show(_boosterArea, false);
    const bool info = data.BoosterName == "Info";
    Show(_customInfoArea, info);
    Show(_customButtonArea, data.BoosterName == "Button");
    if (info)
        SetText(_customDescription,
                texts::Term(Ports::Get<GlobalBuffsPort>().IsSuperWonderBuffs() ? "SwBuffsTabInfo"
                                                                               : "KvKBuffsTabInfo"));
}

void UIBoosterItem::OpenGetItemsWindow() {
    // Logged before the window is looked up, so the tap counts even when there is no inventory
    // window to open.
    LogMetric("tapGetBooster", JsonObject{{"boosterName", _data.BoosterName}});
    UIWindowSpecificInventory* inventory = UIWindowSpecificInventory::Instance();
    if (inventory == nullptr) return;
    // The inventory is told which booster to list before it is shown, so its contents are chosen
    // by the time it appears.
    inventory->SetAsBoosterItems(_data.BoosterName);
    if (ScreenManager* screens = ScreenManager::Find()) screens->Show(UIWindowSpecificInventory::kScreenName);
}

// The countdown is tied to this object and asked to stop when it is disabled, while the weak
// reference covers a row destroyed in between. The first tick is requested at the start, so the
// label need not wait a second for its text.
void UIBoosterItem::StartCountdown(std::uint32_t seconds) {
    _timerValue = seconds;
    Weak<UIBoosterItem> self(this);
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    timer_ = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIBoosterItem* row = self.Get()) row->Tick();
        },
        options);
}

// Writes the label first and counts down afterwards: from 3 it shows 3, 2 and 1, then stops with
// the last text in place.
void UIBoosterItem::Tick() {
    SetText(_timeLeft, Utils::FormatTimeShort(static_cast<float>(_timerValue)));
    // Testing for 1 before the decrement keeps the unsigned counter from wrapping below zero. A
    // start value of 0 shows once and ends here.
    if (_timerValue <= 1) {
        timer_.Dispose();
        // When this booster runs out while its flag is still on, the entry is removed from the
        // game state first, so that the reload no longer finds it.
        if (_data.BoosterName == "warFrenzyBooster" && GameManager::HasInstance() &&
            GameManager::Instance()->IsWarFrenzyOn.Value()) {
            Game::Instance().RemoveActiveBooster("warFrenzyBooster");
            if (UIWindowBoosters* window = UIWindowBoosters::Instance();
                window && window->Object().ActiveInHierarchy()) {
                // The reload can bind this very cell to another entry, so nothing below may rely
                // on the row's data. The return after it ensures that.
                window->LoadView();
            }
        }
        return;
    }
    --_timerValue;
}

// The three areas fill the same rectangle, and so do the Get and Info buttons at x 380. The
// binding methods must therefore show at most one of each group.
UIBoosterItem* UIBoosterItem::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Cell", &parent, {1000, 160});
    object->AddComponent<Image>()->spriteName = "row_background";
    auto* row = object->AddComponent<UIBoosterItem>();
    SceneObject* area = MakeRect("Booster", object, {1000, 160});
    row->_boosterArea = Weak<SceneObject>(area);
    Image* highlight = Picture("Highlight", area, {1000, 160}, {}, "row_highlight");
    row->_highlight = Weak<SceneObject>(&highlight->Object());
    row->_icon = Weak<Image>(Picture("Icon", area, {120, 120}, {-420, 0}));
    row->_title = Weak<Text>(Label("Title", area, {560, 50}, {-50, 45}, 30));
    row->_description = Weak<Text>(Label("Description", area, {560, 60}, {-50, -10}, 24));
    SceneObject* timer = MakeRect("Timer", area, {300, 40}, {-180, -60});
    row->_timer = Weak<SceneObject>(timer);
    row->_timeLeft = Weak<Text>(Label("Time Left", timer, {300, 40}, {}, 24));
    row->_getButton = Weak<Button>(MakeButton("Get", area, {200, 80}, {380, 0}, views::TermKey{"Get"}));
    row->_infoButton = Weak<Button>(MakeButton("Info", area, {80, 80}, {380, 0}, "i"));
    SceneObject* info = MakeRect("Custom Info", object, {1000, 160});
    row->_customInfoArea = Weak<SceneObject>(info);
    row->_customDescription = Weak<Text>(Label("Text", info, {900, 140}, {}, 26));
    SceneObject* button = MakeRect("Custom Button", object, {1000, 160});
    row->_customButtonArea = Weak<SceneObject>(button);
    Button* go = MakeButton("Go", button, {400, 100}, {}, views::TermKey{"GoToSuperWonder"});
    row->_goToSuperWonderButton = Weak<Button>(go);
    // Attached once per cell and without reference to the row's data, so rebinding neither removes
    // nor repeats it. The open screens are hidden before the map moves.
    go->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
        Ports::Get<ItemMapPort>().GoToSuperKingdom();
    });
    info->SetActive(false);
    button->SetActive(false);
    return row;
}

// ---- UIWindowBoosters

UIWindowBoosters* UIWindowBoosters::Instance() {
    return ServiceLocator::Has<UIWindowBoosters>() ? ServiceLocator::Get<UIWindowBoosters>() : nullptr;
}

void UIWindowBoosters::Awake() {
    BaseScreen::Awake();
    // The first window registered stays the one Instance returns; a later one doesn't replace it.
    if (!ServiceLocator::Has<UIWindowBoosters>()) ServiceLocator::Register<UIWindowBoosters>(this);
    Weak<UIWindowBoosters> self(this);
    for (auto [weak, tab] :
         {std::pair{&_townToggle, Tab::Town}, std::pair{&_troopsToggle, Tab::Troops},
          std::pair{&_globalBuffsToggle, Tab::GlobalBuffs}, std::pair{&_expertiseToggle, Tab::Expertise}}) {
        Toggle* toggle = weak->Get();
        if (toggle == nullptr) continue;
        // The map leads from a toggle back to its tab. SetTabs and OnSelectTab work through it, so
        // a toggle missing here can neither be selected from code nor change the tab.
        _tabs[toggle] = tab;
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (UIWindowBoosters* window = self.Get()) window->OnSelectTab(isOn);
        });
    }
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
}

void UIWindowBoosters::OnDestroy() {
    // Only the registered window may clear the entry. Otherwise destroying a second one would
    // leave Instance empty while the first still lives.
    if (ServiceLocator::Has<UIWindowBoosters>() && ServiceLocator::Get<UIWindowBoosters>() == this) {
        ServiceLocator::Unregister<UIWindowBoosters>();
    }
}

void UIWindowBoosters::OnShow() {
    BaseScreen::OnShow();
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    Weak<UIWindowBoosters> self(this);
    // The lambda captures nothing and takes the window as a parameter, because a coroutine keeps
    // copies of its parameters but not of its lambda's captures. The temporary lambda is gone by
    // the time the routine resumes.
    wait_ = StartRoutine([](Weak<UIWindowBoosters> window) -> Routine {
        co_await WaitUntil{[] { return Game::Instance().GameLoaded; }};
        // The window can be destroyed during the wait, so it is looked up again afterwards.
        UIWindowBoosters* w = window.Get();
        if (w == nullptr) co_return;
        // Every showing starts on the town tab, whatever tab was open before. A tab set ahead of
        // the showing is overwritten here.
        w->_currentTab = Tab::Town;
        const GlobalBuffsPort& port = Ports::Get<GlobalBuffsPort>();
        const Game& game = Game::Instance();
        Show(w->_globalBuffsToggle, port.HasGlobalBuffs());
        Show(w->_expertiseToggle, game.m_User && game.m_User->IsInAlliance());
        SetText(w->_globalBuffsLabel,
                texts::Term(port.IsSuperWonderBuffs() ? "SuperWonderWonderName" : "KvKBuffsTabName"));
        // Subscribed only once the game is loaded, and dropped in OnDisable, so a hidden window
        // isn't rebuilt by march updates.
        w->marches_ = GameManager::UpdateActiveMarchesViews.Subscribe([window] {
            if (UIWindowBoosters* shown = window.Get()) shown->LoadView();
        });
        w->LoadView();
    }(self));
}

void UIWindowBoosters::OnDisable() {
    marches_.Dispose();
    // The data is cleared before the reload, because the list asks GetNumberOfCells and must be
    // told zero to let its rows go.
    _data.clear();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

void UIWindowBoosters::SetTab(Tab tab) {
    _currentTab = tab;
    LoadView();
}

// Brings the toggles in line with _currentTab. The switch-offs need no guard, as OnSelectTab acts
// only on a toggle turning on.
void UIWindowBoosters::SetTabs() {
    for (const auto& [toggle, tab] : _tabs) {
        if (tab != _currentTab && toggle->isOn()) const_cast<Toggle*>(toggle)->SetIsOn(false);
    }
    // LoadView calls SetTabs and OnSelectTab calls LoadView. Without this flag, a toggle switched
    // on here would count as a tap and start a second load inside the first.
    _forceTab = true;
    for (const auto& [toggle, tab] : _tabs) {
        if (tab == _currentTab && !toggle->isOn()) const_cast<Toggle*>(toggle)->SetIsOn(true);
    }
    _forceTab = false;
}

void UIWindowBoosters::OnSelectTab(bool isOn) {
    if (isOn && !_forceTab) {
        // One handler serves all the toggles and is told only on or off, so the chosen tab is read
        // from the group's active toggle.
        ToggleGroup* group = _tabsGroup.Get();
        Toggle* active = group ? group->ActiveToggle() : nullptr;
        if (active != nullptr && _tabs.count(active)) {
            if (active->targetGraphic) Utils::ScaleTarget(active->targetGraphic->Object());
            _currentTab = _tabs[active];
            // LoadView saves and restores the scroll position. Emptying the list first means it
            // reads the position after this reload, not the one reached among the old tab's rows.
            _data.clear();
            if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
            LoadView();
            LogMetric("tapOnBoostsWindowTab", JsonObject{{"tab", TabName(_currentTab)}});
        }
    }
    _forceTab = false;
}

bool UIWindowBoosters::VipShopBoostAvailable(const std::string& boosterName) {
    ItemsHandler& items = ItemsHandler::Instance();
    return !items.GetMyItems(boosterName, false).empty() || items.HasAvailableVipShopItem(boosterName);
}

// Uses no window state and takes the shop rule as a function, so the rows of any tab can be worked
// out without a window and with another rule.
std::vector<BoosterUiData> UIWindowBoosters::Rows(Tab tab, const VipShopAvailability& vipShopAvailable) {
    std::vector<BoosterUiData> rows;
    // The information row comes first and doesn't depend on the catalogue, so this tab has a row
    // even when no buff is listed.
    if (tab == Tab::GlobalBuffs) rows.emplace_back(std::string("Info"));
    if (tab == Tab::Expertise) {
        for (const auto& entry : BoosterCatalogue::AllianceExpertiseBoosterItemsData())
            AddBoosterData(rows, *entry);
    } else {
        const ItemsHandler& items = ItemsHandler::Instance();
        const auto& temporary = BoosterCatalogue::TemporaryBoosts();
        const auto& inVipShop = BoosterCatalogue::BoostsInVipShop();
        const auto& inPacks = BoosterCatalogue::BoostsInActiveStorePacks();
        for (const auto& entry : BoosterCatalogue::BoosterItemsData()) {
            if (entry->Type != tab) continue;
            const std::shared_ptr<Booster> active = Game::Instance().FindActiveBooster(entry->Name);
            const std::int32_t left = active ? active->TimeLeft() : -1;
            // The temporary rule is tried first, so a name in both lists is judged by it alone. A
            // name in neither list goes straight to AddBoosterData.
            if (Contains(temporary, entry->Name)) {
                const bool inPack = std::any_of(inPacks.begin(), inPacks.end(),
                                                [&](const auto& p) { return p.second == entry->Name; });
                // A permanent boost runs for good: its -1 is no count of seconds.
                const bool running = active && (active->IsPermanent || left >= 1);
                // One reason is enough to stay. With no items and no pack, a boost with 1 second
                // left is listed and one with 0 is not.
                if (!(items.HasTemporaryBooster(entry->Name) || running || inPack)) continue;
            } else if (Contains(inVipShop, entry->Name)) {
                // The shop is asked only about a boost that isn't running; a running one stays
                // listed even if it can no longer be bought.
                if (!active && !vipShopAvailable(entry->Name)) continue;
            }
            AddBoosterData(rows, *entry);
        }
    }
    if (tab == Tab::GlobalBuffs && Ports::Get<GlobalBuffsPort>().ShowsSuperKingdomButton())
        rows.emplace_back(std::string("Button"));
    return rows;
}

void UIWindowBoosters::LoadView() {
    _data.clear();
    RecyclingList* list = _scroller.Get();
    // Read before anything changes and set again after the reload, so a march update doesn't throw
    // the player back to the top of the list.
    const float position = list ? list->ScrollPosition() : 0;
    SetTabs();
    // The rows must be in place before ReloadData, which takes the count and the cells from _data.
    _data = Rows(_currentTab, &VipShopBoostAvailable);
    if (list) {
        list->ReloadData(0);
        list->SetScrollPosition(position);
    }
    _forceTab = false;
}

// Applies the conditions tied to single boosters and appends one row at most, so passing the
// filters in Rows doesn't yet mean a row appears.
void UIWindowBoosters::AddBoosterData(std::vector<BoosterUiData>& rows, const BoosterItemData& entry) {
    std::shared_ptr<Booster> active = Game::Instance().FindActiveBooster(entry.Name);
    const std::string& name = entry.Name;
    // For these two names an entry under the right name isn't enough: the running booster must
    // itself report the matching kind.
    if (name == "warFrenzyBooster" && !(active && active->IsWarFrenzy())) return;
    if (name == "kingdomPassBooster" && !(active && active->IsKingdomPassBooster())) return;
    if (name == "castleSkin") {
        const Game& game = Game::Instance();
        const bool defaultSkin = !game.ActiveSkin || game.ActiveSkin->IsDefaultSkin;
        // The skin row needs either a skin other than the default in use or at least one skin item
        // owned.
        if (defaultSkin && ItemsHandler::Instance().GetMyItems("castleSkin", false).empty()) return;
    }
    if (name.find("monument") != std::string::npos) {
        if (!active) return;
        // The flag is set on the shared booster, not on the row, and SetData reads it there later
        // to choose the monument layout.
        active->SetMonumentBooster();
    }
    BoosterUiData row(entry, active);
    if (name.find("expertise") != std::string::npos) {
        const auto* expertise = dynamic_cast<const ExpertiseBoosterItemData*>(&entry);
        if (expertise == nullptr || expertise->ExpertiseId == 0) return;
        // The catalogue's booster is replaced by a new one made from the expertise id. An entry of
        // another type, or with id 0, gets no row.
        row.ActiveBooster = std::make_shared<ExpertiseBooster>(expertise->ExpertiseId);
        row.ExpertiseId = expertise->ExpertiseId;
    }
    rows.push_back(std::move(row));
}

std::int32_t UIWindowBoosters::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}
// The cells are built 160 high and take 170 here by default, which leaves a gap of 10. Changing
// the height in UIBoosterItem::Build means changing _rowHeight too.
float UIWindowBoosters::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

RecyclingCellView* UIWindowBoosters::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    // The list gets a function to build a cell and may hand back one already used, which still
    // holds its last contents until it is bound below.
    RecyclingCellView* view = list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIBoosterItem::Build(parent); });
    auto* row = dynamic_cast<UIBoosterItem*>(view);
    // An index outside the data returns the cell unbound, so an index from before the data shrank
    // can't read past the end.
    if (row == nullptr || dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(_data.size())) return view;
    std::string cellName = "Cell ";
    cellName += std::to_string(dataIndex);
    row->Object().SetName(cellName);
    const BoosterUiData& data = _data[static_cast<std::size_t>(dataIndex)];
    if (data.IsGlobalBuffInfo) {
        row->SetCustomData(data, _currentTab);
    } else {
        row->SetData(data, _currentTab, dataIndex);
    }
    return view;
}

SceneObject* UIWindowBoosters::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowBoosters>();
    views::Localize(Label("Title", root, {900, 80}, {0, 880}, 44), "Boosts");
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    Weak<UIWindowBoosters> self(window);
    close->onClick.AddListener([self] {
        UIWindowBoosters* w = self.Get();
        if (ScreenManager* manager = w ? w->screenManager.Get() : nullptr) manager->Hide();
    });
    SceneObject* tabs = MakeRect("Tabs", root, {1000, 100}, {0, 760});
    auto* group = tabs->AddComponent<ToggleGroup>();
    // The group doesn't let the active toggle be switched off, so tapping the open tab leaves it
    // selected.
    group->allowSwitchOff = false;
    window->_tabsGroup = Weak<ToggleGroup>(group);
    // Each name serves twice, as the object's name and behind "BoostsTab" as the text key, so
    // "Town" reads "BoostsTabTown". Renaming a toggle changes the text it looks up.
    const std::pair<const char*, Weak<Toggle>*> toggles[] = {{"Town", &window->_townToggle},
                                                             {"Troops", &window->_troopsToggle},
                                                             {"Event Buffs", &window->_globalBuffsToggle},
                                                             {"Expertise", &window->_expertiseToggle}};
    // The toggles sit at -375, -125, 125 and 375. At 240 wide with gaps of 10 they span 990 of the
    // bar's 1000, so a fifth wouldn't fit.
    float x = -375;
    for (const auto& [name, weak] : toggles) {
        Toggle* toggle =
            MakeToggle(name, tabs, {240, 100}, {x, 0}, views::TermKey{std::string("BoostsTab") + name});
        toggle->SetGroup(group);
        *weak = Weak<Toggle>(toggle);
        x += 250;
    }
    // The caption is kept because OnShow replaces its text according to the kind of event.
    if (Toggle* buffs = window->_globalBuffsToggle.Get()) {
        if (SceneObject* caption = buffs->Object().Find("Text"))
            window->_globalBuffsLabel = Weak<Text>(caption->GetComponent<Text>());
    }
    SceneObject* scroll = MakeRect("Scroll", root, {1000, 1450}, {0, -60});
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* content = MakeRect("Content", scroll, {1000, 1450});
    scrollRect->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    auto* list = scroll->AddComponent<RecyclingList>();
    list->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    // Has to match the height of the scroll area made above, since the list is told its visible
    // height separately.
    list->viewportHeight = 1450;
    window->_scroller = Weak<RecyclingList>(list);
    return root;
}

// ---- UIModalPlayerBuffs

std::string UIModalPlayerBuffs::ValueText(std::int32_t bonusType) {
    const float value = Bonuses::Current()->GetBonusValue(static_cast<BonusTypes::Type>(bonusType), true);
    // The fraction is cut toward zero, not rounded: 12.9 shows as 12 and -3.7 as -3.
    const std::string number = Utils::FormatNumber(static_cast<std::int64_t>(std::trunc(value)));
    std::string text = number;
    if (bonusType == 60) {
        text += ' ';
        text += texts::Term("Seconds");
    } else {
        text += '%';
    }
    return text;
}

void UIModalPlayerBuffs::OnShow() {
    BaseScreen::OnShow();
    SceneObject* container = _container.Get();
    if (container == nullptr) return;
    // The lines are built on the first showing and kept. Later showings only rewrite the values
    // through the saved labels, so the names and headers stay as first built.
    if (!_rows.empty()) {
        for (const auto& [label, type] : _rows) SetText(label, ValueText(type));
        return;
    }
    using namespace views;
    // Each line hangs from the top of the scrolled content, which grows to hold them all.
    auto line = [container](const std::string& name, Vector2 size, float y) {
        SceneObject* object = MakeRect(name, container, size, {0, y});
        auto* rect = object->GetComponent<RectTransform>();
        // Anchor and pivot both sit at the top centre, so y is the distance from the content's top
        // edge and runs downward as a negative number.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        return object;
    };
    float y = 0;
    for (const auto& [category, types] : BonusTypes::Categories()) {
        // The names are picked by the category's number, so their order must follow the enum. A
        // number of 5 or more gets an empty name instead of reading past the array.
        static constexpr const char* kNames[] = {"EconomySpeed", "EconomyResources", "TroopsMilitary",
                                                 "TroopsResources", "Lord"};
        const auto index = static_cast<std::size_t>(category);
        SceneObject* header = line(std::string("Header ") + (index < 5 ? kNames[index] : ""), {900, 60}, y);
        Label("Text", header, {900, 60}, {}, 32)->text =
            texts::Term(std::string("BoostsMenu") + (index < 5 ? kNames[index] : ""));
        // A header is 60 high and a row 50, each followed by a gap of 5. A category with three
        // types therefore takes 65 + 3 * 55 = 230.
        y -= 65;
        for (std::int32_t type : types) {
            SceneObject* row = line("Row " + std::to_string(type), {900, 50}, y);
            Label("Name", row, {600, 50}, {-150, 0}, 26)->text = BonusTypes::GetBonusLocalizedName(type);
            Text* value = Label("Value", row, {300, 50}, {300, 0}, 26);
            value->text = ValueText(type);
            _rows.emplace_back(Weak<Text>(value), type);
            y -= 55;
        }
    }
    // y has gone down by the height of everything placed, so its negative is the content height
    // the scroll area needs to reach the last row.
    if (auto* rect = container->GetComponent<RectTransform>()) rect->sizeDelta.y = -y;
}

SceneObject* UIModalPlayerBuffs::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "popup_background";
    auto* modal = root->AddComponent<UIModalPlayerBuffs>();
    modal->layerPriority = LayerPriority::Popup;
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    Weak<UIModalPlayerBuffs> self(modal);
    close->onClick.AddListener([self] {
        UIModalPlayerBuffs* m = self.Get();
        if (ScreenManager* manager = m ? m->screenManager.Get() : nullptr) manager->Hide();
    });
    // The rows scroll inside a frame between the close button and the bottom of the screen.
    ScrollRect* scroll = views::MakeVerticalScroll("Rows", root, {900, 1640}, {0, -60});
    // The container is the scroll area's content and not its frame, so OnShow can lengthen it
    // without resizing the visible part.
    modal->_container = Weak<SceneObject>(&scroll->content.Get()->Object());
    return root;
}

}  // namespace bluegray
