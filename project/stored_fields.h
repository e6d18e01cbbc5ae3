#pragma once
// Which field of the project table holds which value of the working state: the 64 fields from
// NRESRGB to N5_GRAD, in file order. LOAD_DBF and SAVE_DBF walk the same list, so they cannot
// drift apart; the folder preview loads only the 45 page fields.
#include <string>
#include <type_traits>

#include "project/work_state.h"

namespace dbf { class Engine; }

namespace project {

// Calls f(field name, member) for the nine fields of page k (1 to 5); P is PageDesign or
// const PageDesign.
template <class P, class F>
void ForEachPageField(int k, P& page, F&& f) {
  static_assert(std::is_same_v<std::remove_const_t<P>, PageDesign>);
  const std::string d = std::to_string(k);
  f("N" + d + "_GRADC1", page.nGradC1);
  f("N" + d + "_GRADC2", page.nGradC2);
  f("L" + d + "_GRADDIR", page.lGradDir);
  f("L" + d + "_DIAGDIR", page.lDiagDir);
  f("N" + d + "_GRADPOS", page.nGradPos);
  f("N" + d + "_DIAGPOS", page.nDiagPos);
  f("N" + d + "_CIRCLET", page.nCircleT);
  f("N" + d + "_CIRCLEL", page.nCircleL);
  f("N" + d + "_GRAD", page.nGrad);
}

template <class Pages, class F>
void ForEachPagesField(Pages& pages, F&& f) {
  for (int k = 1; k <= kPageCount; ++k) ForEachPageField(k, pages[k - 1], f);
}

// Calls f(field name, member) for the 64 stored fields; S is WorkState or const WorkState.
template <class S, class F>
void ForEachStoredField(S& s, F&& f) {
  static_assert(std::is_same_v<std::remove_const_t<S>, WorkState>);
  f(std::string("NRESRGB"), s.nResRGB);
  f(std::string("NBRIGHTGRD"), s.nBrightGrd);
  f(std::string("NRESBRIGHT"), s.nResBright);
  f(std::string("NDARKGRD"), s.nDarkGrd);
  f(std::string("NRESDARK"), s.nResDark);
  f(std::string("NVALRGB"), s.nValRGB);
  f(std::string("CTEXTRGB"), s.cTextRGB);
  f(std::string("CWORDRGB"), s.cWordRGB);
  f(std::string("NBRIGHTRGB"), s.nBrightRGB);
  f(std::string("NGRADCOL1"), s.nGradCol1);
  f(std::string("CGRADCOL1"), s.cGradCol1);
  f(std::string("NGRADCOL2"), s.nGradCol2);
  f(std::string("CGRADCOL2"), s.cGradCol2);
  f(std::string("LGRDDIRECT"), s.lGrdDirect);
  f(std::string("LDDIRECT"), s.lDDirect);
  f(std::string("NGRADPOS"), s.nGradPos);
  f(std::string("NDIAGPOS"), s.nDiagPos);
  f(std::string("NCIRCLET"), s.nCircleT);
  f(std::string("NCIRCLEL"), s.nCircleL);
  ForEachPagesField(s.pages, f);
}

// Copies the current record's fields into the working state: the 64 stored values, or the
// 45 page values. A number keeps its field's decimals; a text its field's full width.
void ReadStoredFields(const dbf::Engine& db, WorkState& state);
void ReadPageDesigns(const dbf::Engine& db, PageDesigns& pages);
// Reads one field of the current record into the value of the working state it maps to; false
// for a field that maps to none (the name, the start mark).
bool ReadStoredField(const dbf::Engine& db, WorkState& state, const std::string& name);

}  // namespace project
