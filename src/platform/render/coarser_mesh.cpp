/*
 * Thins out a triangle mesh by collapsing edges in order of their quadric error. The constructor
 * welds vertices into points, gathers the triangles with a quadric for each point, then locks
 * points on open edges; each step reads what the one before it filled, so their order is fixed.
 * `run` takes collapses from a priority queue until few enough triangles are alive, and `result`
 * copies what is left into a new mesh. Shape and connections are judged by point, while triangles
 * hold vertex indices, which is how uvs and bones survive. Triangles and points are only marked as
 * dead, so indices to them stay valid throughout.
 */
#include "platform/render/coarser_mesh.h"

#include <queue>
#include <unordered_map>

namespace platform {
namespace {

/// Corners closer than this share of the mesh's largest side are one point of the surface.
constexpr float weldShare = 1e-5f;
/// The largest error of a collapse, as a share of the mesh's largest side.
constexpr float errorShare = 0.02f;
/// A triangle whose face turns by more than about 75 degrees in a collapse would fold the surface over.
constexpr float leastTurnCosine = 0.25f;

/// The sum of squared distances to a set of planes, as the ten terms of a symmetric 4 by 4 matrix.
struct Quadric {
    // The upper triangle of the matrix, row by row; `errorAt` relies on this order.
    std::array<double, 10> terms{};

    // The normal must have unit length, or the error is no longer a squared distance. The plane y
    // = 2 has the normal (0, 1, 0) and the offset -2, and a point at y = 5 then gets 25 + 4 - 2 *
    // 10 = 9, its distance of 3 squared.
    static Quadric ofPlane(Vec3 normal, float offset) {
        const double a = normal.x, b = normal.y, c = normal.z, d = offset;
        return {{a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d}};
    }

    Quadric& operator+=(const Quadric& other) {
        for (std::size_t i = 0; i < terms.size(); ++i)
            terms[i] += other.terms[i];
        return *this;
    }

    // Terms off the diagonal stand for two entries of the matrix, hence the factor 2. Near the
    // planes large terms almost cancel out, which is why the sum is done in double.
    double errorAt(Vec3 point) const {
        const double x = point.x, y = point.y, z = point.z;
        const auto& q = terms;
        return q[0] * x * x + q[4] * y * y + q[7] * z * z + q[9] +
               2 * (q[1] * x * y + q[2] * x * z + q[3] * x + q[5] * y * z + q[6] * y + q[8] * z);
    }
};

struct Triangle {
    std::array<std::uint32_t, 3> corners; ///< Vertices.
    // The part it came from, by which `result` groups the triangles again.
    int part = 0;
    bool alive = true;
};

/// A collapse of one point onto a neighbour, and which of the neighbour's vertices takes the place of each of its own.
struct Collapse {
    // Pairs of a vertex of the vanishing point and its replacement; each first vertex occurs once.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> vertices;
};

// A collapse waiting in the queue. It counts only while `stamp` equals the stamp of its point.
struct Candidate {
    double cost = 0;
    int point = 0;
    int onto = 0;
    int stamp = 0;

    // Together with std::greater this puts the lowest cost on top of the queue.
    bool operator>(const Candidate& other) const { return cost > other.cost; }
};

class Coarsening {
public:
    explicit Coarsening(const Mesh& mesh) : mesh(mesh) {
        const Vec3 size = mesh.bounds().size();
        // The weld tolerance and the error limit are shares of this, so a mesh is treated alike
        // whatever its scale.
        largestSide = std::max({size.x, size.y, size.z});
        weld();
        gatherTriangles();
        lockOpenEdges();
    }

    void run(int wantedTriangles);
    Mesh result() const;

private:
    void weld();
    void gatherTriangles();
    void lockOpenEdges();

    std::vector<int> neighbours(int point) const;
    std::optional<Collapse> check(int point, int onto, const std::vector<int>& mine) const;
    bool turnsOver(int point, int onto) const;
    std::optional<Candidate> bestFor(int point) const;
    void apply(int point, int onto, const Collapse& collapse);

    int pointAt(const Triangle& triangle, int corner) const { return pointOf[triangle.corners[corner]]; }
    bool touches(const Triangle& triangle, int point) const {
        return pointAt(triangle, 0) == point || pointAt(triangle, 1) == point || pointAt(triangle, 2) == point;
    }
    // Not normalised: its length is twice the triangle's area. With `moved` given, that point is
    // taken to be at `to`; the default -1 matches no point.
    Vec3 faceOf(const Triangle& triangle, int moved = -1, Vec3 to = {}) const {
        const auto at = [&](int corner) {
            return pointAt(triangle, corner) == moved ? to : places[pointAt(triangle, corner)];
        };
        return cross(at(1) - at(0), at(2) - at(0));
    }

    // Held by reference, so the mesh must outlive this object.
    const Mesh& mesh;
    float largestSide = 0;
    std::vector<int> pointOf;             ///< For each vertex.
    std::vector<Vec3> places;             ///< For each point.
    std::vector<std::vector<int>> around; ///< The triangles of each point, some of them gone since.
    // For each point, the planes of its triangles and of all points that were collapsed into it.
    std::vector<Quadric> quadrics;
    // A locked point never moves, but others may still be collapsed onto it.
    std::vector<bool> locked, gone;
    std::vector<int> stamps; ///< Raised whenever a point's surroundings change, which outdates its candidate.
    std::vector<Triangle> triangles;
    int aliveCount = 0;
    // Outdated candidates stay in here until they reach the top, where `run` skips them.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
};

void Coarsening::weld() {
    // The lower bound avoids a division by zero in a mesh without extent.
    const float tolerance = std::max(largestSide * weldShare, 1e-9f);
    const auto cellOf = [&](float value) { return static_cast<std::int64_t>(std::floor(value / tolerance)); };
    // Packs 21 bits of each coordinate. Cells that are 2^21 apart share a key, which does no harm
    // because the distance is compared as well.
    const auto key = [](std::int64_t x, std::int64_t y, std::int64_t z) {
        constexpr std::int64_t mask = (1 << 21) - 1;
        return (x & mask) << 42 | (y & mask) << 21 | (z & mask);
    };
    std::unordered_map<std::int64_t, std::vector<int>> cells;
    for (const Vec3 position : mesh.positions) {
        const std::int64_t x = cellOf(position.x), y = cellOf(position.y), z = cellOf(position.z);
        std::optional<int> found;
        // Cells are one tolerance wide, so a match can lie in a neighbouring cell: corners at 0.9
        // and 1.1 tolerances fall into cells 0 and 1. A point keeps the place of its first vertex,
        // so a row of close corners cannot pull it along.
        for (std::int64_t dx = -1; dx <= 1 && !found; ++dx) {
            for (std::int64_t dy = -1; dy <= 1 && !found; ++dy) {
                for (std::int64_t dz = -1; dz <= 1 && !found; ++dz) {
                    const auto cell = cells.find(key(x + dx, y + dy, z + dz));
                    if (cell == cells.end()) continue;
                    for (const int point : cell->second)
                        if (distance(places[point], position) <= tolerance) found = point;
                }
            }
        }
        if (!found) {
            found = static_cast<int>(places.size());
            places.push_back(position);
            cells[key(x, y, z)].push_back(*found);
        }
        pointOf.push_back(*found);
    }
    // No points are added after this, so these arrays keep their size.
    around.resize(places.size());
    quadrics.resize(places.size());
    locked.resize(places.size());
    gone.resize(places.size());
    stamps.resize(places.size());
}

/// Leaves out triangles with two corners in one place, which cover nothing.
void Coarsening::gatherTriangles() {
    for (int part = 0; part < mesh.partCount(); ++part) {
        const Mesh::Part run = mesh.part(part);
        // An incomplete triangle at the end of a part is left out: of 7 indices, the first 6 are
        // used.
        for (int i = run.first; i + 2 < run.first + run.count; i += 3) {
            const Triangle triangle{{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}, part};
            const int a = pointAt(triangle, 0), b = pointAt(triangle, 1), c = pointAt(triangle, 2);
            if (a == b || b == c || a == c) continue;
            const Vec3 face = faceOf(triangle);
            const float area = face.length();
            // The present size is the index this triangle gets when it is pushed below.
            for (int corner = 0; corner < 3; ++corner)
                around[pointAt(triangle, corner)].push_back(static_cast<int>(triangles.size()));
            // Three points in a line have no normal and add no plane. The triangle is still kept,
            // as its edges would otherwise count as open. Planes are not weighted by area, so
            // errors remain squared lengths.
            if (area > 0) {
                const Vec3 normal = face / area;
                const Quadric plane = Quadric::ofPlane(normal, -dot(normal, places[a]));
                for (const int point : {a, b, c})
                    quadrics[point] += plane;
            }
            triangles.push_back(triangle);
        }
    }
    aliveCount = static_cast<int>(triangles.size());
}

/// An edge that is not shared by exactly two triangles is open, or joins more than two: its ends stay.
void Coarsening::lockOpenEdges() {
    // Edges are counted between points, so a uv seam, where the vertices differ, is not taken for
    // an open edge.
    std::unordered_map<std::int64_t, int> edges;
    // The smaller point goes into the upper half, so 3 to 7 and 7 to 3 are one edge. The loop
    // below unpacks the same halves.
    const auto edgeKey = [](int a, int b) { return static_cast<std::int64_t>(std::min(a, b)) << 32 | std::max(a, b); };
    for (const Triangle& triangle : triangles)
        for (int corner = 0; corner < 3; ++corner)
            ++edges[edgeKey(pointAt(triangle, corner), pointAt(triangle, (corner + 1) % 3))];
    for (const auto& [edge, count] : edges) {
        if (count == 2) continue;
        locked[edge >> 32] = true;
        locked[edge & 0xffffffff] = true;
    }
}

std::vector<int> Coarsening::neighbours(int point) const {
    std::vector<int> found;
    for (const int index : around[point]) {
        const Triangle& triangle = triangles[index];
        if (!triangle.alive) continue;
        for (int corner = 0; corner < 3; ++corner) {
            const int other = pointAt(triangle, corner);
            if (other != point && std::ranges::find(found, other) == found.end()) found.push_back(other);
        }
    }
    return found;
}

/// Whether the collapse keeps the surface whole: each of the point's vertices has a vertex of the neighbour beside it
/// in a triangle, so that both sides of a seam keep their own uv; and the two have no neighbours in common but the
/// corners of the triangles between them, which would otherwise fold into one another.
std::optional<Collapse> Coarsening::check(int point, int onto, const std::vector<int>& mine) const {
    Collapse collapse;
    for (const int index : around[point]) {
        const Triangle& triangle = triangles[index];
        if (!triangle.alive || !touches(triangle, onto)) continue;
        std::uint32_t from = 0, to = 0;
        for (int corner = 0; corner < 3; ++corner) {
            if (pointAt(triangle, corner) == point) from = triangle.corners[corner];
            if (pointAt(triangle, corner) == onto) to = triangle.corners[corner];
        }
        // A vertex can have only one replacement. If vertex 5 lies beside vertex 8 in one triangle
        // and beside 9 in the other, the neighbour is on a seam that vertex 5 is not split by, and
        // the collapse is refused.
        const auto known = std::ranges::find(collapse.vertices, from, &std::pair<std::uint32_t, std::uint32_t>::first);
        if (known == collapse.vertices.end())
            collapse.vertices.emplace_back(from, to);
        else if (known->second != to)
            return std::nullopt;
    }
    // A point on a seam has a vertex for each side. When it is collapsed away from the seam, the
    // triangles between the two points use only one of them, and the other has no replacement.
    for (const int index : around[point]) {
        const Triangle& triangle = triangles[index];
        if (!triangle.alive) continue;
        for (int corner = 0; corner < 3; ++corner) {
            const bool mine = pointAt(triangle, corner) == point;
            if (mine && std::ranges::find(collapse.vertices, triangle.corners[corner],
                                          &std::pair<std::uint32_t, std::uint32_t>::first) == collapse.vertices.end())
                return std::nullopt;
        }
    }
    const std::vector<int> theirs = neighbours(onto);
    const auto shared =
        std::ranges::count_if(mine, [&](int other) { return std::ranges::find(theirs, other) != theirs.end(); });
    // For a shared corner of a vanishing triangle, the two edges that merge keep one triangle
    // each, which makes two. For any other shared neighbour they keep two each, and four triangles
    // would meet at one edge.
    if (shared > 2) return std::nullopt;
    return collapse;
}

bool Coarsening::turnsOver(int point, int onto) const {
    for (const int index : around[point]) {
        const Triangle& triangle = triangles[index];
        // Triangles that touch both points vanish in the collapse, so they cannot turn.
        if (!triangle.alive || touches(triangle, onto)) continue;
        const Vec3 before = faceOf(triangle);
        const Vec3 after = faceOf(triangle, point, places[onto]);
        // Comparing with the product of the lengths avoids dividing by an area of zero. Because of
        // `<=`, a triangle that has no area before or after the move also refuses the collapse.
        if (dot(before, after) <= leastTurnCosine * before.length() * after.length()) return true;
    }
    return false;
}

/// The cheapest collapse that keeps the surface whole; the cheaper ones are checked first, since that costs more.
std::optional<Candidate> Coarsening::bestFor(int point) const {
    if (locked[point] || gone[point]) return std::nullopt;
    // Squared, as the quadrics are: for a side of 10 the limit is 0.2 squared, or 0.04. A cost
    // sums over all planes, so several small distances can reach it together.
    const double largestError = std::pow(double(largestSide) * errorShare, 2);
    std::vector<Candidate> candidates;
    const std::vector<int> mine = neighbours(point);
    for (const int onto : mine) {
        // The neighbour has to stand for the planes of both points, and `apply` stores this same
        // sum. A triangle that touches both counts twice.
        Quadric both = quadrics[point];
        both += quadrics[onto];
        const double cost = both.errorAt(places[onto]);
        if (cost <= largestError) candidates.push_back({cost, point, onto, stamps[point]});
    }
    std::ranges::sort(candidates, {}, &Candidate::cost);
    for (const Candidate& candidate : candidates)
        if (!turnsOver(point, candidate.onto) && check(point, candidate.onto, mine)) return candidate;
    return std::nullopt;
}

// Expects a `collapse` that `check` has just returned for the same two points. Stamps are left to
// the caller.
void Coarsening::apply(int point, int onto, const Collapse& collapse) {
    for (const int index : around[point]) {
        Triangle& triangle = triangles[index];
        if (!triangle.alive) continue;
        if (touches(triangle, onto)) {
            triangle.alive = false;
            --aliveCount;
            continue;
        }
        // Exchanging the vertices also moves the triangle, since its points are looked up through
        // them. Corners of other points are not in the list and stay.
        for (std::uint32_t& corner : triangle.corners) {
            const auto taken =
                std::ranges::find(collapse.vertices, corner, &std::pair<std::uint32_t, std::uint32_t>::first);
            if (taken != collapse.vertices.end()) corner = taken->second;
        }
        // The triangle did not touch `onto` before, so it is not listed there twice.
        around[onto].push_back(index);
    }
    gone[point] = true;
    quadrics[onto] += quadrics[point];
}

void Coarsening::run(int wantedTriangles) {
    for (int point = 0; point < std::ssize(places); ++point)
        if (const auto candidate = bestFor(point)) queue.push(*candidate);
    while (aliveCount > wantedTriangles && !queue.empty()) {
        const Candidate next = queue.top();
        queue.pop();
        // Either point may have vanished since, or a newer candidate has replaced this one.
        if (gone[next.point] || gone[next.onto] || next.stamp != stamps[next.point]) continue;
        // The neighbours of `onto` may have changed without a new stamp for this point, so the
        // check is repeated. A point refused here returns to the queue only when its own
        // surroundings change.
        const std::optional<Collapse> collapse = check(next.point, next.onto, neighbours(next.point));
        if (!collapse || turnsOver(next.point, next.onto)) continue;
        apply(next.point, next.onto, *collapse);
        // Read after the collapse, so it includes the neighbours taken over from the vanished
        // point. `onto` is added because its quadric has grown.
        std::vector<int> changed = neighbours(next.onto);
        changed.push_back(next.onto);
        for (const int point : changed) {
            std::erase_if(around[point], [&](int index) { return !triangles[index].alive; });
            // Must come before `bestFor`, which copies the stamp into the new candidate; otherwise
            // that one would be outdated at once.
            ++stamps[point];
            if (const auto candidate = bestFor(point)) queue.push(*candidate);
        }
    }
}

/// Only the vertices that are still used, each with all of its arrays.
Mesh Coarsening::result() const {
    Mesh coarse;
    coarse.name = mesh.name;
    coarse.bindPoses = mesh.bindPoses;
    // The new index of each old vertex, given out on first use, so triangles go on sharing
    // vertices. Arrays that are not empty must be as long as the positions.
    std::vector<std::optional<std::uint32_t>> kept(mesh.positions.size());
    const auto keep = [&](std::uint32_t vertex) {
        if (kept[vertex]) return *kept[vertex];
        kept[vertex] = static_cast<std::uint32_t>(coarse.positions.size());
        coarse.positions.push_back(mesh.positions[vertex]);
        if (!mesh.normals.empty()) coarse.normals.push_back(mesh.normals[vertex]);
        if (!mesh.uvs.empty()) coarse.uvs.push_back(mesh.uvs[vertex]);
        if (!mesh.colors.empty()) coarse.colors.push_back(mesh.colors[vertex]);
        if (!mesh.boneIndices.empty()) coarse.boneIndices.push_back(mesh.boneIndices[vertex]);
        if (!mesh.boneWeights.empty()) coarse.boneWeights.push_back(mesh.boneWeights[vertex]);
        return *kept[vertex];
    };
    for (int part = 0; part < mesh.partCount(); ++part) {
        const int first = static_cast<int>(coarse.indices.size());
        for (const Triangle& triangle : triangles)
            if (triangle.alive && triangle.part == part)
                for (const std::uint32_t corner : triangle.corners)
                    coarse.indices.push_back(keep(corner));
        // A part that lost all its triangles is still added, with a count of 0, so that later
        // parts keep their numbers.
        if (!mesh.parts.empty()) coarse.parts.push_back({first, static_cast<int>(coarse.indices.size()) - first});
    }
    coarse.changed();
    return coarse;
}

} // namespace

Mesh coarserMesh(const Mesh& mesh, float share) {
    Coarsening coarsening(mesh);
    // 900 indices and a share of 0.25 ask for 75 triangles. A usual collapse removes two, so the
    // count can end just below that.
    coarsening.run(roundToInt(static_cast<float>(mesh.indices.size() / 3) * clamp01(share)));
    return coarsening.result();
}

} // namespace platform
