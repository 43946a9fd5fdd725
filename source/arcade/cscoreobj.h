// The score panel of the arcade games: a picture, two short text lines with
// a drop shadow and a marker that moves down a scale of 36 places. The game
// writes into its CScoreData; the CScoreObj on the screen watches the
// record's changed flag and repaints itself at the next paint.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/cscrobj.h"

class CScoreData;

class CScoreObj : public CScrObj {
 public:
  static constexpr int16_t NRLINES = 2;
  static constexpr int16_t NOSLOT = -1;

  // The record is the game's and must outlive the object.
  CScoreObj(CScoreData* data, const CArea* area, const char* name, int32_t id);
  ~CScoreObj() override;

  // Gives back every picture the object holds and resets the layout.
  void release_images();
  // The panel picture; the layout counts from its top-left corner.
  // UL_NOTAVAIL without a screen, UL_RANGE for an empty picture, else the image's failure.
  int16_t set_picture(const char* name);
  // The marker picture: UL_NOTAVAIL without a screen, UL_UNKNOWNERROR when it cannot be loaded.
  int16_t set_marker(const char* name);
  // Where the marker stands for bar value v.
  CArea marker_area(int16_t value) const;

  int16_t handle_message(CMessage* msg) override;
  int16_t paint() override;

  CArea m_picturearea;
  int16_t m_linepictures[NRLINES] = {NOSLOT, NOSLOT};
  CArea m_textareas[NRLINES];
  CArea m_linepictureareas[NRLINES];
  int16_t m_marker = NOSLOT;
  int16_t m_markerback = NOSLOT;
  int16_t m_markervalue = -1;
  CScoreData* m_data;

 private:
  void layout();
  void print_lines();
  void move_marker();
};

class CScoreData {
 public:
  static constexpr int16_t MAXVALUE = 35;
  static constexpr uint16_t LINESIZE = 20;

  CScoreData() = default;

  // Formats into the line and keeps at most 19 characters of it: UL_RANGE when it
  // had to cut (the line changes all the same).
  int16_t set_text(int16_t nr, const char* format, ...) __attribute__((format(printf, 3, 4)));
  const char* get_text(int16_t nr) const;
  // The bar as a percentage (0 to 100; UL_RANGE otherwise, nothing changed).
  int16_t set_percent(int16_t percent);

  bool changed() const { return m_changed != 0; }
  void clear_changed() { m_changed = 0; }
  int16_t bar_value() const { return m_barvalue; }

 private:
  static void check_line(int16_t nr);

  uint8_t m_changed = 0;
  int16_t m_barvalue = 17;
  char m_lines[CScoreObj::NRLINES][LINESIZE] = {};
};
