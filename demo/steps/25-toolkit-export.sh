# Tarvel: what each sample file is (-info), each edition's WAD taken out
# whole (-exportall: every lump, every picture as a PNG, every level, and an
# index), and all the pictures on one contact sheet.
step "What each file is (Tarvel -info): ROM images, bare WADs, a converted level"
for f in jagdoom.rom gbadoom.gba doom64.z64 PSXDOOM.WAD DOOM64.WAD jaguar-MAP01.wad; do
    tarvel -info "$out/$f"
done

exports=$out/export
mkdir -p "$exports"
# What an export wrote: counts, the index's first lines that name a picture,
# its notes, and any failure.
show_export() {
    local folder=$exports/$1
    printf '  %s: files in lumps/ %d, pictures/ %d, maps/ %d; from its index.txt:\n' "$folder" \
        "$(ls "$folder/lumps" | wc -l)" "$(ls "$folder/pictures" | wc -l)" "$(ls "$folder/maps" | wc -l)"
    { head -1 "$folder/index.txt"; grep -a 'pictures/' "$folder/index.txt" | head -3; grep -a '^note' "$folder/index.txt" || true; } |
        sed 's/^/    | /'
    if grep -aq '^failed' "$folder/index.txt"; then
        grep -a '^failed' "$folder/index.txt" | sed 's/^/    FAILED | /'
    fi
}

step "Taking each edition's WAD out whole (Tarvel -exportall) into $exports"
tarvel "$out/jagdoom.rom" -exportall "$exports/jaguar"
show_export jaguar
tarvel -gbawadformat "$out/gbadoom.gba" -exportall "$exports/gba"
show_export gba
tarvel -psxwadformat "$out/PSXDOOM.WAD" -exportall "$exports/playstation"
show_export playstation
tarvel -n64wadformat "$out/DOOM64.WAD" -exportall "$exports/nintendo64"
show_export nintendo64

step "Every exported picture on one contact sheet (a row an edition: Jaguar, GBA, PlayStation, Nintendo 64)"
"$build/demo/contact_sheet" "$out/contact-sheet.png" "$exports"/{jaguar,gba,playstation,nintendo64}/pictures
printf '  (scripts/contact_sheet.sh makes the same sheet as docs/contact-sheet.png)\n'
