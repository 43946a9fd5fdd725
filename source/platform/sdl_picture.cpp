#include "platform/sdl_picture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/frame_changes.h"

namespace {

// More separate changes than this are uploaded as the one area around them.
constexpr int MAX_UPLOAD_AREAS = 16;
constexpr Uint32 FRAME_FORMAT = SDL_PIXELFORMAT_RGB888;   // 0xRRGGBB in 32 bits

}  // namespace

Size WindowPicture::window_pixels() const {
  Size size;
  SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  return size;
}

bool WindowPicture::layout_current(SDL_Surface* surface) const {
  return surface == surface_ && surface->w == surface_size_.width && surface->h == surface_size_.height &&
         static_cast<int>(columns_.size()) == view_.width && static_cast<int>(rows_.size()) == view_.height;
}

void WindowPicture::lay_out(SDL_Surface* surface) {
  surface_ = surface;
  surface_size_ = {surface->w, surface->h};
  view_ = fit_viewport(surface_size_, frame_size());
  columns_ = axis_map(view_.width, shown_.width);
  rows_ = axis_map(view_.height, shown_.height);
  line_.resize(columns_.size());
}

// Scales one area of the frame into the surface; returns the window
// rectangle it covers.
SDL_Rect WindowPicture::draw_area(SDL_Surface* surface, const Rect& area) {
  const Span cols = view_span(columns_, area.x, area.x + area.width - 1);
  const Span rows = view_span(rows_, area.y, area.y + area.height - 1);
  if (cols.count <= 0 || rows.count <= 0) return {0, 0, 0, 0};
  const int bytes_per_pixel = surface->format->BytesPerPixel;
  int line_row = -1;
  for (int r = rows.first; r < rows.first + rows.count; ++r) {
    if (rows_[r] != line_row) {
      line_row = rows_[r];
      const uint32_t* source = &shown_.rgb[static_cast<size_t>(line_row) * shown_.width];
      for (int c = 0; c < cols.count; ++c) line_[c] = source[columns_[cols.first + c]];
    }
    auto* target = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(view_.y + r) * surface->pitch +
                   static_cast<ptrdiff_t>(view_.x + cols.first) * bytes_per_pixel;
    SDL_ConvertPixels(cols.count, 1, FRAME_FORMAT, line_.data(), cols.count * 4, surface->format->format, target,
                      surface->pitch);
  }
  return {view_.x + cols.first, view_.y + rows.first, cols.count, rows.count};
}

bool WindowPicture::upload(SDL_Surface* surface, const SDL_Rect* rects, int count) {
  if (x11_ && x11_->put(surface, rects, count)) return true;
  return SDL_UpdateWindowSurfaceRects(window_, rects, count) == 0;
}

bool WindowPicture::upload_all(SDL_Surface* surface) {
  const SDL_Rect all{0, 0, surface->w, surface->h};
  return upload(surface, &all, 1);
}

// The letterbox and the whole frame, laid out for the surface as it is now.
bool WindowPicture::draw_all(SDL_Surface* surface) {
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  lay_out(surface);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  draw_area(surface, {0, 0, shown_.width, shown_.height});
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return upload_all(surface);
}

bool WindowPicture::show_screen() {
  compose_frame_into(next_, true);
  if (next_.width <= 0 || next_.height <= 0) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  const bool same_size = next_.width == shown_.width && next_.height == shown_.height;
  std::vector<Rect> areas;
  if (same_size && layout_current(surface)) areas = changed_areas(shown_, next_, MAX_UPLOAD_AREAS);
  std::swap(shown_, next_);
  if (!same_size || !layout_current(surface)) return draw_all(surface);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  std::vector<SDL_Rect> uploads;
  for (const Rect& area : areas) uploads.push_back(draw_area(surface, area));
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (uploads.empty()) return true;
  return upload(surface, uploads.data(), static_cast<int>(uploads.size()));
}

void WindowPicture::redraw() {
  if (shown_.width <= 0) return;
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) draw_all(surface);
}

void WindowPicture::refresh() {
  if (shown_.width <= 0) return;
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) upload_all(surface);
}

bool WindowPicture::read(Frame& out) {
  if (shown_.width <= 0) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  if (!layout_current(surface)) redraw();
  if (x11_ && x11_->read(surface->w, surface->h, out)) return true;   // the server's own pixels
  out = Frame{surface->w, surface->h, {}};
  out.rgb.resize(static_cast<size_t>(out.width) * out.height);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const bool done = SDL_ConvertPixels(out.width, out.height, surface->format->format, surface->pixels,
                                      surface->pitch, FRAME_FORMAT, out.rgb.data(), out.width * 4) == 0;
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  for (uint32_t& pixel : out.rgb) pixel &= 0xFFFFFF;
  return done;
}
