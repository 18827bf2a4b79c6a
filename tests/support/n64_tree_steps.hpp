#pragma once
// The Nintendo 64 second codec's adaptive Huffman tree written out step by
// step, with none of the library's shortcuts: separate left, right and up
// tables, and a full recount up to the root after every exchange. Tests hold
// the library's tree against it; the benchmark's plain expander is built on it.

#include <array>
#include <cstdint>

namespace fixture {

class N64TreeSteps {
public:
    static constexpr int kRoot = 1;
    static constexpr int kFirstLeaf = 629;
    static constexpr int kNodeCount = 1258;

    N64TreeSteps();

    int left(int node) const { return left_[static_cast<std::size_t>(node)]; }
    int right(int node) const { return right_[static_cast<std::size_t>(node)]; }
    int up(int node) const { return up_[static_cast<std::size_t>(node)]; }
    std::int16_t weight(int node) const { return weight_[static_cast<std::size_t>(node)]; }

    void update(int symbol);

private:
    int otherChild(int parent, int child) const;
    void replaceChild(int parent, int oldChild, int newChild);
    void recount(int x, int y);

    std::array<int, kFirstLeaf> left_{};
    std::array<int, kFirstLeaf> right_{};
    std::array<int, kNodeCount> up_{};
    std::array<std::int16_t, kNodeCount> weight_{};
};

}  // namespace fixture
