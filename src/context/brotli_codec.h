#pragma once

#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::context {

// One complete brotli stream of the bytes, at the encoder's best quality.
Result<std::string> brotli_compress(std::string_view bytes);

// The bytes of one complete brotli stream; a stream that is damaged,
// truncated or followed by extra bytes is refused.
Result<std::string> brotli_decompress(std::string_view stream);

} // namespace quillmar::context
