/*
 * Plays one clip of a list at a time, keeping a time and speed for each. crossFade picks the clip
 * and joins the AnimationSystem; animate advances the playhead, poses the bones through the rig
 * and sends the events passed, while pose shows the present time again without advancing. A clip
 * that does not loop stops once it runs past the end it is heading for.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/animation_system.h"
#include "platform/animation/rig.h"
#include "platform/data/listing.h"

namespace platform {
namespace {

/// Keeps a clip that is a single pose from dividing by zero.
double passesAt(const AnimationClip& clip, double seconds) { return seconds / std::max(clip.length, 1e-4f); }

} // namespace

COMPONENT(ClipPlayer, ORDER(-50), FIELDS(clips, startClip), METHODS(play), OVERLOAD(stop, void),
          OVERLOAD(stop, const std::string&));

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::onEnable() {
    play(startClip);
    // play returns early when startClip is already playing, so a player that left the system while
    // disabled joins again here.
    joinSystem();
}

void ClipPlayer::onDisable() {
    if (!object->isActive()) stop();
}

void ClipPlayer::joinSystem() {
    if (isPlaying() && !std::exchange(inSystem, true)) appWide<AnimationSystem>().add(this);
}

bool ClipPlayer::staysInSystem() {
    // A false answer also clears the flag, so that joinSystem can add the player again.
    inSystem = isLive() && isPlaying();
    return inSystem;
}

int ClipPlayer::indexOf(std::string_view name) const {
    return clips.indexWhere([&](const Asset<AnimationClip>& clip) { return clip && clip->shortName() == name; });
}

ClipPlayer::Playhead& ClipPlayer::playhead(int index) const {
    playheads.resize(clips.size());
    return playheads[index];
}

void ClipPlayer::play(const std::string& name) { crossFade(name, 0); }

void ClipPlayer::crossFade(const std::string& name, float seconds) {
    const int index = indexOf(name);
    if (index < 0 || index == playing) return;
    if (!rig) rig = std::make_unique<Rig>(object);
    // Must come before stop, while isPlaying still tells of the old clip; with none playing, the
    // fade takes no time.
    rig->easeFromLastPose(isPlaying() ? seconds : 0);
    stop();
    // The new clip's own time is left alone, so setTime before play chooses where it starts.
    playing = index;
    posed = false;
    joinSystem();
}

void ClipPlayer::stop() {
    if (isPlaying()) playhead(std::exchange(playing, -1)).time = 0;
}

void ClipPlayer::stop(const std::string& name) {
    if (isPlaying(name)) stop();
}

float ClipPlayer::length(std::string_view name) const { return hasClip(name) ? clips[indexOf(name)]->length : 0; }
float ClipPlayer::time(std::string_view name) const { return hasClip(name) ? playhead(indexOf(name)).time : 0; }
float ClipPlayer::speed(std::string_view name) const { return hasClip(name) ? playhead(indexOf(name)).speed : 0; }
float ClipPlayer::normalizedTime(std::string_view name) const {
    return length(name) > 0 ? time(name) / length(name) : 0;
}

void ClipPlayer::setTime(std::string_view name, float seconds) {
    // An infinite time would have collectEvents count the passes of a looping clip without end.
    if (!std::isfinite(seconds)) throwFault("a clip's time must be finite");
    if (hasClip(name)) playhead(indexOf(name)).time = seconds;
}

void ClipPlayer::setSpeed(std::string_view name, float speed) {
    if (!std::isfinite(speed)) throwFault("a clip's speed must be finite");
    if (hasClip(name)) playhead(indexOf(name)).speed = speed;
}

void ClipPlayer::animate(float elapsed) {
    if (!isPlaying()) return;
    const Asset<AnimationClip> clip = clips[playing];
    Playhead& head = playhead(playing);
    const double from = passesAt(*clip, head.time);
    head.time += elapsed * head.speed;
    // Worked out before stop puts the time back to 0. At 1.95 s of a 2-second clip, 0.1 s more
    // gives 0.975 to 1.025: the clip ends, yet its last pose and an event at 2 s still go out.
    const ClipSpan span{from, passesAt(*clip, head.time), clip->loop};

    // It stops before its last pose and events go out, so that they can start it again.
    if (!clip->loop && (head.speed < 0 ? span.to < 0 : span.to > 1)) {
        rig->easeFromLastPose(0);
        stop();
    }
    show(*clip, span.to, elapsed);

    std::vector<const ClipEvent*> events;
    clip->collectEvents(span, events);
    // An event's receiver may do away with the object, hence the test before each one.
    for (const ClipEvent* event : events)
        if (object) sendClipEvent(*object, *event);
}

void ClipPlayer::pose(float elapsed) {
    if (isPlaying()) show(*clips[playing], passesAt(*clips[playing], playhead(playing).time), elapsed);
}

void ClipPlayer::show(const AnimationClip& clip, double passes, float elapsed) {
    posed = true;
    rig->add(clip, clip.timeAt(passes, clip.loop), 1);
    rig->finishLayer();
    rig->write(elapsed);
}

} // namespace platform
