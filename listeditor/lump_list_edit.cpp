/*
 * Keeps the composed list and its selected index in step. Each edit first checks that the
 * selection allows it, and if not returns false with both left untouched.
 */
#include "listeditor/lump_list_edit.hpp"

#include <utility>

namespace listeditor {

void LumpListEdit::select(int index) { selected_ = index >= 0 && index < count() ? index : -1; }

void LumpListEdit::append(std::span<const std::string> paths) {
    items_.insert(items_.end(), paths.begin(), paths.end());
}

void LumpListEdit::replaceAll(std::vector<std::string> items) {
    items_ = std::move(items);
    selected_ = -1;
}

bool LumpListEdit::deleteSelected() {
    // A one-item list is never emptied by a delete.
    if (selected_ < 0 || count() < 2) return false;
    items_.erase(items_.begin() + selected_);
    // For example, deleting index 2 of 3 items leaves a count of 2, so the selection steps back to
    // index 1, the new last item.
    if (selected_ == count()) --selected_;
    return true;
}

bool LumpListEdit::moveUp() {
    if (selected_ <= 0) return false;
    std::swap(items_[selected_], items_[selected_ - 1]);
    --selected_;
    return true;
}

bool LumpListEdit::moveDown() {
    if (selected_ < 0 || selected_ + 1 >= count()) return false;
    std::swap(items_[selected_], items_[selected_ + 1]);
    ++selected_;
    return true;
}

}  // namespace listeditor
