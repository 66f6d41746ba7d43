#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values some preference keys hold now, so that writes made after can be undone: Restore sets each
// key back to what it held, or deletes it when it was absent.
class KeptPreferences {
public:
    enum class Kind { Integer, Text };
    struct Key {
        std::string_view name;
        Kind kind;
    };

    explicit KeptPreferences(std::initializer_list<Key> keys);
    void Restore() const;

private:
    struct Kept {
        Key key;
        std::optional<std::int32_t> integer;
        std::optional<std::string> text;
    };
    std::vector<Kept> kept_;
};
