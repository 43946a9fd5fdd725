// The part of the data set that every program and the libraries share.
#pragma once
#include <string>
#include <vector>

#include "tools/tree/data_tree.h"

// The click samples "BUTDN.VOC", "BUTUP.VOC" and "BUTTON.VOC".
std::vector<uint8_t> click_sample(const std::string& name);
void add_click_samples(FgiLibrary& library, const std::vector<std::string>& names);
// The closing picture, library entry "KELVORA.PCX" (shown as "KELVORA.LCX").
void add_closing_picture(FgiLibrary& library);
// Font files of the table of program fonts, stored under upper-case names.
void add_fonts(ProgramDir& dir, const std::vector<std::string>& names);
// The check-box pictures as disk files: "UNCHKUP.PCC" and the three others.
void add_check_boxes(ProgramDir& dir);

// The series settings for the seed of C: (sound) and the silent variant.
std::string series_settings_sound();
std::string series_settings_silent();
constexpr char DISC_DRIVE = 'D';

// C: "\KELVORA\WUMBEL\WUMBEL.SYS"; D: the disc's series folder.
void build_series_drive(DataTree& tree);
void build_disc(DataTree& tree);
// P: "GAMELIB", the library default "GAMELIB.FGI" with every font, the
// check boxes and the sample pictures, sounds, tunes and files of each
// format, for the libraries' tests.
void build_gamelib(DataTree& tree);
// T: the settings variants ("SETTINGS\GEEN.SYS", "SETTINGS\SOUND.SYS").
void build_test_settings(DataTree& tree);
// T: "DAMAGED\...", broken files for the readers' tests.
void build_damaged_files(DataTree& tree);
