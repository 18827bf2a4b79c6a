// Tarvel's commands through run(), with the WAD and an operand file in the
// run's folder. The first bytes choose the mode (or -doom64rom, -info), the
// command of that mode and its numbers; then come the operand file, a lump
// name and the WAD itself.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/sandbox.hpp"
#include "toolkit/commands.hpp"
#include "toolkit/modes.hpp"
#include "toolkit/tarvel.hpp"

namespace {

// Index 0 has no word: Jaguar is the mode run without a mode option.
const char* const kModeWords[] = {"", "-psxwadformat", "-n64wadformat", "-gbawadformat"};
const toolkit::Mode kModes[] = {toolkit::Mode::Jaguar, toolkit::Mode::PlayStation, toolkit::Mode::Nintendo64,
                                toolkit::Mode::Gba};

// Builds each command's operands from the choice bytes a and b and the name part; a word not
// listed here gets none.
std::vector<std::string> operandsOf(std::string_view word, std::uint8_t a, std::uint8_t b, const std::string& name) {
    const std::string file = "./operand.bin";
    if (word == "-dumplump" || word == "-dumpsprite") return {name};
    // A lump number from 1 to 65536: a = 0, b = 0 gives 1 and a = 255, b = 255 gives 65536.
    if (word == "-testlump") return {file, std::to_string(a * 256 + b + 1)};
    // The map number stays in 0 to 39; bit 0 of b adds -renametextures.
    if (word == "-dumpmap") return b & 1 ? std::vector<std::string>{std::to_string(a % 40), "-renametextures"}
                                          : std::vector<std::string>{std::to_string(a % 40)};
    if (word == "-convertpatch") return {file, name};
    if (word == "-maketexturelump") return {file, std::to_string(a), std::to_string(b)};
    if (word == "-convertpsximage" || word == "-convertsprite") return {file};
    if (word == "-exportall") return {"export"};
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox& box = fuzz::Sandbox::get();
    fuzz::InputParts input({data, size});
    const std::uint8_t modeChoice = input.choice();
    const std::uint8_t commandChoice = input.choice();
    const std::uint8_t a = input.choice();
    const std::uint8_t b = input.choice();
    // The name's bytes are used as they stand, zero bytes included.
    box.write("operand.bin", input.part());
    const fuzz::Bytes nameBytes = input.part();
    const std::string name(nameBytes.begin(), nameBytes.end());
    box.write("in.wad", input.rest());

    std::vector<std::string> args{"Tarvel"};
    // Values 4 and 5 replace mode and command with -doom64rom or -info on the WAD; 0 to 3 pick
    // from the mode tables.
    switch (modeChoice % 6) {
        case 4: args.insert(args.end(), {"-doom64rom", "./in.wad"}); break;
        case 5: args.insert(args.end(), {"-info", "./in.wad"}); break;
        default: {
            const int m = modeChoice % 6;
            if (m != 0) args.push_back(kModeWords[m]);
            args.push_back("./in.wad");
            const auto commands = toolkit::commandsOf(kModes[m]);
            // The command byte wraps modulo the mode's command count, so every byte picks some
            // command.
            const auto& command = commands[commandChoice % commands.size()];
            args.emplace_back(command.word);
            for (auto& operand : operandsOf(command.word, a, b, name)) args.push_back(std::move(operand));
        }
    }
    std::ostringstream out;
    (void)toolkit::run(args, out);
    box.finish();
    return 0;
}
