// The still pieces of a board: floor strips of one to five cells, targets
// and wall cells. Walls block a step (prop1 on); floors and targets do not.
#pragma once
#include <cstdint>

#include "arcade/cgameobj.h"

class CBoardPiece : public CGameObj {
 public:
  CBoardPiece(CGame* game, int16_t type, int16_t row, int16_t column, int16_t depth, int16_t width);
  // The type the piece was made as; the destructor asserts it.
  ~CBoardPiece() override;
  CBoardPiece(const CBoardPiece&) = delete;
  CBoardPiece& operator=(const CBoardPiece&) = delete;

  int16_t init() override;
  int16_t get_sortkey() const override;

 private:
  int16_t m_kind;
};

class CFloorStrip : public CBoardPiece {
 public:
  CFloorStrip(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);
};

class CTarget : public CBoardPiece {
 public:
  CTarget(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);
};

class CWallStrip : public CBoardPiece {
 public:
  CWallStrip(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);
};
