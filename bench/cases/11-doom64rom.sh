# Tarvel -doom64rom on a 16 MiB image against dd conv=swab and cp of the same bytes.
head -c 16777216 /dev/urandom >"$work/rom.z64"
length=$((16777216 - 10676048))
hyperfine -N -i --warmup 3 --runs 30 --export-json "$work/rom.json" \
    "$bin/Tarvel -doom64rom $work/rom.z64" \
    "dd if=$work/rom.z64 of=$work/dd.wad bs=1M iflag=skip_bytes,count_bytes skip=408848 count=$length conv=swab status=none" \
    "cp $work/rom.z64 $work/copy.z64" >/dev/null
tarvel=$(mean_of "$work/rom.json" 0)
dd=$(mean_of "$work/rom.json" 1)
cp=$(mean_of "$work/rom.json" 2)
printf '  Tarvel %.2f ms, dd conv=swab %.2f ms, cp of the whole image %.2f ms\n' \
    "$(echo "$tarvel*1000" | bc -l)" "$(echo "$dd*1000" | bc -l)" "$(echo "$cp*1000" | bc -l)"
ratio "Tarvel -doom64rom time / dd conv=swab time (goal <= 1)" "$tarvel" "$dd"
cmp <(head -c $((length / 2 * 2)) "$work/dd.wad") "$work/DOOM64.WAD" && echo "  same bytes as dd conv=swab"
