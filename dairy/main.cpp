/*
 * Runs KALMI once, reading from standard input.
 */
#include <memory>

#include "../common/process.h"
#include "run.h"

int main()
{
    return common::guarded_main([] {
        // The heap holds Run, sparing the stack.
        auto run = std::make_unique<kalmi::Run>();
        return kalmi::run_kalmi(*run, stdin);
    });
}
