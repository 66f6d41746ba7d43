#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Quillmoss {

// Reproducible random streams keyed by name that survive restarts: each stream's seed, its draws since the
// seed was set and the game time of the seed's last renewal are kept in the preference store, and the seed
// renews on a timetable measured on the game clock. The registered blocks belong to the running engine: a
// new run starts with none. Main thread only.
class ZeniRandom {
public:
    ZeniRandom() = delete;

    class Block;

    // The block registered under the key in this run, or none (also when no engine runs).
    [[nodiscard]] static std::shared_ptr<Block> GetBlock(std::string_view key);
    // Registers the block under its key, replacing one registered before; throws std::logic_error when no
    // engine runs.
    static void SetBlock(std::shared_ptr<Block> block);
};

}  // namespace Quillmoss
