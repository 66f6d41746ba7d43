#pragma once

// What a record header includes to map its fields: the mapping macros, and the mappings of the
// engine's math value types so records can hold vectors and colours.
#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/json/MathJson.h"
