#pragma once

#include <stdexcept>

// An old file at an export's target could not be replaced.
class OverwriteRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
