#include "gbawad/list_reader.hpp"

#include <filesystem>
#include <system_error>

namespace braskolt {

ListReader::ListReader(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    const auto length = std::filesystem::file_size(path, ec);
    if (ec) return;
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) return;
    std::setvbuf(file_.get(), nullptr, _IOFBF, 1 << 16);
    count_ = gbawad::builderRecordCount(length);
}

gbawad::Record ListReader::next() {
    if (!file_ || std::fread(record_.data(), 1, record_.size(), file_.get()) != record_.size()) {
        file_.reset();
        record_.fill(gbawad::kBlank);
    }
    return gbawad::Record(record_);
}

}  // namespace braskolt
