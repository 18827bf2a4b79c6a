# The whole GBA rebuild: sample sprites and a sample level go through
# sprbuild, a lump list file and BRASKOLT into a GBA IWAD; VELMORAN links it
# into a synthetic 8 MiB ROM image; ROSTEK dumps the IWAD back out, and the
# dumped files are checked against what went in.
gba=$out/rebuild
step "GBA rebuild: writing sample sprites, a sample level, a lump list and an 8 MiB ROM image into $gba"
"$build/demo/make_gba_inputs" "$gba"

# Each tool writes beside itself, so each gets a copy in a folder of its own;
# ROSTEK's output folders must exist before it runs.
for p in sprbuild BRASKOLT VELMORAN ROSTEK; do
    mkdir -p "$gba/$p"
    cp "$bin/$p" "$gba/$p/"
done
mkdir -p "$gba/ROSTEK/Sprites" "$gba/ROSTEK/Maps/MAP01"
# Runs a tool's copy from the rebuild folder (the list file's paths are
# relative to it), showing its command line, what it printed and its status.
gba_run() { (cd "$gba" && shown "$1" "./$1/$1" "${@:2}"); }
# The file as a GBA IWAD holds it: padded with 0xDD to a multiple of 4.
gba_padded() {
    cat "$1"
    head -c $(((4 - $(stat -c %s "$1") % 4) % 4)) /dev/zero | tr '\0' '\335'
}
gba_slot() { od -An -tx4 -j "$(($2))" -N4 "$1" | tr -d ' '; }

step "GBA rebuild: sprite pairs from the raw pictures (sprbuild -i)"
while read -r file width height x y; do
    gba_run sprbuild "$file" -i "$width" "$height" "$x" "$y"
done <"$gba/sprites.txt"

step "GBA rebuild: a first link with empty sprite tables, for the final lump order"
: >"$gba/sprbuild/SPRDEF.lmp"
: >"$gba/sprbuild/SPRTABLE.dat"
printf '  GBADOOM.lst names %d lump files:\n' "$(($(stat -c %s "$gba/GBADOOM.lst") / 256 - 1))"
tr -s ' ' '\n' <"$gba/GBADOOM.lst" | sed '/^$/d' | paste -sd' ' | fold -s -w 96 | sed 's/^/    /'
gba_run BRASKOLT GBADOOM.lst

step "GBA rebuild: the sprite tables from that IWAD's directory (sprbuild -s), then the final link"
gba_run sprbuild BRASKOLT/GBADOOM.WAD -s SPRLIST.lmp
gba_run BRASKOLT GBADOOM.lst
printf '  %s: %d bytes\n' "$gba/BRASKOLT/GBADOOM.WAD" "$(stat -c %s "$gba/BRASKOLT/GBADOOM.WAD")"

step "GBA rebuild: linking the IWAD into the ROM image (VELMORAN)"
gba_run VELMORAN doom.gba BRASKOLT/GBADOOM.WAD
rom=$gba/doom.gba
linked=$gba/VELMORAN/GBADOOM.GBA
printf '  %s: %d bytes = the ROM image (%d) + the IWAD (%d)\n' "$linked" "$(stat -c %s "$linked")" \
    "$(stat -c %s "$rom")" "$(stat -c %s "$gba/BRASKOLT/GBADOOM.WAD")"
printf '  pointer slot              before     after\n'
for s in 0x4E38:IWAD 0x1F30:SPRTABLE 0x14658:SPRTABLE 0x14834:SPRTABLE 0x6C76D0:MAP01-LEAFS 0x6C76D4:MAP02-LEAFS; do
    printf '  %-8s %-14s %s   %s\n' "${s%%:*}" "${s#*:}" "$(gba_slot "$rom" "${s%%:*}")" "$(gba_slot "$linked" "${s%%:*}")"
done
printf '  the appended IWAD begins "%s"\n' "$(tail -c +$((8388608 + 1)) "$linked" | head -c 4)"
# cmp -l lists each differing byte (1-based offset); it ends with status 1 when any differ.
changed=$({ cmp -l "$rom" <(head -c 8388608 "$linked") || true; } |
    awk '{ o = $1 - 1; s = o - o % 4; if (s != last) printf " 0x%X", s; last = s }')
printf '  4-byte slots of the image that changed, and nothing else:%s\n' "$changed"
printf '  SPRTABLE record 0: %d frames, first frame record at 0x%s in the IWAD, at 0x%s in the ROM\n' \
    "0x$(gba_slot "$gba/BRASKOLT/GBADOOM.WAD" 12)" "$(gba_slot "$gba/BRASKOLT/GBADOOM.WAD" 16)" "$(gba_slot "$linked" $((8388608 + 16)))"

step "GBA rebuild: dumping the IWAD back out (ROSTEK) and comparing with what went in"
gba_run ROSTEK BRASKOLT/GBADOOM.WAD -dumpgbasprites
gba_run ROSTEK BRASKOLT/GBADOOM.WAD -dumpmaplumps 1
same=0
differ=()
gba_compare() {
    if cmp -s <(gba_padded "$1") "$2"; then same=$((same + 1)); else differ+=("$2"); fi
}
while read -r file _; do
    name=$(basename "$file" .raw | tr a-z A-Z)
    gba_compare "$gba/sprbuild/$name.lmp" "$gba/ROSTEK/Sprites/$name.lmp"
    gba_compare "$gba/sprbuild/${name}_data.lmp" "$gba/ROSTEK/Sprites/${name}_data.lmp"
done <"$gba/sprites.txt"
gba_compare "$gba/sprbuild/SPRTABLE.dat" "$gba/ROSTEK/Sprites/SPRTABLE.lmp"
gba_compare "$gba/sprbuild/SPRDEF.lmp" "$gba/ROSTEK/Sprites/SPRTABLE_data.lmp"
for name in MAP01 THINGS LINEDEFS SIDEDEFS VERTEXES SEGS SSECTORS NODES SECTORS REJECT BLOCKMAP LEAFS; do
    gba_compare "$gba/lumps/$name.lmp" "$gba/ROSTEK/Maps/MAP01/$name.lmp"
done
if ((${#differ[@]})); then
    printf '  MISMATCH: %s\n' "${differ[@]}"
else
    printf '  all %d dumped files equal what went in (padded to 4 bytes with 0xDD, as the IWAD stores them)\n' "$same"
fi
printf '  sprites in %s, the level in %s\n' "$gba/ROSTEK/Sprites" "$gba/ROSTEK/Maps/MAP01"
