#include "match/club_lists.h"

namespace dd {

// Real professional clubs, a few countries a list; every name 4 to 15 characters and
// distinct across all five lists.
const std::array<ClubList, 5> kClubLists{{
    // Germany and France.
    {"Bayern München", "Schalke 04",     "Werder Bremen", "Hamburger SV",  "VfB Stuttgart",
     "1. FC Köln",     "Hertha BSC",     "SC Freiburg",   "VfL Wolfsburg", "Hannover 96",
     "Mainz 05",       "Olympique Lyon", "AS Monaco",     "Paris SG",      "FC Nantes",
     "Stade Rennais",  "LOSC Lille",     "Saint-Étienne", "OGC Nice",      "AJ Auxerre"},
    // The English league, Greece and the Nordic countries.
    {"Arsenal",      "Chelsea",       "Liverpool",  "Everton",      "Aston Villa",
     "Leeds United", "Tottenham",     "Fulham",     "Sunderland",   "Newcastle Utd",
     "Olympiacos",   "Panathinaikos", "AEK Athens", "PAOK",         "Rosenborg",
     "Brøndby IF",   "FC København",  "Malmö FF",   "IFK Göteborg", "HJK Helsinki"},
    // Belgium, Switzerland, the Czech Republic, Poland, Romania, Russia, Scotland, one Turkish
    // club.
    {"RSC Anderlecht", "Club Brugge",  "Standard Liège",  "FC Basel",       "Young Boys",
     "FC Zürich",      "Sparta Praha", "Slavia Praha",    "Viktoria Plzeň", "Legia Warszawa",
     "Lech Poznań",    "CFR Cluj",     "Rapid Bucureşti", "Spartak Moskva", "CSKA Moskva",
     "Zenit",          "Celtic",       "Rangers",         "Aberdeen",       "Trabzonspor"},
    // Turkey, the Netherlands, Portugal, Brazil, Argentina, one Mexican club.
    {"Galatasaray", "Fenerbahçe",  "Beşiktaş",      "Ajax",        "PSV Eindhoven",
     "Feyenoord",   "AZ Alkmaar",  "FC Porto",      "Benfica",     "Sporting CP",
     "SC Braga",    "Flamengo",    "Corinthians",   "Palmeiras",   "Santos",
     "São Paulo",   "River Plate", "Independiente", "Racing Club", "Club América"},
    // Spain and Italy.
    {"Real Madrid", "FC Barcelona",    "Atlético Madrid", "Valencia CF",   "Sevilla FC",
     "Real Betis",  "Athletic Bilbao", "Real Sociedad",   "Villarreal CF", "RC Deportivo",
     "Juventus",    "AC Milan",        "Internazionale",  "AS Roma",       "SS Lazio",
     "SSC Napoli",  "ACF Fiorentina",  "Torino FC",       "Atalanta",      "Sampdoria"},
}};

}  // namespace dd
