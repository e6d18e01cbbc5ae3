#pragma once
// The 66 fields of the project table, the largest structure the engine serves.
#include <string>
#include <vector>

#include "platform/dbf/value.h"

namespace dbf_test {

inline std::vector<dbf::FieldDef> ProjectFields() {
  std::vector<dbf::FieldDef> f = {
      {"CPROJECT", 'C', 50, 0},   {"LSELECTED", 'L', 1, 0},  {"NRESRGB", 'N', 8, 0},
      {"NBRIGHTGRD", 'N', 8, 0},  {"NRESBRIGHT", 'N', 8, 0}, {"NDARKGRD", 'N', 8, 0},
      {"NRESDARK", 'N', 8, 0},    {"NVALRGB", 'N', 8, 0},    {"CTEXTRGB", 'C', 25, 0},
      {"CWORDRGB", 'C', 15, 0},   {"NBRIGHTRGB", 'N', 3, 0}, {"NGRADCOL1", 'N', 8, 0},
      {"CGRADCOL1", 'C', 25, 0},  {"NGRADCOL2", 'N', 8, 0},  {"CGRADCOL2", 'C', 25, 0},
      {"LGRDDIRECT", 'L', 1, 0},  {"LDDIRECT", 'L', 1, 0},   {"NGRADPOS", 'N', 3, 1},
      {"NDIAGPOS", 'N', 4, 2},    {"NCIRCLET", 'N', 4, 0},   {"NCIRCLEL", 'N', 4, 0}};
  for (int k = 1; k <= 5; ++k) {
    std::string p = std::to_string(k);
    std::vector<dbf::FieldDef> page = {
        {"N" + p + "_GRADC1", 'N', 8, 0}, {"N" + p + "_GRADC2", 'N', 8, 0},
        {"L" + p + "_GRADDIR", 'L', 1, 0}, {"L" + p + "_DIAGDIR", 'L', 1, 0},
        {"N" + p + "_GRADPOS", 'N', 3, 1}, {"N" + p + "_DIAGPOS", 'N', 4, 2},
        {"N" + p + "_CIRCLET", 'N', 4, 0}, {"N" + p + "_CIRCLEL", 'N', 4, 0},
        {"N" + p + "_GRAD", 'N', 1, 0}};
    f.insert(f.end(), page.begin(), page.end());
  }
  return f;
}

}  // namespace dbf_test
