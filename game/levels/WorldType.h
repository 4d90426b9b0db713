#pragma once

namespace jorvel {

// The world a level belongs to; stored and authored as its integer value.
enum class WorldType { Other = 0, Mountain = 1, Forest = 2, Desert = 3, Ascend = 4, Descend = 5 };

}  // namespace jorvel
