// CScrObj, the base of everything that lives on a screen level: its area,
// name and id, caption with hot key, colours, font and image slots, and the
// flags that the dispatcher reads. Also the class ids, the default colours
// and the shared drawing helper fill_area.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/cmessage.h"

class CScr;
class CPixDef;

enum : uint16_t {
  CLASS_SCROBJ = 4000,
  CLASS_BUTTONBASE = 4001,
  CLASS_PANEL = 4002,
  CLASS_BUTTON = 4003,
  CLASS_CHECKBUTTON = 4004,
  CLASS_QUERY = 4005,
  CLASS_SCOREOBJ = 4006,
  CLASS_TOGGLEBUTTON = 4007,
  CLASS_EDITBUTTON = 4008,
};

// Ids 1 to 7499 are the program's; any other id is replaced by the next
// number of a counter that starts at 7500.
constexpr int32_t SCROBJ_FIRST_GENERATED_ID = 7500;
int32_t scrobj_make_id(int32_t wanted);

// Colours every new object copies; programs set them before they make objects.
extern int16_t scrobj_textcolour;     // 0 at start
extern int16_t scrobj_shadowcolour;   // 8
extern int16_t scrobj_hotkeycolour;   // 14
extern int16_t scrobj_backcolour;     // 7

// Fills the area in the colour; nothing for a negative colour or an area
// that is not valid. Not clipped.
void fill_area(const CArea* area, int16_t colour);

class CScrObj : public CAny {
 public:
  CScrObj(const CArea* area, const char* name, int32_t id);
  CScrObj(const CScrObj&) = delete;
  CScrObj& operator=(const CScrObj&) = delete;
  ~CScrObj() override;

  // The virtual slots after the destructor, in this order.
  virtual void set_scr(CScr* scr) { m_scr = scr; }
  virtual int16_t default_message(CMessage* msg);
  virtual int16_t paint() { return 0; }
  virtual int16_t handle_message(CMessage* msg) { return default_message(msg); }
  virtual int16_t set_focus(bool focus);

  // The screen; an assertion when none is set.
  CScr* get_scr() const;
  // Without a screen these answer UL_NULLARG (quit does nothing).
  int16_t send(CMessage* msg);
  int16_t send_message(int16_t type, int16_t key, int32_t target_id, const char* target_name, int32_t sender);
  int16_t add_object(CScrObj* obj);
  // The screen's add_or_delete; without a screen the object is deleted.
  int16_t add_or_delete(CScrObj* obj);
  int16_t push_level();
  int16_t pop_level();
  void quit();

  // Font and image slots of the screen; UL_NOTAVAIL (font) or UL_NULLARG
  // (image) without one.
  int16_t set_font(const char* fontname);
  int16_t set_image(const char* imagename);
  void release_image();
  CPixDef* get_pixdefs() const;

  // Setting is ignored while hidden; clearing always works.
  void set_dirty(bool dirty);
  void mark_dirty() { m_dirty = 1; }
  int16_t hide();
  void show();
  void disable();
  void enable();
  // Stores the text without its first '~', whose position marks the hot key.
  int16_t set_caption(const char* text);
  // The hot-key character in upper case, 0 when there is none.
  char get_hotkey() const;
  // Stores the value, marking the object dirty when it changes.
  static int16_t update_word(int16_t* member, int16_t value, CScrObj* obj);

  CArea m_area;
  CAStr m_name;
  uint8_t m_dirty = 1;
  uint8_t m_hidden = 0;
  uint8_t m_disabled = 0;
  uint8_t m_hidecursor = 1;
  int32_t m_id;
  int16_t m_fontslot = -1;
  int16_t m_imageslot = -1;
  CAStr m_caption;
  int16_t m_textcolour;
  int16_t m_shadowcolour;
  uint8_t m_focus = 0;
  uint8_t m_focusable = 1;
  int16_t m_hotkeypos = -1;
  int16_t m_hotkeycolour;
  int16_t m_backcolour;
  uint8_t m_prefocus = 0;
  uint32_t m_created;
  uint16_t m_classid = CLASS_SCROBJ;
  CScr* m_scr = nullptr;
};
