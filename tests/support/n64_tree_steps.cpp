/*
 * Keeps an adaptive Huffman tree in index tables. Nodes 1 to 628 are inner nodes with left and
 * right children, and nodes 629 to 1257 are leaves, one per symbol. update adds one to a symbol's
 * leaf and recounts the weights up to the root. It then walks up, exchanging a node with its
 * parent's sibling whenever that sibling weighs less.
 */
#include "support/n64_tree_steps.hpp"

namespace fixture {

namespace {
// Weights wrap as 16-bit values: 32767 + 1 gives -32768.
std::int16_t wrapped(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }
}  // namespace

N64TreeSteps::N64TreeSteps() {
    // The tree starts as a full heap: node n has children 2n and 2n+1 and parent n/2. Every node
    // below the root weighs 1 and the root weighs 0.
    for (int n = 1; n < kFirstLeaf; ++n) {
        left_[static_cast<std::size_t>(n)] = 2 * n;
        right_[static_cast<std::size_t>(n)] = 2 * n + 1;
    }
    for (int n = 2; n < kNodeCount; ++n) {
        up_[static_cast<std::size_t>(n)] = n / 2;
        weight_[static_cast<std::size_t>(n)] = 1;
    }
}

int N64TreeSteps::otherChild(int parent, int child) const {
    return left(parent) == child ? right(parent) : left(parent);
}

void N64TreeSteps::replaceChild(int parent, int oldChild, int newChild) {
    if (left(parent) == oldChild) left_[static_cast<std::size_t>(parent)] = newChild;
    else right_[static_cast<std::size_t>(parent)] = newChild;
}

// Climbs from x to the root, setting each parent to the sum of the pair beneath it, with y as x's
// sibling. When the root reaches exactly 2000, every weight halves, rounding down.
void N64TreeSteps::recount(int x, int y) {
    while (x != kRoot) {
        const int q = up(x);
        weight_[static_cast<std::size_t>(q)] = wrapped(weight(x) + weight(y));
        x = q;
        if (q != kRoot) y = otherChild(up(q), q);
    }
    if (weight(kRoot) == 2000)
        for (int n = 1; n < kNodeCount; ++n)
            weight_[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(weight(n) >> 1);
}

void N64TreeSteps::update(int symbol) {
    const int leaf = kFirstLeaf + symbol;
    weight_[static_cast<std::size_t>(leaf)] = wrapped(weight(leaf) + 1);
    // A leaf whose parent is the root has no parent's sibling to exchange with.
    if (up(leaf) == kRoot) return;
    recount(leaf, otherChild(up(leaf), leaf));
    int a = leaf;
    int p = up(a);
    for (;;) {
        const int g = up(p);
        const int u = otherChild(g, p);
        // The lighter sibling u takes a's place under p, and a moves up under g. The weights above
        // both are then recounted from u and a's former sibling.
        if (weight(u) < weight(a)) {
            const int formerSibling = otherChild(p, a);
            replaceChild(g, u, a);
            replaceChild(p, a, u);
            up_[static_cast<std::size_t>(u)] = p;
            up_[static_cast<std::size_t>(a)] = g;
            recount(u, formerSibling);
        }
        a = p;
        p = up(a);
        if (p == kRoot) break;
    }
}

}  // namespace fixture
