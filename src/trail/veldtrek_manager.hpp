// The trail scene's controller: connects the scene to the trail's server data, starts the trail,
// walks the party one mile per tick of the walk timer, reports reached events, sends the player's
// choices and applies their outcomes, pauses and resumes the walk, logs in again after the
// background, and leaves the scene, over the main game or alone. One per trail scene, registered
// in the service locator while it lives.
//
// Points of attention:
// - Only 200 is success. A refused choice (500) or one answered with another code applies
//   nothing; 409 (the trail changed on the server) also asks for the trail data again.
// - The trail start waits at most 10 seconds of real time for the configuration and the init data.
// - A choice waits at most ChoiceReplySeconds of real time for its answer; without one nothing
//   applies and the choices are offered again with a notice (a later answer is dropped).
// - Back from the background the walk waits, under the reconnecting cover, until the login again
//   has brought the trail's data back (an event reached before would be reported to no one).
// - Replies are handled on the main thread (the request layer posts them there), so no trail state
//   changes on the connection's thread.
// - The walk timer's period has a floor of one frame at the engine's rate: a day length the
//   configuration gives as 0 or absent keeps the hour at 1 second.
// - Once the onboarding has handed over to the main game the trail stays paused until it is left,
//   whoever asks for the walk to go on (the landmark it was handed over at, when it is left).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/network_connection_manager.hpp"
#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/map_sections.hpp"
#include "trail/model/trail_records.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentOverlayLoader;

class VeldtrekManager : public Component {
  public:
    // How long the trail start waits for the configuration and the init data.
    static constexpr double StartTimeoutSeconds = 10.0;
    // How long a choice waits for its answer: as long as the connection monitor lets a heartbeat
    // be missing before it counts the link as lost.
    static constexpr double ChoiceReplySeconds = NetworkConnectionManager::RequestTimeout;
    // The shortest period the walk timer runs at.
    static constexpr double MinimumTickSeconds = 0.02;

    bool CanStartTrail() const { return _hasConfigData; }
    bool HasConfigData() const { return _hasConfigData; }
    bool HasInitData() const { return _hasInitData; }

    // Starts the trail; true when it was started.
    Task<bool> StartTrail();
    void PauseTrail();
    void ResumeTrail();
    void UpdateTrailTimer();
    // Tells the server the active event was reached (on the next main-thread turn, so a trail reply
    // being applied finishes first).
    void MarkEventAsReached();
    // Sends the choice (a party choice without a member) and applies its outcome.
    void ChooseEventOption(const EventChoice& choice, std::shared_ptr<Character> chosenCharacter);
    void PlayInGameMusic(bool isEnabled);
    // Shows or hides the reconnecting cover, when the scene has one.
    void ShowOverlayLoader(bool isVisible);
    void ReInitGame();
    void ClearState();
    // Leaves the trail: unloads the scene over the main game, or replaces the stand-alone scene by
    // the main one (marking the trail completed when asked).
    void ExitTrail(bool isTrailCompleted);
    void UnloadVeldtrekScene();

    // The trail map's sections (scene content): which miles each covers and where its landmarks
    // and their panels stand.
    VeldMapSections MapSections = DefaultMapSections();
    // The full-screen cover shown while the game logs in again after the background; may be unset.
    Weak<UIComponentOverlayLoader> OverlayLoader;
    static VeldMapSections DefaultMapSections();

    // Starts the trail's network-time query without waiting (the trail's NTPTime); tests replace it.
    static inline std::function<void()> NetworkTimeQuery;

    // The event whose choice shows no outcome: the event closes at once.
    static constexpr std::int32_t NoOutcomeEventId = 11;
    // The outcome text of a choice the server took: the member chosen (else the member the event
    // happened to) named in bold.
    static std::string OutcomeText(const ActiveEvent& event, const EventChoice& choice,
                                   const Character* chosenCharacter);

    // The last choice's reply code (0 before any); the tests and the interface read it.
    std::int32_t LastChoiceCode() const { return lastChoiceCode_; }
    // How many choices had no answer in time.
    std::int32_t UnansweredChoices() const { return unansweredChoices_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    Routine RunStartTrail();
    Routine RunChooseEventOption(EventChoice choice, std::shared_ptr<Character> chosenCharacter);
    Routine RunMarkEventAsReached(std::int32_t trailType);
    void OnUserData(const JsonNode& reply);
    void OnConfigData(const JsonNode& config);
    void OnInitData(const JsonNode& init);
    void StartNetworkTime();

    // The intro video is to show at Start (a first entry).
    bool introDue_ = false;
    // Logged in again after the background: the walk goes on once the trail's data are back.
    bool resumeAfterLogin_ = false;
    // The onboarding has handed over to the main game: no resume any more.
    bool handedOver_ = false;
    bool _hasConfigData = false;
    bool _hasInitData = false;
    std::int32_t timerCounter_ = 0;
    std::int32_t lastChoiceCode_ = 0;
    std::int32_t unansweredChoices_ = 0;
    Subscription _trailTimer;
    std::vector<Subscription> subscriptions_;
};

}  // namespace bluegray::ZOLT::Veldtrek
