// The names of the nine drawings' files, built once a program run from the
// screen's series directory (where saved drawings go) and its picture
// directory "<disc series directory>\MALVO" (the line drawings).
#pragma once
#include <cstdint>

class CScr;

constexpr int16_t DRAWING_COUNT = 9;

// Makes each saved drawing and its thumbnail a whole pair again after a save
// that was cut off (saved_pair.h); at the program's start.
void recover_saved_drawings(const CScr* scr);
// Fills the tables the first time; later calls return at once.
void build_file_names(CScr* scr);
// Index 0 to 8 for drawing 1 to 9; null before the tables are built or for
// another index.
const char* new_picture_name(int16_t index);         // "...\MALVO\TEKEN<n>.GIF"
const char* saved_drawing_name(int16_t index);       // "<series>\TEKEN<n>.PCX"
const char* library_thumbnail_name(int16_t index);   // "TEKEN<n>.LCI"
const char* saved_thumbnail_name(int16_t index);     // "<series>\KLEIN<n>.PCC"
