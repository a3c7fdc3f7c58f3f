/*
 * Wraps the brotli library's one-shot encoder and streaming decoder so that their failures come
 * back as Error messages. Compression sizes its buffer up front from the library's upper bound,
 * while decompression, which does not know the final size, collects the output chunk by chunk.
 */
#include "context/brotli_codec.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <cstdint>
#include <memory>

namespace quillmar::context {

Result<std::string> brotli_compress(std::string_view bytes) {
    std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
    // Holds the buffer's capacity going in and the compressed length coming out, to which out is
    // then cut.
    size_t out_size = out.size();
    // The size bound is 0 when it would overflow size_t; empty input still gets a non-zero bound.
    if (out.empty() ||
        !BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC,
                               bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()),
                               &out_size, reinterpret_cast<uint8_t*>(out.data()))) {
        return make_error("brotli compression failed");
    }
    out.resize(out_size);
    return out;
}

Result<std::string> brotli_decompress(std::string_view stream) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!decoder) return make_error("brotli decoder could not be created");

    std::string out;
    // The decoder advances available_in and next_in, so they live across rounds, while the output
    // pair is reset for each chunk.
    size_t available_in = stream.size();
    const uint8_t* next_in = reinterpret_cast<const uint8_t*>(stream.data());
    char chunk[64 * 1024];
    while (true) {
        size_t available_out = sizeof chunk;
        uint8_t* next_out = reinterpret_cast<uint8_t*>(chunk);
        BrotliDecoderResult state = BrotliDecoderDecompressStream(
            decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
        // Appended before the state is checked, because the round that finishes the stream can
        // also deliver bytes. An output of 150,000 bytes takes two full chunks of 65,536 and a
        // last one of 18,928.
        out.append(chunk, sizeof chunk - available_out);
        if (state == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
        if (state == BROTLI_DECODER_RESULT_SUCCESS && available_in == 0) return out;
        if (state == BROTLI_DECODER_RESULT_ERROR) {
            return make_error(std::string("invalid brotli stream: ") +
                              BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
        }
        if (state == BROTLI_DECODER_RESULT_SUCCESS) return make_error("invalid brotli stream: extra bytes after its end");
        // What remains is a request for more input, and the whole stream was already offered.
        return make_error("invalid brotli stream: it ends early");
    }
}

} // namespace quillmar::context
