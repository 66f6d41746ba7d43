/*
 * Keeps the current run's random blocks in a map held by the engine's per-run storage. SetBlock
 * fills it and GetBlock only looks, and callers share ownership of the block.
 */
#include "util/random/ZeniRandom.h"

#include <map>
#include <string>
#include <utility>

#include "platform/engine/app/PerRun.h"
#include "util/random/ZeniRandomBlock.h"

namespace Quillmoss {
namespace {

// The blocks registered in this run.
struct RegisteredBlocks {
    // The transparent comparison lets GetBlock search with a string_view without building a
    // string.
    std::map<std::string, std::shared_ptr<ZeniRandom::Block>, std::less<>> byKey;
};

}  // namespace

std::shared_ptr<ZeniRandom::Block> ZeniRandom::GetBlock(std::string_view key) {
    const RegisteredBlocks* blocks = engine::FindPerRun<RegisteredBlocks>();
    if (blocks == nullptr) {
        return nullptr;
    }
    const auto found = blocks->byKey.find(key);
    return found != blocks->byKey.end() ? found->second : nullptr;
}

void ZeniRandom::SetBlock(std::shared_ptr<Block> block) {
    if (block == nullptr) {
        return;
    }
    // Copied out first, because the block is moved away in the next statement.
    std::string key = block->Key();
    engine::PerRun<RegisteredBlocks>().byKey.insert_or_assign(std::move(key), std::move(block));
}

}  // namespace Quillmoss
