# VELMORAN against cat of the same two files, and ROSTEK -dumpgbasprites
# against cp of the same number of files. Sourced by bench/run. Every
# command runs under sh -c, the references need it for their redirection
# or glob, so all carry the same start-up cost.
rl=$work/romlink
mkdir -p "$rl/tools/Sprites" "$rl/copies" "$rl/pairs"
cp "$bin/VELMORAN" "$bin/ROSTEK" "$rl/tools/"

# An 8 MiB ROM image, a 4 MiB GBA IWAD of map-sized lumps, and an IWAD of
# 1,000 sprite pairs of realistic sizes, written little-endian with 0xDD fill.
python3 - "$rl" <<'PY'
import os, random, struct, sys
root = sys.argv[1]
random.seed(60)
def iwad(path, lumps):
    data, entries, pos = bytearray(), [], 12
    for name, body in lumps:
        padded = body + b'\xdd' * (-len(body) % 4)
        entries.append(struct.pack('<ii8s', pos if body else pos, len(padded), name.encode()))
        data += padded
        pos += len(padded)
    with open(path, 'wb') as f:
        f.write(b'IWAD' + struct.pack('<ii', len(entries), 12 + len(data)) + data + b''.join(entries))
with open(os.path.join(root, 'doom.gba'), 'wb') as f:
    f.write(os.urandom(8 << 20))
lumps = [('SPRTABLE', struct.pack('<%dI' % 256, *([1, 0] * 128))), ('SPRDEF', os.urandom(44 * 600))]
while sum(len(b) for _, b in lumps) < (4 << 20) - 70000:
    m = len(lumps) // 12 + 1
    lumps.append(('MAP%02d' % m, b''))
    for n in ('THINGS', 'LINEDEFS', 'SIDEDEFS', 'VERTEXES', 'SEGS', 'SSECTORS', 'NODES', 'SECTORS', 'REJECT', 'BLOCKMAP', 'LEAFS'):
        lumps.append((n, os.urandom(random.randint(1000, 60000))))
iwad(os.path.join(root, 'GBADOOM.WAD'), lumps)
pairs = []
for i in range(1000):
    pairs.append(('S%03dA%d' % (i, i % 8 + 1), os.urandom(random.randint(100, 2000))))
    pairs.append(('S%03dDATA' % i, os.urandom(random.randint(200, 4000))))
iwad(os.path.join(root, 'SPRITES.WAD'), pairs + [('T_START', b'')])
for name, body in pairs:
    with open(os.path.join(root, 'pairs', name + '.lmp'), 'wb') as f:
        f.write(body)
PY
printf '  ROM image %d bytes, IWAD %d bytes; %d sprite lump files\n' \
    "$(stat -c %s "$rl/doom.gba")" "$(stat -c %s "$rl/GBADOOM.WAD")" "$(ls "$rl/pairs" | wc -l)"

hyperfine -N -i --warmup 5 --runs 40 --export-json "$rl/link.json" \
    "sh -c '$rl/tools/VELMORAN $rl/doom.gba $rl/GBADOOM.WAD'" \
    "sh -c 'cat $rl/doom.gba $rl/GBADOOM.WAD > $rl/cat.out'" >/dev/null
cmp -s <(head -c 8388608 "$rl/tools/GBADOOM.GBA" | tail -c 100000) <(head -c 8388608 "$rl/doom.gba" | tail -c 100000) ||
    echo "  (the linked image differs from the input where no slot lies)"
hyperfine -N -i --warmup 3 --runs 20 --export-json "$rl/dump.json" \
    "sh -c '$rl/tools/ROSTEK $rl/SPRITES.WAD -dumpgbasprites > /dev/null'" \
    "sh -c 'cp $rl/pairs/* $rl/copies/'" >/dev/null
printf '  %d files dumped\n' "$(ls "$rl/tools/Sprites" | wc -l)"

link=$(mean_of "$rl/link.json" 0)
catted=$(mean_of "$rl/link.json" 1)
dump=$(mean_of "$rl/dump.json" 0)
copied=$(mean_of "$rl/dump.json" 1)
awk -v a="$link" -v b="$catted" -v c="$dump" -v d="$copied" \
    'BEGIN { printf "  VELMORAN %.2f ms, cat %.2f ms; ROSTEK %.2f ms, cp %.2f ms\n", a * 1000, b * 1000, c * 1000, d * 1000 }'
ratio "VELMORAN / cat (goal at most 1.2)" "$link" "$catted"
ratio "ROSTEK -dumpgbasprites / cp of 2,000 files (goal at most 1.5)" "$dump" "$copied"
