# Tarvel: a console picture of each kind converted to a PC patch. The WAD
# named before the command is only opened; its folder is where the patch goes.
patch_written() { printf '  PC patch: %s (%d bytes)\n' "$1" "$(stat -c %s "$1")"; }

step "Converting a Jaguar image file to a PC patch (0 becomes 251; GBA mode takes the same words after -gbawadformat)"
tarvel "$out/jagdoom.rom" -convertpatch "$out/brick.jag" BRICK
patch_written "$out/PC_BRICK.lmp"

step "Converting a 32 x 64 texture lump file to a PC patch (GBA mode)"
tarvel -gbawadformat "$out/gbadoom.gba" -maketexturelump "$out/STONE.lmp" 32 64
patch_written "$out/PC_STONE.lmp"

step "Converting a PlayStation image file to a PC patch"
tarvel -psxwadformat "$out/PSXDOOM.WAD" -convertpsximage "$out/panel.img"
patch_written "$out/PC_panel.img"

step "Converting a Nintendo 64 sprite: PC patch header and column offsets, and a preview of the sprite"
tarvel -n64wadformat "$out/DOOM64.WAD" -convertsprite "$out/blob.spr"
patch_written "$out/NewSprite.lmp"
