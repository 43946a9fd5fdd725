// Small helpers the arcade games share: the yes/no question over the
// playfield that keeps the mouse-steered sprite, changes to named buttons
// and toggles of the screen, the length of a name list and a heap probe.
#pragma once
#include <cstdint>

#include "arcade/cobjtable.h"

class CGame;
class CQueryStyle;
class CScr;

// Asks the text as it is (format it first when it needs formatting), with
// the answers "Nee" (the default) and "Ja". The mouse sprite of the handle
// frees the cursor during the question and takes it back afterwards (an
// invalid handle is ignored); the whole playfield is repainted. True for "Ja";
// "Nee", Esc and a question that could not be shown give false.
bool ask_yesno(CScr* scr, CGame* game, const char* text, OBJHANDLE mousesprite, CQueryStyle* style);
// "Wil je echt stoppen?"
bool ask_quit(CScr* scr, CGame* game, OBJHANDLE mousesprite, CQueryStyle* style);

// Changes to the screen's button (or toggle) of that name; each does nothing
// when an argument is null or no such control exists.
void set_button_text(CScr* scr, const char* name, const char* text);
void set_button_image(CScr* scr, const char* name, const char* picture);
// The key the button posts from now on; returns the key.
int16_t set_button_key(CScr* scr, const char* name, int16_t key);
void set_toggle_state(CScr* scr, const char* name, int16_t choice);
// The face colour (marked dirty when it changes); returns the colour.
int16_t set_button_face(CScr* scr, const char* name, int16_t colour);
int16_t set_toggle_face(CScr* scr, const char* name, int16_t colour);

// Entries of a null-terminated list before its terminator; 0 for null.
int16_t count_names(const char* const* names);

// Asserts that DOS cannot give a block of 65280 paragraphs (the heap would
// be broken), walks the heap and returns its number of used blocks.
int32_t utils_heapcheck();
