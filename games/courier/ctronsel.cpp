#include "games/courier/ctronsel.h"

#include <ctime>
#include <initializer_list>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cassign.h"
#include "games/courier/cmmenu.h"
#include "games/courier/courier_keys.h"
#include "games/courier/cregion.h"
#include "games/courier/hover_state.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "ctronsel";

constexpr GridButton GAME_BUTTONS[] = {
    {1, 0, "Landen", CKEY_COUNTRIES, "LANDEN.LCI", false}, {1, 1, "Hoofdsteden", CKEY_CAPITALS, "HOOFDSTD.LCI", false},
    {1, 2, "Steden", CKEY_CITIES, "STAD.LCI", false},      {0, 1, "Tip", CKEY_TIP, "HELP.LCI", false},
    {0, 2, "Zoek", CKEY_SEARCH, "ZOEK.LCI", false},
};

}  // namespace

uint8_t s_bQuitAll = 0;

// Count 5 gives index 0 and 25 gives 4; 35 wraps round to 0 again. Counts below 5 would give -1
// and are raised to 0.
int16_t count_to_index(int16_t count) {
  const int16_t index = static_cast<int16_t>((count / 5 - 1) % 6);
  return index < 0 ? int16_t{0} : index;
}

// The inverse for the indexes 0 to 5: index 2 becomes 15, and count_to_index(15) is 2 again.
int16_t index_to_count(int16_t index) { return static_cast<int16_t>(index * 5 + 5); }

CCourierGame::CCourierGame(const CArea* area) : CPanel(area, GAME_NAME, 0) {}

CCourierGame::~CCourierGame() {
  if (m_World) {
    m_World->check();
    delete m_World;
    m_World = nullptr;
  }
  nq_freeptr(m_FileBuffer);
  if (m_fpEditFile) fio_closeptr(&m_fpEditFile);
  if (m_BrowserNames) strlist_release(MODULE, __LINE__, m_BrowserNames);
  if (m_Assignment) strlist_release(MODULE, __LINE__, m_Assignment);
  if (m_scr) {
    m_scr->release_font(&m_iSmallFont);
    m_scr->release_font(&m_iMediumFont);
  }
}

int16_t CCourierGame::handle_message(CMessage* message) {
  const int16_t result = default_message(message);
  if (message->m_type == MSG_START && check_firsttime()) {
    start();
    return result;
  }
  if (!m_bStarted) return result;
  switch (message->m_type) {
    case MSG_KEY: handle_keys(message->m_key); break;
    case MSG_LBUTTONUP:
      nq_heap_cleanup();
      handle_click(message->m_pos);
      break;
    case MSG_MOUSEMOVE: handle_hover(message->m_pos); break;
    case MSG_PAINT: paint_game(); break;
    case MSG_RESUME: resume(); break;
    case MSG_TICK: tick(); break;
    // The button lives on the level below the game: hidden, it cannot keep
    // the focus or be reached by Tab in the series menu that follows.
    case MSG_CLOSE: send_to(MAINMENU_BUTTON, MSG_HIDE); break;
    default: break;
  }
  return result;
}

bool CCourierGame::read_atlas_file() {
  m_fpEditFile = fio_open(ATLAS_FILE, "rb");
  if (!m_fpEditFile) {
    assert_fail("m_fpEditFile", MODULE, __LINE__, "%s ontbreekt", ATLAS_FILE);
    return false;
  }
  // In ftell's own width: a file past 2 GB is refused with its true size.
  long length = -1;
  if (fio_seek(m_fpEditFile, 0, 2) == UL_OKAY) length = std::ftell(m_fpEditFile);
  fio_seek(m_fpEditFile, 0, 0);
  // The whole atlas lives in one heap block; a bigger file is refused.
  if (length < 0 || length > static_cast<long>(ATLAS_MAX_BYTES)) {
    fio_closeptr(&m_fpEditFile);
    assert_fail("m_FileBuffer", MODULE, __LINE__, "%s is te groot (%ld bytes)", ATLAS_FILE, length);
    return false;
  }
  m_FileBuffer = static_cast<char*>(nq_malloc(length > 0 ? static_cast<uint32_t>(length) : 1u));
  if (!m_FileBuffer) {
    fio_closeptr(&m_fpEditFile);
    assert_fail("m_FileBuffer", MODULE, __LINE__);
    return false;
  }
  m_lFileLength = static_cast<uint32_t>(length);
  if (length > 0 && fio_read(m_FileBuffer, static_cast<uint16_t>(length), m_fpEditFile) != UL_OKAY) m_lFileLength = 0;
  fio_closeptr(&m_fpEditFile);
  return true;
}

// Text that is null, empty or over the limit is not copied and the length stays 0, yet the world
// is rebuilt all the same, so the former one does not survive a refused text.
void CCourierGame::load_atlas(const char* text, uint32_t length) {
  nq_freeptr(m_FileBuffer);
  m_lFileLength = 0;
  if (text && length > 0 && length <= ATLAS_MAX_BYTES) {
    m_FileBuffer = static_cast<char*>(nq_malloc(length));
    if (m_FileBuffer) {
      for (uint32_t i = 0; i < length; ++i) m_FileBuffer[i] = text[i];
      m_lFileLength = length;
    }
  }
  build_world();
}

void CCourierGame::build_world() {
  if (m_World) delete m_World;
  // open_browser sizes its name list by the atlas counts, so those of the former world must be
  // gone before init runs.
  atlas_reset_counts();
  m_World = new (std::nothrow) CRegion(LOC_WORLD);
  if (!m_World) {
    assert_fail("m_World", MODULE, __LINE__);
    return;
  }
  const int16_t nowhere[2] = {-1, -1};
  m_World->init(this, "Wereld", nowhere, nullptr);
}

void CCourierGame::make_buttons() {
  CScr* scr = get_scr();
  for (const GridButton& button : GAME_BUTTONS) scr->add_button_at(BUTTON_ROW_ORIGIN, button);
}

// The fonts are opened before the loading box, which prints names only with a valid small font.
// The world must exist before m_CurRegion takes it over.
void CCourierGame::start() {
  CScr* scr = get_scr();
  read_atlas_file();
  random_seed(static_cast<uint16_t>(std::time(nullptr)));
  make_buttons();
  m_iFont = scr->get_defaultfont();
  scr->open_font("MEDIUM.FGF", &m_iMediumFont);
  scr->open_font("KLEIN.FGF", &m_iSmallFont);
  scr->hide_mouse();
  show_loading(nullptr, nullptr, nullptr);
  build_world();
  scr->show_mouse();
  m_CurRegion = m_World;
  m_iCategory = LOC_CONTINENT;
  m_bStarted = 1;
  refresh();
  m_bNewMap = 1;
  scr->begin_draw();
  open_main_menu();
}

void CCourierGame::send_to(const char* name, int16_t type) { get_scr()->send_message(type, 0, 0, name, 0); }

void CCourierGame::open_main_menu() {
  // Once per level change: a tick in the same turn must not open a second one.
  if (get_scr()->get_newlevel() != get_scr()->get_level()) return;
  for (const char* name : {"Zoek", "Landen", "Hoofdsteden", "Steden"}) send_to(name, MSG_HIDE);
  CMainMenu* menu =
      new (std::nothrow) CMainMenu(&m_area, &m_iMode, &m_iCategories, &m_iAreas, &m_bAtlas, &m_iCount, &m_bNames);
  if (!menu) {
    assert_fail("Menu", MODULE, __LINE__);
    return;
  }
  push_level();
  add_or_delete(menu);
}

// Painting is asked for while typed input or a destination label is waiting. With no categories
// chosen and no atlas mode there is nothing to play, so the main menu returns.
void CCourierGame::tick() {
  if (m_bInputChanged || hover_state().label_pending) mark_dirty();
  if (m_iCategories == 0 && !m_bAtlas) open_main_menu();
}

// Works out which level was closed from the state it left: quitting comes first, then a tip, the
// browser, a chosen assignment and the atlas; with none of these the main menu opens again.
void CCourierGame::resume() {
  if (s_bQuitAll) {
    pop_level();
    return;
  }
  send_to(MAINMENU_BUTTON, MSG_SHOW);
  // A closed tip box needs just a redraw. Falling through to the cases below would build a new
  // assignment in the middle of the current one.
  if (hover_state().tip_shown) {
    hover_state().tip_shown = 0;
    m_bNewMap = 1;
    return;
  }
  send_to("Zoek", MSG_SHOW);
  if (m_BrowserNames) {
    // True means that another browser is already open above this level, so the buttons it has
    // hidden must stay hidden.
    if (resume_after_browser()) return;
  } else if (m_iCategories != 0) {
    build_assignment(this);
    m_iTipStep = 0;
  } else if (m_bAtlas) {
    m_iMode = -1;
  } else {
    open_main_menu();
    return;
  }
  if (m_bAtlas) {
    for (const char* name : {"Landen", "Steden", "Hoofdsteden"}) send_to(name, MSG_SHOW);
    toggle_names_button();
    send_to("Tip", MSG_SHOW);
  } else {
    rename_button("Tip", "Tip", "TIP.LCI");
  }
  update_buttons();
  // The closed level covered the status box: the next pointer move writes it anew.
  hover_state().name.clear();
  hover_state().clear_area();
  m_bNewMap = 1;
  mark_dirty();
}

void CCourierGame::toggle_names_button() {
  if (m_bNames) {
    rename_button("Tip", "Namen: AAN", "NAMENAAN.LCI");
  } else {
    rename_button("Tip", "Namen: UIT", "NAMENUIT.LCI");
  }
}

// With ten names, positions 0 to 9 give a name and 10 gives null: moving past the last name is
// what ends an assignment.
const char* CCourierGame::current_destination() const {
  if (!m_Assignment || m_iCurrent < 0 || m_iCurrent >= static_cast<int16_t>(m_Assignment->count)) return nullptr;
  return strlist_get(m_Assignment, m_iCurrent);
}

// Also true when there is no assignment at all; callers that must tell the two apart test
// m_Assignment themselves.
bool CCourierGame::assignment_done() const { return current_destination() == nullptr; }
