# BRASKOLT: sample lump files and a lump list linked into a GBA IWAD.
step "Writing sample lump files into $out/lumps and a lump list $out/gbadoom.dat (the list editor's format)"
lumps=$out/lumps
mkdir -p "$lumps"
printf 'sample palette' > "$lumps/PLAYPAL.lmp"        # 14 bytes: padded to 16
printf 'colormap' > "$lumps/COLORMAP.lmp"             # 8 bytes: no fill
: > "$lumps/S_START.lmp"                              # markers: no data
printf 'sprite' > "$lumps/TROOA1.lmp"
printf 'pixels' > "$lumps/TROOA1_data.lmp"            # inside the sprite section: TROODATA
: > "$lumps/S_END.lmp"
printf 'level' > "$lumps/mapinfo.lmp"
"$build/demo/make_lump_list" "$out/gbadoom.dat" \
    "$lumps/PLAYPAL.lmp" "$lumps/COLORMAP.lmp" "$lumps/S_START.lmp" "$lumps/TROOA1.lmp" \
    "$lumps/TROOA1_data.lmp" "$lumps/S_END.lmp" "" "$lumps/mapinfo.lmp"
printf '  %s: %d records of 256 bytes (8 items, one of them an empty slot, then the closing record)\n' \
    "$out/gbadoom.dat" "$(($(stat -c %s "$out/gbadoom.dat") / 256))"

step "Linking them with BRASKOLT, which writes GBADOOM.WAD beside itself (a copy runs from $out)"
cp "$bin/BRASKOLT" "$out/BRASKOLT"
bin=$out tool BRASKOLT "$out/gbadoom.dat"
rm "$out/BRASKOLT"

step "The directory of $out/GBADOOM.WAD"
"$build/demo/show_iwad_directory" "$out/GBADOOM.WAD"
