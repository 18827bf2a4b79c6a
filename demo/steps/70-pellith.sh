# Pellith: the lump list editor is a desktop window, so the demo only says
# how to start it and, when a virtual X server is at hand, pictures it.
step "Pellith: composing the lump list for BRASKOLT in a window"
if [ ! -x "$bin/Pellith" ]; then
    printf '  (not built: this build was configured with -DTOOLS_PELLITH=OFF)\n'
    return 0
fi
printf '  start it with: %s\n' "$bin/Pellith"
printf '  Add File picks lump files, Move Up / Move Down order them, File > Save writes the list file\n'
if command -v xvfb-run >/dev/null; then
    if timeout 90 "$here/../scripts/pellith_screenshot.sh" "$build" "$out/pellith.png" >/dev/null 2>&1; then
        printf '  the window with a few files added: %s\n' "$out/pellith.png"
    else
        printf '  (could not picture the window under xvfb-run)\n'
    fi
else
    printf '  (install xvfb to picture the window without a display)\n'
fi
