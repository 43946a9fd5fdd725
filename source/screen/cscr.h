// CScr, the one screen of a program: the ten levels of screen objects, the
// message queue and the loop, the input devices and clocks, the image and
// font slots, the palette stack, the resource library file and the sound
// object. Only one exists at a time (m_this).
//
// The loop, the queue, the levels, dispatch and focus are built in the
// cscr_*.cpp modules; the resource, device, start-up and sound members are
// built by their own modules, which also define the set-up and tear-down
// steps that the constructor and destructor call (see "Set-up steps").
#pragma once
#include <cstdint>

#include "foundation/arrays.h"
#include "foundation/base.h"
#include "foundation/lists.h"
#include "screen/cmessage.h"
#include "screen/cscrobj.h"
#include "screen/mousestate.h"

class CPalette;
class CImageBuffer;
class CFont;
class CLibFile;
class CSound;
class CHandler;
class CTimer;
class CMouse;
class CPixDef;
class CButton;
class CCheckButton;
class CScrToggleButton;
class CEditButton;

constexpr int16_t MAXLEVELS = 10;
constexpr int16_t SCR_FONTSLOTS = 10;
constexpr int16_t SCR_IMAGESLOTS = 250;
constexpr int16_t SCR_DEVICESLOTS = 5;    // at most 4 are used
constexpr uint16_t SCR_DEVICESTACK = 10;
constexpr uint16_t SCR_PALETTESTACK = 10;

// A button of a program's grid of buttons (the pixel definitions' grid from
// an origin): where it stands, its caption, the command it posts, its
// picture and whether it starts hidden. Programs keep their bars as tables
// of these.
struct GridButton {
  int16_t row, column;
  const char* caption;
  int16_t command;
  const char* picture;
  bool hidden;
};

class CScr : public CAny {
 public:
  // Life. The arguments are those of gamelib_init, passed on unchanged.
  CScr(int argc, char** argv, const char* compile_date, const char* description, const char* support_doc,
       const char* const* extra_options, const char* info_doc, const char* viewer,
       const char* drive_variable, const char* viewer_wildcard);
  CScr(const CScr&) = delete;
  CScr& operator=(const CScr&) = delete;
  ~CScr() override;

  // Loop.
  void run();
  void do_turn();
  void quit() { m_quit = 1; }
  bool quitting() const { return m_quit != 0; }
  static int16_t turn_depth() { return m_turndepth; }

  // Message queue.
  int16_t post_message(int16_t type, int16_t key, uint8_t buttons, int16_t source, const int16_t* pos,
                       const char* target_name, int32_t sender);
  int16_t post(int16_t type, int16_t key, const char* target_name, int32_t sender);
  int16_t post_key(int16_t key);
  int16_t post_key_flag(int16_t key, uint8_t buttons);
  CNode* take_record();
  bool process_message();
  void send_message(int16_t type, int16_t key, int32_t target_id, const char* target_name, int32_t sender);
  void send_paint(bool idle_only);
  void send_tick(bool idle_only);
  bool queue_empty() const { return m_msgqueue.empty(); }

  // Drawing pass and mouse cursor.
  void begin_draw();
  void end_draw();
  bool drawing() const { return m_drawing != 0; }
  int16_t show_mouse();
  int16_t hide_mouse();
  int16_t init_mouse();

  // Level-0 user-input block of modal questions.
  void disable_usermsg_level0();
  void enable_usermsg_level0();

  // Focus count, kept by CScrObj::set_focus.
  void gain_focus() { ++m_nrfocus; }
  void lose_focus() { --m_nrfocus; }
  int16_t get_nrfocus() const { return m_nrfocus; }

  // Levels.
  bool level_valid() const;
  int16_t get_level() const { return m_scrobj_level; }
  int16_t get_newlevel() const { return m_scrobj_newlevel; }
  int16_t add_object(CScrObj* obj);
  // add_object; an object the level refuses is deleted, as nobody else would
  // own it. UL_NOMEM for no object.
  int16_t add_or_delete(CScrObj* obj);
  int16_t push_level();
  int16_t pop_level();
  bool change_level();
  void open_level();
  void close_level();
  void delete_level_objects(int16_t level);
  const CLList& level_list(int16_t level) const { return m_levels[level]; }

  // Dispatch and focus.
  void dispatch(CMessage* msg);
  void deliver(int16_t level, CMessage* msg);
  CScrObj* focused_object(int16_t level) const;
  CScrObj* first_focusable(int16_t level, bool preferred_only) const;
  CScrObj* next_focus(const CLList& list, CScrObj* start_after, CScrObj* excluded, bool wrap,
                      const CMessage* msg, bool* consumed) const;
  void pick_focus();
  CScrObj* find_object(uint16_t classid, const char* name, int32_t id) const;
  // find_object with the button classes; defined with those classes.
  CButton* find_button(const char* name, int32_t id) const;
  CCheckButton* find_checkbutton(const char* name, int32_t id) const;
  CScrToggleButton* find_togglebutton(const char* name, int32_t id) const;
  CEditButton* find_editbutton(const char* name, int32_t id) const;

  // Drawing helpers. Points are (row, column).
  void draw_outline(const CArea* area, int16_t colour);
  void move_to(const int16_t* point);
  void reset_clip();

  // Accessors and forwarders.
  CPixDef* get_pixdefs() const { return m_pixdefs; }
  CSound* get_sounddevice() const;   // asserts when none is installed
  bool has_sounddevice() const { return m_sounddevice != nullptr; }
  const char* get_resourcedir() const;
  const char* get_resourcefilepath() const;
  CTimer* get_clock() const { return m_clock; }
  bool has_clock() const { return m_clock != nullptr; }
  int16_t set_defaultfont(const char* fontname);
  int16_t get_defaultfont();
  int16_t load_music(const char* const* names, int32_t size, int32_t limit = -1);
  int16_t load_samples(const char* const* names, int32_t size, int32_t limit = -1);
  int16_t play_sound(const char* name, int16_t priority, int16_t option);
  int16_t update_sound();
  int16_t stop_sample();
  int16_t stop_music();

  // Buttons, edit, toggle and check buttons made and added in one step.
  CButton* add_button(const CArea* area, const char* text, int16_t command, const char* picture, bool hidden);
  CArea* button_area(CArea* out, const int16_t* origin, int16_t row, int16_t column);
  CButton* add_button_at(const int16_t* origin, int16_t row, int16_t column, const char* text, int16_t command,
                         const char* picture, bool hidden);
  CButton* add_button_at(const int16_t* origin, const GridButton& button);
  CEditButton* add_editbutton(const CArea* area, int16_t maxlen, const char* text, const char* fontname,
                              const char* name, int32_t id);
  CEditButton* add_editbutton_at(const int16_t* origin, int16_t row, int16_t column, int16_t maxlen,
                                 const char* text, const char* fontname, const char* name, int32_t id);
  CScrToggleButton* add_togglebutton(const CArea* area, int16_t* variable, const char* name,
                                     const char* const* texts, const char* const* pictures,
                                     const char* const arrows[4], const char* fontname, bool bevel);
  CScrToggleButton* add_togglebutton_at(const int16_t* origin, int16_t row, int16_t column, int16_t* variable,
                                        const char* name, const char* const* texts, const char* const* pictures,
                                        const char* const arrows[4], const char* fontname, bool bevel);
  CCheckButton* add_checkbutton(const CArea* area, const char* name, bool checked, bool layout);
  CCheckButton* add_checkbutton_at(const int16_t* origin, int16_t row, int16_t column, const char* name,
                                   bool checked, bool layout);

  // Palettes.
  CPalette* current_palette();
  int16_t push_palette();
  int16_t pop_palette(int16_t steps, bool keep);
  int16_t pop_palettes(int16_t steps, bool keep);
  void show_palette(int16_t steps);
  void get_colors(uint16_t from, uint16_t nr, uint8_t* rgb);
  void set_colors(uint16_t from, uint16_t nr, const uint8_t* rgb);
  void fill_colors(uint16_t from, uint16_t nr, const uint8_t* colour);

  // Video modes and screen areas.
  int16_t set_videomode(int16_t mode);
  CArea get_mainarea(int16_t mode);
  CArea get_upperarea(int16_t mode);
  CArea get_lowerarea(int16_t mode);

  // Resource library file and pictures.
  int16_t set_resourcefilepath(const char* path);
  CLibFile* get_libfile();
  int16_t show_picture(const char* name, int16_t y, int16_t x);
  int16_t show_lib_picture(const char* name, int16_t y, int16_t x, CLibFile* library);
  int16_t picture_size(const char* name, CArea* out);

  // Image slots.
  bool image_valid(int16_t n) const;
  int16_t claim_image(const char* name, int16_t* n);
  bool find_image(const char* name, int16_t* n);
  int16_t load_image(const char* name, int16_t* n);
  int16_t release_image(int16_t* n);
  int16_t image_index_find(const char* name);
  int16_t draw_image(int16_t n, int16_t y, int16_t x);
  int16_t draw_image_plain(int16_t n, int16_t y, int16_t x);
  int16_t draw_image_in(int16_t n, int16_t y, int16_t x, const CArea* clip);
  int16_t draw_image_centred(int16_t n, const CArea* area, int16_t page);
  int16_t draw_image_onpage(int16_t n, int16_t row, int16_t column, const CArea* clip, int16_t page);
  int16_t image_width(int16_t n) const;
  int16_t image_height(int16_t n) const;
  CArea get_image_area(int16_t n) const;
  int16_t save_area(const CArea* area, int16_t page, int16_t* n);
  int16_t resave_area(const CArea* area, int16_t page, int16_t* n);

  // Font slots and text.
  bool font_valid(int16_t n) const;
  int16_t load_font(const char* name);
  int16_t find_font(const char* name) const;
  int16_t release_font(int16_t* n);
  const char* font_name(int16_t n) const;
  int16_t text_width(int16_t n, const char* text, int16_t len);
  int16_t text_height(int16_t n, const char* text, int16_t len);
  int16_t print_at(int16_t n, int16_t colour, int16_t flags, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  int16_t print_font_text(int16_t n, int16_t colour, int16_t flags, const CArea* area, const char* format, ...)
      __attribute__((format(printf, 6, 7)));
  int16_t print(int16_t n, int16_t colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
  int16_t open_font(const char* name, int16_t* n);
  int16_t close_font(int16_t* n);

  // Input devices and clocks.
  int16_t attach_device(CHandler* device);
  int16_t add_devicehandler(CAny* devicehandler);  // the push result
  int16_t install_keyboard();
  int16_t install_joystick1();
  int16_t install_joystick2();
  int16_t install_clock(uint16_t interval);
  CMouse* get_mouse() const { return m_mouse; }

  // Series paths (the start-up module).
  void init_demopaths(const char* progpath);
  void set_democdpath(char letter);

  // Sound.
  int16_t install_sounddevice(int16_t sample_device, int16_t music_device);

  static CScr* m_this;
  static CStack* m_palette_stack;

 private:
  // Set-up steps of the constructor and destructor, by the modules that own
  // what they set up: palettes, metrics and slots ...
  void init_slots();            // the image name index and the font slots
  void create_pixdefs();
  void create_palettes();       // start mode kept, palette stack, start palette
  void free_slots();            // every font and image still loaded
  void restore_start_palette(); // written to the DAC and deleted
  void delete_metrics();        // the pixel definitions and the library file
  // ... and the mouse module and the input devices.
  void create_mouse();
  void delete_mouse();
  int16_t mouse_read(MOUSESTATE* state);   // UL_NOTAVAIL without a mouse
  bool mouse_hidden() const;
  bool mouse_sprite_pointer() const;
  int16_t mouse_show();
  int16_t mouse_hide();
  int16_t mouse_init();
  void poll_devices();

  void read_mouse();
  void delete_all_levels();
  void dispatch_blocked(CMessage* msg);
  bool move_focus(CMessage* msg);
  void focus_change(CScrObj* from, CScrObj* to, bool* consumed);
  CScrObj* focus_holder() const;
  static void free_records(CLList& list);

 public:
  // Data, in this order.
  uint8_t m_drawing = 0;          // a drawing pass is open
  uint8_t m_cursor_was_shown = 0; // the cursor was visible when it began
  uint8_t m_quit = 0;
  CLList m_msgqueue, m_freemsgs;
  CLList m_levels[MAXLEVELS];     // each level owns its objects
  int16_t m_scrobj_level = 0;
  int16_t m_scrobj_newlevel = 0;
  int16_t m_startmode = 0;
  CMouse* m_mouse = nullptr;
  MOUSESTATE m_mouse_now, m_mouse_before;
  CFont* m_fontslots[SCR_FONTSLOTS] = {};
  uint16_t m_fontuses[SCR_FONTSLOTS] = {};
  CImageBuffer* m_images[SCR_IMAGESLOTS] = {};
  CIndex* m_imageindex = nullptr; // slot numbers sorted by image name
  CArray m_imagepool;             // free slot numbers, first free first
  uint16_t m_imgcounter = 0;
  char* m_defaultfont = nullptr;
  CPixDef* m_pixdefs = nullptr;
  char* m_resourcedir = nullptr;
  CHandler* m_devices[SCR_DEVICESLOTS] = {};
  int16_t m_nrdevices = 0;
  CStack m_devicestack;           // every device the screen owns
  CSound* m_sounddevice = nullptr;
  CTimer* m_clock = nullptr;
  CLibFile* m_libfile = nullptr;
  char* m_resourcefilepath = nullptr;
  uint8_t m_showmouse_pending = 0;
  uint8_t m_disable_usermsg_level0 = 0;
  int16_t m_nrfocus = 0;
  CPalette* m_startup_palette = nullptr;
  char* m_DemoWumbelPath = nullptr;
  char* m_DemoCDPath = nullptr;
  CAStr m_fontfailed;   // the font file whose load failed last, for the report

 private:
  static int16_t m_turndepth;
};
