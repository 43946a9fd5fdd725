// DOS services on the host: drives mapped to host directories, DOS paths,
// files and handles, find-first, disks, memory, program start and the CD-ROM
// extension. Paths use '\' (or '/'), names match ignoring case, new files get
// upper-case names, and nothing outside the drive map can be reached.
//
// Names follow DOS's 8.3 rule: a longer name or extension is cut to 8 and 3
// characters, as DOS does silently. A name with a second dot, a leading dot
// or a character DOS forbids is refused. The device names (CON, NUL, PRN,
// AUX, COM1-4, LPT1-3, CLOCK$, with any extension, in any directory) are
// devices: NUL opens as a bit bucket, the others are refused (EACCES).
// A full DOS path has at most 127 characters.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// DOS error numbers (function results, and exec failures as the run time's errno).
enum {
  DOS_OK = 0,
  DOS_EINVFNC = 1, DOS_ENOENT = 2, DOS_ENOPATH = 3, DOS_EMFILE = 4, DOS_EACCES = 5,
  DOS_EBADF = 6, DOS_E2BIG = 7, DOS_ENOEXEC = 8, DOS_EINVMEM = 9, DOS_ENOMEM = 12,
  DOS_EINVDRV = 15, DOS_ECURDIR = 16, DOS_ENOTSAM = 17, DOS_ENMFILE = 18,
  DOS_EINVAL = 22, DOS_EEXIST = 80,
};

// Set-up, called by host_startup: maps the drives (KELVORA_DRIVES or the
// defaults), sets KELVORA when unset, seeds a writable C: drive (the default
// per-user one or the map's) from the sample data tree's C, works out the
// program's DOS path and makes the program's directory current. A
// KELVORA_DRIVES entry that cannot be used, or a KELVORA_DATA that names no
// sample data tree (a folder with C, D and P), ends the program with a line
// on stderr and exit code DOS_EXIT_BAD_DRIVES. Seeding copies each missing
// file whole or not at all and overwrites nothing.
constexpr int DOS_EXIT_BAD_DRIVES = 2;
void dos_startup(int argc, char** argv);
// Forgets all state: drives, current directories, handles, memory (tests).
void dos_reset();

// Drive map: drive 0 is A. KELVORA_DRIVES holds "L=/host/dir[,ro][,cdrom]"
// entries separated by ';' (a CD-ROM drive is read-only).
struct DosDrive {
  std::string host_root;   // host directory of the drive's root
  bool read_only = false;
  bool cdrom = false;
};
void dos_map_drive(int drive, const DosDrive& d);    // replaces any mapping
void dos_unmap_all();
const DosDrive* dos_drive(int drive);                // null when not mapped
// Parses a KELVORA_DRIVES value into the map (which it replaces); false with
// a message in error for the first bad entry: a malformed one, an unknown
// flag, or a folder that is not an absolute path of an existing directory
// (the good ones are mapped).
bool dos_map_from_setting(const std::string& setting, std::string& error);
// Host path of a DOS path, following case-insensitive names; for a new file,
// the last name upper-cased. False when the path leaves the map, names a
// device or a missing directory.
bool dos_host_path(const char* dospath, std::string& host);
// The DOS path of a host path on a mapped drive; false when it is on none.
bool dos_from_host_path(const std::string& host, std::string& dospath);

// Current drive and directories.
int dos_get_drive();                          // 0 = A
int dos_set_drive(int drive);                 // the number of logical drives (26)
int dos_chdir(const char* path);              // DOS_OK or an error
bool dos_getcwd(int drive, std::string& dir); // drive 0 = A; "\" form without the drive
// "C:\DIR\NAME", upper case, "." and ".." resolved, wildcards kept in the
// last name; no check that it exists. Empty when the path is not valid or
// its drive is not mapped.
std::string dos_full_path(const char* path);

// Streams and handles. Streams without "b" are in DOS text mode: reading
// drops a CR before LF and stops at Ctrl-Z, writing turns LF into CR LF.
// Failures set errno (ENOENT, EACCES on a read-only drive, ...).
FILE* dos_fopen(const char* path, const char* mode);
// Handles count from 5 as on DOS, at most 20 in all. access: 0 read,
// 1 write, 2 read and write (function 3Dh). Results are -error on failure.
int dos_open(const char* path, int access);   // handle, or -error
int dos_creat(const char* path);              // creates or truncates (3Ch)
int32_t dos_read(int handle, void* data, uint32_t n);
int32_t dos_write(int handle, const void* data, uint32_t n);
int32_t dos_lseek(int handle, int32_t offset, int origin);  // new position
int dos_close(int handle);
int32_t dos_filelength(FILE* stream);         // -1 when unknown

// Commits a file (function 68h): its data is on the disk when it returns.
// DOS_OK, or -error.
int dos_commit(int handle);

int dos_remove(const char* path);
// Renames a file within its drive (function 56h): an existing target is
// refused (DOS_EACCES).
int dos_rename(const char* from, const char* to);
// A host extension beyond DOS: as dos_rename, but an existing file at the
// target is replaced in one step, so that the name always holds the old or
// the new file, and the new name is on the disk when it returns.
int dos_replace(const char* from, const char* to);
int dos_mkdir(const char* path);
int dos_rmdir(const char* path);
enum { DOS_ATTR_RDONLY = 1, DOS_ATTR_HIDDEN = 2, DOS_ATTR_SYSTEM = 4, DOS_ATTR_VOLUME = 8,
       DOS_ATTR_DIR = 16, DOS_ATTR_ARCH = 32 };
int dos_get_attributes(const char* path, int* attributes);  // DOS_OK or an error

// Find-first / find-next with 8.3 wildcards, matched as DOS does on the
// blank-padded 8+3 form: "*" fills its part with "?", "?" also matches the
// padding, so "*.*" matches every name and "*" only names without extension.
// Normal files are always found; directories, hidden and system entries only
// when asked for; the attribute DOS_ATTR_VOLUME alone finds the volume label.
struct DosFind {
  char name[13];          // 8.3, upper case
  uint8_t attributes;
  uint32_t size;
  uint16_t time, date;    // DOS packed local time and date
  // search state
  std::vector<std::string> pending;  // host names still to look at, last first
  std::string host_dir;
  int wanted = 0;
  int drive = 0;
  std::string pattern;    // expanded 11-character form
};
int dos_findfirst(const char* pattern, int attributes, DosFind* f);  // DOS_OK, DOS_ENOENT, DOS_ENOPATH
int dos_findnext(DosFind* f);                                        // DOS_OK or DOS_ENMFILE
// Whether an 8.3 name (upper case) matches a DOS wildcard pattern.
bool dos_wild_match(const std::string& name, const std::string& pattern);

// Disks (function 36h): 512-byte sectors, the cluster size the smallest
// power of two up to 64 sectors that keeps the free clusters in 16 bits;
// counts clamped to 65535 as DOS reports them. Read-only drives report no
// free space. Returns DOS_OK or DOS_EINVDRV.
struct DosDiskFree { uint16_t avail_clusters, total_clusters, bytes_per_sector, sectors_per_cluster; };
int dos_diskfree(int drive, DosDiskFree* out);  // drive 0 = default, 1 = A

// Version (function 30h): 6.22.
void dos_version(int* major, int* minor);

// Conventional memory of a 640 KB machine, in paragraphs (functions 48h/49h):
// 560 KB free at start, each block costing a paragraph of header. A failed
// request stores the largest free block in *largest (when not null).
int dos_alloc(uint16_t paragraphs, uint16_t* segment, uint16_t* largest);  // DOS_OK or DOS_ENOMEM
int dos_free(uint16_t segment);                                          // DOS_OK or DOS_EINVMEM

// Program start in overlay mode: replaces the process and returns only on
// failure, with a DOS error number. args[0] is the program as the caller
// names it; the others form the command tail. The program file must be a
// stub of the data tree whose first line is "KELVORA-PROGRAM <name>"; <name>
// is started from $KELVORA_BIN or the running executable's directory with
// KELVORA_PROGRAM_PATH set to the program's full DOS path.
// DOS_ENOENT: no such file or executable; DOS_ENOEXEC: not a stub;
// DOS_E2BIG: the command tail exceeds 126 characters (it must fit in DOS's
// 127-byte tail with its closing CR).
int dos_exec(const char* path, const std::vector<std::string>& args);
// The pieces of dos_exec: the built program a stub file names (false when the
// file is not a stub), the command tail of the arguments after args[0], and
// the argument vector the program receives (its DOS path first, then the
// tail split at blanks and tabs as DOS programs split it).
bool dos_read_program_stub(const std::string& host_file, std::string& name);
std::string dos_command_tail(const std::vector<std::string>& args);
std::vector<std::string> dos_exec_argv(const std::string& dospath, const std::string& tail);
// The host executable for a stub's program name; empty when not found.
std::string dos_find_program(const std::string& name);

// CD-ROM extension (multiplex 2Fh, functions 1500h, 150Bh, 150Ch): present
// when a mapped drive is marked cdrom.
bool cdrom_installed(int* drive_count, int* first_drive);
bool cdrom_drive_check(int drive);            // 0 = A
int cdrom_version();                          // major << 8 | minor: 2.21
// For a program that ends because the drive is no CD-ROM drive: one line on
// stderr naming the drive (none for a letter outside A-Z) and where the map
// came from, KELVORA_DRIVES or the defaults.
void cdrom_report_missing(char letter);

// The program's own path as a DOS path ("" when unknown).
const char* dos_program_path();
