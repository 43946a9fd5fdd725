// Letter case and blanks of plain ASCII, as DOS names, keys and the series'
// text files use them: only 'a'-'z' and 'A'-'Z' change case, whatever the
// locale, and any other value (a key code above 255 too) stays as it is.
#pragma once
#include <cstdint>

constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// A key or character code.
constexpr int16_t ascii_upper(int16_t key) { return key >= 'a' && key <= 'z' ? static_cast<int16_t>(key - 'a' + 'A') : key; }
// Space, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool ascii_is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool ascii_is_digit(char c) { return c >= '0' && c <= '9'; }
// Upper-cases a string of ASCII in place.
template <typename Text>
void ascii_upper_in_place(Text& text) {
  for (char& c : text) c = ascii_upper(c);
}
