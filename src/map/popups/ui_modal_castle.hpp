// The castle content of the tile popup ("Map Modals"): whose castle the tile holds (owner, alliance,
// power, kills, the area's landmark bonus) and the actions that fit the player's relation to it:
// the own castle, a castle of the player's alliance, or any other, in the player's kingdom or not.
//
// Points of attention:
// - The content is reused for every castle: each show sets every button's visibility, makes the
//   buttons tappable again and binds the alliance row to this castle's alliance (or to nothing).
// - The rally check stops at its first failing rule; a castle of level 15 or more can be rallied
//   without an alliance.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

struct AllianceMember;

class Button;
class CastleCacheResource;
class Text;

namespace castle_popup {

// What the content reads of the castle and the player.
struct Relation {
    bool own = false;
    bool allied = false;           // of the player's alliance (an id above 0), not own
    bool sameKingdom = false;      // the player's current kingdom, not own
    bool playerCanInvite = false;  // the player's rank is 4 or more in an alliance
    std::int32_t castleAllianceId = 0;
    bool bookmarked = false;
    bool canAssignTitle = false;
};

// Which buttons and groups show.
struct Flags {
    bool openCastle = false;
    bool ally = false;
    bool enemy = false;
    bool attack = false;
    bool invite = false;
    bool bookmark = false;
    bool message = false;
    bool assignTitle = false;
};
Flags Describe(const Relation& relation);

struct RallyState {
    bool hasCastle = true;
    bool hasHallOfWar = false;
    bool inAlliance = false;
    std::int32_t castleLevel = 0;
    std::int32_t castleAllianceId = 0;
    bool leadsRally = false;
    bool allianceAimsAtOwner = false;
    bool castleHasShield = false;
    std::int32_t marchesLeft = 0;
};
struct RallyCheck {
    bool ok = true;
    std::string toastTitle;  // the refusal's toast; empty for none
    std::string toastText;
    bool capacityNotice = false;
};
RallyCheck CheckRallyButtonStatus(const RallyState& state);

// The castle's wonder titles as one line: each title's name in capitals and its kingdom, green for
// a favourable title (kind below 10), red otherwise. Empty, so no title row, when the castle holds
// none or its first is NotAssigned (99).
std::string TitleLine(const std::vector<std::pair<std::int32_t, std::int32_t>>& titles,
                      std::int32_t superKingdomRealId);

}  // namespace castle_popup

class UIModalCastle : public Component {
  public:
    Weak<Text> _owner, _coordinates, _power, _kills, _alliance, _bonus, _assignedTitle;
    Weak<Button> _openCastle, _inviteToAlliance, _assignTitle, _sendResources, _reinforce, _scout, _attack,
        _rally, _bookmark, _copyCoordinates, _message;
    // The alliance row takes a tap only for a castle in an alliance: it opens that alliance's profile.
    Weak<Button> _allianceRow;
    Weak<SceneObject> _ally, _enemy, _bonusContainer, _titleRow;

    // Adds the content's widgets and component to a created content panel.
    static UIModalCastle& Attach(SceneObject& panel);

    void OnEnable() override;

  private:
    void Show();
    bool MarchSlotLeft() const;
    void OnAttack();
    void OnRally();
    void OnScout();
    void OnCopyCoordinates();
    void OnBookmark();
    void OnOpenCastle();
    void OnMessage();
    void OnInviteInAlliance();
    void OnSendResources();
    void OnReinforce();
    void OnOpenAllianceProfile();

    std::shared_ptr<CastleCacheResource> _castle;
    // The ally the send-resources modal sends to (built when the castle is an ally's).
    std::shared_ptr<AllianceMember> _allianceMember;
};

}  // namespace bluegray
