/*
 * Wraps SQLite's C handles in owning types and its result codes in SqliteStatus. A SqliteDatabase
 * prepares statements, which are then bound and either stepped row by row with Next or driven to
 * the end by Run. Stepping tells only that it failed; the reason stays on the connection, so
 * LastError has to be asked before another call there replaces it.
 */
#include "platform/engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

namespace engine {

bool SqliteStatus::Ok() const noexcept {
    return code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE;
}

bool SqliteStatus::MeansUnavailableNow() const noexcept {
    // The low byte is the primary code and extended codes add detail above it: SQLITE_IOERR_READ
    // is 266, and 266 & 0xFF gives 10, SQLITE_IOERR.
    switch (code & 0xFF) {
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // The bound text must outlive the run, which it does: every run follows its binds at once.
    sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::Bind(int index, std::int64_t number) {
    sqlite3_bind_int64(statement_.get(), index, number);
}

void SqliteStatement::Bind(int index, double number) {
    sqlite3_bind_double(statement_.get(), index, number);
}

SqliteStatement::Step SqliteStatement::Next() {
    switch (sqlite3_step(statement_.get())) {
        case SQLITE_ROW:
            return Step::Row;
        case SQLITE_DONE:
            return Step::Done;
        default:
            return Step::Failed;
    }
}

bool SqliteStatement::Run() {
    Step step = Next();
    while (step == Step::Row) {
        step = Next();
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset. Clearing
    // them also drops the pointers to the caller's text.
    Reset();
    return step == Step::Done;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::ColumnType(int index) const {
    return sqlite3_column_type(statement_.get(), index);
}

std::string SqliteStatement::ColumnText(int index) const {
    const auto* text = sqlite3_column_text(statement_.get(), index);
    // Asked after the text, because fetching it may convert the value and the size must be that of
    // the converted form. The explicit size also keeps zero bytes inside the text.
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), index));
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

std::int64_t SqliteStatement::ColumnInteger(int index) const {
    return sqlite3_column_int64(statement_.get(), index);
}

double SqliteStatement::ColumnReal(int index) const {
    return sqlite3_column_double(statement_.get(), index);
}

void SqliteDatabase::Closer::operator()(sqlite3* database) const noexcept {
    // Plain sqlite3_close refuses while statements are open; this variant puts the closing off
    // until the last one is finalized.
    sqlite3_close_v2(database);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(opened);  // a handle is returned even on failure and must be closed
    status_ = code == SQLITE_OK ? SqliteStatus{} : LastError();
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(opened, 1);
        // Another connection's lock is waited out for up to 2000 ms before a call fails with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(opened, 2000);
    }
}

SqliteStatus SqliteDatabase::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(database_.get(), text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        return LastError();
    }
    return {};
}

std::optional<SqliteStatement> SqliteDatabase::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled and the rest is ignored, so a script has to
    // go through Execute.
    if (sqlite3_prepare_v2(database_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    return SqliteStatement(statement);
}

SqliteStatus SqliteDatabase::LastError() const {
    // SQLite leaves the handle null only when it could not allocate one.
    if (!database_) {
        return {SQLITE_NOMEM, "out of memory"};
    }
    return {sqlite3_extended_errcode(database_.get()), sqlite3_errmsg(database_.get())};
}

}  // namespace engine
