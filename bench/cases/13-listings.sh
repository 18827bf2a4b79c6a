# Tarvel's listing and batch commands over a long directory: a Nintendo 64
# WAD of 160,000 sprite entries (every other one with its palette lump,
# about 2.5 MB), against the same WAD of 16,000. Each lookup goes through an
# index of the names, so ten times the entries take about ten times as long
# (n log n); goal: at most 14 times, and the large one well under a second.
listings=$work/listings
mkdir -p "$listings"
python3 - "$listings" <<'PY'
import struct, sys
folder = sys.argv[1]
def wad(path, sprites):
    names = [b"S_START"]
    for i in range(sprites):
        stem = b"%04X" % (i % 65536)
        names.append(stem[:4] + b"A1")
        if i % 2 == 0:
            names.append(b"PAL" + stem[:4] + b"0")
    names += [b"S_END", b"ENDOFWAD"]
    directory = b"".join(struct.pack("<ii8s", 12, 0, n) for n in names)
    with open(path, "wb") as f:
        f.write(struct.pack("<4sii", b"IWAD", len(names), 12) + directory)
wad(folder + "/large.wad", 106667)
wad(folder + "/small.wad", 10667)
PY
for size in small large; do
    printf '  %s.wad: %d bytes\n' "$size" "$(wc -c <"$listings/$size.wad")"
done
for command in -makebat2 -makebat -dumplumplist; do
    hyperfine --warmup 1 --runs 5 --style basic \
        --export-json "$listings/$command.json" \
        -n small "$bin/Tarvel -n64wadformat $listings/small.wad $command" \
        -n large "$bin/Tarvel -n64wadformat $listings/large.wad $command" >/dev/null
    printf '  %-50s %.3f s\n' "$command, 160,000 entries" "$(mean_of "$listings/$command.json" 1)"
    ratio "$command: 160,000 / 16,000 entries (goal <= 14)" \
        "$(mean_of "$listings/$command.json" 1)" "$(mean_of "$listings/$command.json" 0)"
done
