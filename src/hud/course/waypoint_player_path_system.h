#pragma once

#include "game.h"

namespace platform {
class LineRenderer;
class SoundClip;
class SoundSource;
class Text;
} // namespace platform

namespace game {

class screenObjectivesSystem;
class showGameInfoHud;

/// A course of points for the player to reach: in list order, strictly one at a time, or in any order, perhaps
/// against a clock that each point lengthens. Each point's map object shows it on the map and the screen, and reports
/// back when the player reaches it. An ordered course shown whole draws a line through the points still ahead.
class waypointPlayerPathSystem : public Component {
public:
    struct wayPointInfo {
        std::string Name;     ///< Its number, from 1.
        Ref<Transform> point; ///< Carries a `mapObjectInformation`.
        bool reached = false;
        float triggerRadius = 0; ///< m: places the next point made by `addNewWayPoint`.
    };

    // The course.

    List<wayPointInfo> wayPoints;
    bool inOrder = false;
    bool showOneByOne = false; ///< Only the next point shows; another one reached fails the course.
    EventList eventOnPathComplete;
    EventList eventOnPathIncomplete;

    // Its clock and sounds.

    bool useTimer = false;
    float timerSpeed = 0; ///< Factor on the frame time.
    float minutesToComplete = 0;
    float secondsToComplete = 0;
    float extraTimePerPoint = 0; ///< s for each point but the last
    Asset<SoundClip> pathCompleteAudioSound;
    Asset<SoundClip> pathUncompleteAudioSound;
    Asset<SoundClip> pointReachedSound;
    Asset<SoundClip> secondTimerSound;
    float secondSoundTimerLowerThan = 0; ///< s: the tick sounds once at most this much plus a second is left.

    // The line through the points ahead.

    bool useLineRenderer = false;
    Color lineRendererColor = Color::yellow;
    float lineRendererWidth = 0; ///< m

    // For points made by `addNewWayPoint`.

    float triggerRadius = 0; ///< m
    bool showOffScreenIcon = false;
    bool showMapWindowIcon = false;
    bool showDistance = false;

    // Drawing aids for authoring; nothing in play.

    bool showGizmo = false;
    Color gizmoLabelColor = Color::white;
    bool useRegularGizmoRadius = false;
    float gizmoRadius = 0;
    bool showInfoLabel = true;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor = Color::white;
    bool showDoPositionHandles = false;

    // State.

    bool pathActive = false;
    int pointsReached = 0;
    int pointsNumber = 0;        ///< At the start.
    float totalSecondsTimer = 0; ///< s left
    List<Ref<SceneObject>> points;
    Ref<Text> screenTimerText;
    Ref<SoundSource> audioSource;
    Ref<LineRenderer> line;
    Ref<screenObjectivesSystem> screenObjectivesManager;
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<SceneObject> currentUser;

    /// The device protocol names the player.
    void setCurrentUser(Ref<SceneObject> player) { currentUser = player; }
    void resetPath();
    /// Wired to the points' reached events.
    void pointReached(Ref<Transform> point);
    /// Fails and ends the course.
    void stopPath();
    std::string convertSeconds() const;
    void playAudioSourceShoot(Asset<SoundClip> clip);

    // Authoring.

    void addNewWayPoint();
    void renamePoints();
    void updateComponent() {}

    void onStart() override;
    void onFrame() override;

private:
    bool ordered() const { return inOrder || showOneByOne; }
    bool drawsLine() const { return inOrder && !showOneByOne && useLineRenderer; }
    void markPoint(int index);
    void unmarkAll();
    void reachNext();
    void countReached(Ref<Transform> point);
    void finishIfDone();
    void drawLine();
    void countDown();
};

} // namespace game
