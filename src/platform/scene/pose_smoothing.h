#pragma once

#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/timeline.h"

#include <map>
#include <vector>

namespace platform {

/// Remembers what the last physics step moved, to draw it at the point between steps where the frame really is.
class PoseSmoothing {
public:
    void beginStep() { moves.clear(); }
    void endStep();
    void beforeMove(SceneObject& object) {
        if (time.inStep && std::exchange(object.lastStepMoved, time.step) != time.step)
            moves.push_back({&object, object.parent_, object.localPosition_, object.localRotation_});
    }
    void setLeader(Ref<SceneObject> follower, Ref<SceneObject> leader);
    /// What the last step did to this object and its descendants was a jump, however short, and is drawn as one.
    void cut(Ref<SceneObject> root);

    /// Neither is announced to components.
    void showDrawnPoses();
    void showTruePoses();

private:
    struct Move {
        Ref<SceneObject> object;
        Ref<SceneObject> parent;
        /// The local pose before the step; from its end on, the way back to that.
        Vec3 position;
        Quat rotation;
    };
    struct Follower {
        Ref<SceneObject> object;
        Ref<SceneObject> leader;
        Vec3 trueOffset; ///< From the leader.
    };

    void displace(SceneObject& object, Vec3 position, Quat rotation);
    static void place(SceneObject& object, Vec3 position, Quat rotation);

    const Timeline& time = appWide<Timeline>();
    std::vector<Move> moves;
    std::vector<Move> truePoses;
    /// By the follower's id: each camera names its leader every frame, and each is found at once among many.
    std::map<int, Follower> followers;
};

} // namespace platform
