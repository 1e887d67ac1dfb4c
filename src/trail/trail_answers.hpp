// What the trail journey mode answers the rest of the game: the city's trail office (whether it is
// offered, and loading the trail over the city) and the game's questions whether the trail is
// loaded and to leave it. Main thread only.
#pragma once

#include "city/ports/city_trail_port.hpp"
#include "model/ports/trail_port.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::ZOLT::Veldtrek {

class TrailAnswers final : public CityTrailPort, public TrailPort {
  public:
    // CityTrailPort
    bool HasVeldtrekEnabled() const override;
    void LoadVeldtrek() override;
    // TrailPort
    bool IsTrailLoaded() const override;
    void ExitTrail(bool toMainGame) override;

    // Game::LoadVeldtrekAsync: the trail scene over the main scene, the main scene's objects off.
    static Routine LoadVeldtrekAsync();
};

}  // namespace bluegray::ZOLT::Veldtrek
