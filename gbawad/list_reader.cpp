/*
 * Reads the lump list one record at a time; the count is fixed at open, and a record that cannot
 * be read comes back all blanks.
 */
#include "gbawad/list_reader.hpp"

namespace braskolt {

ListReader::ListReader(const std::string& path) {
    if (file_.open(path)) count_ = gbawad::builderRecordCount(file_.size());
}

gbawad::Record ListReader::next() {
    if (!file_.readNext(record_)) record_.fill(gbawad::kBlank);
    return gbawad::Record(record_);
}

}  // namespace braskolt
