// CDrawing, the record of an open drawing: its file name, its name and the
// picture shown behind it.
#pragma once
#include "foundation/base.h"

class CDrawing : public CAny {
 public:
  explicit CDrawing(const char* filename);
  CDrawing(const CDrawing&) = delete;
  CDrawing& operator=(const CDrawing&) = delete;
  ~CDrawing() override;

  void set_backgroundname(const char* backname);
  void set_name(const char* name);

  char* m_filename = nullptr;
  char* m_name = nullptr;
  char* m_backgroundname = nullptr;
};
