// The cockpit display: what it hides at start, and what it reads out every frame while on.

#include "vehicles/aircraft/ship_interface_info.h"

#include "common/angles.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {

COMPONENT(shipInterfaceInfo,
          FIELDS(vehicle, compassEnabled, interfaceCanvas, compassBase, north, south, east, west, altitudeMarks,
                 pitchValue, yawValue, rollValue, altitudeValue, velocityValue, coordinateXValue, coordinateYValue,
                 coordinateZValue, level, (altitudeMarkSpeed, "1/s", 0), healthBar, energyBar, fuelBar, weaponName,
                 weaponAmmo, canLand, enginesState, healthContent, energyContet, fuelContent, weaponContent, HUDManager,
                 gravityManager, weaponManager, mainRigidbody),
          STATE(interfaceEnabled, (compassDirection, "degrees"), (compassDirectionAux, "degrees"), normal,
                (currentSpeed, "m/s"), showHealth, showEnergy, showFuel, hasWeapons, vehicleTransform),
          METHODS(enableOrDisableInterface, shipCanLand, shipEnginesState));

namespace {

/// Canvas units of the compass strip per degree of heading.
constexpr float stripPerDegree = 2;
/// After an angle: a space and the ordinal sign U+00BA, not the degree sign.
constexpr std::string_view angleSuffix = " \u00ba";

std::string whole(float value) { return numberText(value, 0); }

/// A euler angle, read in [0, 360), as a whole number of degrees: just under a full turn rounds to 0, not 360.
std::string wholeAngle(float degrees) {
    // Rounding comes before the test because 359.6 is itself below 360 and only reaches it once
    // rounded.
    const float rounded = std::round(degrees);
    return whole(rounded >= 360 ? rounded - 360 : rounded) + std::string(angleSuffix);
}

/// Kilometres an hour in a metre a second.
constexpr float kilometresAnHourEachMetreASecond = 3.6f;

// The maximum goes in first so that the value is set against the new range, not the old one.
void fill(Ref<Slider> bar, float maximum) {
    bar->maxValue = maximum;
    bar->setValue(maximum);
}

// A read-out with no text assigned is skipped, so a cockpit may leave some out.
void write(Ref<Text> text, std::string value) {
    if (text) text->setText(std::move(value));
}

} // namespace

// The weapon, health, energy and fuel flags are decided once here, and later frames only read
// them. Changing the HUD manager's settings afterwards neither shows nor hides a panel.
void shipInterfaceInfo::onStart() {
    hasWeapons = weaponManager && weaponManager->isEnabled();
    if (!hasWeapons) weaponContent->setActive(false);
    // The amounts held at start become the full marks of the bars, so they must already be set
    // when this runs.
    fill(healthBar, HUDManager->healthAmount);
    fill(energyBar, HUDManager->boostAmount);
    fill(fuelBar, HUDManager->fuelAmount);
    showHealth = !HUDManager->invincible;
    if (!showHealth) healthContent->setActive(false);
    showEnergy = !HUDManager->infiniteBoost;
    if (!showEnergy) energyContet->setActive(false);
    showFuel = HUDManager->vehicleUseFuel && !HUDManager->infiniteFuel;
    if (!showFuel) fuelContent->setActive(false);
    vehicleTransform = vehicle;
    // The display starts hidden, and onFrame does nothing until it is enabled.
    enableOrDisableInterface(false);
}

void shipInterfaceInfo::enableOrDisableInterface(bool state) {
    interfaceEnabled = state;
    interfaceCanvas->setActive(state);
}

// The aircraft calls this every physics step while driven, after its ground ray. It does not look
// at interfaceEnabled, so the text is current when the display comes on.
void shipInterfaceInfo::shipCanLand(bool state) { canLand->setText(Translation::of(state ? "YES" : "NO")); }

void shipInterfaceInfo::shipEnginesState(bool state) { enginesState->setText(Translation::of(state ? "ON" : "OFF")); }

void shipInterfaceInfo::onFrame() {
    if (!interfaceEnabled) return;
    currentSpeed = mainRigidbody->velocity().length();
    // The one switch covers both the compass strip and the pitch ladder.
    if (compassEnabled) {
        turnCompass();
        moveLadder();
    }
    writeReadOuts();
    // The level turns by the vehicle's roll alone, in its own local space.
    if (level) level->object->setLocalEulerAngles({0, 0, vehicleTransform->eulerAngles().z});
    if (hasWeapons && weaponManager) showWeapon();
    fillBars();
}

void shipInterfaceInfo::turnCompass() {
    // The cast drops the fraction, so the strip moves in steps of one degree, or two canvas units.
    int heading = static_cast<int>(std::abs(vehicleTransform->eulerAngles().y));
    if (heading >= 361) heading %= 360;
    compassDirection = heading;
    // Two readings of the heading keep each mark's jump away from the centre. The folded one jumps
    // past 180, which suits north and east; the full one jumps at 0, which suits south and west.
    // At heading 270 the folded value is -90, so north sits at 180, west at 0 and south at -180.
    compassDirectionAux = heading <= 180 ? heading : heading - 360;
    const float folded = static_cast<float>(compassDirectionAux);
    const float full = static_cast<float>(compassDirection);
    north->setOffset({-stripPerDegree * folded, 0});
    south->setOffset({180 * stripPerDegree - stripPerDegree * full, 0});
    east->setOffset({90 * stripPerDegree - stripPerDegree * folded, 0});
    west->setOffset({270 * stripPerDegree - stripPerDegree * full, 0});
}

/// The ladder climbs with the pitch against the gravity up.
void shipInterfaceInfo::moveLadder() {
    normal = gravityManager->getCurrentNormal();
    if (!altitudeMarks) return;
    // The cross product's length is the sine of the lean from the gravity up, and its local x is
    // the share that comes from pitch. A nose 30 degrees up gives -0.5, hence -30 degrees.
    const Vec3 tilt = vehicleTransform->directionToLocal(cross(normal.normalized(), vehicleTransform->up()));
    const float pitch = asinDegrees(tilt.x);
    // One canvas unit stands for one degree, and altitudeMarkSpeed caps the units moved in a
    // second, so the ladder trails behind quick pitching.
    altitudeMarks->setOffset(moveToward(altitudeMarks->offset(), {0, pitch}, Clock::frameTime() * altitudeMarkSpeed));
}

void shipInterfaceInfo::writeReadOuts() {
    const Vec3 angles = vehicleTransform->eulerAngles();
    const Vec3 position = vehicleTransform->position();
    // Angles are shown unsigned, so a nose 10 degrees up reads 350.
    write(pitchValue, wholeAngle(angles.x));
    write(yawValue, wholeAngle(angles.y));
    write(rollValue, wholeAngle(angles.z));
    // This is the world height, the same number as the Y coordinate, not the distance to the
    // ground.
    write(altitudeValue, whole(position.y) + " m");
    // The body's speed is in metres a second; the text names kilometres an hour.
    write(velocityValue, whole(currentSpeed * kilometresAnHourEachMetreASecond) + " km/h");
    write(coordinateXValue, whole(position.x));
    write(coordinateYValue, whole(position.y));
    write(coordinateZValue, whole(position.z));
}

void shipInterfaceInfo::showWeapon() {
    const Shared<vehicleWeaponSystem::vehicleWeapons> weapon = weaponManager->currentWeapon;
    // With no current weapon, the last name and ammunition stay on show.
    if (!weapon) return;
    weaponName->setText(Translation::of(weapon->Name));
    weaponAmmo->setText(fmt::format("{}/{}", weapon->clipSize, weapon->remainAmmo));
}

// Bars whose panels onStart hid are left alone; the others are measured against the maximum set
// there.
void shipInterfaceInfo::fillBars() {
    if (showHealth) healthBar->setValue(HUDManager->getCurrentHealthAmount());
    if (showEnergy) energyBar->setValue(HUDManager->getCurrentEnergyAmount());
    if (showFuel) fuelBar->setValue(HUDManager->getCurrentFuelAmount());
}

} // namespace game
