#!/usr/bin/env bash
# Plays the range and draws each weapon in the hero's hands: drawn, seen from his right and from the front, aimed from
# behind, and through the eye, carried and aimed. A pair of handguns is chosen on the weapons wheel, one for each hand.
# Then the arsenal scene: every gun on a wall beside the hero, and the effects of the shots on a second wall.
# The pictures are for looking at while the arsenal's poses and models are made, and are not kept in the repository.
#   scripts/arsenal_pictures.sh FOLDER [WEAPON...]     all the range's weapons when none is named
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(realpath -m "${1:?a folder for the pictures}")
shift
weapons=("$@")
[ ${#weapons[@]} -gt 0 ] || weapons=(Pistol Revolver Rifle Shotgun Sniper Grenade "Homing Launcher" "Seeker Launcher" Bow
    "Dart Gun" Laser Healer "Black Hole" Pair)
mkdir -p "$folder"
player="Players/Player 1/Character"

press() { printf 'key %s down\nstep 2\nkey %s up\n' "$1" "$1"; }
give() { printf 'call "%s" playerWeaponsManager enableWeaponByName "%s"\nstep 10\n' "$player" "$1"; }

# On the open wheel the hand keys move it aside, and the pointer chooses for that hand: the pistol's slot is at the top,
# the revolver's at the bottom.
pair() {
    give Pistol
    give Revolver
    printf 'key Y down\nstep 20\n'
    press Period
    printf 'mouse at 640 700\nstep 15\n'
    press Comma
    printf 'mouse at 640 20\nstep 15\nkey Y up\nstep 240\n'
}

# Orbiting the view turns the camera round the hero, who keeps facing the range while he only carries the weapon.
pictures() {
    local name=$1
    printf 'mouse by 360 0\nstep 30\nshot "%s/%s_side.png"\n' "$folder" "$name"
    printf 'mouse by 260 0\nstep 30\nshot "%s/%s_front.png"\n' "$folder" "$name"
    printf 'mouse by -620 0\nstep 30\nkey Mouse1 down\nstep 60\nshot "%s/%s_aimed.png"\nkey Mouse1 up\nstep 40\n' \
        "$folder" "$name"
    press V
    printf 'step 90\nshot "%s/%s_first_person.png"\n' "$folder" "$name"
    printf 'key Mouse1 down\nstep 60\nshot "%s/%s_first_person_aimed.png"\nkey Mouse1 up\nstep 10\n' "$folder" "$name"
}

for weapon in "${weapons[@]}"; do
    file=$(tr ' A-Z' '_a-z' <<<"$weapon")
    {
        printf 'step 30\n'
        if [ "$weapon" = Pair ]; then
            pair
        else
            give "$weapon"
            press H
            printf 'step 150\n'
        fi
        pictures "$file"
        printf 'stats\n'
    } | "$root/play" --headless --drive --scene range 2>/dev/null | grep -v '^{"ok":true}$' || true
done
printf 'step 20\nshot "%s/arsenal.png"\ncall "Camera" SceneObject setPosition [5.45, 1.4, -3]\nstep 2\nshot "%s/effects.png"
step 30\nshot "%s/effects_later.png"\n' "$folder" "$folder" "$folder" |
    "$root/play" --headless --drive --scene arsenal 2>/dev/null | grep -v '^{"ok":true}$' || true
echo "The pictures are in $folder."
