/*
 * Turns the member list held by Game into a scrolling column of rows copied from a hidden
 * template. Enabling the modal clears old rows and starts a routine that waits a frame, copies and
 * fills one row per member, then sizes the content and scrolls to the top. Disabling stops that
 * routine before clearing, so no row can be added to a closed modal. The rows themselves are the
 * state: Rows reads them back from the content's children.
 */
#include "events/ui/ui_modal_event_member_listing.hpp"

#include "events/ui/ui_player_participation_listing.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// Inactive children are skipped because RemoveRows switches rows off before destroying them, so a
// row on its way out is not counted. The pointers are not owned and go stale at the next rebuild.
std::vector<UIPlayerParticipationListing*> UIModalEventMemberListing::Rows() const {
    std::vector<UIPlayerParticipationListing*> rows;
    ScrollRect* scroll = _scroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return rows;
    for (SceneObject* child : content->Object().Children())
        if (auto* row = child->GetComponent<UIPlayerParticipationListing>();
            row != nullptr && child->ActiveSelf())
            rows.push_back(row);
    return rows;
}

void UIModalEventMemberListing::RemoveRows() {
    ScrollRect* scroll = _scroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    for (SceneObject* child : content->Object().Children()) {
        child->SetActive(false);
        Destroy(child);
    }
    // The content shrinks along with its rows, so an empty list keeps no scroll range from the
    // previous one; 1 is the top.
    content->sizeDelta.y = 0;
    scroll->SetVerticalNormalizedPosition(1);
}

void UIModalEventMemberListing::OnEnable() {
    RemoveRows();
    building_ = StartRoutine(IShowMembers());
}

void UIModalEventMemberListing::OnDisable() {
    building_.Stop();
    RemoveRows();
}

Routine UIModalEventMemberListing::IShowMembers() {
    co_await EndOfFrame{};
    ScrollRect* scroll = _scroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    UIPlayerParticipationListing* prefab = _prefab.Get();
    // There is no wait between this check and the end of the loop, so the list that was tested is
    // the one walked.
    const auto& members = Game::Instance().AllianceEventMembers;
    if (content == nullptr || prefab == nullptr || !members) co_return;
    float y = 0;
    for (const JsonNode& member : *members) {
        SceneObject* copy = InstantiateWithReferences(prefab->Object(), &content->Object());
        // The running offset doubles as the index: y = 180 gives 180 / 90 = 2, hence "Member 2".
        copy->SetName("Member " + std::to_string(static_cast<int>(y / kRowHeight)));
        copy->SetActive(true);
        if (auto* rect = copy->GetComponent<RectTransform>()) {
            // Anchored to the content's top centre, rows run downwards with their centres at -45,
            // -135, -225 and so on.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, -y - kRowHeight / 2};
        }
        auto* row = copy->GetComponent<UIPlayerParticipationListing>();
        row->Reset();
        row->Set(member);
        y += kRowHeight;
    }
    // Three members give a content height of 270. The scroll position is set a frame later, and
    // the list is looked up again because it may have gone during the wait.
    content->sizeDelta.y = y;
    co_await EndOfFrame{};
    if (ScrollRect* list = _scroller.Get()) list->SetVerticalNormalizedPosition(1);
}

SceneObject* UIModalEventMemberListing::Build(SceneObject& parent) {
    using namespace views;
    auto* modal = BuildPopupRoot<UIModalEventMemberListing>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {960, 1300});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    Text* title = Label("Title", body, {740, 80}, {0, 590}, 38, Utils::HexToColor("FFCE54"));
    title->text = texts::Term("AllianceMembers");
    Button* close = MakeButton("Close", body, {90, 90}, {425, 595}, "X");
    modal->_closeButton = Weak<Button>(close);
    Weak<UIModalEventMemberListing> self(modal);
    close->onClick.AddPersistentListener([self] {
        UIModalEventMemberListing* m = self.Get();
        if (ScreenManager* screens = m ? m->screenManager.Get() : nullptr) screens->Hide();
    });
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", body, {920, 1120}, {0, -60}, 920);
    modal->_scroller = Weak<ScrollRect>(scroll);

    // The template's parent is inactive, so the template never shows; copies are placed under the
    // content instead.
    SceneObject* templates = MakeRect("Templates", body);
    templates->SetActive(false);
    SceneObject* rowObject = MakeRect("Member", templates, {900, kRowHeight - 8});
    rowObject->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    auto* row = rowObject->AddComponent<UIPlayerParticipationListing>();
    row->_name = Weak<Text>(Label("Name", rowObject, {480, 60}, {-190, 0}, 28));
    row->_points = Weak<Text>(Label("Points", rowObject, {200, 60}, {170, 0}, 28));
    Button* mail = MakeButton("Mail", rowObject, {150, 70}, {360, 0}, "@", 26);
    row->_button = Weak<Button>(mail);
    modal->_prefab = Weak<UIPlayerParticipationListing>(row);
    return root;
}

}  // namespace bluegray
