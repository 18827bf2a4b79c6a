# sprbuild: sample raw images become sprite pairs, the sprite tables are
# derived over a WAD with the final lump order, and BRASKOLT links it all.
# Both programs write beside themselves, so they run from copies in $out/gba.
gba=$out/gba
mkdir -p "$gba"
cp "$bin/sprbuild" "$gba/"
cp "$bin/BRASKOLT" "$gba/"

# Like tool, for the copies in $gba.
gbatool() { shown "$gba/$1" "$gba/$1" "${@:2}"; }

# The directory of a little-endian WAD: index, position, size, name.
show_directory() {
    local wad=$1 count dir i
    read -r count dir < <(od -A n -t d4 -j 4 -N 8 "$wad")
    printf '  %s: %d entries\n' "$wad" "$count"
    for ((i = 0; i < count; i++)); do
        local at=$((dir + 16 * i)) pos size name
        read -r pos size < <(od -A n -t d4 -j "$at" -N 8 "$wad")
        name=$(dd if="$wad" bs=1 skip=$((at + 8)) count=8 status=none | tr -d '\0')
        printf '  %4d  pos %7d  size %6d  %s\n' "$i" "$pos" "$size" "$name"
    done
}

# SPRDEF's frame records: rotation flag, the picture (directory index) shown
# at rotations 1 to 8, and which of them are drawn mirrored.
show_frames() {
    local sprdef=$1 k frames
    frames=$(($(stat -c %s "$sprdef") / 44))
    for ((k = 0; k < frames; k++)); do
        local at=$((44 * k)) flag pictures mirrored
        flag=$(od -A n -t u1 -j "$at" -N 1 "$sprdef" | tr -s ' ')
        pictures=$(od -A n -t d4 -w32 -j $((at + 4)) -N 32 "$sprdef" | tr -s ' ')
        mirrored=$(od -A n -t u1 -j $((at + 36)) -N 8 "$sprdef" | tr -s ' ')
        printf '    frame %d: rotated%s  pictures%s  mirrored%s\n' "$k" "$flag" "$pictures" "$mirrored"
    done
}

step "Turning the sample raw images into sprite pairs (sprbuild -i)"
while read -r image width height x y; do
    gbatool sprbuild "$out/sprites/$image" -i "$width" "$height" "$x" "$y"
done < "$out/sprites/sprites.txt"
ls -l "$gba"/*.lmp

# The lump list: SPRTABLE first, SPRDEF, then the sprite pairs between the
# sprite section's markers; 256-byte blank-filled records and a closing
# record of blanks (which BRASKOLT names ENDOFWAD).
: > "$gba/S_START.lmp"
: > "$gba/S_END.lmp"
lumps=("$gba/SPRTABLE.dat" "$gba/SPRDEF.lmp" "$gba/S_START.lmp")
while read -r image _; do
    lump=$(basename "$image" .raw)
    lumps+=("$gba/${lump^^}.lmp" "$gba/${lump^^}_data.lmp")
done < "$out/sprites/sprites.txt"
lumps+=("$gba/S_END.lmp")
{
    for lump in "${lumps[@]}"; do printf '%-256s' "$lump"; done
    printf '%256s' ''
} > "$gba/sprites.dat"
printf '  lump list %s: %d records\n' "$gba/sprites.dat" $((${#lumps[@]} + 1))

step "Linking once with empty tables, to get the final lump order"
: > "$gba/SPRTABLE.dat"
: > "$gba/SPRDEF.lmp"
gbatool BRASKOLT "$gba/sprites.dat"

step "Deriving the sprite tables over that WAD (sprbuild -s)"
gbatool sprbuild "$gba/GBADOOM.WAD" -s "$out/sprites/SPRLIST.lmp"
printf '  SPRTABLE.dat (frame count, offset into SPRDEF; last list entry first):\n'
od -A d -t d4 -w8 -v "$gba/SPRTABLE.dat" | sed 's/^/    /'
printf '  SPRDEF.lmp (frame records):\n'
show_frames "$gba/SPRDEF.lmp"

step "Linking again with the tables: $gba/GBADOOM.WAD"
gbatool BRASKOLT "$gba/sprites.dat"
show_directory "$gba/GBADOOM.WAD"
