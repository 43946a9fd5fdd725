// The high-score table: its file, the default table, insertion, layout and
// the messages that draw it, open the name entry and close it.
#include "arcade/chighscore.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/strings.h"
#include "screen/cbutton.h"
#include "screen/ceditbutton.h"
#include "screen/ckeyinput.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"

// set_defaults picks from these with random_range(0, 6), so that range must follow the size of the
// array.
const char* const highscore_default_names[7] = {"WUBBY", "DOBBIE", "FLIPPY", "FEZEL",
                                                "MOPSIE", "KNOPPY", "SPEKKY"};

namespace {

// Row -1 makes row_area return the first band, above the score rows.
constexpr int16_t kTitleRow = -1;
constexpr int16_t kCentred = 3;   // print flags: centred both ways on the cursor

// Unpacks one file record: the name field, the spare byte, then the score in bytes 12 to 15 with
// the lowest byte first. Assembling the score by shifts keeps the file independent of the
// machine's byte order: F4 01 00 00 is 500.
void decode_entry(const uint8_t* bytes, HIGHSCORE_ENTRY* entry) {
  std::memcpy(entry->name, bytes, HIGHSCORE_NAMELEN + 1);
  // A name field without a terminator is cut at the end of the field.
  entry->name[HIGHSCORE_NAMELEN] = '\0';
  entry->spare = bytes[HIGHSCORE_NAMELEN + 1];
  const uint32_t score = static_cast<uint32_t>(bytes[12]) | static_cast<uint32_t>(bytes[13]) << 8 |
                         static_cast<uint32_t>(bytes[14]) << 16 | static_cast<uint32_t>(bytes[15]) << 24;
  entry->score = static_cast<int32_t>(score);
}

// Must mirror decode_entry exactly, or tables written by one can't be read by the other.
void encode_entry(const HIGHSCORE_ENTRY& entry, uint8_t* bytes) {
  std::memcpy(bytes, entry.name, HIGHSCORE_NAMELEN + 1);
  bytes[HIGHSCORE_NAMELEN + 1] = entry.spare;
  const uint32_t score = static_cast<uint32_t>(entry.score);
  for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<uint8_t>(score >> (8 * i));
}

void move_to_centre(CScr* scr, const CArea& area) {
  int16_t centre[2];
  area.get_center(centre);
  scr->move_to(centre);
}

}  // namespace

CHighScore::CHighScore(const CArea* area, const char* filename) : CPanel(area, nullptr, 0), m_filename(filename) {
  // Any failure to read gives the default table. That also sets m_changed, so the destructor tries
  // to write the defaults to the file.
  if (read() != UL_OKAY) set_defaults();
}

CHighScore::~CHighScore() {
  if (m_changed && write() == UL_OKAY) m_changed = 0;
}

int16_t CHighScore::read() {
  FILE* file = fio_open(m_filename.text, "rb");
  if (!file) return UL_FNOTFOUND;
  uint8_t bytes[HIGHSCORE_FILESIZE];
  const int16_t err = fio_read(bytes, HIGHSCORE_FILESIZE, file);
  fio_close(file);
  if (err != UL_OKAY) return err;
  // Entries are decoded only once the whole file has been read, so an error leaves the table as it
  // was.
  for (int16_t i = 0; i < HIGHSCORE_ROWS; ++i) decode_entry(bytes + i * HIGHSCORE_ENTRYSIZE, &m_entries[i]);
  return UL_OKAY;
}

int16_t CHighScore::write() {
  uint8_t bytes[HIGHSCORE_FILESIZE];
  for (int16_t i = 0; i < HIGHSCORE_ROWS; ++i) encode_entry(m_entries[i], bytes + i * HIGHSCORE_ENTRYSIZE);
  FILE* file = fio_open(m_filename.text, "wb");
  if (!file) return UL_COULDNOTCREATE;
  const int16_t err = fio_write(bytes, HIGHSCORE_FILESIZE, file);
  // The file is closed before either result is looked at, so no path leaks it. The close result
  // matters too, because buffered data may reach the disk only then; a write error takes
  // precedence over a close error.
  const int16_t closed = fio_close(file);
  if (err != UL_OKAY) return err;
  return closed == UL_OKAY ? int16_t{UL_OKAY} : int16_t{UL_FERROR};
}

void CHighScore::set_defaults() {
  for (int16_t i = 0; i < HIGHSCORE_ROWS; ++i) {
    // Clearing the whole entry first gives the spare byte and the unused end of the name defined
    // values before they are written to the file.
    m_entries[i] = HIGHSCORE_ENTRY{};
    // The rows get 500, 400, 300 and so on, which keeps the descending order that insert relies
    // on. Names are drawn independently and may repeat.
    m_entries[i].score = 500 - 100 * i;
    strcopy(m_entries[i].name, highscore_default_names[random_range(0, 6)], HIGHSCORE_NAMELEN + 1);
  }
  m_changed = 1;
}

// Expects the scores in descending order and returns the new row, or -1 when the score is too low.
// An equal score goes above the older one: inserting 300 into 500, 400, 300, 200, 100 returns row
// 2, moves the old 300 to row 3 and drops the 100.
int16_t CHighScore::insert(int32_t score, const char* name) {
  int16_t row = 0;
  while (row < HIGHSCORE_ROWS && m_entries[row].score > score) ++row;
  if (row == HIGHSCORE_ROWS) {
    // Clearing both rows keeps an earlier insertion from being highlighted or edited again.
    m_editrow = m_highlightrow = -1;
    return -1;
  }
  m_changed = 1;
  m_editrow = m_highlightrow = row;
  // Copies from the bottom up, so each entry is moved before it is overwritten.
  for (int16_t i = HIGHSCORE_ROWS - 1; i > row; --i) m_entries[i] = m_entries[i - 1];
  m_entries[row].score = score;
  strcopy(m_entries[row].name, name ? name : "", HIGHSCORE_NAMELEN + 1);
  return row;
}

int16_t CHighScore::set_name(const char* name) {
  // Works only between a successful insert and the opening of the name entry, which sets m_editrow
  // back to -1.
  if (m_editrow < 0 || m_editrow >= HIGHSCORE_ROWS) return UL_TRASHEDFREE;
  m_changed = 1;
  return strcopy(m_entries[m_editrow].name, name ? name : "", HIGHSCORE_NAMELEN + 1);
}

void CHighScore::set_blackout(uint8_t first, uint8_t count) {
  // Only stored here; the colours are blacked out at the first redraw, so a call after that has no
  // effect.
  m_blackout = 1;
  m_blackout_first = first;
  m_blackout_count = count;
}

// Seven bands of a seventh of the height, shifted down by half a band: the
// title in the first, the five rows below it; three quarters of the width.
CArea CHighScore::row_area(int16_t row) const {
  const int16_t height = static_cast<int16_t>(m_area.bottom - m_area.top + 1);
  const int16_t width = static_cast<int16_t>(m_area.right - m_area.left + 1);
  const int16_t band = static_cast<int16_t>(height / 7);
  // For an area of 140 rows by 160 columns at (0, 0) a band is 20 high: the title starts at row
  // 10, row 0 covers rows 30 to 49, and the columns run from 20 to 139.
  const int16_t top = static_cast<int16_t>(band * (row + 1) + m_area.top + height / 14);
  const int16_t left = static_cast<int16_t>(m_area.left + width / 8);
  return CArea(top, left, static_cast<int16_t>(top + band - 1), static_cast<int16_t>(left + width * 3 / 4 - 1));
}

CArea CHighScore::score_area(int16_t row) const {
  CArea area = row_area(row);
  const int16_t width = static_cast<int16_t>(area.right - area.left + 1);
  // The left quarter of the row: of columns 20 to 139 the score gets 20 to 49.
  area.right = static_cast<int16_t>(area.left + width / 4 - 1);
  return area;
}

CArea CHighScore::name_area(int16_t row) const {
  CArea area = row_area(row);
  const int16_t width = static_cast<int16_t>(area.right - area.left + 1);
  // The right three quarters, measured from the right edge: of columns 20 to 139 the name gets 50
  // to 139. Rounding can leave a narrow gap between score and name, but no overlap.
  area.left = static_cast<int16_t>(area.right - width * 3 / 4 + 1);
  return area;
}

int16_t CHighScore::handle_message(CMessage* msg) {
  if (!m_scr) assert_fail("m_scr", "hscore", __LINE__);
  if (!m_scr) return UL_NOTAVAIL;
  switch (msg->m_type) {
    case MSG_KEY:
      if (is_close_key(msg->m_key)) {
        // The message is marked as handled before close_table, which ends by popping the level.
        msg->m_handled = 1;
        close_table();
      }
      return 0;
    case MSG_PAINT:
      paint_rows();
      // The entry opens after the rows are drawn, and opening it resets m_editrow, so further
      // paint messages do not open a second one.
      if (m_editrow >= 0) open_name_entry();
      return 0;
    case MSG_START:
      // Balanced by the pop_palette in close_table; resuming must not push again.
      m_scr->push_palette();
      resume();
      return 0;
    case MSG_RESUME:
      resume();
      return 0;
    case MSG_REDRAW:
      redraw();
      return 0;
    default:
      return default_message(msg);
  }
}

bool CHighScore::is_close_key(int16_t key) const {
  if (key == KEY_ESC || key == KEY_SPACE) return true;
  if (m_buttonname.is_blank()) return false;
  const CButton* button = m_scr->find_button(m_buttonname.text, 0);
  // The button's own command key closes the table too, when a button name is set and the button is
  // found.
  return button && button->m_command == key;
}

void CHighScore::close_table() {
  m_scr->begin_draw();
  fill_area(&m_area, 0);
  m_scr->pop_palette(0, true);
  m_scr->show_palette(0);
  pop_level();
}

void CHighScore::paint_rows() {
  for (int16_t row = 0; row < HIGHSCORE_ROWS; ++row) {
    // m_highlightrow is separate from m_editrow, so the new row stays highlighted after the name
    // entry has opened.
    const int16_t colour = row == m_highlightrow ? m_highlightcolour : m_textcolour;
    const HIGHSCORE_ENTRY& e = m_entries[row];
    // Scores are padded with zeros to six digits: 500 is shown as 000500.
    print_centred(score_area(row), colour, "%06ld", static_cast<long>(e.score));
    print_centred(name_area(row), colour, "%.*s", static_cast<int>(HIGHSCORE_NAMELEN), e.name);
  }
}

void CHighScore::open_name_entry() {
  const CArea area = name_area(m_editrow);
  CHighScoreEdit* edit = new (std::nothrow)
      CHighScoreEdit(&area, m_entries[m_editrow].name, HIGHSCORE_NAMELEN, m_scr->font_name(m_fontslot));
  m_editrow = -1;
  if (!edit) return;
  push_level();
  add_or_delete(edit);
}

void CHighScore::resume() {
  set_dirty(true);
  if (m_buttonname.is_blank()) return;
  // The button is hidden while a name still has to be entered and shown otherwise.
  send_message(m_editrow >= 0 ? MSG_HIDE : MSG_SHOW, 0, 0, m_buttonname.text, m_id);
}

void CHighScore::redraw() {
  // The blackout belongs to the first redraw only; later redraws keep the colours.
  if (m_firstpaint) {
    m_firstpaint = 0;
    if (m_blackout) {
      const uint8_t black[3] = {0, 0, 0};
      m_scr->fill_colors(m_blackout_first, m_blackout_count, black);
      m_scr->show_palette(0);
    }
  }
  m_scr->push_palette();
  // The plain frame is drawn when no picture is named and also when the picture cannot be shown.
  if (m_picturename.is_blank() || m_scr->show_picture(m_picturename.text, m_area.top, m_area.left) != UL_OKAY)
    draw_frame();
  m_scr->pop_palette(0, true);
  m_scr->show_palette(0);
  // m_editrow is reset once the name entry opens, so the prompt appears only in a redraw before
  // that; a later one prints the normal title.
  if (m_editrow < 0) print_centred(row_area(kTitleRow), m_textcolour, "%s", "Hoogste scores");
  else print_centred(row_area(kTitleRow), m_highlightcolour, "%s", "Geef je naam:");
}

void CHighScore::draw_frame() {
  fill_area(&m_area, m_backcolour);
  m_scr->draw_outline(&m_area, m_shadowcolour);
  const CArea first = row_area(0);
  const CArea last = row_area(HIGHSCORE_ROWS - 1);
  // The inner outline lies one pixel outside the block of score rows, so it does not run through
  // the row areas.
  const CArea rows(static_cast<int16_t>(first.top - 1), static_cast<int16_t>(first.left - 1),
                   static_cast<int16_t>(last.bottom + 1), static_cast<int16_t>(last.right + 1));
  m_scr->draw_outline(&rows, m_shadowcolour);
}

void CHighScore::print_centred(const CArea& area, int16_t colour, const char* format, ...) {
  char text[64];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  move_to_centre(m_scr, area);
  // The finished text is passed as an argument to "%s", so a percent sign in a player's name is
  // not taken as a format. Text is cut at 63 characters.
  m_scr->print_at(m_fontslot, colour, kCentred, "%s", text);
}

// The name buffer is written when the entry ends, so it must stay valid until then and have room
// for maxlength characters plus the terminator.
CHighScoreEdit::CHighScoreEdit(const CArea* area, char* name, int16_t maxlength, const char* fontname)
    : CPanel(area, nullptr, 0), m_namebuffer(name), m_maxlength(maxlength), m_fontname(fontname) {}

int16_t CHighScoreEdit::handle_message(CMessage* msg) {
  if (msg->m_type == MSG_START) start();
  else if (msg->m_type == MSG_RELEASED) released(msg);
  // Start and release messages also get the default handling, after the work done here.
  return default_message(msg);
}

// The button is pressed without a copy of the old text, so Esc ends the
// entry with what was typed instead of bringing the old name back.
void CHighScoreEdit::start() {
  CScr* scr = get_scr();
  CEditButton* button = scr->add_editbutton(&m_area, m_maxlength, m_namebuffer, m_fontname, nullptr, 0);
  if (!button) assert_fail("button", "hscore", __LINE__);
  if (!button) return;
  button->set_pressed(true);
  button->m_clicksound = 1;
  CKeyInput* keys = new (std::nothrow) CKeyInput(nullptr, 0);
  if (!keys) return;
  keys->set_uppercase(true);
  scr->add_or_delete(keys);
}

void CHighScoreEdit::released(const CMessage* msg) {
  CEditButton* button = get_scr()->find_editbutton(nullptr, 0);
  if (!button) assert_fail("button", "hscore", __LINE__);
  // Releases sent by anything other than the edit button do not end the entry.
  if (!button || msg->m_sender != button->m_id) return;
  // The text is copied before pop_level, while the button that holds it is still on the current
  // level.
  strcopy(m_namebuffer, button->text(), static_cast<uint16_t>(m_maxlength + 1));
  pop_level();
}
