// The wonder content of the tile popup ("Map Modals") for a kingdom's main wonder or the super
// wonder: its name, picture, holder and state with a live countdown, and the actions scout, rally,
// attack or (for the alliance's own wonder) reinforce, copy coordinates, the explanatory modal and
// the wonder information window. Beside it, the three wonder notices the server pushes, and the
// rules both follow as plain functions.
//
// Points of attention:
// - The content waits for the tapped tile's wonder while it is shown only: it stops when hidden,
//   and a tile that still holds no wonder after a few frames closes the popup with the error toast.
// - When the state's end date passes, the action buttons hide for as long as the popup stays open;
//   the new state comes with the map pushes and shows at the next opening.
// - The rally check stops at its first failing rule.
// Main thread only (the notices are read on the receive thread's post, on the main thread).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "map/cache/map_cache_kinds.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class ScaleButton;
class Text;

class Game;

namespace wonder_popup {

inline constexpr const char* kWonderInfoWindow = "Window - Wonder Info";
inline constexpr const char* kWonderInformationModal = "Modal - Wonder Information";
inline constexpr const char* kWonderReinforcements = "Wonder Reinforcements";

// Game::GetWonderName: the term "WonderName" followed by the type id.
std::string GetWonderName(std::int32_t typeId);

// The state line of the wonder at `now`; none when the state leaves the line as it was
// (FirstOccupying, Occupying). `countdown` says whether the line ticks.
struct StatusLine {
    std::string text;
    bool countdown = false;
};
std::optional<StatusLine> DescribeStatus(const WonderCacheResource& wonder, Clock::TimePoint now);

// Scout, rally and attack are enabled in the player's kingdom for a wonder that is not protected.
bool ActionsEnabled(std::int32_t wonderKingdom, std::int32_t playerKingdom,
                    WonderCacheResource::WonderStatus status);
// The player's alliance holds the wonder (a king, and an alliance id above 0 that is the player's).
bool OwnedByAlliance(const WonderCacheResource& wonder, std::int64_t playerAllianceId);

struct RallyState {
    bool hasWonder = true;
    bool hasHallOfWar = false;
    bool inAlliance = false;
    bool leadsRally = false;
    bool allianceRalliesHere = false;
    bool isProtected = false;
};
struct Refusal {
    std::string title;  // term keys; empty title: allowed
    std::string text;
};
Refusal CheckRallyButtonStatus(const RallyState& state);
// A rally of the alliance aims at the target (display coordinates) in that display kingdom.
bool AllianceRalliesAt(const Game& game, std::int64_t allianceId, GridVector displayTarget,
                       std::uint32_t displayKingdom);
// The rally check of the player for `wonder` (none: allowed), whose rallies aim at `displayTarget`
// in the wonder's display kingdom.
Refusal RallyRefusal(const Game& game, const WonderCacheResource* wonder, GridVector displayTarget);

// The toast of a tap on a disabled scout, rally or attack button.
struct Warning {
    std::string title;  // already translated
    std::string text;
    std::string icon;
};
Warning NotSameKingdomWarning(bool avaKingdom, bool isProtected, const std::string& wonderName);

// The notices' toasts (translated texts, icon "reinforce_icon").
struct Notice {
    std::string title;
    std::string text;
};
Notice ContestedNotice();
Notice ProtectedNotice(const JsonNode& body);
// `superKingdomRealId` decides a title's table when the body names no "type".
struct TitleNotice {
    Notice notice;
    std::int32_t titleId = 0;
    std::string ownerAllianceAcronym;
    bool hasOwnerAllianceAcronym = false;
};
TitleNotice RefreshTitleNotice(const JsonNode& body, std::int32_t playerDisplayKingdom,
                               std::int32_t superKingdomRealId);

// The push handlers of the three routes.
void OnWonderEnteredContestedMode(const JsonNode& body);
void OnWonderEnteredProtectedMode(const JsonNode& body);
void OnRefreshTitle(const JsonNode& body);

}  // namespace wonder_popup

class UIModalWonder : public Component {
  public:
    Weak<Text> _coordinates, _owner, _status, _title, _openText;
    Weak<Image> _wonderImage;
    Weak<Button> _open, _reinforce, _copyCoordinates, _infoButton;
    Weak<SceneObject> _splitButtons;
    Weak<ScaleButton> _scout, _rally, _attack;
    std::shared_ptr<WonderCacheResource> _cacheResource;

    static UIModalWonder& Attach(SceneObject& panel);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static Routine ShowWhenReady(Weak<UIModalWonder> self);
    void Fill();
    void SetViewState(bool wonderOwnedByAlliance);
    void HideAllButtons();
    void StartTimer();
    void UpdateTimer();
    bool CheckRallyButtonStatus() const;
    void NotSameKingdomWarning() const;
    void OpenWonderInfo();
    void OpenInformationModal();
    void OpenSelectTroopsWindow();

    Subscription _timerObservable;
    std::uint64_t _generation = 0;
};

}  // namespace bluegray
