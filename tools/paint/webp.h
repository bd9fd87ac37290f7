#pragma once

#include "tools/paint/image.h"

#include <string>

namespace paint {

enum class Compression { Lossy, Lossless };

/// The bytes of a WebP file with straight alpha. Alpha is exact either way.
std::string EncodeWebp(const Image& image, Compression compression);

} // namespace paint
