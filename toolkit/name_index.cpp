/*
 * Keeps each name's entries; remove drops a name when its last entry goes, so last then answers -1
 * for it.
 */
#include "toolkit/name_index.hpp"

namespace toolkit {

void NameIndex::remove(const common::wad::Name& name, int entry) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return;
    found->second.erase(entry);
    if (found->second.empty()) entries_.erase(found);
}

int NameIndex::last(const common::wad::Name& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? -1 : *found->second.rbegin();
}

}  // namespace toolkit
