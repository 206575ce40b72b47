#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/content_json.h"

namespace platform {

/// The clips of one file.
struct ClipSet : Resource {
    List<Asset<AnimationClip>> clips;

    /// Empty when it has none of that name.
    Asset<AnimationClip> find(std::string_view shortName) const;
};

/// What a reader gives: clips under their short names, with all tracks (the root's too) in `tracks`.
using RawClips = std::vector<AnimationClip>;

RawClips readGltfClips(const std::string& file);
RawClips readWrittenClips(const std::string& file);
/// Throws ContentError when no kind of component could answer the event, as after a misspelling.
void checkClipEvent(const ClipEvent& event);
/// Takes "loop" and "events", which both kinds of file write alike.
void readLoopAndEvents(const Json& source, AnimationClip& clip);

} // namespace platform
