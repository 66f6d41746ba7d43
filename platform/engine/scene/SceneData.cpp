/*
 * Defines the constructor and destructor where GameObject is complete, as destroying the owned
 * roots requires.
 */
#include "platform/engine/scene/SceneData.h"

#include "platform/engine/core/GameObject.h"

namespace engine {

SceneData::SceneData(int handle, std::string name, int buildIndex)
    : handle_(handle), name_(std::move(name)), buildIndex_(buildIndex) {}

SceneData::~SceneData() = default;

}  // namespace engine
