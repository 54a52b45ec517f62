#include "match/club_lists.h"

namespace dd {

// Placeholder names until the real lists are written.
const std::array<ClubList, 5> kClubLists{{
    {"Club 1-1", "Club 1-2", "Club 1-3", "Club 1-4", "Club 1-5", "Club 1-6", "Club 1-7", "Club 1-8",
     "Club 1-9", "Club 1-10", "Club 1-11", "Club 1-12", "Club 1-13", "Club 1-14", "Club 1-15",
     "Club 1-16", "Club 1-17", "Club 1-18", "Club 1-19", "Club 1-20"},
    {"Club 2-1", "Club 2-2", "Club 2-3", "Club 2-4", "Club 2-5", "Club 2-6", "Club 2-7", "Club 2-8",
     "Club 2-9", "Club 2-10", "Club 2-11", "Club 2-12", "Club 2-13", "Club 2-14", "Club 2-15",
     "Club 2-16", "Club 2-17", "Club 2-18", "Club 2-19", "Club 2-20"},
    {"Club 3-1", "Club 3-2", "Club 3-3", "Club 3-4", "Club 3-5", "Club 3-6", "Club 3-7", "Club 3-8",
     "Club 3-9", "Club 3-10", "Club 3-11", "Club 3-12", "Club 3-13", "Club 3-14", "Club 3-15",
     "Club 3-16", "Club 3-17", "Club 3-18", "Club 3-19", "Club 3-20"},
    {"Club 4-1", "Club 4-2", "Club 4-3", "Club 4-4", "Club 4-5", "Club 4-6", "Club 4-7", "Club 4-8",
     "Club 4-9", "Club 4-10", "Club 4-11", "Club 4-12", "Club 4-13", "Club 4-14", "Club 4-15",
     "Club 4-16", "Club 4-17", "Club 4-18", "Club 4-19", "Club 4-20"},
    {"Club 5-1", "Club 5-2", "Club 5-3", "Club 5-4", "Club 5-5", "Club 5-6", "Club 5-7", "Club 5-8",
     "Club 5-9", "Club 5-10", "Club 5-11", "Club 5-12", "Club 5-13", "Club 5-14", "Club 5-15",
     "Club 5-16", "Club 5-17", "Club 5-18", "Club 5-19", "Club 5-20"},
}};

}  // namespace dd
