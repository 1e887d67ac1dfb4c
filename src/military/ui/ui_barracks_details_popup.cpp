/*
 * Shows one troop in full: its large picture, rank, type, upkeep and the troop types it is strong
 * or weak against, with a training panel below. Build makes the tree once and wires the weak
 * fields; Setup stores the troop, passes it to the panel and calls RefreshView. Setup may come
 * before the screen is shown, so OnShow refreshes again, and only an active screen starts the
 * picture load. That load is a routine kept in bigImage_, which is stopped before a new one starts
 * and when the screen hides.
 */
#include "military/ui/ui_barracks_details_popup.hpp"

#include "foundation/engine/service_locator.hpp"
#include "military/troops/troop.hpp"
#include "military/troops/troop_types.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/picture_loads.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

using namespace views;

constexpr Color kDetailsStrongColour{0, 1, 0, 1};
constexpr Color kDetailsWeakColour{1, 0.6f, 0.6f, 1};

}  // namespace

// ---- UITroopStatsIcon

std::string UITroopStatsIcon::GetIconName(std::int32_t troopType) {
    // The picture name is built from the type's name, so each type needs an atlas sprite named
    // with this prefix.
    return "icon_" + TroopTypes::GetTroopType(troopType);
}

void UITroopStatsIcon::Set(std::int32_t troopType, Color colour) {
    if (Image* icon = troopIcon.Get()) {
        icon->spriteName = GetIconName(troopType);
        icon->atlasName = "UIAtlas";
        icon->color = colour;
    }
}

// ---- UIBarracksDetailsPopup

UIBarracksDetailsPopup* UIBarracksDetailsPopup::Find() {
    // The loop returns on its first pass, so with several such screens the first one listed wins.
    for (UIBarracksDetailsPopup* screen : FindObjectsOfType<UIBarracksDetailsPopup>(true)) return screen;
    return nullptr;
}

void UIBarracksDetailsPopup::Setup(std::shared_ptr<Troop> troop) {
    troop_ = std::move(troop);
    // The argument has been moved from, so the panel is given the stored troop_. A null troop
    // still reaches the panel, but RefreshView then returns at once and the rest of the view keeps
    // what it showed.
    if (UIBarracksBottomPopup* panel = _panel.Get()) panel->Setup(troop_);
    RefreshView();
}

void UIBarracksDetailsPopup::OnShow() {
    BaseScreen::OnShow();
    // Set up before it was shown: the picture loads now.
    if (troop_) RefreshView();
}

void UIBarracksDetailsPopup::OnHide() {
    if (UIBarracksBottomPopup* panel = _panel.Get()) panel->Setup(nullptr);
    // Ends a load still under way, so its picture does not arrive on a hidden screen. The troop
    // itself is kept for the next OnShow.
    bigImage_.Stop();
}

void UIBarracksDetailsPopup::RefreshView() {
    if (!troop_) return;
    // An earlier troop's load could finish after the new one and put the wrong picture up, so it
    // is stopped first.
    bigImage_.Stop();
    // A troop of tier 4 and type 2 asks for "troop_tier_4_2_big". While the screen is inactive no
    // load starts; OnShow comes back here for it.
    if (Object().ActiveInHierarchy())
        bigImage_ = StartRoutine(LoadBigImage("troop_tier_" + std::to_string(troop_->Tier) + "_" +
                                              std::to_string(troop_->Type) + "_big"));
    if (Image* rank = _troopRank.Get()) {
        rank->spriteName = "icon_unit_rank" + std::to_string(troop_->Tier);
        rank->atlasName = "UIAtlas";
    }
    SetText(_troopName, troop_->Name().value_or(""));
    if (Image* type = _typeIcon.Get()) {
        type->spriteName = UITroopStatsIcon::GetIconName(static_cast<std::int32_t>(troop_->Type));
        type->atlasName = "UIAtlas";
    }
    FillIcons(_strongAgainstContainer.Get(), true);
    FillIcons(_weakAgainstContainer.Get(), false);
    SetText(_strongAgainstText, texts::Term("TroopsStrongPoints") + ": ");
    SetText(_weakAgainstText, texts::Term("TroopsWeakPoints") + ": ");
    SetText(_troopType, texts::Term("TroopsType") + ": ");
    SetText(_upkeepLabel, texts::Term("Upkeep") + ": ");
    // The upkeep is shown as a cost, so 25 reads "-25". It is widened before the sign is turned,
    // because negating an unsigned 32-bit value would wrap round to a huge number.
    SetText(_upkeepText, std::to_string(-static_cast<std::int64_t>(troop_->Upkeep)));
}

void UIBarracksDetailsPopup::FillIcons(SceneObject* container, bool strong) {
    const UITroopStatsIcon* icon = _troopStatsIcon.Get();
    if (container == nullptr || icon == nullptr) return;
    // Old icons go before the table is searched, so a troop type with no entry ends up with an
    // empty row. The template is safe from this because Build puts it under the root and not in a
    // container.
    for (SceneObject* child : container->Children()) DestroyImmediate(child);
    const Game& game = Game::Instance();
    const auto& table = strong ? game.TroopStrongAgainst : game.TroopWeakAgainst;
    float x = 0;
    for (const TroopComparisonData& entry : table) {
        if (entry.TroopType != static_cast<std::int32_t>(troop_->Type)) continue;
        for (std::int32_t id : entry.AgainstIds) {
            SceneObject* copy = Instantiate(icon->Object(), container);
            copy->SetName("Icon " + std::to_string(id));
            // The template is kept inactive, so its copy has to be switched on.
            copy->SetActive(true);
            if (auto* rect = copy->GetComponent<RectTransform>()) rect->anchoredPosition = {x, 0};
            // Icons are 60 wide and set 70 apart, which leaves a gap of 10: the first three stand
            // at 0, 70 and 140.
            x += 70;
            auto* shown = copy->GetComponent<UITroopStatsIcon>();
            // The reference is set to the copy's own image, so Set changes this icon whatever the
            // copied field pointed at.
            shown->troopIcon = Weak<Image>(copy->GetComponent<Image>());
            shown->Set(id, strong ? kDetailsStrongColour : kDetailsWeakColour);
        }
        // Only the first entry for the troop's type counts; a later one for the same type is not
        // read.
        break;
    }
}

// The address is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the wait.
Routine UIBarracksDetailsPopup::LoadBigImage(std::string address) {
    if (_troopBigImage.Get() == nullptr) co_return;
    const SpritePtr sprite = co_await LoadPictureBehindCircle(_troopBigImage, address);
    // The image is fetched again after the wait, since it may have been destroyed in the meantime.
    Image* image = _troopBigImage.Get();
    if (image == nullptr) co_return;
    if (!sprite) {
        // Without its art the picture shows its name, as every missing picture does.
        log::Warn("[troops] the troop picture {} did not load", address);
        image->spriteName = address;
        image->color.a = 1;
        co_return;
    }
    image->spriteName = sprite->name;
    image->atlasName = sprite->texture;
    // Full alpha is set on both outcomes, so the picture is visible at the end however it stood
    // during the load.
    image->color.a = 1;
}

SceneObject* UIBarracksDetailsPopup::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* screen = root->AddComponent<UIBarracksDetailsPopup>();
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    // The manager is looked up on each press, so the listener holds no pointer that could go
    // stale.
    close->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    screen->_troopName = Weak<Text>(Label("Name", root, {700, 70}, {0, 880}, 44));
    Image* big = Picture("Troop Picture", root, {600, 500}, {0, 520});
    // The large picture is only looked at, so it takes no presses from what lies under it.
    big->raycastTarget = false;
    screen->_troopBigImage = Weak<Image>(big);
    screen->_troopRank = Weak<Image>(Picture("Rank", root, {100, 100}, {-420, 720}));
    // The captions on the left, their values (icons, the upkeep) beside them.
    screen->_troopType = Weak<Text>(Label("Type Label", root, {360, 60}, {-280, 220}, 28));
    screen->_typeIcon = Weak<Image>(Picture("Type Icon", root, {60, 60}, {-50, 220}));
    screen->_strongAgainstText = Weak<Text>(Label("Strong Label", root, {360, 60}, {-280, 150}, 28));
    screen->_strongAgainstContainer =
        Weak<SceneObject>(MakeRect("Strong Icons", root, {400, 60}, {150, 150}));
    screen->_weakAgainstText = Weak<Text>(Label("Weak Label", root, {360, 60}, {-280, 80}, 28));
    screen->_weakAgainstContainer = Weak<SceneObject>(MakeRect("Weak Icons", root, {400, 60}, {150, 80}));
    screen->_upkeepLabel = Weak<Text>(Label("Upkeep Label", root, {360, 60}, {-280, 10}, 28));
    screen->_upkeepText = Weak<Text>(Label("Upkeep", root, {200, 60}, {0, 10}, 28));
    SceneObject* iconObject = MakeRect("Stats Icon", root, {60, 60}, {});
    auto* iconTemplate = iconObject->AddComponent<UITroopStatsIcon>();
    iconTemplate->troopIcon = Weak<Image>(iconObject->AddComponent<Image>());
    // The template stays in the tree but hidden; FillIcons clones it and would leave both rows as
    // they are without it.
    iconObject->SetActive(false);
    screen->_troopStatsIcon = Weak<UITroopStatsIcon>(iconTemplate);
    UIBarracksBottomPopup* panel = UIBarracksBottomPopup::Build(root, "Training", {1000, 660}, {0, -560});
    // Tells the shared panel that it sits inside the details screen; it is set before Setup first
    // hands it a troop.
    panel->_inDetailsScreen = true;
    screen->_panel = Weak<UIBarracksBottomPopup>(panel);
    return root;
}

}  // namespace bluegray::military
