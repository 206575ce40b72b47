#!/usr/bin/env bash
# Plays the garage and draws each ground vehicle beside the hero, then a strip of eight frames of it driven off in a
# curve, a quarter of a second apart: NAME_beside.png and NAME_1.png to NAME_8.png.
# The pictures are for looking at while the vehicles' models and motion are made, and are not kept in the repository.
#   scripts/vehicle_pictures.sh FOLDER [VEHICLE...]     car, motorbike and sphere when none is named
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(realpath -m "${1:?a folder for the pictures}")
shift
vehicles=("$@")
[ ${#vehicles[@]} -gt 0 ] || vehicles=(car motorbike sphere)
mkdir -p "$folder"
player="Players/Player 1/Character"

# Where each station's vehicle stands in the garage, and a place 2.5 m to its left, facing it, to get on from.
declare -A station=([car]="Car/Car" [motorbike]="Motorbike/Motorbike" [sphere]="Sphere/Sphere")
declare -A beside=([car]="[-20.5, 0.2, 22]" [motorbike]="[15.5, 0.2, 22]" [sphere]="[43.5, 0.2, 22]")

for name in "${vehicles[@]}"; do
    [ -n "${station[$name]:-}" ] || { echo "There is no vehicle $name in the garage." >&2; exit 2; }
    {
        printf 'step 30\ncall "%s" SceneObject setPosition %s\nstep 40\n' "$player" "${beside[$name]}"
        printf 'mouse by 300 0\nstep 20\nshot "%s/%s_beside.png"\nmouse by -300 0\nstep 20\n' "$folder" "$name"
        printf 'key E down\nstep 2\nkey E up\nstep 120\nkey W down\nkey D down\nstep 60\n'
        for frame in 1 2 3 4 5 6 7 8; do printf 'step 15\nshot "%s/%s_%s.png"\n' "$folder" "$name" "$frame"; done
        printf 'key W up\nkey D up\nstats\n'
    } | "$root/play" --headless --drive --scene garage 2>/dev/null | grep -v '^{"ok":true}$' || true
done
