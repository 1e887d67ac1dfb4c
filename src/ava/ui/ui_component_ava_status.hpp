// The duel's score board on the kingdom map's HUD while the player stands on the battlefield: the
// two alliances side by side (name, points, points a minute, members inside, teleports left), a
// balance bar between them and the countdown to the end of the current stage.
//
// Points of attention:
// - The balance is the player's alliance's share of both alliances' points, 0.5 while neither has
//   any (and 0 when only the opponent has some).
// - The countdown ticks once at its start and then every second while the board is active; once
//   the current stage's end lies in the past (after the claim stage) its text empties and it stops.
// - The player's side reads its points from the alliance prize part (0 without one).
// - A tap on a side's members or teleports count opens the tooltip that names it.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Canvas;
class SceneObject;
class Slider;
class Text;

class UIComponentAvAParticipant final : public Component {
  public:
    enum class ParticipantSide : std::int32_t { User = 0, Opponent = 1 };

    UIComponentAvAParticipant() = default;
    // Not copied with its object: its subscription is its own.
    UIComponentAvAParticipant(const UIComponentAvAParticipant&) = delete;

    Weak<Text> _name;
    Weak<Text> _points;
    Weak<Text> _pointsPerMinute;
    Weak<Text> _membersCount;
    Weak<Text> _teleportsCount;
    // Each carries a tooltip opened by code: what its count is.
    Weak<Button> _membersButton;
    Weak<Button> _teleportsButton;
    ParticipantSide _side = ParticipantSide::User;

    void Set();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription updates_;
};

class UIComponentAvAStatus final : public Component {
  public:
    UIComponentAvAStatus() = default;
    UIComponentAvAStatus(const UIComponentAvAStatus&) = delete;

    Weak<UIComponentAvAParticipant> _userSide;
    Weak<UIComponentAvAParticipant> _opponentSide;
    Weak<Slider> _slider;
    Weak<Text> _endsInText;
    // The board's own canvas, which HandleLayer moves between the sorting layers.
    Weak<Canvas> _canvas;
    // The map HUD's board is the one Find answers; the event modal has a board of its own.
    bool _onMapHud = true;

    // The live board on the map HUD, or none.
    static UIComponentAvAStatus* Find();
    // The balance for the two alliances' points.
    static float Balance(std::int64_t alliancePoints, std::int64_t opponentPoints);

    void Set();
    void Refresh();
    void UpdateSlider();
    void StartTimer();
    void UpdateTimer();
    void SetTime(const std::string& text);
    // On "Over UI" while the AvA minimap asks for the status to stay over it, on "Default" otherwise.
    void HandleLayer(bool open);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine Tick();
    std::vector<Subscription> whileShown_;
    RoutineHandle timer_;
    bool ticking_ = false;
};

// The board's widgets inside the map HUD's "AvA Status" area (or, with `onMapHud` false, inside the
// event modal's state area).
UIComponentAvAStatus* BuildAvAStatus(SceneObject& area, bool onMapHud = true);

}  // namespace bluegray
