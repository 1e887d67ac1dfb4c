/*
 * Shows one alliance member in a row and lets the player write to them. Set reads the member from
 * JSON, keeps the id and name, and fills the labels; the button's listener, added in Start, later
 * passes those two stored values to the mail port.
 */
#include "events/ui/ui_player_participation_listing.hpp"

#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace tj = tolerant_json;

// A copied row still points at the original's labels and button; without this step, filling the
// copy would write into the original.
void UIPlayerParticipationListing::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                            const SceneObject& copyRoot) {
    RetargetToCopy(_name, originalRoot, copyRoot);
    RetargetToCopy(_points, originalRoot, copyRoot);
    RetargetToCopy(_button, originalRoot, copyRoot);
}

void UIPlayerParticipationListing::Start() {
    Weak<UIPlayerParticipationListing> self(this);
    if (Button* button = _button.Get())
        button->onClick.AddListener([self] {
            if (UIPlayerParticipationListing* row = self.Get()) row->ComposeMessage();
        });
}

// Blocks the button while the placeholder shows, as the stored id and name are not cleared here.
void UIPlayerParticipationListing::Reset() {
    views::SetText(_name, "...");
    views::SetText(_points, "-");
    views::SetInteractable(_button, false);
}

void UIPlayerParticipationListing::Set(const JsonNode& member) {
    _userId = tj::UInt64(tj::Member(member, "id"), "member id");
    // The raw name is kept for the mail, and only the label gets the escaped form.
    _userName = tj::Text(tj::Member(member, "name"));
    views::SetText(_name, Utils::EscapeRichText(_userName));
    views::SetText(_points, Utils::FormatNumber(tj::Int64(tj::Member(member, "points"), "member points")));
    const auto& user = Game::Instance().m_User;
    // With no user loaded, the member counts as someone else and the button works.
    const bool other = !user || user->Id != _userId;
    views::SetInteractable(_button, other);
    if (Button* button = _button.Get(); button != nullptr && other)
        if (Graphic* graphic = button->targetGraphic.Get()) graphic->color = {0, 193.0f / 255.0f, 1, 1};
}

void UIPlayerParticipationListing::ComposeMessage() {
    Ports::Get<AllianceMailPort>().ComposeMessage(_userId, _userName);
}

}  // namespace bluegray
