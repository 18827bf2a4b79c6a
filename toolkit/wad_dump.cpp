/*
 * Implements -dumpwad for the cartridge modes. The Jaguar path copies the file unchanged from the
 * directory's base offset to its end. The GBA path rebuilds a little-endian WAD in three parts. It
 * writes a header with the original 4-byte identification, the lump count and the directory
 * offset, then the lump data between header and directory, then a directory giving each lump's
 * position, size and name. dumpWad picks the GBA path only for Mode::Gba; every other mode takes
 * the Jaguar path.
 */
#include "toolkit/wad_dump.hpp"

#include "common/byte_buffer.hpp"
#include "common/tool_error.hpp"
#include "common/wad_format.hpp"
#include "toolkit/command_output.hpp"
#include "toolkit/messages.hpp"

namespace toolkit {

namespace wad = common::wad;

void dumpJaguarWad(CommandContext& context) {
    const LumpDirectory& directory = context.directory;
    common::OutputFile file = createOutput(context, context.prefix + "jagDoom.wad");
    context.out << msg::kDumpingJagDoom;
    // Any bytes before the base offset are left out of the copy.
    file.write(directory.file().subspan(static_cast<std::size_t>(directory.baseOffset())));
    finishOutput(file);
    context.out << msg::kDone;
}

void dumpGbaWad(CommandContext& context) {
    const LumpDirectory& directory = context.directory;
    // Lump data lies between the header and the directory; a directory that
    // starts inside the header leaves no place for it.
    if (directory.directoryOffset() < static_cast<std::int32_t>(wad::kHeaderSize))
        throw common::ToolError(msg::kDamagedDirectory);

    common::OutputFile file = createOutput(context, context.prefix + "GBADOOM.wad");
    context.out << msg::kDumpingGbaDoom << msg::kWritingHeader;
    common::ByteWriter header(common::ByteOrder::Little);
    header.append(directory.header().first(4));
    header.i32(directory.lumpCount());
    header.i32(directory.directoryOffset());
    file.write(header.bytes());

    context.out << msg::kWritingData;
    // For example, with base 100 and directory offset 1000, the copy covers bytes 108 to 1099 (992
    // bytes). The directory that follows then lands at offset 1000 of the output, which matches
    // the header written above.
    const std::size_t dataStart = static_cast<std::size_t>(directory.baseOffset()) + wad::kHeaderSize;
    const std::size_t dataLength = static_cast<std::size_t>(directory.directoryOffset()) - wad::kHeaderSize;
    file.write(directory.file().subspan(dataStart, dataLength));
    context.out << msg::kWritingDataEnd;

    context.out << msg::kWritingDirectory;
    common::ByteWriter entries(common::ByteOrder::Little);
    // Positions and sizes are written as the directory reports them, in little-endian order.
    for (int i = 0; i < directory.lumpCount(); ++i) {
        entries.i32(directory.position(i));
        entries.i32(directory.size(i));
        entries.append(std::span(directory.rawName(i), wad::kNameSize));
    }
    file.write(entries.bytes());
    finishOutput(file);
    context.out << msg::kDone;
}

void dumpWad(CommandContext& context) {
    if (context.mode == Mode::Gba) dumpGbaWad(context);
    else dumpJaguarWad(context);
}

}  // namespace toolkit
