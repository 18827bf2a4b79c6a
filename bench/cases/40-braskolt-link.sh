# BRASKOLT: linking 2,000 lump files of 0 to 8 KiB (about 8 MiB) against cat
# of the same files into one file. Goal: no slower than cat; aim for 0.8.
# (BRASKOLT always ends with status 1, hence --ignore-failure.)
lumps=$work/braskolt/lumps
mkdir -p "$lumps" "$work/braskolt/prog"
cp "$bin/BRASKOLT" "$work/braskolt/prog/"
python3 - "$lumps" "$work/braskolt/list.dat" <<'PY'
import os, random, sys
folder, listfile = sys.argv[1], sys.argv[2]
rng = random.Random(40)
paths = []
for i in range(2000):
    path = os.path.join(folder, "L%04d.lmp" % i)
    with open(path, "wb") as f:
        f.write(rng.randbytes(rng.randint(0, 8192)))
    paths.append(path)
# The list editor's encoding: 256-byte blank-filled records, then a blank one.
with open(listfile, "wb") as f:
    for p in paths + [""]:
        f.write(p.encode().ljust(256, b" ")[:256])
PY
printf '  %d lump files, %d bytes\n' "$(ls "$lumps" | wc -l)" "$(cat "$lumps"/*.lmp | wc -c)"
hyperfine --warmup 3 --runs 30 --style basic --ignore-failure --export-json "$work/braskolt.json" \
    -n BRASKOLT "$work/braskolt/prog/BRASKOLT $work/braskolt/list.dat" \
    -n cat "cat $lumps/*.lmp > $work/braskolt/cat.out"
ratio "BRASKOLT link / cat of the same files (goal <= 1, aim 0.8)" \
    "$(mean_of "$work/braskolt.json" 0)" "$(mean_of "$work/braskolt.json" 1)"
