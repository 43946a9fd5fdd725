// CGardenGame: its life, the message dispatch, score and time bar, music
// queued for the next paint, and pause.
#include "games/garden/cgardengame.h"

#include <new>

#include "arcade/cqstyle.h"
#include "arcade/game_utils.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "games/garden/garden_globals.h"
#include "games/garden/garden_grid.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"
#include "screen/csound.h"
#include "screen/ctimer.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* SCORE_FONT = "speldisk.fgf";

}  // namespace

CGardenGame::CGardenGame(bool twoplayers, const CArea* area, const char* name, int32_t id,
                         int16_t table_capacity)
    : CGame(area, name, id, table_capacity), m_twoplayers(twoplayers ? 1 : 0) {
  read_levels();
  m_qstyle = new (std::nothrow) CQStyle(0, 15, 211, SCORE_FONT, nullptr, 2);
}

// The pieces leave while the game is whole: their exits count on it.
CGardenGame::~CGardenGame() {
  clear();
  nq_freeptr(m_levelinfo);
  nq_freeptr(m_queuedmusic);
  nq_freeptr(m_pausedmusic);
  delete m_qstyle;
}

int16_t CGardenGame::handle_message(CMessage* msg) {
  if (!m_attached && msg->m_type != MSG_START) return 0;
  switch (msg->m_type) {
    case MSG_KEY:
    case MSG_JOYSTICK:
      default_message(msg);
      return phase_message(msg);
    case MSG_MOUSEMOVE:
      if (!m_paused) object_send(m_mousehandle, msg);
      return 0;
    case MSG_PAINT:
      default_message(msg);
      play_queued();
      if (paint_enabled() && m_palettepending) {
        m_scr->pop_palette(0, true);
        m_palettepending = 0;
      }
      return 0;
    case MSG_START:
      if (check_firsttime()) attach();
      return 0;
    case MSG_RESUME:
      resume();
      return 0;
    case MSG_TICK:
      clock_tick();
      enable_paint();
      if (m_paused) return default_message(msg);   // frozen: the pass only keeps the pace
      return phase_message(msg);
    default:
      return default_message(msg);
  }
}

int16_t CGardenGame::phase_message(CMessage* msg) {
  switch (m_phase) {
    case PHASE_INTRO: return intro_message(msg);
    case PHASE_PLAYING: return play_message(msg);
    case PHASE_BONUS: return bonus_message(msg);
    case PHASE_BUURTCOMITE: return comite_message(msg);
    case PHASE_GAMEOVER: return gameover_message(msg);
    default: return msg->m_type == MSG_TICK ? default_message(msg) : 0;
  }
}

void CGardenGame::attach() {
  if (!m_scr) {
    assert_fail("m_scr", "cgame", __LINE__);
    return;
  }
  m_attached = 1;
  CGardenGrid* grid = new (std::nothrow) CGardenGrid(GARDEN_ROWS, GARDEN_COLUMNS);
  if (!grid) {
    assert_fail(ul_fataltext(), "cgame", __LINE__, "grid: %s", ul_errtext(UL_NOMEM));
    return;
  }
  set_grid(grid);
  load_map();
  add_scoreobj(&m_scoredata, true, &m_mouseright, 15, 0, SCORE_FONT, "score.lci", "hand.lci");
  start_intro();
}

void CGardenGame::resume() {
  if (object_valid(m_mousehandle)) {
    CMessage start(MSG_START, 0, 0, nullptr, 0);
    object_send(m_mousehandle, &start);
  }
  if (!play_again) pop_level();
}

void CGardenGame::clock_tick() {
  if (!m_clockpending || !m_scr->has_clock()) return;
  CTimer* clock = m_scr->get_clock();
  clock->m_interval = static_cast<uint32_t>(gamelib_delay ? gamelib_delay : level_speed_clamped(m_levelspeed));
  clock->m_firstuse = 1;
  m_clockpending = 0;
}

void CGardenGame::set_gamephase(int16_t phase) {
  m_phase = phase;
  m_clockpending = 1;
  m_scr->stop_sample();
}

CQStyle* CGardenGame::qstyle() const {
  if (!m_qstyle) assert_fail("m_qstyle", "cgame", __LINE__);
  return m_qstyle;
}

CGameObj* CGardenGame::get_object(OBJHANDLE handle) const { return object(handle); }

int16_t CGardenGame::queue_music(const char* name, uint8_t loop) {
  nq_freeptr(m_queuedmusic);
  m_queuedmusic = nq_strdup(name);
  m_queuedloop = loop;
  return m_queuedmusic ? UL_OKAY : UL_NOMEM;
}

void CGardenGame::play_queued() {
  if (!m_queuedmusic) return;
  m_scr->play_sound(m_queuedmusic, 0, m_queuedloop);
  m_playingloop = m_queuedloop;
  nq_freeptr(m_queuedmusic);
}

void CGardenGame::add_score(int32_t points) {
  int32_t& score = m_player1turn ? m_score1 : m_score2;
  if (m_phase == PHASE_PLAYING || m_phase == PHASE_BONUS) {
    score += points;
    if (score < 0) score = 0;
  }
  m_scoredata.set_text(m_player1turn ? 0 : 1, "%06ld", static_cast<long>(score));
}

void CGardenGame::add_time(int32_t units) {
  if (m_timequota <= 0) {
    m_scoredata.set_percent(0);
    return;
  }
  if (m_phase == PHASE_PLAYING || m_phase == PHASE_BONUS) m_timeused += units;
  if (m_timeused < 0) m_timeused = 0;
  if (m_timeused > m_timequota) m_timeused = m_timequota;
  m_scoredata.set_percent(static_cast<int16_t>(m_timeused * 100 / m_timequota));
}

// A pause keeps the music that played, with its own loop flag, to start it
// again when the game goes on.
void CGardenGame::toggle_pause() {
  if (!m_paused) {
    CSound* sound = m_scr->m_sounddevice;
    nq_freeptr(m_pausedmusic);
    if (sound && sound->music_playing() && sound->music_name()) {
      m_pausedmusic = nq_strdup(sound->music_name());
      m_pausedloop = m_playingloop;
    }
    m_scr->stop_sample();
    m_scr->stop_music();
    m_paused = 1;
    freeze_all();
    set_button_text(m_scr, "Pauze", "Verder");
    set_button_image(m_scr, "Pauze", "verder.lci");
  } else {
    if (m_pausedmusic) {
      queue_music(m_pausedmusic, m_pausedloop);
      nq_freeptr(m_pausedmusic);
    }
    m_paused = 0;
    unfreeze_all();
    set_button_text(m_scr, "Pauze", "Pauze");
    set_button_image(m_scr, "Pauze", "pauze.lci");
  }
}
