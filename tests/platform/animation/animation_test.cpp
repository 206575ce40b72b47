/*
 * Supplies what the animation tests share: a set of simple clips, a person with an animator and a
 * listener, and a helper that turns a load error into text. Content is written first and then
 * loaded by name, so a controller's JSON must exist before the object that refers to it is made.
 */
#include "animation_test.h"

namespace platform {

// Listing is what lets a clip animate the colour and lets events call the three methods by name.
COMPONENT(ClipListener, FIELDS(color), METHODS(hear, measure, left));
COMPONENT(RootMotionTaker, FIELDS());

void ClipListener::hear(const std::string& word) {
    heard.push_back(word);
    // Runs last, after the word is stored, because a test's hook may hide or destroy this object.
    if (whenHeard) whenHeard();
}

void ClipListener::onIK() {
    if (inIKPass) inIKPass();
}

// A track with one key holds a constant pose, so the hips' height shows the blend: equal parts of
// "stand" at 1 and "high" at 3 give 2. "wave" puts the hips at 9, which would show at once if a
// mask let it through.
AnimationTest::AnimationTest() {
    writeContent("animation/clips/test.json", R"({
      "stand": {"loop": true, "length": 1, "tracks": {"**/Hips:position": [[0, [0, 1, 0]]]}},
      "low": {"loop": true, "length": 1, "tracks": {"**/Hips:position": [[0, [0, 0, 0]]]}},
      "high": {"loop": true, "length": 3, "tracks": {"**/Hips:position": [[0, [0, 3, 0]]]}},
      "rise": {"ease": "linear", "tracks": {"**/Hips:position": [[0, [0, 0, 0]], [1, [0, 2, 0]]]},
               "events": [{"time": 0, "call": "hear", "argument": "begin"},
                          {"time": 0.5, "call": "measure", "argument": 2},
                          {"time": 1, "call": "hear", "argument": "end"}]},
      "wave": {"length": 1, "tracks": {"**/Hips:position": [[0, [0, 9, 0]]],
                                       "**/RightUpperArm:rotation": [[0, [0, 0, 80]]]}},
      "walk": {"loop": true, "ease": "linear", "tracks": {"**/Root:position": [[0, [0, 0, 0]], [0.5, [0, 0, 1]]]},
               "events": [{"time": 0.1, "call": "hear", "argument": "step"}]},
      "spin": {"loop": true, "ease": "linear", "tracks": {"**/Root:rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}},
      "climb": {"ease": "linear", "tracks": {"**/Root:position": [[0, [0, 0, 0]], [1, [0, 1, 0.5]]],
                                             "**/RightUpperArm:rotation": [[0, [0, 0, 0]], [1, [0, -90, 0]]]}}
    })");
}

Asset<AnimationController> AnimationTest::controllerOf(const std::string& name, const std::string& keys) {
    // The keys are pasted in after a comma, so they must be at least one JSON member, without the
    // outer braces.
    writeContent("animation/" + name + ".json", R"({"clipSets": "test", )" + keys + "}");
    return Asset<AnimationController>::load(name);
}

void AnimationTest::makePerson(const std::string& controllerKeys) {
    controllerOf("person", controllerKeys);
    person = make(R"({"components": {"Animator": {"controller": "person"}, "ClipListener": {}},
                      "children": [{"name": "Body", "model": "hero_1"}]})");
    animator = person->get<Animator>();
    listener = person->get<ClipListener>();
}

std::string contentErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

} // namespace platform
