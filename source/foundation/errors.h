// Error codes of the libraries, their names and their Dutch and English texts.
// Every function that can fail returns one of these 16-bit codes; 0 is success.
#pragma once
#include <cstdint>

enum : int16_t {
  UL_OKAY = 0,
  UL_NULLARG = 1,
  UL_INVALIDEXTENSION = 2,
  UL_NOMEM = 3,
  UL_PATHTOOLONG = 4,
  UL_INVALIDPATH = 5,
  UL_INVALIDORIGIN = 6,
  UL_FILESEEKERROR = 7,
  UL_COULDNOTCREATE = 8,
  UL_CANNOTCREATE = 8,
  UL_UNKNOWNERROR = 9,
  UL_FERROR = 10,
  UL_FNOTFOUND = 11,
  UL_LISTFULL = 12,
  UL_TOOMUCH = 13,
  UL_CHSIZE = 14,
  UL_INVALIDARG = 15,
  UL_CANNOTDELETE = 16,
  UL_INVALIDFREE = 17,
  UL_INVALIDPTR = 17,
  UL_TRASHEDFREE = 18,
  UL_BTRIEVE_ERR = 19,
  UL_RANGE = 20,
  UL_ZOPLIB_ERR = 21,
  UL_POINTER_ERR = 22,
  UL_PCX_ERR = 23,
  UL_NEEDCGA = 24,
  UL_NEEDEGA = 25,
  UL_NEEDVGA = 26,
  UL_NEEDHERC = 27,
  UL_ABORTED = 28,
  UL_NOTAVAIL = 29,
  UL_DUPLICATE = 30,
  UL_NOTFOUND = 31,
  UL_FATAL_ERROR = 32,
  UL_BROWSER_ERR = 33,
  UL_MEMO_ERR = 34,
  UL_GRLIB_ERR = 35,
  UL_INVALIDOS = 36,
  UL_QDX_ERR = 37,
  UL_INCOMPLETE = 38,
  UL_HEAPCORRUPT = 39,
  UL_CHANGED = 40,
  UL_LISTEMPTY = 41,
  UL_NEWLINE = 42,
  UL_IGNORED = 43,
  UL_READY = 44,
  UL_NOPATH = 45,
  UL_NOTIMPLEMENTED = 46,
  UL_WRITERR = 47,
  UL_READERR = 48,
  UL_EOF = 49,
  UL_DIRNOTFOUND = 50,
  UL_LOCKED = 51,
};

// One row of the error table. text[ul_language] is the text in the current
// language (0 Dutch, 1 English). The table ends with a row of code 0 and a
// null name.
struct UL_ERRROW {
  int16_t code;
  const char* name;
  int16_t lib;             // non-zero: a failure inside another library
  const char* text[2];
};
extern const UL_ERRROW ul_errtable[];

// Language of all library texts: 0 Dutch (0 at start), 1 English.
extern int16_t ul_language;
// Sets ul_language to 0 or 1; any other value is ignored.
void ul_set_language(int16_t language);

// Row number of the first row with that code, -1 when there is none.
int16_t ul_errindex(int16_t code);
// The code's text in the current language as a temporary string; a code
// without a row gives the text of UL_UNKNOWNERROR.
char* ul_errtext(int16_t code);
// True when the code has a row whose library flag is set.
bool ul_is_libcode(int16_t code);
// The text of UL_FATAL_ERROR, the usual expression of fatal reports.
char* ul_fataltext();
