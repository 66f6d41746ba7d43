#pragma once

#include <string>

#include "platform/kits/purchasing/ProductType.h"
#include "util/containers/AuthoredDictionary.h"

// The products a scene sells: product key (without the application's prefix) to the store's product type,
// authored on the purchase manager's object.
using StringProductType = AuthoredDictionary<std::string, kits::ProductType>;
