#include "util/random/ZeniRandom.h"

#include <utility>

#include "util/random/ZeniRandomBlock.h"

namespace Quillmoss {

std::map<std::string, std::shared_ptr<ZeniRandom::Block>, std::less<>>& ZeniRandom::Blocks() {
    static std::map<std::string, std::shared_ptr<Block>, std::less<>> blocks;
    return blocks;
}

std::shared_ptr<ZeniRandom::Block> ZeniRandom::GetBlock(std::string_view key) {
    const auto found = Blocks().find(key);
    return found != Blocks().end() ? found->second : nullptr;
}

void ZeniRandom::SetBlock(std::shared_ptr<Block> block) {
    if (block == nullptr) {
        return;
    }
    const std::string key = block->Key();
    Blocks().insert_or_assign(key, std::move(block));
}

}  // namespace Quillmoss
