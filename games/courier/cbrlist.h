// The browser: a movable, resizable window with an alphabetical list of
// names, a type-ahead box, a scroll strip and a column of buttons.
// CBrowserWindow holds the settings and makes the list on the level above
// it, again after each move or resize; CBrowserList draws and handles it.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "foundation/strings.h"
#include "screen/cpanel.h"

constexpr int16_t BROWSER_MAX_BUTTONS = 10;

class CBrowserList;
class CButton;

class CBrowserWindow : public CPanel {
 public:
  // Without buttons the window gets "Ok" (Enter) and "Stop" (Esc).
  CBrowserWindow(const CArea* area, const char* title, int32_t id, const char* title_font, const char* list_font,
                 STRLIST* names, int16_t* chosen, int16_t* closing_key, const char* const* button_names,
                 const int16_t* button_keys, const char* const* button_pictures, const CArea* bounds, uint8_t layout,
                 const char* disabled_button);
  ~CBrowserWindow() override;
  int16_t handle_message(CMessage* message) override;

  void make_list();
  const CArea& window_area() const { return m_WindowArea; }
  // What lies under the window is drawn again by the opener before a list
  // is made at a new place.
  using backdrop_fn = void (*)(void* context);
  void set_backdrop(backdrop_fn fn, void* context) {
    m_Backdrop = fn;
    m_BackdropContext = context;
  }

  uint8_t m_bRebuild = 0;
  CArea m_WindowArea;
  int16_t* m_pKey;
  int16_t* m_pChosen;
  CAStr m_szTitle;
  int32_t m_iId;
  CAStr m_szTitleFont, m_szListFont;
  STRLIST* m_Names;
  char* m_szButtonNames[BROWSER_MAX_BUTTONS + 1] = {};
  char* m_szButtonImages[BROWSER_MAX_BUTTONS + 1] = {};
  int16_t m_iButtonKeys[BROWSER_MAX_BUTTONS] = {};
  uint8_t m_bLayout;
  int16_t m_iNumButtons = 0;
  CArea m_Bounds;
  uint8_t m_bMayResize = 1, m_bMayMove = 1;
  CAStr m_szDisabled;
  CBrowserList* m_RealBrowser = nullptr;
  backdrop_fn m_Backdrop = nullptr;
  void* m_BackdropContext = nullptr;
};

class CBrowserList : public CPanel {
 public:
  CBrowserList(CArea* window_area, const char* title, int32_t id, const char* title_font, const char* list_font,
               STRLIST* names, int16_t* chosen, int16_t* closing_key, char* const* button_names,
               const int16_t* button_keys, char* const* button_pictures, int16_t button_count,
               const char* disabled_button, uint8_t* rebuild);
  ~CBrowserList() override;
  int16_t handle_message(CMessage* message) override;

  void select(int32_t index, bool from_typeahead);
  int16_t current() const { return m_iCurrent; }
  int16_t first_visible() const { return m_iFirst; }
  int16_t visible_rows() const { return m_iVisible; }
  const char* typed() const { return m_Typed.text ? m_Typed.text : ""; }
  const CArea& list_area() const { return m_ListArea; }
  const CArea& strip_area() const { return m_Strip; }
  const CArea& title_bar() const { return m_TitleBar; }
  bool layout_valid() const { return m_bLayoutValid != 0; }

  uint8_t m_bMayResize = 1, m_bMayMove = 1;

 private:
  enum Press : uint8_t { PRESS_NONE, PRESS_LIST, PRESS_ABOVE, PRESS_BELOW, PRESS_THUMB, PRESS_MOVE, PRESS_RESIZE };

  void start();
  bool layout();
  void place_buttons(int16_t m);
  void paint_all();
  void paint_frame();
  void paint_items();
  void paint_strip();
  void paint_typed();
  void paint_band();
  void erase_band();
  void handle_key(int16_t key);
  void type_char(char c);
  void backspace();
  void type_ahead();
  void close_with(int16_t chosen, int16_t key);
  void press(const int16_t pos[2]);
  void drag(const int16_t pos[2]);
  void release(const int16_t pos[2]);
  void click_in_list();
  void scroll_to(int16_t row);
  void resize_band(const int16_t pos[2]);
  void move_band(const int16_t pos[2]);
  int16_t button_width(const char* caption, const char* picture, int16_t m);

  uint8_t m_bStarted = 0;
  uint8_t* m_pRebuild;
  uint8_t m_bLayoutValid = 0;
  uint8_t m_bListChanged = 1, m_bTextChanged = 1, m_bFrameChanged = 1;
  int16_t* m_pChosen;
  CArea* m_pWindow;
  CArea m_Band, m_PrevBand;
  uint8_t m_bBandShown = 0;
  CArea m_Edges[4];   // right, left, bottom, top
  CArea m_Content, m_TypedBox, m_Column, m_Strip, m_ListArea, m_Above, m_Below, m_Thumb, m_TitleBar;
  int16_t m_iVisible = 0;
  int16_t m_h1 = 0, m_h2 = 0;
  int16_t m_iTitleFont = -1, m_iListFont = -1;
  uint8_t m_bOwnTitleFont = 0, m_bOwnListFont = 0;
  CAStr m_szTitleFont, m_szListFont;
  STRLIST* m_StrList;
  int16_t m_iCurrent = 0;
  int16_t m_iFirst = 0;
  CAStr m_Typed;
  char* m_szButtonNames[BROWSER_MAX_BUTTONS] = {};
  char* m_szButtonImages[BROWSER_MAX_BUTTONS] = {};
  int16_t m_iButtonKeys[BROWSER_MAX_BUTTONS] = {};
  int16_t m_iNumButtons = 0;
  // The buttons this list made on its level, laid out again with the list.
  CButton* m_Buttons[BROWSER_MAX_BUTTONS] = {};
  CButton* m_Arrows[2] = {};
  int16_t m_iDrawnFirst = -1, m_iDrawnSelection = -1;
  int16_t* m_pKey;
  uint8_t m_Dragged = 0;   // edge bits: 1 right, 2 left, 4 bottom, 8 top
  int16_t m_PressPos[2] = {0, 0};
  CAStr m_szDisabled;
  Press m_Press = PRESS_NONE;
  // The double click: the first click's index and time.
  int16_t m_iPairIndex = -1;
  uint32_t m_lPairTime = 0;
  uint8_t m_bPairOpen = 0;
};

// Milliseconds of the run time's clock (the virtual clock when headless).
uint32_t browser_clock_ms();
// Two clicks on the same name at most this far apart (elapsed / 18 <= 50).
constexpr uint32_t BROWSER_DOUBLECLICK_MS = 917;
