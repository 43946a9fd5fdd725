// Capitals and cities at their true positions (degrees, rounded to a
// hundredth); on a crowded map the builder moves them a few pixels and may
// leave cities out (tronsel_layout.h). Names are written without
// diacritics, as the program's fonts hold plain letters only.
#include "tools/art/tronsel_places.h"

#include <algorithm>

namespace {

using Places = std::vector<AtlasPlace>;

// A continent's map leaves no room for the names of some small countries
// beside their neighbours': Luxemburg, Slowakije, Slovenie and Montenegro
// are left out, and Bosnia goes by its short name.
std::vector<AtlasCountry> europe() {
  return {
      {"Nederland", "NL", {"Amsterdam", 52.37, 4.89}, {}, {"NEDERLND.LCX", {"", 52.15, 5.3}, 3.0, 1.3}},
      {"Belgie", "BE", {"Brussel", 50.85, 4.35}, {}},
      {"Duitsland", "DE", {"Berlijn", 52.52, 13.40},
       Places{{"Hamburg", 53.55, 9.99}, {"Munchen", 48.14, 11.58}, {"Keulen", 50.94, 6.96},
              {"Frankfurt", 50.11, 8.68}, {"Stuttgart", 48.78, 9.18}, {"Dresden", 51.05, 13.74},
              {"Hannover", 52.37, 9.73}, {"Bremen", 53.08, 8.80}, {"Leipzig", 51.34, 12.37}},
       {"DUITSLND.LCX", {"", 51.2, 10.4}, 9.6, 1.0}},
      {"Frankrijk", "FR", {"Parijs", 48.86, 2.35},
       Places{{"Marseille", 43.30, 5.37}, {"Lyon", 45.76, 4.84}, {"Bordeaux", 44.84, -0.58},
              {"Toulouse", 43.60, 1.44}, {"Nice", 43.70, 7.27}, {"Nantes", 47.22, -1.55},
              {"Straatsburg", 48.57, 7.75}, {"Lille", 50.63, 3.06}, {"Brest", 48.39, -4.49}},
       {"FRANKRYK.LCX", {"", 46.4, 2.5}, 11.0, 1.0}},
      {"Groot-Brittannie", "GB", {"Londen", 51.51, -0.13},
       Places{{"Birmingham", 52.49, -1.89}, {"Manchester", 53.48, -2.24}, {"Liverpool", 53.41, -2.98},
              {"Newcastle", 54.98, -1.61}, {"Glasgow", 55.86, -4.25}, {"Edinburgh", 55.95, -3.19},
              {"Cardiff", 51.48, -3.18}, {"Belfast", 54.60, -5.93}, {"Aberdeen", 57.15, -2.09}},
       {"GROOTBRI.LCX", {"", 54.7, -3.2}, 11.5, 1.0}},
      {"Ierland", "IE", {"Dublin", 53.35, -6.26}, {}},
      {"Spanje", "ES", {"Madrid", 40.42, -3.70},
       Places{{"Barcelona", 41.39, 2.17}, {"Valencia", 39.47, -0.38}, {"Sevilla", 37.39, -5.98},
              {"Bilbao", 43.26, -2.93}, {"Malaga", 36.72, -4.42}, {"Zaragoza", 41.65, -0.89},
              {"Palma", 39.57, 2.65}, {"La Coruna", 43.36, -8.41}},
       {"SPANJE.LCX", {"", 40.0, -3.5}, 10.0, 1.0}},
      {"Portugal", "PT", {"Lissabon", 38.72, -9.14}, Places{{"Porto", 41.15, -8.61}}},
      {"Italie", "IT", {"Rome", 41.90, 12.50},
       Places{{"Milaan", 45.46, 9.19}, {"Napels", 40.85, 14.27}, {"Turijn", 45.07, 7.69},
              {"Florence", 43.77, 11.26}, {"Venetie", 45.44, 12.33}, {"Palermo", 38.12, 13.36},
              {"Bologna", 44.49, 11.34}, {"Genua", 44.41, 8.93}, {"Bari", 41.12, 16.87}},
       {"ITALIE.LCX", {"", 42.0, 12.5}, 11.0, 1.0}},
      {"Zwitserland", "CH", {"Bern", 46.95, 7.45}, {}},
      {"Oostenrijk", "AT", {"Wenen", 48.21, 16.37}, {}},
      {"Denemarken", "DK", {"Kopenhagen", 55.68, 12.57}, {}},
      {"Noorwegen", "NO", {"Oslo", 59.91, 10.75}, Places{{"Bergen", 60.39, 5.32}}},
      {"Zweden", "SE", {"Stockholm", 59.33, 18.07}, Places{{"Goteborg", 57.71, 11.97}}},
      {"Finland", "FI", {"Helsinki", 60.17, 24.94}, {}},
      {"IJsland", "IS", {"Reykjavik", 64.15, -21.94}, {}},
      {"Polen", "PL", {"Warschau", 52.23, 21.01}, Places{{"Krakau", 50.06, 19.94}}},
      {"Tsjechie", "CZ", {"Praag", 50.08, 14.44}, {}},
      {"Hongarije", "HU", {"Boedapest", 47.50, 19.04}, {}},
      {"Kroatie", "HR", {"Zagreb", 45.81, 15.98}, {}},
      {"Bosnie", "BA", {"Sarajevo", 43.86, 18.41}, {}},
      {"Servie", "RS", {"Belgrado", 44.79, 20.45}, {}},
      {"Albanie", "AL", {"Tirana", 41.33, 19.82}, {}},
      {"Noord-Macedonie", "MK", {"Skopje", 42.00, 21.43}, {}},
      {"Griekenland", "GR", {"Athene", 37.98, 23.73}, Places{{"Thessaloniki", 40.64, 22.94}}},
      {"Bulgarije", "BG", {"Sofia", 42.70, 23.32}, {}},
      {"Roemenie", "RO", {"Boekarest", 44.43, 26.10}, {}},
      {"Moldavie", "MD", {"Chisinau", 47.01, 28.86}, {}},
      {"Oekraine", "UA", {"Kiev", 50.45, 30.52}, Places{{"Odessa", 46.48, 30.72}}},
      {"Wit-Rusland", "BY", {"Minsk", 53.90, 27.57}, {}},
      {"Litouwen", "LT", {"Vilnius", 54.69, 25.28}, {}},
      {"Letland", "LV", {"Riga", 56.95, 24.11}, {}},
      {"Estland", "EE", {"Tallinn", 59.44, 24.75}, {}},
      {"Rusland", "RU", {"Moskou", 55.76, 37.62}, Places{{"Sint-Petersburg", 59.93, 30.34}}},
  };
}

// Left out for room: Honduras, Costa Rica, Jamaica, the Dominican Republic.
std::vector<AtlasCountry> north_america() {
  return {
      {"Verenigde Staten", "US", {"Washington", 38.90, -77.04},
       Places{{"New York", 40.71, -74.01}, {"Los Angeles", 34.05, -118.24}, {"Chicago", 41.88, -87.63},
              {"Houston", 29.76, -95.37}, {"San Francisco", 37.77, -122.42}, {"Miami", 25.76, -80.19},
              {"Seattle", 47.61, -122.33}, {"Denver", 39.74, -104.99}, {"Boston", 42.36, -71.06},
              {"New Orleans", 29.95, -90.07}, {"Las Vegas", 36.17, -115.14}},
       {"VERSTATN.LCX", {"", 38.0, -97.0}, 30.0, 1.0}},
      {"Canada", "CA", {"Ottawa", 45.42, -75.70},
       Places{{"Toronto", 43.65, -79.38}, {"Vancouver", 49.28, -123.12}, {"Winnipeg", 49.90, -97.14}}},
      {"Mexico", "MX", {"Mexico-Stad", 19.43, -99.13},
       Places{{"Guadalajara", 20.67, -103.35}, {"Monterrey", 25.69, -100.32}}},
      {"Guatemala", "GT", {"Guatemala-Stad", 14.63, -90.51}, {}},
      {"Nicaragua", "NI", {"Managua", 12.11, -86.24}, {}},
      {"Panama", "PA", {"Panama-Stad", 8.98, -79.52}, {}},
      {"Cuba", "CU", {"Havana", 23.11, -82.37}, {}},
      {"Haiti", "HT", {"Port-au-Prince", 18.54, -72.34}, {}},
      {"Groenland", "GL", {"Nuuk", 64.18, -51.69}, {}},
  };
}

// Left out for room: Guyana.
std::vector<AtlasCountry> south_america() {
  return {
      {"Brazilie", "BR", {"Brasilia", -15.79, -47.88},
       Places{{"Sao Paulo", -23.55, -46.63}, {"Rio de Janeiro", -22.91, -43.17}, {"Salvador", -12.97, -38.50},
              {"Manaus", -3.12, -60.02}, {"Belo Horizonte", -19.92, -43.94}, {"Recife", -8.05, -34.88},
              {"Porto Alegre", -30.03, -51.23}, {"Fortaleza", -3.73, -38.52}, {"Belem", -1.46, -48.49}},
       {"BRAZILIE.LCX", {"", -14.5, -53.0}, 42.0, 1.0}},
      {"Argentinie", "AR", {"Buenos Aires", -34.60, -58.38},
       Places{{"Cordoba", -31.42, -64.18}, {"Mendoza", -32.89, -68.83}}},
      {"Chili", "CL", {"Santiago", -33.45, -70.67}, {}},
      {"Peru", "PE", {"Lima", -12.05, -77.04}, {}},
      {"Colombia", "CO", {"Bogota", 4.71, -74.07}, {}},
      {"Venezuela", "VE", {"Caracas", 10.48, -66.90}, {}},
      {"Ecuador", "EC", {"Quito", -0.18, -78.47}, {}},
      {"Bolivia", "BO", {"Sucre", -19.05, -65.26}, Places{{"La Paz", -16.49, -68.12}}},
      {"Paraguay", "PY", {"Asuncion", -25.26, -57.58}, {}},
      {"Uruguay", "UY", {"Montevideo", -34.90, -56.16}, {}},
      {"Suriname", "SR", {"Paramaribo", 5.85, -55.20}, {}},
  };
}

// Left out for room: Botswana.
std::vector<AtlasCountry> africa() {
  return {
      {"Egypte", "EG", {"Cairo", 30.04, 31.24}, Places{{"Luxor", 25.69, 32.64}}},
      {"Marokko", "MA", {"Rabat", 34.02, -6.84}, Places{{"Marrakech", 31.63, -8.01}}},
      {"Algerije", "DZ", {"Algiers", 36.75, 3.06}, {}},
      {"Tunesie", "TN", {"Tunis", 36.81, 10.18}, {}},
      {"Libie", "LY", {"Tripoli", 32.89, 13.19}, {}},
      {"Soedan", "SD", {"Khartoem", 15.50, 32.56}, {}},
      {"Ethiopie", "ET", {"Addis Abeba", 9.03, 38.74}, {}},
      {"Kenia", "KE", {"Nairobi", -1.29, 36.82}, Places{{"Mombasa", -4.04, 39.67}}},
      {"Tanzania", "TZ", {"Dodoma", -6.16, 35.75}, Places{{"Dar es Salaam", -6.79, 39.21}}},
      {"Nigeria", "NG", {"Abuja", 9.08, 7.40}, Places{{"Lagos", 6.52, 3.38}}},
      {"Ghana", "GH", {"Accra", 5.60, -0.19}, {}},
      {"Senegal", "SN", {"Dakar", 14.72, -17.47}, {}},
      {"Mali", "ML", {"Bamako", 12.64, -8.00}, Places{{"Timboektoe", 16.77, -3.01}}},
      {"Ivoorkust", "CI", {"Yamoussoukro", 6.83, -5.29}, {}},
      {"Kameroen", "CM", {"Yaounde", 3.85, 11.50}, {}},
      {"Congo", "CD", {"Kinshasa", -4.44, 15.27}, {}},
      {"Angola", "AO", {"Luanda", -8.84, 13.23}, {}},
      {"Zambia", "ZM", {"Lusaka", -15.39, 28.32}, {}},
      {"Zimbabwe", "ZW", {"Harare", -17.83, 31.05}, {}},
      {"Mozambique", "MZ", {"Maputo", -25.97, 32.57}, {}},
      {"Madagaskar", "MG", {"Antananarivo", -18.88, 47.51}, {}},
      {"Namibie", "NA", {"Windhoek", -22.56, 17.08}, {}},
      {"Somalie", "SO", {"Mogadishu", 2.05, 45.32}, {}},
      {"Oeganda", "UG", {"Kampala", 0.35, 32.58}, {}},
      {"Niger", "NE", {"Niamey", 13.51, 2.11}, {}},
      {"Tsjaad", "TD", {"N'Djamena", 12.13, 15.06}, {}},
      {"Zuid-Afrika", "ZA", {"Pretoria", -25.75, 28.19},
       Places{{"Johannesburg", -26.20, 28.05}, {"Kaapstad", -33.92, 18.42}, {"Durban", -29.86, 31.02},
              {"Port Elizabeth", -33.96, 25.60}, {"Bloemfontein", -29.12, 26.21}, {"Kimberley", -28.74, 24.77},
              {"Upington", -28.45, 21.26}},
       {"ZUIDAFRI.LCX", {"", -29.0, 25.0}, 15.0, 1.0}},
  };
}

// A country has one row in one list, even when it lies on two continents: Turkije stands here with
// Istanboel, while Rusland stands in europe() as a whole. Adding it to a second list as well would
// give two rows with the same code.
std::vector<AtlasCountry> asia() {
  // Frames of neighbours may overlap, since each is a map of its own: that of China covers about
  // 18 to 54 degrees north and that of India about 6.5 to 36.5. A stretch of 1.0 draws the country
  // at its true width.
  return {
      {"China", "CN", {"Peking", 39.90, 116.40},
       Places{{"Shanghai", 31.23, 121.47}, {"Kanton", 23.13, 113.26}, {"Chongqing", 29.56, 106.55},
              {"Wuhan", 30.59, 114.31}, {"Xi'an", 34.34, 108.94}, {"Chengdu", 30.57, 104.07},
              {"Lhasa", 29.65, 91.14}, {"Harbin", 45.80, 126.53}, {"Urumqi", 43.83, 87.62}},
       {"CHINA.LCX", {"", 36.0, 104.0}, 36.0, 1.0}},
      {"India", "IN", {"New Delhi", 28.61, 77.21},
       Places{{"Mumbai", 19.08, 72.88}, {"Kolkata", 22.57, 88.36}, {"Chennai", 13.08, 80.27},
              {"Bangalore", 12.97, 77.59}, {"Hyderabad", 17.39, 78.49}, {"Ahmedabad", 23.02, 72.57},
              {"Jaipur", 26.91, 75.79}, {"Varanasi", 25.32, 82.97}},
       {"INDIA.LCX", {"", 21.5, 80.0}, 30.0, 1.0}},
      {"Japan", "JP", {"Tokio", 35.68, 139.69},
       Places{{"Osaka", 34.69, 135.50}, {"Sapporo", 43.06, 141.35}, {"Hiroshima", 34.39, 132.46},
              {"Nagoya", 35.18, 136.91}, {"Fukuoka", 33.59, 130.40}, {"Sendai", 38.27, 140.87}},
       {"JAPAN.LCX", {"", 37.5, 137.0}, 17.0, 1.0}},
      {"Zuid-Korea", "KR", {"Seoul", 37.57, 126.98}, {}},
      {"Noord-Korea", "KP", {"Pyongyang", 39.04, 125.76}, {}},
      {"Mongolie", "MN", {"Ulaanbaatar", 47.89, 106.91}, {}},
      {"Kazachstan", "KZ", {"Astana", 51.17, 71.45}, {}},
      {"Oezbekistan", "UZ", {"Tasjkent", 41.30, 69.24}, {}},
      {"Turkije", "TR", {"Ankara", 39.93, 32.86}, Places{{"Istanboel", 41.01, 28.98}}},
      {"Iran", "IR", {"Teheran", 35.69, 51.39}, {}},
      {"Irak", "IQ", {"Bagdad", 33.31, 44.36}, {}},
      {"Saudi-Arabie", "SA", {"Riyad", 24.71, 46.68}, Places{{"Mekka", 21.39, 39.86}}},
      {"Jemen", "YE", {"Sanaa", 15.37, 44.19}, {}},
      {"Afghanistan", "AF", {"Kabul", 34.56, 69.21}, {}},
      {"Pakistan", "PK", {"Islamabad", 33.68, 73.05}, Places{{"Karachi", 24.86, 67.01}}},
      {"Nepal", "NP", {"Kathmandu", 27.72, 85.32}, {}},
      {"Bangladesh", "BD", {"Dhaka", 23.81, 90.41}, {}},
      {"Myanmar", "MM", {"Naypyidaw", 19.76, 96.08}, {}},
      {"Thailand", "TH", {"Bangkok", 13.76, 100.50}, {}},
      {"Vietnam", "VN", {"Hanoi", 21.03, 105.85}, Places{{"Ho Chi Minhstad", 10.82, 106.63}}},
      {"Maleisie", "MY", {"Kuala Lumpur", 3.14, 101.69}, {}},
      {"Indonesie", "ID", {"Jakarta", -6.21, 106.85}, {}},
      {"Filipijnen", "PH", {"Manilla", 14.60, 120.98}, {}},
      {"Sri Lanka", "LK", {"Colombo", 6.93, 79.86}, {}},
  };
}

// This list crosses the 180th meridian. Suva is at 178.44, but Apia, further east, is at -171.76.
// Measured plainly from the continent map's middle at 150.0, Apia comes out at -321.76 degrees,
// whereas the short way round is 38.24, so distances in longitude need care here.
std::vector<AtlasCountry> oceania() {
  // Picture names keep to eight letters before the extension, which makes some of them nearly
  // alike: AUSTRALI.LCX is the country's map and AUSTRAL.LCX the map of the whole continent.
  return {
      {"Australie", "AU", {"Canberra", -35.28, 149.13},
       Places{{"Sydney", -33.87, 151.21}, {"Melbourne", -37.81, 144.96}, {"Brisbane", -27.47, 153.03},
              {"Perth", -31.95, 115.86}, {"Adelaide", -34.93, 138.60}, {"Darwin", -12.46, 130.84},
              {"Hobart", -42.88, 147.33}, {"Alice Springs", -23.70, 133.88}, {"Cairns", -16.92, 145.77}},
       {"AUSTRALI.LCX", {"", -27.0, 134.0}, 36.0, 1.0}},
      {"Nieuw-Zeeland", "NZ", {"Wellington", -41.29, 174.78},
       Places{{"Auckland", -36.85, 174.76}, {"Christchurch", -43.53, 172.64}}},
      {"Papoea-Nieuw-Guinea", "PG", {"Port Moresby", -9.44, 147.18}, {}},
      {"Salomonseilanden", "SB", {"Honiara", -9.43, 159.95}, {}},
      {"Vanuatu", "VU", {"Port Vila", -17.73, 168.32}, {}},
      {"Fiji", "FJ", {"Suva", -18.14, 178.44}, {}},
      {"Samoa", "WS", {"Apia", -13.83, -171.76}, {}},
      {"Tonga", "TO", {"Nuku'alofa", -21.14, -175.20}, {}},
  };
}

}  // namespace

const std::vector<AtlasContinent>& atlas_continents() {
  static const std::vector<AtlasContinent> continents = {
      {"Europa", "EU", {"", 50.0, 15.0}, {"EUROPA.LCX", {"", 52.0, 11.0}, 31.0, 1.35}, europe()},
      {"Noord Amerika", "NA", {"", 45.0, -100.0}, {"NAMERIKA.LCX", {"", 40.0, -85.0}, 66.0, 1.5}, north_america()},
      {"Zuid Amerika", "SA", {"", -12.0, -57.0}, {"ZAMERIKA.LCX", {"", -21.0, -60.0}, 72.0, 1.0}, south_america()},
      {"Afrika", "AF", {"", 5.0, 20.0}, {"AFRIKA.LCX", {"", 2.0, 18.0}, 76.0, 1.0}, africa()},
      {"Azie", "AS", {"", 42.0, 95.0}, {"AZIE.LCX", {"", 28.0, 92.0}, 70.0, 1.0}, asia()},
      {"Australie en omgeving", "OC", {"", -25.0, 134.0}, {"AUSTRAL.LCX", {"", -24.0, 150.0}, 52.0, 1.0}, oceania()},
  };
  return continents;
}

// The frame spans the full 360 degrees of longitude, and latitudes from 84 down to -60, which
// leaves out nearly all of Antarctica. The listed places stay well within it: the extremes are
// Nuuk at 64.18 and Christchurch at -43.53.
MapFrame atlas_world_frame() { return {-180.0, 180.0, 84.0, -60.0}; }

// Holds the cities of the country named by PROVINCE_COUNTRY, whose own row in europe() has a map
// but an empty city list. That constant and the row's name must stay spelled alike. Unlike a
// country, a province has no separate capital field, so the first city's place in the list carries
// meaning and the cities cannot be sorted freely.
const std::vector<AtlasProvince>& atlas_provinces() {
  // The first list of a row holds the seeds, the second the cities. Seeds shape the borders, so
  // moving or removing one also changes the neighbours. Almere at 52.37, 5.22 is nearest to
  // Flevoland's seed 52.35, 5.30; without that seed the nearest would be Noord-Holland's 52.30,
  // 5.15, and the land around Almere would change province.
  static const std::vector<AtlasProvince> provinces = {
      {"Groningen", {{"", 53.25, 6.75}, {"", 53.05, 6.95}, {"", 53.40, 6.55}},
       {{"Groningen", 53.22, 6.57}, {"Delfzijl", 53.33, 6.92}, {"Winschoten", 53.14, 7.03}}},
      {"Friesland", {{"", 53.10, 5.80}, {"", 52.95, 5.55}, {"", 53.35, 5.30}, {"", 53.45, 5.90}, {"", 53.00, 6.15}},
       {{"Leeuwarden", 53.20, 5.79}, {"Sneek", 53.03, 5.66}, {"Drachten", 53.11, 6.10}, {"Harlingen", 53.17, 5.42}}},
      {"Drenthe", {{"", 52.85, 6.60}, {"", 52.95, 6.40}},
       {{"Assen", 52.99, 6.56}, {"Emmen", 52.78, 6.90}, {"Hoogeveen", 52.72, 6.48}}},
      {"Overijssel", {{"", 52.45, 6.45}, {"", 52.30, 6.75}, {"", 52.60, 6.05}},
       {{"Zwolle", 52.51, 6.09}, {"Enschede", 52.22, 6.89}, {"Deventer", 52.25, 6.16}, {"Almelo", 52.36, 6.66}}},
      {"Flevoland", {{"", 52.55, 5.60}, {"", 52.70, 5.75}, {"", 52.35, 5.30}, {"", 52.45, 5.45}},
       {{"Lelystad", 52.52, 5.47}, {"Almere", 52.37, 5.22}, {"Emmeloord", 52.71, 5.75}}},
      {"Gelderland", {{"", 52.15, 5.85}, {"", 51.90, 5.40}, {"", 51.95, 6.45}, {"", 52.05, 6.10}},
       {{"Arnhem", 51.98, 5.91}, {"Nijmegen", 51.84, 5.86}, {"Apeldoorn", 52.21, 5.97}, {"Ede", 52.04, 5.67},
        {"Doetinchem", 51.97, 6.29}, {"Tiel", 51.89, 5.43}}},
      {"Utrecht", {{"", 52.08, 5.20}},
       {{"Utrecht", 52.09, 5.12}, {"Amersfoort", 52.16, 5.39}, {"Veenendaal", 52.03, 5.56}}},
      {"Noord-Holland", {{"", 52.55, 4.80}, {"", 52.85, 4.85}, {"", 53.05, 4.80}, {"", 52.32, 4.85}, {"", 52.30, 5.15}},
       {{"Haarlem", 52.38, 4.64}, {"Alkmaar", 52.63, 4.75}, {"Den Helder", 52.96, 4.76}, {"Hilversum", 52.22, 5.18},
        {"Hoorn", 52.64, 5.06}}},
      {"Zuid-Holland", {{"", 52.05, 4.45}, {"", 51.85, 4.55}, {"", 51.80, 4.90}, {"", 52.20, 4.55}},
       {{"Den Haag", 52.08, 4.30}, {"Rotterdam", 51.92, 4.48}, {"Leiden", 52.16, 4.49}, {"Dordrecht", 51.81, 4.67},
        {"Gouda", 52.01, 4.71}}},
      {"Zeeland", {{"", 51.50, 3.80}, {"", 51.30, 3.85}, {"", 51.65, 3.95}},
       {{"Middelburg", 51.50, 3.61}, {"Goes", 51.50, 3.89}, {"Terneuzen", 51.34, 3.83}, {"Zierikzee", 51.65, 3.92}}},
      {"Noord-Brabant", {{"", 51.60, 5.10}, {"", 51.50, 5.70}, {"", 51.55, 4.55}, {"", 51.40, 5.40}},
       {{"'s-Hertogenbosch", 51.69, 5.30}, {"Eindhoven", 51.44, 5.48}, {"Tilburg", 51.56, 5.09}, {"Breda", 51.59, 4.78},
        {"Helmond", 51.48, 5.66}}},
      {"Limburg", {{"", 51.30, 5.95}, {"", 50.90, 5.85}, {"", 51.50, 6.10}},
       {{"Maastricht", 50.85, 5.69}, {"Venlo", 51.37, 6.17}, {"Heerlen", 50.89, 5.98}, {"Roermond", 51.19, 5.99}}},
  };
  return provinces;
}

namespace {

// Makes a shape of one outline without islands and works out its bounding box from the points, so
// the box cannot drift from the outline when a point is edited.
GeoShape lake(std::vector<GeoPoint> ring) {
  // The lower bounds start very high and the upper bounds very low, so the first point replaces
  // all four. The ring is copied rather than moved, because the loop below still reads it. An
  // empty ring would keep these values, a box with west beyond east.
  GeoShape shape{{ring}, 1e9, -1e9, 1e9, -1e9};
  for (const GeoPoint& p : ring) {
    // For Ontario the loop ends with west -79.8, east -76.2, south 43.25 and north 44.2. Plain
    // minimum and maximum work because none of the lakes crosses the 180th meridian; an outline
    // that did would get a box almost as wide as the world.
    shape.west = std::min(shape.west, p.lon);
    shape.east = std::max(shape.east, p.lon);
    shape.south = std::min(shape.south, p.lat);
    shape.north = std::max(shape.north, p.lat);
  }
  return shape;
}

}  // namespace

// Built once on the first call, like the other tables. These shapes lie on top of land, so they
// have an effect only if they are drawn after the countries.
const std::vector<GeoShape>& atlas_lakes() {
  // Points here are GeoPoints, longitude first, the reverse of the city tables. The first point is
  // not repeated at the end, so the closing edge runs from the last point back to the first. The
  // direction varies: Erie follows its southern shore eastward first, Ontario its northern shore,
  // so nothing may be read from the turning direction.
  static const std::vector<GeoShape> lakes = {
      // Superior
      lake({{-92.1, 46.75}, {-91.0, 47.2}, {-89.6, 48.0}, {-88.5, 48.8}, {-87.0, 48.7}, {-85.9, 48.0}, {-84.8, 47.5},
            {-84.6, 46.6}, {-85.5, 46.7}, {-86.5, 46.45}, {-87.5, 46.5}, {-88.3, 47.0}, {-87.9, 47.45}, {-89.0, 46.85},
            {-90.5, 46.6}, {-91.5, 46.7}}),
      // Michigan
      lake({{-87.6, 41.65}, {-87.9, 42.5}, {-87.9, 43.5}, {-87.6, 44.5}, {-87.4, 45.1}, {-86.9, 45.8}, {-85.6, 46.0},
            {-84.8, 45.8}, {-85.4, 45.2}, {-85.9, 44.7}, {-86.4, 43.8}, {-86.3, 42.8}, {-86.6, 42.0}}),
      // Huron with Georgian Bay
      lake({{-84.7, 45.8}, {-83.7, 46.1}, {-82.0, 46.0}, {-80.7, 45.9}, {-80.0, 45.0}, {-80.2, 44.5}, {-81.2, 44.8},
            {-81.7, 44.2}, {-82.4, 43.0}, {-82.6, 43.9}, {-83.5, 44.0}, {-83.4, 44.6}, {-83.5, 45.4}}),
      // Erie
      lake({{-83.4, 41.7}, {-82.7, 41.5}, {-81.7, 41.5}, {-80.1, 42.1}, {-78.9, 42.9}, {-79.9, 42.6}, {-81.4, 42.6},
            {-82.4, 42.0}, {-83.1, 42.0}}),
      // Ontario
      lake({{-79.8, 43.3}, {-79.4, 43.65}, {-78.5, 43.9}, {-77.0, 44.0}, {-76.3, 44.2}, {-76.2, 43.5}, {-77.6, 43.3},
            {-79.0, 43.25}}),
      // Victoria
      lake({{32.5, 0.2}, {33.0, 0.4}, {34.1, 0.3}, {34.6, -0.3}, {34.0, -1.0}, {33.9, -2.0}, {33.2, -2.6}, {32.9, -2.5},
            {32.0, -2.5}, {31.7, -1.7}, {31.8, -0.5}}),
  };
  return lakes;
}
