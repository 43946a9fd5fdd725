// Small atlas files for the courier game's tests, in T:\ATLAS\, each the
// same little atlas with one variant of the format:
//   MINI.LST      the good atlas: the world, two continents, countries with
//                 and without a map, a country with a province
//   NAMES.LST     names with commas, leading and trailing blanks, a "*"
//                 place after the capital, an empty row number
//   NOCAPITL.LST  a country without a capital line; a first "*" line
//                 without numbers before the real capital line
//   NONUMBER.LST  place and sub-region lines with numbers missing, under
//                 a continent and under the world
//   BADKIND.LST   headers with an unknown kind letter and without ":"
//   EMPTYSEC.LST  a sub-region whose section has no lines
//   DUPSECT.LST   a section that occurs twice
//   NOSECT.LST    a sub-region naming a section that does not exist
//   SELFREF.LST   sub-regions naming their own and an ancestor's section,
//                 and a region name used twice in different places
//   LONGLINE.LST  a header name and a line over the reader's limits
//   NOEND.LST     a last line without its line end
//   TOOBIG.LST    the good atlas padded past 64 KB
#include <string>
#include <vector>

#include "tools/tree/atlas_fixtures.h"

namespace {

std::string lines(const std::vector<std::string>& list, bool final_end = true) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) text += list[i] + (i + 1 < list.size() || final_end ? "\r\n" : "");
  return text;
}

const std::vector<std::string> WORLD = {"{Wereld}", "W:WERELD.LCX", ">Europa,115,346", ">Azie,133,488"};
const std::vector<std::string> EUROPE = {"{Europa}", "D:EUROPA.LCX", ">Nederland,214,259", ">Belgie,223,255"};
const std::vector<std::string> NETHERLANDS = {"{Nederland}", "L:NEDERLND.LCX", "*Amsterdam,210,262",
                                              "Amsterdam,160,300", "Rotterdam,205,285", ">Utrecht,180,315"};
const std::vector<std::string> PROVINCE = {"{Utrecht}", "L:", "Utrecht,182,312", "Amersfoort,176,330"};
const std::vector<std::string> BELGIUM = {"{Belgie}", "L:", "*Brussel,225,252", "Antwerpen,219,254"};
const std::vector<std::string> ASIA = {"{Azie}", "D:AZIE.LCX", ">Japan,130,560"};
const std::vector<std::string> JAPAN = {"{Japan}", "L:", "Tokio,121,572", "Osaka,128,560"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<std::string> mini() { return join({WORLD, EUROPE, NETHERLANDS, PROVINCE, BELGIUM, ASIA, JAPAN}); }

}  // namespace

void add_atlas_fixtures(DataTree& tree) {
  const std::string dir = "T/ATLAS/";
  tree.write(dir + "MINI.LST", lines(mini()));
  tree.write(dir + "NAMES.LST",
             lines(join({WORLD, EUROPE, NETHERLANDS, PROVINCE,
                         {"{Belgie}", "L:", "*Brussel, hoofdstad,225,252", "*Sterretje,220,250",
                          "Antwerpen, de haven  ,219,254", "  Gent,221,246", "Brugge,,240"},
                         ASIA, JAPAN})));
  tree.write(dir + "NOCAPITL.LST",
             lines(join({WORLD, EUROPE, NETHERLANDS, PROVINCE,
                         {"{Belgie}", "L:", "*Brussel", "*Brussel,225,252", "Antwerpen,219,254"}, ASIA, JAPAN})));
  tree.write(dir + "NONUMBER.LST",
             lines(join({{"{Wereld}", "W:WERELD.LCX", ">Europa,115,346", ">Azie", ">Atlantis,50"},
                         {"{Europa}", "D:EUROPA.LCX", ">Nederland,214,259", ">Belgie"}, NETHERLANDS,
                         {"{Utrecht}", "L:", "Utrecht,182,312", "Amersfoort,176", "Zeist", "Baarn,-1,330"},
                         BELGIUM, ASIA, JAPAN, {"{Atlantis}", "D:", "Poseidonia,60,60"}})));
  tree.write(dir + "BADKIND.LST",
             lines(join({WORLD, EUROPE, NETHERLANDS, PROVINCE, {"{Belgie}", "X:BELGIE.LCX", "*Brussel,225,252"},
                         {"{Azie}", "D-AZIE.LCX", ">Japan,130,560"}, JAPAN})));
  tree.write(dir + "EMPTYSEC.LST", lines(join({WORLD, EUROPE, NETHERLANDS, PROVINCE, {"{Belgie}"}, ASIA, JAPAN})));
  tree.write(dir + "DUPSECT.LST",
             lines(join({WORLD, EUROPE, NETHERLANDS, PROVINCE, BELGIUM,
                         {"{Belgie}", "L:", "*Namen,230,260", "Luik,228,270"}, ASIA, JAPAN})));
  tree.write(dir + "NOSECT.LST",
             lines(join({WORLD, {"{Europa}", "D:EUROPA.LCX", ">Nederland,214,259", ">Belgie,223,255", ">Atlantis,300,100"},
                         NETHERLANDS, PROVINCE, BELGIUM, ASIA, JAPAN})));
  tree.write(dir + "SELFREF.LST",
             lines(join({WORLD, {"{Europa}", "D:EUROPA.LCX", ">Europa,100,100", ">Nederland,214,259", ">Belgie,223,255"},
                         {"{Nederland}", "L:NEDERLND.LCX", "*Amsterdam,210,262", "Amsterdam,160,300",
                          ">Limburg,290,345", ">Wereld,100,100"},
                         {"{Limburg}", "L:", "Maastricht,300,340"},
                         {"{Belgie}", "L:", "*Brussel,225,252", ">Limburg,230,262"}, ASIA, JAPAN})));
  const std::string long_name(199, 'x'), long_line = std::string(200, 'y') + ",1,1";
  tree.write(dir + "LONGLINE.LST",
             lines(join({WORLD, EUROPE, NETHERLANDS, PROVINCE, {"{" + long_name + "}", "L:"},
                         {"{Belgie}", "L:", "*Brussel,225,252", long_line}, ASIA, JAPAN})));
  tree.write(dir + "NOEND.LST", lines(join({WORLD, EUROPE, NETHERLANDS, PROVINCE, BELGIUM, ASIA, JAPAN}), false));
  std::vector<std::string> big = mini();
  for (int i = 0; big.size() < 5000; ++i) big.push_back("Dorp " + std::to_string(i) + ",130,565");
  tree.write(dir + "TOOBIG.LST", lines(big));
}
