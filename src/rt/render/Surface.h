#pragma once
// A shared reference to a cairo image surface (premultiplied ARGB32, the same bytes as SDL's
// ARGB8888). Copies add a cairo reference, so a draw-list item keeps its source alive.
#include <utility>

extern "C" {
typedef struct _cairo_surface cairo_surface_t;
}

namespace rt {

class SurfaceRef {
 public:
  SurfaceRef() = default;
  // Takes over the caller's reference.
  static SurfaceRef adopt(cairo_surface_t* surface) {
    SurfaceRef r;
    r.s_ = surface;
    return r;
  }
  // A new zero-filled (transparent) ARGB32 image surface; a size under 1 becomes 1.
  static SurfaceRef create(int width, int height);
  // A surface over pixels owned elsewhere (an SDL window surface), which must outlive it.
  static SurfaceRef wrap(unsigned char* pixels, int width, int height, int stride);
  SurfaceRef(const SurfaceRef& o);
  SurfaceRef(SurfaceRef&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
  SurfaceRef& operator=(SurfaceRef o) noexcept {
    std::swap(s_, o.s_);
    return *this;
  }
  ~SurfaceRef();

  cairo_surface_t* get() const { return s_; }
  explicit operator bool() const { return s_ != nullptr; }
  int width() const;
  int height() const;
  int stride() const;
  // Premultiplied ARGB32 rows; call markDirty() after writing through it.
  unsigned char* data() const;
  void flush() const;
  void markDirty() const;

 private:
  cairo_surface_t* s_ = nullptr;
};

}  // namespace rt
