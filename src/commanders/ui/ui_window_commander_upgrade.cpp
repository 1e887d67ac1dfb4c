/*
 * Lets the player spend items on one commander, either to raise the level or to raise the rank,
 * with Type choosing the mode. Both setup methods store the mode and the commander and then call
 * SetVisibility, FillItems and SetupCommanderData in that order, since the last reads the
 * shownItems count that FillItems leaves. OnUseItem passes the use to the item list port and does
 * not touch the commander's level or rank itself. The window reacts when the CommanderRefreshed
 * event arrives: it redraws, hides at the level cap, or gives way to the promotion result. The
 * use-several offer is dropped when the window hides.
 */
#include "commanders/ui/ui_window_commander_upgrade.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/commander_window_sections.hpp"
#include "commanders/ui/ui_window_commander_promote_result.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using commander_upgrade::PopupType;

constexpr std::int32_t kRankPointCategory = 11;  // the items' CommanderRankPoint
// Distance between source rows, which are 120 high, so 10 stays free between them.
constexpr float kUpgradeSourceRowHeight = 130;

// Replaces the first occurrence of the key only. A text without the key comes back unchanged, so a
// translation that leaves the placeholder out still shows.
std::string UpgradeReplaced(std::string text, const std::string& key, const std::string& value) {
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

// "{0}:<b>{1}</b>" with the short level term and the level.
std::string UpgradeLevelText(std::int32_t level) {
    return fmt::format("{}:<b>{}</b>", texts::Term("LevelShort"), level);
}

// Keys for texts::Term, not finished texts; the lookup happens when the row is built.
struct UpgradeSourceTerms {
    const char* title;
    const char* description;
};
// Gives the term keys for one source number. Numbers other than 1 to 5 get the black market texts,
// so a further source needs its own case here or it would appear under that title.
UpgradeSourceTerms UpgradeSourceOf(std::int32_t origin) {
    switch (origin) {
        case 1:
            return {"ShopTabShop", "HowToGetMedalsShopDescription"};
        case 2:
            return {"TavernBuildingName", "HowToGetMedalsTavernDescription"};
        case 3:
            return {"EventsWindowTitle", "HowToGetMedalsEventDescription"};
        case 4:
            return {"Quests", "HowToGetMedalsSuppliesDescription"};
        case 5:
            return {"Store", "HowToGetMedalsStoreDescription"};
        default:
            return {"BlackMarketTitle", "HowToGetMedalsBlackMarketDescription"};
    }
}

}  // namespace

// Opens nothing without a commander or a screen manager. The commander and the mode are captured
// by value, so both are still valid whenever the opener calls back, and the mode picks the
// matching setup method.
void OpenCommanderUpgradeWindow(std::shared_ptr<Commander> commander, commander_upgrade::PopupType type) {
    if (!commander || ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderUpgrade>(
        UIWindowCommanderUpgrade::kScreenName, false,
        screen_opener::StepText(type == PopupType::IncreaseRank ? "SetupForIncreaseRank"
                                                                : "SetupForIncreaseLevel"),
        [commander, type](UIWindowCommanderUpgrade& window) {
            if (type == PopupType::IncreaseRank) {
                window.SetupForIncreaseRank(commander);
            } else {
                window.SetupForIncreaseLevel(commander);
            }
        });
}

void UIWindowCommanderUpgrade::OnShow() {
    BaseScreen::OnShow();
    Weak<UIWindowCommanderUpgrade> self(this);
    // The handler holds a weak handle and does nothing if the window is gone. The subscription is
    // kept in whileShown_, so a new one replaces the old one instead of adding a second redraw per
    // event.
    whileShown_.refreshed = GameManagerEvents::CommanderRefreshed.Subscribe([self](std::uint32_t id) {
        if (auto* window = self.Get()) window->OnCommanderRefreshed(id);
    });
}

// Replacing the subscription with an empty one ends the window's interest in refreshes. The last
// used item is forgotten too, so that the next opening does not start with a use-several offer
// from an earlier visit.
void UIWindowCommanderUpgrade::OnHide() {
    whileShown_.refreshed = Subscription();
    multipleUseEnabled = false;
    lastUsedItem = nullptr;
}

void UIWindowCommanderUpgrade::SetupForIncreaseLevel(std::shared_ptr<Commander> commander) {
    Type = PopupType::IncreaseLevel;
    AttachedCommander = std::move(commander);
    SetVisibility();
    FillItems();
    SetupCommanderData();
}

// Notes the rank and the state of the talent slots before any item is used. The commander's own
// data changes under the window, so these copies are what OnCommanderRefreshed compares against to
// notice a promotion and find the slot it unlocked.
void UIWindowCommanderUpgrade::SetupForIncreaseRank(std::shared_ptr<Commander> commander) {
    Type = PopupType::IncreaseRank;
    AttachedCommander = std::move(commander);
    rankAtOpen = AttachedCommander ? AttachedCommander->playerData.Rank : 1;
    if (AttachedCommander) commanderSlotsStatus = commander_upgrade::TalentSlotsStatus(*AttachedCommander);
    SetVisibility();
    FillItems();
    SetupCommanderData();
}

// The widgets of the two modes overlap, for instance both titles sit at the same height, so each
// mode shows its own set and hides the other. A widget made for one mode only has to be added
// here.
void UIWindowCommanderUpgrade::SetVisibility() {
    const bool level = Type == PopupType::IncreaseLevel;
    views::Show(CurrentNextLevelArea, level);
    views::Show(windowTitleLabel, level);
    views::Show(commanderIncreaseLevelDescription, level);
    views::Show(CommanderPromotionTitleLabel, !level);
    views::Show(CommanderPromotionDescriptionLabel, !level);
    views::Show(commanderRankItemRequired, !level);
    if (CommanderPopupButton* icon = levelCommanderIcon.Get()) icon->Object().SetActive(level);
    if (CommanderPopupButton* icon = rankCommanderIcon.Get()) icon->Object().SetActive(!level);
    if (CommanderWindowRanksHelper* stars = rankStarsHelper.Get()) stars->Object().SetActive(!level);
}

void UIWindowCommanderUpgrade::FillItems() {
    Component* list = itemsList.Get();
    // Reset before the early return, so that a missing list or commander leaves 0, which
    // SetupCommanderData takes as "no items, show the sources".
    shownItems = 0;
    if (list == nullptr || !AttachedCommander) return;
    ItemUseListPort& items = Ports::Get<ItemUseListPort>();
    // Level items are picked by a server category alone. Rank items depend on the commander's
    // rarity as well, so commanders of different rarity can see different lists.
    shownItems =
        Type == PopupType::IncreaseLevel
            ? items.ShowServerCategory(*list, "lordXp")
            : items.ShowCategory(*list, kRankPointCategory, AttachedCommander->staticData.CommanderRarity);
}

// Redraws everything that depends on the commander's data or the number of listed items. FillItems
// must have run first, because shownItems decides below between the item list and the source rows.
void UIWindowCommanderUpgrade::SetupCommanderData() {
    const Commander* commander = AttachedCommander.get();
    if (commander == nullptr) return;
    // The label reads rich text, so the name is escaped to keep tags typed into it from changing
    // how it looks.
    views::SetText(commanderNameLabel, Utils::EscapeRichText(commander->Name()));
    if (CommanderPopupButton* icon =
            (Type == PopupType::IncreaseRank ? rankCommanderIcon : levelCommanderIcon).Get())
        icon->Setup(AttachedCommander);
    if (Type == PopupType::IncreaseRank) {
        if (CommanderWindowRanksHelper* stars = rankStarsHelper.Get()) stars->Setup(AttachedCommander);
    }
    // Kept in a field because OnUseItem checks the level against it before it spends an item.
    maxReachableLevel = commander->GetMaxLevelForRank(commander->playerData.Rank);
    const commander_upgrade::Progress progress = commander_upgrade::ProgressFor(*commander, Type);
    ItemUseListPort& items = Ports::Get<ItemUseListPort>();
    if (Type == PopupType::IncreaseRank) {
        views::SetText(CommanderPromotionDescriptionLabel,
                       UpgradeReplaced(texts::Term("CommanderPromotionDescription"), "{AMOUNT}",
                                       std::to_string(progress.levelsAdded)));
        const std::string title =
            items.FirstItemTitle(kRankPointCategory, commander->staticData.CommanderRarity);
        // With no item title the line is left blank, rather than showing a sentence with nothing
        // in place of the name.
        views::SetText(commanderRankItemRequired,
                       title.empty() ? std::string()
                                     : UpgradeReplaced(texts::Term("ItemNameNeeded"), "{ITEM_NAME}", title));
    } else {
        views::SetText(commanderCurrentLevel, UpgradeLevelText(progress.level));
        views::SetText(commanderNextLevel, UpgradeLevelText(progress.nextLevel));
    }
    views::SetText(progressLabel,
                   Utils::FormatNumberKilo(progress.current) + "/" + Utils::FormatNumberKilo(progress.need));
    if (Slider* bar = progressSlider.Get()) {
        bar->minValue = 0;
        // A need of 0 becomes a maximum of 1, so the bar keeps a valid range. The text above still
        // shows the real need.
        bar->maxValue = static_cast<float>(std::max<std::uint64_t>(progress.need, 1));
        bar->SetValueWithoutNotify(static_cast<float>(progress.current));
    }
    // The use-several offer for the item used last.
    if (Component* list = itemsList.Get()) {
        // The count stays 0 until an item has been used since the window was shown. A count of 0
        // passes a null item to the list below, so no item is offered for several uses.
        std::int32_t count = 0;
        if (multipleUseEnabled && lastUsedItem) {
            count = commander_upgrade::UseSeveralCount(Type, progress.remaining,
                                                       items.ItemQuantity(*lastUsedItem),
                                                       std::numeric_limits<std::int32_t>::max());
        }
        items.EnableMultipleUse(*list, count > 0 ? lastUsedItem : nullptr, count);
        // The list is shown only when it has items; otherwise the source rows take its place in
        // the same body. When the last item is used up, the next refresh swaps the two.
        list->Object().SetActive(shownItems > 0);
    }
    if (shownItems > 0) {
        if (SceneObject* sources = sourcesArea.Get()) {
            // Rows left from a time when the list was empty are removed, so they do not linger
            // behind the items.
            for (SceneObject* child : sources->Children()) Destroy(child);
            sources->SetActive(false);
        }
    } else {
        ShowHowToGetSources();
    }
    if (Type == PopupType::IncreaseLevel) {
        views::SetText(commanderIncreaseLevelDescription,
                       texts::Term(shownItems > 0 ? "CommanderLevelUpgradeWindowDescription"
                                                  : "CommanderNoXpItemWindowDescription"));
    }
}

// Builds the rows afresh on each call, as a refresh with an empty list comes through here again;
// without the clearing, rows would pile up.
void UIWindowCommanderUpgrade::ShowHowToGetSources() {
    SceneObject* sources = sourcesArea.Get();
    if (sources == nullptr) return;
    for (SceneObject* child : sources->Children()) Destroy(child);
    sources->SetActive(true);
    const std::vector<std::int32_t> origins = commander_upgrade::SourceOrigins(Type);
    for (std::size_t i = 0; i < origins.size(); ++i) {
        const UpgradeSourceTerms terms = UpgradeSourceOf(origins[i]);
        // Places the rows downwards from the upper part of the area: the first at 390, the second
        // at 260, the third at 130.
        SceneObject* row = views::MakeRect("Source " + std::to_string(origins[i]), sources, {900, 120},
                                           {0, 390 - kUpgradeSourceRowHeight * static_cast<float>(i)});
        row->AddComponent<Image>()->spriteName = "list_row";
        Text* title = views::Label("Title", row, {680, 50}, {-100, 28}, 32);
        title->text = texts::Term(terms.title);
        Text* description = views::Label("Description", row, {680, 44}, {-100, -30}, 24);
        description->text = texts::Term(terms.description);
        // The go button takes the player where the items come from.
        auto* source = row->AddComponent<CommanderTalentHowToGetItem>();
        // This row makes its own title and description, so only the fields naming the commander
        // and the source are set directly, without the SetupFor call that the talent parts window
        // uses.
        source->AttachedCommander = AttachedCommander;
        // The same number chose the texts in UpgradeSourceOf, so its cases must stay in step with
        // the ItemOrigin values; otherwise a row would describe one place and lead to another.
        source->Type = static_cast<talent_slot::ItemOrigin>(origins[i]);
        Button* go = views::MakeButton("Go", row, {170, 90}, {345, 0}, views::TermKey{"GoTo"}, 28);
        Weak<CommanderTalentHowToGetItem> weak(source);
        // The click handler keeps only a weak handle, since these rows are destroyed and rebuilt
        // on refreshes.
        go->onClick.AddListener([weak] {
            if (CommanderTalentHowToGetItem* shown = weak.Get()) shown->OnClickGo();
        });
    }
}

// Spends the chosen number of an item on the commander. In level mode it refuses once the level
// has reached the cap of the current rank, so no item is wasted there; rank mode has no such
// check.
void UIWindowCommanderUpgrade::OnUseItem(std::shared_ptr<Item> item, std::int32_t count) {
    if (!AttachedCommander || !item) return;
    if (Type == PopupType::IncreaseLevel &&
        static_cast<std::uint32_t>(std::max(AttachedCommander->playerData.Level, 0)) >= maxReachableLevel)
        return;
    // The use list deals with items in general, so the commander's id travels along to say who
    // receives the effect.
    JsonObject extra;
    extra["commanderId"] = AttachedCommander->CommanderID;
    Ports::Get<ItemUseListPort>().UseItem(item, count, extra);
    // Moved only after UseItem has had the item. From here on, a redraw can offer the same item
    // for several uses at once.
    lastUsedItem = std::move(item);
    multipleUseEnabled = true;
}

// The event carries the id of any refreshed commander, so others are ignored. For this one it
// checks first whether the goal is reached, and otherwise refills the list and redraws, because
// both the item counts and the progress may have changed.
void UIWindowCommanderUpgrade::OnCommanderRefreshed(std::uint32_t commanderId) {
    if (!AttachedCommander || commanderId != AttachedCommander->CommanderID) return;
    ScreenManager* screens = ScreenManager::Find();
    const Commander& commander = *AttachedCommander;
    if (Type == PopupType::IncreaseRank) {
        maxReachableLevel = commander.GetMaxLevelForRank(commander.playerData.Rank);
        // Rank points that do not complete a promotion leave the rank equal and fall through to
        // the redraw. Opened at rank 2 and now at rank 3, the window hides and the result opens.
        if (commander.playerData.Rank != rankAtOpen) {
            // Compares the slots noted at opening with the slots now, so the result can present
            // the one the promotion unlocked.
            const std::int32_t unlocked = commander_upgrade::UnlockedTalentSlot(
                commanderSlotsStatus, commander_upgrade::TalentSlotsStatus(commander));
            // Takes its own shared pointer before hiding, so the result gets the commander
            // whatever hiding does to this window's fields.
            const std::shared_ptr<Commander> promoted = AttachedCommander;
            if (screens != nullptr) screens->Hide(this);
            OpenCommanderPromoteResult(UIWindowCommanderPromoteResult::PopupType::CommandePromote, promoted,
                                       0, 0, unlocked);
            return;
        }
    } else if (static_cast<std::uint32_t>(std::max(commander.playerData.Level, 0)) == maxReachableLevel &&
               screens != nullptr) {
        // At the level cap of this rank further level items would be refused by OnUseItem, so the
        // window closes.
        screens->Hide(this);
    }
    FillItems();
    SetupCommanderData();
}

void UIWindowCommanderUpgrade::OnClickGoToTavern() {
    commander_sources::GoToTavern();
}

// Builds one widget tree that serves both modes, with the widgets of each created side by side.
// The window keeps weak handles, which stay empty for anything not built, and the scene owns the
// objects.
SceneObject* UIWindowCommanderUpgrade::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowCommanderUpgrade>();
    // Shorthand for the helper that places a widget at a distance below the top edge; more
    // negative values lie further down.
    const auto fromTop = &views::AnchorToTop;
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    fromTop(close->Object(), -80);
    window->closeButton = Weak<Button>(close);
    Weak<UIWindowCommanderUpgrade> self(window);
    close->onClick.AddListener([self] {
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
    });
    Text* title = Label("Title", root, {700, 80}, {}, 44);
    title->alignment = Text::Alignment::Center;
    title->text = texts::Term("CommanderLevelUpTitle");
    fromTop(title->Object(), -80);
    window->windowTitleLabel = Weak<Text>(title);
    Text* promotion = Label("Promotion Title", root, {700, 80}, {}, 44);
    promotion->alignment = Text::Alignment::Center;
    promotion->text = texts::Term("CommanderPromotionTitle");
    fromTop(promotion->Object(), -80);
    window->CommanderPromotionTitleLabel = Weak<Text>(promotion);
    // The commander's button at the upper left, its name and (promoting) its rank stars beside it.
    for (Weak<CommanderPopupButton>* slot : {&window->levelCommanderIcon, &window->rankCommanderIcon}) {
        CommanderPopupButton* icon = CommanderPopupButton::Build(*root, 140);
        // The address of the handle being filled tells which of the two buttons this pass makes.
        // Both get the same place, and SetVisibility shows one of them.
        icon->Object().SetName(slot == &window->levelCommanderIcon ? "Level Commander" : "Rank Commander");
        icon->Object().GetComponent<RectTransform>()->anchoredPosition = {-420, 0};
        fromTop(icon->Object(), -230);
        *slot = Weak<CommanderPopupButton>(icon);
    }
    Text* name = Label("Name", root, {700, 70}, {70, 0}, 40);
    name->alignment = Text::Alignment::Center;
    fromTop(name->Object(), -170);
    window->commanderNameLabel = Weak<Text>(name);
    {
        constexpr float kStar = 44;
        SceneObject* stars = MakeRect("Rank Stars", root, {5 * (kStar + 6), kStar}, {70, 0});
        fromTop(*stars, -235);
        for (int i = 0; i < 5; ++i) {
            // Centres five stars on their parent: with a step of 50 the positions are -100, -50,
            // 0, 50 and 100, and the parent is 5 * 50 = 250 wide.
            Image* star = Picture("Star " + std::to_string(i + 1), stars, {kStar, kStar},
                                  {(static_cast<float>(i) - 2) * (kStar + 6), 0}, "commander_rank_star");
            // The stars are decoration and must not catch touches.
            star->raycastTarget = false;
        }
        auto* helper = stars->AddComponent<CommanderWindowRanksHelper>();
        // The helper sits on the very object that holds the stars, so it is given that object as
        // their parent.
        helper->rankStarsParent = Weak<SceneObject>(stars);
        window->rankStarsHelper = Weak<CommanderWindowRanksHelper>(helper);
    }
    // The levels now and next, or the promotion's description and the item it needs.
    SceneObject* levels = MakeRect("Current Next Level", root, {600, 60}, {70, 0});
    fromTop(*levels, -250);
    Text* current = Label("Current", levels, {260, 60}, {-160, 0}, 32);
    current->alignment = Text::Alignment::Center;
    window->commanderCurrentLevel = Weak<Text>(current);
    Text* nextLevel = Label("Next", levels, {260, 60}, {160, 0}, 32);
    nextLevel->alignment = Text::Alignment::Center;
    window->commanderNextLevel = Weak<Text>(nextLevel);
    window->CurrentNextLevelArea = Weak<SceneObject>(levels);
    Text* promotionText = Label("Promotion Description", root, {900, 50}, {}, 28);
    promotionText->alignment = Text::Alignment::Center;
    fromTop(promotionText->Object(), -455);
    window->CommanderPromotionDescriptionLabel = Weak<Text>(promotionText);
    Slider* bar = MakeSlider("Progress", root, {800, 40}, {});
    // Display only; the value comes from SetupCommanderData.
    bar->interactable = false;
    fromTop(bar->Object(), -340);
    window->progressSlider = Weak<Slider>(bar);
    Text* progress = Label("Progress Text", root, {800, 40}, {}, 26);
    progress->alignment = Text::Alignment::Center;
    fromTop(progress->Object(), -395);
    window->progressLabel = Weak<Text>(progress);
    Text* description = Label("Description", root, {900, 60}, {}, 28);
    description->alignment = Text::Alignment::Center;
    fromTop(description->Object(), -460);
    window->commanderIncreaseLevelDescription = Weak<Text>(description);
    Text* required = Label("Item Required", root, {900, 50}, {}, 28);
    required->alignment = Text::Alignment::Center;
    fromTop(required->Object(), -510);
    window->commanderRankItemRequired = Weak<Text>(required);
    // The items, or the rows that tell where they come from, fill the rest.
    SceneObject* body = MakeRect("Body", root, {1000, 1000}, {});
    fromTop(*body, -1040);
    // The list calls this when the player uses an item. The weak handle avoids keeping the window
    // alive through its own list.
    const std::function<void(std::shared_ptr<Item>, std::int32_t)> onUse = [self](std::shared_ptr<Item> item,
                                                                                  std::int32_t count) {
        if (auto* w = self.Get()) w->OnUseItem(std::move(item), count);
    };
    // The port may return no list. Then itemsList stays empty, FillItems counts 0 items and the
    // window falls back to the source rows.
    if (Component* list = Ports::Get<ItemUseListPort>().BuildUseList(*body, "Items", onUse))
        window->itemsList = Weak<Component>(list);
    SceneObject* sources = MakeRect("Sources", body, {1000, 1000}, {});
    // Hidden until SetupCommanderData finds no items to list; it shares the body with the list.
    sources->SetActive(false);
    window->sourcesArea = Weak<SceneObject>(sources);
    // Under the list: the tavern, one of the places such items come from.
    Button* tavern = MakeButton("Tavern", root, {360, 100}, {}, TermKey{"TavernBuildingName"}, 30);
    views::AnchorToBottom(tavern->Object(), 150);
    tavern->onClick.AddListener([self] {
        if (UIWindowCommanderUpgrade* shown = self.Get()) shown->OnClickGoToTavern();
    });
    window->tavernButton = Weak<Button>(tavern);
    // Applies the initial mode now, so the overlapping widgets of both modes are not visible
    // together before a setup method runs.
    window->SetVisibility();
    return root;
}

}  // namespace bluegray
