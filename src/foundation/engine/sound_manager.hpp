// The game's music and sound effects: one music source and one effects source on the sound manager's
// object, with the player's two switches (music, effects) kept in local settings. Plays the loading,
// in-game and trail-mode music and a fixed catalogue of one-shot effects. Main thread only.
//
// Points of attention:
// - Not a Singleton<T>: the last sound manager created is the instance. Instance() makes one from the
//   registered "_SoundManager" template under the "_Game Manager" object when none lives.
// - Every operation does nothing when the source it needs is missing; one-shot effects play only on
//   an enabled effects source.
// - The in-game music cross-fades in scaled game time (0.02 volume steps every 0.03 s). A second call
//   starts a second fade beside a running one; nothing stops the first.
// - Switches are stored as boolean words: first-start defaults "true", later writes "True"/"False".
#pragma once

#include "platform/audio/audio_source.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

#include <memory>

namespace bluegray {

class SceneObject;

class SoundManager : public Component {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    static constexpr const char* MusicKey = "isGameMusicOn";
    static constexpr const char* SfxKey = "isGameSFXOn";
    static constexpr const char* GameManagerObjectName = "_Game Manager";
    static constexpr const char* TemplateName = "_SoundManager";
    static constexpr float FadeStep = 0.02f;
    static constexpr float FadeWaitSeconds = 0.03f;

    // The live sound manager; else a copy of the registered template made under the "_Game Manager"
    // object; else none.
    static SoundManager* Instance();
    // The live sound manager, or none; never makes one, never logs.
    static SoundManager* Existing() { return m_Instance.Get(); }
    // The object Instance() copies (the resources template "_SoundManager", kept inactive); none to
    // forget it.
    static void RegisterTemplate(const SceneObject* original);

    Weak<AudioSource> audioSourceMusic;
    Weak<AudioSource> audioSourceSFX;

    Clip loadingGameMusic;
    Clip inGameMusic;
    Clip veldInGameMusic;

    Clip tapSound;
    Clip attackMarchSound;
    Clip buildingPlacementSound;
    Clip completeActionSound;
    Clip notificationSound;
    Clip rewardSound;
    Clip taskCompletionSound;
    Clip scoutingSound;
    Clip skillPointSound;
    Clip speedupSound;
    Clip startBuildingSound;
    Clip storeAccessSound;
    Clip troopTrainingSound;
    Clip gatherMarchSound;
    Clip mailSound;
    Clip ongoingAttackSound;
    Clip wheelSegmentSound;

    bool IsGameMusicOn() const;
    void SetIsGameMusicOn(bool value);
    bool IsGameSFXOn() const;
    void SetIsGameSFXOn(bool value);

    void SetGameMusicState(bool enabled);
    void SetGameSFXState(bool enabled);
    void PlayLoadingMusic(bool isEnabled);
    void PlayVeldMusic(bool isEnabled);
    void PlayInGameMusic();

    void PlayTapSound() { PlayEffect(tapSound); }
    void PlayAttackMarchSound() { PlayEffect(attackMarchSound); }
    void PlayBuildingPlacementSound() { PlayEffect(buildingPlacementSound); }
    void PlayCompleteActionSound() { PlayEffect(completeActionSound); }
    void PlayNotificationSound() { PlayEffect(notificationSound); }
    void PlayRewardSound() { PlayEffect(rewardSound); }
    void PlayTaskCompletionSound() { PlayEffect(taskCompletionSound); }
    void PlayScoutingSound() { PlayEffect(scoutingSound); }
    void PlaySkillPointSound() { PlayEffect(skillPointSound); }
    void PlaySpeedupSound() { PlayEffect(speedupSound); }
    void PlayStartBuildingSound() { PlayEffect(startBuildingSound); }
    void PlayStoreAccessSound() { PlayEffect(storeAccessSound); }
    void PlayTroopsTrainingSound() { PlayEffect(troopTrainingSound); }
    void PlayGatherMarchSound() { PlayEffect(gatherMarchSound); }
    void PlayMailSound() { PlayEffect(mailSound); }
    void PlayOngoingAttackSound() { PlayEffect(ongoingAttackSound); }
    void PlayWheelSegmentSound() { PlayEffect(wheelSegmentSound); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void PlayEffect(const Clip& clip);
    Routine CrossFadeToInGameMusic();

    static inline Weak<SoundManager> m_Instance;
};

}  // namespace bluegray
