#pragma once

#include <exception>
#include <string>

namespace engine {

// What a caught exception says, for a log line: its message, or "unknown exception" when it is not a
// std::exception. The error must not be null.
[[nodiscard]] std::string DescribeException(const std::exception_ptr& error);
// The same for the exception being handled; call it inside a catch block.
[[nodiscard]] std::string DescribeCurrentException();

}  // namespace engine
