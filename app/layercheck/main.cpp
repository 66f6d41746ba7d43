// Holds the tree to its layering: `railwick_layercheck <root> <layer>...`, the layers bottom up.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/layercheck/LayerCheck.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return layercheck::Run(arguments, std::cout);
}
