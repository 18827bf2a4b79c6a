/*
 * Holds every user-facing message. Patterns with % conversions are filled by common::format with
 * arguments of matching types and order. Nearly all of them end in a newline.
 */
#pragma once
// Every text Tarvel prints, together. Patterns are printf patterns.

namespace toolkit::msg {

inline constexpr const char* kFileReadError = "File read error..\n";
inline constexpr const char* kRomFileReadError = "Rom file read error..\n";
inline constexpr const char* kWadFileReadError = "Wad file read error..\n";
inline constexpr const char* kNoIwadHeader = "No IWAD header found..\n";
inline constexpr const char* kGettingTheWad = "Don't ask me.. I am already getting the wad..Wait\n";
inline constexpr const char* kRomDone =
    "Done.. but remember.. your rom may not be the exact version!\nMake sure the rom is at least 16mb..\n";
// Takes three strings, then a hexadecimal offset and a byte count, both as unsigned long long.
inline constexpr const char* kRomIwadFound = "Found the IWAD: %s, %s byte order (%s), offset 0x%llX, %llu bytes\n";
// A retail build's known length that runs on past the end of the directory.
inline constexpr const char* kRomIwadFoundPastDirectory =
    "Found the IWAD: %s, %s byte order (%s), offset 0x%llX, %llu bytes, its directory ending at byte %llu\n";
// The %s is the ROM image path that the output would overwrite.
inline constexpr const char* kRomIsOutput = "Error: DOOM64.WAD would replace the ROM image %s\n";

// Damaged inputs and failed outputs.
inline constexpr const char* kDamagedDirectory = "Error: Lump directory is damaged\n";
// The dumps in this code fill %s with printableName of the lump's display name.
inline constexpr const char* kDamagedLump = "Error: Lump %s is damaged\n";
inline constexpr const char* kCannotCreate = "Error: Can't create file %s\n";
inline constexpr const char* kCannotRead = "Error: Can't read file %s\n";
inline constexpr const char* kEnterFileName = "Error: You must enter a file name\n";
// Given when an output path matches one of the run's input files.
inline constexpr const char* kOutputIsInput = "Error: Output file %s is one of the run's inputs\n";
// The %s is the lump name that could not serve as a file name.
inline constexpr const char* kUnsafeName = "Error: Lump name %s can't be used as a file name\n";

// Pictures.
inline constexpr const char* kJaguarImageRequired = "Error: Jaguar image file required..\n";
inline constexpr const char* kOutputNameRequired =
    "Please add a new for your output file\n(make sure it isn't the same as input file)..\n";
// This message and the next one are distinct texts for the missing and the zero case.
inline constexpr const char* kWidthOrHeightMissing = "Error! Width or height has not been specified!\n";
inline constexpr const char* kWidthOrHeightZero = "Error! width or height hasn't been specified!\n";
inline constexpr const char* kSpriteNameRequired = "Error: You must enter a sprite name\n";
inline constexpr const char* kPsxImageRequired = "Error: PSXDoom image file required..\n";
inline constexpr const char* kSpriteFileRequired = "Error: Lump read error\n";
inline constexpr const char* kPictureHeaderShort = "Error: File %s is too short for a picture header\n";
// Takes the file name and then the width and height as ints.
inline constexpr const char* kPictureTooShort = "Error: File %s is too short for a %d x %d picture\n";
inline constexpr const char* kNegativeSize = "Error: A picture can't be %d x %d pixels\n";
// Gives the height, which is too large for one post.
inline constexpr const char* kHeightAbove255 = "Error: Height %d is above 255, more than one post can hold\n";
inline constexpr const char* kWidthAbove32767 = "Error: Width %d is above 32767, more than a PC patch can hold\n";

// Lump extraction, listings and WAD dumps.
inline constexpr const char* kEnterLumpName = "Error: You must enter a lump name\n";
inline constexpr const char* kLumpNotFound = "Error: Lump Not Found\n";
inline constexpr const char* kEnterLumpSize = "Error: You must enter the lump's size (a number above 0)\n";
inline constexpr const char* kDamagedFile = "Error: File %s is damaged\n";
inline constexpr const char* kMarkerNotFound = "Error: Marker %s not found\n";
inline constexpr const char* kDumpingJagDoom = "Dumping JagDoom.wad.....\n";
inline constexpr const char* kDumpingGbaDoom = "Dumping GBADOOM.wad.....\n";
inline constexpr const char* kWritingHeader = "Writing header\n";
// Ends without a newline so that later output can follow on the same line; kWritingDataEnd ends
// it.
inline constexpr const char* kWritingData = "Writing data";
inline constexpr const char* kWritingDataEnd = "\n";
inline constexpr const char* kWritingDirectory = "Writing directory\n";
inline constexpr const char* kDone = "Done\n";

// Whole-WAD export.
inline constexpr const char* kEnterFolderName = "Error: You must enter a folder name\n";
inline constexpr const char* kCannotCreateFolder = "Error: Can't create folder %s\n";
inline constexpr const char* kExportingLumps = "Exporting %d lumps to %s\n";
// The leading carriage return sends each progress line back to the start of the line, so it
// overwrites the previous one.
inline constexpr const char* kLumpProgress = "\rLumps: %d of %d";
inline constexpr const char* kExportingPictures = "Exporting pictures to %s\n";
inline constexpr const char* kExportingMaps = "Exporting maps to %s\n";
inline constexpr const char* kWritingIndex = "Writing %s\n";
// Takes the failure count and the name of the file that lists the failed lumps.
inline constexpr const char* kExportFailures = "Error: %d lumps could not be exported; %s lists them\n";

// Level conversion.
inline constexpr const char* kSpecifyMap = "Error: Specify a map #\n";
inline constexpr const char* kMapNotFound = "Error: Map %s not found\n";
// convertMap passes the marker name and the lump count the mode requires.
inline constexpr const char* kMapIncomplete = "Error: Map %s has fewer than %d lumps after its marker\n";

// -h, -help, --help or /? as the only word.
inline constexpr const char* kHelp =
    "Tarvel: the console Doom WAD toolkit\n"
    "Usage:\n"
    "  Tarvel WAD COMMAND ...                 Atari Jaguar (cartridge image or bare WAD)\n"
    "  Tarvel -psxwadformat WAD COMMAND ...   PlayStation\n"
    "  Tarvel -n64wadformat WAD COMMAND ...   Nintendo 64 (the WAD -doom64rom writes)\n"
    "  Tarvel -gbawadformat WAD COMMAND ...   Game Boy Advance (ROM image or bare WAD)\n"
    "  Tarvel -doom64rom ROM                  copy DOOM64.WAD out of a Nintendo 64 ROM image\n"
    "  Tarvel -info FILE                      tell what a console file is and how to open it\n"
    "Commands:\n"
    "  Jaguar:      -dumpwad, -convertpatch IMAGE NAME, -maketexturelump FILE W H,\n"
    "               -dumpmap N [-renametextures], -dumpsprite NAME, -dumplump NAME,\n"
    "               -dumptexturelist, -exportall FOLDER\n"
    "  PlayStation: -dumpmap N, -dumplump NAME, -dumplist, -convertpsximage IMAGE,\n"
    "               -exportall FOLDER\n"
    "  Nintendo 64: -dumplumplist, -makebat, -makebat2, -testlump FILE SIZE,\n"
    "               -dumplump NAME, -convertsprite FILE, -exportall FOLDER\n"
    "  GBA:         -dumpwad, -convertpatch IMAGE NAME, -maketexturelump FILE W H,\n"
    "               -dumpmap N [-renametextures], -dumpsprite NAME, -dumplump NAME,\n"
    "               -exportall FOLDER\n"
    "Outputs are written beside the WAD (-exportall: into FOLDER).\n";

}  // namespace toolkit::msg
