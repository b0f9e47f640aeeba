/*
 * Runs KALDU on standard input, with its Run on the heap.
 */
#include <memory>

#include "../common/process.h"
#include "run.h"

int main()
{
    return common::guarded_main([] {
        auto run = std::make_unique<kaldu::Run>();
        return kaldu::run_kaldu(*run, stdin);
    });
}
