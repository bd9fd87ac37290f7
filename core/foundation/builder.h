/*
 * Fills a new vector with copies of one value.
 */
#pragma once

#include "engine/base/errors.h"

#include <vector>

/// Makes lists of a given size.
template <class T>
struct Builder {
    static std::vector<T> CreateListOfSize(int size, const T& defaultValue = {})
    {
        // Converted to the vector's unsigned size, a negative number would become huge.
        if (size < 0)
            throw engine::ArgumentOutOfRange("size", size);
        return std::vector<T>(size, defaultValue);
    }
};
