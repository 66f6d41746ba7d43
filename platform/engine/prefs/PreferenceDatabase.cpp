/*
 * Keeps typed preferences in one SQLite table. Open judges the file step by step (version,
 * integrity, rows) and only then turns on write-ahead logging and prepares the statements that
 * Write reuses. A failure on the way leaves through Failed, whose result carries a state and a
 * message but no database. Write replays a batch inside one transaction, encoding each value so
 * that DecodeValue can read it back on the next Open.
 */
#include "platform/engine/prefs/PreferenceDatabase.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

// Text, because QueryFirst answers in text. It must match the user_version set in kCreateSchema,
// or a file created here would be turned away the next time it is opened.
constexpr std::string_view kSchemaVersion = "1";
// The table and the version number are committed together. A table left behind with version 0
// would be taken for a database of another kind.
constexpr std::string_view kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// The kind column; the value column has no declared type, so each value keeps its own.
enum class Kind : std::int64_t { Int = 0, Float = 1, String = 2 };

// The choice has consequences: SqlitePreferenceStore moves an Unreadable file aside but leaves an
// Unavailable one where it is.
PreferenceFileState StateOf(const SqliteStatus& status) {
    return status.MeansUnavailableNow() ? PreferenceFileState::Unavailable : PreferenceFileState::Unreadable;
}

PreferenceDatabase::Opened Failed(PreferenceFileState state, std::string fault) {
    PreferenceDatabase::Opened opened;
    opened.state = state;
    opened.fault = std::move(fault);
    return opened;
}

PreferenceDatabase::Opened Failed(const SqliteStatus& status) {
    return Failed(StateOf(status), status.message);
}

// The first column of the first row as text, empty when there is no row.
SqliteStatus QueryFirst(SqliteDatabase& database, std::string_view sql, std::string& answer) {
    auto statement = database.Prepare(sql);
    if (!statement) {
        return database.LastError();
    }
    const auto step = statement->Next();
    if (step == SqliteStatement::Step::Failed) {
        return database.LastError();
    }
    answer = step == SqliteStatement::Step::Row ? statement->ColumnText(0) : std::string();
    return {};
}

// NaN is the one float the value column cannot hold: SQLite stores it as NULL.
std::optional<PreferenceValue> DecodeValue(const SqliteStatement& row) {
    // Checked before the cast because SQLite converts on request: a kind holding the text 'abc'
    // would come back as 0 and pass for Int.
    if (row.ColumnType(1) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    // Taken before the value itself is fetched, since SQLite does not define the reported type
    // after a conversion.
    const int type = row.ColumnType(2);
    switch (static_cast<Kind>(row.ColumnInteger(1))) {
        case Kind::Int:
            // A stored 3000000000 does not fit and counts as undecodable; the bare cast would turn
            // it into -1294967296.
            if (type == SQLITE_INTEGER && std::in_range<std::int32_t>(row.ColumnInteger(2))) {
                return static_cast<std::int32_t>(row.ColumnInteger(2));
            }
            break;
        case Kind::Float:
            // An integer is accepted too, so a stored 5 reads as 5.0f.
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                return static_cast<float>(row.ColumnReal(2));
            }
            if (type == SQLITE_NULL) {
                return std::numeric_limits<float>::quiet_NaN();
            }
            break;
        case Kind::String:
            if (type == SQLITE_TEXT) {
                return row.ColumnText(2);
            }
            break;
    }
    // Reached when the type does not fit the kind, and for a kind outside the enum: a 7 matches no
    // case.
    return std::nullopt;
}

}  // namespace

// The connection is the first member, so on destruction the statements are finalized before it
// closes.
PreferenceDatabase::PreferenceDatabase(SqliteDatabase database, SqliteStatement begin, SqliteStatement commit,
                                       SqliteStatement rollback, SqliteStatement clear,
                                       SqliteStatement replace, SqliteStatement remove) noexcept
    : database_(std::move(database)),
      begin_(std::move(begin)),
      commit_(std::move(commit)),
      rollback_(std::move(rollback)),
      clear_(std::move(clear)),
      replace_(std::move(replace)),
      remove_(std::move(remove)) {}

PreferenceDatabase::Opened PreferenceDatabase::Open(const std::filesystem::path& file) {
    SqliteDatabase database(file);
    // SQLite does not read the content while opening, so a file that is no database usually passes
    // here and fails at the first query below.
    if (!database.Status().Ok()) {
        return Failed(database.Status());
    }

    std::string tables;
    std::string version;
    if (auto status = QueryFirst(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", tables);
        !status.Ok()) {
        return Failed(status);
    }
    if (auto status = QueryFirst(database, "PRAGMA user_version", version); !status.Ok()) {
        return Failed(status);
    }
    // Both zero means a new or empty file. One with 3 tables and version 0 belongs to something
    // else and is refused by the next branch. No tables but version 1 passes both and fails when
    // the rows are selected.
    if (tables == "0" && version == "0") {
        // A damaged schema can hide the table from the count above; creating it then fails.
        if (auto status = database.Execute(kCreateSchema); !status.Ok()) {
            (void)database.Execute("ROLLBACK");
            // The rollback ends a transaction that the failed script may have left open. The
            // status was taken before it and still tells why the creation failed.
            return Failed(status);
        }
    } else if (version != kSchemaVersion) {
        return Failed(PreferenceFileState::Unreadable,
                      fmt::format("a database of another kind ({} tables, version {})", tables, version));
    }

    std::string check;
    // Damage is reported as ordinary result rows, not as an error, so a good status alone proves
    // nothing and the text has to be compared as well.
    if (auto status = QueryFirst(database, "PRAGMA quick_check", check); !status.Ok()) {
        return Failed(status);
    }
    if (check != "ok") {
        constexpr std::size_t kShownLength = 160;  // the check may list every damaged page
        std::replace(check.begin(), check.end(), '\n', ' ');
        // A report of 500 characters is logged as its first 160 and three dots.
        if (check.size() > kShownLength) {
            check = check.substr(0, kShownLength) + "...";
        }
        return Failed(PreferenceFileState::Unreadable, "damaged: " + check);
    }

    auto rows = database.Prepare("SELECT key, kind, value FROM prefs");
    if (!rows) {
        return Failed(database.LastError());
    }
    PreferenceDatabase::Opened opened;
    for (auto step = rows->Next(); step != SqliteStatement::Step::Done; step = rows->Next()) {
        // Values read so far are dropped with the local result, so a partly read file is not
        // passed off as Ready.
        if (step == SqliteStatement::Step::Failed) {
            return Failed(database.LastError());
        }
        if (auto value = DecodeValue(*rows)) {
            opened.values.emplace_back(rows->ColumnText(0), std::move(*value));
        } else {
            Debug::LogWarning(fmt::format(
                "Preference store: {}: the value of key '{}' does not read as its kind; it is kept as stored",
                file.string(), rows->ColumnText(0)));
            // ColumnText converts, so a number is reported as its decimal text: kind 2 with the
            // integer 42 gives "42".
            opened.undecodable.emplace_back(rows->ColumnText(0), rows->ColumnText(2));
        }
    }
    rows.reset();

    std::string mode;
    // WAL mode is recorded in the file itself, so the switch waits until the file has passed every
    // check above.
    if (auto status = QueryFirst(database, "PRAGMA journal_mode = WAL", mode); !status.Ok()) {
        return Failed(status);
    }
    // This setting belongs to the connection and has to be made at each open. With WAL, FULL syncs
    // the log at every commit, so a committed batch also survives a power cut.
    if (auto status = database.Execute("PRAGMA synchronous = FULL"); !status.Ok()) {
        return Failed(status);
    }

    // IMMEDIATE takes the write lock at the start, so a conflict with another writer shows before
    // any row is touched.
    auto begin = database.Prepare("BEGIN IMMEDIATE");
    auto commit = database.Prepare("COMMIT");
    auto rollback = database.Prepare("ROLLBACK");
    auto clear = database.Prepare("DELETE FROM prefs");
    auto replace = database.Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    auto remove = database.Prepare("DELETE FROM prefs WHERE key = ?1");
    if (!begin || !commit || !rollback || !clear || !replace || !remove) {
        return Failed(database.LastError());
    }
    opened.state = PreferenceFileState::Ready;
    // Moving passes on the same SQLite handles, so the statements still belong to the connection
    // they were prepared on.
    opened.database =
        PreferenceDatabase(std::move(database), std::move(*begin), std::move(*commit), std::move(*rollback),
                           std::move(*clear), std::move(*replace), std::move(*remove));
    return opened;
}

SqliteStatus PreferenceDatabase::Write(const PreferenceChanges& changes) {
    // Without a transaction there is nothing to roll back, so this failure returns directly.
    if (!begin_.Run()) {
        return database_.LastError();
    }
    // The wipe goes first: a batch with clearsFirst and a=1 must end with the one row a, which the
    // opposite order would delete. Once a step fails, written stays false and the loop stops.
    bool written = !changes.clearsFirst || clear_.Run();
    for (auto change = changes.writes.begin(); written && change != changes.writes.end(); ++change) {
        const auto& [key, value] = *change;
        // No value means a deletion. Deleting a key that has no row still succeeds.
        written = value ? Replace(key, *value) : Remove(key);
    }
    if (written && commit_.Run()) {
        return {};
    }
    // Read before the rollback, which would replace the connection's error with its own outcome.
    // The rollback is needed after a failed commit too: a transaction left open would make the
    // next BEGIN fail.
    SqliteStatus fault = database_.LastError();
    (void)rollback_.Run();
    return fault;
}

bool PreferenceDatabase::Replace(const std::string& key, const PreferenceValue& value) {
    // The key and any text are bound without a copy. Both belong to the batch passed to Write,
    // which outlives the run below.
    replace_.Bind(1, key);
    std::visit(
        [this](const auto& stored) {
            using Stored = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<Stored, std::int32_t>) {
                replace_.Bind(2, static_cast<std::int64_t>(Kind::Int));
                // Widened explicitly, because a 32-bit integer would be ambiguous between the
                // 64-bit and the double overload of Bind.
                replace_.Bind(3, static_cast<std::int64_t>(stored));
            } else if constexpr (std::is_same_v<Stored, float>) {
                replace_.Bind(2, static_cast<std::int64_t>(Kind::Float));
                // Every float fits a double exactly, so the cast back in DecodeValue restores the
                // same number.
                replace_.Bind(3, static_cast<double>(stored));
            } else {
                replace_.Bind(2, static_cast<std::int64_t>(Kind::String));
                replace_.Bind(3, std::string_view(stored));
            }
        },
        value);
    return replace_.Run();
}

bool PreferenceDatabase::Remove(const std::string& key) {
    remove_.Bind(1, key);
    return remove_.Run();
}

}  // namespace engine
