// The panel: the screen object that every game screen, menu and dialog
// derives from. It never takes the focus, knows whether it has been set up,
// and offers an inner area below its 40-row top band.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/cscrobj.h"

class CPanel : public CScrObj {
 public:
  CPanel(const CArea* area, const char* name, int32_t id);

  // Panels paint in their own handlers: the default handling does nothing.
  int16_t default_message(CMessage* message) override;
  int16_t handle_message(CMessage* message) override = 0;

  // True the first time only; panels set themselves up on MSG_START once.
  bool check_firsttime();
  const CArea& inner_area() const { return m_inner; }

 private:
  uint8_t m_firsttime = 1;
  CArea m_inner;
};
