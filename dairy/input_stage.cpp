#include "input.h"

namespace kalmi {

void input_stage(Run& run)
{
    read_input15(run);
    read_input11(run);
    read_input23(run);
    read_input22(run);
    read_input21(run);
    read_input12(run);
    read_input07(run);
    read_input24(run);
    read_input25(run);
    read_input27(run);
    read_input28(run);
    read_input29(run);
    read_input30(run);
    read_input37(run);
    read_input38(run);
    read_input31(run);
    read_t_txt(run);
    read_input32(run);
    read_input33(run);
    check_from1_3(run);
}

} // namespace kalmi
