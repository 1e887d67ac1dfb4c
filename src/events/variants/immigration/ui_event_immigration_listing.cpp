/*
 * Shows the kingdoms of an immigration event as rows in the event details panel. The installed
 * hook takes the event from the panel's call, leaves out the player's own kingdom and hands the
 * rest to a builder component, whose routine creates, fills and places the rows over several
 * frames. Tapping a row's button opens the immigration modal and passes it that row's kingdom.
 */
#include "events/variants/immigration/ui_event_immigration_listing.hpp"

#include "core/game/domain_module.hpp"

#include <memory>

#include "events/ui/ui_event_details.hpp"
#include "events/variants/immigration/ui_modal_immigration.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIEventImmigrationListing::Set(const ImmigrationKingdom& immigrationKingdom) {
    // The row keeps its own copy, so it does not depend on the event's list or the builder's
    // vector staying alive.
    _kingdom = immigrationKingdom;
    views::SetText(_kingdomName, Utils::EscapeRichText(_kingdom.Name));
    views::SetText(_status, GetStatus(_kingdom.Status));
    views::Show(_topKingdomMark, _kingdom.Status == ImmigrationKingdomStatus::TopKingdom);
    Button* button = _immigrateButton.Get();
    if (button == nullptr) return;
    // Clearing first keeps a repeated Set from stacking listeners, which would open the modal more
    // than once per tap.
    button->onClick.RemoveAllListeners();
    Weak<UIEventImmigrationListing> self(this);
    button->onClick.AddListener([self] {
        UIEventImmigrationListing* row = self.Get();
        ScreenManager* screens = ScreenManager::Find();
        if (row == nullptr || screens == nullptr) return;
        BaseScreen* shown = screens->ShowScreen(UIModalImmigration::kScreenName, true);
        // The kingdom is read from the row at tap time, so the modal gets the one set last. A
        // screen of another type is shown but receives nothing.
        if (auto* modal = dynamic_cast<UIModalImmigration*>(shown)) modal->Set(row->_kingdom);
    });
}

std::string UIEventImmigrationListing::GetStatus(ImmigrationKingdomStatus status) {
    switch (status) {
        case ImmigrationKingdomStatus::Closed:
            return texts::Term("ImmigrateEventNewKingdom");
        case ImmigrationKingdomStatus::Developed:
            return texts::Term("ImmigrateEventDevelopedKingdom");
        case ImmigrationKingdomStatus::TopKingdom:
            return texts::Term("ImmigrateEventTopKingdom");
    }
    // Reached only by a number outside the enum, which is possible because the status is cast
    // straight from the event's JSON.
    log::Warn("[events] immigration kingdom status {} is unknown: no status shown", static_cast<int>(status));
    return {};
}

UIEventImmigrationListing* UIEventImmigrationListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Immigration Kingdom", &parent, {1000, immigration::kRowHeight});
    object->AddComponent<Image>()->color = Utils::HexToColor("3B3226");
    auto* row = object->AddComponent<UIEventImmigrationListing>();
    row->_kingdomName =
        Weak<Text>(Label("Kingdom Name", object, {560, 56}, {-180, 26}, 34, Utils::HexToColor("FFCE54")));
    row->_status = Weak<Text>(Label("Status", object, {560, 44}, {-180, -32}, 26));
    Image* mark = Picture("Top Kingdom Mark", object, {60, 60}, {140, 0}, "crown-icon");
    row->_topKingdomMark = Weak<SceneObject>(&mark->Object());
    // The mark starts hidden; Set shows it for a top kingdom only.
    mark->Object().SetActive(false);
    row->_immigrateButton = Weak<Button>(
        MakeButton("Immigrate Button", object, {260, 96}, {350, 0}, TermKey{"ImmigrateEventImmigrate"}, 30));
    return row;
}

namespace immigration {
namespace {

// Builds the rows of the listed kingdoms under the panel's holder, ten a frame. The builder is a
// child of the holder without a rectangle, so the panel's next list removes it and stops the build.
class ImmigrationRowsBuilder final : public Component {
  public:
    // The list is moved into the routine's by-value parameter, so it lives as long as the routine
    // does, across the frames it waits.
    void Start(std::vector<ImmigrationKingdom> kingdoms) {
        _build = StartRoutine(IBuild(std::move(kingdoms)));
    }

  private:
    Routine IBuild(std::vector<ImmigrationKingdom> kingdoms) {
        SceneObject* holder = Object().Parent();
        for (std::size_t i = 0; i < kingdoms.size() && holder != nullptr; ++i) {
            // Waits a frame before rows 10, 20 and so on; the first ten are built without a wait.
            if (i > 0 && i % kRowsPerFrame == 0) co_await NextFrame{};
            UIEventImmigrationListing* row = UIEventImmigrationListing::Build(*holder);
            row->Set(kingdoms[i]);
            if (auto* rect = row->Object().GetComponent<RectTransform>()) {
                // Anchored to the holder's top centre, so rows already placed keep their distance
                // from the top while the holder grows below them. With a step of 140 (130 plus a
                // gap of 10), row 0 sits at -65, row 1 at -205 and row 2 at -345.
                rect->anchorMin = rect->anchorMax = {0.5f, 1};
                rect->anchoredPosition = {0, -(kRowHeight + 10) * static_cast<float>(i) - kRowHeight / 2};
            }
            // The height follows the rows built so far: 140 after the first, 1400 after the tenth.
            if (auto* rect = holder->GetComponent<RectTransform>())
                rect->sizeDelta.y = (kRowHeight + 10) * static_cast<float>(i + 1);
        }
    }
    RoutineHandle _build;
};

}  // namespace

void InstallHooks(DomainContext& context) {
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::Immigration,
                    [](const UIEventDetails::KindCall& call) {
                        auto* event = dynamic_cast<const ImmigrateGameEvent*>(call.event.get());
                        SceneObject* holder = call.panel._rewardsHolder.Get();
                        // Nothing is built when the call is not for showing, the event is of
                        // another type or the panel has no holder.
                        if (event == nullptr || holder == nullptr || !call.show) return;
                        const auto& user = Game::Instance().m_User;
                        // Without a loaded user the own id is 0, so kingdoms with a real id all
                        // stay in the list.
                        const std::int32_t own = user ? user->KingdomId : 0;
                        // Created under the holder because IBuild takes its parent as the place
                        // for the rows.
                        SceneObject* builder = SceneObject::Create("Immigration Rows", holder);
                        builder->AddComponent<ImmigrationRowsBuilder>()->Start(ListedKingdoms(*event, own));
                    });
}

}  // namespace immigration
}  // namespace bluegray
