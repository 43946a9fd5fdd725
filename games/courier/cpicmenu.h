// CPictureMenu, a full-screen picture with one or two buttons: the welcome
// before the first main menu and the congratulation after an assignment.
#pragma once
#include <cstdint>

#include "screen/cpanel.h"

enum : int16_t { PICMENU_HOERA = 0, PICMENU_WELKOM = 1 };

class CPictureMenu : public CPanel {
 public:
  CPictureMenu(const CArea* area, uint8_t* atlas, int16_t* categories, int16_t* areas, int16_t kind);
  int16_t handle_message(CMessage* message) override;

 private:
  void start();
  void handle_key(CMessage* message);
  void answer(int16_t categories_areas, uint8_t atlas);

  uint8_t m_bStarted = 0;
  uint8_t* m_pAtlas;
  int16_t* m_pAreas;
  int16_t* m_pCategories;
  int16_t m_iKind;
};
