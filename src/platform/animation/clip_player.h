#pragma once

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

namespace platform {

class Rig;

/// Plays one clip at a time on a prop, a camera or a widget, and sends its events to this object. The last pose stays.
///
/// A clip goes by its name within its set: "open" for "doors/open". An unknown name does nothing and reads as zero.
class ClipPlayer : public Component {
public:
    List<Asset<AnimationClip>> clips;
    /// Played whenever this is enabled; may be empty.
    std::string startClip;

    ClipPlayer();
    ~ClipPlayer() override;

    /// Goes on from the clip's time, so a running clip is not restarted. Another running clip stops.
    void play(const std::string& name);
    /// The same, easing over from the pose of another running clip.
    void crossFade(const std::string& name, float seconds = 0.3f);
    /// A clip that is stopped, or reaches an end, goes back to time 0 and keeps its speed.
    void stop();
    void stop(const std::string& name);
    bool isPlaying() const { return playing >= 0; }
    bool isPlaying(std::string_view name) const { return isPlaying() && indexOf(name) == playing; }
    bool hasClip(std::string_view name) const { return indexOf(name) >= 0; }

    /// Seconds.
    float length(std::string_view name) const;
    float time(std::string_view name) const;
    void setTime(std::string_view name, float seconds);
    /// Time over length.
    float normalizedTime(std::string_view name) const;
    void setNormalizedTime(std::string_view name, float passes) { setTime(name, passes * length(name)); }
    float speed(std::string_view name) const;
    /// A negative one plays backward and ends at time 0: set the time to the length first.
    void setSpeed(std::string_view name, float speed);

    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;

    struct Playhead {
        double time = 0;
        float speed = 1;
    };

    int indexOf(std::string_view name) const;
    Playhead& playhead(int index) const;
    void joinSystem();
    bool staysInSystem();
    void animate(float elapsed);
    void pose(float elapsed);
    void show(const AnimationClip& clip, double passes, float elapsed);

    mutable List<Playhead> playheads; ///< One for each clip.
    std::unique_ptr<Rig> rig;
    int playing = -1;
    bool inSystem = false;
    bool posed = false;
};

} // namespace platform
