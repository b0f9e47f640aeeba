// The two files that pass from a beef run in production system 3 to the dairy
// program in the same directory: T.TXT (the beef trait choice) and FROM1_3.TXT
// (the beef herd's calvings and marginal economic values). The beef program
// writes them, the dairy program reads them; both go through the one format here.
#pragma once

#include <string>

#include "textio.h"

namespace common {

extern const char* const t_txt;       // "T.TXT"
extern const char* const from1_3_txt; // "FROM1_3.TXT"

// T.TXT: eight integers, in the order of the file.
struct TraitChoiceTransfer {
    int gain1, gain2, gain3; // calf daily gain (6, 7, 8) or calf weight (26, 27, 28) at the three ages
    int losses;              // cow losses and culling (11) or productive life (29)
    // status (1 or 2) of the residual feed intake of heifers, of intensive
    // fattening, of fattening with pasture and of cows
    int rfi_heifers, rfi_fattening, rfi_pasture, rfi_cows;
};

// The fewest and the most reproductive cycles a beef herd has, and so the
// number of calvings in FROM1_3.TXT.
constexpr int min_beef_cycles = 4;
constexpr int max_beef_cycles = 20;
constexpr int beef_traits = 33;
// The beef trait numbers of the residual-feed-intake traits, as ew in
// FROM1_3.TXT carries them.
constexpr int beef_rfi_heifers = 30;
constexpr int beef_rfi_fattening = 31;
constexpr int beef_rfi_extensive_fattening = 32;
constexpr int beef_rfi_cows = 33;

// FROM1_3.TXT, in the order of the file.
struct BeefValuesTransfer {
    int prodsys2;                       // the beef production system
    int L3;                             // its reproductive cycles, min_beef_cycles .. max_beef_cycles
    float tconh3;                       // the heifers' conception rate over the whole mating period
    double calvings[max_beef_cycles];   // calvings per cow in cycles 1 .. L3, index 0 .. L3-1
    float ew[beef_traits + 1];          // marginal economic values of the beef traits 1 .. 33
};

// Write the file in the working directory (or at the path given), whole or not
// at all (write_output_file); a file that cannot be created or written
// completely stops the run with a message naming it.
void write_trait_choice(const TraitChoiceTransfer& t, const std::string& name = t_txt);
void write_beef_values(const BeefValuesTransfer& v, const std::string& name = from1_3_txt);

// Removes the transfer files that an earlier run in production system 3 left in
// the working directory, under their fixed names: a regular file, or a link
// itself (never what it leads to); a directory or another kind of file under
// either name is no such file and stays. Both are tried; each that is there and
// cannot be removed prints a line naming it and the reason, and the run stops.
void remove_earlier_transfer_files();

// Read the file: the leading comment, then the values and nothing after the
// last one. Each value is checked as the beef program checks the same quantity
// where it reads or forms it: T.TXT holds the four trait choices (6 or 26, 7 or
// 27, 8 or 28, 11 or 29) and four statuses (1 or 2); FROM1_3.TXT production
// system 3, min_beef_cycles .. max_beef_cycles cycles and no more than the
// reader's room for them (room, described by room_what: "age classes of ..."),
// a conception rate 0 to 1, calvings per cow of 0 or more with a finite sum
// above 0, and 33 finite marginal values. A missing file, a file that ends
// before a value, a value that does not convert and a value outside what is
// allowed, and anything but white space after the last value, each print one
// line naming the file, the value's place and its text as written, and stop
// the run.
TraitChoiceTransfer read_trait_choice(const std::string& name = t_txt);
BeefValuesTransfer read_beef_values(const std::string& name = from1_3_txt, int room = max_beef_cycles,
                                    const char* room_what = "");

// The two files of one beef run, opened at one moment and read later, each where
// its values are needed: a beef run in the same folder between the reading of the
// one and of the other cannot hand the reader the files of two runs.
struct TransferPair {
    InFile trait_choice;             // T.TXT
    InFile beef_values;              // FROM1_3.TXT, when it could be opened;
    std::string beef_values_failure; // else the message why, said when it is read
    TransferPair() = default;
    TransferPair(const TransferPair&) = delete;
    TransferPair& operator=(const TransferPair&) = delete;
    ~TransferPair() { close(); }
    // Closes what is still open and forgets the failure.
    void close();
};

// Opens T.TXT, then FROM1_3.TXT (or the files given), and then checks that each
// name still leads to the file opened under it (device and inode): a name that
// leads elsewhere or nowhere, written anew or removed by a beef run meanwhile,
// prints a message naming both files and stops. A T.TXT that cannot be opened
// stops the run as read_trait_choice does; a FROM1_3.TXT that cannot be opened
// is noted, and stops the run when it is read.
void open_transfer_pair(TransferPair& pair, const std::string& t_name = t_txt,
                        const std::string& from_name = from1_3_txt);
// read_trait_choice and read_beef_values on the files of the pair, each closed after;
// a FROM1_3.TXT the pair has not opened is opened then.
TraitChoiceTransfer read_trait_choice(TransferPair& pair);
BeefValuesTransfer read_beef_values(TransferPair& pair, int room, const char* room_what);

} // namespace common
