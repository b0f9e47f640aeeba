#include <memory>

#include "run.h"

int main()
{
    auto run = std::make_unique<kalmi::Run>();
    return kalmi::run_kalmi(*run, stdin);
}
