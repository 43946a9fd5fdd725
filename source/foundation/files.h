// Files and disks: the standard streams with argument checks and the error
// codes of the libraries, file size and kind, free disk space and the current
// drive, and BFILE, a small buffered byte reader for text files.
#pragma once
#include <cstdint>
#include <cstdio>

// Streams (names are DOS paths; a mode without 'b' opens in DOS text mode).
FILE* fio_open(const char* name, const char* mode);
int16_t fio_close(FILE* stream);
// Closes *stream and sets it to null; UL_NULLARG when there is none.
int16_t fio_closeptr(FILE** stream);
// Seeks (origin 0 start, 1 current, 2 end); a failed seek rewinds the stream
// and tries once more: UL_FILESEEKERROR when that fails too. UL_NULLARG for a
// null stream, UL_INVALIDORIGIN for another origin.
int16_t fio_seek(FILE* stream, int32_t offset, int16_t origin);
// UL_FERROR when the stream's error indicator is set or fewer than n bytes
// moved, UL_NULLARG for a null buffer or stream.
int16_t fio_write(const void* buffer, uint16_t n, FILE* stream);
int16_t fio_read(void* buffer, uint16_t n, FILE* stream);
// Little-endian values as stored.
int16_t fio_read_byte(uint8_t* value, FILE* stream);
int16_t fio_read_word(uint16_t* value, FILE* stream);
int16_t fio_read_dword(uint32_t* value, FILE* stream);
int16_t fio_write_byte(uint8_t value, FILE* stream);
// The string's characters, without length or terminator.
int16_t fio_write_string(const char* text, FILE* stream);
// A 16-bit length, then that many bytes (at most max) into buffer, without a
// terminator; UL_TOOMUCH when the stored length was above max (the rest of
// the stored string is left unread).
int16_t fio_read_string(char* buffer, uint16_t max, FILE* stream);
// Moves count * size bytes forward.
int16_t fio_skip(uint16_t count, uint16_t size, FILE* stream);

// Extends an open file with zero bytes to new_size (never shortens it:
// UL_INVALIDARG). UL_FERROR when its length is unknown, UL_WRITERR when a
// write fails.
int16_t file_chsize(FILE* stream, int32_t new_size);
// UL_CANNOTDELETE when the file cannot be removed.
int16_t file_delete(const char* path);
bool path_is_dir(const char* path);
bool path_is_file(const char* path);

// Free bytes on drive 0..25 (A = 0): UL_RANGE for another drive, UL_NOTAVAIL
// (and 0) when the drive cannot report.
int16_t disk_free_bytes(uint16_t drive, uint32_t* bytes);
// The current drive (A = 0), also stored in *drive when given.
int16_t disk_get_drive(int16_t* drive);
// Makes drive 0..25 current; UL_INVALIDARG when it does not become current.
int16_t disk_select_drive(int16_t drive);

// Buffered byte reader.
struct BFILE {
  FILE* stream;
  uint8_t* buffer;
  uint16_t position;   // next byte in the buffer
  uint16_t fill;       // valid bytes in the buffer
  uint16_t size;
  int16_t status;      // UL_OKAY, or UL_FERROR after a failed read
};
// Opens name in binary ("rb") or text mode ("rt") with a buffer of size bytes;
// null with UL_NOMEM, UL_FERROR (cannot open), UL_NULLARG or UL_INVALIDARG
// (size 0) in *error when given.
BFILE* bfile_open(const char* name, bool binary, uint16_t size, int16_t* error);
// The next byte 0..255, or -1 at the end of the file or on an error (status).
int bfile_getc(BFILE* file);
// Empties the buffer and seeks to offset from the start; UL_FILESEEKERROR.
int16_t bfile_seek(BFILE* file, int32_t offset);
void bfile_close(BFILE* file);
