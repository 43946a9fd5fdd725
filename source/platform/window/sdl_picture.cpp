#include "platform/window/sdl_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/graphics/video.h"
#include "platform/host/input.h"
#include "platform/window/frame_changes.h"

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

// In the same graphics mode under the same DAC only the pixels of page 0
// that changed, and where the cursor was and is, are composed again;
// anything else composes the whole frame and compares it with the last.
bool WindowPicture::show_screen() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  std::vector<Rect> areas;
  const bool in_place = layout_current(surface) && page_changes(areas);
  if (in_place) {
    for (const Rect& area : areas) compose_area(shown_, area, true);
  } else {
    compose_frame_into(next_, true);
    if (next_.width <= 0 || next_.height <= 0) return false;
    const bool same_size = next_.width == shown_.width && next_.height == shown_.height;
    if (same_size && layout_current(surface)) areas = changed_areas(shown_, next_, MAX_UPLOAD_AREAS);
    std::swap(shown_, next_);
    if (!same_size || !layout_current(surface)) {
      keep_source(nullptr);
      return draw_all(surface);
    }
  }
  keep_source(in_place ? &areas : nullptr);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  std::vector<SDL_Rect> uploads;
  for (const Rect& area : areas) uploads.push_back(draw_area(surface, area));
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (uploads.empty()) return true;
  return upload(surface, uploads.data(), static_cast<int>(uploads.size()));
}

// The areas that differ from the shown frame, when shown_ was composed from
// the same mode and DAC as now; false when the whole frame must be composed.
bool WindowPicture::page_changes(std::vector<Rect>& areas) const {
  const VideoState& video = video_state();
  const size_t pixels = static_cast<size_t>(video.width) * video.height;
  if (!source_.kept || video.width <= 0 || video.mode != source_.mode || video.width != shown_.width ||
      video.height != shown_.height || video.pages.empty() || video.pages[0].size() < pixels ||
      video.pages[0].size() != source_.page.size() || std::memcmp(video.dac, source_.dac, sizeof source_.dac) != 0) {
    return false;
  }
  areas = changed_page_areas(source_.page.data(), video.pages[0].data(), video.width, video.height,
                             MAX_UPLOAD_AREAS);
  const MouseInput& mouse = mouse_input();
  const bool moved = mouse.x != source_.cursor_x || mouse.y != source_.cursor_y;
  if (mouse.visible != source_.cursor || (mouse.visible && moved)) {
    const Size frame = frame_size();
    if (source_.cursor) areas.push_back(cursor_area(source_.cursor_x, source_.cursor_y, frame));
    if (mouse.visible) areas.push_back(cursor_area(mouse.x, mouse.y, frame));
    cap_areas(areas, MAX_UPLOAD_AREAS);
  }
  return true;
}

// What shown_ is now composed of: all of page 0, or only where it changed.
void WindowPicture::keep_source(const std::vector<Rect>* changed) {
  const VideoState& video = video_state();
  const MouseInput& mouse = mouse_input();
  source_.kept = video.width > 0 && !video.pages.empty();
  if (!source_.kept) return;
  const std::vector<uint8_t>& page = video.pages[0];
  if (!changed) {   // the areas are known only for the page shown before in the same mode
    source_.page = page;
  } else {
    for (const Rect& area : *changed) {
      for (int y = area.y; y < area.y + area.height; ++y) {
        const size_t at = static_cast<size_t>(y) * video.width + area.x;
        std::memcpy(source_.page.data() + at, page.data() + at, static_cast<size_t>(area.width));
      }
    }
  }
  source_.mode = video.mode;
  std::memcpy(source_.dac, video.dac, sizeof source_.dac);
  source_.cursor = mouse.visible;
  source_.cursor_x = mouse.x;
  source_.cursor_y = mouse.y;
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
