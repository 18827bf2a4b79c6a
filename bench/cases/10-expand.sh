# Lump expansion against a plain byte-at-a-time loop and memcpy (Google Benchmark).
"$benchbin/expand_bench" --benchmark_format=json --benchmark_out="$work/expand.json" \
    --benchmark_out_format=json --benchmark_min_time=0.3 >/dev/null 2>"$work/expand.err" || cat "$work/expand.err"
python3 - "$work/expand.json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
speed = {}
for r in runs:
    kind, arg = r["name"].split("/")[:2]
    speed[(kind, int(arg))] = r.get("bytes_per_second", 0) / 1e6
names = ["freedoom2 lumps", "4 MiB stream", "1 MiB zeros", "1 MiB random"]
print(f"  {'data':<18}{'expand MB/s':>14}{'plain loop MB/s':>18}{'memcpy MB/s':>14}{'expand/plain':>15}")
for i, n in enumerate(names):
    e, p, m = speed.get(("BM_Expand", i), 0), speed.get(("BM_PlainLoop", i), 0), speed.get(("BM_Memcpy", i), 0)
    print(f"  {n:<18}{e:>14.0f}{p:>18.0f}{m:>14.0f}{(e / p if p else 0):>15.2f}")
PY
