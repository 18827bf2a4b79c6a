#pragma once
// The list the editor composes: lump file paths in order (as bytes, exactly
// as they go into the list file) and the selected index, -1 for none. Each
// edit reports whether it changed anything; an edit that does not apply to
// the current selection does nothing.

#include <span>
#include <string>
#include <vector>

namespace listeditor {

class LumpListEdit {
public:
    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    int selected() const { return selected_; }

    // An index outside the list selects nothing.
    void select(int index);

    // Appends each path as one item, in order; the selection stays.
    void append(std::span<const std::string> paths);
    // Replaces the whole list; nothing is selected afterwards.
    void replaceAll(std::vector<std::string> items);

    // Removes the selected item when the list holds at least two, then
    // selects the item now at its index, or the new last one.
    bool deleteSelected();
    // Exchanges the selected item with the one before it and follows it.
    bool moveUp();
    // Exchanges the selected item with the one after it and follows it.
    bool moveDown();

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

}  // namespace listeditor
