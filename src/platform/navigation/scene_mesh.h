#pragma once

#include "platform/navigation/mesh_builder.h"
#include "platform/navigation/path_finder.h"

namespace platform {

/// The present scene's navigation mesh, built when it is needed. It lives in `appWide`.
class SceneMesh {
public:
    const PathFinder& finder();
    /// Changes whenever `finder` starts to search another mesh.
    int version() const { return version_; }

    void forgetGround();
    void forgetLinks() { linked.reset(); }

private:
    void buildGround();
    std::vector<Jump> collectJumps() const;

    std::optional<MeshBuilder> ground;
    std::optional<PathFinder> linked;
    int version_ = 0;
};

} // namespace platform
