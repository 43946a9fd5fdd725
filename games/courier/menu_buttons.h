// Small helpers the courier menus share for their buttons.
#pragma once
#include <cstdint>

class CScr;
class CButton;

// A button in the bottom grid (rows 360 to 479).
CButton* menu_grid_button(CScr* scr, int16_t row, int16_t column, const char* caption, int16_t command,
                          const char* picture, bool hidden);
// A new caption and, when given, a new picture for the named button.
// 31 when there is no such button.
int16_t menu_rename(CScr* scr, const char* button, const char* caption, const char* picture);
void menu_send(CScr* scr, const char* name, int16_t type);
// The count toggle "5 opdrachten" ... "25 opdrachten", bound to the index.
void menu_count_toggle(CScr* scr, int16_t top, const char* name, int16_t* index, int16_t command);
