// CLocation, one place of the atlas: its type, name, position on the map it
// is drawn on, the region that holds it, and the flags that say whether it is
// shown, part of the assignment or chosen by the current rule.
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CRegion;

constexpr uint16_t COURIER_CHECKWORD = 0x1234;

enum : uint16_t {
  LOCFLAG_VISIBLE = 1,
  LOCFLAG_ASSIGNED = 2,
  LOCFLAG_SELECTED = 4,
};

class CLocation {
 public:
  CLocation();
  CLocation(const CLocation&) = delete;
  CLocation& operator=(const CLocation&) = delete;
  virtual ~CLocation();

  virtual void check() const;
  // Parent, a copy of the name and the position; no longer visible.
  virtual void set(CRegion* region, const char* name, const int16_t position[2]);
  // The marker (and with names on, the label) when visible.
  virtual void draw(bool names, int16_t fill_colour);
  // The stored name when visible and the position lies on the marker drawn
  // last (edges included); the marker goes to *area when asked for.
  virtual const char* hit_test(const int16_t position[2], CArea* area);

  void set_visible(bool on) { set_flag(LOCFLAG_VISIBLE, on); }
  void set_assigned(bool on) { set_flag(LOCFLAG_ASSIGNED, on); }
  void set_selected(bool on) { set_flag(LOCFLAG_SELECTED, on); }
  bool is_visible() const { return (m_Flags & LOCFLAG_VISIBLE) != 0; }
  bool is_assigned() const { return (m_Flags & LOCFLAG_ASSIGNED) != 0; }
  bool is_selected() const { return (m_Flags & LOCFLAG_SELECTED) != 0; }
  // A marker of kind 8 for types with the capital bit, else 16.
  int16_t marker_kind() const;

  uint16_t m_LocationCheck = COURIER_CHECKWORD;
  int16_t m_iType = 16;
  char* m_szName = nullptr;
  int16_t m_Position[2] = {-1, -1};   // row, column
  CRegion* m_MyRegion = nullptr;
  uint16_t m_Flags = 0;
  CArea m_Marker;

 protected:
  void set_flag(uint16_t flag, bool on) { m_Flags = static_cast<uint16_t>(on ? m_Flags | flag : m_Flags & ~flag); }
  // Shared by the destructors of both classes.
  void free_name();
};
