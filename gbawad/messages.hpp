/*
 * Holds every text the tool prints, as printf patterns. The array entries each form one line
 * ending in its own newline. Error patterns take the path concerned through %s.
 */
#pragma once
// Every text BRASKOLT prints, together. Patterns are printf patterns.

namespace braskolt::msg {

// Four lines printed at the start of a run.
inline constexpr const char* kBanner[] = {
    "__________________________________________________________\n",
    "_________BRASKOLT: Iwad linking tool for GBADoom__________\n",
    "________Credits: the console Doom tools developers________\n",
    "__________________________________________________________\n",
};

// Lines for a run with no list file given.
inline constexpr const char* kUsage[] = {
    "Main: no input file specified\n",
    "How to use: BRASKOLT.exe [input .dat file]\n",
    "The input file is a binary file that holds the filepath to each\n",
    "individual lump file. Data file is created with the utility included\n",
    "with BRASKOLT.exe\n",
};

// %s is the folder the program stands in; the IWAD is always named GBADOOM.WAD.
inline constexpr const char* kOutputPath = "%s/GBADOOM.WAD";
inline constexpr const char* kSaving = "Saving %s..\n";
inline constexpr const char* kLinking = "Linking %s..\n";
// %i takes an int, so the lump count is passed as int.
inline constexpr const char* kLumpsSaved = "%i Lumps saved\n";

inline constexpr const char* kErrorOpening = "Main: Error opening file %s\n";
inline constexpr const char* kErrorCreating = "Main: Error creating file %s\n";
inline constexpr const char* kErrorWriting = "Main: Error writing file %s\n";
inline constexpr const char* kErrorReading = "Main: Error reading file %s\n";
inline constexpr const char* kChangedWhileLinking = "Main: File %s changed while linking\n";
// The 2 GiB limit matches kMaxOffset, the largest offset a signed 32-bit field holds.
inline constexpr const char* kTooLarge = "Main: GBADOOM.WAD would pass 2 GiB at file %s\n";
inline constexpr const char* kOutputIsInput = "Main: Output file %s is one of the run's inputs\n";
inline constexpr const char* kTooManyLumps = "Main: Too many lumps in %s\n";

inline constexpr const char* kFailedAllocation = "MakeAlloc: Failed allocation\n";
inline constexpr const char* kInvalidBlockSize = "M_Clear: Invaild blocksize\n";
inline constexpr const char* kNoMemoryLeft = "M_Clear: No memory left\n";

// -h, -help, --help or /? as the only word.
inline constexpr const char* kHelp =
    "BRASKOLT: links the lump files named in a lump list file into a GBA IWAD\n"
    "Usage: BRASKOLT LISTFILE\n"
    "  LISTFILE  256-byte records, one lump file path each (made with Pellith)\n"
    "Writes GBADOOM.WAD into the folder BRASKOLT stands in.\n";

}  // namespace braskolt::msg
