// The reinforcement list: the stationed players and the reinforcements on their way.
#include "marches/reinforcements/ui_window_reinforcements_list.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/reinforcements/reinforcements_view_rules.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace rv = reinforcements_view;

// Lists the players stationed at one place and the reinforcements heading there, one row each. The
// place comes from the static fields of UIReinforcementsStatusHelper, so a status view has to be
// loaded before this list makes sense. LoadView destroys and rebuilds the rows on each showing and
// each update. March updates also go into _rememberedUpdates, which outlives the rows and lets a
// rebuild keep the shorter remaining time. Both subscriptions start in Awake and hold the window
// weakly.
void UIWindowReinforcementsList::Awake() {
    BaseScreen::Awake();
    const Weak<UIWindowReinforcementsList> self(this);
    _reinforcementUpdates = GameManager::OnUpdateReinforcements.Subscribe([self] {
        if (UIWindowReinforcementsList* window = self.Get()) window->LoadView();
    });
    _incomingUpdates = GameManager::OnUpdateIncomingReinforcements.Subscribe([self](const auto& update) {
        if (UIWindowReinforcementsList* window = self.Get()) window->LoadIncomingReinforcement(update);
    });
}

// Reloads on each showing, since another status view may have changed the static place in the
// meantime.
void UIWindowReinforcementsList::OnShow() {
    BaseScreen::OnShow();
    LoadView();
}

// Stores the update for the march whose row is listed, then rebuilds the list. A null update or
// another kind of march fails the cast and leads only to the rebuild; a march without a row is not
// remembered.
void UIWindowReinforcementsList::LoadIncomingReinforcement(const std::shared_ptr<BaseIncomingMarch>& update) {
    auto incoming = std::dynamic_pointer_cast<IncomingMarch>(update);
    if (incoming) {
        for (UIExpandableTroopsItem* row : Rows()) {
            const auto& march = row->Data().incomingMarch;
            // Stationed rows carry no march, so the null test must come before the id comparison.
            if (!march || march->Id != incoming->Id) continue;
            row->RefreshData(incoming);
            // Keeps one entry per march id. A known march only gets the new remaining time, and
            // its stored object stays; a new one is stored as the shared object itself.
            const auto remembered = std::find_if(_rememberedUpdates.begin(), _rememberedUpdates.end(),
                                                 [&](const auto& r) { return r->Id == incoming->Id; });
            if (remembered != _rememberedUpdates.end()) {
                (*remembered)->SetTimeLeft(incoming->TimeLeft());
            } else {
                _rememberedUpdates.push_back(incoming);
            }
            break;
        }
    }
    LoadView();
}

// Builds the stationed rows first and the incoming rows after them, then stacks them all. Without
// content it returns before touching anything.
void UIWindowReinforcementsList::LoadView() {
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    for (SceneObject* child : content->Children()) DestroyImmediate(child);
    Game& game = Game::Instance();
    const ReinforcementsManager& manager = *game.Reinforcements;
    const bool wonder =
        UIReinforcementsStatusHelper::ReinforcementsViewType == rv::ReinforcementsType::Wonder;
    const std::uint64_t wonderId = UIReinforcementsStatusHelper::WonderId;
    const std::uint64_t playerId = game.m_User ? game.m_User->Id : 0;
    // The result goes into IncomingForPlace along with the place type, and so takes part in
    // choosing which marches are listed. Without a user the id compared is 0.
    const bool holds = rv::CanSendAllHome(UIReinforcementsStatusHelper::ReinforcementsViewType, playerId,
                                          game.WonderDetails.get());
    GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // Without a GameManager the incoming list is empty, and the stationed players are still shown.
    const rv::IncomingList incoming =
        controller != nullptr
            ? rv::IncomingForPlace(UIReinforcementsStatusHelper::ReinforcementsViewType, holds,
                                   &controller->PlayerIncomingMarches(), &controller->WonderIncomingMarches)
            : rv::IncomingList{};

    for (const auto& record : wonder ? manager.WonderReinforcements : manager.ReinforcementsReceived) {
        if (!record) continue;
        ExpandableListItemData row;
        row.title = rv::StationedTitle(record->PlayerDetails);
        row.troopAmount = record->TroopsCount;
        // A record without TroopsData still gets its row, with the total amount but no troop
        // entries.
        if (record->TroopsData) row.troops = record->TroopsData->troops;
        row.particlesSortingOrder = 161;
        row.showButtons = true;
        // For a stationed row userId is the player's id, while an incoming row further down puts
        // the march's id in the same field. Code that uses it has to know which kind of row it
        // has.
        row.userId = record->PlayerDetails.Id;
        row.holderId = wonderId;
        row.wonderId = wonderId;
        UIExpandableTroopsItem::Create(*content)->Setup(std::move(row));
    }
    const auto tapped = Ports::Get<MapTargetsPort>().ActiveTarget();
    for (const auto& march : incoming) {
        if (march->MarchType != March::Type::Reinforce) continue;
        // The wonder's incoming marches are matched by position against the map's active target.
        // With no active target none are listed; for the player's city this test does not apply.
        if (wonder && (!tapped || !(march->TargetCoordinates == tapped->position))) continue;
        ExpandableListItemData row;
        row.title = rv::IncomingTitle(rv::IncomingAllianceAcronym(*march), rv::IncomingPlayerName(*march));
        row.troopAmount = rv::IncomingTroopsNumber(*march);
        row.troops = rv::IncomingTroopEntries(*march);
        row.particlesSortingOrder = 161;
        row.incomingMarch = march;
        const auto remembered = std::find_if(_rememberedUpdates.begin(), _rememberedUpdates.end(),
                                             [&](const auto& r) { return r->Id == march->Id; });
        // The smaller remaining time wins, so a rebuild does not set a march back to an older,
        // longer one. With 40 remembered and 55 in the list the remembered march is used; with 70
        // remembered, or equal times, the listed one stays.
        if (remembered != _rememberedUpdates.end() && (*remembered)->TimeLeft() < march->TimeLeft())
            row.incomingMarch = *remembered;
        row.showButtons = true;
        row.showParticles = true;
        row.userId = march->Id;
        UIExpandableTroopsItem::Create(*content)->Setup(std::move(row));
    }
    // Held weakly, as the resize callbacks stay with the rows after this method returns.
    const Weak<SceneObject> list(content);
    for (UIExpandableTroopsItem* item : Rows()) {
        item->onResized = [list] {
            if (SceneObject* c = list.Get()) rv::StackRows(*c);
        };
    }
    rv::StackRows(*content);
    // The old rows were destroyed at the start, so a count of 0 means that neither loop added a
    // row.
    views::Show(_empty, content->ChildCount() == 0);
}

// Returns the current rows as unowned pointers. LoadView destroys them, so none may be kept across
// a call to it.
std::vector<UIExpandableTroopsItem*> UIWindowReinforcementsList::Rows() const {
    std::vector<UIExpandableTroopsItem*> rows;
    if (SceneObject* content = _content.Get()) {
        for (SceneObject* child : content->Children())
            if (auto* row = child->GetComponent<UIExpandableTroopsItem>()) rows.push_back(row);
    }
    return rows;
}

SceneObject* UIWindowReinforcementsList::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowReinforcementsList>();
    Text* title = Label("Title", root, {700, 80}, {}, 44);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Reinforcements");
    AnchorToTop(title->Object(), -80);
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    AnchorToTop(close->Object(), -80);
    const Weak<UIWindowReinforcementsList> self(window);
    close->onClick.AddListener([self] {
        // Closing needs both the window and a ScreenManager; if either is gone, the click does
        // nothing.
        if (UIWindowReinforcementsList* w = self.Get(); w != nullptr && ScreenManager::Find() != nullptr)
            ScreenManager::Find()->Hide(w);
    });
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", root, {1000, 1500}, {}, 980);
    AnchorToTop(scroll->Object(), -920);
    window->_content = Weak<SceneObject>(&scroll->content.Get()->Object());
    // Attached to the root, not to the scroll content: there LoadView would destroy it with the
    // rows, and ChildCount would include it.
    Text* none = Label("Empty", root, {900, 80}, {}, 32);
    none->alignment = Text::Alignment::Center;
    Localize(none, "NoReinforcements");
    AnchorToTop(none->Object(), -400);
    window->_empty = Weak<SceneObject>(&none->Object());
    return root;
}

}  // namespace bluegray
