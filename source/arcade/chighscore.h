// The high-score table of the arcade games: five names and scores in a small
// binary file of the game's own, drawn on a panel with a title, and the name
// entry that opens on a level of its own when a new score made the table.
// The file is written back when the table is destroyed, if it changed.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/cpanel.h"

constexpr int16_t HIGHSCORE_ROWS = 5;
constexpr int16_t HIGHSCORE_NAMELEN = 10;      // characters of a name
constexpr uint16_t HIGHSCORE_ENTRYSIZE = 16;   // bytes of an entry in the file
constexpr uint16_t HIGHSCORE_FILESIZE = HIGHSCORE_ROWS * HIGHSCORE_ENTRYSIZE;

// One entry; in the file: the name field (11 bytes), one spare byte and the
// score as a signed 32-bit little-endian number.
struct HIGHSCORE_ENTRY {
  char name[HIGHSCORE_NAMELEN + 1] = {};
  uint8_t spare = 0;
  int32_t score = 0;
};

// The default names of a made-up table.
extern const char* const highscore_default_names[7];

class CHighScore : public CPanel {
 public:
  // Reads the file, or makes up the default table when it cannot be read.
  CHighScore(const CArea* area, const char* filename);
  // Writes the file when the table changed.
  ~CHighScore() override;

  // UL_FNOTFOUND when the file cannot be opened, UL_FERROR when it is short or unreadable;
  // the table is left as it was then.
  int16_t read();
  // UL_COULDNOTCREATE when the file cannot be created, UL_FERROR when writing fails.
  int16_t write();
  // 500, 400, 300, 200, 100 with names drawn from the default list.
  void set_defaults();
  // The row the score takes (a tie goes above the old score), which also
  // becomes the row to edit and to highlight; -1 when it is too low. At most
  // ten characters of the name are kept; null gives an empty name.
  int16_t insert(int32_t score, const char* name);
  // Into the row to edit: UL_TRASHEDFREE when there is none, UL_RANGE when the name was cut.
  int16_t set_name(const char* name);
  // The palette range turned black at the first full redraw.
  void set_blackout(uint8_t first, uint8_t count);

  CArea row_area(int16_t row) const;     // -1 is the title
  CArea score_area(int16_t row) const;
  CArea name_area(int16_t row) const;

  const HIGHSCORE_ENTRY& entry(int16_t row) const { return m_entries[row]; }
  bool changed() const { return m_changed != 0; }
  int16_t edit_row() const { return m_editrow; }
  int16_t highlight_row() const { return m_highlightrow; }

  int16_t handle_message(CMessage* msg) override;

  CAStr m_filename;
  HIGHSCORE_ENTRY m_entries[HIGHSCORE_ROWS];
  uint8_t m_changed = 0;
  int16_t m_editrow = -1;
  int16_t m_highlightrow = -1;
  int16_t m_highlightcolour = 12;
  CAStr m_picturename;   // background picture, empty for a drawn frame
  CAStr m_buttonname;    // the screen button that closes the table, or empty
  uint8_t m_firstpaint = 1;
  uint8_t m_blackout = 0;
  uint8_t m_blackout_first = 0;
  uint8_t m_blackout_count = 0;

 private:
  bool is_close_key(int16_t key) const;
  void close_table();
  void paint_rows();
  void open_name_entry();
  void resume();
  void redraw();
  void draw_frame();
  void print_centred(const CArea& area, int16_t colour, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
};

// The name entry: an upper-case edit button over the name of the new row,
// with keyboard entry beside it; Enter copies the name and closes the level.
class CHighScoreEdit : public CPanel {
 public:
  // name: the entry's name field, not owned; fontname is not owned either.
  CHighScoreEdit(const CArea* area, char* name, int16_t maxlength, const char* fontname);
  int16_t handle_message(CMessage* msg) override;

  char* m_namebuffer;
  int16_t m_maxlength;
  const char* m_fontname;

 private:
  void start();
  void released(const CMessage* msg);
};
