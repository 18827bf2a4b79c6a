#pragma once
// Every text the list editor shows: captions, menu entries, the file
// dialogs' filter and the message boxes. Message patterns take the file
// name through QString::arg.

namespace listeditor::text {

inline constexpr char kProgramName[] = "Pellith";

inline constexpr char kAddButton[] = "Add File";
inline constexpr char kDeleteButton[] = "Delete File";
inline constexpr char kUpButton[] = "Move Up";
inline constexpr char kDownButton[] = "Move Down";
inline constexpr char kLumpsLabel[] = "Lumps";
inline constexpr char kSelectedLabel[] = "Index Selected";
inline constexpr char kStartNumber[] = "0";

inline constexpr char kFileMenu[] = "&File";
inline constexpr char kOpenEntry[] = "&Open";
inline constexpr char kSaveEntry[] = "&Save";
inline constexpr char kCloseEntry[] = "&Close";
inline constexpr char kAboutEntry[] = "&About";

inline constexpr char kFileFilter[] = "All Files (*.*)";
inline constexpr char kOpenTitle[] = "Open";
inline constexpr char kOpenButton[] = "&Open";

inline constexpr char kNoFileSaved[] = "No file saved";
inline constexpr char kAboutTitle[] = "About";
inline constexpr char kAboutText[] = "Pellith: the lump list editor for BRASKOLT, the GBA IWAD linker";
inline constexpr char kCannotOpen[] = "Cannot open the list file %1";
inline constexpr char kCannotSave[] = "Cannot write the list file %1";
inline constexpr char kSaveChanges[] = "The lump list has changed. Save it first?";

// -h, -help, --help or /? as the only word: printed on standard output
// instead of opening the window.
inline constexpr char kHelp[] =
    "Pellith: the lump list editor (a desktop window)\n"
    "Usage: Pellith\n"
    "Compose the lump list file that BRASKOLT links: Add File, Delete File,\n"
    "Move Up, Move Down, and File > Open, Save, Close.\n";

}  // namespace listeditor::text
