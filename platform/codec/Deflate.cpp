/*
 * Compresses and expands whole buffers in memory through zlib. Compress sizes its output in
 * advance and runs in one step, while Decompress cannot know the size and collects it in chunks.
 */
#include "platform/codec/Deflate.h"

#include <zlib.h>

namespace platform {
namespace {

// A negative value tells zlib to use no header or checksum, and 15 means a 32 KB window. Both
// directions have to agree on it.
constexpr int kRawWindowBits = -15;

Bytef* In(std::string_view bytes) {
    // zlib's input pointer is not const by default, but zlib does not write through it.
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

}  // namespace

std::string Deflate::Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after deflateInit2; it leaves
    // room for a single Z_FINISH call.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = In(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<std::string> Deflate::Decompress(std::string_view compressed, size_t maxBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = In(compressed);
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    char chunk[16384];
    int code = Z_OK;
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        code = inflate(&stream, Z_NO_FLUSH);
        // Input that ends too early lands here as Z_BUF_ERROR, once inflate can make no more
        // progress.
        if (code != Z_OK && code != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Replaces even Z_STREAM_END, so a last chunk that passes the limit fails too. Exactly
        // maxBytes is accepted, and the buffer overshoots by at most one chunk.
        if (out.size() > maxBytes) code = Z_MEM_ERROR;
    }
    inflateEnd(&stream);
    if (code != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace platform
