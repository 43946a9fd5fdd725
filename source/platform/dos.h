// DOS services on the host: drives mapped to host directories, DOS paths,
// files and handles, find-first, disks, memory, program start and the CD-ROM
// extension. Paths use '\', names match ignoring case, new files get upper-case
// names, and nothing outside the drive map can be reached.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// DOS error numbers (function results, and exec failures as the run time's errno).
enum {
  DOS_OK = 0,
  DOS_EINVFNC = 1, DOS_ENOENT = 2, DOS_ENOPATH = 3, DOS_EMFILE = 4, DOS_EACCES = 5,
  DOS_EBADF = 6, DOS_E2BIG = 7, DOS_ENOEXEC = 8, DOS_ENOMEM = 12, DOS_EINVDRV = 15,
  DOS_ENMFILE = 18, DOS_EINVAL = 22, DOS_EEXIST = 80,
};

// Drive map: drive 0 is A. Set from KELVORA_DRIVES or the defaults.
struct DosDrive {
  std::string host_root;   // host directory of the drive's root
  bool read_only = false;
  bool cdrom = false;
};
void dos_map_drive(int drive, const DosDrive& d);    // replaces any mapping
void dos_unmap_all();
const DosDrive* dos_drive(int drive);                // null when not mapped
// Host path of a DOS path, following case-insensitive names; for a new file,
// the last name upper-cased. False when the path leaves the map.
bool dos_host_path(const char* dospath, std::string& host);
// The DOS path of a host path on a mapped drive; false when it is on none.
bool dos_from_host_path(const std::string& host, std::string& dospath);

// Current drive and directories.
int dos_get_drive();                          // 0 = A
int dos_set_drive(int drive);                 // the number of logical drives
int dos_chdir(const char* path);              // DOS_OK or an error
bool dos_getcwd(int drive, std::string& dir); // drive 0 = A; "\" form without the drive
std::string dos_full_path(const char* path);  // "C:\DIR\NAME" (no check that it exists)

// Streams and handles.
FILE* dos_fopen(const char* path, const char* mode);  // "t" or no "b": DOS text mode
int dos_open(const char* path, int write);    // handle > 0, or -error
int32_t dos_read(int handle, void* data, uint32_t n);
int32_t dos_write(int handle, const void* data, uint32_t n);
int32_t dos_lseek(int handle, int32_t offset, int origin);
int dos_close(int handle);
int32_t dos_filelength(FILE* stream);

int dos_remove(const char* path);
int dos_rename(const char* from, const char* to);
int dos_mkdir(const char* path);
int dos_rmdir(const char* path);
enum { DOS_ATTR_RDONLY = 1, DOS_ATTR_HIDDEN = 2, DOS_ATTR_SYSTEM = 4, DOS_ATTR_VOLUME = 8,
       DOS_ATTR_DIR = 16, DOS_ATTR_ARCH = 32 };
int dos_get_attributes(const char* path, int* attributes);  // DOS_OK or an error

// Find-first / find-next with 8.3 wildcards.
struct DosFind {
  char name[13];          // 8.3, upper case
  uint8_t attributes;
  uint32_t size;
  uint16_t time, date;
  // search state
  std::vector<std::string> pending;
  std::string host_dir;
  int wanted = 0;
};
int dos_findfirst(const char* pattern, int attributes, DosFind* f);
int dos_findnext(DosFind* f);

// Disks.
struct DosDiskFree { uint16_t avail_clusters, total_clusters, bytes_per_sector, sectors_per_cluster; };
int dos_diskfree(int drive, DosDiskFree* out);  // drive 0 = default, 1 = A

// Version (function 30h): 6.22.
void dos_version(int* major, int* minor);

// Conventional memory of a 640 KB machine, in paragraphs (functions 48h/49h).
int dos_alloc(uint16_t paragraphs, uint16_t* segment, uint16_t* largest);
int dos_free(uint16_t segment);

// Program start in overlay mode: replaces the process and returns only on
// failure, with a DOS error number (DOS_ENOENT, DOS_ENOEXEC, ...).
int dos_exec(const char* path, const std::vector<std::string>& args);

// CD-ROM extension (multiplex 2Fh, functions 1500h, 150Bh, 150Ch).
bool cdrom_installed(int* drive_count, int* first_drive);
bool cdrom_drive_check(int drive);            // 0 = A
int cdrom_version();                          // major << 8 | minor

// The program's own path as a DOS path (argv[0] on a mapped drive).
const char* dos_program_path();
