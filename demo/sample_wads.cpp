/*
 * Writes four console sample images, built by the edition functions, and one compressed sprite
 * stream into `folder`, then returns each file name with its description. The descriptions are
 * fixed text except the stream's, which reports the sprite's expanded size.
 */
#include "sample_wads.hpp"

#include "sample_editions.hpp"
#include "support/lzss_compressor.hpp"
#include "support/program_runner.hpp"

namespace demo {

std::vector<SampleFile> writeSamples(const std::filesystem::path& folder) {
    fixture::writeBytes(folder / "jagdoom.rom", jaguarCartridge());
    fixture::writeBytes(folder / "gbadoom.gba", gbaRom());
    fixture::writeBytes(folder / "PSXDOOM.WAD", playStationWad());
    fixture::writeBytes(folder / "doom64.z64", nintendo64Rom());
    // A sprite's compressed stream as a loose file, for -testlump.
    const fixture::Bytes sprite = nintendo64Sprite();
    // The sprite is kept uncompressed so that its byte count can go into the description once
    // compress has turned it into the stream.
    fixture::writeBytes(folder / "trooa1.lzs", fixture::compress(sprite));

    return {
        {"jagdoom.rom", "Atari Jaguar cartridge image (4 MiB, big-endian WAD at byte 262144): PLAYPAL, TEXTURE1, "
                        "a title picture, MAP01, 3 sprite pairs, 2 flats, 5 wall textures"},
        {"gbadoom.gba", "Game Boy Advance ROM image (8 MiB, big-endian WAD at byte 606908): PLAYPAL, MAP01, "
                        "3 sprite pairs, 5 wall textures"},
        {"PSXDOOM.WAD", "PlayStation WAD (little-endian, bare): MAP01, PLAYPAL of 20 palettes, a status bar, "
                        "3 sprites, 5 wall textures, 2 flats"},
        {"doom64.z64", "Nintendo 64 ROM image (8 MiB, USA 1.0, z64 order; the 6101168-byte IWAD at byte 408848): "
                       "4 sprites, 5 wall textures, a title graphic, MAP01"},
        {"trooa1.lzs", "the Nintendo 64 sprite TROOA1 as a compressed stream on its own (" +
                           std::to_string(sprite.size()) + " bytes once expanded)"},
    };
}

}  // namespace demo
