# The Nintendo 64 second codec (Google Benchmark): expansion against a plain
# expander written from the codec's steps; compression against the test-side
# LZSS compressor, with the compressed sizes of the same freedoom2 lumps.
"$benchbin/n64_codec_bench" --benchmark_format=json --benchmark_out="$work/n64.json" \
    --benchmark_out_format=json --benchmark_min_time=0.5 >/dev/null 2>"$work/n64.err" || cat "$work/n64.err"
python3 - "$work/n64.json" <<'PY'
import json, sys
runs = {r["name"]: r for r in json.load(open(sys.argv[1]))["benchmarks"]}
def mbs(name): return runs.get(name, {}).get("bytes_per_second", 0) / 1e6
fast, plain = mbs("BM_N64Expand"), mbs("BM_N64PlainExpand")
size = runs.get("BM_N64Compress", {}).get("input_bytes", 0)
print(f"  expansion of {size / 2**20:.1f} MiB of freedoom2 lumps: {fast:.0f} MB/s, plain expander {plain:.0f} MB/s")
print(f"  {'expansion / plain (goal >= 1.5)':<50} {(fast / plain if plain else 0):.2f}")
print(f"  {'compressor':<18}{'MB/s':>8}{'compressed bytes':>20}{'of the input':>15}")
for label, name in (("second codec", "BM_N64Compress"), ("LZSS", "BM_LzssCompress")):
    packed = runs.get(name, {}).get("compressed_bytes", 0)
    print(f"  {label:<18}{mbs(name):>8.1f}{packed:>20.0f}{(packed / size if size else 0):>15.1%}")
PY
