/*
 * Checks layer lookups in both directions and the bit masks built from names. Unknown names give
 * -1, while unnamed or out-of-range layers give an empty string.
 */
#include "engine/core/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TimeSource.h"

namespace jorvel {
namespace {

TEST(LayerMaskTest, NamesComeFromTheProjectsLayerTable) {
    Engine engine;
    struct Entry {
        int layer;
        const char* name;
    };
    for (Entry e : {Entry{0, "Default"}, Entry{3, "Block"}, Entry{4, "Water"}, Entry{6, "FallingWater"},
                    Entry{7, "BlockInactive"}, Entry{8, "PlayerTouch"}}) {
        EXPECT_EQ(LayerMask::NameToLayer(e.name), e.layer) << e.name;
        EXPECT_EQ(LayerMask::LayerToName(e.layer), e.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Lava"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(LayerMask::LayerToName(20), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // Each layer sets the bit of its own number: Block is layer 3, so 1 << 3 = 8. In the last case
    // 8 + 128 = 136, and the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"Block"}), 8);
    EXPECT_EQ(LayerMask::GetMask({"BlockInactive"}), 128);
    EXPECT_EQ(LayerMask::GetMask({"FallingWater"}), 64);
    EXPECT_EQ(LayerMask::GetMask({"Block", "BlockInactive", "Lava"}), 136);
}

}  // namespace
}  // namespace jorvel
