#include <memory>

#include "run.h"

int main()
{
    auto run = std::make_unique<kaldu::Run>();
    return kaldu::run_kaldu(*run, stdin);
}
