/*
 * Translates error codes into a table row and from there into a text or a library flag. Text and
 * flag lookups both go through ul_errindex, which scans the table from the top, so the first row
 * of a code decides. The text also depends on the shared ul_language at the moment of the call, so
 * a change of language shows in the next lookup.
 */
#include "foundation/errors.h"

#include "foundation/tmpstr.h"

// Serves directly as the column of the text pair. Other files can assign it without passing
// through ul_set_language, so readers here do not rely on its range.
int16_t ul_language = 0;

// Stored order: by code, except that 37 comes before 36. Codes 8 and 17 have
// two rows; lookups find the first.
const UL_ERRROW ul_errtable[] = {
    {UL_OKAY, "UL_OKAY", 0, {"Geen fout", "No error"}},
    {UL_NULLARG, "UL_NULLARG", 0, {"NULL pointer doorgegeven", "NULL pointer passed to function"}},
    {UL_INVALIDEXTENSION, "UL_INVALIDEXTENSION", 0,
     {"Ongeldige bestandsnaam-extensie", "Invalid filename-extension"}},
    {UL_NOMEM, "UL_NOMEM", 0, {"Niet genoeg geheugen vrij", "Not enough free memory"}},
    {UL_PATHTOOLONG, "UL_PATHTOOLONG", 0, {"Padnaam te lang", "Pathname too long"}},
    {UL_INVALIDPATH, "UL_INVALIDPATH", 0, {"Padnaam ongeldig", "Pathname invalid"}},
    {UL_INVALIDORIGIN, "UL_INVALIDORIGIN", 0, {"Ongeldige positie in bestand", "Invalid file position"}},
    {UL_FILESEEKERROR, "UL_FILESEEKERROR", 0,
     {"Positie in bestand niet gevonden", "File position not found"}},
    {UL_COULDNOTCREATE, "UL_COULDNOTCREATE", 0,
     {"Bestand kon niet aangemaakt worden", "File could not be created"}},
    {UL_CANNOTCREATE, "UL_CANNOTCREATE", 0, {"Bestand kan niet aangemaakt worden", "File cannot be created"}},
    {UL_UNKNOWNERROR, "UL_UNKNOWNERROR", 0, {"Onbekende fout code", "Unknown error"}},
    {UL_FERROR, "UL_FERROR", 0, {"Probleem tijdens bestandsoperatie", "Problem during file-operation"}},
    {UL_FNOTFOUND, "UL_FNOTFOUND", 0, {"Bestand niet gevonden", "File not found"}},
    {UL_LISTFULL, "UL_LISTFULL", 0,
     {"Lijst vol bij toevoegen element", "Could not add element to already full list"}},
    {UL_TOOMUCH, "UL_TOOMUCH", 0, {"Te veel elementen", "Too many elements"}},
    {UL_CHSIZE, "UL_CHSIZE", 0, {"Probleem bij wijzigen bestandsgrootte", "Could not change file-size"}},
    {UL_INVALIDARG, "UL_INVALIDARG", 0, {"Ongeldige waarde doorgegeven", "Invalid value passed on"}},
    {UL_CANNOTDELETE, "UL_CANNOTDELETE", 0, {"Fout bij verwijderen", "Problem during delete"}},
    {UL_INVALIDFREE, "UL_INVALIDFREE", 0, {"Ongeldige pointer doorgegeven", "Invalid pointer passed on"}},
    {UL_INVALIDPTR, "UL_INVALIDPTR", 0, {"Ongeldige pointer doorgegeven", "Invalid pointer passed on"}},
    {UL_TRASHEDFREE, "UL_TRASHEDFREE", 0, {"Gecorrumpeerde pointer teruggegeven", "Corrupt pointer returned"}},
    {UL_BTRIEVE_ERR, "UL_BTRIEVE_ERR", 0, {"Btrieve probleem", "Btrieve problem"}},
    {UL_RANGE, "UL_RANGE", 0, {"Getal buiten waarde-gebied", "Number out of range"}},
    {UL_ZOPLIB_ERR, "UL_ZOPLIB_ERR", 1, {"ZOPLIB probleem", "ZOPLIB problem"}},
    {UL_POINTER_ERR, "UL_POINTER_ERR", 0, {"Pointer probleem", "Pointer-related problem"}},
    {UL_PCX_ERR, "UL_PCX_ERR", 0, {"PCX bestand probleem", "PCX file problem"}},
    {UL_NEEDCGA, "UL_NEEDCGA", 0, {"CGA adapter nodig", "CGA adapter required"}},
    {UL_NEEDEGA, "UL_NEEDEGA", 0, {"EGA adapter nodig", "EGA adapter required"}},
    {UL_NEEDVGA, "UL_NEEDVGA", 0, {"VGA adapter nodig", "VGA adapter required"}},
    {UL_NEEDHERC, "UL_NEEDHERC", 0, {"Hercules adapter nodig", "Hercules adapter required"}},
    {UL_ABORTED, "UL_ABORTED", 0, {"Afgebroken", "Aborted"}},
    {UL_NOTAVAIL, "UL_NOTAVAIL", 0, {"Functie of gegevens niet beschikbaar", "Function or data not available"}},
    {UL_DUPLICATE, "UL_DUPLICATE", 0, {"Probleem met dubbele waarden", "Problem with duplicate value"}},
    {UL_NOTFOUND, "UL_NOTFOUND", 0, {"Niet gevonden", "Not found"}},
    {UL_FATAL_ERROR, "UL_FATAL_ERROR", 0, {"Onverwachte situatie", "Unexpected situation"}},
    {UL_BROWSER_ERR, "UL_BROWSER_ERR", 1, {"Probleem met browser library", "Problem with database browser"}},
    {UL_MEMO_ERR, "UL_MEMO_ERR", 1, {"Probleem met memo library", "Problem with memo library"}},
    {UL_GRLIB_ERR, "UL_GRLIB_ERR", 1, {"Probleem met grafische library", "Problem with graphics library"}},
    {UL_QDX_ERR, "UL_QDX_ERR", 1, {"Probleem met QDX library", "Problem with QDX library"}},
    {UL_INVALIDOS, "UL_INVALIDOS", 0, {"Ongeldig besturingssysteem", "Invalid operating system"}},
    {UL_INCOMPLETE, "UL_INCOMPLETE", 0, {"Incomplete gegevens", "Incomplete data"}},
    {UL_HEAPCORRUPT, "UL_HEAPCORRUPT", 0, {"Geheugen gecorrumpeerd", "Heap corrupt"}},
    {UL_CHANGED, "UL_CHANGED", 0, {"Gegevens gewijzigd", "Data changed"}},
    {UL_LISTEMPTY, "UL_LISTEMPTY", 0, {"Lijst is leeg", "List is empty"}},
    {UL_NEWLINE, "UL_NEWLINE", 0, {"Onverwachte regelovergang", "Unexpected newline"}},
    {UL_IGNORED, "UL_IGNORED", 0, {"Genegeerd", "Ignored"}},
    {UL_READY, "UL_READY", 0, {"Klaar", "Ready"}},
    {UL_NOPATH, "UL_NOPATH", 0, {"Geen of ongeldige padnaam", "Path is invalid or NULL"}},
    {UL_NOTIMPLEMENTED, "UL_NOTIMPLEMENTED", 0, {"Nog niet geimplementeerd", "Not implemented (yet)"}},
    {UL_WRITERR, "UL_WRITERR", 0, {"Fout bij schrijven", "Write-error"}},
    {UL_READERR, "UL_READERR", 0, {"Fout bij lezen", "Read-error"}},
    {UL_EOF, "UL_EOF", 0, {"(Onverwacht) Einde bestand", "(Unexpected) End of file"}},
    {UL_DIRNOTFOUND, "UL_DIRNOTFOUND", 0, {"Directory niet gevonden", "Directory not found"}},
    {UL_LOCKED, "UL_LOCKED", 0, {"Gegevens beveiligd", "Data locked"}},
    {0, nullptr, 0, {nullptr, nullptr}},
};

namespace {

// Code 0 alone cannot mark the end, because the UL_OKAY row at the top has it too; the null name
// makes the difference.
bool is_terminator(const UL_ERRROW& row) { return row.code == 0 && row.name == nullptr; }

}  // namespace

void ul_set_language(int16_t language) {
  // A rejected value leaves the current language in force: after 1, a call with 2 still gives
  // English texts.
  if (language == 0 || language == 1) ul_language = language;
}

// Returns a position in the table, which is not the code itself: the second row for code 8 shifts
// what follows, so code 9 sits in row 10. The scan has to be linear, since 37 is stored before 36
// and a binary search could miss them. Code 8 yields the UL_COULDNOTCREATE row and 17 the
// UL_INVALIDFREE row; their second rows are not reached.
int16_t ul_errindex(int16_t code) {
  // The end test comes before the comparison, so the closing row, whose code is 0 as well, is not
  // taken for a match.
  for (int16_t i = 0; !is_terminator(ul_errtable[i]); ++i)
    if (ul_errtable[i].code == code) return i;
  // Callers must test for this before they index the table.
  return -1;
}

char* ul_errtext(int16_t code) {
  int16_t row = ul_errindex(code);
  // Code 99 has no row, so row becomes that of UL_UNKNOWNERROR and the English text is "Unknown
  // error". When that code itself was asked for, a second search would fail in the same way and is
  // skipped.
  if (row < 0 && code != UL_UNKNOWNERROR) row = ul_errindex(UL_UNKNOWNERROR);
  // Cannot happen while the table holds a row for UL_UNKNOWNERROR; it keeps -1 from being used as
  // an index if that row is ever removed.
  if (row < 0) return tmpstr("");
  // Any value other than 1 selects Dutch, so a stray ul_language cannot index past the two texts.
  return tmpstr(ul_errtable[row].text[ul_language == 1 ? 1 : 0]);
}

bool ul_is_libcode(int16_t code) {
  int16_t row = ul_errindex(code);
  // The row test must stay in front, as it keeps -1 out of the table. A code without a row counts
  // as no library code, although ul_errtext still has a text for it. The flag is set per row:
  // UL_ZOPLIB_ERR has it, UL_BTRIEVE_ERR does not.
  return row >= 0 && ul_errtable[row].lib != 0;
}

// Looked up afresh on each call, so it follows the language in force when the report is made.
char* ul_fataltext() { return ul_errtext(UL_FATAL_ERROR); }
