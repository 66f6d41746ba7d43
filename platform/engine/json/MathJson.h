/*
 * Gives the engine's math value types the same kind of field mapping that records declare for
 * themselves, so the general record codec reads and writes them, nested ones included.
 */
#pragma once

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

// The math value types as JSON objects of their components: {"x":..,"y":..}, {"r":..,"g":..,..}.
namespace engine {

// The component names become the JSON member names, in this order, so renaming one changes the
// stored form.
ENGINE_JSON_FIELDS_OF(Vector2, x, y)
ENGINE_JSON_FIELDS_OF(Vector3, x, y, z)
ENGINE_JSON_FIELDS_OF(Vector4, x, y, z, w)
ENGINE_JSON_FIELDS_OF(Vector2Int, x, y)
ENGINE_JSON_FIELDS_OF(Quaternion, x, y, z, w)
ENGINE_JSON_FIELDS_OF(Color, r, g, b, a)
ENGINE_JSON_FIELDS_OF(Color32, r, g, b, a)
ENGINE_JSON_FIELDS_OF(Rect, x, y, width, height)
ENGINE_JSON_FIELDS_OF(Bounds, center, extents)

}  // namespace engine
