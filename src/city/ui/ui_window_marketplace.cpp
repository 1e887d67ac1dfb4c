/*
 * Lists the other members of the player's alliance, or shows a join panel when there is no
 * alliance. Enabling picks one of the two and, for an alliance member, subscribes to the member
 * list before asking for it. Each delivered list goes through PopulateList, which filters and
 * sorts a copy and rebuilds the rows from an inactive template. Disabling drops the subscription
 * and the rows together. Build creates the widget tree and sets the weak references that the other
 * methods rely on.
 */
#include "city/ui/ui_window_marketplace.hpp"

#include <algorithm>

#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_marketplace_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Both the height of a row and the step to the next, so rows touch without a gap: they lie at 0,
// -100, -200 and so on.
constexpr float kMarketRowHeight = 100;

}  // namespace

void UIWindowMarketplace::OnEnable() {
    const User* user = Game::Instance().m_User.get();
    const bool inAlliance = user != nullptr && user->IsInAlliance();
    views::Show(_layoutGroup, inAlliance);
    views::Show(_noAlliance, !inAlliance);
    if (!inAlliance) return;
    // Subscribed before the request below, so that a list delivered within that call is not lost.
    // The callback holds a bare this, which is why OnDisable has to dispose the subscription.
    members_ = GameManager::UpdateAllianceMembers.Subscribe(
        [this](const std::vector<std::shared_ptr<AllianceMember>>& list) { PopulateList(list); });
    Ports::Get<CityMarketplacePort>().GetAllianceMembers();
}

void UIWindowMarketplace::OnDisable() {
    members_.Dispose();
    ClearRows();
}

void UIWindowMarketplace::ClearRows() {
    if (SceneObject* group = _layoutGroup.Get()) {
        // Empties the whole group, not just the objects known to rows_, so nothing that must last
        // may be placed under it.
        for (SceneObject* child : group->Children()) DestroyImmediate(child);
    }
    rows_.clear();
}

void UIWindowMarketplace::PopulateList(const std::vector<std::shared_ptr<AllianceMember>>& list) {
    std::vector<std::shared_ptr<AllianceMember>> members;
    for (const auto& member : list) {
        if (member) members.push_back(member);
    }
    // Example: (Value, Rank) pairs (50, 1), (80, 2), (80, 4) come out as (80, 4), (80, 2), (50,
    // 1).
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        if (a->Value != b->Value) return a->Value > b->Value;
        return a->Rank > b->Rank;
    });
    const User* user = Game::Instance().m_User.get();
    const std::uint64_t self = user != nullptr ? user->Id : 0;
    if (const auto it =
            std::find_if(members.begin(), members.end(), [self](const auto& m) { return m->UserId == self; });
        it != members.end()) {
        members.erase(it);
    }
    // A newer list replaces the rows of the one before.
    ClearRows();
    UIComponentDynamicValuesRow* templateRow = _prefab.Get();
    SceneObject* group = _layoutGroup.Get();
    if (templateRow == nullptr || group == nullptr) return;
    const std::string caption = texts::Term("SendResources");
    // An avatar asked for with no side is drawn in the player's own side's art.
    const int side = user != nullptr ? static_cast<int>(user->PlayerSide) : 0;
    for (const auto& member : members) {
        SceneObject* copy = InstantiateWithReferences(templateRow->Object(), group);
        // The size is read before the copy joins rows_, so it is this row's index: the third row
        // sees 2 and lies at -200.
        if (auto* rect = copy->GetComponent<RectTransform>())
            rect->anchoredPosition = {0, -kMarketRowHeight * static_cast<float>(rows_.size())};
        copy->SetActive(true);
        rows_.emplace_back(copy);
        auto* row = copy->GetComponent<UIComponentDynamicValuesRow>();
        if (row == nullptr) continue;
        // The callback shares ownership of the member, so the record outlives the list it came in
        // for as long as the row keeps the callback.
        row->SetForUserDisplay(member->Name, caption, Utils::GetAvatarIconName(side, member->AvatarId),
                               [member] {
                                   if (ServiceLocator::Has<ScreenManager>())
                                       Ports::Get<CityMarchesPort>().OpenSendResourcesModal(member);
                               });
    }
}

void UIWindowMarketplace::OpenJoinAlliance() {
    Ports::Get<CityMarketplacePort>().LaunchJoinAllianceOrAllianceWindow();
}

std::vector<UIComponentDynamicValuesRow*> UIWindowMarketplace::Rows() const {
    std::vector<UIComponentDynamicValuesRow*> rows;
    for (const auto& object : rows_) {
        if (SceneObject* o = object.Get()) {
            if (auto* row = o->GetComponent<UIComponentDynamicValuesRow>()) rows.push_back(row);
        }
    }
    return rows;
}

SceneObject* UIWindowMarketplace::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowMarketplace>();

    SceneObject* scroller = MakeRect("Scroller", root, {960, 1300}, {0, 100});
    // Offsets count from centres: at 600 above the scroller's middle, the first row spans 550 to
    // 650 and so meets the top edge of the 1300 high scroller.
    window->_layoutGroup = Weak<SceneObject>(MakeRect("Members", scroller, {960, 1300}, {0, 600}));
    SceneObject* none = MakeRect("No Alliance", root, {960, 600}, {0, 100});
    views::Localize(Label("Text", none, {900, 200}, {0, 120}), "MarketplaceNoAlliance");
    Button* join = MakeButton("Join Alliance", none, {420, 110}, {0, -120}, views::TermKey{"JoinAlliance"});
    window->_openJoinAlliance = Weak<Button>(join);
    // The listener looks the window up at each click and does nothing once it is gone.
    const Weak<UIWindowMarketplace> self(window);
    join->onClick.AddListener([self] {
        if (UIWindowMarketplace* w = self.Get()) w->OpenJoinAlliance();
    });
    window->_noAlliance = Weak<SceneObject>(none);

    // The template's parent is inactive and lies outside the members group, so the template is not
    // drawn and ClearRows does not destroy it.
    SceneObject* templates = MakeRect("Templates", root);
    templates->SetActive(false);
    SceneObject* object = MakeRect("Member Row", templates, {960, kMarketRowHeight});
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    row->_icon = Weak<Image>(Picture("Avatar", object, {80, 80}, {-420, 0}));
    row->_itemName = Weak<Text>(Label("Name", object, {560, 80}, {-60, 0}, 28));
    Button* send = MakeButton("Send", object, {260, 80}, {330, 0}, "", 26);
    row->_button = Weak<Button>(send);
    row->_buttonText = Weak<Text>(Caption(send));
    window->_prefab = Weak<UIComponentDynamicValuesRow>(row);
    return root;
}

}  // namespace bluegray
