# The README's GBA rebuild, run as printed: the shell block that follows the
# comment naming this file in README.md, in an empty folder holding only the
# sample ROM image (the game's WAD inside), with the build's programs on PATH.
chain=$out/readme-chain
script=$out/readme-gba-chain.sh
step "The README's GBA rebuild, run as printed in $chain"
awk '/demo\/steps\/65-readme-gba-chain.sh/ { found = 1; next }
     found && /^```sh/ { inside = 1; next }
     inside && /^```/ { exit }
     inside { print }' "$here/../README.md" >"$script"
mkdir -p "$chain"
cp "$gba/doom.gba" "$chain/"
printf '  %d lines of README.md in %s, run in %s holding only doom.gba\n' "$(wc -l <"$script")" "$script" "$chain"
# bash -v shows each line of the block as it runs. The GBA tools end with
# status 1 after success too, so the block runs to its end; what they print
# tells how it went. Byte 0xD4 and its kind show as M-T (cat -v).
(cd "$chain" && PATH="$bin:$PATH" bash -v "$script") >"$out/readme-gba-chain.log" 2>&1 || true
grep -av '^Saving \|^Inspecting: ' "$out/readme-gba-chain.log" | cat -v | sed 's/^/  | /'
printf '  (%d "Saving" and %d "Inspecting" lines left out)\n' "$(grep -ac '^Saving ' "$out/readme-gba-chain.log")" \
    "$(grep -ac '^Inspecting: ' "$out/readme-gba-chain.log")"

# The linked image holds the ROM and the new IWAD, and the new IWAD holds the
# new picture where the old one was.
linked=$chain/VELMORAN/GBADOOM.GBA
iwad=$chain/BRASKOLT/GBADOOM.WAD
if grep -aq "Error\|Can't\|Invalid" "$out/readme-gba-chain.log" || [ ! -f "$linked" ]; then
    printf '  FAILED: the block did not run through; see %s\n' "$out/readme-gba-chain.log"
else
    printf '  %s: %d bytes = the ROM image (%d) + the new IWAD (%d)\n' "$linked" "$(stat -c %s "$linked")" \
        "$(stat -c %s "$chain/doom.gba")" "$(stat -c %s "$iwad")"
    mkdir -p "$chain/check/Sprites"
    cp "$bin/ROSTEK" "$chain/check/"
    (cd "$chain" && check/ROSTEK BRASKOLT/GBADOOM.WAD -dumpgbasprites >/dev/null) || true
    if cmp -s <(gba_padded "$chain/sprbuild/POSSA1.lmp") "$chain/check/Sprites/POSSA1.lmp" &&
        cmp -s <(gba_padded "$chain/sprbuild/POSSA1_data.lmp") "$chain/check/Sprites/POSSA1_data.lmp"; then
        printf '  the new IWAD holds the new POSSA1 pair (dumped again into %s)\n' "$chain/check/Sprites"
    else
        printf '  MISMATCH: the new IWAD does not hold the new POSSA1 pair\n'
    fi
fi
