#pragma once
// The adaptive Huffman tree of the Nintendo 64 edition's second lump codec.
// The compressor and the expander keep identical trees: both start from the
// same complete tree for every lump and update it after every symbol, so a
// symbol's code is the path from the root to its leaf at that moment.
//
// Nodes are numbered as the game numbers them: 1 is the root, 1..628 are the
// internal nodes and 629..1257 the leaves, symbol s being leaf 629 + s. A
// node's place under its parent is kept as a slot, 2 * parent + side (0 the
// left child, 1 the right), so the sibling's slot is the slot with bit 0
// flipped.

#include <array>
#include <cstdint>

namespace toolkit::n64 {

inline constexpr int kSymbolCount = 629;  // 256 literals, the end, 372 copies
inline constexpr int kEndSymbol = 256;
inline constexpr int kFirstCopySymbol = 257;
inline constexpr int kRoot = 1;
inline constexpr int kFirstLeaf = 629;
inline constexpr int kNodeCount = kFirstLeaf + kSymbolCount;  // node 0 is unused
// The root's count that halves every count.
inline constexpr std::int16_t kHalvingTotal = 2000;

class AdaptiveTree {
public:
    AdaptiveTree() {
        // The start state is a complete tree in which every node is the
        // child 2n + side of node n, every count 1 except the root's.
        for (int n = 0; n < kNodeCount; ++n) {
            slot_[n] = static_cast<std::uint16_t>(n);
            weight_[n] = 1;
        }
        for (int s = 0; s < 2 * kFirstLeaf; ++s) child_[s] = static_cast<std::uint16_t>(s);
        weight_[0] = weight_[kRoot] = 0;
    }

    int child(int node, unsigned side) const { return child_[2 * static_cast<unsigned>(node) + side]; }
    int parent(int node) const { return slot_[node] >> 1; }
    unsigned side(int node) const { return slot_[node] & 1u; }
    std::int16_t weight(int node) const { return weight_[node]; }

    // Counts one more `symbol` and moves heavier nodes nearer the root.
    void update(int symbol) {
        const int leaf = kFirstLeaf + symbol;
        weight_[leaf] = wrap(weight_[leaf] + 1);
        if (parent(leaf) == kRoot) return;  // the root's count is left as it is

        // Once the leaf's path is recounted every node on it is the sum of
        // its children, and an exchange below keeps that true: it only moves
        // a count from one child of the grandparent to the other, so only the
        // parent's count changes. Only after the counts were halved (each on
        // its own, sums no longer exact) does every exchange recount up to
        // the root, as that can change the counts above.
        bool halved = recountToRoot(leaf);
        int node = leaf;
        int up = parent(leaf);
        do {
            const unsigned upSlot = slot_[up];
            const int uncle = child_[upSlot ^ 1u];
            if (weight_[uncle] < weight_[node]) {
                const unsigned nodeSlot = slot_[node];
                const int sibling = child_[nodeSlot ^ 1u];
                child_[upSlot ^ 1u] = static_cast<std::uint16_t>(node);
                slot_[node] = static_cast<std::uint16_t>(upSlot ^ 1u);
                child_[nodeSlot] = static_cast<std::uint16_t>(uncle);
                slot_[uncle] = static_cast<std::uint16_t>(nodeSlot);
                if (halved) recountToRoot(uncle);
                else weight_[up] = wrap(weight_[uncle] + weight_[sibling]);
            }
            node = up;
            up = parent(node);
        } while (up != kRoot);
    }

private:
    static std::int16_t wrap(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

    // Sets every count from `node`'s parent up to the root to the sum of its
    // children's; halves all counts when the root's comes to exactly the
    // halving total. True once the counts are halved.
    bool recountToRoot(int node) {
        while (node != kRoot) {
            const int up = parent(node);
            weight_[up] = wrap(weight_[child(up, 0)] + weight_[child(up, 1)]);
            node = up;
        }
        if (weight_[kRoot] != kHalvingTotal) return false;
        for (int n = kRoot; n < kNodeCount; ++n) weight_[n] = static_cast<std::int16_t>(weight_[n] >> 1);
        return true;
    }

    std::array<std::uint16_t, 2 * kFirstLeaf> child_;  // by slot
    std::array<std::uint16_t, kNodeCount> slot_;       // by node
    std::array<std::int16_t, kNodeCount> weight_;      // by node, wrapping at 16 bits
};

}  // namespace toolkit::n64
