// A child's saved drawing and its thumbnail are replaced as a pair, so that
// a save cut off at any moment (a kill, a full disk) leaves the old pair or
// the new one, never a mix and never a missing file, at the latest after
// the next start. A save writes both new files beside the old ones under
// temporary names (the name with the extension ".NEW"), puts both on the
// disk, then gives the drawing its name and then the thumbnail, each in
// one step. So a thumbnail's temporary file without the drawing's means
// that the drawing is new: its thumbnail is put in place too; a drawing's
// temporary file means that the save did not get so far: the temporary
// files go, and the old pair stays.
#pragma once

// The temporary name of a saved file, as a heap copy (nq_free); null when
// out of memory.
char* saved_pair_temp(const char* path);
// Puts the two written temporary files in place: true when the pair is
// new. A failure before the drawing's turn removes them and keeps the old
// pair; one after it leaves the thumbnail's for the next start.
bool saved_pair_put_in_place(const char* drawing, const char* thumbnail);
// Removes the temporary files, the thumbnail's first.
void saved_pair_discard(const char* drawing, const char* thumbnail);
// Makes the pair whole after a save that was cut off (see above); nothing
// when no temporary file is there.
void saved_pair_recover(const char* drawing, const char* thumbnail);
