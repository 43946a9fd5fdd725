// The support document for the helpdesk and the text pager.
#include "screen/helpdesk_pager.h"

#include <cstdarg>
#include <cstdio>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "screen/gamelib.h"

namespace {

bool s_first_line = true;

constexpr uint16_t kAskAll = 0xFF00;   // more paragraphs than DOS ever has free
constexpr int kPageLines = 24;
constexpr int kColumns = 80;
constexpr int kTab = 8;

// Where the pager is on the current page.
struct PagerPosition {
  int column = 0;
  int lines = 0;
  // Counted from the start of the current page, not of the file, as start_page clears it with the
  // rest.
  long characters = 0;
};

void start_page(PagerPosition& at) {
  gamelib_textscreen();
  at = PagerPosition{};
}

// Counts a line; at the end of a page waits for a key and starts the next.
void count_line(PagerPosition& at) {
  if (++at.lines < kPageLines) return;
  gamelib_waitkey();
  start_page(at);
}

void pager_put(PagerPosition& at, int c) {
  con_printf("%c", c);
  ++at.characters;
  // A tab moves to the next multiple of 8: column 5 goes to 8, and column 8 to 16.
  if (c == '\t') at.column = (at.column / kTab + 1) * kTab;
  else if (c == '\n' || c == '\r') at.column = 0;
  else ++at.column;
  if (c == '\n') {
    count_line(at);
    return;
  }
  // A full row counts as a line at once, so 80 characters followed by a newline count as two.
  if (at.column >= kColumns) {
    at.column = 0;
    count_line(at);
  }
}

}  // namespace

// Does nothing outside report mode, so callers need not test for it. In report mode the document
// path must have been set by gamelib_init.
void support_log(const char* format, ...) {
  if (!gamelib_opt_report) return;
  if (!gamelib_support_docfilename) {
    assert_fail("gamelib_support_docfilename", "support1", 44);
    return;
  }
  FILE* fp = fio_open(gamelib_support_docfilename, s_first_line ? "wb" : "ab");
  if (!fp) {
    assert_fail("fp", "support1", 46, "Bestand %s kan niet geopend worden", gamelib_support_docfilename);
    return;
  }
  fio_seek(fp, 0, SEEK_END);
  va_list args;
  va_start(args, format);
  std::vfprintf(fp, format, args);
  va_end(args);
  std::fputs("\r\n", fp);
  fio_close(fp);
  // Set only after a line has been written; if the open failed, the next call still creates the
  // document afresh.
  s_first_line = false;
}

void support_logtext(const char* label, const char* text) {
  support_log("%-25.25s: %.60s", label ? label : "", text ? text : "");
}

void support_lognumber(const char* label, unsigned number) {
  support_log("%-25.25s: %u", label ? label : "", number);
}

void support_memory_free(int32_t* used_heap, int32_t* free_heap, uint32_t* dos_bytes) {
  uint16_t segment = 0, largest = 0;
  // Asking for more than there is makes DOS report its largest free block.
  if (dos_alloc(kAskAll, &segment, &largest) != DOS_ENOMEM) {
    assert_fail(ul_fataltext(), "support1", 15);
    // A request that succeeds after all is given back, so that measuring takes no memory.
    dos_free(segment);
  }
  *dos_bytes = uint32_t(largest) * 16;
  // The heap count also reports numbers of blocks, which are not used here.
  int32_t used_blocks = 0, free_blocks = 0;
  nq_countfarheap(__FILE__, __LINE__, 0, &used_blocks, used_heap, &free_blocks, free_heap);
}

void support_logmemory() {
  int32_t used = 0, free_bytes = 0;
  uint32_t dos = 0;
  support_memory_free(&used, &free_bytes, &dos);
  // Heap in use is left out. With 400000 bytes from DOS and 9600 free on the heap, the line shows
  // 400 Kb.
  const long kilobytes = long((dos + uint32_t(free_bytes)) / 1024);
  support_log("%-25.25s: %ld Kb (beschikbaar voor data)", "Geheugen", kilobytes);
}

void support_reset() { s_first_line = true; }

// The file is opened before the screen is cleared, so a missing document leaves the screen as it
// was.
int16_t text_pager(const char* path) {
  FILE* fp = fio_open(path, "rb");
  if (!fp) return UL_FNOTFOUND;
  PagerPosition at;
  start_page(at);
  for (int c = std::fgetc(fp); c != EOF; c = std::fgetc(fp)) pager_put(at, c);
  // Zero when the file is empty or ended exactly at a page break; the reader has then just pressed
  // a key, or has nothing to read, and is not asked again.
  if (at.characters > 0) {
    con_printf("\n");
    gamelib_waitkey();
  }
  fio_close(fp);
  return UL_OKAY;
}
