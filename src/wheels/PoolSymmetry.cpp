/*
 * Tabulates where a symmetry's powers send the positions, so that a subset's image is a table
 * lookup for each of its bits.
 */
#include "wheels/PoolSymmetry.h"

PoolSymmetry::PoolSymmetry(int poolSize, int order, int cycles) : order_(order) {
    int moving = cycles * order;
    for (int power = 0; power < order; ++power) {
        std::vector<int> image(static_cast<std::size_t>(poolSize));
        // With order 3 and cycles 6, power 1 sends position 14 to (14 + 6) % 18 = 2.
        for (int p = 0; p < poolSize; ++p)
            image[p] = p < moving ? (p + power * cycles) % moving : p;
        images_.push_back(image);
    }
}

Subset PoolSymmetry::Image(Subset subset, int power) const {
    Subset image = 0;
    for (; subset != 0; subset &= subset - 1)
        image |= Bit(images_[power][std::countr_zero(subset)]);
    return image;
}
