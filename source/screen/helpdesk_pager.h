// The support document for the helpdesk (report mode only) and the text
// pager that shows a document page by page on the text screen.
#pragma once
#include <cstdint>

// One line: the formatted text and CR LF. The first line of a run creates the
// document afresh; every line opens and closes it, so it survives a crash.
void support_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "label: text" with the label padded or cut to 25, the text cut to 60.
void support_logtext(const char* label, const char* text);
void support_lognumber(const char* label, unsigned number);
// The memory line: largest free DOS block and free heap bytes, in Kb.
void support_logmemory();
void support_memory_free(int32_t* used_heap, int32_t* free_heap, uint32_t* dos_bytes);
// The next line creates the document afresh again (start-up reset).
void support_reset();

// Shows a text file 24 lines a page, wrapping at 80 columns; UL_FNOTFOUND
// when it cannot be opened.
int16_t text_pager(const char* path);
