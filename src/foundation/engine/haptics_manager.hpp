// Haptic feedback behind the player's haptics switch ("areHapticsEnabled" in local settings). The
// platform's haptics have one global enabled flag; with it off the platform plays nothing.
// Main thread only.
#pragma once

#include "foundation/engine/singleton.hpp"

namespace bluegray {

class HapticsManager : public ZOLT::Singleton<HapticsManager> {
  public:
    static constexpr const char* HapticsKey = "areHapticsEnabled";

    bool AreHapticsEnabled() const;
    // Stores the switch, saves local settings and applies it.
    void SetAreHapticsEnabled(bool value);
    void ToggleHaptics(bool enabled);

    void SelectionHaptics();
    void ErrorHaptics();
    void SuccessHaptics();
    void LightHaptics();

    // The live haptics manager, or none; never searches nor logs.
    static HapticsManager* Existing() { return existing_.Get(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    static inline Weak<HapticsManager> existing_;
};

}  // namespace bluegray
