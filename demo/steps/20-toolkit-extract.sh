# Tarvel: levels converted to PC PWADs, lumps extracted and expanded,
# listings and batch files written, WADs dumped out of their cartridges.

# The bytes of lump NAME of the little-endian WAD FILE, on standard output.
wad_lump() {
    local file=$1 name=$2 count dir i pos size entry
    read -r count dir < <(od -An -t d4 -j 4 -N 8 "$file")
    for ((i = 0; i < count; i++)); do
        read -r pos size < <(od -An -t d4 -j $((dir + 16 * i)) -N 8 "$file")
        entry=$(dd if="$file" bs=1 skip=$((dir + 16 * i + 8)) count=8 status=none | tr -d '\0')
        if [ "$entry" = "$name" ]; then
            dd if="$file" bs=1 skip="$pos" count="$size" status=none
            return
        fi
    done
}

# The size field of lump NAME of the little-endian WAD FILE, the name's
# compression flag (bit 7 of its first byte) ignored.
wad_lump_size() {
    local file=$1 name=$2 count dir i pos size entry
    read -r count dir < <(od -An -t d4 -j 4 -N 8 "$file")
    for ((i = 0; i < count; i++)); do
        entry=$(dd if="$file" bs=1 skip=$((dir + 16 * i + 8)) count=8 status=none | LC_ALL=C tr -d '\0' |
            LC_ALL=C tr '\200-\377' '\000-\177')
        if [ "$entry" = "$name" ]; then
            read -r pos size < <(od -An -t d4 -j $((dir + 16 * i)) -N 8 "$file")
            echo "$size"
            return
        fi
    done
}

# The middle texture named by each 30-byte sidedef record read from standard input.
middle_textures() {
    local sides i
    sides=$(mktemp)
    cat >"$sides"
    for ((i = 0; i + 30 <= $(stat -c %s "$sides"); i += 30)); do
        printf '%s ' "$(dd if="$sides" bs=1 skip=$((i + 20)) count=8 status=none | tr -d '\0')"
    done
    rm -f "$sides"
    echo
}

# Lump names and sizes of a little-endian PWAD.
wad_directory() {
    local file=$1 count dir i pos size entry
    read -r count dir < <(od -An -t d4 -j 4 -N 8 "$file")
    for ((i = 0; i < count; i++)); do
        read -r pos size < <(od -An -t d4 -j $((dir + 16 * i)) -N 8 "$file")
        entry=$(dd if="$file" bs=1 skip=$((dir + 16 * i + 8)) count=8 status=none | tr -d '\0')
        printf '%s(%d) ' "$entry" "$size"
    done
    echo
}

step "Converting each edition's MAP01 to a PC PWAD"
tarvel "$out/jagdoom.rom" -dumpmap 1 -renametextures
mv "$out/MAP01.wad" "$out/jaguar-MAP01.wad"
tarvel -gbawadformat "$out/gbadoom.gba" -dumpmap 1 -renametextures
mv "$out/MAP01.wad" "$out/gba-MAP01.wad"
tarvel -psxwadformat "$out/PSXDOOM.WAD" -dumpmap 1
echo "  wrote (each level's output renamed after its edition, since both are called MAP01.wad):"
for f in jaguar-MAP01.wad gba-MAP01.wad PSXMAP01.wad; do
    printf '    %s: %s\n' "$out/$f" "$(wad_directory "$out/$f")"
done
echo "  The walls' middle textures, as the GBA cartridge stores them (the lump extracted and expanded):"
tarvel -gbawadformat "$out/gbadoom.gba" -dumplump sidedefs
printf '    %s: %s\n' "$out/SIDEDEFS.lmp" "$(middle_textures <"$out/SIDEDEFS.lmp")"
printf '    after -renametextures, in %s: %s\n' "$out/gba-MAP01.wad" "$(wad_lump "$out/gba-MAP01.wad" SIDEDEFS | middle_textures)"
printf '  PlayStation vertexes (x y; 16.16 fixed point, fractions dropped): %s\n' \
    "$(wad_lump "$out/PSXMAP01.wad" VERTEXES | od -An -t d2 | tr -s ' ')"
printf '  PlayStation sector (light, special, tag; colour index and flags dropped): %s\n' \
    "$(wad_lump "$out/PSXMAP01.wad" SECTORS | od -An -t d2 -j 20 | tr -s ' ')"
if command -v zdbsp >/dev/null; then
    echo "  A PC tool reads the result: Debian's zdbsp node builder on the Jaguar level:"
    if zdbsp -q -t -o "$out/jaguar-MAP01-nodes.wad" "$out/jaguar-MAP01.wad" >/dev/null 2>&1; then
        printf '    wrote %s: %s\n' "$out/jaguar-MAP01-nodes.wad" "$(wad_directory "$out/jaguar-MAP01-nodes.wad")"
    fi
fi

step "Extracting lumps (compressed ones come out expanded)"
tarvel "$out/jagdoom.rom" -dumplump playpal
tarvel "$out/jagdoom.rom" -dumplump floor4
tarvel -psxwadformat "$out/PSXDOOM.WAD" -dumplump TROOA1
echo "  A lump the WAD lacks: one line, status 1, no file:"
tarvel -gbawadformat "$out/gbadoom.gba" -dumplump COLORMAP
# trooa1.lzs is the stream of the Nintendo 64 sprite TROOA1: it expands to that lump's size.
tarvel -n64wadformat "$out/DOOM64.WAD" -testlump "$out/trooa1.lzs" "$(wad_lump_size "$out/DOOM64.WAD" TROOA1)"
for f in PLAYPAL.lmp FLOOR4.lmp TROOA1.lmp swaplump.lmp; do
    printf '  wrote %s (%d bytes)\n' "$out/$f" "$(stat -c %s "$out/$f")"
done

step "Listings and batch files"
tarvel -psxwadformat "$out/PSXDOOM.WAD" -dumplist
tarvel -n64wadformat "$out/DOOM64.WAD" -dumplumplist
tarvel "$out/jagdoom.rom" -dumptexturelist
tarvel -n64wadformat "$out/DOOM64.WAD" -makebat
mv "$out/extract.bat" "$out/extract-makebat.bat"
tarvel -n64wadformat "$out/DOOM64.WAD" -makebat2
for f in lumplist.txt D64lumplist.txt textures.txt; do
    printf '  wrote %s:\n' "$out/$f"
    sed 's/^/    | /' "$out/$f"
done
printf '  wrote %s (-makebat: %d lines, renamed from extract.bat) and %s (-makebat2: %d lines); the first block of the second:\n' \
    "$out/extract-makebat.bat" "$(wc -l <"$out/extract-makebat.bat")" "$out/extract.bat" "$(wc -l <"$out/extract.bat")"
head -5 "$out/extract.bat" | sed 's/^/    | /'

step "Writing the cartridges' WADs out as files of their own"
tarvel "$out/jagdoom.rom" -dumpwad
tarvel -gbawadformat "$out/gbadoom.gba" -dumpwad
printf '  wrote %s (%d bytes, copied from byte 262144 on)\n' "$out/jagDoom.wad" "$(stat -c %s "$out/jagDoom.wad")"
printf '  wrote %s (%d bytes, header and directory now little-endian)\n' "$out/GBADOOM.wad" "$(stat -c %s "$out/GBADOOM.wad")"
