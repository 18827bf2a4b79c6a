#pragma once
// What each edition's walk over the directory works with: lump names and
// marker ranges, loading that never throws, and turning a decoded picture
// into a named PNG or a failure line.

#include <optional>
#include <string>
#include <string_view>

#include "common/png_image.hpp"
#include "toolkit/pictures/picture_export.hpp"

namespace toolkit::pictures {

// The lumps strictly between two markers.
struct LumpRange {
    int first = 0;  // the start marker's index
    int last = -1;  // the end marker's index
    bool holds(int index) const { return index > first && index < last; }
};

class PictureOutput {
public:
    PictureOutput(const LumpDirectory& directory, const LumpLoader& load, PictureSink& sink)
        : directory_(directory), load_(load), sink_(sink) {}

    int lumpCount() const { return directory_.lumpCount(); }
    // Flag cleared, upper case: what the rules compare.
    std::string name(int index) const { return directory_.displayName(index); }
    const std::uint8_t* rawName(int index) const { return directory_.rawName(index); }
    // The directory's size field: what a lump holds once expanded.
    std::int64_t size(int index) const { return directory_.size(index); }
    // As -dumplump looks names up: any letter case, the last of a name, a
    // plain lump before a compressed one.
    int find(std::string_view name) const;
    std::optional<LumpRange> range(std::string_view start, std::string_view end) const;
    // True for lumps that are never pictures: levels' lumps, palettes, tables.
    bool isKnownNonPicture(int index) const;

    LumpBytes load(int index) const;
    // The named lump's bytes (the last of that name), or why there are none:
    // `missingReason`, or the lump's name and why it did not load.
    LumpBytes loadNamed(std::string_view name, const char* missingReason) const;

    // Picture `variant` (0 for the first or only one) of lump `index`.
    void picture(int index, const Result<common::RgbaImage>& image, int variant = 0);
    void picture(int index, const Result<IndexedPicture>& picture, const Result<Palette>& palette);
    void failed(int index, std::string why);
    void note(std::string text) { sink_.note(std::move(text)); }

private:
    const LumpDirectory& directory_;
    const LumpLoader& load_;
    PictureSink& sink_;
};

void renderJaguar(PictureOutput& output);
void renderPlayStation(PictureOutput& output);
void renderNintendo64(PictureOutput& output);
void renderGba(PictureOutput& output);

}  // namespace toolkit::pictures
