// PCX pictures shown on a video page with the palette rule of the screen: a
// picture brings the colours 80-254 of the current palette (entries whose
// red byte is 1 excepted) and never the fixed colours. Names that match
// "*.LC?" are pictures in the resource library file, stored there as "*.P??".
#pragma once
#include <cstdint>

#include "foundation/base.h"

// The name is a picture of the resource library file.
bool picture_in_library(const char* name);
// The file of a picture name: in edition 3 the name itself, else its
// file-name part in the resource directory. A new heap string, or null.
char* picture_path(const char* name);

// The first series leaves the palette alone when it shows pictures; every
// other program merges it (the default).
void pictures_set_palette_merge(bool merge);
bool pictures_palette_merge();

// The picture's palette merged into the current palette, then the picture
// drawn with its top-left corner at (y, x): UL_FNOTFOUND, UL_PCX_ERR.
int16_t pcx_show(const char* path, int16_t y, int16_t x);
// (0, 0, rows - 1, columns - 1) from the file's header: UL_NULLARG,
// UL_FNOTFOUND, or the read's error.
int16_t pcx_get_size(const char* path, CArea* area);
// Draws the picture at (0, 0) on the spare page when that page has the rows,
// else on the active page, which stays active; page gets the page used.
int16_t pcx_load_to_page(const char* path, bool with_palette, int16_t* page, int16_t rows);
// The path with the extension ".PCI"; a new heap string, or null.
char* pci_path(const char* path);
