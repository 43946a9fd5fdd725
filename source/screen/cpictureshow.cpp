#include "screen/cpictureshow.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "platform/host.h"
#include "platform/pc.h"
#include "screen/cpalette.h"
#include "screen/cscr.h"

namespace {

constexpr uint16_t kFadeSteps = 20;
constexpr uint64_t kMicrosPerSecond = 1'000'000;

// The argument after the keyword and its white space; null when the line
// does not start with the keyword (case ignored).
const char* argument_of(const char* line, const char* keyword) {
  // Only the line is lowered, so the keyword must be given in lower case. It is a prefix test with
  // no separator needed: "wait5" yields "5". A line shorter than the keyword fails at its
  // terminator, before anything beyond it is read.
  const size_t n = std::strlen(keyword);
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(line[i])) != keyword[i]) return nullptr;
  const char* argument = line + n;
  while (*argument && std::isspace(static_cast<unsigned char>(*argument))) ++argument;
  return argument;
}

// Leading decimal digits with an optional sign, 0 when there are none.
int16_t leading_number(const char* text) {
  const long value = std::strtol(text, nullptr, 10);
  // Clamped to 16 bits, so 70000 becomes 32767.
  if (value < 0) return value < -32768 ? -32768 : static_cast<int16_t>(value);
  return value > 32767 ? 32767 : static_cast<int16_t>(value);
}

}  // namespace

uint32_t pictureshow_seconds() { return static_cast<uint32_t>(host_micros() / kMicrosPerSecond); }

CPictureShow::CPictureShow(const CArea* area, const char* name, int32_t id)
    : CPanel(area, name, id), m_pictures(strlist_new()) {
  if (!m_pictures) assert_fail("m_pictures", "gameuitr", __LINE__);
}

CPictureShow::~CPictureShow() { strlist_free(m_pictures); }

int16_t CPictureShow::add_line(const char* text) {
  if (!text || !m_pictures) return UL_NULLARG;
  return strlist_add(m_pictures, text);
}

void CPictureShow::set_due() {
  m_due = 1;
  mark_dirty();
}

int16_t CPictureShow::handle_message(CMessage* message) {
  // Until MSG_START has come nothing else is acted on, and a message stamped earlier than
  // m_created is ignored.
  if ((m_started || message->m_type == MSG_START) && message->m_time >= m_created) {
    switch (message->m_type) {
      case MSG_START:
        m_started = 1;
        set_due();
        break;
      case MSG_KEY:
        if (message->m_key == KEY_ESC || message->m_key == KEY_ALT_X) quit();
        else set_due();
        break;
      case MSG_LBUTTONDOWN:
      case MSG_RBUTTONDOWN:
        set_due();
        break;
      case MSG_TICK:
        // Compared in signed 64 bits because m_wait can be negative: a start of 3 and a wait of -5
        // give -2, which is due at once instead of wrapping to a huge number.
        if (int64_t{pictureshow_seconds()} >= int64_t{m_step_start} + m_wait) set_due();
        break;
      case MSG_PAINT:
        if (m_due) step();
        break;
      default:
        break;
    }
  }
  return CPanel::default_message(message);
}

void CPictureShow::step() {
  m_due = 0;
  const int16_t next = static_cast<int16_t>(m_line + 1);
  if (next >= static_cast<int16_t>(strlist_count(m_pictures))) {
    quit();
    return;
  }
  m_line = next;
  run_line(strlist_get(m_pictures, next));
  restart_timer();
}

void CPictureShow::run_line(const char* line) {
  if (const char* argument = argument_of(line, "wait")) {
    // The new wait already holds for this step, as the timer restarts after the line has run, and
    // it stays until another wait line. A line with an unknown keyword shows nothing but still
    // takes up its step.
    m_wait = leading_number(argument);
  } else if (const char* colour = argument_of(line, "fade")) {
    fade_to_colour(colour);
  } else if (const char* picture = argument_of(line, "load")) {
    fade_in_picture(picture, true);
  } else if (const char* over = argument_of(line, "add")) {
    fade_in_picture(over, false);
  }
}

void CPictureShow::fade_to_colour(const char* argument) {
  int first = 0, count = 0, red = 0, green = 0, blue = 0;
  // Numbers are parted by spaces or commas, as in "80 175 63 0 0". The skipped separators do not
  // count in the result, so 5 means that all numbers were read, with or without a separator after
  // the last.
  if (std::sscanf(argument, "%d%*[ ,]%d%*[ ,]%d%*[ ,]%d%*[ ,]%d%*[ ,]", &first, &count, &red, &green,
                  &blue) != 5)
    return;
  // Entries outside the palette or components beyond 6 bits: the line is
  // malformed and shows nothing.
  if (first < 0 || count < 0 || !valid_range(static_cast<uint16_t>(first), static_cast<uint16_t>(count)))
    return;
  for (int component : {red, green, blue})
    if (component < 0 || component > 63) return;
  const uint8_t rgb[3] = {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
  CScr* scr = get_scr();
  scr->push_palette();
  scr->current_palette()->fill(static_cast<uint16_t>(first), static_cast<uint16_t>(count), rgb);
  scr->pop_palette(kFadeSteps, true);
}

void CPictureShow::fade_in_picture(const char* argument, bool from_black) {
  char name[128];
  std::snprintf(name, sizeof name, "%s", argument);
  // Strips white space at the end of the line, which would otherwise become part of the picture's
  // name.
  for (size_t n = std::strlen(name); n > 0 && std::isspace(static_cast<unsigned char>(name[n - 1])); --n)
    name[n - 1] = 0;
  CScr* scr = get_scr();
  if (from_black) {
    const uint8_t black[3] = {0, 0, 0};
    // Covers entries 0-254 and leaves 255 alone. It comes before the push, so it changes the
    // palette that is current outside the push and pop.
    scr->current_palette()->fill(0, PAL_ENTRIES - 1, black);
  }
  scr->push_palette();
  scr->show_picture(name, 0, 0);   // a picture that cannot be shown still ends its step
  scr->pop_palette(kFadeSteps, true);
}

// Steps start on a whole second: wait for the next one.
void CPictureShow::restart_timer() {
  // With now at 12 this holds until second 13. The loop covers a wait that ends early, so
  // m_step_start is past 12; a start of 13 and a wait of 4 make the next step due at 17.
  const uint32_t now = pictureshow_seconds();
  pc_wait_until((static_cast<uint64_t>(now) + 1) * kMicrosPerSecond);
  while (pictureshow_seconds() == now) pc_idle();
  m_step_start = pictureshow_seconds();
}

CPictureShow* closing_show_new(const CArea* area, const char* name) {
  CPictureShow* show = new (std::nothrow) CPictureShow(area, name, 0);
  if (show)
    for (const char* line : {"wait 0", "load KELVORA.LCX", "wait 3"}) show->add_line(line);
  return show;
}
