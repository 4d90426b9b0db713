#pragma once

namespace jorvel {

// Which completed levels a level lock counts; stored and authored as its integer value.
enum class LevelType { Normal = 0, Challenge = 1 };

}  // namespace jorvel
