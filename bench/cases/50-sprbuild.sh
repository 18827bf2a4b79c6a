# sprbuild -s over a 4,096-entry directory with a 1,000-entry sprite list:
# 340 sprites of a rotated frame (five pictures) and a frame for all angles,
# each picture a sprite lump and a data lump, the rest other lumps; 660
# list entries match nothing. Timed against cat of the
# same two files, which is little more than starting a process. sprbuild
# always ends with status 1, hence -i.
sprwork=$work/sprbuild
mkdir -p "$sprwork"
cp "$bin/sprbuild" "$sprwork/"
python3 - "$sprwork" <<'PY'
import struct, sys, os
folder = sys.argv[1]
def sprite(k):
    return bytes(65 + (k // 26 ** i) % 26 for i in range(4))
names = []
for k in range(340):
    s = sprite(k)
    for pic in (b"A1", b"A2A8", b"A3A7", b"A4A6", b"A5", b"B0"):
        names += [s + pic, s + b"DATA"]
while len(names) < 4096:
    names.append(b"LUMP%04d" % len(names))
directory = b"".join(struct.pack("<ii", 0, 0) + n.ljust(8, b"\0") for n in names)
with open(os.path.join(folder, "big.wad"), "wb") as f:
    f.write(b"IWAD" + struct.pack("<ii", len(names), 12) + directory)
with open(os.path.join(folder, "SPRLIST.lmp"), "wb") as f:
    f.write(b"".join(sprite(k) + b"\0" * 4 for k in range(1000)))
PY
hyperfine -N -i --warmup 5 --runs 50 --export-json "$work/sprbuild.json" \
    "$sprwork/sprbuild $sprwork/big.wad -s $sprwork/SPRLIST.lmp" \
    "cat $sprwork/big.wad $sprwork/SPRLIST.lmp" >/dev/null
sprbuild_s=$(mean_of "$work/sprbuild.json" 0)
cat_s=$(mean_of "$work/sprbuild.json" 1)
awk -v t="$sprbuild_s" 'BEGIN { printf "  %-50s %.2f ms\n", "sprbuild -s, 4096 entries x 1000 sprites", t * 1000 }'
ratio "sprbuild -s / cat of the same files" "$sprbuild_s" "$cat_s"

# The derivation alone, in-process: through the directory index, and as a
# full directory scan per list entry with linear lookups.
"$benchbin/sprite_tables_bench" --benchmark_format=json --benchmark_out="$work/sprite_tables.json" >/dev/null
indexed_s=$(python3 -c "import json,sys; r={b['name']: b['real_time'] for b in json.load(open(sys.argv[1]))['benchmarks']}; print(r['BM_IndexedDerivation'])" "$work/sprite_tables.json")
scan_s=$(python3 -c "import json,sys; r={b['name']: b['real_time'] for b in json.load(open(sys.argv[1]))['benchmarks']}; print(r['BM_FullScanDerivation'])" "$work/sprite_tables.json")
awk -v a="$indexed_s" -v b="$scan_s" 'BEGIN { printf "  %-50s %.3f ms\n  %-50s %.3f ms\n", "derivation through the index", a, "derivation by full scans", b }'
ratio "full scans / index (speed-up)" "$scan_s" "$indexed_s"
