#include "messages.h"

#include <cstdio>
#include <initializer_list>

#include "../common/textio.h"

namespace kalmi {

namespace {

[[noreturn]] void stop_with(std::initializer_list<const char*> lines)
{
    for (const char* l : lines)
        std::printf("%s\n", l);
    throw common::Stop{};
}

} // namespace

void nonsense3()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "When you state that there is no cross-breeding in the system,",
               "you cannot calculate the economic weight for beef sires.",
               "Therefore, the option for the selection group for which gene flow", "is calculated cannot be 3.",
               "Correct the error and restart the program.\n"});
}

void nonsense7()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "When you state that there is cross-breeding in the system,",
               "the option for the calculation of economic values must be", "1 or 2, it cannot be 0.",
               "Correct the error and restart the program.\n"});
}

void nonsense8()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "When there is cross-breeding in the system and the option for",
               "the calculation of economic values is 1, then the option for",
               "the selection group for which gene flow is calculated must be 3.",
               "Correct the error and restart the program.\n"});
}

void nonsense9()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "When there is cross-breeding in the system and the option for",
               "the calculation of economic values is 2, then the option for",
               "the selection group for which gene flow is calculated must not be 3.",
               "Correct the error and restart the program.\n"});
}

void nonsense10()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "You intend to calculate the economic weights for a pure-bred system.",
               "In this system, the option for the calculation of economic", "weights must be always 0.",
               "Correct the error and restart the program.\n"});
}

void nonsense14()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "The option for Genetic standard deviation of the traits is in ",
               "contradiction with other parameter values in  PARAD.TXT.", "You can only use values 1 or 2.",
               "Correct the error and restart the program.\n"});
}

void nonsense_days(int nfile)
{
    char first[96];
    std::snprintf(first, sizeof first, "\nYour input parameters in INPUT%2d.TXT are not correct. Correct this file",
                  nfile);
    stop_with({first, "and restart the program."});
}

} // namespace kalmi
