#include "romlink/velmoran.hpp"

#include "common/file_io.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "romlink/messages.hpp"
#include "romlink/rom_linker.hpp"

namespace romlink {

namespace {

std::vector<std::uint8_t> readInput(const std::string& path) {
    auto bytes = common::readFile(path);
    if (!bytes) throw common::ToolError(common::format(msg::kCannotOpen, path.c_str()));
    return std::move(*bytes);
}

int link(const std::vector<std::string>& args, std::ostream& out) {
    const std::string programDir = common::programDirectory(args.empty() ? std::string() : args[0]);
    if (args.size() < 2) {
        out << msg::kUsage << msg::kNoRom;
        return 1;
    }
    if (args.size() < 3) {
        out << msg::kNoIwad;
        return 1;
    }

    // Both inputs are read before the output is created, so linking onto a
    // ROM image named like the output still reads the image first.
    std::vector<std::uint8_t> rom = readInput(args[1]);
    if (rom.size() < kMinimumRomSize) throw common::ToolError(common::format(msg::kRomTooShort, args[1].c_str()));
    std::vector<std::uint8_t> iwad = readInput(args[2]);
    const LinkPlan plan = planLink(rom.size(), iwad, args[2]);

    const std::string outPath = common::format("%s/GBADOOM.GBA", programDir.c_str());
    common::OutputFile output;
    if (!output.create(outPath)) throw common::ToolError(common::format(msg::kCannotCreate, outPath.c_str()));
    if (plan.spriteTableNotFirst) out << msg::kSpriteTableNotFirst;

    patchSlots(rom, plan.slots);
    const std::span<const std::uint8_t> lumpData = std::span(iwad).subspan(plan.header.size(), plan.dataEnd - plan.header.size());
    const bool written = output.write(rom) && output.write(plan.header) && output.write(lumpData) &&
                         output.write(plan.directory) && output.finish();
    if (!written) throw common::ToolError(common::format(msg::kCannotCreate, outPath.c_str()));
    return 1;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out) {
    try {
        return link(args, out);
    } catch (const common::ToolError& error) {
        out << error.what();
        return error.status();
    }
}

}  // namespace romlink
