#pragma once
// The entries of a directory by their stored 8-byte names, so that a
// lookup costs log n however long the directory is. Names may change (a
// cleared compression flag): the index follows each change.

#include <map>
#include <set>

#include "common/wad_format.hpp"

namespace toolkit {

class NameIndex {
public:
    void add(const common::wad::Name& name, int entry) { entries_[name].insert(entry); }
    void remove(const common::wad::Name& name, int entry);
    // The highest entry of exactly this name; -1 when none.
    int last(const common::wad::Name& name) const;

private:
    std::map<common::wad::Name, std::set<int>> entries_;
};

}  // namespace toolkit
