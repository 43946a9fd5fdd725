// The question: a modal dialog on a level of its own with a text and one
// button per answer. CQuery::ask runs nested loop turns until the player
// answers (by button, Enter on the focused button, or the first capital
// letter of an answer) or cancels with Esc or Alt-X. Its look comes from a
// style that the program owns.
#pragma once
#include <cstdarg>
#include <cstdint>

#include "screen/ckeypresses.h"
#include "screen/cpanel.h"

class CQuery;

// Results of a question.
enum : int16_t { QUERY_PENDING = -2, QUERY_CANCELLED = -1, QUERY_INCOMPLETE = -3 };
// An answer button posts its answer's index plus this.
constexpr int16_t QUERY_ANSWER_KEY = -5000;
// Options: Esc and Alt-X cancel.
constexpr int16_t QUERY_CANCELABLE = 1;

class CQueryStyle : public CAny {
 public:
  CQueryStyle(int16_t value1, int16_t value2, int16_t value3, const char* fontname, const char* picturename);

  // The question's text, on every paint.
  virtual void draw_contents(CQuery* query) = 0;
  // The box and its frame, on every full redraw.
  virtual void draw_frame(CQuery* query) = 0;
  // The question's area.
  virtual CArea* get_box(CArea* out) = 0;
  // The area and picture of answer index of count (an empty picture: none):
  // by default the standard row of answer buttons along the bottom of the
  // box, two thirds of a button wide, evenly spaced, without pictures.
  virtual void layout_buttons(CQuery* query, int16_t index, int16_t count, CArea* out, CAStr* picture);
  // Extra objects on the question's level, before the buttons are made.
  virtual void add_extras(CQuery* query) = 0;

  int16_t m_values[3];   // the concrete style's colours
  CAStr m_fontname;
  CAStr m_picturename;

 protected:
  // The extras of a style whose buttons click: the click sound (BUTDN.VOC,
  // BUTUP.VOC, each played to its end) and the keys that switch music and
  // sound effects, on the question's level.
  static void add_click_and_sound_keys(CQuery* query, int16_t music_key, int16_t music_scan, int16_t effects_key,
                                       int16_t effects_scan);
};

class CQuery : public CPanel {
 public:
  // answers: null-terminated. The result variable is set pending.
  CQuery(CQueryStyle* style, int16_t* result, int16_t options, const char* const* answers, const char* question,
         const CArea* area, const char* name, int32_t id);
  ~CQuery() override;

  // Asks the question made from the format; the answer's index, -1
  // cancelled, -3 not set up completely, -2 when it could not be shown.
  static int16_t ask(CScr* scr, CQueryStyle* style, int16_t* result, int16_t default_answer,
                     const char* const* answers, const char* format, ...) __attribute__((format(printf, 6, 7)));
  static int16_t vask(CScr* scr, CQueryStyle* style, int16_t* result, int16_t default_answer,
                      const char* const* answers, const char* format, va_list args)
      __attribute__((format(printf, 6, 0)));
  // A message with the single answer "~Ok".
  static void tell(CScr* scr, CQueryStyle* style, const char* format, ...) __attribute__((format(printf, 3, 4)));

  // The screen; an assertion without one.
  CScr* get_scr() const;
  int16_t handle_message(CMessage* message) override;

  const char* question() const { return m_question; }
  const char* answer(int16_t i) const { return i >= 0 && i < m_nranswers ? m_answers[i] : nullptr; }
  int16_t answer_count() const { return m_nranswers; }
  CQueryStyle* style() const { return m_style; }

  int16_t* m_result;
  int16_t m_nranswers = 0;
  int16_t m_options;
  char* m_question;
  char** m_answers = nullptr;
  uint8_t m_valid = 0;
  CQueryStyle* m_style;
  int16_t m_default = 1;

 private:
  void make_buttons();
  void handle_key(CMessage* message);
  int16_t answer_by_letter(int16_t key) const;
  int16_t answer_by_held_key() const;

  CKeyPresses m_keys;
};

