/*
 * Moves a transform along a list of waypoints, or along a spline, and measures how long the run
 * takes and where it stops. open() builds a scene in which the path's end event switches on the
 * node "Ended", and that node serves as the finish signal. secondsToEnd() starts a run and waits
 * for it, so "Ended" has to be inactive beforehand. The other tests start and stop runs themselves
 * with checkMovementRoutine().
 */
#include "camera/paths/camera_waypoint_system.h"
#include "support/game_test.h"

namespace game {
namespace {

class CameraPath : public GameTest {
protected:
    /// Waypoints A, B and C lie 4 m apart along z, on a straight spline of two curves.
    void open(const std::string& fields) {
        // `fields` is pasted into the braces of the waypoint component after a comma, so it can't
        // be empty. The node "Reached" is a second signal, for a single waypoint's event.
        openObjects(R"([{"name": "Eye"}, {"name": "Sight", "position": [10, 0, 4]},
            {"name": "Reached", "active": false}, {"name": "Ended", "active": false},
            {"name": "Path", "components": {
              "BezierSpline": {"points": [[0,0,0], [0,0,2], [0,0,4], [0,0,6], [0,0,8], [0,0,10], [0,0,12]],
                               "modes": ["Free", "Free", "Free"]},
              "cameraWaypointSystem": {"currentCameraTransform": "/Eye", "spline": ".", "useEventOnEnd": true,
                                       "eventOnEnd": [["/Ended", "setActive", true]], )" +
                    fields + R"(}},
             "children": [{"name": "A", "position": [0, 0, 4]}, {"name": "B", "position": [0, 0, 8]},
                          {"name": "C", "position": [0, 0, 12]}]}])");
        path = at("Path")->get<cameraWaypointSystem>();
        step();
    }
    float secondsToEnd() {
        const float start = Clock::now();
        path->checkMovementRoutine(true);
        // Gives up after 30 seconds of game time. If "Ended" is already active, the wait is over
        // at once and the result is meaningless.
        EXPECT_TRUE(stepUntil([] { return at("Ended")->isActive(); }, 30));
        return Clock::now() - start;
    }

    Ref<cameraWaypointSystem> path;
};

TEST_F(CameraPath, RunsTakeTheirTimeAndEndAtTheLastPoint) {
    const std::string three =
        R"("waypointList": [{"waypointTransform": "A"}, {"waypointTransform": "B"}, {"waypointTransform": "C"}], )";
    // On straight lines, 12 m at speed 4 take 3 seconds, and a wait of 1 at each of three points
    // makes 6. On the spline, movementSpeed works as a duration of ten seconds per unit: 2 gives
    // 20, 0.5 gives 5 plus three waits, and 0 ends at once.
    const std::pair<std::string, float> runs[] = {
        {three + R"("movementSpeed": 4, "waitTimeBetweenPoints": 1)", 6},
        {three + R"("useBezierCurve": true, "movementSpeed": 2)", 20},
        {three + R"("useBezierCurve": true, "movementSpeed": 0.5, "waitTimeBetweenPoints": 1)", 8},
        {three + R"("useBezierCurve": true, "movementSpeed": 0)", 0},
        {R"("waypointList": [{"waypointTransform": "A"}], "useBezierCurve": true, "movementSpeed": 0.1)", 1}};
    for (const auto& [fields, length] : runs) {
        open(fields);
        EXPECT_NEAR(secondsToEnd(), length, 0.15f) << fields;
        // The single waypoint A lies at z 4, but a spline run still goes to the end of the curve
        // at z 12.
        EXPECT_TRUE(isNear(at("Eye")->position(), {0, 0, 12}, 0.02f)) << fields;
    }
}

TEST_F(CameraPath, ACutFacesItsPointHoldsAndCanBeStopped) {
    open(R"("movementSpeed": 1, "waypointList": [
        {"waypointTransform": "A", "smoothTransitionToNextPoint": false, "timeOnFixedPosition": 1,
         "usePointToLook": true, "pointToLook": "/Sight",
         "useEventOnPointReached": true, "eventOnPointReached": [["/Reached", "setActive", true]]},
        {"waypointTransform": "B"}])");
    path->checkMovementRoutine(true);
    // The eye has cut to A and turned to "/Sight", which lies straight to its right. The hold
    // lasts 1 second, so at 0.9 the point's event hasn't fired.
    stepSeconds(0.9f);
    EXPECT_TRUE(isNear(at("Eye")->forward(), Vec3::right));
    EXPECT_FALSE(at("Reached")->isActive());
    stepSeconds(1.1f);
    EXPECT_TRUE(at("Reached")->isActive());
    path->checkMovementRoutine(false);
    stepSeconds(5);
    // The hold ended at 1 second and the run was stopped at 2, so at speed 1 the eye got from z 4
    // to z 5. The further 5 seconds add nothing.
    EXPECT_NEAR(at("Eye")->position().z, 5, 0.1f);
    EXPECT_FALSE(at("Ended")->isActive());
}

TEST_F(CameraPath, AuthoringPlacesAndNumbersWaypoints) {
    open(R"("movementSpeed": 1)");
    path->checkMovementRoutine(true);
    // A run over an empty list doesn't raise the end event.
    EXPECT_FALSE(at("Ended")->isActive());

    path->addNewWayPoint();
    path->addNewWayPoint(-1);
    path->addNewWayPoint(0);
    // New waypoints become children of the path, named by three-digit numbers that count from 001.
    EXPECT_EQ(at("Path/002")->position(), Vec3(0, 0, 2));
    EXPECT_EQ(at("Path/003")->position(), Vec3(0, 0, 3));
    path->removeAllWaypoints();
    EXPECT_FALSE(at("Path")->find("001"));
}

TEST_F(CameraPath, ARunAfterRemovalsTakesTheListAsItIsThen) {
    open(R"("movementSpeed": 8, "waypointList": [
        {"waypointTransform": "A"}, {"waypointTransform": "B"}, {"waypointTransform": "C"}])");
    secondsToEnd();
    path->removeWaypoint(2);
    // The first run left the signal on, and it has to be off before the next one is timed. With C
    // removed, that run ends at B, at z 8.
    at("Ended")->setActive(false);
    secondsToEnd();
    EXPECT_TRUE(isNear(at("Eye")->position(), {0, 0, 8}, 0.02f));

    // Removed while it runs, the run ends there; with nothing left, the next one ends at once and says nothing.
    at("Ended")->setActive(false);
    path->checkMovementRoutine(true);
    step(5);
    path->removeAllWaypoints();
    const Vec3 stoppedAt = at("Eye")->position();
    path->checkMovementRoutine(true);
    stepSeconds(2);
    EXPECT_EQ(at("Eye")->position(), stoppedAt);
    EXPECT_FALSE(at("Ended")->isActive());
}

} // namespace
} // namespace game
