#pragma once

#include <stdexcept>

// Authored data that cannot be what it claims to be (an authored dictionary whose key and value lists differ
// in length). Unlike other bad input it fails the load of the record that holds it, so the loader names the
// record instead of the game running on with an empty part of it.
class BrokenAuthoredData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
