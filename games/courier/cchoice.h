// CChoiceMenu, the child's own assignment: eight area and four category
// check buttons with rules that keep the choice sensible, the count toggle,
// "Atlas" and "Begin". The last choice is remembered for the next opening.
#pragma once
#include <cstdint>

#include "screen/cpanel.h"

class CChoiceMenu : public CPanel {
 public:
  CChoiceMenu(const CArea* area, int16_t* mode, int16_t* categories, int16_t* areas, uint8_t* atlas, int16_t* count);
  ~CChoiceMenu() override;
  int16_t handle_message(CMessage* message) override;

  void read_buttons();
  void write_buttons();
  void apply_rules(bool area_changed);

  int16_t local_areas() const { return m_iLocalAreas; }
  int16_t local_categories() const { return m_iLocalCategories; }

 private:
  void start();
  void handle_key(CMessage* message);
  void finish(int16_t categories, int16_t areas, uint8_t atlas);

  int16_t* m_pCategories;
  int16_t* m_pAreas;
  uint8_t m_bStarted = 0;
  int16_t* m_pMode;
  int16_t m_iLocalAreas = 0;
  int16_t m_iLocalCategories = 0;
  uint8_t* m_pAtlas;
  int16_t* m_pCount;
  CScrObj* m_Begin = nullptr;   // this menu's own; the main menu below has one too
};

// The category check buttons' names, bit 2 to bit 16.
extern const char* const CHOICE_CATEGORY_NAMES[4];
// Forgets the remembered choice and the rules' history (program start).
void choice_reset_memory();
