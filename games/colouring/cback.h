// CBack, a picture record of the chooser: the picture to colour (or a saved
// drawing) and the small image that stands for it.
#pragma once
#include "foundation/base.h"

class CBack : public CAny {
 public:
  CBack(const char* bigname, const char* smallname);
  CBack(const CBack&) = delete;
  CBack& operator=(const CBack&) = delete;
  ~CBack() override;

  void set_bigname(const char* name);
  void set_smallname(const char* name);

  char* bigname = nullptr;
  char* smallname = nullptr;
};
