/*
 * Reads an exception's message by throwing it again and catching it by type, as an exception_ptr
 * gives no direct access to what it holds.
 */
#include "platform/engine/core/ExceptionText.h"

namespace engine {

std::string DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string DescribeCurrentException() {
    return DescribeException(std::current_exception());
}

}  // namespace engine
