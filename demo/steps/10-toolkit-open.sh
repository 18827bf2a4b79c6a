# Tarvel: the Nintendo 64 ROM extraction, and each edition's WAD opened.
step "Copying DOOM64.WAD out of the Nintendo 64 ROM image"
tarvel -doom64rom "$out/doom64.z64"
printf '  wrote %s (%d bytes)\n' "$out/DOOM64.WAD" "$(stat -c %s "$out/DOOM64.WAD")"

step "Opening each edition's WAD (header found, directory read; no command does nothing)"
tarvel "$out/jagdoom.rom"
tarvel -gbawadformat "$out/gbadoom.gba"
tarvel -psxwadformat "$out/PSXDOOM.WAD"
tarvel -n64wadformat "$out/DOOM64.WAD"
