// The name pools of the transfer offers and the position and name draw.
#include "economy/name_pools.h"

#include <algorithm>

#include "shell/draws.h"
#include "shell/game.h"
#include "squad/position_letters.h"

namespace dd {

namespace {
// Pool 1 in its fixed order. Four names stand twice, so they come up twice as often.
// No entry is empty, "-", the placeholder "Mibbs" or a starting-squad name.
constexpr NamePool kPool1{{
    "J. Adedipo",     "O. Navarjas",   "A. Bergnes",    "W. Pachedo",    "Z. Arrira",
    "T. Vişan",       "T. Radevic",    "X. Dvořák",     "E. Cromham",    "R. Ghirini",
    "S. Northwood",   "B. Ackerhardt", "P. Sandheim",   "D. Bakonkwo",   "U. Selwell",
    "I. Strandgren",  "A. Fabucci",    "A. Presfield",  "K. Ibewale",    "L. Thévenet",
    "C. Bakonna",     "L. Hernández",  "A. Langwood",   "I. Mendolar",   "F. Fairwick",
    "U. Hartdale",    "N. Bradcroft",  "K. Ashley",     "Y. Rivera",     "G. Mészáros",
    "J. Müller",      "N. Bogov",      "E. Sørensen",   "F. Sýkora",     "C. Gràcia",
    "S. Zelak",       "T. Alvaveda",   "J. Stanford",   "Q. Barrezo",    "A. Bramford",
    "I. Karabaş",     "W. Pachedo",    "Z. Montini",    "F. Galanti",    "G. Nerlini",
    "Q. Sepulno",     "Q. Rivega",     "K. Strandlund", "S. Presmore",   "E. Ezegbe",
    "T. Borin",       "K. Vukek",      "A. Kovuk",      "Q. Lindhardt",  "S. Kingsham",
    "B. Garçon",      "Q. Galleveda",  "Q. Whitford",   "X. Winkhardt",  "K. Radley",
    "P. Freimeier",   "I. Hartfield",  "A. Zelek",      "K. Ashby",      "X. Zimmer",
    "R. Winkberg",    "N. Ortelar",    "D. Escolar",    "O. Procházka",  "Z. Radmore",
    "H. Strandqvist", "Q. Langwell",   "P. Ackerke",    "J. Bjørnstad",  "C. Strandstrom",
    "K. Holeček",     "U. Waldhaus",   "Y. Salazlar",   "J. Waldfeld",   "U. Cabreno",
    "I. Lozanros",    "E. Dobuk",      "M. Wróbel",     "U. Janevic",    "F. Olaku",
    "O. Amatunde",    "F. Lefèvre",    "A. Rivetes",    "A. Wesstone",   "N. Galán",
    "D. Lozannez",    "F. Kwanna",     "W. Marov",      "H. Alvazo",     "E. Cabredo",
    "Z. Balázs",      "H. Gonçalves",  "F. Radworth",   "N. Cromwick",   "K. Novenko",
    "T. Herrera",     "I. Stanek",     "W. Radic",      "U. Escoveda",   "O. Serone",
    "W. Rosetti",     "B. Vitardi",    "V. Ibeyemi",    "X. Chiwale",    "D. Szabó",
    "B. Novotný",     "S. Quintega",   "Z. Lindfeld",   "C. Pawłowski",  "W. Skogstrom",
    "E. Marin",       "J. Montetti",   "L. Sokak",      "I. Bakoyemi",   "W. Yücel",
    "E. Ezeku",       "W. Strømme",    "A. Bäcker",     "Z. Seraldi",    "T. Bénard",
    "H. Woodmore",    "O. Ortejas",    "I. Jäger",      "E. Fairmore",   "C. Krausinger",
    "B. Zimmhardt",   "M. Ashford",    "S. Kwamah",     "A. Rivetes",    "V. Halworth",
    "Y. Atherford",   "K. Amadipo",    "O. Novic",      "S. Cabrenez",   "E. Cromstone",
    "I. Stanak",      "S. Salaztes",   "I. Holmstrom",  "F. Rosini",     "E. Kovin",
    "A. Vogelberg",   "T. Northham",   "H. Redton",     "C. Barrera",    "M. Atherton",
    "C. Dahlstrom",   "A.Kingsdale",   "C. Okomah",     "A. Vitesi",     "U. Asankwo",
    "V. Bradfield",   "S. Lomari",     "W. Martínez",   "H. Zelovic",    "R. Pemford",
    "Y. Montanti",    "Y. Fjelldal",   "N. Aktaş",      "S. Woodwick",   "W. Lindinger",
    "R. Atherham",    "J. Nerini",     "P. Mendono",    "N. Herrejas",   "D. Obanna",
    "J. Cosari",      "Y. Ibenkwo",    "T. Kingscroft", "T. Yılmaz",     "H. Boutière",
    "Q. Selley",      "P. Stanevic",   "Y. Dobarov",    "L. Kovek",      "Q. Brandbach",
    "N. Mensayemi",   "B. Vilà",       "P. Arrilar",    "H. Winkinger",  "R. Bălan",
    "N. Northford",   "X. Strandnes",  "W. Tunçay",     "Y. Amagbe",     "K. Selton",
    "L. Steinhaus",   "L. Fehér",      "J. Weswick",    "B.Caslini",     "T. Marfield",
    "X. Kwawale",     "S. Northwell",  "A. Bergqvist",  "R. Lüders",     "R. Mardale",
    "D. Obatunde",    "R. Navarveda",  "V. Bramwell",   "M. Pemfield",   "Y. Lomucci",
    "P. Borenko",     "A. Fairfield",  "C. Tovanez",    "T. Obayemi",    "R. Ferrejas",
    "H. Alvajas",     "U. Ibedipo",    "R. Durán",      "K. Lozanzo",    "V. Obamah",
    "Z. Nwanna",      "D. Tovaros",    "A. Vaníček",    "R. Arrido",     "O. Peláez",
    "N. Holmqvist",   "V. Herrello",   "O. Borucci",    "H. Jiménez",    "B. Fröhlich",
    "K. Carlstone",   "D. Solstrom",   "J. Presby",     "F. Delido",     "Q. Kwatunde",
    "X. Ashdale",     "V. Halham",     "R. Novevic",    "F. Lindhaus",   "P. Weswood",
    "W. Woodcroft",   "O. Schulberg",  "Z. Escora",     "E. Fairley",    "V. Hofmann",
    "Z. Krüger",      "K. Pemwick",    "C. Janov",      "W. Solvold",    "D. Halwood",
    "D. Montaldi",    "I. Bakomah",    "H. Carlwick",   "X. Milak",      "X. Dahlø",
    "D. Obatunde",    "B. Olamah",     "M. Höfner",     "R. Thornwick",  "W. Quintezo",
    "X. Dunwell",     "E. Ashham",     "J. Marari",     "C. Bauerberg",  "Y. Bartoš",
    "H. Kingswell",   "I. Winkmeier",  "N. Obaku",      "P. Levek",      "X. Brammore",
    "F. Cromwell",    "R. Cabrelar",   "E. Standale",   "P. Olankwo",    "G. Stanic",
    "U. Zelarov",     "T. Nyheim",     "Q. Casotti",    "C. Sarıgül",    "M. Borek",
    "V. Vikheim",     "V. Freike",     "S. Galleros",   "G. Kaplanoğlu", "Y. Doğan",
    "R. Zamojas",     "D. Crommore",   "J. Waldmann",   "Y. Steinberg",  "Q. Preswick",
    "E. Tovaga",      "D. Ortetes",    "V. Françon",    "M. Vitini",     "I. Kingsstone",
    "F. Radek",       "A. Torucci",    "U. Eklund",     "A. Cosanti",    "N. Montardi",
    "Q. Ackerhaus",   "V. Fabaldi",    "T. Vogelhardt", "S. Aaslund",    "B. Vikqvist",
    "M. Skoglund",    "Q. Kingsford",  "S. Hartham",    "I. Kovács",     "Z. Mensabayo",
    "R. Boretti",     "K. Ortega",     "D. Whitfield",  "F. Møller",     "B. Hofinger",
    "K. Ferrà",       "N. Carlfield",  "E. Whitcroft",  "Z. Erdoğdu",    "F. Rotthaus",
    "M. Duncroft",    "E. Kılıç",      "Q. Medizo",     "U. Arriros",    "L. Gutiérrez",
    "R. Paganti",     "K. Hofberg",    "E. Deliros",    "O. Belardi",    "V. Radwood",
    "Z. Toranti",     "C. Medira",     "T. Ferreveda",  "E. Redmore",    "S. Skogvold",
    "G. Volski",      "Z. Selwood",    "D. Dobenko",    "Q. Bjerksen",   "L. Vukenko",
    "K. Lourenço",    "E. Escojas",    "D. Zelov",      "L. Asasah",     "Y. Asanna",
    "A. Nynes",       "K. Freihardt",  "K. Mediros",    "W. Volarov",    "O. Gómez",
    "O. Araújo",      "K. Ortedo",     "S. Pemmore",    "M. Nwatunde",   "C. Redwick",
    "S. Eckhaus",     "T. Sandstrom",  "G. Adetunde",   "G. Arriveda",   "E. Sokarov",
    "B. Aassen",      "N. Olatunde",   "Q. Woodwell",   "L. Marwell",    "F. Okoku",
    "L. Dahllund",    "G. Galone",     "L. Obadipo",    "A. Goldstone",  "D. Pachezo",
    "K. Borotti",     "H. Winkmann",   "L. Nerello",    "W. Whitby",     "K. Novek",
    "T. Gallenez",    "S. Stanin",     "R. Serlini",    "Q. Lindström",  "T. Marquès",
    "Y. Zelevic",     "L. Woodford",   "N. Montardi",   "S. Ferrega",    "P. Freiinger",
    "V. Valdera",     "P. Atofor",     "Y. Carrère",    "J. Dunworth",   "F. Günther",
    "X. Lomone",      "D. Selham",     "K. Ackeringer", "C. Kožený",     "W. Dahlgren",
    "P. Radton",      "E. Novuk",      "W. Høgberg",    "B. Obawale",    "B. Stanuk",
    "K. Zimmhaus",    "X. Häggström",  "Z. Pacheveda",  "Z. Blažek",     "U. Atodipo",
    "H. Stanwood",    "B. Belanti",    "F. Stanovic",   "Z. Sokek",      "Z. Stanmore",
    "E. Pemby",       "I. Bramham",    "J. Rottbach",   "H. Bramton",    "Y. Aasgren",
    "F. Solsen",      "F. Rottke",     "C. Schulhaus",  "N. Cosaldi",    "H. Marek",
    "F. Salardi",     "P. Hellinger",  "X. Valdeveda",  "N. Ortúzar",    "A. Sánchez",
    "J. Vukic",       "L. Stanwick",   "Q. Zimmbach",   "H. Bjerkby",    "J. Løvland",
    "D. Stanarov",    "Z. Krausberg",  "U. Redford",    "R. Adebayo",    "J. Januk",
    "D. Quintedo",    "G. Redwell",    "A. Toresi",     "X. Hartworth",  "P. Nwabayo",
    "F. Olanna",      "C. Hofhaus",    "N. Salotti",    "P. Vikby",      "U. Goldby",
    "W. Bramcroft",   "Z. Marski",     "L. Havlíček",   "X. Sokenko",    "Z. Cromdale",
    "L. Thorncroft",  "C. Janek",      "U. Petuk",      "L. Amankwo",    "T. Kučera",
    "L. Montlini",    "P. Cortés",     "U. Kwayemi",    "E. Casone",     "D. Bergvold",
    "O. Hartby",      "S. Ackermann",  "M. Viksen",     "U. Bradstone",  "X. Kozłowicz",
    "X. Atherstone",  "A. Dunwood",    "T. Riveno",     "Y. Król",       "H. Schuler",
    "J. Waldhardt",   "V. Skogdal",    "F. Carlford",   "H. Sjöberg",    "C. Milarov",
    "J. Woodby",      "Z. Köhler",     "F. Casaldi",    "Y. Langwick",   "R. Thornmore",
    "I. Holmheim",    "C. Kovski",     "F. Cabreros",   "O. Krausmeier", "L. Pagotti",
    "Z. Thornwell",   "K. Eckhardt",   "L. Medites",    "H. Goldwood",   "O. Bauerhardt",
    "W. Milek",       "K. Gorenko",    "Z. Dobski",     "X. Atogbe",     "W. Ramírez",
    "C. Orteveda",    "Y. Kwankwo",    "A. Lomanti",    "R. Galini",     "S. Navarllo",
    "B. Lozanveda",   "C. Mendotes",   "D. Skoggren",   "E. Bauermann",  "F. Langford",
    "G. Serucci",     "H. Janenko",    "I. Navardo",    "J. Gorski",     "K. Bellini",
}};

// Length of the block at the end of pool 1 that pools 2 and 3 replace. It sizes both tails and
// also sets where namePool starts to write, 505 - 9 = 496, so the two stay in step. A tail with
// more than nine names does not compile. One with fewer does, and its missing entries become empty
// names, which buyOffer takes for an empty offer.
constexpr std::size_t kTailLength = 9;
// The last nine names of pools 2 and 3: pool 1's surnames with other initials.
constexpr std::array<std::string_view, kTailLength> kPool2Tail{{
    "P. Mendotes",
    "I. Skoggren",
    "J. Bauermann",
    "H. Langford",
    "H. Serucci",
    "R. Janenko",
    "V. Navardo",
    "K. Gorski",
    "J. Bellini",
}};
// The surnames keep the order of pool 1's last nine, so one index gives one surname in each pool.
// Index 496 is C. Mendotes for k = 1, P. Mendotes for k = 2 and E. Mendotes for k = 3. Index 502
// is I. Navardo for k = 1 and k = 3, and V. Navardo for k = 2.
constexpr std::array<std::string_view, kTailLength> kPool3Tail{{
    "E. Mendotes",
    "S. Skoggren",
    "I. Bauermann",
    "P. Langford",
    "P. Serucci",
    "O. Janenko",
    "I. Navardo",
    "R. Gorski",
    "N. Bellini",
}};

// Each position stands here once, so a uniform index makes the four equally likely. Reordering
// them keeps the odds but changes which player a seeded run offers. The empty forms must stay out:
// a bought player with TeamPageEmpty would be taken by releaseOneEmptySlot for a free slot, and
// his name would be overwritten.
constexpr std::array<Position, 4> kDrawnPositions{Position::Keeper, Position::Defender,
                                                  Position::Midfielder, Position::Attacker};
}  // namespace

// Starts from pool 1 and overwrites its end, so the 496 shared names are written down only once.
// The array is returned by value, and its views point at string literals, so a name taken from it
// stays valid after the array is gone.
NamePool namePool(int k) {
  // Copies the 505 views, not the letters behind them. The copy is needed because pool 1 is
  // constant and has to serve the next call unchanged.
  NamePool pool = kPool1;
  // k is not range-checked: 1, and every value other than 2 or 3, gets pool 1 as it stands.
  if (k == 2 || k == 3) {
    const auto& tail = k == 2 ? kPool2Tail : kPool3Tail;
    // Fills indices 496 to 504 and ends exactly at the end of the pool, because each tail holds
    // kTailLength names. The pool keeps its size, so the same index range is valid for every k.
    std::copy(tail.begin(), tail.end(), pool.end() - kTailLength);
  }
  return pool;
}

// Makes two draws in a fixed order, position before name. With a seeded random source, swapping
// them or putting another draw between them changes this offer, and an added draw shifts all later
// results as well. Only the position and the name are written; the slot's other fields keep what
// they held. k serves both as the offer's index and as the number of its name pool, so it must be
// a valid index of transferOffers.
void drawPositionAndName(Game& g, int k) {
  // A reference, so the writes below land in the game state itself, from which buyInto copies the
  // player into the squad.
  SquadSlot& player = g.state.transferOffers[k].player;
  // The bound comes from the array's size, so the index fits the table even if a position is
  // added. Index 0 gives a keeper, index 2 a midfielder and index 3 an attacker.
  const Whole position = drawWhole(g, static_cast<Whole>(kDrawnPositions.size()));
  player.position = kDrawnPositions[static_cast<std::size_t>(position)];
  // Logged before the name is drawn, so the log shows the draws in the order they were made. For k
  // = 2 the line starts with buyplayerP2 and ends with the position's letter.
  g.log("buyplayerP" + std::to_string(k) + " " + positionLetter(player.position));

  // The name does not depend on the position just drawn. Nothing compares it with the other offers
  // or the squad, so two offers can show the same name: any index below 496 gives the same one for
  // each k.
  const Whole name = drawWhole(g, static_cast<Whole>(kNamePoolSize));
  // The pool is a temporary that lasts only to the end of this statement. The string takes its own
  // copy of the letters, so the offer holds on to nothing from the pool.
  player.name = std::string(namePool(k)[static_cast<std::size_t>(name)]);
  g.log("buyplayerName" + std::to_string(k) + " " + player.name);
}

}  // namespace dd
