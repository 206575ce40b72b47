#pragma once

// The showcase scenes, each walked through by keys without drawing, then drawn from the places that a player stands.

#include <string>
#include <vector>

namespace bench {

/// A place to stand, from which the view is turned all the way round.
struct Viewpoint {
    std::string name;
    float x = 0, y = 0, z = 0; ///< Where the character's feet go, in the scene's space, in metres.
};

struct Showcase {
    std::string scene;
    /// Besides the start, which is always drawn first: the busiest hall and the widest views.
    std::vector<Viewpoint> viewpoints;
};

/// The scenes that show what the framework does, with the places worth drawing in each.
const std::vector<Showcase>& showcases();

struct ShowcaseSpeed {
    double loadMs = 0;       ///< With no file read before, up to the end of the first frame.
    double speed = 0;        ///< Game time against the processor time it takes, over the whole walk.
    double worstFrameMs = 0; ///< Of every frame after the first.
    std::string worstFrame;  ///< When that was.
    double residentMb = 0;   ///< At the end of the walk.
    double walkedMetres = 0; ///< So that a walk that went nowhere shows.
};

struct ShowcaseDrawing {
    int drawCalls = 0; ///< The most of any view, all passes.
    int triangles = 0;
    std::string fullestCalls; ///< Which view that was.
    std::string fullestTriangles;
};

/// Without drawing, while the player walks and turns by keys and mouse.
ShowcaseSpeed measureShowcaseSpeed(const Showcase& showcase);
/// Drawn in software, small, in eight directions from each place. With `shotsDir`, each scene's fullest view is kept
/// there as a picture.
ShowcaseDrawing measureShowcaseDrawing(const Showcase& showcase, const std::string& shotsDir);

} // namespace bench
