#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "state/containers/DailyItemStruct.h"
#include "state/inventory/InventoryType.h"

enum class RewardPoolChunkType : std::int32_t {
    Base = 0,      // its rewards always count
    Required = 1,  // they count only while the item itemId of inventoryType is unlocked
    OverUse = 2,   // the pool used once the minigame has been played too often
};

// One chunk of a minigame's authored rewards.
struct RewardPoolChunk {
    std::int32_t itemId = 0;
    Quillmoss::Inventory::eInventoryType inventoryType = Quillmoss::Inventory::eInventoryType::System;
    engine::Vector2 gameUsageRange;  // authored for subclasses; nothing reads it
    std::vector<DailyItemStruct> rewards;
    RewardPoolChunkType chunkType = RewardPoolChunkType::Base;

    RewardPoolChunk() = default;
    RewardPoolChunk(std::int32_t id, Quillmoss::Inventory::eInventoryType type, RewardPoolChunkType chunk,
                    std::vector<DailyItemStruct> chunkRewards)
        : itemId(id), inventoryType(type), rewards(std::move(chunkRewards)), chunkType(chunk) {}

    ENGINE_JSON_FIELDS(RewardPoolChunk, itemId, inventoryType, gameUsageRange, rewards, chunkType)
};
