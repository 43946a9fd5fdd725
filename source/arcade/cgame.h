// CGame, the playfield of the arcade games: a panel that owns the game
// objects in its object table, keeps their indices on thirteen named lists,
// ticks, animates and moves them, and repaints only what changed through the
// dirty-tile grid. Each game derives its class from it, handles its own
// messages and passes MSG_PAINT and MSG_TICK on to CGame::default_message.
#pragma once
#include <cstdint>

#include "arcade/anim.h"
#include "arcade/cgamegrid.h"
#include "arcade/cgameobj.h"
#include "arcade/cobjlist.h"
#include "arcade/cobjtable.h"
#include "screen/cpanel.h"

class CScoreData;
class CScoreObj;

class CGame : public CPanel {
 public:
  CGame(const CArea* area, const char* name, int32_t id, int16_t table_capacity);
  ~CGame() override;

  void set_scr(CScr* scr) override;
  // The paint pass (MSG_PAINT) and the tick pass (MSG_TICK); 0.
  int16_t default_message(CMessage* msg) override;
  int16_t handle_message(CMessage* msg) override = 0;

  // Every object, the grid and the dirty grid go.
  void clear();
  // The grid is owned from now on.
  void set_grid(CGameGrid* grid);
  void delete_grid();
  CGameGrid* get_grid() const { return m_grid; }
  // A new dirty grid for the current mode with the picture as background:
  // UL_NOMEM without memory, UL_FERROR when the picture cannot be shown, else the first
  // failure caching it.
  int16_t set_background(const char* picture);
  void delete_dirtygrid();
  CDirtyGrid* get_dirtygrid() const { return m_dirtygrid; }
  // Nothing is painted until painting is enabled; ticks run regardless.
  void enable_paint();
  void disable_paint() { m_paintenabled = 0; }
  bool paint_enabled() const { return m_paintenabled != 0; }

  // The playfield owns the object from now on (unless the null handle comes
  // back); its init runs at the next tick.
  OBJHANDLE add_object(CGameObj* object);
  // Removed at the next tick.
  void object_delete(OBJHANDLE handle);
  // Removes every object marked deleted at once, or at the end of the
  // current pass when called during one; the handle becomes null.
  void object_delete_now(OBJHANDLE* handle);
  int16_t delete_all_objects();

  // Per-handle forwarders; an invalid handle does nothing and returns the
  // value noted.
  int16_t object_set_frames(OBJHANDLE h, const char* const* names);   // UL_NOTAVAIL
  int16_t object_set_feet(OBJHANDLE h, int16_t feetrow, int16_t feetcol);  // 0
  int16_t object_set_animmode(OBJHANDLE h, int16_t mode);            // 0
  int16_t object_set_anchor(OBJHANDLE h, int16_t type);              // 0
  int16_t object_move_to(OBJHANDLE h, GPOINT position);              // 0
  bool object_move_if_changed(OBJHANDLE h, GPOINT position);         // false
  int16_t object_hide(OBJHANDLE h);                                  // 0
  int16_t object_show(OBJHANDLE h);                                  // 0
  int16_t object_show_at(OBJHANDLE h, GPOINT position);              // 0
  int16_t object_set_mustpaint(OBJHANDLE h, bool on);                // 0
  int16_t object_set_prop1(OBJHANDLE h, bool on);                    // 0
  bool object_get_prop1(OBJHANDLE h) const;                          // false
  int16_t object_set_moveable(OBJHANDLE h, bool on);                 // 0
  bool object_get_moveable(OBJHANDLE h) const;                       // false
  bool object_is_deleted(OBJHANDLE h) const;                         // false
  int16_t object_set_type(OBJHANDLE h, int16_t type);                // 0
  int16_t object_get_type(OBJHANDLE h) const;                        // -1
  int16_t object_send(OBJHANDLE h, CMessage* msg);                   // UL_NOTAVAIL
  int16_t object_claim_images(OBJHANDLE h, const char* const* names);  // UL_INVALIDARG
  int16_t object_claim_image(OBJHANDLE h, const char* name);         // UL_INVALIDARG

  CGameObj* object(OBJHANDLE h) const { return m_objects.object(h); }
  bool object_valid(OBJHANDLE h) const { return m_objects.object_valid(h); }
  const CObjTable& objects() const { return m_objects; }

  // Whole-playfield operations; 0. The paint and tick passes keep to the
  // frame-time floor (arcade/frame_pace.h).
  int16_t send_all(CMessage* msg);
  // New objects are initialised first, so they freeze as well.
  int16_t freeze_all();
  int16_t unfreeze_all();

  // Hit tests against the objects' footprints (rect in grid cells): 0 with
  // the handle set, UL_NOTAVAIL when no object is left. The table forms skip objects
  // whose init has not run; the list forms test every object on the list,
  // and a null list searches the whole table.
  int16_t find_first_object(const CArea& rect, OBJHANDLE* handle) const;
  int16_t find_next_object(const CArea& rect, OBJHANDLE* handle) const;
  int16_t find_first_in_list(const CArea& rect, OBJHANDLE* handle, const CObjList* list, int16_t* position) const;
  int16_t find_next_in_list(const CArea& rect, OBJHANDLE* handle, const CObjList* list, int16_t* position) const;
  // Over the on-list (side true) or off-list of a property record.
  int16_t find_first_by_prop(const CArea& rect, OBJHANDLE* handle, const CObjProp& prop, bool side,
                             int16_t* position) const;
  int16_t find_next_by_prop(const CArea& rect, OBJHANDLE* handle, const CObjProp& prop, bool side,
                            int16_t* position) const;

  // Score object and mouse-steered sprite.
  CScoreObj* find_scoreobj();
  int16_t add_scoreobj(CScoreData* data, bool beside_mousearea, int16_t* right_edge, int16_t textcolour,
                       int16_t shadowcolour, const char* fontname, const char* picture, const char* marker);
  void add_mousesprite(OBJHANDLE* handle, const char* const* names, int16_t right_edge);
  void add_mousesprite_in(OBJHANDLE* handle, const char* const* names, const CArea& sprite_area,
                          const CArea& mouse_area);

  // Text with a black outline, in depth levels of colours from the ramp of
  // colour base c (8c + 16 .. 8c + 23), on the given page; the whole dirty
  // grid is marked dirty afterwards. Lines end at '\n'.
  void print_outlined(int16_t row, int16_t column, int16_t colourbase, int16_t depth, int16_t page,
                      int16_t flags, int16_t fontslot, const char* format, ...)
      __attribute__((format(printf, 9, 10)));

  // The lists a property's records use (null: none on that side).
  CObjList* prop_list(int16_t prop, bool on);

 protected:
  // Steps of the paint pass.
  void paint_pass();
  void mark_moved();
  void collect_overlapped();
  void paint_objects();
  void end_paint();
  // Steps of the tick pass.
  void tick_pass();
  void remove_deleted();
  void init_new_objects();
  void tick_active();
  void animate();

 private:
  // Walks over objects run inside a pass; an object deleted "now" during one
  // is removed when the outermost pass ends, so no walk loses its place.
  class Pass {
   public:
    explicit Pass(CGame& game) : m_game(game) { ++m_game.m_passdepth; }
    ~Pass() { m_game.end_pass(); }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    CGame& m_game;
  };
  void end_pass();
  void mark_sprites(const CGameObj& object);
  CGameObj* listed(const CObjList& list, int16_t position) const;
  bool hit(int16_t index, const CArea& rect) const;

  CGameGrid* m_grid = nullptr;
  CDirtyGrid* m_dirtygrid = nullptr;
  CObjTable m_objects;

 public:
  // The thirteen lists.
  CObjList m_active{"active", 10};
  CObjList m_animating{"animating", 10};
  CObjList m_moveable{"moveable", 10};
  CObjList m_mustpaint{"mustpaint", 10};
  CObjList m_static{"static", 10};
  CObjList m_newobjs{"newobjs", 10};
  CObjList m_deleted{"deleted", 10};
  CObjList m_prop1_on{"prop1_on", 10};
  CObjList m_prop1_off{"prop1_off", 10};
  CObjList m_prop2_on{"prop2_on", 10};
  CObjList m_prop2_off{"prop2_off", 10};
  CObjList m_prop3_on{"prop3_on", 10};
  CObjList m_prop3_off{"prop3_off", 10};

  uint8_t m_paintenabled = 0;

 private:
  int16_t m_passdepth = 0;
  uint8_t m_removal_pending = 0;
};
