#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The outcome of a call into SQLite: its result code and, on failure, its message.
struct SqliteStatus {
    int code = 0;
    std::string message;

    [[nodiscard]] bool Ok() const noexcept;
    // The failure lies in the surroundings (rights, locks, the disk, memory), not in the file: a later
    // attempt may succeed, so the file must be left as it is. Any other failure means the file itself will
    // never read as it stands.
    [[nodiscard]] bool MeansUnavailableNow() const noexcept;
};

// A prepared statement, reset for reuse after each run.
class SqliteStatement {
public:
    enum class Step { Row, Done, Failed };

    SqliteStatement() = default;

    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t number);
    void Bind(int index, double number);
    Step Next();
    // Steps to the end, then clears the bindings for the next run.
    [[nodiscard]] bool Run();
    void Reset();

    [[nodiscard]] int ColumnType(int index) const;
    [[nodiscard]] std::string ColumnText(int index) const;
    [[nodiscard]] std::int64_t ColumnInteger(int index) const;
    [[nodiscard]] double ColumnReal(int index) const;

private:
    friend class SqliteDatabase;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    explicit SqliteStatement(sqlite3_stmt* statement) noexcept : statement_(statement) {}

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

// One open connection to a database file.
class SqliteDatabase {
public:
    // Opens (creating when missing) for reading and writing; check Status() before use.
    explicit SqliteDatabase(const std::filesystem::path& file);

    [[nodiscard]] const SqliteStatus& Status() const noexcept { return status_; }

    // Runs statements that return no rows needed by the caller.
    SqliteStatus Execute(std::string_view sql);
    // A statement, or none when the text does not compile against this database (see LastError).
    [[nodiscard]] std::optional<SqliteStatement> Prepare(std::string_view sql);
    [[nodiscard]] SqliteStatus LastError() const;

private:
    struct Closer {
        void operator()(sqlite3* database) const noexcept;
    };

    std::unique_ptr<sqlite3, Closer> database_;
    SqliteStatus status_;
};

}  // namespace engine
