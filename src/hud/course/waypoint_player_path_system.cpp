/*
 * Runs a course of waypoints from start to success or failure. resetPath copies the points out of
 * wayPoints, clears their reached flags, marks them and sets pathActive; onFrame then runs the
 * clock and redraws the line. Each pointReached report advances pointsReached, which in ordered
 * courses is also the index of the next point. The course ends in finishIfDone when the count
 * equals pointsNumber, or in stopPath on a wrong point or when the clock runs out. The player has
 * to be set before resetPath, which takes the sound source and the timer text from it.
 */
#include "hud/course/waypoint_player_path_system.h"

#include "common/showing.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "hud/markers/screen_objectives_system.h"
#include "hud/missions/count_down.h"
#include "hud/show_game_info_hud.h"
#include "map/map_object_information.h"
#include "platform/audio/sound_source.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/text.h"

namespace game {

RECORD(waypointPlayerPathSystem::wayPointInfo, FIELDS(Name, point, (triggerRadius, "m", 0)), STATE(reached));
COMPONENT(waypointPlayerPathSystem,
          FIELDS(wayPoints, inOrder, showOneByOne, (triggerRadius, "m", 0), showOffScreenIcon, showMapWindowIcon,
                 showDistance, eventOnPathComplete, eventOnPathIncomplete, useTimer, (timerSpeed, "", 0),
                 (minutesToComplete, "min", 0), (secondsToComplete, "s", 0), (extraTimePerPoint, "s", 0),
                 pathCompleteAudioSound, pathUncompleteAudioSound, pointReachedSound, secondTimerSound,
                 (secondSoundTimerLowerThan, "s", 0), useLineRenderer, lineRendererColor, (lineRendererWidth, "m", 0),
                 showGizmo, gizmoLabelColor, useRegularGizmoRadius, (gizmoRadius, "m", 0), showInfoLabel,
                 useHandleForVertex, (handleRadius, "m", 0), handleGizmoColor, showDoPositionHandles),
          STATE(pathActive, pointsReached, pointsNumber, totalSecondsTimer, points, screenTimerText, audioSource, line,
                screenObjectivesManager, gameInfoHudManager, currentUser),
          METHODS(setCurrentUser, resetPath, pointReached, stopPath, playAudioSourceShoot, addNewWayPoint, renamePoints,
                  updateComponent));

void waypointPlayerPathSystem::onStart() {
    // The line exists only for courses that draw one; later code tests the reference instead of
    // the settings.
    if (drawsLine()) {
        line = object->getOrAdd<LineRenderer>();
        line->setColor(lineRendererColor);
        line->setWidth(lineRendererWidth);
        line->points.clear();
    }
    screenObjectivesManager = findComponent<screenObjectivesSystem>();
}

// Starting.

void waypointPlayerPathSystem::resetPath() {
    // A course started with nobody named runs unheard and without a clock on screen.
    if (currentUser) {
        if (const Ref<playerStatesManager> states = currentUser->get<playerStatesManager>())
            audioSource = states->getAudioSourceElement("Timer Audio Source");
        const Ref<playerInputManager> input = currentUser->get<playerInputManager>();
        if (input && input->getPauseManager()) gameInfoHudManager = input->getPauseManager()->getGameInfoHudManager();
    }
    pointsReached = 0;
    // Fixed for the run: finishIfDone compares against this number, not against the current size
    // of wayPoints.
    pointsNumber = wayPoints.size();
    if (useTimer) {
        // The clock counts in seconds: 2 minutes and 30 seconds give 150.
        totalSecondsTimer = minutesToComplete * 60 + secondsToComplete;
        // Looked up only while unset, so a restart reuses the text found before.
        if (!screenTimerText && gameInfoHudManager)
            if (const Ref<SceneObject> found = gameInfoHudManager->getHudElement("Timer", "Timer Text"))
                screenTimerText = found->get<Text>();
        if (screenTimerText) screenTimerText->object->setActive(true);
    }

    // The list is rebuilt first because unmarkAll and markPoint both read it. Old marks are
    // removed before new ones are made, so a restart does not keep marks from the previous run.
    points.clear();
    for (wayPointInfo& wayPoint : wayPoints) {
        wayPoint.reached = false;
        points.add(wayPoint.point);
    }
    unmarkAll();
    // Shown one by one, only the first point is marked here and reachNext marks the others in
    // turn; the minimum with 1 keeps an empty course from marking index 0.
    for (int i = 0; i < (showOneByOne ? std::min(1, points.size()) : points.size()); ++i)
        markPoint(i);
    pathActive = true;
    if (line) line->setEnabled(true);
}

// The index must lie within points, and the point there must carry a mapObjectInformation.
void waypointPlayerPathSystem::markPoint(int index) { points[index]->get<mapObjectInformation>()->createMapIconInfo(); }

void waypointPlayerPathSystem::unmarkAll() {
    if (screenObjectivesManager) screenObjectivesManager->removeSceneObjectListFromList(points);
}

// Running.

void waypointPlayerPathSystem::onFrame() {
    if (!pathActive) return;
    if (useTimer) countDown();
    // Tested again because countDown may just have ended the course through stopPath, which
    // disables the line.
    if (pathActive && line) drawLine();
}

void waypointPlayerPathSystem::countDown() {
    // Built anew each frame, so it carries the current settings, timer text and sound source.
    const CountDown clock{timerSpeed, screenTimerText, secondTimerSound, secondSoundTimerLowerThan, audioSource};
    if (countDownFrame(totalSecondsTimer, clock)) stopPath();
}

/// Through the points still ahead, so it loses its first point with each one reached.
void waypointPlayerPathSystem::drawLine() {
    line->setColor(lineRendererColor);
    line->points.resize(points.size() - pointsReached);
    // A line is made only for in-order courses, so the reached points are the first ones and the
    // index never goes negative. With 5 points and 2 reached, the line has 3 positions and point 2
    // goes into slot 0.
    for (int i = 0; i < points.size(); ++i)
        if (!wayPoints[i].reached) line->points[i - pointsReached] = points[i]->position();
}

void waypointPlayerPathSystem::pointReached(Ref<Transform> point) {
    if (ordered()) {
        // Once every point is reached, the ordered kinds find none at the next place and ignore the report.
        if (!wayPoints.hasIndex(pointsReached)) return;
        // Any point other than the expected one fails an ordered course, even one not in the list.
        // stopPath plays its own sound, so the reached sound below is skipped.
        if (wayPoints[pointsReached].point != point) {
            stopPath();
            return;
        }
        reachNext();
    } else {
        // In any order, a point that is not in the course is ignored instead of failing it.
        if (!wayPoints.any([&](const wayPointInfo& each) { return each.point == point; })) return;
        countReached(point);
    }
    // Tested after the count has advanced, so the final point adds nothing: 3 points with 10 s
    // extra lengthen the clock by 20 s in all.
    if (useTimer && pointsReached < pointsNumber) totalSecondsTimer += extraTimePerPoint;
    playAudioSourceShoot(pointReachedSound);
    finishIfDone();
}

void waypointPlayerPathSystem::reachNext() {
    // The flag is set before the count moves on, since pointsReached is the index of the point
    // just reached.
    wayPoints[pointsReached].reached = true;
    ++pointsReached;
    if (showOneByOne && pointsReached < points.size()) markPoint(pointsReached);
}

/// Every entry of that point counts, again each time it is reached.
void waypointPlayerPathSystem::countReached(Ref<Transform> point) {
    for (wayPointInfo& wayPoint : wayPoints) {
        if (wayPoint.point != point) continue;
        wayPoint.reached = true;
        ++pointsReached;
    }
}

void waypointPlayerPathSystem::finishIfDone() {
    if (pointsReached != pointsNumber) return;
    eventOnPathComplete();
    pathActive = false;
    if (useTimer && screenTimerText) screenTimerText->object->setActive(false);
    playAudioSourceShoot(pathCompleteAudioSound);
}

// Shared by a wrong point and a clock that has run out. The course is marked inactive first and
// eventOnPathIncomplete comes last, after the timer text, the marks and the line have been put
// away.
void waypointPlayerPathSystem::stopPath() {
    pathActive = false;
    if (useTimer && screenTimerText) screenTimerText->object->setActive(false);
    unmarkAll();
    playAudioSourceShoot(pathUncompleteAudioSound);
    if (line) line->setEnabled(false);
    eventOnPathIncomplete();
}

std::string waypointPlayerPathSystem::convertSeconds() const { return minutesAndSeconds(totalSecondsTimer); }

void waypointPlayerPathSystem::playAudioSourceShoot(Asset<SoundClip> clip) { playOnceIfPresent(audioSource, clip); }

// Authoring.

/// A point three of its radii ahead of the last one, carrying a path element that waits for the course.
void waypointPlayerPathSystem::addNewWayPoint() {
    // Name and number come from the list's size, so the fifth point is called "5". It also stores
    // the course's present triggerRadius, so a later change to that setting leaves existing points
    // alone.
    wayPointInfo wayPoint{std::to_string(wayPoints.size() + 1),
                          createObject(std::to_string(wayPoints.size() + 1), object), false, triggerRadius};
    if (wayPoints.empty()) {
        wayPoint.point->setPosition(object->position());
    } else {
        // Read before the new point is added, while last() is still its predecessor. Spacing uses
        // that point's own radius: 2 m puts the new one 6 m along its forward direction. The first
        // point goes to the course's own position.
        const wayPointInfo& last = wayPoints.last();
        wayPoint.point->setPosition(last.point->position() + last.point->forward() * last.triggerRadius * 3);
    }
    const Ref<mapObjectInformation> marker = wayPoint.point->add<mapObjectInformation>();
    marker->setPathElementInfo(showOffScreenIcon, showMapWindowIcon, showDistance);
    marker->setEnabled(false);
    wayPoints.add(wayPoint);
}

// Numbers the entries and their scene objects again in list order. This matters after a removal:
// with "1" and "3" left, addNewWayPoint would name the next one "3" as well. Every entry needs its
// point set.
void waypointPlayerPathSystem::renamePoints() {
    for (int i = 0; i < wayPoints.size(); ++i) {
        wayPoints[i].Name = std::to_string(i + 1);
        wayPoints[i].point->setName(wayPoints[i].Name);
    }
}

} // namespace game
