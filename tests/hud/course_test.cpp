/*
 * Runs a course of three points by reporting them by hand and counts how often its completion and
 * failure events fire. course() builds it from common JSON plus the settings under test, and
 * reach() then reports points by their letters. The counters belong to the fixture and add up over
 * the courses made in one test.
 */
#include "hud/course/waypoint_player_path_system.h"
#include "platform/render/line_renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A course of path elements A, B and C, started with nobody named and no marker hub or map in the scene.
class Course : public GameTest {
protected:
    // settings is pasted in right after the wayPoints array, so it must be empty or begin with a
    // comma.
    Ref<waypointPlayerPathSystem> course(const std::string& settings) {
        const auto made = make(fmt::format(R"({{
            "components": {{"waypointPlayerPathSystem": {{
                "wayPoints": [{{"Name": "1", "point": "A"}}, {{"Name": "2", "point": "B"}}, {{"Name": "3", "point": "C"}}]
                {}}}}},
            "children": [{{"name": "$name", "position": "$at", "each": [
                {{"name": "A", "at": [0, 0, 5]}}, {{"name": "B", "at": [5, 0, 5]}}, {{"name": "C", "at": [5, 0, 10]}}],
                "components": {{"mapObjectInformation": {{"typeName": "Path Element", "activateAtStart": false,
                                                          "disableWhenPlayerHasReached": true}}}}}}]}})",
                                           settings))
                              ->get<waypointPlayerPathSystem>();
        made->eventOnPathComplete.subscribe(made, [this] { ++completions; });
        made->eventOnPathIncomplete.subscribe(made, [this] { ++failures; });
        // The step comes first, so that the components have started by the time the path is reset.
        step();
        made->resetPath();
        return made;
    }
    void reach(Ref<waypointPlayerPathSystem> course, const std::string& points) {
        for (const char point : points)
            course->pointReached(course->object->find(std::string(1, point)));
    }

    int completions = 0, failures = 0;
};

TEST_F(Course, EachKindTakesItsPointsAsItShould) {
    const struct {
        std::string kind;
        std::string points;
        int completions;
        int failures;
    } cases[] = {
        {R"(, "showOneByOne": true)", "ABC", 1, 0},
        {R"(, "showOneByOne": true)", "AC", 0, 1},
        {R"(, "inOrder": true)", "ABC", 1, 0},
        {R"(, "inOrder": true)", "B", 0, 1},
        {R"(, "inOrder": true)", "ABCA", 1, 0}, // once all are in, further reports are ignored
        {"", "CAB", 1, 0},
        {"", "AA", 0, 0},
        {"", "AAA", 1, 0}, // a point reached again counts again
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind + " " + test.points);
        completions = failures = 0;
        const auto made = course(test.kind);
        reach(made, test.points);
        EXPECT_EQ(completions, test.completions);
        EXPECT_EQ(failures, test.failures);
        // The path stays active only while neither event has come, as after "AA", when two of the
        // three reports are in.
        EXPECT_EQ(made->pathActive, test.completions == 0 && test.failures == 0);
    }
}

TEST_F(Course, EveryPointButTheLastAddsTimeAndTheClockFailsTheCourse) {
    const auto made = course(R"(, "inOrder": true, "useTimer": true, "timerSpeed": 1, "minutesToComplete": 1,
                                "extraTimePerPoint": 10)");
    // One minute is 60 seconds, and A and B add 10 each, which gives 80. No frame is stepped in
    // between, so the clock takes nothing off. If C added time as well, the second check would see
    // 90.
    reach(made, "AB");
    EXPECT_NEAR(made->totalSecondsTimer, 80, 0.1f);
    reach(made, "C");
    EXPECT_NEAR(made->totalSecondsTimer, 80, 0.1f) << "the last point adds nothing";

    // The first course is already complete, so the one failure counted below comes from this
    // course.
    const auto timed = course(R"(, "useTimer": true, "timerSpeed": 1, "secondsToComplete": 1)");
    stepSeconds(1.1f);
    EXPECT_FALSE(timed->pathActive);
    EXPECT_EQ(failures, 1);
}

TEST_F(Course, TheLineRunsThroughThePointsAhead) {
    const auto made = course(R"(, "inOrder": true, "useLineRenderer": true, "lineRendererWidth": 0.2)");
    const auto line = made->object->get<LineRenderer>();
    ASSERT_TRUE(line);
    step();
    EXPECT_EQ(line->points.size(), 3);
    reach(made, "A");
    step();
    // Asserted because the next check indexes the list. With A reached, the line has to begin at
    // B.
    ASSERT_EQ(line->points.size(), 2);
    EXPECT_EQ(line->points[0], made->object->find("B")->position());
    EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
}

} // namespace
} // namespace game
