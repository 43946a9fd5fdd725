// The drawing records and the file-name tables.
#include <cstdio>

#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/strings.h"
#include "games/colouring/cback.h"
#include "games/colouring/cdrawing.h"
#include "games/colouring/drawing_names.h"
#include "games/colouring/saved_pair.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "drawings";
constexpr int NAME_BUFFER = 256;
constexpr const char* SAVED_DRAWING = "%s\\TEKEN%d.PCX";
constexpr const char* SAVED_THUMBNAIL = "%s\\KLEIN%d.PCC";

// A copy of the name in place of the old one (freed).
void replace_copy(char** field, const char* name, const char* what) {
  // A null name is reported and the old value stays.
  if (!name) {
    assert_fail(what, MODULE, __LINE__);
    return;
  }
  // The copy is made before the old string is freed, so a failed copy keeps the old value, and the
  // name may even be the field's own string.
  char* copy = nq_strdup(name);
  if (!copy) {
    assert_fail(what, MODULE, __LINE__);
    return;
  }
  nq_freeptr(*field);
  *field = copy;
}

// One set of tables for the whole program, shared by all screens. An entry stays null if its name
// could not be built.
struct NameTables {
  bool built = false;
  char* new_pictures[DRAWING_COUNT] = {};
  char* saved_drawings[DRAWING_COUNT] = {};
  char* library_thumbnails[DRAWING_COUNT] = {};
  char* saved_thumbnails[DRAWING_COUNT] = {};
};
NameTables tables;

// With a directory the format takes a string and a number, without one only the number; a format
// that does not match the choice would read the wrong arguments.
char* formatted(const char* format, const char* directory, int n) {
  char buffer[NAME_BUFFER];
  const int length = directory ? std::snprintf(buffer, sizeof buffer, format, directory, n)
                               : std::snprintf(buffer, sizeof buffer, format, n);
  // snprintf returns the length it needed, so 256 or more means the text was cut. Such a name
  // becomes null rather than pointing to a wrong file.
  return length > 0 && length < NAME_BUFFER ? nq_strdup(buffer) : nullptr;
}

// Checks the index for all four lookups, so a selection of -1 gives null and not a read before the
// table.
const char* entry(char* const* table, int16_t index) {
  return index >= 0 && index < DRAWING_COUNT ? table[index] : nullptr;
}

}  // namespace

CBack::CBack(const char* big, const char* small) {
  if (!big || !small) assert_fail("bigname && smallname", MODULE, __LINE__);
  // Each name is copied on its own, so one null argument does not lose the other; the destructor
  // frees both copies.
  if (big) bigname = nq_strdup(big);
  if (small) smallname = nq_strdup(small);
}

CBack::~CBack() {
  nq_freeptr(bigname);
  nq_freeptr(smallname);
}

void CBack::set_bigname(const char* name) { replace_copy(&bigname, name, "name"); }
void CBack::set_smallname(const char* name) { replace_copy(&smallname, name, "name"); }

// replace_copy frees what the field held, so m_filename must already be null at this point.
CDrawing::CDrawing(const char* filename) { replace_copy(&m_filename, filename, "filename"); }

CDrawing::~CDrawing() {
  nq_freeptr(m_filename);
  nq_freeptr(m_name);
  nq_freeptr(m_backgroundname);
}

void CDrawing::set_backgroundname(const char* backname) { replace_copy(&m_backgroundname, backname, "backname"); }
void CDrawing::set_name(const char* name) { replace_copy(&m_name, name, "name"); }

void build_file_names(CScr* scr) {
  if (tables.built) return;
  const char* series = scr->m_DemoWumbelPath ? scr->m_DemoWumbelPath : "";
  char pictures[NAME_BUFFER];
  if (std::snprintf(pictures, sizeof pictures, "%s\\MALVO", scr->m_DemoCDPath ? scr->m_DemoCDPath : "") >= NAME_BUFFER)
    pictures[0] = 0;
  for (int i = 0; i < DRAWING_COUNT; ++i) {
    tables.new_pictures[i] = formatted("%s\\TEKEN%d.GIF", pictures, i + 1);
    tables.saved_drawings[i] = formatted(SAVED_DRAWING, series, i + 1);
    tables.library_thumbnails[i] = formatted("TEKEN%d.LCI", nullptr, i + 1);
    tables.saved_thumbnails[i] = formatted(SAVED_THUMBNAIL, series, i + 1);
  }
  tables.built = true;
}

void recover_saved_drawings(const CScr* scr) {
  const char* series = scr->m_DemoWumbelPath ? scr->m_DemoWumbelPath : "";
  for (int i = 0; i < DRAWING_COUNT; ++i) {
    char* drawing = formatted(SAVED_DRAWING, series, i + 1);
    char* thumbnail = formatted(SAVED_THUMBNAIL, series, i + 1);
    if (drawing && thumbnail) saved_pair_recover(drawing, thumbnail);
    nq_free(drawing);
    nq_free(thumbnail);
  }
}

const char* new_picture_name(int16_t index) { return entry(tables.new_pictures, index); }
const char* saved_drawing_name(int16_t index) { return entry(tables.saved_drawings, index); }
const char* library_thumbnail_name(int16_t index) { return entry(tables.library_thumbnails, index); }
const char* saved_thumbnail_name(int16_t index) { return entry(tables.saved_thumbnails, index); }
