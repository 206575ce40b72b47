/*
 * Drives the same cars over the same bumpy ground on Bullet's raycast vehicles and on the
 * platform's WheelColliders, and times the two in turns. Triangles, starting places, torque and
 * steering come from functions that both sides share, so that the wheels and the world around them
 * make the difference. Both courses play one second at a time and must play them in order, since
 * speed, place and steering carry over. A separate trial parks one braked car on a slope and gives
 * how far and how fast it still moves.
 */
#include "wheels.h"

#include "fresh_app.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "stopwatch.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <limits>
#include <optional>

namespace bench {
namespace {

using namespace platform;

constexpr int framesPerSecond = 60;
constexpr int stepsPerSecond = 50;
constexpr float carMass = 1500;
constexpr Vec3 carSize{1.8f, 0.6f, 4};
/// x and z of the wheels' centres, at the height of the body's origin; the box stands on them.
constexpr Vec2 wheelPlaces[] = {{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}};
constexpr float cruisingSpeed = 5;    ///< Metres a second.
// Reached once the speed is 1.5 m/s or more off cruising, since rearTorque gives 600 for each
// metre a second: 600 at 4 m/s, 900 at 3.5 and below, -900 from 6.5 up.
constexpr float mostRearTorque = 900; ///< Newton metres on each rear wheel, which the tyres can pass on.

// The course: a square of ground with bumps, the same triangles in both worlds.
constexpr int courseCells = 60;
// With 60 cells a side, the course is 120 m square and runs from -60 to 60 on both axes.
constexpr float cellSize = 2;
constexpr float courseCorner = -courseCells * cellSize / 2;

// Stays within 0.09 m of zero, the sum of the two amplitudes, so a car's starting height suits
// every place on the course.
float bumpHeight(float x, float z) {
    return 0.06f * std::sin(x * 1.3f) * std::cos(z * 0.9f) + 0.03f * std::sin(z * 3.1f);
}

/// Corners of the course's triangles, clockwise from above.
std::vector<Vec3> courseTriangles() {
    std::vector<Vec3> corners;
    const auto at = [](int i, int j) {
        const float x = courseCorner + i * cellSize, z = courseCorner + j * cellSize;
        return Vec3{x, bumpHeight(x, z), z};
    };
    // Each cell gives two triangles that share the diagonal from (i, j) to (i + 1, j + 1). Corners
    // are repeated rather than shared, which makes 60 * 60 * 6 = 21600 of them, and every three in
    // a row are one triangle.
    for (int i = 0; i < courseCells; ++i)
        for (int j = 0; j < courseCells; ++j)
            for (const Vec3 corner :
                 {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)})
                corners.push_back(corner);
    return corners;
}

/// In rows across the course near its back, so that they stay on it for the eleven seconds that are driven.
Vec3 startOf(int index) { return {(index % 4 - 1.5f) * 10, 0.6f, index / 4 * 10 - 55.0f}; }

/// Both sides drive alike: toward a cruising speed, weaving.
float rearTorque(float speed) { return std::clamp((cruisingSpeed - speed) * 600, -mostRearTorque, mostRearTorque); }
// Swings 12 degrees to either side, once in about 7.9 seconds.
float steerDegrees(float seconds) { return 12 * std::sin(seconds * 0.8f); }

// The wheels stand in the order of wheelPlaces, the front two at 0 and 1 and the rear two at 2 and
// 3. The driving code picks them by these numbers.
struct Car {
    Ref<RigidBody> body;
    std::vector<Ref<WheelCollider>> wheels;

    // Signed: a car that rolls backwards has a negative speed and gets full torque forwards.
    float speed() const { return dot(body->velocity(), body->object->forward()); }
};

Car makeCar(Vec3 position, Quat rotation = {}) {
    const Ref<SceneObject> object = createObject("Car");
    const Ref<BoxCollider> box = object->add<BoxCollider>();
    box->setSize(carSize);
    // Raised by half its height, so that the underside of the box lies at the object's origin,
    // level with the wheels' holders.
    box->setCenter({0, carSize.y / 2, 0});
    Car car{object->add<RigidBody>(), {}};
    car.body->setMass(carMass);
    for (Vec2 place : wheelPlaces) {
        const Ref<SceneObject> holder = createObject("Wheel", object);
        holder->setLocalPosition({place.x, 0, place.y});
        car.wheels.push_back(holder->add<WheelCollider>());
    }
    // The wheels are children with places in the car's own space, so this moves and tilts them
    // along with it.
    object->setPose(position, rotation);
    return car;
}

void makeCourse() {
    const auto mesh = Asset<Mesh>::make();
    mesh->positions = courseTriangles();
    // No corner is shared, so the indices simply count up.
    for (std::uint32_t i = 0; i < mesh->positions.size(); ++i)
        mesh->indices.push_back(i);
    createObject("Course")->add<MeshCollider>()->setMesh(mesh);
}

btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }

class BulletCourse {
public:
    explicit BulletCourse(int count) {
        for (const Vec3& corner : courseTriangles())
            corners.push_back(toBullet(corner));
        for (size_t i = 0; i < corners.size(); i += 3)
            triangles.addTriangle(corners[i], corners[i + 1], corners[i + 2]);
        // The shape builds its tree from the triangles as it is made, so all of them have to be
        // added before this.
        courseShape.emplace(&triangles, true);
        // A mass of 0 makes the ground static.
        course.emplace(0, nullptr, &*courseShape);
        world.addRigidBody(&*course);
        world.setGravity({0, -9.81f, 0});
        // Four cars to a row, rows and columns 10 m apart: car 5 starts at x = (1 - 1.5) * 10 = -5
        // and z = 10 - 55 = -45.
        for (int i = 0; i < count; ++i)
            addCar(startOf(i));
    }

    // The world is declared before the bodies and vehicles and so outlives them, while it holds
    // bare pointers to them. They are taken out here, before the members are destroyed, or its own
    // destructor would reach for bodies that are gone.
    ~BulletCourse() {
        for (btRaycastVehicle& vehicle : vehicles)
            world.removeAction(&vehicle);
        for (btRigidBody& body : chassis)
            world.removeRigidBody(&body);
        world.removeRigidBody(&*course);
    }

    void playSecond() {
        // The count of steps runs on over all seconds, so that the steering goes on where it left
        // off: step 75 is steered as at 1.5 seconds.
        for (int i = 0; i < stepsPerSecond; ++i)
            step(float(steps++) / stepsPerSecond);
    }

    void requireAllOnGround() const {
        // Counts the contacts found in the last step: ten cars need all forty.
        int count = 0;
        for (const btRaycastVehicle& vehicle : vehicles)
            for (int wheel = 0; wheel < vehicle.getNumWheels(); ++wheel)
                count += vehicle.getWheelInfo(wheel).m_raycastInfo.m_isInContact;
        if (count != 4 * int(vehicles.size())) throw std::runtime_error("a raycast vehicle's wheel left the course");
    }

private:
    static constexpr float radius = 0.35f;

    void step(float seconds) {
        for (btRaycastVehicle& vehicle : vehicles) {
            // From km/h to m/s: 18 gives 5. It is the speed as of the step before.
            const float speed = vehicle.getCurrentSpeedKmHour() / 3.6f;
            // Bullet takes a force at the rim where our wheels take a torque, hence the division
            // by the radius: 900 Nm become about 2571 N.
            for (int wheel : {2, 3})
                vehicle.applyEngineForce(rearTorque(speed) / radius, wheel);
            for (int wheel : {0, 1})
                vehicle.setSteeringValue(steerDegrees(seconds) * SIMD_RADS_PER_DEG, wheel);
        }
        // With no substeps allowed, Bullet takes exactly one step of the length given, without
        // saving up or interpolating time.
        world.stepSimulation(1.0f / stepsPerSecond, 0);
    }

    void addCar(Vec3 position) {
        // The frame is the centre of mass, which is the middle of the box, above the wheels' centres.
        btVector3 inertia;
        box.calculateLocalInertia(carMass, inertia);
        btRigidBody& body = chassis.emplace_back(carMass, nullptr, &box, inertia);
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(position) + btVector3(0, 0.3f, 0)));
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
        btRaycastVehicle::btVehicleTuning tuning;
        // Bullet multiplies by the mass again, so each spring has 24525 N/m. A quarter of the
        // car's weight, 1500 * 9.81 / 4 = 3679 N, presses it in by 0.15 m, half of its rest length
        // of 0.3 m.
        tuning.m_suspensionStiffness = 24525 / carMass; // Bullet's are per kilogram of the chassis.
        tuning.m_suspensionDamping = 2426 / carMass;
        tuning.m_suspensionCompression = 2426 / carMass;
        tuning.m_maxSuspensionTravelCm = 30;
        // A tyre's grip is at most this many times the load on its spring.
        tuning.m_frictionSlip = 1;
        btRaycastVehicle& vehicle = vehicles.emplace_back(tuning, &body, &raycaster);
        // The axes by number: x to the right, y up, z forward.
        vehicle.setCoordinateSystem(0, 1, 2);
        for (Vec2 place : wheelPlaces)
            vehicle.addWheel({place.x, -0.3f, place.y}, {0, -1, 0}, {-1, 0, 0}, 0.3f, radius, tuning, place.y > 0);
        world.addAction(&vehicle);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};

    std::vector<btVector3> corners;
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> courseShape;
    std::optional<btRigidBody> course;
    btBoxShape box{{carSize.x / 2, carSize.y / 2, carSize.z / 2}};
    // Deques, because the world and the vehicles keep pointers to these elements, which a vector
    // would move as it grows.
    std::deque<btRigidBody> chassis;
    std::deque<btRaycastVehicle> vehicles;
    int steps = 0;
};

/// The same cars on our wheels, in whole frames of the game.
class WheeledCourse {
public:
    explicit WheeledCourse(int count) {
        app.world->openScene("wheels");
        makeCourse();
        for (int i = 0; i < count; ++i)
            cars.push_back(makeCar(startOf(i)));
    }

    void playSecond() {
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            // Torque and steering are set afresh before every frame, as step() does for the
            // raycast vehicles, so that both figures include the driving.
            for (const Car& car : cars) {
                for (int wheel : {2, 3})
                    car.wheels[wheel]->setMotorTorque(rearTorque(car.speed()));
                for (int wheel : {0, 1})
                    car.wheels[wheel]->setSteerAngle(steerDegrees(Clock::now()));
            }
            app.step();
        }
    }

    void requireAllOnGround() const {
        // Asked first, so that a fault in the game is reported as such and not as a wheel off the
        // ground.
        app.requireNoFault();
        for (const Car& car : cars)
            for (const Ref<WheelCollider>& wheel : car.wheels)
                if (!wheel->touchesGround()) throw std::runtime_error("a wheel left the course");
    }

private:
    FreshApp app;
    std::vector<Car> cars;
};

} // namespace

CarCosts carCosts(int count) {
    BulletCourse theirs(count);
    WheeledCourse ours(count);
    theirs.playSecond(); // Everyone lands and gets up to speed.
    ours.playSecond();
    // Taken in turns, and the cheapest of each: whatever else runs on the machine can only add to them.
    CarCosts least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    // With the second above, each side drives eleven seconds. A lap ends where the next begins, so
    // each covers one side's second alone.
    for (int second = 0; second < 10; ++second) {
        Stopwatch watch;
        theirs.playSecond();
        least.bullet = std::min(least.bullet, watch.lap());
        ours.playSecond();
        least.wheels = std::min(least.wheels, watch.lap());
    }
    theirs.requireAllOnGround();
    ours.requireAllOnGround();
    return least;
}

Parking parkOnSlope() {
    FreshApp app;
    app.world->openScene("wheels");
    const Quat slope = Quat::euler(-10, 0, 0);
    const Ref<BoxCollider> ground = createObject("Slope")->add<BoxCollider>();
    ground->setSize({40, 1, 40});
    // The slope turns about its middle at the origin, so the car's place, 1 m straight above that
    // middle before the turn, is turned with it. Ten degrees pull the car downhill with about 0.17
    // of its weight.
    ground->object->setRotation(slope);
    constexpr float slopeTop = 0.5f;    // Above the slope's middle.
    constexpr float restHeight = 0.5f;  // Of the wheels' centres above the ground, with the default springs.
    constexpr float parkingBrake = 400; // Newton metres, with which a car's controller parks.
    const Car car = makeCar(slope * Vec3(0, slopeTop + restHeight, 0), slope);
    for (const Ref<WheelCollider>& wheel : car.wheels)
        wheel->setBrakeTorque(parkingBrake);
    const auto seconds = [&](float length, auto&& eachFrame) {
        for (int frame = 0; frame < length * framesPerSecond; ++frame) {
            // Woken before every frame, since a body that has fallen asleep would stand still
            // whatever its brakes do.
            car.body->wake();
            app.step();
            eachFrame();
        }
    };
    seconds(2, [] {});
    // Taken after two seconds, so that the springs' settling does not count as drift.
    const Vec3 settled = car.body->object->position();
    double fastest = 0;
    seconds(10, [&] {
        // Two opposite corners of the box in the car's own space, so that a car that rocks about
        // its middle shows too, though its middle stands still.
        for (const Vec3 corner : {Vec3(-0.9f, 0, -2), Vec3(0.9f, 0.6f, 2)})
            fastest = std::max(fastest, double(car.body->velocityAt(car.body->object->pointToWorld(corner)).length()));
    });
    app.requireNoFault();
    // The drift in metres since it settled, then the greatest speed of either corner in metres a
    // second.
    return {distance(car.body->object->position(), settled), fastest};
}

} // namespace bench
