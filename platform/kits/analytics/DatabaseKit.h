#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kits {

// One report of a watched realtime-database record: an error, or a snapshot whose raw JSON may be absent.
struct DatabaseValueChange {
    std::optional<std::string> error;
    std::optional<std::string> rawJson;
};

// The analytics service's realtime database, read only here. Handlers are called on a thread of the
// kit's choosing.
class DatabaseKit {
public:
    using Handler = std::function<void(const DatabaseValueChange&)>;

    virtual ~DatabaseKit() = default;

    // Watches the record at `path`; an empty handler stops watching it.
    virtual void SetValueChanged(std::string_view path, Handler handler) = 0;

protected:
    DatabaseKit() = default;
    DatabaseKit(const DatabaseKit&) = default;
    DatabaseKit& operator=(const DatabaseKit&) = default;
};

}  // namespace kits
