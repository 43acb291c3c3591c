/*
 * Keeps one image frame's textures for whichever renderer generation is live, a plain one and a
 * masked one, each with its own stale flag. `current` only looks, while `get` uploads when the
 * generation changed or a copy is stale. `release` destroys textures only while their generation
 * is still the live one, and moves hand that ownership over.
 */
#include "platform/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ImageData.h"
#include "platform/Renderer.h"

namespace platform {

namespace {

SDL_Texture* upload(SDL_Renderer* renderer, SDL_Texture* texture, const PixmapData& pixels,
                    bool masked, bool filtered) {
  if (!texture) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                pixels.width, pixels.height);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  const int pitch = pixels.width * 4;
  if (!masked) {
    SDL_UpdateTexture(texture, nullptr, pixels.pixels.data(), pitch);
    return texture;
  }
  // Alpha at or above 128 becomes fully opaque; below it the whole pixel becomes 0. For example,
  // 0x80112233 becomes 0xFF112233 and 0x7F112233 becomes 0.
  std::vector<uint32_t> cut(pixels.pixels);
  for (uint32_t& p : cut) p = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0u;
  SDL_UpdateTexture(texture, nullptr, cut.data(), pitch);
  return texture;
}

}  // namespace

// The moved-from cache is left with null textures and generation 0, so its destructor frees
// nothing.
TextureCache::TextureCache(TextureCache&& other) noexcept
    : plain_(std::exchange(other.plain_, nullptr)),
      masked_(std::exchange(other.masked_, nullptr)),
      generation_(std::exchange(other.generation_, 0)),
      plainStale_(other.plainStale_),
      maskedStale_(other.maskedStale_),
      opaque_(other.opaque_) {}

TextureCache& TextureCache::operator=(TextureCache&& other) noexcept {
  if (this != &other) {
    release();
    plain_ = std::exchange(other.plain_, nullptr);
    masked_ = std::exchange(other.masked_, nullptr);
    generation_ = std::exchange(other.generation_, 0);
    plainStale_ = other.plainStale_;
    maskedStale_ = other.maskedStale_;
    opaque_ = other.opaque_;
  }
  return *this;
}

TextureCache::~TextureCache() { release(); }

void TextureCache::release() {
  // Textures of a renderer that is gone were freed with it.
  if (generation_ != 0 && generation_ == Renderer::liveGeneration()) {
    if (plain_) SDL_DestroyTexture(plain_);
    if (masked_) SDL_DestroyTexture(masked_);
  }
  plain_ = masked_ = nullptr;
  generation_ = 0;
  // Marking both copies stale makes the next `get` upload again.
  plainStale_ = maskedStale_ = true;
}

SDL_Texture* TextureCache::current(unsigned generation, bool masked) const {
  if (generation != generation_) return nullptr;
  return (masked ? maskedStale_ : plainStale_) ? nullptr : (masked ? masked_ : plain_);
}

void TextureCache::invalidate() { plainStale_ = maskedStale_ = true; }

SDL_Texture* TextureCache::get(SDL_Renderer* renderer, unsigned generation,
                               const PixmapData& pixels, bool masked, bool filtered) {
  // An empty pixmap yields null and leaves the cache as it was.
  if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
  // A new generation drops the old textures first, so `upload` creates fresh ones for this
  // renderer.
  if (generation != generation_) {
    release();
    generation_ = generation;
  }
  SDL_Texture*& texture = masked ? masked_ : plain_;
  bool& stale = masked ? maskedStale_ : plainStale_;
  if (stale || !texture) {
    texture = upload(renderer, texture, pixels, masked, filtered);
    // A failed upload stays stale, so the next draw tries again.
    stale = texture == nullptr;
    // Only plain uploads set `opaque_`; a masked upload keeps the last value.
    if (!masked)
      opaque_ = std::all_of(pixels.pixels.begin(), pixels.pixels.end(),
                            [](uint32_t p) { return (p >> 24) == 0xFFu; });
  }
  return texture;
}

}  // namespace platform
