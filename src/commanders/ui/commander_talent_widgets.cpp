/*
 * Draws commander talents and specializations and leads the player on to where talent parts come
 * from. A slot takes its talent from the commander by index, lets the talent_slot functions decide
 * the look, and then applies that to its images, label and arrow. The same slot serves the
 * player's own commander and one seen in a report; whichever setup ran last decides what a tap
 * does. Widgets hold each other through weak handles, which are checked before use in most places
 * because scene objects can go away at any time. Source rows send their go button to a window, a
 * screen or a toast according to their origin.
 */
#include "commanders/ui/commander_talent_widgets.hpp"

#include <algorithm>

#include "commanders/commander_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/ui/commander_talent_windows.hpp"
#include "core/ports/events_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/interface_utils.hpp"
#include "items/ports/items_windows.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/ports/research_names_port.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr std::int32_t kTalentWidgetsCastleType = 1;

// Gives null while there is no helper or its atlas is not there, so callers need a fallback name.
SpritePtr TalentWidgetsInterfaceSprite(const std::string& name) {
    ResourcesHelper* helper = ResourcesHelper::Instance();
    return helper && helper->UIAtlas.HasAtlas() ? helper->UIAtlas.GetSprite(name) : nullptr;
}

// Without a sprite the image keeps the bare name and its atlas name is emptied, so the atlas of an
// earlier sprite does not stay behind with a new name.
void TalentWidgetsSprite(Image& image, const SpritePtr& sprite, const std::string& fallbackName) {
    image.spriteName = sprite ? sprite->name : fallbackName;
    image.atlasName = sprite ? sprite->texture : std::string();
}

// The first building of the castle type decides. With none the level is 0, which keeps the black
// market closed.
std::int32_t TalentWidgetsCastleLevel() {
    for (const auto& building : Game::Instance().m_Buildings) {
        if (building && building->Type() == kTalentWidgetsCastleType) return building->Level();
    }
    return 0;
}

}  // namespace

// ---- CommanderTalentHelper

void CommanderTalentHelper::SetDisabled(bool disabled) {
    // Inactive children are included, so an arrow or label that is shown later already has the
    // right material.
    for (Image* image : Object().GetComponentsInChildren<Image>(true)) {
        // An image that shares its object with a Mask is left alone in both directions, whether
        // greying or restoring.
        if (image->Object().GetComponent<Mask>() != nullptr) continue;
        image->material = disabled ? disabledMaterial : std::string();
    }
}

void CommanderTalentHelper::Setup(const ItemsPort::CatalogueEntry& talentItem, const Commander& cmd,
                                  const ScoutReportCommander* scoutReportCommander) {
    if (Image* part = talentImage.Get()) {
        TalentWidgetsSprite(*part, TalentWidgetsInterfaceSprite(talentItem.IconSpriteName),
                            talentItem.IconSpriteName);
    }
    Image* background = backgroundImage.Get();
    if (background == nullptr) return;
    // A universal part belongs to no commander: no medal under its icon.
    if (talentItem.UniversalTalentPart) {
        // The pending load is cancelled as well as the image hidden, since a medal requested for
        // an earlier part could otherwise still arrive. Alpha 0 hides the picture while its object
        // stays active.
        medal_.Cancel(*background);
        background->color = Color{1, 1, 1, 0};
        return;
    }
    // A report names its commander by id and side, so the path is built from those; otherwise the
    // commander's own talent image is used.
    medal_.Start(*background,
                 scoutReportCommander != nullptr
                     ? Commander::GetCommanderImagePath(scoutReportCommander->Id,
                                                        static_cast<PlayerSide>(scoutReportCommander->Side),
                                                        false, true, &cmd)
                     : cmd.TalentImagePath());
}

void CommanderTalentHelper::Start() {
    if (Image* background = backgroundImage.Get()) medal_.Resume(*background);
}

void CommanderTalentHelper::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                     const SceneObject& copyRoot) {
    // A copied handle still points into the original tree. Any image handle added to this class
    // has to be moved here too, or the copy would go on changing the original's picture.
    RetargetToCopy(backgroundImage, originalRoot, copyRoot);
    RetargetToCopy(talentImage, originalRoot, copyRoot);
    medal_.RetargetCopiedReferences(originalRoot, copyRoot);
}

// ---- CommanderWindowTalentSlot

std::int32_t CommanderWindowTalentSlot::SlotIndex() {
    // A negative index means not yet known. The place is counted among all the parent's children,
    // not just slots: the third child gets 2, and an object without a parent gets 0. The result is
    // stored, so reordering the siblings later does not change it.
    if (slotIndex < 0) {
        const SceneObject* parent = Object().Parent();
        const auto siblings = parent != nullptr ? parent->Children() : std::vector<SceneObject*>{};
        const auto at = std::find(siblings.begin(), siblings.end(), &Object());
        slotIndex = at != siblings.end() ? static_cast<std::int32_t>(at - siblings.begin()) : 0;
    }
    return slotIndex;
}

void CommanderWindowTalentSlot::Setup(std::shared_ptr<Commander> cmd, bool showUpgradeArrow) {
    AttachedCommander = std::move(cmd);
    enableUpgradeButton = true;
    if (!AttachedCommander) return;
    std::shared_ptr<CommanderTalent> talent = AttachedCommander->TalentAt(SlotIndex());
    if (!talent) return;
    _talent = std::move(talent);
    const auto part = _talent->PartItem();
    // A talent without a catalogue item is set up with an empty entry, and counts as 0 parts owned
    // for the arrow below.
    CommanderTalentHelper::Setup(part.value_or(ItemsPort::CatalogueEntry{}), *AttachedCommander, nullptr);
    const talent_slot::SlotLook look =
        talent_slot::PlayerSlotLook(*_talent, part ? part->Owned : 0, showUpgradeArrow, enableLevelLabel);
    SetDisabled(look.grey);
    views::Show(talentLevelLabel, look.level.has_value());
    if (look.level) views::SetText(talentLevelLabel, std::to_string(*look.level));
    views::Show(upgardeArrow, look.upgradeArrow);
}

void CommanderWindowTalentSlot::SetupForSlotIndex(std::shared_ptr<Commander> cmd, std::int32_t index,
                                                  bool showLevel) {
    // Both fields must be set before Setup runs: it reads the index through SlotIndex(), which
    // would otherwise fall back to the sibling place, and the label flag when it works out the
    // look.
    slotIndex = index;
    enableLevelLabel = showLevel;
    Setup(std::move(cmd), false);
}

void CommanderWindowTalentSlot::SetupForReport(std::shared_ptr<Commander> cmd,
                                               const ScoutReportCommander& report) {
    // The slot keeps its own copy because the tooltip reads the report again on a later tap, when
    // the caller's object may be gone.
    _scoutReportCommander = report;
    AttachedCommander = std::move(cmd);
    // OnUserSelect checks this flag, so a slot showing a report does not open the upgrade window
    // for its commander.
    enableUpgradeButton = false;
    if (!AttachedCommander) return;
    const std::int32_t index = SlotIndex();
    std::shared_ptr<CommanderTalent> talent = AttachedCommander->TalentAt(index);
    if (!talent) return;
    _talent = std::move(talent);
    CommanderTalentHelper::Setup(_talent->PartItem().value_or(ItemsPort::CatalogueEntry{}),
                                 *AttachedCommander, &*_scoutReportCommander);
    const talent_slot::ReportSlotLook look = talent_slot::ReportLook(report.Talents, index);
    SetDisabled(look.grey);
    views::Show(talentLevelLabel, look.level.has_value());
    if (look.level) views::SetText(talentLevelLabel, std::to_string(*look.level));
    views::Show(upgardeArrow, false);
    if (Button* button = Object().GetComponent<Button>()) {
        // This drops the OnUserSelect listener that Build added, and the tooltip listener of an
        // earlier report, so setting a slot up repeatedly does not stack callbacks.
        button->onClick.RemoveAllListeners();
        button->interactable = look.tappable;
        if (look.tappable) {
            // Fills in the tooltip's texts and options without opening it; the tap below fills
            // them again and then shows it.
            OnShowTooltip(false);
            // The button's callback can outlive the slot, so it holds a weak handle and does
            // nothing once the slot is gone.
            Weak<CommanderWindowTalentSlot> self(this);
            button->onClick.AddListener([self] {
                if (CommanderWindowTalentSlot* slot = self.Get()) slot->OnShowTooltip(true);
            });
        }
    }
}

void CommanderWindowTalentSlot::OnUserSelect() {
    if (!AttachedCommander || !_talent) return;
    const std::uint32_t part = _talent->TalentPartGameItemID;
    // Recorded before the flag is checked, so a tap on a slot that may not open the upgrade window
    // is logged too.
    commander_operations::LogCommanderWindowAction({{"target", JsonNode("talent_" + std::to_string(part))},
                                                    {"talent", JsonNode(part)},
                                                    {"commander", JsonNode(AttachedCommander->CommanderID)}});
    if (enableUpgradeButton)
        commander_talent_windows::OpenTalentUpgrade(AttachedCommander->CommanderID, SlotIndex());
}

void CommanderWindowTalentSlot::OnShowTooltip(bool showTooltip) {
    TooltipTrigger* trigger = tooltip.Get();
    // The stored report is set by SetupForReport alone, so a slot that has only shown the player's
    // commander stops here.
    if (trigger == nullptr || !_talent || !_scoutReportCommander) return;
    // Worked out again from the stored report rather than kept from setup. A slot the report does
    // not list describes level 1.
    const talent_slot::ReportSlotLook look =
        talent_slot::ReportLook(_scoutReportCommander->Talents, SlotIndex());
    const std::string body = talent_slot::ReportTooltipBody(
        *_talent, look.tooltipLevel,
        [](std::int32_t type) { return Ports::Get<ItemsPort>().BonusName(type); },
        [](const std::string& key) { return Ports::Get<ResearchNamesPort>().ResearchNameByStringId(key); });
    const auto part = _talent->PartItem();
    trigger->SetText("TitleText", part ? part->Title : std::string());
    trigger->SetText("BodyText", body);
    // A title card over the middle of the slot that leaves the rest of the report usable and
    // stays while the player reads the other slots.
    TooltipOptions& options = trigger->options;
    options.styleName = "CleanSimpleTitle";
    options.position = TooltipPosition::Above;
    options.alignment = TooltipAlignment::Middle;
    options.maxTextWidth = 300;
    options.staysOpen = true;
    options.blocking = false;
    options.openedByCode = true;
    if (showTooltip) trigger->ShowTooltip();
}

// Sizes and offsets scale with `size`: at 100 the part icon is 60 wide and the level label is 50
// by 30, centred at (30, -35). The handles set here are what the Setup methods write to, so a part
// left unassigned would not be drawn.
CommanderWindowTalentSlot* CommanderWindowTalentSlot::Build(SceneObject& parent, float size) {
    using namespace views;
    SceneObject* root = MakeRect("Talent Slot", &parent, {size, size});
    auto* slot = root->AddComponent<CommanderWindowTalentSlot>();
    Image* medal = Picture("Medal", root, {size, size}, {});
    // The medal fills the whole slot and is the button's target graphic, so it has to catch the
    // pointer for a tap to register.
    medal->raycastTarget = true;
    slot->backgroundImage = Weak<Image>(medal);
    slot->talentImage = Weak<Image>(Picture("Part", root, {size * 0.6f, size * 0.6f}, {}));
    Text* level = Label("Level", root, {size * 0.5f, size * 0.3f}, {size * 0.3f, -size * 0.35f}, 20);
    level->alignment = Text::Alignment::Center;
    slot->talentLevelLabel = Weak<Text>(level);
    Image* arrow = Picture("Upgrade Arrow", root, {size * 0.3f, size * 0.3f}, {-size * 0.35f, size * 0.35f},
                           "upgrade_arrow");
    // The arrow starts hidden and appears once a Setup finds the upgrade affordable.
    arrow->Object().SetActive(false);
    slot->upgardeArrow = Weak<SceneObject>(&arrow->Object());
    slot->tooltip = Weak<TooltipTrigger>(root->AddComponent<TooltipTrigger>());
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(medal);
    Weak<CommanderWindowTalentSlot> self(slot);
    button->onClick.AddListener([self] {
        if (CommanderWindowTalentSlot* s = self.Get()) s->OnUserSelect();
    });
    return slot;
}

void CommanderWindowTalentSlot::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                         const SceneObject& copyRoot) {
    // The base class moves the images and the medal load. Without this call the copy's level would
    // be its own while its pictures still belonged to the original.
    CommanderTalentHelper::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(talentLevelLabel, originalRoot, copyRoot);
    RetargetToCopy(upgardeArrow, originalRoot, copyRoot);
    RetargetToCopy(tooltip, originalRoot, copyRoot);
}

// ---- CommanderWindowTalentsHelper

std::vector<CommanderWindowTalentSlot*> CommanderWindowTalentsHelper::TalentsList() {
    // The flag is set before the search and even when nothing is found, so slots added after the
    // first call are not picked up.
    if (!found_) {
        found_ = true;
        for (CommanderWindowTalentSlot* slot :
             Object().GetComponentsInChildren<CommanderWindowTalentSlot>(true))
            talents_.emplace_back(slot);
    }
    std::vector<CommanderWindowTalentSlot*> slots;
    // Slots destroyed since then are skipped, so the result can be shorter than the stored list
    // and its positions need not match slot indexes.
    for (const auto& weak : talents_) {
        if (CommanderWindowTalentSlot* slot = weak.Get()) slots.push_back(slot);
    }
    return slots;
}

void CommanderWindowTalentsHelper::Setup(std::shared_ptr<Commander> cmd) {
    // The pointer is copied for each slot; moving it here would leave the slots after the first
    // without a commander.
    for (CommanderWindowTalentSlot* slot : TalentsList()) slot->Setup(cmd, showUpgradeArrow);
}

CommanderWindowTalentsHelper* CommanderWindowTalentsHelper::Build(SceneObject& parent, float size) {
    const float gap = 10;
    // Four slots and the three gaps between them. At size 100 the width is 430 and the centres lie
    // at -165, -55, 55 and 165. The 4 is written out, so it has to change together with
    // MAX_TALENT_SLOTS.
    const float width = 4 * size + 3 * gap;
    SceneObject* root = views::MakeRect("Talents", &parent, {width, size});
    auto* helper = root->AddComponent<CommanderWindowTalentsHelper>();
    for (int i = 0; i < Commander::MAX_TALENT_SLOTS; ++i) {
        CommanderWindowTalentSlot* slot = CommanderWindowTalentSlot::Build(*root, size);
        slot->Object().SetName("Talent Slot " + std::to_string(i + 1));
        slot->Object().GetComponent<RectTransform>()->anchoredPosition = {
            -width / 2 + size / 2 + (size + gap) * static_cast<float>(i), 0};
    }
    return helper;
}

// ---- Specializations

void CommanderSpecializationItem::Setup(const std::string& title, const std::string& iconSprite) {
    views::SetText(specName, title);
    if (Image* image = icon.Get()) image->spriteName = iconSprite;
}

void CommanderSpecializationHelper::Setup(const Commander& cmd) {
    const auto& specializations = cmd.staticData.Specializations;
    // Dead handles go first, so that the size compared below counts living rows and the later
    // access by index meets no empty handle.
    std::erase_if(instancedItems, [](const auto& weak) { return weak.Get() == nullptr; });
    while (instancedItems.size() > specializations.size()) {
        if (CommanderSpecializationItem* item = instancedItems.front().Get()) Destroy(&item->Object());
        instancedItems.erase(instancedItems.begin());
    }
    for (std::size_t i = 0; i < specializations.size(); ++i) {
        // The trim above leaves no more rows than specializations, so when a row is missing, i
        // equals the list's size and the appended row lands exactly at index i. A third row is
        // placed at y -140.
        if (i >= instancedItems.size()) {
            using namespace views;
            SceneObject* row = MakeRect("Specialization " + std::to_string(i + 1), &Object(), {400, 60},
                                        {0, -70 * static_cast<float>(i)});
            auto* item = row->AddComponent<CommanderSpecializationItem>();
            item->icon = Weak<Image>(Picture("Icon", row, {50, 50}, {-170, 0}));
            item->specName = Weak<Text>(Label("Name", row, {320, 50}, {30, 0}, 26));
            instancedItems.emplace_back(item);
        }
        const auto& specialization = specializations[i];
        const SpritePtr sprite = specialization.Icon();
        // Without a sprite the specialization's icon name is used instead.
        instancedItems[i]->Setup(specialization.Title(), sprite ? sprite->name : specialization.IconName());
    }
}

// ---- CommanderTalentHowToGetItem

void CommanderTalentHowToGetItem::SetupFor(std::shared_ptr<Commander> cmd, talent_slot::ItemOrigin origin,
                                           std::int32_t slotIndex, bool isForTalent) {
    AttachedCommander = std::move(cmd);
    // When the row is not for a talent, the slot index and talent stay as they were; slotIndex is
    // then ignored.
    if (isForTalent) {
        TalentSlotIndex = slotIndex;
        AttachedTalent = AttachedCommander ? AttachedCommander->TalentAt(slotIndex) : nullptr;
    }
    Type = origin;
    const auto sprite = std::find_if(spriteData.begin(), spriteData.end(),
                                     [origin](const auto& d) { return d.origin == origin; });
    // An origin without an entry in spriteData leaves the icon as it is.
    if (sprite != spriteData.end()) {
        if (Image* image = icon.Get()) image->spriteName = sprite->iconSprite;
    }
    // An origin outside the known list leaves both labels untouched.
    if (const auto texts = talent_slot::SourceRowTexts(origin)) {
        views::SetText(titleLabel, texts::Term(texts->title));
        views::SetText(descriptionLabel, texts::Term(texts->description));
    }
}

void CommanderTalentHowToGetItem::OnClickGo() {
    // The manager may be null. The cases that use it check first and still open their window
    // without it.
    ScreenManager* screens = ScreenManager::Find();
    switch (Type) {
        case talent_slot::ItemOrigin::ConvertItem:
            // Opens without hiding the current screens. TalentSlotIndex is the value from the last
            // SetupFor made for a talent, or 0.
            commander_talent_windows::OpenConvertTalent(AttachedCommander, TalentSlotIndex);
            break;
        case talent_slot::ItemOrigin::IAPShop:
            // The lambda is a coroutine called on the spot, and its closure is destroyed right
            // after. It must stay free of captures, because a resumed coroutine would read them
            // from the dead closure.
            Engine::Current().StartRoutine(
                []() -> Routine { co_await UIWindowGeneralPopup::OpenCanvasStore(); }(), {});
            break;
        case talent_slot::ItemOrigin::Tavern:
            commander_sources::GoToTavern();
            break;
        case talent_slot::ItemOrigin::Event:
            if (screens != nullptr) screens->HideAll();
            Ports::Get<EventsPort>().OpenEventsWindow(0);
            break;
        case talent_slot::ItemOrigin::Supplies:
            if (screens != nullptr) screens->HideAll();
            Ports::Get<QuestsPort>().OpenMissionsWindow(MissionsTab::None);
            break;
        case talent_slot::ItemOrigin::Store:
            if (screens != nullptr) screens->HideAll();
            Utils::OpenItemsStoreExternal();
            break;
        case talent_slot::ItemOrigin::BlackMarket:
            // Castle level 5 still gets the toast and level 6 opens the window.
            if (talent_slot::BlackMarketOpen(TalentWidgetsCastleLevel())) {
                if (screens != nullptr) screens->HideAll();
                items_windows::OpenBlackMarketWindow();
            } else if (UINotification* toasts = UINotification::Instance()) {
                toasts->Show(texts::Term("BlackMarketTitle"), texts::Term("BlackMarketLocked"), "_empty");
            }
            break;
    }
}

void commander_sources::GoToTavern() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    // No config manager counts as the flag being off, which leaves the choice to whether the older
    // window exists.
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    // Without the older window in the scene the new one is the only tavern there is.
    if ((remote != nullptr && remote->NewTavernEnabled) || !screens->HasScreen(store_screens::TavernWindow)) {
        screens->HideAll();
        Ports::Get<StorePort>().OpenTavernWindow();
    } else {
        // One step: a plain show right after hiding everything would be dropped.
        screens->HideAllAndShow(store_screens::TavernWindow);
    }
}

}  // namespace bluegray
