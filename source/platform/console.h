// The DOS console: the 80x25 text screen that standard output and standard
// error reach, and the console keyboard (no echo). On the host the text screen
// is shown in the terminal when the program runs in one, else in the window;
// headless runs keep it as text for the tests and copy its text to stderr.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

// Streams that write to the text screen, like DOS's stdout and stderr.
FILE* con_stdout();
FILE* con_stderr();
int con_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int con_eprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void con_write(const char* text, size_t n);

// Console keyboard: kbhit and getch (an extended key gives 0, then its code).
bool con_kbhit();
int con_getch();

// The text screen's contents: a line a row, each ending in '\n' with its
// trailing blanks cut, up to the last row that is not blank ("" when all are).
std::string con_screen_text();
int con_cursor_row();
int con_cursor_column();
