# BRASKOLT: linking 2,000 lump files of 0 to 8 KiB (about 8 MiB) against cat
# of the same files into one file. Goal: no slower than cat; aim for 0.8.
# Timed twice: into a fresh output (the linking itself), and over the output
# of the previous run, which both programs then empty first (on ext4 that
# costs the same several milliseconds to both). BRASKOLT always ends with
# status 1, hence --ignore-failure.
lumps=$work/braskolt/lumps
prog=$work/braskolt/prog
mkdir -p "$lumps" "$prog"
cp "$bin/BRASKOLT" "$prog/"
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
printf '  %d lump files, %d bytes\n' "$(find "$lumps" -name '*.lmp' | wc -l)" "$(cat "$lumps"/*.lmp | wc -c)"
# user + system seconds of a command in a hyperfine JSON export, by its position
cpu_of() { python3 -c "import json,sys; r=json.load(open(sys.argv[1]))['results'][int(sys.argv[2])]; print(r['user']+r['system'])" "$1" "$2"; }

braskolt_cmd="$prog/BRASKOLT $work/braskolt/list.dat"
cat_cmd="cat $lumps/*.lmp > $work/braskolt/cat.out"
for mode in fresh overwrite; do
    prepare=()
    [ "$mode" = fresh ] && prepare=(--prepare "rm -f $prog/GBADOOM.WAD $work/braskolt/cat.out")
    hyperfine --warmup 3 --runs 40 --style basic --ignore-failure "${prepare[@]}" \
        --export-json "$work/braskolt-$mode.json" -n BRASKOLT "$braskolt_cmd" -n cat "$cat_cmd" >/dev/null
    ratio "BRASKOLT / cat, $mode output, wall time (goal <= 1, aim 0.8)" \
        "$(mean_of "$work/braskolt-$mode.json" 0)" "$(mean_of "$work/braskolt-$mode.json" 1)"
    ratio "BRASKOLT / cat, $mode output, user + system time" \
        "$(cpu_of "$work/braskolt-$mode.json" 0)" "$(cpu_of "$work/braskolt-$mode.json" 1)"
done
