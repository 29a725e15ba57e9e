/*
 * Seals an image into enciphered bytes and opens them again, and writes and reads the list that
 * says where each frame lies. Sealing compresses first, then takes the nonce from the header and
 * the compressed pixels, then enciphers. Opening checks the tag and deciphers at once, but leaves
 * decompression to the closure in the PackedImage it returns. Both directions derive the cipher
 * key from the texture key in the same way, and both directions of the frame list go through one
 * table of names and fields.
 */
#include "engine/graphics/AtlasFile.h"

#include <sodium.h>
#include <zstd.h>

#include "engine/storage/PropertyList.h"

// A sealed atlas is the magic, the width and the height, a nonce, and then the zstd-compressed pixels under
// XChaCha20-Poly1305, whose tag also covers everything before the nonce.

namespace engine {
namespace {

constexpr std::string_view kMagic = "VQATLAS1";
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kHeaderSize = kMagic.size() + 2 * kWordSize;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kCompressionLevel = 6;

using CipherKey = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void appendWord(std::string& bytes, std::uint32_t word) {
    // Lowest byte first, whatever the processor's own order: 258 is stored as 2, 1, 0, 0.
    for (std::size_t i = 0; i < kWordSize; ++i) bytes += char(word >> (8 * i));
}

// The caller must make sure that four bytes lie at `offset`; nothing is checked here.
std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    // The bytes are read as unsigned, since a plain char may be negative and would then fill the
    // higher bits with ones.
    for (std::size_t i = 0; i < kWordSize; ++i) word |= std::uint32_t(bytesOf(bytes)[offset + i]) << (8 * i);
    return word;
}

// Hashes the magic and the four words of the key, 8 + 16 = 24 bytes, into a key of the cipher's
// length. A change to the magic or to the order of the words changes the cipher key, and atlases
// sealed before would no longer open.
CipherKey cipherKeyOf(const TextureKey& key) {
    // Chooses the fastest code for this processor; the portable code gives the same bytes.
    [[maybe_unused]] static const int started = sodium_init();

    std::string seed(kMagic);
    for (std::uint32_t part : key) appendWord(seed, part);
    CipherKey cipherKey;
    crypto_generichash(cipherKey.data(), cipherKey.size(), bytesOf(seed), seed.size(), nullptr, 0);
    return cipherKey;
}

// Taken from the content: the same on every bake, yet never shared by two different atlases.
std::string nonceFor(std::string_view content, const CipherKey& key) {
    std::string nonce(kNonceSize, '\0');
    // The hash is keyed, so the nonce depends on the cipher key as well as on the content.
    crypto_generichash(writableBytesOf(nonce), kNonceSize, bytesOf(content), content.size(), key.data(),
                       key.size());
    return nonce;
}

std::string compressed(const std::vector<Pixel>& pixels) {
    const std::size_t size = pixels.size() * sizeof(Pixel);
    // The bound is zstd's worst case, so the output has room even for pixels that do not compress;
    // the string is then cut to the size really used.
    std::string packed(ZSTD_compressBound(size), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), size, kCompressionLevel));
    return packed;
}

Result<Image> decompressed(std::string_view packed, int width, int height) {
    Image image(width, height);
    const std::size_t size = image.pixels.size() * sizeof(Pixel);
    // zstd reports an error as a huge size, so this one comparison catches both damaged data and
    // too few pixels.
    if (ZSTD_decompress(image.pixels.data(), size, packed.data(), packed.size()) != size) {
        return Failure{"the pixels do not fill the atlas"};
    }
    return image;
}

// A frame's measures under their names in the frame list.
template <class Frame>
auto measuresOf(Frame& frame) {
    // The pointers lead into the frame itself, so it must outlive the array. For a const frame
    // they are pointers to const, which lets the writer and the reader share this table.
    return std::array{
        std::pair{"x", &frame.inAtlas.x},         std::pair{"y", &frame.inAtlas.y},
        std::pair{"width", &frame.inAtlas.width}, std::pair{"height", &frame.inAtlas.height},
        std::pair{"trimLeft", &frame.trimLeft},   std::pair{"trimTop", &frame.trimTop},
        std::pair{"fullWidth", &frame.fullWidth}, std::pair{"fullHeight", &frame.fullHeight},
    };
}

Result<AtlasFrame> readFrame(const Value& entry) {
    AtlasFrame frame{.name = entry.at("name").asText()};
    if (frame.name.empty()) return Failure{"a frame has no name"};
    for (const auto& [key, measure] : measuresOf(frame)) {
        const Value& value = entry.at(key);
        *measure = value.asInt();
        // A null value is refused whatever number it converts to, so it cannot pass for a real 0.
        // The ends of the range are allowed: 0 and 4096 pass, -1 and 4097 fail.
        if (value.isNull() || *measure < 0 || *measure > Image::kMaxSide) {
            return Failure{"the frame " + frame.name + " has no sound " + key};
        }
    }
    return frame;
}

}  // namespace

std::string sealAtlas(const Image& image, const TextureKey& key) {
    std::string header(kMagic);
    appendWord(header, image.width);
    appendWord(header, image.height);

    const CipherKey cipherKey = cipherKeyOf(key);
    const std::string packed = compressed(image.pixels);
    // The header is hashed too, so a 2 by 8 and a 4 by 4 image with the same compressed pixels
    // still get different nonces.
    const std::string nonce = nonceFor(header + packed, cipherKey);
    std::string cipher(packed.size() + kTagSize, '\0');
    crypto_aead_xchacha20poly1305_ietf_encrypt(writableBytesOf(cipher), nullptr, bytesOf(packed),
                                               packed.size(), bytesOf(header), kHeaderSize, nullptr,
                                               bytesOf(nonce), cipherKey.data());
    return header + nonce + cipher;
}

Result<PackedImage> openAtlas(std::string_view bytes, const TextureKey& key) {
    // The size test also guards the arithmetic below: the cipher part is at least as long as the
    // tag, so taking the tag's size from it cannot wrap round.
    if (bytes.size() < kHeaderSize + kNonceSize + kTagSize || !bytes.starts_with(kMagic)) {
        return Failure{"this is not an atlas"};
    }
    const std::string_view nonce = bytes.substr(kHeaderSize, kNonceSize);
    const std::string_view cipher = bytes.substr(kHeaderSize + kNonceSize);
    std::string packed(cipher.size() - kTagSize, '\0');
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(writableBytesOf(packed), nullptr, nullptr, bytesOf(cipher),
                                                   cipher.size(), bytesOf(bytes), kHeaderSize, bytesOf(nonce),
                                                   cipherKeyOf(key).data()) != 0) {
        return Failure{"the atlas is damaged, or the texture key is wrong"};
    }
    const std::uint32_t width = wordAt(bytes, kMagic.size());
    const std::uint32_t height = wordAt(bytes, kMagic.size() + kWordSize);
    // Compared while still unsigned, so a word too big for an int is refused here and does not
    // turn negative in the casts below.
    if (width > Image::kMaxSide || height > Image::kMaxSide) return Failure{"the atlas is too large"};
    // The closure owns the deciphered bytes, so the caller may let go of `bytes` before unpacking.
    return PackedImage{int(width), int(height), [=, packed = std::move(packed)] {
                           return decompressed(packed, int(width), int(height));
                       }};
}

std::string writeFrameList(const FrameList& list) {
    Value::List entries;
    for (const AtlasFrame& frame : list.frames) {
        Value::Map entry{{"name", frame.name}};
        for (const auto& [key, measure] : measuresOf(frame)) entry[key] = *measure;
        entries.emplace_back(std::move(entry));
    }
    return writePropertyList({{"texture", list.textureFile}, {"frames", std::move(entries)}});
}

Result<FrameList> readFrameList(std::string_view bytes) {
    auto map = readPropertyList(bytes);
    if (!map) return map.failure();
    const Value root(std::move(*map));
    // An empty list is accepted and gives no frames; anything but a list is a failure.
    if (!root.at("frames").is<Value::List>()) return Failure{"this is not a frame list"};

    FrameList list{.textureFile = root.at("texture").asText()};
    for (const Value& entry : root.at("frames").asList()) {
        auto frame = readFrame(entry);
        // One bad frame fails the whole list, so a caller never gets part of it.
        if (!frame) return frame.failure();
        list.frames.push_back(std::move(*frame));
    }
    return list;
}

}  // namespace engine
