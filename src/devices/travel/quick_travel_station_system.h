#pragma once

#include "game.h"

namespace platform {
class ClipPlayer;
class Collider;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class mapCreator;
class mapObjectInformation;
class setGravity;

/// A quick travel station. Walking into it discovers it, which puts its "Beacon" icon on the map; from then on the
/// map's travel command sends the player, or the vehicle the player drives, here.
class quickTravelStationSystem : public Component {
public:
    // Settings.

    Ref<Transform> quickTravelTransform; ///< The arrival point and facing.
    LayerMask layer;                     ///< Ground below the arrival point.
    float maxDistanceToCheck = 4;        ///< Metres of the ground search.
    std::string animationName;           ///< On the station's clip player, when it activates.
    Asset<SoundClip> enterAudioSound;    ///< When it is discovered.
    bool activateAtStart = false;
    bool setGravityDirection = false;
    Ref<setGravity> setGravityManager;
    bool callEventOnTeleport = false;
    EventList eventOnTeleport;
    bool callEventOnEveryTeleport = false;

    // State.

    bool stationActivated = false;
    bool eventCalled = false;

    void activateStation();
    /// Places the traveller here; the map's travel command calls it.
    void travelToThisStation(Ref<Transform> currentPlayer);

    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(quickTravelStationSystem);

    Vec3 arrivalPoint() const;

    Ref<ClipPlayer> stationAnimation;
    Ref<SoundSource> audioSource;
    Ref<mapObjectInformation> mapObjectInformationManager;
    Ref<mapCreator> mapCreatorManager;
};

} // namespace game
