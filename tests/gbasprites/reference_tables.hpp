#pragma once
// The sprite table derivation done the plain way: every list entry scans
// the whole directory, every picture is looked up by a linear search. The
// indexed derivation must give the same messages and bytes.

#include <optional>
#include <string>
#include <vector>

#include "gbasprites/picture_name.hpp"
#include "support/wad_builder.hpp"

namespace sprites_test {

struct TablesResult {
    std::vector<std::string> inspected;  // names as printed
    fixture::Bytes sprdef;
    fixture::Bytes sprtable;
    std::optional<std::string> invalid;

    bool operator==(const TablesResult&) const = default;
};

TablesResult referenceTables(const std::vector<gbasprites::Name>& directory,
                             const std::vector<gbasprites::SpriteName>& list);

// The library's derivation, collected the same way.
TablesResult derivedTables(const std::vector<gbasprites::Name>& directory,
                           const std::vector<gbasprites::SpriteName>& list);

std::string printed(const gbasprites::Name& name);

}  // namespace sprites_test
